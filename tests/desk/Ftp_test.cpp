// The libcurl client against the test FTP server.
#include "desk/Ftp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstring>
#include <thread>

#include "AtualizacaoTeste.h"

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
    return QStringLiteral("Falha no servidor de atualização %1:%2: ").arg(c.Host, c.Porta);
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
  EXPECT_EQ(ftp.Baixa(kPasta, nome, destino, dados.size(), [&](qint64 n) { posicoes << n; return true; }), dados.size());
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
    ftp.Baixa(kPasta, nome, destino, dados.size(), [](qint64 n) { return n < 512 * 1024; });
    ADD_FAILURE() << "not cut";
  } catch (const ECobException& e) {
    EXPECT_EQ(e.Mensagem(), QStringLiteral("Download interrompido: ") + nome);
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
    bool prefixoServidor;  // mensagem is the cause after the server's name
    QString mensagem;
  };
  const QString destino = local.filePath(QStringLiteral("a.zip"));
  const auto semMudar = [](TConfigFtp&) {};
  const Caso casos[] = {
      {"file missing", semMudar, [&](IFtp& f) { f.Detalhes(kPasta, QStringLiteral("nao-existe.zip")); }, true,
       QStringLiteral("arquivo ou pasta não encontrado no servidor")},
      {"folder missing", semMudar, [&](IFtp& f) { f.Lista(QStringLiteral("/nao/existe")); }, true,
       QStringLiteral("o servidor negou acesso à pasta ou ao arquivo")},
      {"download of a missing file", semMudar,
       [&](IFtp& f) { f.Baixa(kPasta, QStringLiteral("nao-existe.zip"), destino, 1, {}); }, true,
       QStringLiteral("arquivo ou pasta não encontrado no servidor")},
      {"wrong password", [](TConfigFtp& c) { c.Senha += QStringLiteral("x"); },
       [&](IFtp& f) { f.Lista(kPasta); }, true, QStringLiteral("usuário ou senha recusados pelo servidor")},
      {"server down", [](TConfigFtp& c) { c.Porta = QString::number(teste::PortaFechada()); },
       [&](IFtp& f) { f.Lista(kPasta); }, true, QStringLiteral("o servidor recusou a conexão ou não está acessível")},
      {"port not a number", [](TConfigFtp& c) { c.Porta = QStringLiteral("vinte e um"); },
       [&](IFtp& f) { f.Lista(kPasta); }, false,
       QStringLiteral("Porta do servidor de atualização inválida: \"vinte e um\"")},
      {"port out of range", [](TConfigFtp& c) { c.Porta = QStringLiteral("70000"); },
       [&](IFtp& f) { f.Lista(kPasta); }, false,
       QStringLiteral("Porta do servidor de atualização inválida: \"70000\"")},
      {"destination cannot be written", semMudar,
       [&](IFtp& f) { f.Baixa(kPasta, nome, local.filePath(QStringLiteral("falta/a.zip")), 1, {}); }, false,
       QStringLiteral("Não foi possível gravar o arquivo: %1 (arquivo ou pasta inexistente)")
           .arg(local.filePath(QStringLiteral("falta/a.zip")))},
      {"a full disk", semMudar, [&](IFtp& f) { f.Baixa(kPasta, nome, QStringLiteral("/dev/full"), 1, {}); }, false,
       QStringLiteral("Não foi possível gravar o arquivo: /dev/full (sem espaço em disco)")},
      {"a TLS setting that is neither 1 nor 0", [](TConfigFtp& c) { c.Tls = QStringLiteral("sim"); },
       [&](IFtp& f) { f.Lista(kPasta); }, false,
       QStringLiteral("Valor inválido em QUELVARO_FTP_TLS (1 exige TLS, 0 ou vazio usa FTP sem TLS): \"sim\"")},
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
      // The cause in Portuguese, never libcurl's English text.
      EXPECT_EQ(e.Mensagem(), c.prefixoServidor ? Prefixo(config) + c.mensagem : c.mensagem);
    }
  }
}

