// Malformed Sicredi return files through the component's front: each is
// the hand-made golden file with one fault, and each is refused whole with a
// message naming the line and, for a field, the field; valid variants (dates
// of zeros or blanks, empty lines between records and after the trailer)
// still read.
#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>
#include <vector>

#include "SicrediFixture.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Cp1252.h"
#include "support/CnabGolden.h"

namespace {

const QString kAceito = QStringLiteral("(aceito)");

using teste::Trocar;

// The refusals of a field, as Campo fills them in.
const QString kNaoEValor =
    QStringLiteral("Arquivo de retorno, linha %1, campo %2: \"%3\" não é um valor (só dígitos)");
const QString kNaoEData = QStringLiteral("Arquivo de retorno, linha %1, campo %2: \"%3\" não é uma data");
const QString kNaoENossoNumero =
    QStringLiteral("Arquivo de retorno, linha %1, campo %2: \"%3\" não é um nosso número (só dígitos)");

QString Campo(const QString& AMensagem, int ALinha, const char* ACampo, const char* ATexto) {
  return AMensagem.arg(ALinha).arg(QString::fromLatin1(ACampo), QString::fromUtf8(ATexto));
}

QString Largura(int ALinha, int ALargura, int ADoLayout) {
  return CobErros::kRegistroRetornoLargura.arg(ALinha).arg(ALargura).arg(ADoLayout);
}

// A file as bytes: the lines in Windows-1252 with CR LF, unless the case
// makes them otherwise.
QByteArray Bytes(const QStringList& ALinhas) { return cob::ToCp1252(ALinhas.join(QStringLiteral("\r\n")) + "\r\n"); }

struct Caso {
  const char* nome;
  const char* arquivo;
  std::function<QByteArray(QStringList)> montar;  // the golden lines into the file's bytes
  QString mensagem;                               // kAceito: the file reads
  int titulos;                                    // read, when the file reads
};

class SicrediRetornoRecusas : public Sicredi {
 protected:
  QString Ler(const Caso& c) {
    const QByteArray bytes = c.montar(teste::LinhasDeTeste(QString::fromLatin1(c.arquivo)));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
      boleto.LerRetorno(&buffer);
    } catch (const ECobException& e) {
      return e.Mensagem();
    }
    return kAceito;
  }
};

