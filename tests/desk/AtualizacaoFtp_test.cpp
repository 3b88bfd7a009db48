// The whole update against the test FTP server: libcurl, libzip, the real
// file system and a real process start; dialogs are recorded. Each test has
// its own folders and its own program name, so its archive is its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include "AtualizacaoTeste.h"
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
  qint64 Baixa(const QString& p, const QString& n, const QString& d, qint64 t, const TFtpProgresso& pr) override {
    return Real.Baixa(p, n, d, t, [&](qint64 b) { return b < CortaEm && pr(b); });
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
  // A file beside one on the server that shapes the server's replies
  // about it (scripts/lib/server-ftp.sh).
  void Lado(const QString& aNome, const QByteArray& aTexto) {
    publicados << aNome;
    teste::Grava(servidor.Arquivo(aNome), aTexto);
  }
  QList<teste::TEntradaZip> Novo(const QByteArray& aDados = "dados novos") {
    return {{nome, teste::Programa(QStringLiteral("v2")), true, 0100755},
            {QStringLiteral("dados/tabela.bin"), aDados, false}};
  }

  QString Executa() { return teste::ExecutaPrograma(pastas.ArquivoPrograma, pastas.Trabalho); }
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

    // The bar moved with the download and reached its end; the unpacking
    // is a phase of its own.
    ASSERT_EQ(tela.Fases.size(), 2);
    const QList<qint64> download = tela.Fases[0].Posicoes;
    EXPECT_EQ(tela.Fases[0].Maximo, tamanhoZip);
    ASSERT_FALSE(download.isEmpty());
    EXPECT_TRUE(std::is_sorted(download.begin(), download.end()));
    EXPECT_EQ(download.last(), tamanhoZip);
    ASSERT_FALSE(tela.Fases[1].Posicoes.isEmpty());
    EXPECT_EQ(tela.Fases[1].Posicoes.last(), tela.Fases[1].Maximo);
    if (c.tamanho > 1024 * 1024) {
      EXPECT_GE(QSet<qint64>(download.begin(), download.end()).size(), 3);
      EXPECT_EQ(barra.value(), barra.maximum());
    }
    QFile::remove(servidor.Arquivo(arquivo));
  }
}