TEST(RespostasMdtmESize, ReadOnlyAValidMomentAndDecimalDigits) {
  struct Caso {
    const char* texto;
    bool momento;
    QDateTime esperado;
  };
  const QDate dia(2024, 6, 11);
  const Caso datas[] = {
      {"20240611143005", true, QDateTime(dia, QTime(14, 30, 5), QTimeZone::utc())},
      {"20240611143005.25", true, QDateTime(dia, QTime(14, 30, 5, 250), QTimeZone::utc())},
      {"20240229235959", true, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), QTimeZone::utc())},  // leap day
      {"20230229000000", false, {}},  // no leap day that year
      {"20240231120000", false, {}},  // not moved to 2 March
      {"20241301000000", false, {}},
      {"20240611240000", false, {}},  // 24:00 is not taken for the next day
      {"20240611236000", false, {}},
      {"20240611235960", false, {}},  // leap second
      {"2024061114300", false, {}},   // 13 digits
      {"202406111430050", false, {}},  // 15 digits
      {"20240611143005.", false, {}},
      {"2024-06-11 14:30", false, {}},
      {"", false, {}},
  };
  for (const Caso& c : datas) {
    SCOPED_TRACE(c.texto);
    const auto r = cob::MomentoMdtm(QString::fromUtf8(c.texto));
    ASSERT_EQ(r.has_value(), c.momento);
    if (c.momento) {
      EXPECT_EQ(*r, c.esperado);
    }
  }
  struct Tamanho {
    const char* texto;
    qint64 bytes;  // -1: refused
  };
  const Tamanho tamanhos[] = {
      {"0", 0},
      {"1234", 1234},
      {"000123", 123},
      {"999999999999999999", 999999999999999999},  // 18 digits: the most that fit
      {"9999999999999999999", -1},
      {"12abc", -1},
      {"-1", -1},
      {"+5", -1},
      {"1.5", -1},
      {"1 234", -1},
      {"0x10", -1},
      {"", -1},
  };
  for (const Tamanho& c : tamanhos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(cob::TamanhoSize(QString::fromUtf8(c.texto)).value_or(-1), c.bytes);
  }
}

// The server's MDTM and SIZE replies are read as sent: a moment that is not
// one, or a size that is not a number, refuses the file naming the reply
// instead of becoming another date or 0 bytes; so does a server that does
// not answer one of them.
TEST_F(FtpTest, RefusesMdtmAndSizeRepliesThatAreNotAMomentOrANumber) {
  const QString nome = teste::NomeUnico(QStringLiteral("respostas")) + QStringLiteral(".zip");
  const QDateTime quando(QDate(2023, 5, 17), QTime(8, 42, 13), QTimeZone::utc());
  Publica(nome, "12345", quando);
  struct Caso {
    const char* rotulo;
    const char* mdtm;  // the reply's text after "213 "; null: the server's own
    const char* size;
    QString causa;  // empty: read
    QDateTime data;
    qint64 tamanho;
    const char* semResposta = nullptr;  // the command the server answers 502
  };
  const auto data = [&](const char* r) {
    return QStringLiteral("Data inválida na resposta ao MDTM de %1: \"%2\"").arg(nome, QString::fromUtf8(r));
  };
  const auto tamanho = [&](const char* r) {
    return QStringLiteral("Tamanho inválido na resposta ao SIZE de %1: \"%2\"").arg(nome, QString::fromUtf8(r));
  };
  const Caso casos[] = {
      {"the server's own", nullptr, nullptr, {}, quando, 5},
      {"a moment with milliseconds", "20230517084213.5", "7", {}, quando.addMSecs(500), 7},
      {"31 February", "20240231120000", nullptr, data("213 20240231120000"), {}, 0},
      {"not a moment", "2024-02-10 12:00", nullptr, data("213 2024-02-10 12:00"), {}, 0},
      {"size with letters", nullptr, "12abc", tamanho("213 12abc"), {}, 0},
      {"negative size", nullptr, "-1", tamanho("213 -1"), {}, 0},
      {"empty size", nullptr, "", tamanho("213"), {}, 0},
      {"size past 63 bits", nullptr, "99999999999999999999", tamanho("213 99999999999999999999"), {}, 0},
      {"no MDTM", nullptr, nullptr, QStringLiteral("O servidor de atualização não informou a data de: ") + nome, {}, 0,
       "mdtm"},
      {"no SIZE", nullptr, nullptr, QStringLiteral("O servidor de atualização não informou o tamanho de: ") + nome, {},
       0, "size"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QFile::remove(servidor.Arquivo(nome + ".mdtm"));
    QFile::remove(servidor.Arquivo(nome + ".size"));
    QFile::remove(servidor.Arquivo(nome + ".sem-mdtm"));
    QFile::remove(servidor.Arquivo(nome + ".sem-size"));
    if (c.semResposta) Publica(nome + ".sem-" + c.semResposta, "", quando);
    if (c.mdtm) Publica(nome + ".mdtm", c.mdtm, quando);
    if (c.size) Publica(nome + ".size", c.size, quando);
    TFtpCurl ftp(servidor.Config);
    try {
      const TFtpArquivo a = ftp.Detalhes(kPasta, nome);
      EXPECT_TRUE(c.causa.isEmpty()) << "read as " << a.Modificacao.toString(Qt::ISODateWithMs).toStdString()
                                     << ", " << a.Tamanho << " bytes";
      EXPECT_EQ(a.Modificacao, c.data);
      EXPECT_EQ(a.Tamanho, c.tamanho);
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), Prefixo(servidor.Config) + c.causa);
    }
  }
}

