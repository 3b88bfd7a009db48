// The whole update against the test FTP server: libcurl, libzip, the real
// file system and a real process start; dialogs are recorded. Each test has
// its own folders and its own program name, so its archive is its own.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "AtualizacaoTeste.h"
#include "desk/AtualizacaoErros.h"
#include "desk/AtualizacaoQt.h"

namespace {

using R = TResultadoAtualizacao;

// Cuts the real transfer once this many bytes have arrived.
struct TFtpCortado : IFtp {
  IFtp& Real;
  qint64 CortaEm;
  TFtpCortado(IFtp& aReal, qint64 aCortaEm) : Real(aReal), CortaEm(aCortaEm) {}
  QStringList Lista(const QString& p) override { return Real.Lista(p); }
  TFtpArquivo Detalhes(const QString& p, const QString& n) override { return Real.Detalhes(p, n); }
  qint64 Baixa(const QString& p, const QString& n, const QString& d, const TFtpProgresso& pr) override {
    return Real.Baixa(p, n, d, [&](qint64 b) { return b < CortaEm && pr(b); });
  }
  void Desconecta() override { Real.Desconecta(); }
};

const QDateTime kPrograma(QDate(2024, 3, 10), QTime(14, 20, 10));

class AtualizacaoFtpTest : public ::testing::Test {
 protected:
  teste::TServidorTeste servidor;
  QString nome = teste::NomeUnico(QStringLiteral("prog"));
  teste::TPastas pastas{nome};
  QStringList publicados;

  void SetUp() override {
    const QString falta = teste::ServidorDoAmbiente(servidor);
    if (!falta.isEmpty()) FAIL() << "FTP test server: " << falta.toStdString();
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(pastas.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(pastas.ArquivoPrograma, kPrograma);
  }
  void TearDown() override {
    for (const QString& n : publicados) QFile::remove(servidor.Arquivo(n));
  }

  // Publishes an archive on the server with the time kPrograma + aSegundos.
  void Publica(const QString& aNome, qint64 aSegundos, const QList<teste::TEntradaZip>& aEntradas) {
    publicados << aNome;
    ASSERT_NO_FATAL_FAILURE(teste::CriaZip(servidor.Arquivo(aNome), aEntradas));
    teste::DefineData(servidor.Arquivo(aNome), kPrograma.addSecs(aSegundos));
  }
  QList<teste::TEntradaZip> Novo(const QByteArray& aDados = "dados novos") {
    return {{nome, teste::Programa(QStringLiteral("v2")), true, 0100755},
            {QStringLiteral("dados/tabela.bin"), aDados, false}};
  }

  QString Executa() { return teste::ExecutaPrograma(pastas.ArquivoPrograma, pastas.Trabalho); }

  // The test folder without the program's and the working folders.
  QMap<QString, QString> Fora() {
    auto r = teste::Retrato(pastas.Raiz.path());
    for (auto it = r.begin(); it != r.end();)
      it = (it.key().startsWith(QLatin1String("prog")) || it.key().startsWith(QLatin1String("trab")))
               ? r.erase(it)
               : std::next(it);
    return r;
  }
};

TEST_F(AtualizacaoFtpTest, NoUpdateWithoutANewerArchive) {
  struct Caso {
    const char* rotulo;
    qint64 segundos;  // -1000000: no archive
  };
  const Caso casos[] = {{"no archive", -1000000}, {"older", -3600}, {"same minute", 45}};
  const QString arquivo = nome + QStringLiteral(".zip");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QFile::remove(servidor.Arquivo(arquivo));
    if (c.segundos != -1000000) {
      ASSERT_NO_FATAL_FAILURE(Publica(arquivo, c.segundos, Novo()));
    }
    const auto servidorAntes = teste::Retrato(servidor.Atualizacoes()).value(arquivo);
    const auto antes = teste::Retrato(pastas.Raiz.path());
    TFtpCurl ftp(servidor.Config);
    TZipLibzip zip;
    TArquivosLocais arquivos;
    teste::TProcessosGravados processos;
    teste::TTelaGravada tela;
    TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, tela}, pastas.ArquivoPrograma,
                   pastas.Trabalho};
    EXPECT_EQ(a.VerificaAtualizacao(), R::raSemAtualizacao);
    EXPECT_TRUE(tela.Erros.isEmpty()) << tela.Erros.join('\n').toStdString();
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    EXPECT_EQ(teste::Retrato(servidor.Atualizacoes()).value(arquivo), servidorAntes);
  }
}

