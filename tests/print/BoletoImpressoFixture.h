#pragma once
// A boleto component under the Sicredi rules linked to the boleto printer,
// with a valid beneficiary, titles with their PIX payload and a bank logo;
// outputs go to a private folder. Helpers run the poppler, zbar and
// ImageMagick tools on what the printer wrote.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "print/CobBoletoFCReport.h"
#include "support/Builders.h"

namespace boletoimpresso {

inline QString Executar(const QString& programa, const QStringList& argumentos) {
  QProcess processo;
  processo.start(programa, argumentos);
  if (!processo.waitForFinished(120000)) return QStringLiteral("<tempo esgotado>");
  return QString::fromUtf8(processo.readAllStandardOutput());
}

inline QString PdfInfo(const QString& pdf, const QString& campo) {
  const QRegularExpression linha(QLatin1Char('^') + campo + QStringLiteral(":\\s*(.*)$"),
                                 QRegularExpression::MultilineOption);
  return linha.match(Executar(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

inline QString PdfTexto(const QString& pdf) {
  return Executar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// What zbarimg reads on page `pagina` rendered at 300 dpi, one "KIND:data"
// per code.
inline QStringList CodigosLidos(const QString& pdf, int pagina, const QString& pastaTemporaria) {
  const QString png = QDir(pastaTemporaria).filePath(QStringLiteral("pagina%1").arg(pagina));
  const QString numero = QString::number(pagina);
  Executar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"), numero,
                                        QStringLiteral("-l"), numero, QStringLiteral("-singlefile"),
                                        QStringLiteral("-png"), pdf, png});
  return Executar(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), png + QStringLiteral(".png")})
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline QStringList Arquivos(const QString& pasta) {
  return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A logo of the logo's box size: a green block and white ground.
inline QImage Logo() {
  QImage logo(179, 38, QImage::Format_RGB32);
  logo.fill(Qt::white);
  QPainter p(&logo);
  p.fillRect(QRect(0, 0, 60, 38), QColor(0, 120, 60));
  return logo;
}

class BoletoImpresso : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pasta.isValid());
    boleto.SetCobBoletoFC(&impressora);
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    impressora.SetMostrarProgresso(false);
    impressora.SetMostrarSetup(false);
    impressora.SetNomeArquivo(Caminho(QStringLiteral("boleto")));
    QDir(pasta.path()).mkdir(QStringLiteral("Logos"));
    impressora.SetDirLogo(Caminho(QStringLiteral("Logos")));
    ASSERT_TRUE(Logo().save(Caminho(QStringLiteral("Logos/748.png"))));
    titulo = NovoTitulo(QStringLiteral("1001"), QStringLiteral("00123"));
  }

  // A Sicredi title with a nosso número, a fine and interest (so standard
  // lines), a message line and a PIX payload of its own.
  TCobTitulo* NovoTitulo(const QString& documento, const QString& nossoNumero) {
    TCobTitulo* t = teste::NovoTitulo(boleto);
    t->SetNumeroDocumento(documento);
    t->SetNossoNumero(nossoNumero);
    t->SetPercentualMulta(2);
    t->SetCodigoMoraJuros(cjTaxaMensal);
    t->SetValorMoraJuros(1);
    t->SetDataMoraJuros(t->Vencimento());
    t->Mensagem().append(QStringLiteral("Contribuição assistencial ") + documento);
    t->QrCode()->PIXQRCodeDinamico(QStringLiteral("pix.example.com.br/qr/v2/cobv/") + documento,
                                   QStringLiteral("TX") + documento, t);
    return t;
  }

  QString Caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }

  QTemporaryDir pasta;
  TCobBoletoFCReport impressora;
  TCobBoleto boleto;
  TCobTitulo* titulo = nullptr;
};

}  // namespace boletoimpresso