// A listing is read up to its bound and refused past it, whether the
// folder is large or the server never stops sending.
TEST_F(FtpTest, RefusesAListingPastItsBound) {
  const QString pasta = QStringLiteral("/public_html/") + teste::NomeUnico(QStringLiteral("lista"));
  QStringList nomes;
  for (int i = 0; i < 10; ++i) {
    // 10 characters and a line end: libcurl reads the ASCII listing's CR LF as LF.
    nomes << QStringLiteral("arq-%1.zip").arg(i, 2, 10, QLatin1Char('0'));
    teste::Grava(servidor.Raiz + pasta + QLatin1Char('/') + nomes.last(), "x");
  }
  struct Caso {
    const char* rotulo;
    bool semFim;
    qint64 limite;
    bool recusa;
  };
  const Caso casos[] = {
      {"exactly the bound", false, 110, false},
      {"one byte past it", false, 109, true},
      {"a listing that never ends", true, TLimitesFtp().Listagem, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TConfigFtp config = servidor.Config;
    if (c.semFim) config.Usuario = servidor.UsuarioSemFim;
    TLimitesFtp limites;
    limites.Listagem = c.limite;
    TFtpCurl ftp(config, {}, limites);
    try {
      EXPECT_EQ(ftp.Lista(pasta), nomes);
      EXPECT_FALSE(c.recusa) << "accepted";
    } catch (const ECobException& e) {
      EXPECT_TRUE(c.recusa);
      EXPECT_EQ(e.Mensagem(), Prefixo(config) + QStringLiteral("A listagem da pasta %1 passa do limite de %2 bytes")
                                                    .arg(pasta)
                                                    .arg(c.limite));
    }
  }
  QDir(servidor.Raiz + pasta).removeRecursively();
}

TEST_F(FtpTest, WritesNothingToStandardOutput) {
  const QString nome = teste::NomeUnico(QStringLiteral("silencio")) + QStringLiteral(".zip");
  Publica(nome, teste::BytesAleatorios(100000), QDateTime::currentDateTimeUtc());
  TFtpCurl ftp(servidor.Config);
  const QString destino = local.filePath(QStringLiteral("baixado.zip"));
  qint64 tamanho = -1;
  const QByteArray saida = teste::SaidaPadrao([&] {
    ftp.Lista(kPasta);
    tamanho = ftp.Detalhes(kPasta, nome).Tamanho;
    ftp.Baixa(kPasta, nome, destino, tamanho, {});
    ftp.Desconecta();
  });
  EXPECT_EQ(tamanho, 100000);
  EXPECT_EQ(QFileInfo(destino).size(), 100000);
  EXPECT_EQ(saida, QByteArray());
}

// While the client waits on a server that says nothing, on a download that
// stopped sending, or on the reply that confirms a complete download (which
// libcurl awaits without returning), it keeps calling its wait hook, here
// the event loop, and gives up after its bound with a Portuguese cause.
TEST_F(FtpTest, KeepsTheEventLoopTurningWhileTheServerIsSilentOrStalls) {
  const QString nome = teste::NomeUnico(QStringLiteral("parado")) + QStringLiteral(".zip");
  Publica(nome, teste::BytesAleatorios(1024 * 1024), QDateTime::currentDateTimeUtc());
  Publica(nome + QStringLiteral(".parar-em"), "65536", QDateTime::currentDateTimeUtc());
  const QString semFim = teste::NomeUnico(QStringLiteral("sem-226")) + QStringLiteral(".zip");
  Publica(semFim, teste::BytesAleatorios(100000), QDateTime::currentDateTimeUtc());
  Publica(semFim + QStringLiteral(".sem-226"), "", QDateTime::currentDateTimeUtc());
  teste::TServidorMudo mudo;
  const QString destino = local.filePath(QStringLiteral("parado.zip"));
  struct Caso {
    const char* rotulo;
    bool servidorMudo;
    std::function<void(IFtp&)> operacao;
    QString causa;
  };
  const QString semResposta = QStringLiteral("O servidor não respondeu a tempo");
  const Caso casos[] = {
      {"a server that never greets", true, [&](IFtp& f) { f.Lista(kPasta); }, semResposta},
      {"a download that stops after 64 KiB", false, [&](IFtp& f) { f.Baixa(kPasta, nome, destino, 1024 * 1024, {}); },
       QStringLiteral("A transferência parou: nenhum byte recebido em 2 s")},
      {"a download whose end is never confirmed", false,
       [&](IFtp& f) { f.Baixa(kPasta, semFim, local.filePath(QStringLiteral("sem-226.zip")), 100000, {}); }, semResposta},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TConfigFtp config = servidor.Config;
    if (c.servidorMudo) config.Porta = QString::number(mudo.Porta);
    teste::TContaVoltas voltas;
    TFtpCurl ftp(config, [] { QCoreApplication::processEvents(); }, TLimitesFtp{2, 2});
    try {
      c.operacao(ftp);
      ADD_FAILURE() << "no failure";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), Prefixo(config) + c.causa);
    }
    // Some 40 turns a second here (one per poll); a loaded machine still
    // makes 10 in the seconds it waits.
    EXPECT_GE(voltas.Voltas, 10);
  }
  EXPECT_EQ(QFileInfo(destino).size(), 65536);
}

