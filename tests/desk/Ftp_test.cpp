// The libcurl client against the test FTP server.
#include "desk/Ftp.h"

#include <gtest/gtest.h>

#include "AtualizacaoTeste.h"
#include "desk/AtualizacaoErros.h"

namespace {

const QString kPasta = QStringLiteral("/public_html/atualizacoes");

class FtpTest : public ::testing::Test {
 protected:
  teste::TServidorTeste servidor;
  QTemporaryDir local;
  QStringList publicados;

  void SetUp() override {
    const QString falta = teste::ServidorDoAmbiente(servidor);
    if (!falta.isEmpty()) FAIL() << "FTP test server: " << falta.toStdString();
  }
  void TearDown() override {
    for (const QString& n : publicados) QFile::remove(servidor.Arquivo(n));
  }
  void Publica(const QString& aNome, const QByteArray& aDados, const QDateTime& aData) {
    publicados << aNome;
    teste::Grava(servidor.Arquivo(aNome), aDados);
    teste::DefineData(servidor.Arquivo(aNome), aData);
  }
  QString Prefixo(const TConfigFtp& c) {
    return AtualizacaoErros::kServidorFtp.arg(c.Host + QLatin1Char(':') + c.Porta, QString());
  }
};

TEST_F(FtpTest, ListsGivesTimeAndSizeAndDownloadsWithProgress) {
  const QString nome = teste::NomeUnico(QStringLiteral("nome com espaço")) + QStringLiteral(".zip");
  const QByteArray dados = teste::BytesAleatorios(3 * 1024 * 1024 + 17);
  const QDateTime quando(QDate(2023, 5, 17), QTime(8, 42, 13), QTimeZone::utc());
  Publica(nome, dados, quando);

  TFtpCurl ftp(servidor.Config);
  EXPECT_TRUE(ftp.Lista(kPasta).contains(nome));
  const TFtpArquivo info = ftp.Detalhes(kPasta, nome);
  EXPECT_EQ(info.Nome, nome);
  EXPECT_EQ(info.Modificacao, quando);
  EXPECT_EQ(info.Tamanho, dados.size());

  QList<qint64> posicoes;
  const QString destino = local.filePath(QStringLiteral("baixado.zip"));
  teste::Grava(destino, QByteArray(10 * 1024 * 1024, 'v'));  // longer: must be replaced
  EXPECT_EQ(ftp.Baixa(kPasta, nome, destino, [&](qint64 n) { posicoes << n; return true; }), dados.size());
  ftp.Desconecta();
  EXPECT_EQ(teste::Le(destino), dados);
  EXPECT_GE(QSet<qint64>(posicoes.begin(), posicoes.end()).size(), 3) << "the bar should move";
  EXPECT_TRUE(std::is_sorted(posicoes.begin(), posicoes.end()));
  ASSERT_FALSE(posicoes.isEmpty());
  EXPECT_EQ(posicoes.last(), dados.size());
}

TEST_F(FtpTest, AProgressThatSaysStopCutsTheDownload) {
  const QString nome = teste::NomeUnico(QStringLiteral("corte")) + QStringLiteral(".zip");
  const QByteArray dados = teste::BytesAleatorios(4 * 1024 * 1024);
  Publica(nome, dados, QDateTime::currentDateTimeUtc());
  TFtpCurl ftp(servidor.Config);
  const QString destino = local.filePath(QStringLiteral("baixado.zip"));
  try {
    ftp.Baixa(kPasta, nome, destino, [](qint64 n) { return n < 512 * 1024; });
    ADD_FAILURE() << "not cut";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), AtualizacaoErros::kFtpDownloadInterrompido + nome);
  }
  EXPECT_LT(QFileInfo(destino).size(), dados.size());
  // The same client goes on working after a cut.
  EXPECT_TRUE(ftp.Lista(kPasta).contains(nome));
}