TEST_F(AtualizacaoFtpTest, ReplacesItselfAndStartsTheNewProgram) {
  struct Caso {
    const char* rotulo;
    bool outraCaixa;  // the server spells the name in upper case
    qsizetype tamanho;
  };
  const Caso casos[] = {{"same name, a few megabytes", false, 3 * 1024 * 1024},
                        {"name in other case", true, 1000}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    teste::TPastas p{nome};
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(p.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(p.ArquivoPrograma, kPrograma);
    const QString arquivo = (c.outraCaixa ? nome.toUpper() : nome) + QStringLiteral(".zip");
    const QByteArray tabela = teste::BytesAleatorios(c.tamanho);
    ASSERT_NO_FATAL_FAILURE(Publica(arquivo, 120, Novo(tabela)));
    const qint64 tamanhoZip = QFileInfo(servidor.Arquivo(arquivo)).size();
    const auto fora = teste::Retrato(p.Raiz.path()).value(QStringLiteral("vizinha/dados.txt"));

    TFtpCurl ftp(servidor.Config);
    TZipLibzip zip;
    TArquivosLocais arquivos;
    TProcessosQt processos;
    teste::TTelaGravada tela;
    QProgressBar barra;
    TTelaQt telaQt(nullptr, &barra);
    tela.AoProgredir = [&] { telaQt.MostraProgresso(tela.Maximo), telaQt.Progresso(tela.Posicoes.last()); };
    TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, tela}, p.ArquivoPrograma, p.Trabalho};

    EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado);
    EXPECT_TRUE(tela.Erros.isEmpty()) << tela.Erros.join('\n').toStdString();
    EXPECT_EQ(tela.Encerramentos, 1);

    // The started program leaves its marker.
    const QString marca = p.Programa + QStringLiteral("/iniciado-v2");
    QElapsedTimer relogio;
    relogio.start();
    while (!QFile::exists(marca) && relogio.elapsed() < 10000) QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marca)) << "the new program was not started";

    EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v2"));
    EXPECT_EQ(QFileInfo(p.ArquivoPrograma).lastModified(), kPrograma.addSecs(120));
    EXPECT_EQ(teste::Le(p.Programa + QStringLiteral("/dados/tabela.bin")), tabela);
    EXPECT_EQ(teste::Le(p.Trabalho + QLatin1Char('/') + nome + QStringLiteral(".BAK")),
              teste::Programa(QStringLiteral("v1")));
    EXPECT_FALSE(QFile::exists(p.Trabalho + QLatin1Char('/') + nome + QStringLiteral(".zip")));
    EXPECT_EQ(QDir(p.Programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"dados", "iniciado-v2", nome}));
    EXPECT_EQ(teste::Retrato(p.Raiz.path()).value(QStringLiteral("vizinha/dados.txt")), fora);
    EXPECT_TRUE(QFile::exists(servidor.Arquivo(arquivo)));  // the server keeps it

    // The bar moved with the download and reached its end.
    EXPECT_EQ(tela.Maximo, tamanhoZip);
    ASSERT_FALSE(tela.Posicoes.isEmpty());
    EXPECT_TRUE(std::is_sorted(tela.Posicoes.begin(), tela.Posicoes.end()));
    EXPECT_EQ(tela.Posicoes.last(), tamanhoZip);
    if (c.tamanho > 1024 * 1024) {
      EXPECT_GE(QSet<qint64>(tela.Posicoes.begin(), tela.Posicoes.end()).size(), 3);
      EXPECT_EQ(barra.value(), barra.maximum());
    }
    QFile::remove(servidor.Arquivo(arquivo));
  }
}

// After every failure the program file is the old one and runs, and the
// test folder is exactly as it was.
TEST_F(AtualizacaoFtpTest, FailuresLeaveTheOldProgramAndNoTrace) {
  const QString arquivo = nome + QStringLiteral(".zip");
  const QString vizinho = pastas.Vizinha + QStringLiteral("/dados.txt");
  struct Caso {
    const char* rotulo;
    std::function<void()> publica;
    bool servidorFora = false;
    qint64 cortaEm = -1;
    bool recusaRenomear = false;
    QString mensagem = AtualizacaoErros::kDescompactacao;  // or the start of it
  };
  const Caso casos[] = {
      {"corrupt archive",
       [&] {
         Publica(arquivo, 120, {{nome, teste::BytesAleatorios(20000), false}});
         teste::CorrompePrimeiraEntrada(servidor.Arquivo(arquivo));
         teste::DefineData(servidor.Arquivo(arquivo), kPrograma.addSecs(120));
       }},
      {"entries climbing out and absolute",
       [&] {
         Publica(arquivo, 120,
                 {{nome, "v2"}, {"../../vizinha/dados.txt", "sobrescrito"}, {vizinho, "sobrescrito"}});
       }},
      {"absolute entry only", [&] { Publica(arquivo, 120, {{nome, "v2"}, {vizinho, "sobrescrito"}}); }},
      {"server down", [&] { Publica(arquivo, 120, Novo()); }, true, -1, false,
       AtualizacaoErros::kServidorFtp.section(QStringLiteral("%1"), 0, 0) + QStringLiteral("127.0.0.1:")},
      {"download cut in the middle",
       [&] { Publica(arquivo, 120, Novo(teste::BytesAleatorios(4 * 1024 * 1024))); }, false, 1024 * 1024},
      {"rename refused", [&] { Publica(arquivo, 120, Novo()); }, false, -1, true,
       AtualizacaoErros::kRenomearAplicativo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QFile::remove(servidor.Arquivo(arquivo));
    ASSERT_NO_FATAL_FAILURE(c.publica());
    const auto antes = teste::Retrato(pastas.Raiz.path());

    TConfigFtp config = servidor.Config;
    if (c.servidorFora) config.Porta = QString::number(teste::PortaFechada());
    TFtpCurl real(config);
    TFtpCortado ftp(real, c.cortaEm >= 0 ? c.cortaEm : std::numeric_limits<qint64>::max());
    TZipLibzip zip;
    teste::TArquivosComFalha arquivos;
    if (c.recusaRenomear)
      arquivos.Recusa = [&](const QString& op, const QString& de, const QString&) {
        return op == QLatin1String("Renomeia") && de == pastas.ArquivoPrograma;
      };
    teste::TProcessosGravados processos;
    teste::TTelaGravada tela;
    TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, tela}, pastas.ArquivoPrograma,
                   pastas.Trabalho};

    EXPECT_EQ(a.VerificaAtualizacao(), R::raFalha);
    EXPECT_EQ(tela.Erros.size(), 1);
    EXPECT_TRUE(tela.Erros.value(0).startsWith(c.mensagem)) << tela.Erros.join('\n').toStdString();
    EXPECT_TRUE(processos.Iniciados.isEmpty());
    EXPECT_EQ(tela.Encerramentos, 0);
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    EXPECT_EQ(teste::Le(vizinho), QByteArray("intocado"));
  }
}

}  // namespace
