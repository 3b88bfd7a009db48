/*
 * Exercises the printing component on a Sicredi boleto component through a subclass that records,
 * after each successful run, the output name, filter, preview and setup flags, printer name and
 * title index then in force. Comparing these records with the component's properties afterwards
 * shows which settings an export changes only for its run and restores. The fixture links the
 * printer to the component and names a printer, so a change to it is visible. The cases cover
 * defaults, the order of refusals, how PDF, HTML and JPG names and per-title PDF names are
 * derived, logo lookup by bank number and the report title.
 */
#include "boleto/impressao/CobBoletoFCClass.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "support/Mensagem.h"

namespace {

// Records the output name and settings each print call saw.
class TImpressoraDeTeste : public TCobBoletoFCClass {
 public:
  using TCobBoletoFCClass::TCobBoletoFCClass;
  // Snapshot of the settings a run saw.
  struct Visto {
    QString nome;
    TCobBoletoFCFiltro filtro;
    bool preview, setup;
    QString impressora;
    int indice;
  };
  std::vector<Visto> vistos;
  // The base run comes first, so a run that raises, for example on an empty list, records nothing.
  // What is recorded is the state during the run, before the export restores its settings.
  void Imprimir() override {
    TCobBoletoFCClass::Imprimir();
    vistos.push_back({NomeArquivo(), Filtro(), MostrarPreview(), MostrarSetup(), PrinterName(),
                      IndiceImprimirIndividual()});
  }
  // Same recording for the stream variant.
  void Imprimir(QIODevice* AStream) override {
    TCobBoletoFCClass::Imprimir(AStream);
    vistos.push_back({NomeArquivo(), Filtro(), MostrarPreview(), MostrarSetup(), PrinterName(),
                      IndiceImprimirIndividual()});
  }
};

class CobBoletoFCClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    impressora.SetCobBoleto(&boleto);
    impressora.SetPrinterName("laser");
    boleto.Banco()->SetTipoCobranca(cobSicred);
  }
  // Program folder; the default output name and logo folder both start with it.
  QString pasta = TCobBoletoFCClass::PastaPrograma();
  TCobBoleto boleto;
  TImpressoraDeTeste impressora;
};

const auto Mensagem = &teste::MensagemDe;

// A picture that remembers the file it was loaded from.
struct TFiguraDeTeste : TCobPicture {
  QString arquivo;
  // arquivo stays empty unless a logo file was actually loaded.
  void LoadFromFile(const QString& AArquivo) override { arquivo = AArquivo; }
};

TEST_F(CobBoletoFCClassTest, DefaultsAndSimpleSetters) {
  TImpressoraDeTeste nova;
  EXPECT_EQ(nova.LayOut(), lPadrao);
  EXPECT_TRUE(nova.MostrarPreview());
  EXPECT_TRUE(nova.MostrarSetup());
  EXPECT_TRUE(nova.MostrarProgresso());
  EXPECT_EQ(nova.NumCopias(), 1);
  EXPECT_EQ(nova.Filtro(), fiNenhum);
  EXPECT_EQ(nova.NovaEscala(), 96);
  EXPECT_EQ(nova.IndiceImprimirIndividual(), -1);
  EXPECT_TRUE(nova.CalcularNomeArquivoPDFIndividual());
  EXPECT_EQ(nova.NomeArquivo(), pasta + "boleto");
  EXPECT_EQ(nova.DirLogo(), pasta + "Logos");
  // A negative copy count is clamped to 0.
  nova.SetNumCopias(-3);
  EXPECT_EQ(nova.NumCopias(), 0);
  // Leading and trailing blanks and trailing separators of either kind are dropped.
  nova.SetDirLogo("  /srv/logos\\/ ");
  EXPECT_EQ(nova.DirLogo(), "/srv/logos");
}

// The refusals come in this order: no linked component, then a null stream, then an empty list.
TEST_F(CobBoletoFCClassTest, ChecksComeInOrder) {
  TImpressoraDeTeste solta;
  QBuffer buffer;
  EXPECT_EQ(Mensagem([&] { solta.Imprimir(); }), QStringLiteral("Componente não está associado a CobBoleto"));
  EXPECT_EQ(Mensagem([&] { solta.GerarPDF(); }), QStringLiteral("Componente não está associado a CobBoleto"));
  EXPECT_EQ(Mensagem([&] { solta.GerarPDF(&buffer); }), QStringLiteral("Componente não está associado a CobBoleto"));
  // The component is linked and its list is empty, so the null stream is refused before the list
  // is checked.
  EXPECT_EQ(Mensagem([&] { impressora.Imprimir(nullptr); }), QStringLiteral("Stream não pode ser nulo"));
  EXPECT_EQ(Mensagem([&] { impressora.Imprimir(&buffer); }), QStringLiteral("Lista de Boletos está vazia"));
  // A failed export leaves the settings as they were.
  EXPECT_EQ(Mensagem([&] { impressora.GerarPDF(); }), QStringLiteral("Lista de Boletos está vazia"));
  EXPECT_EQ(Mensagem([&] { impressora.GerarHTML(); }), QStringLiteral("Lista de Boletos está vazia"));
  // The export's temporary filter, preview, setup and printer values never stuck, because the
  // refusal came first.
  EXPECT_EQ(impressora.Filtro(), fiNenhum);
  EXPECT_TRUE(impressora.MostrarPreview());
  EXPECT_TRUE(impressora.MostrarSetup());
  EXPECT_EQ(impressora.PrinterName(), "laser");
}