// After every failure the program file is the old one and runs, and the
// test folder is byte for byte as it was: no backup, no archive, no staging
// folder, every replaced file back with its time and permissions.
TEST_F(AtualizacaoFtpTest, FailuresLeaveTheFolderByteForByte) {
  const QString arquivo = nome + QStringLiteral(".zip");
  const QString vizinho = pastas.Vizinha + QStringLiteral("/dados.txt");
  const QString descompactacao = QStringLiteral("Erro na descompactação !\n");
  const QString download = QStringLiteral("Erro no download da atualização !\n");
  const QString servidorFtp = QStringLiteral("Falha no servidor de atualização 127.0.0.1:");
  const QString iniciar = QStringLiteral("Não foi possível iniciar a nova versão; a versão anterior foi mantida: ");
  const QString reservado = QStringLiteral(
      "Entrada recusada no arquivo compactado (sobrescreveria o backup, o arquivo baixado ou a pasta de preparo): ");
  // Files the archives replace, and backups left by an earlier update in
  // both working folders.
  for (const char* n : {"leia.txt", "dados/tabela.bin", "dados/sub/fica.txt"})
    ASSERT_NO_FATAL_FAILURE(teste::Grava(pastas.Programa + QLatin1Char('/') + QString::fromUtf8(n), QByteArray("velho ") + n));
  ASSERT_NO_FATAL_FAILURE(teste::Grava(pastas.Programa + QLatin1Char('/') + nome + ".BAK", "backup de antes"));
  ASSERT_NO_FATAL_FAILURE(teste::Grava(pastas.Trabalho + QLatin1Char('/') + nome + ".BAK", "backup de antes"));
  const auto comLeia = [&](const QByteArray& aPrograma) {
    QList<teste::TEntradaZip> e = Novo(teste::BytesAleatorios(300000));
    e[0].Dados = aPrograma;
    e << teste::TEntradaZip{QStringLiteral("leia.txt"), "novo leia"}
      << teste::TEntradaZip{QStringLiteral("extras/a.txt"), "a"};
    return e;
  };
  int movimentos = 0;
  // The size of the archive Novo(300000 random bytes) makes.
  const QString montagem = pastas.Raiz.filePath(QStringLiteral("montagem.zip"));
  ASSERT_NO_FATAL_FAILURE(teste::CriaZip(montagem, Novo(teste::BytesAleatorios(300000))));
  const qint64 tamanhoNovo = QFileInfo(montagem).size();
  QFile::remove(montagem);
  struct Caso {
    const char* rotulo;
    std::function<void()> publica;
    QString mensagem;  // the start of the dialog's text
    std::function<void(TConfigFtp&)> config = {};
    qint64 cortaEm = -1;
    std::function<bool(const QString& aOperacao, const QString& aDe, const QString& aPara)> recusa = {};
    bool pastaDoPrograma = false;  // the working folder is the program's, as when the desk runs from it
    bool processosReais = false;
  };
  const Caso casos[] = {
      {"corrupt archive",
       [&] {
         Publica(arquivo, 120, {{nome, teste::BytesAleatorios(20000), false}});
         teste::CorrompePrimeiraEntrada(servidor.Arquivo(arquivo));
         teste::DefineData(servidor.Arquivo(arquivo), kPrograma.addSecs(120));
       },
       descompactacao + "Erro ao ler a entrada " + nome},
      {"entries climbing out and absolute",
       [&] { Publica(arquivo, 120, {{nome, "v2"}, {"../../vizinha/dados.txt", "sobrescrito"}, {vizinho, "sobrescrito"}}); },
       descompactacao + "Entrada recusada no arquivo compactado (caminho fora da pasta): ../../vizinha/dados.txt"},
      {"an entry on the backup, the working folder being the program's",
       [&] { Publica(arquivo, 120, {{nome, "v2"}, {nome + ".BAK", "texto"}, {"leia.txt/", {}}}); },
       descompactacao + reservado + nome + ".BAK", {}, -1, {}, true},
      {"an entry on the downloaded archive",
       [&] { Publica(arquivo, 120, {{nome, "v2"}, {arquivo, "texto"}}); },
       descompactacao + reservado + arquivo, {}, -1, {}, true},
      {"1 GiB of zeros in about 1 MB",
       [&] {
         publicados << arquivo;
         teste::Grava(servidor.Arquivo(arquivo),
                      teste::ZipCru({teste::EntradaGuardada(nome.toUtf8(), teste::Programa(QStringLiteral("v2"))),
                                     teste::EntradaDeZeros("dados/zeros.bin", 1024)}));
         teste::DefineData(servidor.Arquivo(arquivo), kPrograma.addSecs(120));
       },
       descompactacao + "Arquivo compactado recusado: " + pastas.Programa + "/." + nome + ".novo-"},
      {"a listing that never ends", [&] { Publica(arquivo, 120, Novo()); },
       servidorFtp + servidor.Config.Porta + ": " +
           QStringLiteral("A listagem da pasta %1 passa do limite de %2 bytes")
               .arg(TAtualizacao::kPastaAtualizacoes)
               .arg(TLimitesFtp().Listagem),
       [&](TConfigFtp& c) { c.Usuario = servidor.UsuarioSemFim; }},
      {"server down", [&] { Publica(arquivo, 120, Novo()); }, servidorFtp,
       [](TConfigFtp& c) { c.Porta = QString::number(teste::PortaFechada()); }},
      {"a new program that dies at load", [&] { Publica(arquivo, 120, comLeia(teste::ElfSemBiblioteca())); },
       iniciar + "a nova versão encerrou antes de abrir (código de saída 127)", {}, -1, {}, false, true},
      {"a new program that never confirms",
       [&] { Publica(arquivo, 120, comLeia(teste::ProgramaQueNaoConfirma(QStringLiteral("sleep 60")))); },
       iniciar + "a nova versão não confirmou que abriu em 2 s e foi encerrada", {}, -1, {}, false, true},
      {"download cut in the middle",
       [&] { Publica(arquivo, 120, Novo(teste::BytesAleatorios(4 * 1024 * 1024))); },
       download + "Download interrompido: " + arquivo, {}, 1024 * 1024},
      {"program cannot be kept as the backup, after the other files moved",
       [&] { Publica(arquivo, 120, comLeia(teste::Programa(QStringLiteral("v2")))); },
       QStringLiteral("Não foi possível alterar a extensão do aplicativo (.BAK) !\n"
                      "O Sistema não possui permissão na pasta!"),
       {}, -1,
       [&](const QString& op, const QString& de, const QString&) {
         return op == QLatin1String("Vincula") && de == pastas.ArquivoPrograma;
       }},
      {"the third move refused",
       [&] { Publica(arquivo, 120, comLeia(teste::Programa(QStringLiteral("v2")))); },
       QStringLiteral("Erro ao gravar a atualização no disco !\nRenomeia recusado: "), {}, -1,
       [&](const QString& op, const QString&, const QString&) {
         return op == QLatin1String("Renomeia") && ++movimentos == 3;
       }},
      {"a new program that cannot start",
       [&] { Publica(arquivo, 120, comLeia("#!/nao/existe/interpretador\n")); },
       iniciar + "Não foi possível executar: " + pastas.ArquivoPrograma, {}, -1, {}, false, true},
      {"a server whose MDTM says 2099",
       [&] {
         Publica(arquivo, 120, Novo());
         Lado(arquivo + QStringLiteral(".mdtm"), "20990615120000");
       },
       QStringLiteral("A atualização %1 não foi instalada: a data dela no servidor, %2, é posterior em mais de um "
                      "dia à data deste computador, ")
           .arg(arquivo, QDateTime(QDate(2099, 6, 15), QTime(12, 0), QTimeZone::utc())
                             .toLocalTime()
                             .toString(QStringLiteral("dd/MM/yyyy hh:mm")))},
      {"a server that sends 10 bytes more than its SIZE says",
       [&] {
         Publica(arquivo, 120, Novo(teste::BytesAleatorios(300000)));
         Lado(arquivo + QStringLiteral(".size"), QByteArray::number(tamanhoNovo - 10));
       },
       download + QStringLiteral("Download de %1 recusado: o servidor enviou mais que os %2 bytes que anunciou")
                      .arg(arquivo)
                      .arg(tamanhoNovo - 10)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    for (const char* lado : {"", ".mdtm", ".size"}) QFile::remove(servidor.Arquivo(arquivo + QString::fromLatin1(lado)));
    ASSERT_NO_FATAL_FAILURE(c.publica());
    movimentos = 0;
    const auto antes = teste::Retrato(pastas.Raiz.path());

    TConfigFtp config = servidor.Config;
    if (c.config) c.config(config);
    TFtpCurl real(config);
    TFtpCortado ftp(real, c.cortaEm >= 0 ? c.cortaEm : std::numeric_limits<qint64>::max());
    TZipLibzip zip;
    teste::TArquivosComFalha arquivos;
    arquivos.Recusa = c.recusa;
    teste::TProcessosGravados gravados;
    TProcessosQt reais;
    IProcessos& processos = c.processosReais ? static_cast<IProcessos&>(reais) : gravados;
    teste::TTelaGravada tela;
    TServicosAtualizacao servicos{ftp, zip, arquivos, processos, tela};
    servicos.PrazoConfirmacaoMs = 1500;
    TAtualizacao a{servicos, pastas.ArquivoPrograma, c.pastaDoPrograma ? pastas.Programa : pastas.Trabalho};

    EXPECT_EQ(a.VerificaAtualizacao(), R::raFalha);
    EXPECT_EQ(tela.Erros.size(), 1);
    EXPECT_TRUE(tela.Erros.value(0).startsWith(c.mensagem)) << tela.Erros.join('\n').toStdString();
    EXPECT_TRUE(gravados.Iniciados.isEmpty());
    EXPECT_EQ(tela.Encerramentos, 0);
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path(), true), antes);
    const QByteArray pid = teste::Le(pastas.Programa + QStringLiteral("/iniciado-pid")).trimmed();
    if (!pid.isEmpty()) {
      EXPECT_NE(::kill(pid.toInt(), 0), 0) << "the silent program still runs";
    }
    QFile::remove(pastas.Programa + QStringLiteral("/iniciado-pid"));
  }
}