TEST_F(FtpTest, FailuresNameTheServerOrTheValue) {
  const QString nome = teste::NomeUnico(QStringLiteral("existe")) + QStringLiteral(".zip");
  Publica(nome, "x", QDateTime::currentDateTimeUtc());
  struct Caso {
    const char* rotulo;
    std::function<void(TConfigFtp&)> config;
    std::function<void(IFtp&)> operacao;
    bool prefixoServidor;  // else: exact text in mensagem
    QString mensagem;
  };
  const QString destino = local.filePath(QStringLiteral("a.zip"));
  const auto semMudar = [](TConfigFtp&) {};
  const Caso casos[] = {
      {"file missing", semMudar, [&](IFtp& f) { f.Detalhes(kPasta, QStringLiteral("nao-existe.zip")); }, true, {}},
      {"folder missing", semMudar, [&](IFtp& f) { f.Lista(QStringLiteral("/nao/existe")); }, true, {}},
      {"download of a missing file", semMudar,
       [&](IFtp& f) { f.Baixa(kPasta, QStringLiteral("nao-existe.zip"), destino, {}); }, true, {}},
      {"wrong password", [](TConfigFtp& c) { c.Senha += QStringLiteral("x"); },
       [&](IFtp& f) { f.Lista(kPasta); }, true, {}},
      {"server down", [](TConfigFtp& c) { c.Porta = QString::number(teste::PortaFechada()); },
       [&](IFtp& f) { f.Lista(kPasta); }, true, {}},
      {"port not a number", [](TConfigFtp& c) { c.Porta = QStringLiteral("vinte e um"); },
       [&](IFtp& f) { f.Lista(kPasta); }, false,
       AtualizacaoErros::kPortaFtpInvalida + QStringLiteral("\"vinte e um\"")},
      {"port out of range", [](TConfigFtp& c) { c.Porta = QStringLiteral("70000"); },
       [&](IFtp& f) { f.Lista(kPasta); }, false, AtualizacaoErros::kPortaFtpInvalida + QStringLiteral("\"70000\"")},
      {"destination cannot be written", semMudar,
       [&](IFtp& f) { f.Baixa(kPasta, nome, local.filePath(QStringLiteral("falta/a.zip")), {}); }, false,
       AtualizacaoErros::kGravarArquivo + local.filePath(QStringLiteral("falta/a.zip"))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TConfigFtp config = servidor.Config;
    c.config(config);
    TFtpCurl ftp(config);
    try {
      c.operacao(ftp);
      ADD_FAILURE() << "no failure";
    } catch (const ECobException& e) {
      if (c.prefixoServidor) {
        EXPECT_TRUE(e.Mensagem().startsWith(Prefixo(config))) << e.what();
        EXPECT_GT(e.Mensagem().size(), Prefixo(config).size()) << "no cause given";
      } else {
        EXPECT_TRUE(e.Mensagem().startsWith(c.mensagem)) << e.what();
      }
    }
  }
}

TEST(ConfigFtpDoAmbiente, TakesTheInstallationSettingsFromTheEnvironment) {
  const char* nomes[] = {"QUELVARO_FTP_HOST", "QUELVARO_FTP_PORT", "QUELVARO_FTP_USER", "QUELVARO_FTP_PASSWORD"};
  QList<QByteArray> antes;
  for (const char* n : nomes) antes << qgetenv(n);
  qputenv("QUELVARO_FTP_HOST", "ftp.exemplo.org");
  qputenv("QUELVARO_FTP_PORT", "2121");
  qputenv("QUELVARO_FTP_USER", "usuário");
  qputenv("QUELVARO_FTP_PASSWORD", "");
  const TConfigFtp c = ConfigFtpDoAmbiente();
  EXPECT_EQ(c.Host, QStringLiteral("ftp.exemplo.org"));
  EXPECT_EQ(c.Porta, QStringLiteral("2121"));
  EXPECT_EQ(c.Usuario, QStringLiteral("usuário"));
  EXPECT_EQ(c.Senha, QString());  // set but empty: an empty password, not the default
  for (int i = 0; i < 4; ++i) {
    if (antes[i].isNull())
      qunsetenv(nomes[i]);
    else
      qputenv(nomes[i], antes[i]);
  }
}

}  // namespace