// The slowness rule over a minute at 1 KB/s, fed as libcurl feeds it (about
// every 100 ms here): the bytes of the last minute, however they come,
// against 60 KiB.
TEST(TMedidorLentidao, GivesUpATransferAveragingUnderTheMinimumOverTheWindow) {
  struct Caso {
    const char* rotulo;
    std::function<qint64(qint64 aMs)> bytes;  // received by the moment aMs
    qint64 desisteEm;                          // ms; -1: never, over 5 minutes
  };
  const auto rajadas = [](qint64 aBytes, qint64 aCadaMs) {
    return [=](qint64 ms) { return (ms / aCadaMs + 1) * aBytes; };
  };
  const Caso casos[] = {
      {"1 byte a second", [](qint64 ms) { return ms / 1000; }, 60000},
      {"1000 bytes a second", [](qint64 ms) { return ms; }, 60000},
      {"1100 bytes a second", [](qint64 ms) { return ms * 11 / 10; }, -1},
      {"nothing at all", [](qint64) { return 0; }, 60000},
      // 100 KB/s up to 90 s: the minute's bytes fall under 60 KiB some
      // 600 ms before the minute without them ends.
      {"fast, then nothing from 90 s on", [](qint64 ms) { return std::min<qint64>(ms, 90000) * 100; }, 149400},
      {"fast, then 10 bytes a second from 90 s on",
       [](qint64 ms) { return ms < 90000 ? ms * 100 : 9000000 + (ms - 90000) / 100; }, 149400},
      {"bursts of 10 KB every 15 s", rajadas(10000, 15000), 60000},
      {"bursts of 25 KB every 30 s", rajadas(25000, 30000), 60000},
      {"bursts of 40 KB every 30 s", rajadas(40000, 30000), -1},
      {"bursts of 70 KB every 60 s", rajadas(70000, 60000), -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    cob::TMedidorLentidao medidor(1024, 60000);
    qint64 desistiu = -1;
    for (qint64 ms = 0; ms <= 300000 && desistiu < 0; ms += 100)
      if (medidor.Registra(ms, c.bytes(ms))) desistiu = ms;
    if (c.desisteEm < 0) {
      EXPECT_EQ(desistiu, -1);
    } else {
      EXPECT_GE(desistiu, c.desisteEm);
      EXPECT_LE(desistiu, c.desisteEm + 200);
      EXPECT_LT(medidor.Bytes() * 1000, 1024 * medidor.Periodo());
      EXPECT_GE(medidor.Periodo(), 60000);
    }
  }
}

TEST(ConfigFtpDoAmbiente, TakesTheInstallationSettingsFromTheEnvironment) {
  const char* nomes[] = {"QUELVARO_FTP_HOST", "QUELVARO_FTP_PORT", "QUELVARO_FTP_USER", "QUELVARO_FTP_PASSWORD",
                         "QUELVARO_FTP_TLS",  "QUELVARO_FTP_CA"};
  QList<QByteArray> antes;
  for (const char* n : nomes) antes << qgetenv(n);
  qputenv("QUELVARO_FTP_HOST", "ftp.exemplo.org");
  qputenv("QUELVARO_FTP_PORT", "2121");
  qputenv("QUELVARO_FTP_USER", "usuário");
  qputenv("QUELVARO_FTP_PASSWORD", "");
  qputenv("QUELVARO_FTP_TLS", "1");
  qputenv("QUELVARO_FTP_CA", "/etc/quelvaro/autoridade.pem");
  const TConfigFtp c = ConfigFtpDoAmbiente();
  EXPECT_EQ(c.Host, QStringLiteral("ftp.exemplo.org"));
  EXPECT_EQ(c.Porta, QStringLiteral("2121"));
  EXPECT_EQ(c.Usuario, QStringLiteral("usuário"));
  EXPECT_EQ(c.Senha, QString());  // set but empty: an empty password, not the default
  EXPECT_EQ(c.Tls, QStringLiteral("1"));
  EXPECT_EQ(c.Ca, QStringLiteral("/etc/quelvaro/autoridade.pem"));
  for (int i = 0; i < 6; ++i) {
    if (antes[i].isNull())
      qunsetenv(nomes[i]);
    else
      qputenv(nomes[i], antes[i]);
  }
}

// Explicit FTPS on the test server's TLS port: with the authority that
// signed its certificate trusted, the client lists, reads the details and
// downloads as over plain FTP.
TEST_F(FtpTest, OverTlsListsGivesTimeAndSizeAndDownloads) {
  const QString nome = teste::NomeUnico(QStringLiteral("tls")) + QStringLiteral(".zip");
  const QByteArray dados = teste::BytesAleatorios(2 * 1024 * 1024 + 3);
  const QDateTime quando(QDate(2024, 2, 29), QTime(23, 59, 58), QTimeZone::utc());
  Publica(nome, dados, quando);

  TFtpCurl ftp(servidor.ConfigTls(servidor.Ca));
  EXPECT_TRUE(ftp.Lista(kPasta).contains(nome));
  const TFtpArquivo info = ftp.Detalhes(kPasta, nome);
  EXPECT_EQ(info.Modificacao, quando);
  EXPECT_EQ(info.Tamanho, dados.size());
  const QString destino = local.filePath(QStringLiteral("baixado.zip"));
  QList<qint64> posicoes;
  EXPECT_EQ(ftp.Baixa(kPasta, nome, destino, dados.size(), [&](qint64 n) { posicoes << n; return true; }), dados.size());
  EXPECT_EQ(teste::Le(destino), dados);
  ASSERT_FALSE(posicoes.isEmpty());
  EXPECT_EQ(posicoes.last(), dados.size());
  // The same connection serves the next request.
  EXPECT_TRUE(ftp.Lista(kPasta).contains(nome));
  ftp.Desconecta();
}

// Asked for TLS, the client refuses a certificate that does not chain to a
// trusted authority or names another host, a server that does not take
// TLS, and an authority file it cannot read; none of them gets a listing.
TEST_F(FtpTest, OverTlsRefusesAnUntrustedCertificateAndAServerWithoutTls) {
  const QString naoConfirmado = QStringLiteral(
      "o certificado do servidor não foi confirmado (autoridade não reconhecida, nome de outro servidor ou fora da "
      "validade)");
  TConfigFtp outroNome = servidor.ConfigTls(servidor.Ca);
  outroNome.Host = QStringLiteral("localhost");  // the certificate names 127.0.0.1 only
  TConfigFtp semTls = servidor.ConfigTls(servidor.Ca);
  semTls.Porta = servidor.Config.Porta;
  struct Caso {
    const char* rotulo;
    TConfigFtp config;
    QString causa;
  };
  const Caso casos[] = {
      {"an authority that did not sign the certificate", servidor.ConfigTls(servidor.OutraCa), naoConfirmado},
      {"the system's authorities only", servidor.ConfigTls({}), naoConfirmado},
      {"the trusted certificate, reached under another name", outroNome, naoConfirmado},
      {"a server without TLS", semTls,
       QStringLiteral("o servidor não aceitou TLS, que a configuração exige (QUELVARO_FTP_TLS)")},
      {"an authority file that is not there", servidor.ConfigTls(local.filePath(QStringLiteral("nao-existe.pem"))),
       QStringLiteral("não foi possível ler o arquivo de autoridades certificadoras (QUELVARO_FTP_CA)")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TFtpCurl ftp(c.config);
    try {
      ftp.Lista(kPasta);
      ADD_FAILURE() << "listed";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), QStringLiteral("Falha no servidor de atualização %1:%2: %3")
                                  .arg(c.config.Host, c.config.Porta, c.causa));
    }
  }
}