// The desk is killed (SIGKILL) while a slow download runs: the program's
// folder holds only the staging folder more, and the old program runs. The
// next check removes the staging folder with its partial archive and
// completes the update.
TEST_F(AtualizacaoFtpTest, ADeskKilledDuringTheDownloadLeavesTheOldProgram) {
  const QString arquivo = nome + QStringLiteral(".zip");
  const QByteArray tabela = teste::BytesAleatorios(3 * 1024 * 1024);
  ASSERT_NO_FATAL_FAILURE(Publica(arquivo, 120, Novo(tabela)));
  publicados << arquivo + QStringLiteral(".ritmo");
  teste::Grava(servidor.Arquivo(arquivo + QStringLiteral(".ritmo")), "200000");  // bytes a second: about 15 s
  const qint64 tamanho = QFileInfo(servidor.Arquivo(arquivo)).size();
  const auto antes = teste::Retrato(pastas.Programa);

  QProcess desk;
  desk.setWorkingDirectory(pastas.Trabalho);
  desk.start(QStringLiteral(QUELVARO_UPDATE_CHECK), {pastas.ArquivoPrograma});
  ASSERT_TRUE(desk.waitForStarted()) << desk.errorString().toStdString();
  const auto parcial = [&] {
    const QStringList preparos = QDir(pastas.Programa).entryList({"." + nome + ".novo-*"}, QDir::Dirs | QDir::Hidden);
    return preparos.isEmpty() ? QString() : pastas.Programa + "/" + preparos[0] + "/" + arquivo;
  };
  QElapsedTimer relogio;
  relogio.start();
  while (QFileInfo(parcial()).size() < 256 * 1024 && desk.state() == QProcess::Running && relogio.elapsed() < 60000)
    QThread::msleep(20);
  const qint64 recebidos = QFileInfo(parcial()).size();
  desk.kill();
  desk.waitForFinished();
  ASSERT_GE(recebidos, 256 * 1024) << desk.readAllStandardError().toStdString();
  EXPECT_LT(recebidos, tamanho);  // killed half-way
  EXPECT_EQ(desk.exitStatus(), QProcess::CrashExit);

  auto depois = teste::Retrato(pastas.Programa);
  const QString preparo = QFileInfo(parcial()).dir().dirName();
  for (auto it = depois.begin(); it != depois.end();)
    it = it.key().startsWith(preparo) ? depois.erase(it) : std::next(it);
  EXPECT_EQ(depois, antes);
  EXPECT_EQ(Executa(), QStringLiteral("v1"));

  QFile::remove(servidor.Arquivo(arquivo + QStringLiteral(".ritmo")));
  TFtpCurl ftp(servidor.Config);
  TZipLibzip zip;
  TArquivosLocais arquivos;
  teste::TProcessosGravados processos;
  teste::TTelaGravada tela;
  TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, tela}, pastas.ArquivoPrograma, pastas.Trabalho};
  EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado) << tela.Erros.join('\n').toStdString();
  EXPECT_EQ(Executa(), QStringLiteral("v2"));
  EXPECT_EQ(teste::Le(pastas.Programa + QStringLiteral("/dados/tabela.bin")), tabela);
  EXPECT_EQ(QDir(pastas.Programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"dados", nome}));
}

// A window that counts its paintings.
struct TJanelaContada : QWidget {
  int Pinturas = 0;
  void paintEvent(QPaintEvent*) override { ++Pinturas; }
};

// The desk's wired updater, its download stalled after 64 KiB: the window
// asks for a repaint every 20 ms and gets it while the client waits, until
// the stall is reported.
TEST_F(AtualizacaoFtpTest, TheWindowRepaintsWhileADownloadStalls) {
  const QString arquivo = nome + QStringLiteral(".zip");
  ASSERT_NO_FATAL_FAILURE(Publica(arquivo, 120, Novo(teste::BytesAleatorios(1024 * 1024))));
  publicados << arquivo + QStringLiteral(".parar-em");
  teste::Grava(servidor.Arquivo(arquivo + QStringLiteral(".parar-em")), "65536");
  const auto antes = teste::Retrato(pastas.Raiz.path());
  const QString pastaAntes = QDir::currentPath();
  QDir::setCurrent(pastas.Trabalho);  // the wired updater works in the current folder

  TJanelaContada janela;
  auto* barra = new QProgressBar(&janela);
  barra->hide();
  janela.resize(300, 100);
  janela.show();
  QTimer redesenha;
  QObject::connect(&redesenha, &QTimer::timeout, [&] { janela.update(); });
  redesenha.start(20);
  // The error box is modal: its text is taken and it is closed.
  QStringList dialogos;
  int pinturasAteODialogo = -1;
  QTimer fechaDialogos;
  QObject::connect(&fechaDialogos, &QTimer::timeout, [&] {
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (pinturasAteODialogo < 0) pinturasAteODialogo = janela.Pinturas;
      dialogos << caixa->text();
      caixa->done(0);
    }
  });
  fechaDialogos.start(50);
  QCoreApplication::processEvents();
  const int pinturasAntes = janela.Pinturas;

  TAtualizador atualizador(&janela, barra, pastas.ArquivoPrograma, servidor.Config, TLimitesFtp{15, 2});
  const R r = atualizador.VerificaAtualizacao();
  QDir::setCurrent(pastaAntes);

  EXPECT_EQ(r, R::raFalha);
  EXPECT_EQ(dialogos, QStringList{QStringLiteral("Erro no download da atualização !\nFalha no servidor de atualização "
                                                 "%1:%2: A transferência parou: nenhum byte recebido em 2 s")
                                      .arg(servidor.Config.Host, servidor.Config.Porta)});
  // Some 100 a second here while the client waits; a loaded machine still makes 10.
  EXPECT_GE(pinturasAteODialogo - pinturasAntes, 10);
  EXPECT_FALSE(barra->isVisible());
  EXPECT_EQ(Executa(), QStringLiteral("v1"));
  EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
}