// Every helper that reads the boleto component refuses a printer without
// one instead of reaching through a null link.
TEST_F(CobBoletoFCClassTest, HelpersRefuseAPrinterWithoutBoleto) {
  TImpressoraDeTeste solta;
  TCobTitulo* titulo = boleto.CriarTituloNaLista();
  TFiguraDeTeste figura;
  const std::pair<const char*, std::function<void()>> chamadas[] = {
      {"GetArquivoLogo", [&] { solta.GetArquivoLogo(); }},
      {"DefineAceiteImpressao", [&] { solta.DefineAceiteImpressao(titulo); }},
      {"TituloRelatorio", [&] { solta.TituloRelatorio(); }},
      {"CarregaLogo", [&] { solta.CarregaLogo(figura, 748); }},
      {"GetNomeArquivoPdfIndividual", [&] { solta.GetNomeArquivoPdfIndividual("lote.txt", 0); }},
      {"GetNomeArquivoPdfIndividual, base vazia", [&] { solta.GetNomeArquivoPdfIndividual("", 0); }},
  };
  // Each helper refuses with the same message rather than dereferencing the missing link.
  for (const auto& [nome, chamada] : chamadas) {
    SCOPED_TRACE(nome);
    EXPECT_EQ(Mensagem(chamada), QStringLiteral("Componente não está associado a CobBoleto"));
  }
  EXPECT_TRUE(figura.arquivo.isEmpty());
  // A logo supplied by the event needs no component.
  int numeroVisto = 0;
  // With OnObterLogo set, CarregaLogo hands the number to the event and needs no component.
  solta.OnObterLogo = [&](TCobPicture&, int numero) { numeroVisto = numero; };
  solta.CarregaLogo(figura, 748);
  EXPECT_EQ(numeroVisto, 748);
}

TEST_F(CobBoletoFCClassTest, OutputNames) {
  boleto.CriarTituloNaLista()->SetNumeroDocumento("12/345");
  boleto.CriarTituloNaLista();

  // "boleto" has no extension, so ".pdf" is appended. Unlike the settings, the new name stays in
  // NomeArquivo.
  EXPECT_EQ(impressora.GerarPDF(), pasta + "boleto.pdf");
  EXPECT_EQ(impressora.NomeArquivo(), pasta + "boleto.pdf");  // the new extension stays
  EXPECT_EQ(impressora.vistos.back().filtro, fiPDF);
  EXPECT_FALSE(impressora.vistos.back().preview);
  // A file export runs with an empty printer name and filter fiPDF without preview, then restores
  // "laser" and fiNenhum.
  EXPECT_EQ(impressora.vistos.back().impressora, "");
  EXPECT_EQ(impressora.PrinterName(), "laser");
  EXPECT_EQ(impressora.Filtro(), fiNenhum);

  impressora.SetNomeArquivo("/srv/saida/lote.txt");
  // An existing extension is replaced: lote.txt becomes lote.pdf.
  EXPECT_EQ(impressora.GerarPDF(), "/srv/saida/lote.pdf");

  impressora.SetNomeArquivo("");
  // An empty name falls back to pasta + "boleto". Index 0 picks the first title, and only the
  // digits of "12/345" are kept, giving boleto_12345.pdf.
  EXPECT_EQ(impressora.GerarPDF(0), pasta + "boleto_12345.pdf");
  EXPECT_EQ(impressora.vistos.back().indice, 0);
  // A per-title export restores both the name and the index after its run.
  EXPECT_EQ(impressora.NomeArquivo(), pasta + "boleto");  // the per-title name is undone
  EXPECT_EQ(impressora.IndiceImprimirIndividual(), -1);

  impressora.SetCalcularNomeArquivoPDFIndividual(false);
  // With per-title names off, the index still reaches the run but the name is the plain PDF name.
  EXPECT_EQ(impressora.GerarPDF(1), pasta + "boleto.pdf");
  EXPECT_EQ(impressora.vistos.back().indice, 1);

  impressora.SetNomeArquivo("");
  impressora.GerarHTML();
  EXPECT_EQ(impressora.vistos.back().nome, pasta + "boleto.html");
  EXPECT_EQ(impressora.vistos.back().filtro, fiHTML);
  impressora.GerarJPG();
  EXPECT_EQ(impressora.vistos.back().nome, pasta + "boleto.jpg");

  QBuffer buffer;
  // A stream export keeps the printer name and still restores the filter.
  impressora.GerarPDF(&buffer);
  EXPECT_EQ(impressora.vistos.back().filtro, fiPDF);
  EXPECT_EQ(impressora.vistos.back().impressora, "laser");  // untouched for a stream
  EXPECT_EQ(impressora.Filtro(), fiNenhum);

  // An empty base gives pasta + digits + ".pdf" with no underscore. A point in a folder name is no
  // extension.
  EXPECT_EQ(impressora.GetNomeArquivoPdfIndividual("", 0), pasta + "12345.pdf");
  EXPECT_EQ(impressora.GetNomeArquivoPdfIndividual("/x/a.b/nome", 0), "/x/a.b/nome_12345.pdf");
}