// A server that takes TLS on the control connection and keeps the data
// connections plain: the details (no data connection) come, and a listing
// or a download fails naming TLS on the data connection, not the passive
// reply that libcurl's retry would otherwise be blamed on.
TEST_F(FtpTest, OverTlsAFailureOnTheDataConnectionSaysSo) {
  const QString nome = teste::NomeUnico(QStringLiteral("dados-sem-tls")) + QStringLiteral(".zip");
  const QDateTime quando(QDate(2024, 7, 1), QTime(9, 30), QTimeZone::utc());
  Publica(nome, teste::BytesAleatorios(1000), quando);
  TConfigFtp config = servidor.ConfigTls(servidor.Ca);
  config.Porta = servidor.PortaTlsDadosSemTls;
  const QString causa = Prefixo(config) + QStringLiteral(
      "falha na negociação TLS da conexão de dados (a conexão de controle já usava TLS): o servidor não protege "
      "as transferências como a configuração exige (QUELVARO_FTP_TLS)");
  TFtpCurl ftp(config);
  const TFtpArquivo info = ftp.Detalhes(kPasta, nome);
  EXPECT_EQ(info.Modificacao, quando);
  EXPECT_EQ(info.Tamanho, 1000);
  struct Caso {
    const char* rotulo;
    std::function<void()> operacao;
  };
  const Caso casos[] = {
      {"a listing", [&] { ftp.Lista(kPasta); }},
      {"a download", [&] { ftp.Baixa(kPasta, nome, local.filePath(QStringLiteral("a.zip")), 1000, {}); }},
      {"a listing again, on a new connection",
       [&] {
         ftp.Desconecta();
         ftp.Lista(kPasta);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    try {
      c.operacao();
      ADD_FAILURE() << "no failure";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), causa);
    }
  }
}