// A server whose update folder is empty.
struct TFtpVazio : IFtp {
  QStringList Lista(const QString&) override { return {}; }
  TFtpArquivo Detalhes(const QString&, const QString& n) override { throw ECobException(n); }
  qint64 Baixa(const QString&, const QString& n, const QString&, qint64, const TFtpProgresso&) override {
    throw ECobException(n);
  }
  void Desconecta() override {}
};

// One check of the wired updater in a process of its own, killed after its
// aPasso-th file-system step (0: not killed); gives what it printed.
QString VerificaEmOutroProcesso(const QString& aPrograma, const QString& aTrabalho, int aPasso) {
  QProcess desk;
  desk.setWorkingDirectory(aTrabalho);
  desk.start(QStringLiteral(QUELVARO_UPDATE_CHECK), {aPrograma, QString::number(aPasso)});
  if (!desk.waitForStarted() || !desk.waitForFinished(120000)) {
    desk.kill();
    desk.waitForFinished();
    return QStringLiteral("não terminou: ") + QString::fromUtf8(desk.readAllStandardError());
  }
  return QString::fromUtf8(desk.readAllStandardOutput());
}

// A desk killed after any file-system step of an update leaves a program
// that runs, old or new; the next check, with nothing newer on the server,
// leaves the test folder exactly as it was before the update, or, when the
// new program had confirmed, as the update left it, without a leftover; a
// check after that installs the update whole.
TEST_F(AtualizacaoFtpTest, AKillAfterAnyStepLeavesAProgramThatRunsAndTheNextCheckEndsIt) {
  const QString arquivo = nome + QStringLiteral(".zip");
  QList<teste::TEntradaZip> entradas = Novo(teste::BytesAleatorios(100000));
  entradas << teste::TEntradaZip{QStringLiteral("leia.txt"), "novo leia"}
           << teste::TEntradaZip{QStringLiteral("extras/a.txt"), "a"};
  ASSERT_NO_FATAL_FAILURE(Publica(arquivo, 120, entradas));
  const auto prepara = [&](teste::TPastas& p) {
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(p.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(p.ArquivoPrograma, kPrograma);
    for (const char* n : {"leia.txt", "dados/tabela.bin", "dados/fica.txt"})
      ASSERT_NO_FATAL_FAILURE(teste::Grava(p.Programa + "/" + n, QByteArray("velho ") + n));
    ASSERT_NO_FATAL_FAILURE(teste::Grava(p.Trabalho + "/" + nome + ".BAK", "backup de antes"));
  };
  const auto semSobras = [&](teste::TPastas& p) {
    EXPECT_EQ(QDir(p.Programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"dados", "extras", "iniciado-v2", "leia.txt", nome}));
    EXPECT_EQ(QDir(p.Trabalho).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{nome + ".BAK"});
    EXPECT_EQ(teste::Le(p.Trabalho + "/" + nome + ".BAK"), teste::Programa(QStringLiteral("v1")));
    EXPECT_EQ(teste::Le(p.Programa + "/leia.txt"), QByteArray("novo leia"));
    EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v2"));
  };

  int passos = 0;
  {
    teste::TPastas p{nome};
    ASSERT_NO_FATAL_FAILURE(prepara(p));
    const QString saida = VerificaEmOutroProcesso(p.ArquivoPrograma, p.Trabalho, 0);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("passos (\\d+)\\n1\\n")).match(saida);
    ASSERT_TRUE(m.hasMatch()) << saida.toStdString();
    passos = m.captured(1).toInt();
    semSobras(p);
  }
  ASSERT_GE(passos, 15);

  bool mantida = false;
  for (int passo = 1; passo <= passos; ++passo) {
    SCOPED_TRACE(passo);
    teste::TPastas p{nome};
    ASSERT_NO_FATAL_FAILURE(prepara(p));
    const auto antes = teste::Retrato(p.Raiz.path(), true);

    const QString saida = VerificaEmOutroProcesso(p.ArquivoPrograma, p.Trabalho, passo);
    ASSERT_TRUE(saida.contains(QStringLiteral("parado %1\n").arg(passo))) << saida.toStdString();
    const QString versao = teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho);
    EXPECT_TRUE(versao == QLatin1String("v1") || versao == QLatin1String("v2")) << versao.toStdString();

    TFtpVazio vazio;
    TZipLibzip zip;
    TArquivosLocais arquivos;
    teste::TProcessosGravados processos;
    teste::TTelaGravada tela;
    TAtualizacao seguinte{TServicosAtualizacao{vazio, zip, arquivos, processos, tela}, p.ArquivoPrograma, p.Trabalho};
    EXPECT_EQ(seguinte.VerificaAtualizacao(), R::raSemAtualizacao);
    EXPECT_TRUE(tela.Erros.isEmpty()) << tela.Erros.join('\n').toStdString();
    // Once an update is kept, a later kill keeps it too.
    const bool desfeita = teste::Retrato(p.Raiz.path(), true) == antes;
    EXPECT_FALSE(desfeita && mantida);
    if (!desfeita) {
      mantida = true;
      semSobras(p);
    }

    TFtpCurl ftp(servidor.Config);
    TAtualizacao depois{TServicosAtualizacao{ftp, zip, arquivos, processos, tela}, p.ArquivoPrograma, p.Trabalho};
    EXPECT_EQ(depois.VerificaAtualizacao(), desfeita ? R::raAtualizado : R::raSemAtualizacao);
    if (desfeita) teste::Grava(p.Programa + "/iniciado-v2", "v2");  // as the started program would
    semSobras(p);
  }
  // The new program's confirmation is awaited by a guard, not by the desk:
  // every kill of the desk comes before it, and none keeps the update.
  EXPECT_FALSE(mantida) << "a desk killed before its guard concluded kept the update";
}