TEST_F(SicrediRetornoRecusas, ArquivosMalformadosSaoRecusadosPorInteiro) {
  const char* k400 = "retorno/sicredi_400.ret";
  const char* k240 = "retorno/sicredi_240.ret";
  const std::vector<Caso> casos = {
      // ---- shape of the file
      {"400 de linhas de um caractere", k400,
       [](QStringList l) {
         QStringList arquivo{l.first()};
         for (int i = 0; i < 100000; ++i) arquivo << QStringLiteral("1");
         return Bytes(arquivo << l.last());
       },
       Largura(2, 1, 400), 0},
      // Accents of two bytes shift every field after them: the line grows.
      {"400 em UTF-8 sem marca", k400,
       [](QStringList l) {
         l[1] = Trocar(l[1], 117, "AÇÃO");
         return (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
       },
       Largura(2, 402, 400), 0},
      {"400 titulo cortado em 120", k400, [](QStringList l) { l[1] = l[1].left(120); return Bytes(l); },
       Largura(2, 120, 400), 0},
      {"400 sem trailer", k400, [](QStringList l) { l.removeLast(); return Bytes(l); },
       CobErros::kRetornoSemTrailer.arg(6), 0},
      // An empty line is a line end, not a record.
      {"400 linha vazia no meio", k400, [](QStringList l) { l.insert(2, QString()); return Bytes(l); }, kAceito, 4},
      {"240 sem trailer do arquivo", k240, [](QStringList l) { l.removeLast(); return Bytes(l); },
       CobErros::kRetornoSemTrailer.arg(10), 0},
      {"240 segmento de 241", k240, [](QStringList l) { l[3] += u' '; return Bytes(l); }, Largura(4, 241, 240), 0},
      {"240 so LF e linhas vazias depois do trailer", k240,
       [](QStringList l) { return cob::ToCp1252(l.join(u'\n') + QStringLiteral("\n\n\r\n")); }, kAceito, 3},
      {"400 com Ctrl-Z no fim", k400, [](QStringList l) { return Bytes(l) + "\x1A"; }, kAceito, 4},

      // ---- amounts: digits only, blanks read as zero
      {"400 valor em hexadecimal", k400, [](QStringList l) { l[1] = Trocar(l[1], 153, "$0000000000FF"); return Bytes(l); },
       Campo(kNaoEValor, 2, "ValorDocumento", "$0000000000FF"), 1},
      {"400 valor com ponto", k400, [](QStringList l) { l[1] = Trocar(l[1], 241, "0000000150.00"); return Bytes(l); },
       Campo(kNaoEValor, 2, "ValorDesconto", "0000000150.00"), 1},
      {"400 valor com sinal", k400, [](QStringList l) { l[3] = Trocar(l[3], 267, "-000000000005"); return Bytes(l); },
       Campo(kNaoEValor, 4, "ValorMoraJuros", "-000000000005"), 2},
      {"400 valor em branco vale zero", k400, [](QStringList l) { l[1] = Trocar(l[1], 241, "             "); return Bytes(l); },
       kAceito, 4},
      {"240 valor 0x no segmento U", k240, [](QStringList l) { l[3] = Trocar(l[3], 78, "0x0000000003A98"); return Bytes(l); },
       Campo(kNaoEValor, 4, "ValorPago", "0x0000000003A98"), 1},
      {"240 valor com letra no segmento T", k240,
       [](QStringList l) { l[5] = Trocar(l[5], 82, "0000000002OOOO0"); return Bytes(l); },
       Campo(kNaoEValor, 6, "ValorDocumento", "0000000002OOOO0"), 2},

      // ---- dates: zeros or blanks are no date, anything else must be one
      {"400 vencimento 31/02", k400, [](QStringList l) { l[1] = Trocar(l[1], 147, "310224"); return Bytes(l); },
       Campo(kNaoEData, 2, "Vencimento", "310224"), 1},
      {"400 ocorrencia com letra", k400, [](QStringList l) { l[1] = Trocar(l[1], 111, "1O0724"); return Bytes(l); },
       Campo(kNaoEData, 2, "DataOcorrencia", "1O0724"), 1},
      {"400 credito com dia zero", k400, [](QStringList l) { l[1] = Trocar(l[1], 329, "20240700"); return Bytes(l); },
       Campo(kNaoEData, 2, "DataCredito", "20240700"), 1},
      {"400 data do arquivo 31/02", k400, [](QStringList l) { l[0] = Trocar(l[0], 95, "20240231"); return Bytes(l); },
       Campo(kNaoEData, 1, "DataArquivo", "20240231"), 0},
      {"400 vencimento em zeros e credito em branco", k400,
       [](QStringList l) {
         l[1] = Trocar(Trocar(l[1], 147, "000000"), 329, "        ");
         return Bytes(l);
       },
       kAceito, 4},
      {"240 vencimento 31/02", k240, [](QStringList l) { l[2] = Trocar(l[2], 74, "31022024"); return Bytes(l); },
       Campo(kNaoEData, 3, "Vencimento", "31022024"), 1},
      {"240 credito do lote com letra", k240, [](QStringList l) { l[1] = Trocar(l[1], 200, "17O72024"); return Bytes(l); },
       Campo(kNaoEData, 2, "DataCreditoLanc", "17O72024"), 0},
      {"240 ocorrencia em branco", k240, [](QStringList l) { l[3] = Trocar(l[3], 138, "        "); return Bytes(l); },
       kAceito, 3},

      // ---- codes: digits only, blanks read as zero
      {"400 numero do arquivo com letra", k400, [](QStringList l) { l[0] = Trocar(l[0], 111, "00000A2"); return Bytes(l); },
       CobErros::kCodigoRetornoInvalido.arg(1).arg(QStringLiteral("NumeroArquivo"), QStringLiteral("00000A2")), 0},
      // Any kind of payer but "1" and "2" is another kind, not a fault.
      {"240 tipo do sacado com letra", k240, [](QStringList l) { l[5] = Trocar(l[5], 133, "X"); return Bytes(l); },
       kAceito, 3},
      {"240 tipo do cedente com letra", k240, [](QStringList l) { l[0] = Trocar(l[0], 18, "J"); return Bytes(l); },
       CobErros::kCodigoRetornoInvalido.arg(1).arg(QStringLiteral("TipoInscricao"), QStringLiteral("J")), 0},
      {"240 ocorrencia com sinal", k240, [](QStringList l) { l[2] = Trocar(l[2], 16, "-6"); return Bytes(l); },
       CobErros::kCodigoRetornoInvalido.arg(3).arg(QStringLiteral("CodigoOcorrencia"), QStringLiteral("-6")), 0},
      {"400 ocorrencia em branco vale zero", k400, [](QStringList l) { l[1] = Trocar(l[1], 109, "  "); return Bytes(l); },
       kAceito, 4},

      // ---- nosso número
      {"400 nosso numero com letra", k400, [](QStringList l) { l[3] = Trocar(l[3], 48, "24200O135"); return Bytes(l); },
       Campo(kNaoENossoNumero, 4, "NossoNumero", "24200O135"), 2},
      {"240 nosso numero com letra", k240, [](QStringList l) { l[7] = Trocar(l[7], 38, "2420001X3"); return Bytes(l); },
       Campo(kNaoENossoNumero, 8, "NossoNumero", "2420001X"), 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    boleto.ListadeBoletos()->Clear();
    teste::NovoTitulo(boleto);
    EXPECT_EQ(Ler(c), c.mensagem);
    // A refused file leaves no title: neither the one put there nor any
    // read before the fault.
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), c.mensagem == kAceito ? c.titulos : 0);
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 5);
  }
}

}  // namespace