// The client reads the size the caller was told, not libcurl's own SIZE
// or the 150 reply's count, which would end the transfer there as if
// whole: a server that sends more than it announced is cut at the
// announced size and refused; one that sends that or fewer is not.
TEST_F(FtpTest, ADownloadPastItsAnnouncedSizeIsCutAndRefused) {
  const QString nome = teste::NomeUnico(QStringLiteral("excede")) + QStringLiteral(".zip");
  const QByteArray dados = teste::BytesAleatorios(100000);
  Publica(nome, dados, QDateTime::currentDateTimeUtc());
  const QString destino = local.filePath(QStringLiteral("baixado.zip"));
  struct Caso {
    const char* rotulo;
    QByteArray size;  // the SIZE reply's text; empty: the file's own
    qint64 recebidos; // -1: refused
  };
  const Caso casos[] = {
      {"SIZE one byte short", "99999", -1},
      {"SIZE 10 bytes short", "99990", -1},
      {"SIZE says 1", "1", -1},
      {"SIZE says 0", "0", -1},  // not a single byte was announced
      {"the true SIZE", {}, 100000},
      {"SIZE one byte more than sent", "100001", 100000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QFile::remove(servidor.Arquivo(nome + QStringLiteral(".size")));
    if (!c.size.isEmpty()) Publica(nome + QStringLiteral(".size"), c.size, QDateTime::currentDateTimeUtc());
    TFtpCurl ftp(servidor.Config);
    const qint64 anunciado = ftp.Detalhes(kPasta, nome).Tamanho;
    EXPECT_EQ(anunciado, c.size.isEmpty() ? dados.size() : c.size.toLongLong());
    try {
      EXPECT_EQ(ftp.Baixa(kPasta, nome, destino, anunciado, {}), c.recebidos);
      EXPECT_EQ(teste::Le(destino), dados);
    } catch (const ECobException& e) {
      EXPECT_EQ(c.recebidos, -1) << e.Mensagem().toStdString();
      EXPECT_EQ(e.Mensagem(), QStringLiteral("Download de %1 recusado: o servidor enviou mais que os %2 bytes que "
                                             "anunciou")
                                  .arg(nome)
                                  .arg(anunciado));
      EXPECT_LE(QFileInfo(destino).size(), anunciado);
    }
    // The same client goes on working.
    EXPECT_TRUE(ftp.Lista(kPasta).contains(nome));
  }
}

// A server that greets and refuses every command: asked for TLS, the
// client ends at the refused AUTH, and neither the user name nor the
// password reaches the wire.
TEST_F(FtpTest, OverTlsNoLoginTravelsToAServerThatRefusesTls) {
  teste::TServidorMudo escuta;
  QByteArray recebido;
  std::thread servidorFalso([&] {
    const int conexao = ::accept(escuta.Socket, nullptr, nullptr);
    if (conexao < 0) return;
    const auto envia = [&](const char* aTexto) { (void)::send(conexao, aTexto, std::strlen(aTexto), MSG_NOSIGNAL); };
    envia("220 pronto\r\n");
    QByteArray linha;
    char c;
    while (::recv(conexao, &c, 1, 0) == 1) {
      recebido.append(c);
      linha.append(c);
      if (c == '\n') {
        envia(linha.startsWith("QUIT") ? "221 tchau\r\n" : "502 comando não implementado\r\n");
        linha.clear();
      }
    }
    ::close(conexao);
  });
  TConfigFtp config = servidor.ConfigTls(servidor.Ca);
  config.Porta = QString::number(escuta.Porta);
  {
    TFtpCurl ftp(config);
    try {
      ftp.Lista(kPasta);
      ADD_FAILURE() << "listed";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(),
                Prefixo(config) + QStringLiteral("o servidor não aceitou TLS, que a configuração exige (QUELVARO_FTP_TLS)"));
    }
  }
  servidorFalso.join();
  EXPECT_TRUE(recebido.startsWith("AUTH TLS\r\n")) << recebido.constData();
  EXPECT_FALSE(recebido.contains("USER")) << recebido.constData();
  EXPECT_FALSE(recebido.contains(config.Senha.toUtf8())) << recebido.constData();
}