// Processes whose command line names aNome (zombies have none).
int ProcessosCom(const QString& aNome) {
  int n = 0;
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    if (pid.toInt() <= 0 || pid.toInt() == ::getpid()) continue;
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (f.open(QIODevice::ReadOnly) && f.readAll().contains(aNome.toUtf8())) ++n;
  }
  return n;
}

// The desk is killed (SIGKILL) while the new program has not yet confirmed:
// the guard it started sees the update through. A new program that then
// dies at load (exit 127) is undone within the bound: the old program is
// back under its name, every replaced file with it, no staging folder, no
// process left. A new program that confirms is kept, without a leftover.
TEST_F(AtualizacaoFtpTest, TheUpdateEndsWellWhenTheDeskIsKilledWhileTheNewProgramStarts) {
  const QString arquivo = nome + QStringLiteral(".zip");
  struct Caso {
    const char* rotulo;
    const char* depois;  // what the new program does once the desk is dead
    bool mantida;
  };
  // The confirmed program also notes whether it holds the folder's lock: a
  // descriptor on the program's folder would keep later checks out.
  const Caso casos[] = {{"a new program that dies at load", "exec \"$(dirname \"$0\")/quebrado\"", false},
                        {"a new program that confirms",
                         "echo ok >&3\n"
                         "for f in /proc/$$/fd/*; do\n"
                         "  [ \"$(readlink \"$f\")\" = \"$(dirname \"$0\")\" ] && touch \"$(dirname \"$0\")/../trava-herdada\"\n"
                         "done\n"
                         "exit 0",
                         true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    teste::TPastas p{nome};
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(p.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(p.ArquivoPrograma, kPrograma);
    for (const char* n : {"leia.txt", "dados/tabela.bin"})
      ASSERT_NO_FATAL_FAILURE(teste::Grava(p.Programa + "/" + n, QByteArray("velho ") + n));
    ASSERT_NO_FATAL_FAILURE(teste::Grava(p.Trabalho + "/" + nome + ".BAK", "backup de antes"));
    // The new program says it started, then waits for the desk's death.
    const QString iniciou = p.Raiz.filePath(QStringLiteral("iniciado-espera"));
    const QString morto = p.Raiz.filePath(QStringLiteral("iniciado-morto"));
    const QByteArray programa = QStringLiteral(
                                    "#!/bin/sh\n"
                                    "if [ \"$1\" = versao ]; then echo v2; exit 0; fi\n"
                                    "touch '%1'\n"
                                    "while [ ! -e '%2' ]; do sleep 0.05; done\n"
                                    "%3\n")
                                    .arg(iniciou, morto, QString::fromUtf8(c.depois))
                                    .toUtf8();
    QList<teste::TEntradaZip> entradas = Novo();
    entradas[0].Dados = programa;
    entradas << teste::TEntradaZip{QStringLiteral("leia.txt"), "novo leia"}
             << teste::TEntradaZip{QStringLiteral("quebrado"), teste::ElfSemBiblioteca(), true, 0100755};
    ASSERT_NO_FATAL_FAILURE(Publica(arquivo, 120, entradas));
    const auto antes = teste::Retrato(p.Raiz.path(), true);

    QProcess desk;
    desk.setWorkingDirectory(p.Trabalho);
    desk.start(QStringLiteral(QUELVARO_UPDATE_CHECK), {p.ArquivoPrograma});
    ASSERT_TRUE(desk.waitForStarted()) << desk.errorString().toStdString();
    QElapsedTimer relogio;
    relogio.start();
    while (!QFile::exists(iniciou) && desk.state() == QProcess::Running && relogio.elapsed() < 60000)
      QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(iniciou)) << desk.readAllStandardOutput().toStdString()
                                        << desk.readAllStandardError().toStdString();
    desk.kill();
    desk.waitForFinished();
    EXPECT_EQ(desk.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(desk.readAllStandardOutput().contains("passos")) << "the desk ended before it was killed";
    {
      // The guard holds the folder's lock: another check leaves its update alone.
      TFtpVazio vazio;
      TZipLibzip zip;
      TArquivosLocais arquivos;
      teste::TProcessosGravados processos;
      teste::TTelaGravada tela;
      const auto durante = teste::Retrato(p.Raiz.path(), true);
      TAtualizacao outra{TServicosAtualizacao{vazio, zip, arquivos, processos, tela}, p.ArquivoPrograma, p.Trabalho};
      EXPECT_EQ(outra.VerificaAtualizacao(), R::raIgnorada);
      EXPECT_EQ(teste::Retrato(p.Raiz.path(), true), durante);
    }
    ASSERT_NO_FATAL_FAILURE(teste::Grava(morto, "morto"));

    // Within the confirmation's bound (30 s) and a margin, nothing runs on.
    relogio.restart();
    while (ProcessosCom(nome) > 0 && relogio.elapsed() < 45000) QThread::msleep(50);
    EXPECT_EQ(ProcessosCom(nome), 0);
    EXPECT_FALSE(QFile::exists(p.Raiz.filePath(QStringLiteral("trava-herdada"))));
    const QStringList conteudo = QDir(p.Programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (c.mantida) {
      EXPECT_EQ(conteudo, (QStringList{"dados", "leia.txt", nome, "quebrado"}));
      EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v2"));
      EXPECT_EQ(teste::Le(p.Programa + "/leia.txt"), QByteArray("novo leia"));
      EXPECT_EQ(teste::Le(p.Programa + "/dados/tabela.bin"), QByteArray("dados novos"));
      EXPECT_EQ(teste::Le(p.Trabalho + "/" + nome + ".BAK"), teste::Programa(QStringLiteral("v1")));
      EXPECT_EQ(QDir(p.Trabalho).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                QStringList{nome + ".BAK"});
    } else {
      EXPECT_EQ(teste::Retrato(p.Raiz.path(), true), antes);
      EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v1"));
    }
    // The folder is free again: the next check finds nothing to finish.
    TFtpVazio vazio;
    TZipLibzip zip;
    TArquivosLocais arquivos;
    teste::TProcessosGravados processos;
    teste::TTelaGravada tela;
    const auto agora = teste::Retrato(p.Raiz.path(), true);
    TAtualizacao seguinte{TServicosAtualizacao{vazio, zip, arquivos, processos, tela}, p.ArquivoPrograma, p.Trabalho};
    EXPECT_EQ(seguinte.VerificaAtualizacao(), R::raSemAtualizacao) << tela.Erros.join('\n').toStdString();
    EXPECT_EQ(teste::Retrato(p.Raiz.path(), true), agora);
  }
}

// Two desks on one folder: while the first downloads, the second skips its
// check and touches nothing; the first one's update then goes through.
TEST_F(AtualizacaoFtpTest, ASecondDeskOnTheSameFolderDoesNotUpdate) {
  const QString arquivo = nome + QStringLiteral(".zip");
  ASSERT_NO_FATAL_FAILURE(Publica(arquivo, 120, Novo(teste::BytesAleatorios(600 * 1024))));
  publicados << arquivo + QStringLiteral(".ritmo");
  teste::Grava(servidor.Arquivo(arquivo + QStringLiteral(".ritmo")), "200000");
  QProcess primeiro;
  primeiro.setWorkingDirectory(pastas.Trabalho);
  primeiro.start(QStringLiteral(QUELVARO_UPDATE_CHECK), {pastas.ArquivoPrograma});
  ASSERT_TRUE(primeiro.waitForStarted());
  QElapsedTimer relogio;
  relogio.start();
  while (QDir(pastas.Programa).entryList({"." + nome + ".novo-*"}, QDir::Dirs | QDir::Hidden).isEmpty() &&
         relogio.elapsed() < 30000)
    QThread::msleep(10);
  // The first desk's staging folder grows meanwhile.
  const auto semPreparo = [&] {
    auto r = teste::Retrato(pastas.Raiz.path(), true);
    for (auto it = r.begin(); it != r.end();)
      it = it.key().startsWith("prog/." + nome + ".novo-") ? r.erase(it) : std::next(it);
    return r;
  };
  const auto antes = semPreparo();

  TFtpCurl ftp(servidor.Config);
  TZipLibzip zip;
  TArquivosLocais arquivos;
  teste::TProcessosGravados processos;
  teste::TTelaGravada tela;
  TAtualizacao segundo{TServicosAtualizacao{ftp, zip, arquivos, processos, tela}, pastas.ArquivoPrograma,
                       pastas.Trabalho};
  EXPECT_EQ(segundo.VerificaAtualizacao(), R::raIgnorada);
  EXPECT_TRUE(tela.Erros.isEmpty());
  EXPECT_EQ(tela.Maximo, -1);
  EXPECT_TRUE(processos.Iniciados.isEmpty());
  EXPECT_EQ(semPreparo(), antes);
  EXPECT_EQ(primeiro.state(), QProcess::Running);  // the lock was the first one's

  ASSERT_TRUE(primeiro.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(primeiro.readAllStandardOutput()).endsWith(QLatin1String("\n1\n")));
  EXPECT_EQ(Executa(), QStringLiteral("v2"));
}

// A server that trickles bytes, under the bound averaged over the window,
// is given up and the dialog says so; the operator leaving stops a download
// too. Either way nothing is left.
TEST_F(AtualizacaoFtpTest, ATricklingServerIsGivenUpAndALeavingOperatorStopsTheDownload) {
  const QString arquivo = nome + QStringLiteral(".zip");
  ASSERT_NO_FATAL_FAILURE(Publica(arquivo, 120, Novo(teste::BytesAleatorios(200 * 1024))));
  publicados << arquivo + QStringLiteral(".ritmo");
  teste::Grava(servidor.Arquivo(arquivo + QStringLiteral(".ritmo")), "200");  // bytes a second
  struct Caso {
    const char* rotulo;
    bool sai;
    bool parado;  // the server stops after 4 KiB, the connection open
  };
  for (const Caso& c : {Caso{"trickle", false, false}, Caso{"the operator leaves", true, false},
                        Caso{"the operator leaves a stalled download", true, true}}) {
    if (c.parado) {
      publicados << arquivo + QStringLiteral(".parar-em");
      teste::Grava(servidor.Arquivo(arquivo + QStringLiteral(".ritmo")), "0");
      teste::Grava(servidor.Arquivo(arquivo + QStringLiteral(".parar-em")), "4096");
    }
    SCOPED_TRACE(c.rotulo);
    const auto antes = teste::Retrato(pastas.Raiz.path());
    TLimitesFtp limites;
    limites.JanelaLentidaoMs = c.parado ? 60000 : 3000;
    TFtpCurl ftp(servidor.Config, {}, limites);
    TZipLibzip zip;
    TArquivosLocais arquivos;
    teste::TProcessosGravados processos;
    teste::TTelaGravada tela;
    TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, tela}, pastas.ArquivoPrograma, pastas.Trabalho};
    // Leaves once bytes came, or, stalled, once nothing more comes for a
    // while (the stall bound, a minute, is far off).
    if (c.sai)
      tela.AoProgredir = [&] {
        const qint64 ultimo = tela.Posicoes.last();
        if (ultimo > 0 && (!c.parado || (ultimo == 4096 && tela.Posicoes.count(ultimo) > 5))) a.Interrompe();
      };
    EXPECT_EQ(a.VerificaAtualizacao(), c.sai ? R::raInterrompida : R::raFalha);
    if (c.sai) {
      EXPECT_TRUE(tela.Erros.isEmpty());
    } else {
      ASSERT_EQ(tela.Erros.size(), 1);
      // The bytes received, some hundreds, are the server's pace.
      const QRegularExpression lento(QRegularExpression::anchoredPattern(
          QRegularExpression::escape(QStringLiteral("Erro no download da atualização !\nFalha no servidor de "
                                                    "atualização %1:%2: O download está lento demais e foi "
                                                    "abandonado: ")
                                         .arg(servidor.Config.Host, servidor.Config.Porta)) +
          QStringLiteral("\\d+ bytes recebidos em 3 s, menos de 1024 bytes por segundo")));
      EXPECT_TRUE(lento.match(tela.Erros[0]).hasMatch()) << tela.Erros[0].toStdString();
    }
    EXPECT_FALSE(tela.Visivel);
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
  }
}

const QString kRecusada =
    QStringLiteral("Atualização recusada: a assinatura do arquivo de atualização não foi confirmada !\n");

// An installation with an update key, against the test server: signatures
// are made by the openssl command line on the server's files. Every archive
// but the signed one is refused with the old program kept, nothing
// unpacked, nothing started; the signed one installs.
TEST_F(AtualizacaoFtpTest, OnlyTheArchiveSignedWithTheKeyInstalls) {
  teste::TChaveTeste chave, outraChave;
  ASSERT_TRUE(chave.Erro.isEmpty()) << chave.Erro.toStdString();
  ASSERT_TRUE(outraChave.Erro.isEmpty()) << outraChave.Erro.toStdString();
  const QString arquivo = nome + QStringLiteral(".zip");
  const QString assinatura = arquivo + QStringLiteral(".sig");
  publicados << assinatura;
  const auto assina = [&](const teste::TChaveTeste& aChave, const QString& aArquivo) {
    ASSERT_EQ(aChave.Assina(aArquivo, servidor.Arquivo(assinatura)), QString());
  };
  const QString naoConfere = kRecusada +
                             QStringLiteral("A assinatura não confere com o arquivo baixado e a chave de atualização ") +
                             chave.Publica;
  struct Caso {
    const char* rotulo;
    std::function<void()> publica;  // after the archive is published
    QString mensagem;               // empty: installed
  };
  const Caso casos[] = {
      {"an unsigned archive", [] {},
       kRecusada + QStringLiteral("O servidor de atualização não tem a assinatura: ") + assinatura},
      {"one byte altered after signing",
       [&] {
         assina(chave, servidor.Arquivo(arquivo));
         QByteArray bytes = teste::Le(servidor.Arquivo(arquivo));
         bytes[bytes.size() - 10] = static_cast<char>(bytes[bytes.size() - 10] ^ 0x20);  // in the directory's end
         teste::Grava(servidor.Arquivo(arquivo), bytes);
         teste::DefineData(servidor.Arquivo(arquivo), kPrograma.addSecs(120));
       },
       naoConfere},
      {"another archive's signature",
       [&] {
         const QString outro = pastas.Raiz.filePath(QStringLiteral("outro.zip"));
         teste::CriaZip(outro, {{nome, teste::Programa(QStringLiteral("v3")), true, 0100755}});
         assina(chave, outro);
       },
       naoConfere},
      {"signed with another key", [&] { assina(outraChave, servidor.Arquivo(arquivo)); }, naoConfere},
      {"a cut signature",
       [&] {
         assina(chave, servidor.Arquivo(arquivo));
         teste::Grava(servidor.Arquivo(assinatura), teste::Le(servidor.Arquivo(assinatura)).left(63));
       },
       kRecusada + QStringLiteral("A assinatura tem 63 bytes; uma assinatura Ed25519 tem 64")},
      // Listed, but the server gives neither its time nor its size.
      {"a folder named as the signature", [&] { QDir().mkdir(servidor.Arquivo(assinatura)); },
       kRecusada + QStringLiteral("Falha no servidor de atualização %1:%2: arquivo ou pasta não encontrado no servidor")
                       .arg(servidor.Config.Host, servidor.Config.Porta)},
      {"the archive as signed", [&] { assina(chave, servidor.Arquivo(arquivo)); }, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QFile::remove(servidor.Arquivo(assinatura));
    QDir().rmdir(servidor.Arquivo(assinatura));
    ASSERT_NO_FATAL_FAILURE(Publica(arquivo, 120, Novo(teste::BytesAleatorios(500000))));
    ASSERT_NO_FATAL_FAILURE(c.publica());
    const auto antes = teste::Retrato(pastas.Raiz.path());

    TFtpCurl ftp(servidor.Config);
    TZipLibzip zip;
    TArquivosLocais arquivos;
    teste::TProcessosGravados processos;
    teste::TTelaGravada tela;
    TAssinaturaEd25519 verificador(chave.Publica);
    TServicosAtualizacao servicos{ftp, zip, arquivos, processos, tela};
    servicos.Assinatura = &verificador;
    TAtualizacao a{servicos, pastas.ArquivoPrograma, pastas.Trabalho};

    if (c.mensagem.isEmpty()) {
      EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado) << tela.Erros.join('\n').toStdString();
      EXPECT_EQ(processos.Iniciados, QStringList{pastas.ArquivoPrograma});
      EXPECT_EQ(Executa(), QStringLiteral("v2"));
      EXPECT_EQ(QDir(pastas.Programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                (QStringList{"dados", nome}));
      continue;
    }
    EXPECT_EQ(a.VerificaAtualizacao(), R::raFalha);
    EXPECT_EQ(tela.Erros, QStringList{c.mensagem});
    EXPECT_TRUE(processos.Iniciados.isEmpty());
    EXPECT_EQ(tela.Encerramentos, 0);
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
  }
}

// The desk's wired updater with every setting from the environment: the
// key, and FTPS with the test authority. An unsigned archive is refused in
// a dialog, leaving the folder as it was; once signed by scripts/sign-update
// the update goes through, in a desk process of its own that it replaces.
TEST_F(AtualizacaoFtpTest, TheDesksUpdaterTakesTheKeyAndTlsFromTheEnvironment) {
  teste::TChaveTeste chave;
  ASSERT_TRUE(chave.Erro.isEmpty()) << chave.Erro.toStdString();
  const QString arquivo = nome + QStringLiteral(".zip");
  publicados << arquivo + QStringLiteral(".sig");
  ASSERT_NO_FATAL_FAILURE(Publica(arquivo, 120, Novo()));
  // The settings for this test only.
  struct TAmbiente {
    QList<std::pair<const char*, QByteArray>> Antes;
    void Define(const char* aNome, const QString& aValor) {
      Antes << std::pair{aNome, qgetenv(aNome)};
      qputenv(aNome, aValor.toUtf8());
    }
    ~TAmbiente() {
      for (const auto& [nome, valor] : Antes) valor.isNull() ? (void)qunsetenv(nome) : (void)qputenv(nome, valor);
    }
  } ambiente;
  ambiente.Define("QUELVARO_FTP_PORT", servidor.PortaTls);
  ambiente.Define("QUELVARO_FTP_TLS", QStringLiteral("1"));
  ambiente.Define("QUELVARO_FTP_CA", servidor.Ca);
  ambiente.Define("QUELVARO_CHAVE_ATUALIZACAO", chave.Publica);

  const auto antes = teste::Retrato(pastas.Raiz.path());
  const QString diretorioAntes = QDir::currentPath();
  QDir::setCurrent(pastas.Trabalho);  // the wired updater works in the current folder
  QStringList dialogos;
  QTimer fechaDialogos;
  QObject::connect(&fechaDialogos, &QTimer::timeout, [&] {
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      dialogos << caixa->text();
      caixa->done(0);
    }
  });
  fechaDialogos.start(50);
  R r;
  {
    QWidget janela;
    auto* barra = new QProgressBar(&janela);
    TAtualizador atualizador(&janela, barra, pastas.ArquivoPrograma);
    r = atualizador.VerificaAtualizacao();
  }
  QDir::setCurrent(diretorioAntes);
  EXPECT_EQ(r, R::raFalha);
  EXPECT_EQ(dialogos, QStringList{kRecusada + QStringLiteral("O servidor de atualização não tem a assinatura: ") +
                                  arquivo + QStringLiteral(".sig")});
  EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
  EXPECT_EQ(Executa(), QStringLiteral("v1"));

  QProcess assina;
  assina.start(QStringLiteral(QUELVARO_SOURCE_DIR "/scripts/sign-update"), {chave.Privada, servidor.Arquivo(arquivo)});
  ASSERT_TRUE(assina.waitForFinished(30000));
  ASSERT_EQ(assina.exitCode(), 0) << assina.readAllStandardError().toStdString();
  ASSERT_EQ(QFileInfo(servidor.Arquivo(arquivo + QStringLiteral(".sig"))).size(), 64);
  QProcess desk;
  desk.setWorkingDirectory(pastas.Trabalho);
  desk.start(QStringLiteral(QUELVARO_UPDATE_CHECK), {pastas.ArquivoPrograma});
  ASSERT_TRUE(desk.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(desk.readAllStandardOutput()).endsWith(QLatin1String("\n1\n")))
      << desk.readAllStandardError().toStdString();
  EXPECT_EQ(Executa(), QStringLiteral("v2"));
  EXPECT_EQ(teste::Le(pastas.Programa + QStringLiteral("/dados/tabela.bin")), QByteArray("dados novos"));
}

// The working folder on another file system (/dev/shm is a tmpfs of its
// own): the backup is a synced copy there, and the update goes through.
TEST_F(AtualizacaoFtpTest, UpdatesWithTheWorkingFolderOnAnotherFileSystem) {
  struct stat programa, shm;
  if (::stat("/dev/shm", &shm) != 0 ||
      ::stat(QFile::encodeName(pastas.Programa).constData(), &programa) != 0 || programa.st_dev == shm.st_dev)
    GTEST_SKIP() << "/dev/shm is not another file system here";
  QTemporaryDir trabalho(QStringLiteral("/dev/shm/quelvaro-trab-XXXXXX"));
  ASSERT_TRUE(trabalho.isValid());
  const QString arquivo = nome + QStringLiteral(".zip");
  ASSERT_NO_FATAL_FAILURE(Publica(arquivo, 120, Novo()));
  ASSERT_NO_FATAL_FAILURE(teste::Grava(trabalho.filePath(nome + ".BAK"), "backup de antes"));
  const QString programaAntes = teste::Retrato(pastas.Programa).value(nome);
  TFtpCurl ftp(servidor.Config);
  TZipLibzip zip;
  TArquivosLocais arquivos;
  teste::TProcessosGravados processos;
  teste::TTelaGravada tela;
  TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, tela}, pastas.ArquivoPrograma, trabalho.path()};
  EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado);
  EXPECT_TRUE(tela.Erros.isEmpty()) << tela.Erros.join('\n').toStdString();
  EXPECT_EQ(Executa(), QStringLiteral("v2"));
  EXPECT_EQ(teste::Retrato(trabalho.path()).value(nome + ".BAK"), programaAntes);
  EXPECT_EQ(QDir(trabalho.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{nome + ".BAK"});
}

}  // namespace