// Points inside the stem stay; only the extension gives way to ".pdf", so
// every title of a lot gets a file of its own.
TEST_F(CobBoletoFCClassTest, PerTitleNameKeepsThePointsOfTheStem) {
  // "A-7" keeps only its digit, giving "_7".
  const char* documentos[] = {"12/345", "12/346", "A-7"};
  for (const char* d : documentos) boleto.CriarTituloNaLista()->SetNumeroDocumento(d);
  struct Caso {
    const char* base;
    int indice;
    const char* esperado;
  };
  const Caso casos[] = {
      {"/srv/lote.2024.txt", 0, "/srv/lote.2024_12345.pdf"},
      {"/srv/lote.2024.txt", 1, "/srv/lote.2024_12346.pdf"},
      {"/srv/lote.2024.txt", 2, "/srv/lote.2024_7.pdf"},
      {"/srv/v1.2/lote.2024", 0, "/srv/v1.2/lote_12345.pdf"},  // the last point is the extension's
      {"/srv/v1.2/lote", 0, "/srv/v1.2/lote_12345.pdf"},       // a point in a folder is no extension
      {"/srv/lote.pdf", 1, "/srv/lote_12346.pdf"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(impressora.GetNomeArquivoPdfIndividual(c.base, c.indice), c.esperado);
  }
  impressora.SetNomeArquivo("/srv/lote.2024.txt");
  QStringList escritos;
  // The name is restored after every per-title export, so each iteration derives its name from the
  // same base.
  for (int i = 0; i < 3; ++i) escritos << impressora.GerarPDF(i);
  EXPECT_EQ(escritos, QStringList({"/srv/lote.2024_12345.pdf", "/srv/lote.2024_12346.pdf", "/srv/lote.2024_7.pdf"}));
  EXPECT_EQ(impressora.NomeArquivo(), "/srv/lote.2024.txt");
}

TEST_F(CobBoletoFCClassTest, LogoFileByBankNumber) {
  QTemporaryDir dir;
  // The trailing "/" is trimmed, so the logo path has exactly one separator. With no file present
  // the .bmp name is reported.
  impressora.SetDirLogo(dir.path() + "/");
  TFiguraDeTeste figura;
  EXPECT_EQ(impressora.ArquivoLogo(), dir.path() + "/748.bmp");
  impressora.CarregaLogo(figura, 748);
  EXPECT_TRUE(figura.arquivo.isEmpty());  // neither file: the picture is untouched

  for (const char* nome : {"748.png", "748.bmp"}) {
    QFile f(dir.path() + "/" + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // When both files exist the .png is chosen over the .bmp.
  EXPECT_EQ(impressora.ArquivoLogo(), dir.path() + "/748.png");
  // A linked component's bank number (748) is used, not the argument 1.
  impressora.CarregaLogo(figura, 1);  // the linked component's bank, not the argument
  EXPECT_EQ(figura.arquivo, dir.path() + "/748.png");

  int numeroVisto = 0;
  // The event takes precedence over the file: the picture stays unloaded even though 748.png
  // exists.
  impressora.OnObterLogo = [&](TCobPicture&, int numero) { numeroVisto = numero; };
  TFiguraDeTeste outra;
  impressora.CarregaLogo(outra, 748);
  EXPECT_EQ(numeroVisto, 748);
  EXPECT_TRUE(outra.arquivo.isEmpty());
}

// Format: "Boleto - " + bank name + " Ag:" + branch-digit + " Conta:" + account-digit, with the
// branch and account text kept as given.
TEST_F(CobBoletoFCClassTest, ReportTitle) {
  TCobCedente* c = boleto.Cedente();
  c->SetAgencia("0100");
  c->SetAgenciaDigito("1");
  c->SetConta("A12345");
  c->SetContaDigito("2");
  EXPECT_EQ(impressora.TituloRelatorio(),
            "Boleto - " + boleto.Banco()->Nome() + " Ag:0100-1 Conta:A12345-2");
}

}  // namespace