// A server that takes the connection and never greets: the operator's
// interruption gives up a listing or a file's details that wait on it,
// without waiting for the time-outs (an hour here); cleared, requests run
// again.
TEST_F(FtpTest, AnInterruptionGivesUpARequestThatWaits) {
  auto mudo = std::make_unique<teste::TServidorMudo>();
  const int porta = mudo->Porta;
  TLimitesFtp limites;
  limites.Conexao = 3600;
  limites.Parado = 3600;
  TFtpCurl* cliente = nullptr;
  int esperas = 0;
  const auto espera = [&] {
    if (++esperas == 5) cliente->DefineInterrupcao(true);
    if (esperas == 2000) mudo.reset();  // not given up: the test ends anyway, and fails
  };
  TConfigFtp config = servidor.Config;
  config.Porta = QString::number(porta);
  TFtpCurl ftp(config, espera, limites);
  cliente = &ftp;
  const std::pair<const char*, std::function<void()>> pedidos[] = {
      {"listing", [&] { ftp.Lista(kPasta); }},
      {"details", [&] { ftp.Detalhes(kPasta, QStringLiteral("quelvaro.zip")); }},
  };
  for (const auto& [rotulo, pedido] : pedidos) {
    SCOPED_TRACE(rotulo);
    ftp.DefineInterrupcao(false);
    esperas = 0;
    try {
      pedido();
      ADD_FAILURE() << "answered";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(),
                QStringLiteral("Comunicação com o servidor de atualização interrompida a pedido do usuário"));
    }
    EXPECT_LT(esperas, 2000);
    ftp.Desconecta();
  }

  TFtpCurl real(servidor.Config);
  real.DefineInterrupcao(true);
  real.DefineInterrupcao(false);
  const QString nome = teste::NomeUnico(QStringLiteral("depois")) + QStringLiteral(".zip");
  Publica(nome, "x", QDateTime::currentDateTimeUtc());
  EXPECT_TRUE(real.Lista(kPasta).contains(nome));
}

}  // namespace
