// Every layout printed for titles that hold the longest data a union's
// records hold: names of 100 characters, three-line addresses with a city of
// 60, ten message lines with every standard instruction, a guarantor, the
// largest amount, the longest PIX payload. Nothing a layout prints is lost
// without a sign: a text is cut only at the smallest face, no text lies over
// another or across a rule or off the paper or hidden in part by its box's
// edge, and every standard instruction
// line and every CNPJ/CPF reads whole in the PDF.
#include "BoletoImpressoFixture.h"
#include "TintaNaPagina.h"
#include "boleto/base/Dates.h"
#include "print/CobBoletoFCReportFr.h"
#include "print/layouts/TextosBoleto.h"
#include "print/report/TextFitting.h"

#include <QRegularExpression>

namespace {

using namespace boletoimpresso;
using namespace tintanapagina;
using cob::EncodeDate;
using cob::Money;
using cob::report::TReport;

// `palavras` repeated up to exactly `tamanho` characters, ending in a letter.
QString Texto(const QString& palavras, int tamanho) {
  QString texto;
  while (texto.size() < tamanho) texto += palavras + QLatin1Char(' ');
  texto.truncate(tamanho);
  if (texto.back().isSpace()) texto.back() = QLatin1Char('x');
  return texto;
}

const QString kCidade60 = Texto(QStringLiteral("São José dos Campos de Cima da Serra"), 60);

// pdftotext in the order the page draws its texts, blanks and line breaks
// as single blanks: a line wrapped in its box reads whole.
QString PdfCorrido(const QString& pdf) {
  QString texto = Executar(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  return texto.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

QString Corrido(QString texto) { return texto.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }

class TitulosExtremos : public BoletoImpresso {
 protected:
  void SetUp() override {
    BoletoImpresso::SetUp();
    TCobCedente& c = *boleto.Cedente();
    c.SetNome(Texto(QStringLiteral("Sindicato dos Trabalhadores nas Indústrias Metalúrgicas de São Leopoldo"), 100));
    c.SetFantasiaCedente(Texto(QStringLiteral("Sindicato dos Metalúrgicos de São Leopoldo e Região"), 100));
    c.SetLogradouro(Texto(QStringLiteral("Avenida Independência Edifício Conceição"), 60));
    c.SetNumeroRes(QStringLiteral("12580"));
    c.SetComplemento(Texto(QStringLiteral("Conjunto 1203 Torre Sul"), 40));
    c.SetBairro(Texto(QStringLiteral("Centro Histórico"), 40));
    c.SetCidade(kCidade60);
    c.SetTelefone(QStringLiteral("(51) 3592-4455"));
    boleto.SetImprimirMensagemPadrao(true);
    boleto.Banco()->SetOrientacoesBanco({QStringLiteral("SAC Sicredi: 0800 724 7220"),
                                         QStringLiteral("Ouvidoria: 0800 646 2519")});
    boleto.ListadeBoletos()->Clear();
    Extremo(*NovoTitulo(QStringLiteral("2401"), QStringLiteral("401")), pJuridica, QStringLiteral("11222333000181"));
    Extremo(*NovoTitulo(QStringLiteral("2402"), QStringLiteral("402")), pFisica, QStringLiteral("12345678909"));
    // Records kept in capitals (taller accents, wider letters) and a place
    // of payment that needs more than one line.
    TCobTitulo& m = *NovoTitulo(QStringLiteral("2403"), QStringLiteral("403"));
    Extremo(m, pJuridica, QStringLiteral("11222333000181"));
    Maiusculas(*m.Sacado());
    Maiusculas(*m.Sacado()->SacadoAvalista());
    m.Sacado()->SetNomeSacado(m.Sacado()->NomeSacado().toUpper());
    m.Sacado()->SacadoAvalista()->SetNomeAvalista(m.Sacado()->SacadoAvalista()->NomeAvalista().toUpper());
    for (QString& linha : m.Mensagem()) linha = linha.toUpper();
    m.SetLocalPagamento(Texto(QStringLiteral("Pagável preferencialmente nas cooperativas do Sicredi ou em qualquer banco"), 160));
  }

  template <typename T>
  static void Maiusculas(T& a) {
    a.SetLogradouro(a.Logradouro().toUpper());
    a.SetComplemento(a.Complemento().toUpper());
    a.SetBairro(a.Bairro().toUpper());
    a.SetCidade(a.Cidade().toUpper());
  }

  template <typename T>
  static void Endereco(T& a) {
    a.SetLogradouro(Texto(QStringLiteral("Avenida Senador Salgado Filho Conjunto Comercial Açoriano"), 80));
    a.SetNumero(QStringLiteral("12345"));
    a.SetComplemento(Texto(QStringLiteral("Bloco B Sala 1507 Edifício São João Batista"), 60));
    a.SetBairro(Texto(QStringLiteral("Jardim Botânico Loteamento Parque das Araucárias"), 50));
    a.SetCidade(kCidade60);
    a.SetUF(QStringLiteral("PR"));
    a.SetCEP(QStringLiteral("83005-000"));
  }

  void Extremo(TCobTitulo& t, TCobPessoa pessoa, const QString& documento) {
    TCobSacado& s = *t.Sacado();
    s.SetPessoa(pessoa);
    s.SetCNPJCPF(documento);
    s.SetNomeSacado(Texto(QStringLiteral("Companhia Brasileira de Distribuição e Logística Integrada Ltda"), 100));
    Endereco(s);
    TCobSacadoAvalista& a = *s.SacadoAvalista();
    a.SetNomeAvalista(Texto(QStringLiteral("Federação dos Trabalhadores nas Indústrias do Estado do Paraná"), 100));
    a.SetPessoa(pessoa);
    a.SetCNPJCPF(pessoa == pJuridica ? QStringLiteral("99888777000166") : QStringLiteral("98765432100"));
    Endereco(a);
    t.setValorDocumento(Money::FromCentavos(9999999999LL));
    t.SetTipoDesconto(tdValorFixoAteDataInformada);
    t.SetValorDesconto(Money::FromCentavos(123456));
    t.SetDataDesconto(EncodeDate(2024, 7, 10));
    t.SetDataProtesto(EncodeDate(2024, 7, 25));
    t.SetDataLimitePagto(EncodeDate(2024, 8, 15));
    t.SetTotalParcelas(12);
    t.SetVerso(true);  // the detailed invoice prints its back page
    t.SetParcela(12);
    t.Mensagem().clear();
    for (int i = 1; i <= 10; ++i)
      t.Mensagem().append(QStringLiteral("%1. Referente à contribuição confederativa da categoria, convenção de %2")
                              .arg(i)
                              .arg(2014 + i));
    // The longest URL a payload takes: 77 characters.
    t.QrCode()->PIXQRCodeDinamico(QStringLiteral("pix.example.com.br/qr/v2/cobv/") + QString(43, QLatin1Char('a')) +
                                      t.NumeroDocumento(),
                                  QStringLiteral("TX") + t.NumeroDocumento(), &t);
  }

  // What must read whole wherever the title is printed: its standard
  // instruction lines and every CNPJ/CPF of the slip.
  QStringList Inteiros(TCobTitulo& t) {
    QStringList textos;
    boleto.AdicionarMensagensPadroes(&t, textos);
    textos << boleto.Cedente()->CNPJCPF() << cob::layouts::FormatarCNPJouCPF(t.Sacado()->CNPJCPF())
           << cob::layouts::FormatarCNPJouCPF(t.Sacado()->SacadoAvalista()->CNPJCPF());
    return textos;
  }
};

// What each element of the report printed for title `t`, read back from its
// pages: an instruction box ends with the standard lines whole, after the
// title's own lines cut with an ellipsis; a line that ends with a CNPJ or CPF
// and had to be cut ends with it still. Returns how many such lines it read.
int ConfereElementos(TReport& r, TCobTitulo& t) {
  int documentosCortados = 0;
  QStringList padrao;
  t.CobBoleto()->AdicionarMensagensPadroes(&t, padrao);
  const QStringList documentos = {t.CobBoleto()->Cedente()->CNPJCPF(),
                                  cob::layouts::FormatarCNPJouCPF(t.Sacado()->CNPJCPF()),
                                  cob::layouts::FormatarCNPJouCPF(t.Sacado()->SacadoAvalista()->CNPJCPF())};
  int caixas = 0;
  for (const auto& banda : r.Bands()) {
    if (!banda->Visible()) continue;
    for (const auto& e : banda->Elements()) {
      if (!e->Visible()) continue;
      SCOPED_TRACE(e->Name().toStdString());
      QStringList impresso;
      bool cortado = false;
      for (int p = 0; p < r.Pages().Count(); ++p)
        for (const auto& item : r.Pages().Page(p).items)
          if (item.kind == cob::report::pkText && item.source == e->Name()) {
            impresso << item.text;
            cortado = cortado || (item.flags & cob::report::pfCut);
          }
      const QString lido = Corrido(impresso.join(QLatin1Char(' ')));
      if (e->Text().contains(padrao.first())) {
        ++caixas;
        EXPECT_TRUE(cortado);
        EXPECT_TRUE(lido.endsWith(Corrido(padrao.join(QLatin1Char(' '))))) << lido.toStdString();
        EXPECT_TRUE(lido.startsWith(t.Mensagem().first().left(20)) || lido.startsWith(cob::report::kEllipsis))
            << lido.toStdString();
        EXPECT_TRUE(lido.contains(cob::report::kEllipsis)) << lido.toStdString();
      }
      for (const QString& documento : documentos)
        if (e->Kind() == cob::report::ekLabel && e->Text().endsWith(documento) && cortado) {
          ++documentosCortados;
          EXPECT_TRUE(lido.endsWith(documento)) << lido.toStdString();
        }
    }
  }
  EXPECT_GT(caixas, 0);  // every layout prints the instruction lines
  return documentosCortados;
}

// The layouts, each with the documents it does not print (it has no box for
// them).
struct TLayout {
  TCobBolLayOut layout;
  const char* nome;
  bool semAvalista;  // no final beneficiary on the slip
};
constexpr TLayout kLayouts[] = {
    {lPadrao, "lPadrao", false},           {lCarne, "lCarne", false},
    {lFatura, "lFatura", false},           {lPadraoEntrega, "lPadraoEntrega", false},
    {lReciboTopo, "lReciboTopo", true},    {lPadraoEntrega2, "lPadraoEntrega2", false},
    {lFaturaDetal, "lFaturaDetal", true},  {lTermica80mm, "lTermica80mm", false},
    {lPadraoPIX, "lPadraoPIX", false},     {lPrestaServicos, "lPrestaServicos", true},
    {lCarneA5, "lCarneA5", false},
};
static_assert(std::size(kLayouts) == kBolLayOutCount);

TEST_F(TitulosExtremos, NadaSePerdeSemSinalEmNenhumLayout) {
  TListadeBoletos& lista = *boleto.ListadeBoletos();
  int nomesCortados = 0;
  for (const TLayout& l : kLayouts) {
    SCOPED_TRACE(l.nome);
    impressora.SetLayOut(l.layout);
    for (int i = 0; i < lista.Count(); ++i) {
      TCobTitulo& t = *lista.Items(i);
      SCOPED_TRACE(t.NumeroDocumento().toStdString());
      impressora.SetIndiceImprimirIndividual(i);
      auto form = std::make_unique<TCobBoletoFCReportFr>(&impressora);
      TReport& r = form->Relatorio(l.layout);
      ASSERT_TRUE(r.Prepare());
      ASSERT_GT(r.Pages().Count(), 0);
      for (int p = 0; p < r.Pages().Count(); ++p) {
        SCOPED_TRACE(testing::Message() << "página " << p + 1);
        const auto& pagina = r.Pages().Page(p);
        EXPECT_EQ(Sobrepostos(pagina), QStringList());
        EXPECT_EQ(SobreFios(pagina), QStringList());
        EXPECT_EQ(SobreFiosHorizontais(pagina), QStringList());
        EXPECT_EQ(ForaDaPagina(pagina), QStringList());
        EXPECT_EQ(Escondidos(pagina), QStringList());
        // A text is cut only where even the smallest face left no room.
        for (const auto& item : pagina.items) {
          if (!(item.flags & cob::report::pfCut)) continue;
          const double desenho = r.Element(item.source).FontHeight();
          EXPECT_DOUBLE_EQ(item.font.pixelSize() / cob::report::kTextScale,
                           qMin(desenho, cob::report::kSmallestFontPx))
              << item.source.toStdString();
        }
      }
      impressora.SetIndiceImprimirIndividual(-1);
      nomesCortados += ConfereElementos(r, t);

      const QString pdf = PdfCorrido(boleto.GerarPDF(i));
      QStringList inteiros = Inteiros(t);
      if (l.semAvalista) inteiros.removeLast();
      for (const QString& texto : inteiros)
        EXPECT_TRUE(pdf.contains(Corrido(texto))) << texto.toStdString() << "\n" << pdf.toStdString();
    }
  }
  EXPECT_GE(nomesCortados, int(std::size(kLayouts)));  // the long names are cut before their numbers
}

}  // namespace
