// The update check over an in-memory FTP server, the real ZIP reader and the
// real file system (with chosen operations refused).
#include "desk/Atualizacao.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProgressBar>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "AtualizacaoTeste.h"
#include "boleto/base/Dates.h"
#include "desk/AtualizacaoErros.h"
#include "desk/AtualizacaoInstalacao.h"
#include "desk/AtualizacaoQt.h"

namespace {

using R = TResultadoAtualizacao;

// The update folder of a server, in memory; names are case-sensitive as on
// most servers.
struct TFtpFalso : IFtp {
  struct TArquivo {
    QDateTime Data;
    QByteArray Dados;
  };
  QMap<QString, TArquivo> Pasta;
  QString Queda;       // every request raises this text
  qint64 CortaEm = -1;  // the download raises after this many bytes
  qint64 Falta = 0;     // the download ends this many bytes short, silently
  qint64 Sobra = 0;     // the download sends this many bytes more than SIZE said
  qint64 Tamanho = -1;  // the size SIZE gives; -1: the file's
  bool DiscoCheio = false;  // the download finds the disk full
  int Listagens = 0, Desconexoes = 0;
  QStringList PastasListadas, Baixados;

  const TArquivo& Procura(const QString& aPasta, const QString& aNome) {
    if (!Queda.isEmpty()) throw ECobException(Queda);
    if (aPasta != TAtualizacao::kPastaAtualizacoes || !Pasta.contains(aNome))
      throw ECobException(QStringLiteral("550 não encontrado: ") + aNome);
    return Pasta[aNome];
  }
  // Called as each listing or details request waits on the server; an
  // interruption then gives the request up, as the real client does.
  std::function<void()> AoPedir;
  bool Interrompido = false;
  void DefineInterrupcao(bool aInterromper) override { Interrompido = aInterromper; }
  void Espera() {
    if (AoPedir) AoPedir();
    if (Interrompido) throw ECobException(AtualizacaoErros::kFtpInterrompido);
  }
  QStringList Lista(const QString& aPasta) override {
    Espera();
    ++Listagens;
    PastasListadas << aPasta;
    if (!Queda.isEmpty()) throw ECobException(Queda);
    return Pasta.keys();
  }
  TFtpArquivo Detalhes(const QString& aPasta, const QString& aNome) override {
    Espera();
    const TArquivo& a = Procura(aPasta, aNome);
    return TFtpArquivo{aNome, a.Data, Tamanho >= 0 ? Tamanho : a.Dados.size()};
  }
  // Sends what it holds whatever size was announced: the check itself
  // refuses more.
  qint64 Baixa(const QString& aPasta, const QString& aNome, const QString& aDestino, qint64,
               const TFtpProgresso& aProgresso) override {
    const QByteArray dados = Procura(aPasta, aNome).Dados + QByteArray(Sobra, 'x');
    Baixados << aNome;
    if (DiscoCheio)
      throw EFalhaDisco(AtualizacaoErros::kGravarArquivo + aDestino + QStringLiteral(" (sem espaço em disco)"));
    QFile f(aDestino);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw ECobException(aDestino);
    const qint64 total = dados.size() - Falta;
    for (qint64 feito = 0; feito < total;) {
      const qint64 n = std::min<qint64>(16384, total - feito);
      f.write(dados.constData() + feito, n);
      feito += n;
      if (CortaEm >= 0 && feito >= CortaEm) throw ECobException(QStringLiteral("426 conexão perdida"));
      if (aProgresso && !aProgresso(feito)) throw ECobException(QStringLiteral("cancelado"));
    }
    return total;
  }
  void Desconecta() override { ++Desconexoes; }
};

const QDateTime kPrograma(QDate(2024, 3, 10), QTime(14, 20, 10));  // local time

class AtualizacaoTest : public ::testing::Test {
 protected:
  teste::TPastas pastas{QStringLiteral("prog")};
  TFtpFalso ftp;
  TZipLibzip zip;
  teste::TArquivosComFalha arquivos;
  teste::TProcessosGravados processos;
  teste::TTelaGravada tela;
  qint64 agora = 1000;
  TAtualizacao atualizacao{TServicosAtualizacao{ftp, zip, arquivos, processos, tela, [this] { return agora; }},
                           pastas.ArquivoPrograma, pastas.Trabalho};
  QString backup = QDir(pastas.Trabalho).filePath(QStringLiteral("prog.BAK"));
  QString arquivoLocal = QDir(pastas.Trabalho).filePath(QStringLiteral("prog.zip"));

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(pastas.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(pastas.ArquivoPrograma, kPrograma);
  }

  // An archive as the server holds it.
  QByteArray Zip(const QList<teste::TEntradaZip>& aEntradas) {
    const QString caminho = pastas.Raiz.filePath(QStringLiteral("montagem.zip"));
    teste::CriaZip(caminho, aEntradas);
    const QByteArray bytes = teste::Le(caminho);
    QFile::remove(caminho);
    return bytes;
  }
  QByteArray ZipBom() {
    return Zip({{"prog", teste::Programa(QStringLiteral("v2")), true, 0100644},
                {"dados/tabela.txt", teste::BytesAleatorios(200000)}});
  }
  void Publica(const QString& aNome, qint64 aSegundos, const QByteArray& aDados) {
    ftp.Pasta[aNome] = {kPrograma.addSecs(aSegundos), aDados};
  }
  QString Executa() { return teste::ExecutaPrograma(pastas.ArquivoPrograma, pastas.Trabalho); }
};

TEST(FindHostFileInfo, MatchesTheNameIgnoringCaseAndGivesTheServersSpelling) {
  struct Caso {
    QStringList lista;
    const char* nome;
    bool achou;
    const char* encontrado;
  };
  const Caso casos[] = {
      {{"a.zip", "prog.zip"}, "prog.zip", true, "prog.zip"},
      {{"PROG.ZIP"}, "prog.zip", true, "PROG.ZIP"},
      {{"Prog.Zip", "prog.zip"}, "prog.zip", true, "Prog.Zip"},  // the first one wins
      {{"prog.zip.old", "xprog.zip"}, "prog.zip", false, ""},
      {{}, "prog.zip", false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista.join(',').toStdString());
    QString encontrado;
    EXPECT_EQ(cob::FindHostFileInfo(c.lista, QString::fromUtf8(c.nome), encontrado), c.achou);
    EXPECT_EQ(encontrado, QString::fromUtf8(c.encontrado));
  }
}

TEST(TextoMinuto, FormatsLocalTimeToTheMinute) {
  const QDateTime local(QDate(2024, 1, 2), QTime(3, 4, 59));
  EXPECT_EQ(cob::TextoMinuto(local), QStringLiteral("2024/01/02 03:04"));
  EXPECT_EQ(cob::TextoMinuto(local.toUTC()), QStringLiteral("2024/01/02 03:04"));
}

TEST_F(AtualizacaoTest, LeavesEverythingAloneUnlessTheArchiveIsANewerMinute) {
  struct Caso {
    const char* rotulo;
    const char* nome;  // on the server; null: no archive
    qint64 segundos;   // archive time minus program time (14:20:10)
  };
  const Caso casos[] = {
      {"no archive", nullptr, 0},
      {"other program's archive", "outro.zip", 3600},
      {"older", "prog.zip", -60},
      {"same minute, later second", "prog.zip", 49},
      {"same minute, earlier second", "prog.zip", -10},
  };
  const auto antes = teste::Retrato(pastas.Raiz.path());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    ftp.Pasta.clear();
    ftp.Listagens = ftp.Desconexoes = 0;
    if (c.nome) Publica(QString::fromUtf8(c.nome), c.segundos, ZipBom());
    EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raSemAtualizacao);
    EXPECT_EQ(ftp.PastasListadas.last(), QStringLiteral("/public_html/atualizacoes"));
    EXPECT_EQ(ftp.Listagens, 1);
    EXPECT_GE(ftp.Desconexoes, 1);
    EXPECT_TRUE(ftp.Baixados.isEmpty());
    EXPECT_TRUE(tela.Erros.isEmpty());
    EXPECT_EQ(tela.Maximo, -1);
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
  }
}

TEST_F(AtualizacaoTest, InstallsANewerArchiveAndStartsTheNewProgram) {
  struct Caso {
    const char* rotulo;
    const char* nome;
    qint64 segundos;
    bool backupAntigo;
  };
  const Caso casos[] = {
      {"next minute", "prog.zip", 60, false},
      {"50 seconds later, across the minute", "prog.zip", 50, false},
      {"name in other case", "PROG.Zip", 3600, false},
      {"backup left by an earlier update", "prog.zip", 86400, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    teste::TPastas p{QStringLiteral("prog")};
    TFtpFalso servidor;
    teste::TProcessosGravados iniciados;
    teste::TTelaGravada t;
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(p.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(p.ArquivoPrograma, kPrograma);
    if (c.backupAntigo) teste::Grava(p.Trabalho + QStringLiteral("/prog.BAK"), "muito velho");
    const QByteArray tabela = teste::BytesAleatorios(200000);
    const QByteArray zipado = Zip({{"prog", teste::Programa(QStringLiteral("v2")), true, 0100644},
                                   {"dados/tabela.txt", tabela}});
    servidor.Pasta[QString::fromUtf8(c.nome)] = {kPrograma.addSecs(c.segundos), zipado};
    TAtualizacao a{TServicosAtualizacao{servidor, zip, arquivos, iniciados, t}, p.ArquivoPrograma, p.Trabalho};

    EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado);

    EXPECT_EQ(servidor.Baixados, QStringList{QString::fromUtf8(c.nome)});
    EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v2"));
    EXPECT_EQ(QFileInfo(p.ArquivoPrograma).lastModified(), kPrograma.addSecs(c.segundos));
    EXPECT_EQ(teste::Le(p.Programa + QStringLiteral("/dados/tabela.txt")), tabela);
    EXPECT_EQ(teste::Le(p.Trabalho + QStringLiteral("/prog.BAK")), teste::Programa(QStringLiteral("v1")));
    EXPECT_EQ(QDir(p.Trabalho).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"prog.BAK"});  // the archive is gone
    EXPECT_EQ(QDir(p.Programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"dados", "prog"}));  // no staging folder left
    EXPECT_EQ(iniciados.Iniciados, QStringList{p.ArquivoPrograma});
    EXPECT_EQ(iniciados.Pasta, p.Trabalho);
    EXPECT_EQ(t.Encerramentos, 1);
    EXPECT_TRUE(t.Erros.isEmpty());
    // The bar shows the download, then the unpacking, each to its end.
    ASSERT_EQ(t.Fases.size(), 2);
    const qint64 descompactado = teste::Programa(QStringLiteral("v2")).size() + tabela.size();
    for (const auto& [fase, maximo] : {std::pair{t.Fases[0], qint64{zipado.size()}}, std::pair{t.Fases[1], descompactado}}) {
      EXPECT_EQ(fase.Maximo, maximo);
      ASSERT_FALSE(fase.Posicoes.isEmpty());
      EXPECT_EQ(fase.Posicoes.last(), maximo);
      EXPECT_TRUE(std::is_sorted(fase.Posicoes.begin(), fase.Posicoes.end()));
    }
    EXPECT_FALSE(t.Visivel);
    EXPECT_GE(servidor.Desconexoes, 1);
    EXPECT_EQ(a.VerificaAtualizacao(), R::raIgnorada);  // the application is ending
    EXPECT_EQ(servidor.Listagens, 1);
  }
}

// Every failure shows one dialog, with its cause on a line of its own, and
// leaves the whole test folder as it was: the old program in its place and
// runnable, no archive, no backup, no staging folder.
// Once the new program has confirmed, the update is kept: a staging folder
// that outlives the clean-up (the disk refused the confirmation line, the
// removal was cut short) is never undone by the next check.
TEST_F(AtualizacaoTest, AConfirmedUpdateIsKeptWhenItsCleanUpIsCutShort) {
  const QByteArray tabela = teste::BytesAleatorios(50000);
  Publica(QStringLiteral("prog.zip"), 60,
          Zip({{"prog", teste::Programa(QStringLiteral("v2")), true, 0100755}, {"dados/tabela.txt", tabela}}));
  arquivos.Recusa = [&](const QString& op, const QString&, const QString&) {
    return !processos.Iniciados.isEmpty() && (op == QLatin1String("Acrescenta") || op == QLatin1String("RemovePasta"));
  };
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raAtualizado);
  arquivos.Recusa = nullptr;

  TAtualizacao seguinte{TServicosAtualizacao{ftp, zip, arquivos, processos, tela}, pastas.ArquivoPrograma,
                        pastas.Trabalho};
  EXPECT_EQ(seguinte.VerificaAtualizacao(), R::raSemAtualizacao);

  EXPECT_EQ(teste::ExecutaPrograma(pastas.ArquivoPrograma, pastas.Trabalho), QStringLiteral("v2"));
  EXPECT_EQ(teste::Le(pastas.Programa + QStringLiteral("/dados/tabela.txt")), tabela);
  EXPECT_EQ(QDir(pastas.Programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"dados", "prog"}));
}

// The computer's clock reads 10/03/2024 15:20:10. An archive dated up to a
// day after it installs (and stamps the program with its date); a later
// one is refused, naming both dates, the folder untouched; the pause after
// a failure holds the next check back, and the archive installs only once
// the clock is right.
TEST_F(AtualizacaoTest, RefusesAnArchiveDatedMoreThanADayAfterTheClock) {
  const QDateTime relogio(QDate(2024, 3, 10), QTime(15, 20, 10));
  cob::FixedClock fixo(cob::FromQDateTime(relogio));
  const auto recusa = [](const char* aServidor) {
    return QStringLiteral(
               "A atualização prog.zip não foi instalada: a data dela no servidor, %1, é posterior em mais de um dia "
               "à data deste computador, 10/03/2024 15:20. Se o relógio deste computador estiver atrasado, "
               "acerte-o: enquanto ele estiver atrasado, nenhuma atualização será instalada.")
        .arg(QString::fromUtf8(aServidor));
  };
  struct Caso {
    const char* rotulo;
    QDateTime data;   // of the archive on the server
    QString mensagem; // empty: installed
  };
  const Caso casos[] = {
      {"23 hours ahead", relogio.addSecs(23 * 3600), {}},
      {"exactly a day ahead", relogio.addSecs(24 * 3600), {}},
      {"a day and a minute ahead", relogio.addSecs(24 * 3600 + 60), recusa("11/03/2024 15:21")},
      {"25 hours ahead", relogio.addSecs(25 * 3600), recusa("11/03/2024 16:20")},
      {"in 2099", QDateTime(QDate(2099, 12, 31), QTime(23, 59)), recusa("31/12/2099 23:59")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    fixo.Set(cob::FromQDateTime(relogio));
    teste::TPastas p{QStringLiteral("prog")};
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(p.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(p.ArquivoPrograma, kPrograma);
    TFtpFalso servidor;
    servidor.Pasta[QStringLiteral("prog.zip")] = {c.data, ZipBom()};
    teste::TProcessosGravados iniciados;
    teste::TTelaGravada t;
    qint64 ms = 1000;
    TAtualizacao a{TServicosAtualizacao{servidor, zip, arquivos, iniciados, t, [&] { return ms; }}, p.ArquivoPrograma,
                   p.Trabalho};
    const auto antes = teste::Retrato(p.Raiz.path());

    if (c.mensagem.isEmpty()) {
      EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado);
      EXPECT_TRUE(t.Erros.isEmpty()) << t.Erros.join('\n').toStdString();
      EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v2"));
      EXPECT_EQ(QFileInfo(p.ArquivoPrograma).lastModified(), c.data);
      continue;
    }
    EXPECT_EQ(a.VerificaAtualizacao(), R::raFalha);
    EXPECT_EQ(t.Erros, QStringList{c.mensagem});
    EXPECT_TRUE(servidor.Baixados.isEmpty());
    EXPECT_TRUE(iniciados.Iniciados.isEmpty());
    EXPECT_EQ(teste::Retrato(p.Raiz.path()), antes);
    EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v1"));
    // Its own error box activates the window again: no second check at once.
    ms += TAtualizacao::kPausaAposFalhaMs - 1;
    EXPECT_EQ(a.VerificaAtualizacao(), R::raIgnorada);
    // After the pause, refused again while the clock is behind.
    ms += 1;
    EXPECT_EQ(a.VerificaAtualizacao(), R::raFalha);
    EXPECT_EQ(t.Erros, (QStringList{c.mensagem, c.mensagem}));
    // The clock set right: installed.
    fixo.Set(cob::FromQDateTime(c.data));
    ms += TAtualizacao::kPausaAposFalhaMs;
    EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado);
    EXPECT_EQ(t.Erros.size(), 2);
    EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v2"));
  }
}

TEST_F(AtualizacaoTest, FailuresLeaveTheFolderAsItWas) {
  const QString vizinho = pastas.Vizinha + QStringLiteral("/dados.txt");
  const QString programa = pastas.ArquivoPrograma;
  const qint64 tamanho = ZipBom().size();
  const QString descompactacao = QStringLiteral("Erro na descompactação !\n");
  const QString download = QStringLiteral("Erro no download da atualização !\n");
  const QString disco = QStringLiteral("Erro ao gravar a atualização no disco !\n");
  const auto recusa = [&](const char* aOperacao, std::function<bool(const QString&, const QString&)> aCaminhos) {
    arquivos.Recusa = [=](const QString& op, const QString& de, const QString& para) {
      return op == QLatin1String(aOperacao) && aCaminhos(de, para);
    };
  };
  const QString fora = QStringLiteral("Entrada recusada no arquivo compactado (caminho fora da pasta): ");
  const QString excedente =
      QStringLiteral("Download de prog.zip recusado: o servidor enviou mais que os %1 bytes que anunciou").arg(tamanho);
  struct Caso {
    const char* rotulo;
    std::function<void()> prepara;
    QString mensagem;
    bool inicio;  // mensagem is the start of the text (the rest names a staging path or libzip's cause)
    bool barraMostrada;
  };
  const Caso casos[] = {
      {"server down", [&] { ftp.Queda = QStringLiteral("Falha no servidor de atualização x:21: recusado"); },
       QStringLiteral("Falha no servidor de atualização x:21: recusado"), false, false},
      {"archive larger than the bound, by its SIZE",
       [&] { ftp.Tamanho = TAtualizacao::kTamanhoMaximoArquivo + 1; },
       QStringLiteral("O arquivo de atualização prog.zip tem %1 bytes, mais que o limite de %2 bytes")
           .arg(TAtualizacao::kTamanhoMaximoArquivo + 1)
           .arg(TAtualizacao::kTamanhoMaximoArquivo),
       false, false},
      {"program cannot be kept as the backup",
       [&] { recusa("Vincula", [&](const QString& de, const QString&) { return de == programa; }); },
       QStringLiteral("Não foi possível alterar a extensão do aplicativo (.BAK) !\n"
                      "O Sistema não possui permissão na pasta!\nVincula recusado: ") +
           programa + " ",
       true, true},
      {"download cut", [&] { ftp.CortaEm = 100000; }, download + "426 conexão perdida", false, true},
      {"download ends short", [&] { ftp.Falta = 7; },
       download +
           QStringLiteral("Download incompleto de prog.zip: %1 de %2 bytes recebidos").arg(tamanho - 7).arg(tamanho),
       false, true},
      {"server sends more than its SIZE", [&] { ftp.Sobra = 100000; },
       download + excedente, false, true},
      {"server sends more than its SIZE, the excess in the last piece", [&] { ftp.Sobra = 5; },
       download + excedente, false, true},
      {"disk full during the download", [&] { ftp.DiscoCheio = true; },
       disco + "Não foi possível gravar o arquivo: " + pastas.Programa + "/.prog.novo-", true, true},
      {"the journal cannot be written",
       [&] { recusa("Acrescenta", [](const QString&, const QString&) { return true; }); },
       disco + "Acrescenta recusado: " + pastas.Programa + "/.prog.novo-", true, false},
      {"corrupt archive",
       [&] {
         QByteArray& z = ftp.Pasta[QStringLiteral("prog.zip")].Dados;
         const auto [inicio, tamanhoDados] = teste::DadosPrimeiraEntrada(z);
         z[inicio + tamanhoDados / 2] = static_cast<char>(z[inicio + tamanhoDados / 2] ^ 0x33);
       },
       descompactacao + "Erro ao ler a entrada prog", true, true},
      {"entry climbing out of the folder",
       [&] { Publica(QStringLiteral("prog.zip"), 60,
                     Zip({{"prog", "v2"}, {"../../vizinha/dados.txt", "sobrescrito"}})); },
       descompactacao + fora + "../../vizinha/dados.txt", false, true},
      {"absolute entry",
       [&] { Publica(QStringLiteral("prog.zip"), 60, Zip({{"prog", "v2"}, {vizinho, "sobrescrito"}})); },
       descompactacao + fora + vizinho, false, true},
      {"archive without the program",
       [&] { Publica(QStringLiteral("prog.zip"), 60, Zip({{"outro", "x"}})); },
       descompactacao + "O arquivo compactado não contém o aplicativo: prog", false, true},
      {"program as a folder in the archive",
       [&] { Publica(QStringLiteral("prog.zip"), 60, Zip({{"prog/", {}}, {"prog/x", "x"}})); },
       descompactacao + "O arquivo compactado não contém o aplicativo: prog", false, true},
      {"time cannot be set",
       [&] { recusa("DefineDataModificacao", [](const QString&, const QString&) { return true; }); },
       descompactacao + "DefineDataModificacao recusado: " + pastas.Programa + "/.prog.novo-", true, true},
      {"new program cannot be moved into place",
       [&] { recusa("Renomeia", [&](const QString& de, const QString& para) {
               return para == programa && de.contains(QLatin1String("/novos/"));
             }); },
       disco + "Renomeia recusado: " + pastas.Programa + "/.prog.novo-", true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    ftp = TFtpFalso();
    arquivos.Recusa = nullptr;
    tela = teste::TTelaGravada();
    agora += TAtualizacao::kPausaAposFalhaMs;
    Publica(QStringLiteral("prog.zip"), 60, ZipBom());
    c.prepara();
    const auto antes = teste::Retrato(pastas.Raiz.path());

    EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raFalha);

    ASSERT_EQ(tela.Erros.size(), 1);
    if (c.inicio)
      EXPECT_TRUE(tela.Erros[0].startsWith(c.mensagem)) << tela.Erros[0].toStdString();
    else
      EXPECT_EQ(tela.Erros[0], c.mensagem);
    EXPECT_EQ(tela.Maximo >= 0, c.barraMostrada);
    EXPECT_FALSE(tela.Visivel);
    EXPECT_EQ(tela.Encerramentos, 0);
    EXPECT_TRUE(processos.Iniciados.isEmpty());
    EXPECT_GE(ftp.Desconexoes, 1);
    arquivos.Recusa = nullptr;
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
  }
}

// A program folder with files the archive replaces, a file and a folder it
// adds, and files it leaves alone; a backup left by an earlier update.
class AtualizacaoSobreArquivosTest : public AtualizacaoTest {
 protected:
  void SetUp() override {
    AtualizacaoTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(teste::Grava(backup, "backup de antes"));
    for (const char* n : {"leia.txt", "dados/tabela.txt", "dados/sub/fica.txt", "config.ini"})
      ASSERT_NO_FATAL_FAILURE(teste::Grava(pastas.Programa + QLatin1Char('/') + QString::fromUtf8(n),
                                           QByteArray("velho ") + n));
    QFile::setPermissions(pastas.Programa + QStringLiteral("/leia.txt"), QFileDevice::ReadOwner);
    teste::DefineData(pastas.Programa + QStringLiteral("/dados/tabela.txt"), kPrograma.addDays(-3));
    Publica(QStringLiteral("prog.zip"), 60,
            Zip({{"prog", teste::Programa(QStringLiteral("v2")), true, 0100644},
                 {"leia.txt", "novo leia"},
                 {"dados/tabela.txt", teste::BytesAleatorios(70000)},
                 {"dados/nova.txt", "nova"},
                 {"extras/", {}},
                 {"extras/a/b.txt", "b"}}));
  }
};

TEST_F(AtualizacaoSobreArquivosTest, InstallsOverExistingFilesAndKeepsTheRest) {
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raAtualizado);
  EXPECT_TRUE(tela.Erros.isEmpty()) << tela.Erros.join('\n').toStdString();
  EXPECT_EQ(Executa(), QStringLiteral("v2"));
  EXPECT_EQ(teste::Le(pastas.Programa + "/leia.txt"), QByteArray("novo leia"));
  EXPECT_EQ(teste::Le(pastas.Programa + "/dados/tabela.txt").size(), 70000);
  EXPECT_EQ(teste::Le(pastas.Programa + "/dados/nova.txt"), QByteArray("nova"));
  EXPECT_EQ(teste::Le(pastas.Programa + "/extras/a/b.txt"), QByteArray("b"));
  EXPECT_EQ(teste::Le(pastas.Programa + "/dados/sub/fica.txt"), QByteArray("velho dados/sub/fica.txt"));
  EXPECT_EQ(teste::Le(pastas.Programa + "/config.ini"), QByteArray("velho config.ini"));
  EXPECT_EQ(QDir(pastas.Programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"config.ini", "dados", "extras", "leia.txt", "prog"}));
  EXPECT_EQ(teste::Le(backup), teste::Programa(QStringLiteral("v1")));
}

// The install moves one file after another, each step written ahead in
// its journal; whichever step is refused, everything already moved goes
// back and the folder is byte for byte as it was, times and permissions
// included.
TEST_F(AtualizacaoSobreArquivosTest, ARefusedStepAtAnyPointPutsEveryFileBack) {
  int movimentos = 0;
  int recusado = -1;
  arquivos.Recusa = [&](const QString& op, const QString&, const QString&) {
    return (op == QLatin1String("Renomeia") || op == QLatin1String("Vincula") ||
            op == QLatin1String("Acrescenta")) &&
           ++movimentos == recusado;
  };
  // A successful install of the same archive over the same files counts
  // the moves.
  {
    teste::TPastas ensaio{QStringLiteral("prog")};
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(ensaio.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(ensaio.ArquivoPrograma, kPrograma);
    for (const char* n : {"leia.txt", "dados/tabela.txt", "dados/sub/fica.txt", "config.ini"})
      ASSERT_NO_FATAL_FAILURE(teste::Grava(ensaio.Programa + QLatin1Char('/') + QString::fromUtf8(n), "x"));
    ASSERT_NO_FATAL_FAILURE(teste::Grava(ensaio.Trabalho + QStringLiteral("/prog.BAK"), "x"));
    teste::TTelaGravada t;
    TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, t}, ensaio.ArquivoPrograma, ensaio.Trabalho};
    ASSERT_EQ(a.VerificaAtualizacao(), R::raAtualizado) << t.Erros.join('\n').toStdString();
  }
  const int total = movimentos;
  // Renames: 2 new files, 2 replaced files, the backup, the program. Second
  // names: 2 replaced files, the earlier backup, the program as the new
  // backup and as a replaced file. Journal lines: T, I, 2 folders, 2 new,
  // 2 replaced, B, the program, P, C.
  ASSERT_EQ(total, 6 + 5 + 12);
  processos.Iniciados.clear();

  // The last two steps count the new program's start and mark it running:
  // refusing either undoes nothing.
  for (recusado = 1; recusado < total - 1; ++recusado) {
    SCOPED_TRACE(recusado);
    movimentos = 0;
    tela = teste::TTelaGravada();
    agora += TAtualizacao::kPausaAposFalhaMs;
    const auto antes = teste::Retrato(pastas.Raiz.path());

    EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raFalha);

    ASSERT_EQ(tela.Erros.size(), 1);
    EXPECT_TRUE(tela.Erros[0].startsWith(QStringLiteral("Não foi possível alterar a extensão do aplicativo (.BAK) !\n"
                                                        "O Sistema não possui permissão na pasta!\n")) ||
                (tela.Erros[0].startsWith(QStringLiteral("Erro ao gravar a atualização no disco !\n")) &&
                 tela.Erros[0].contains(QLatin1String(" recusado: "))))
        << tela.Erros[0].toStdString();
    EXPECT_TRUE(processos.Iniciados.isEmpty());
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
  }
}

// A new program that does not start is no use: the old one and every file
// it replaced come back before the error is shown, so the next launch runs
// the old program; a later check tries again.
TEST_F(AtualizacaoSobreArquivosTest, ANewProgramThatWillNotStartIsTakenOutAgain) {
  const auto antes = teste::Retrato(pastas.Raiz.path());
  processos.Recusa = true;
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raFalha);
  EXPECT_EQ(tela.Erros, QStringList{QStringLiteral("Não foi possível iniciar a nova versão; a versão anterior foi "
                                                   "mantida: execução recusada: ") +
                                    pastas.ArquivoPrograma});
  EXPECT_EQ(tela.Encerramentos, 0);
  EXPECT_EQ(Executa(), QStringLiteral("v1"));
  EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);

  processos.Recusa = false;
  agora += TAtualizacao::kPausaAposFalhaMs;
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raAtualizado);
  EXPECT_EQ(Executa(), QStringLiteral("v2"));
}

// When even the way back fails, the dialog says what is where: the replaced
// file waits in the staging folder, named, and the next check puts it back
// and removes the staging folder.
TEST_F(AtualizacaoSobreArquivosTest, SaysWhatIsWhereWhenThePutBackFailsAndTheNextCheckEndsIt) {
  const auto antes = teste::Retrato(pastas.Raiz.path());
  processos.Recusa = true;
  arquivos.Recusa = [&](const QString& op, const QString& de, const QString&) {
    return op == QLatin1String("Renomeia") && de.endsWith(QLatin1String("/guardados/leia.txt"));
  };
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raFalha);
  ASSERT_EQ(tela.Erros.size(), 1);
  const QStringList linhas = tela.Erros[0].split('\n');
  ASSERT_EQ(linhas.size(), 3) << tela.Erros[0].toStdString();
  EXPECT_EQ(linhas[0], QStringLiteral("Não foi possível iniciar a nova versão; a versão anterior foi mantida: "
                                      "execução recusada: ") +
                           pastas.ArquivoPrograma);
  const QStringList preparos =
      QDir(pastas.Programa).entryList({QStringLiteral(".prog.novo-*")}, QDir::Dirs | QDir::Hidden);
  ASSERT_EQ(preparos.size(), 1);
  const QString preparo = pastas.Programa + QLatin1Char('/') + preparos[0];
  EXPECT_EQ(linhas[1],
            QStringLiteral("A versão anterior não pôde ser restaurada por inteiro; os arquivos substituídos estão em %1:")
                .arg(preparo));
  EXPECT_TRUE(linhas[2].contains(preparo + "/guardados/leia.txt")) << linhas[2].toStdString();
  EXPECT_EQ(teste::Le(preparo + "/guardados/leia.txt"), QByteArray("velho leia.txt"));
  // Everything else is back already.
  EXPECT_EQ(Executa(), QStringLiteral("v1"));
  EXPECT_EQ(teste::Le(backup), QByteArray("backup de antes"));
  EXPECT_EQ(teste::Le(pastas.Programa + "/config.ini"), QByteArray("velho config.ini"));
  EXPECT_EQ(teste::Le(pastas.Programa + "/dados/tabela.txt"), QByteArray("velho dados/tabela.txt"));

  // The next check, the disk working again and no newer archive, ends it.
  arquivos.Recusa = nullptr;
  ftp.Pasta.clear();
  agora += TAtualizacao::kPausaAposFalhaMs;
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raSemAtualizacao);
  EXPECT_EQ(tela.Erros.size(), 1);
  EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
}

// An entry that would land on the backup, the downloaded archive or a
// staging folder refuses the whole archive before anything moves, like an
// entry that puts a file where a folder is or the reverse. Here the working
// folder is the program's folder, as when the desk runs from its own folder.
TEST_F(AtualizacaoTest, RefusesEntriesOnTheBackupTheArchiveOrTheStagingFolderAndClashes) {
  ASSERT_NO_FATAL_FAILURE(teste::Grava(pastas.Programa + "/dados/tabela.txt", "tabela"));
  ASSERT_NO_FATAL_FAILURE(teste::Grava(pastas.Programa + "/leia.txt", "leia"));
  ASSERT_NO_FATAL_FAILURE(teste::Grava(pastas.Programa + "/trab/x.txt", "x"));
  struct Caso {
    const char* rotulo;
    QString trabalho;  // relative to the program's folder
    QList<teste::TEntradaZip> extras;
    QString mensagem;
  };
  const QString reservado = QStringLiteral(
      "Erro na descompactação !\nEntrada recusada no arquivo compactado (sobrescreveria o backup, o arquivo baixado ou "
      "a pasta de preparo): ");
  const QString conflito = QStringLiteral(
      "Erro na descompactação !\nEntrada recusada no arquivo compactado (arquivo no lugar de uma pasta, ou pasta no "
      "lugar de um arquivo): ");
  const Caso casos[] = {
      {"the backup, beside a clash", ".", {{"prog.BAK", "texto"}, {"leia.txt/", {}}}, reservado + "prog.BAK"},
      {"the backup in other case", ".", {{"PROG.bak", "texto"}}, reservado + "PROG.bak"},
      {"inside the backup's name", ".", {{"prog.BAK/x", "texto"}}, reservado + "prog.BAK"},
      {"the archive", ".", {{"prog.zip", "texto"}}, reservado + "prog.zip"},
      {"a staging folder", ".", {{".prog.novo-ABC123/prog", "texto"}}, reservado + ".prog.novo-ABC123"},
      {"the backup's new copy", ".", {{".prog.BAK.novo", "texto"}}, reservado + ".prog.BAK.novo"},
      {"the backup in a working subfolder", "trab", {{"trab/prog.BAK", "texto"}}, reservado + "trab/prog.BAK"},
      {"a file where a folder is", ".", {{"trab", "texto"}}, conflito + "trab"},
      {"a folder where a file is", ".", {{"leia.txt/", {}}}, conflito + "leia.txt"},
      {"a file under a file", ".", {{"leia.txt/a", "a"}}, conflito + "leia.txt"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    tela = teste::TTelaGravada();
    ftp = TFtpFalso();
    QList<teste::TEntradaZip> entradas{{"prog", teste::Programa(QStringLiteral("v2")), true, 0100755},
                                       {"dados/tabela.txt", "tabela nova"}};
    entradas += c.extras;
    Publica(QStringLiteral("prog.zip"), 60, Zip(entradas));
    TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, tela}, pastas.ArquivoPrograma,
                   QDir(pastas.Programa).filePath(c.trabalho)};
    const auto antes = teste::Retrato(pastas.Raiz.path());

    EXPECT_EQ(a.VerificaAtualizacao(), R::raFalha);

    EXPECT_EQ(tela.Erros, QStringList{c.mensagem});
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
  }
}

TEST(TrocaExtensao, ReplacesTheLastExtensionOrAddsOne) {
  struct Caso {
    const char* nome;
    const char* backup;
  };
  const Caso casos[] = {
      {"desk.bin", "desk.BAK"},
      {"quelvaro", "quelvaro.BAK"},
      {"quelvaro.exe", "quelvaro.BAK"},
      {"a.b.c", "a.b.BAK"},
      {".oculto", ".oculto.BAK"},  // a leading dot starts the name, not an extension
      {"fim.", "fim.BAK"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(cob::TrocaExtensao(QString::fromUtf8(c.nome), QStringLiteral(".BAK")), QString::fromUtf8(c.backup));
  }
}

// The backup and the archive replace the program's extension: "desk.bin"
// is updated from "desk.zip" and leaves "desk.BAK".
TEST_F(AtualizacaoTest, NamesTheArchiveAndTheBackupAfterTheProgramWithoutItsExtension) {
  const QString programa = pastas.Programa + QStringLiteral("/desk.bin");
  ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(programa, QStringLiteral("v1")));
  teste::DefineData(programa, kPrograma);
  ftp.Pasta[QStringLiteral("desk.bin.zip")] = {kPrograma.addSecs(600), ZipBom()};
  ftp.Pasta[QStringLiteral("desk.zip")] = {kPrograma.addSecs(60),
                                           Zip({{"desk.bin", teste::Programa(QStringLiteral("v2")), true, 0100644}})};
  TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, tela, [this] { return agora; }}, programa,
                 pastas.Trabalho};
  EXPECT_EQ(a.NomeBackup(), pastas.Trabalho + QStringLiteral("/desk.BAK"));
  EXPECT_EQ(a.NomeArquivo(), pastas.Trabalho + QStringLiteral("/desk.zip"));

  EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado);
  EXPECT_EQ(ftp.Baixados, QStringList{"desk.zip"});
  EXPECT_EQ(teste::ExecutaPrograma(programa, pastas.Trabalho), QStringLiteral("v2"));
  EXPECT_EQ(teste::Le(pastas.Trabalho + QStringLiteral("/desk.BAK")), teste::Programa(QStringLiteral("v1")));
  EXPECT_EQ(atualizacao.NomeBackup(), pastas.Trabalho + QStringLiteral("/prog.BAK"));  // no extension: added
}

TEST_F(AtualizacaoTest, NeverRunsTwiceAtOnce) {
  Publica(QStringLiteral("prog.zip"), 60, ZipBom());
  QList<R> dentro;
  bool ocupado = false;
  bool interrompivelAoBaixar = false;
  bool interrompivelAoIniciar = true;
  tela.AoProgredir = [&] {
    ocupado = atualizacao.Ocupado();
    interrompivelAoBaixar = atualizacao.Interrompivel();
    dentro << atualizacao.VerificaAtualizacao();
  };
  // While the new version starts, the check can no longer be stopped.
  tela.AoAguardar = [&] { interrompivelAoIniciar = atualizacao.Interrompivel(); };
  EXPECT_FALSE(atualizacao.Ocupado());
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raAtualizado);
  EXPECT_TRUE(ocupado);
  EXPECT_TRUE(interrompivelAoBaixar);
  EXPECT_GT(tela.Esperas, 0);
  EXPECT_FALSE(interrompivelAoIniciar);
  EXPECT_FALSE(atualizacao.Interrompivel());
  ASSERT_FALSE(dentro.isEmpty());
  EXPECT_EQ(dentro.count(R::raIgnorada), dentro.size());
  EXPECT_EQ(ftp.Listagens, 1);
  EXPECT_FALSE(atualizacao.Ocupado());
}

// The error dialog re-activates the window; the check must not answer with
// the same failure again and again.
TEST_F(AtualizacaoTest, PausesAfterAFailure) {
  ftp.Queda = QStringLiteral("fora do ar");
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raFalha);
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raIgnorada);
  agora += TAtualizacao::kPausaAposFalhaMs - 1;
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raIgnorada);
  EXPECT_EQ(ftp.Listagens, 1);
  EXPECT_EQ(tela.Erros.size(), 1);

  agora += 1;
  ftp.Queda.clear();
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raSemAtualizacao);
  EXPECT_EQ(ftp.Listagens, 2);
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raSemAtualizacao);  // no pause after success
  EXPECT_EQ(ftp.Listagens, 3);
}

// What a desk killed half-way leaves in the program's folder, made by
// hand: the next check, with nothing newer on the server, undoes what the
// journal says was begun, keeps what a confirmed update put in, and
// removes the staging folder.
TEST_F(AtualizacaoSobreArquivosTest, TheNextCheckUndoesOrFinishesWhatAKilledDeskLeft) {
  const QString preparo = pastas.Programa + "/.prog.novo-XyZ123";
  const QString leia = pastas.Programa + "/leia.txt";
  const QString tabela = pastas.Programa + "/dados/tabela.txt";
  const auto linha = [](const char* aTexto) { return QByteArray(aTexto) + '\n'; };
  struct Caso {
    const char* rotulo;
    std::function<void(QByteArray& aDiario)> deixa;  // what the killed desk left, its journal so far
    bool mantida;  // the update stays
  };
  const Caso casos[] = {
      {"killed while downloading",
       [&](QByteArray&) { teste::Grava(preparo + "/prog.zip", "PK parcial"); }, false},
      {"killed while unpacking, before the journal",
       [&](QByteArray& d) { d.clear(); teste::Grava(preparo + "/novos/dados/tabela.txt", "meio"); }, false},
      {"killed between the second name and the move",
       [&](QByteArray& d) {
         d += linha("I") + linha("R leia.txt");
         teste::Grava(preparo + "/novos/leia.txt", "novo leia");
         QDir().mkpath(preparo + "/guardados");
         ASSERT_EQ(::link(QFile::encodeName(leia).constData(),
                          QFile::encodeName(preparo + "/guardados/leia.txt").constData()), 0);
       }, false},
      {"killed after a file replaced, a file added and a folder made",
       [&](QByteArray& d) {
         d += linha("I") + linha("D extras") + linha("N extras/novo.txt") + linha("R dados/tabela.txt");
         teste::Grava(preparo + "/guardados/dados/tabela.txt", teste::Le(tabela));
         teste::DefineData(preparo + "/guardados/dados/tabela.txt", QFileInfo(tabela).lastModified());
         teste::Grava(tabela, "tabela nova");
         teste::Grava(pastas.Programa + "/extras/novo.txt", "novo");
         QDir().mkpath(preparo + "/novos");
       }, false},
      {"killed with the backup half made",
       [&](QByteArray& d) {
         d += linha("I") + linha("B 1");
         teste::Grava(preparo + "/backup-anterior", teste::Le(backup));
         teste::DefineData(preparo + "/backup-anterior", QFileInfo(backup).lastModified());
         teste::Grava(pastas.Trabalho + "/.prog.BAK.novo.parcial", "meia copia");
       }, false},
      {"killed after the new program confirmed",
       [&](QByteArray& d) {
         d += linha("I") + linha("R leia.txt") + linha("C");
         teste::Grava(preparo + "/guardados/leia.txt", "velho leia.txt");
         teste::Grava(leia, "novo leia");
       }, true},
  };
  ftp.Pasta.clear();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    const auto antes = teste::Retrato(pastas.Raiz.path());
    QDir().mkpath(preparo);
    QByteArray diario = linha(QByteArray("T ") + QUrl::toPercentEncoding(backup, "/").constData());
    c.deixa(diario);
    if (!diario.isEmpty()) teste::Grava(preparo + "/diario", diario + "C parte");  // a line cut by the kill
    const auto deixado = teste::Retrato(pastas.Raiz.path());

    EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raSemAtualizacao);

    EXPECT_TRUE(tela.Erros.isEmpty()) << tela.Erros.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(preparo));
    EXPECT_FALSE(QFileInfo::exists(pastas.Trabalho + "/.prog.BAK.novo.parcial"));
    if (c.mantida) {
      auto esperado = deixado;
      for (auto it = esperado.begin(); it != esperado.end();)
        it = it.key().startsWith(QLatin1String("prog/.prog.novo-")) ? esperado.erase(it) : std::next(it);
      EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), esperado);
      teste::Grava(leia, "velho leia.txt");  // as it was for the next case
      QFile::setPermissions(leia, QFileDevice::ReadOwner);
    } else {
      EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    }
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
  }
}

// A guard that dies without a word (killed while the new program came up)
// leaves its journal to the desk that started it, which ends it at once
// rather than after its pause: kept when the new program confirmed on its
// own, undone otherwise, every replaced file back.
TEST_F(AtualizacaoSobreArquivosTest, TheDeskEndsAtOnceWhatADeadGuardLeft) {
  struct Caso {
    const char* rotulo;
    bool confirmou;  // the new program wrote its word in the journal itself
    int desfeitos;   // -1: the guard never began to undo; else it died after marking the undo and this many steps
  };
  const Caso casos[] = {
      {"it never did", false, -1},
      {"the guard died as it began to undo", false, 0},
      {"the guard died after putting the old program back", false, 1},
      {"the new program confirmed", true, -1},  // last: the desk then ends
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    agora += TAtualizacao::kPausaAposFalhaMs;  // past the pause of the row before
    tela.Erros.clear();
    const auto antes = teste::Retrato(pastas.Raiz.path());
    processos.Guarda = [&](IArquivos& aArquivos, const TConclusao& aConclusao) {
      TInstalacao instalacao(aArquivos, aConclusao.Preparo);
      instalacao.Parte();
      if (c.confirmou) instalacao.Confirma();
      if (c.desfeitos >= 0) instalacao.Abandona(false);
      if (c.desfeitos >= 1) {
        // The last step first: the program's own replacement.
        const QString preparo = aConclusao.Preparo;
        aArquivos.Renomeia(preparo + QStringLiteral("/guardados/prog"), pastas.ArquivoPrograma);
      }
      return QStringLiteral("O processo que acompanhava o início da nova versão terminou sem informar o resultado");
    };
    const R r = atualizacao.VerificaAtualizacao();
    EXPECT_TRUE(QDir(pastas.Programa).entryList({QStringLiteral(".prog.novo-*")}, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
    if (c.confirmou) {
      EXPECT_EQ(r, R::raAtualizado);
      EXPECT_TRUE(tela.Erros.isEmpty()) << tela.Erros.join('\n').toStdString();
      EXPECT_EQ(tela.Encerramentos, 1);
      EXPECT_EQ(Executa(), QStringLiteral("v2"));
      EXPECT_EQ(teste::Le(pastas.Programa + "/leia.txt"), QByteArray("novo leia"));
    } else {
      EXPECT_EQ(r, R::raFalha);
      EXPECT_EQ(tela.Erros, QStringList{QStringLiteral(
                                "O processo que acompanhava o início da nova versão terminou sem informar o "
                                "resultado\nA nova versão não confirmou que abriu; a versão anterior foi restaurada")});
      EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
      EXPECT_EQ(Executa(), QStringLiteral("v1"));
    }
  }
}

// A leftover that cannot be cleared stops the check before the server is
// asked, naming its folder and the step that failed, and stays as it was.
TEST_F(AtualizacaoSobreArquivosTest, ALeftoverThatCannotBeClearedStopsTheCheckNamingIt) {
  const QString preparo = pastas.Programa + "/.prog.novo-XyZ123";
  ASSERT_NO_FATAL_FAILURE(teste::Grava(preparo + "/prog.zip", "PK parcial"));
  arquivos.Recusa = [](const QString& op, const QString&, const QString&) {
    return op == QLatin1String("RemovePasta");
  };
  const auto deixado = teste::Retrato(pastas.Raiz.path());
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raFalha);
  EXPECT_EQ(tela.Erros, QStringList{QStringLiteral("Não foi possível desfazer a atualização interrompida que está em "
                                                   "%1:\nRemovePasta recusado: %1 ")
                                        .arg(preparo)});
  EXPECT_EQ(ftp.Listagens, 0);
  EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), deixado);
}

// Two desks run from one folder: while one holds the folder's lock the
// other skips its check, without a word and without touching the server.
TEST_F(AtualizacaoTest, SkipsTheCheckWhileAnotherUpdaterHoldsTheFolder) {
  Publica(QStringLiteral("prog.zip"), 60, ZipBom());
  const auto antes = teste::Retrato(pastas.Raiz.path());
  {
    TArquivosLocais outroDesk;
    const std::shared_ptr<void> trava = outroDesk.Trava(pastas.Programa);
    ASSERT_TRUE(trava);
    EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raIgnorada);
    EXPECT_EQ(ftp.Listagens, 0);
    EXPECT_TRUE(tela.Erros.isEmpty());
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    EXPECT_FALSE(arquivos.Trava(pastas.Programa));  // held in this process too
  }
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raAtualizado);
  EXPECT_EQ(Executa(), QStringLiteral("v2"));
}

// A symbolic link of the program's folder on an entry's way is refused,
// naming it, before anything moves; a link the archive does not reach stays
// as it is.
TEST_F(AtualizacaoTest, NeverWritesThroughASymbolicLinkOfTheProgramsFolder) {
  const QString vizinha = pastas.Vizinha;
  struct Caso {
    const char* rotulo;
    const char* link;   // in the program's folder
    QString alvo;
    bool recusa;
  };
  const Caso casos[] = {
      {"a folder of the archive", "dados", vizinha, true},
      {"a file of the archive", "dados", vizinha + "/dados.txt", true},
      {"a link the archive does not reach", "atalho", vizinha, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    teste::TPastas p{QStringLiteral("prog")};
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(p.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(p.ArquivoPrograma, kPrograma);
    const QString link = p.Programa + QLatin1Char('/') + QString::fromUtf8(c.link);
    const QString alvo = QString(c.alvo).replace(pastas.Vizinha, p.Vizinha);
    ASSERT_TRUE(QFile::link(alvo, link));
    teste::TTelaGravada t;
    TFtpFalso servidor;
    const QString entrada = c.alvo.endsWith("dados.txt") ? "dados" : "dados/tabela.txt";
    servidor.Pasta[QStringLiteral("prog.zip")] = {
        kPrograma.addSecs(60), Zip({{"prog", teste::Programa(QStringLiteral("v2")), true, 0100755}, {entrada, "escrito"}})};
    TAtualizacao a{TServicosAtualizacao{servidor, zip, arquivos, processos, t}, p.ArquivoPrograma, p.Trabalho};
    const auto antes = teste::Retrato(p.Raiz.path());

    EXPECT_EQ(a.VerificaAtualizacao(), c.recusa ? R::raFalha : R::raAtualizado);

    if (c.recusa) {
      EXPECT_EQ(t.Erros, QStringList{QStringLiteral("Erro na descompactação !\nAtualização recusada: %1 é um link "
                                                    "simbólico na pasta do programa")
                                         .arg(link)});
      EXPECT_EQ(teste::Retrato(p.Raiz.path()), antes);
      EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v1"));
    } else {
      EXPECT_TRUE(t.Erros.isEmpty()) << t.Erros.join('\n').toStdString();
      EXPECT_EQ(QFileInfo(link).symLinkTarget(), alvo);
      EXPECT_EQ(teste::Le(p.Vizinha + "/dados.txt"), QByteArray("intocado"));
      EXPECT_EQ(QDir(p.Vizinha).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"dados.txt"});
    }
  }
}

// The working folder on another file system: hard links fail there with
// EXDEV, and the backup becomes a synced copy with the program's time and
// permissions; a later undo brings the earlier backup back the same way.
TEST_F(AtualizacaoSobreArquivosTest, KeepsTheBackupByCopyAcrossFileSystems) {
  arquivos.OutroSistema = true;
  const auto antes = teste::Retrato(pastas.Raiz.path());
  const QString programaAntes = teste::Retrato(pastas.Programa).value(QStringLiteral("prog"));
  processos.Recusa = true;
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raFalha);
  EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);

  processos.Recusa = false;
  agora += TAtualizacao::kPausaAposFalhaMs;
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raAtualizado);
  EXPECT_TRUE(tela.Erros.size() == 1) << tela.Erros.join('\n').toStdString();
  EXPECT_EQ(Executa(), QStringLiteral("v2"));
  EXPECT_EQ(teste::Retrato(pastas.Trabalho).value(QStringLiteral("prog.BAK")), programaAntes);
  EXPECT_EQ(QDir(pastas.Trabalho).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"prog.BAK"});
}

// The operator leaves during the download: the check stops it, cleans up
// and shows nothing; the program's folder is as it was.
TEST_F(AtualizacaoTest, StopsTheDownloadWhenAskedAndLeavesNothing) {
  Publica(QStringLiteral("prog.zip"), 60, ZipBom());
  const auto antes = teste::Retrato(pastas.Raiz.path());
  tela.AoProgredir = [&] {
    if (tela.Posicoes.size() == 2) atualizacao.Interrompe();
  };
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raInterrompida);
  EXPECT_TRUE(tela.Erros.isEmpty());
  EXPECT_FALSE(tela.Visivel);
  EXPECT_EQ(tela.Posicoes.size(), 2);
  EXPECT_TRUE(processos.Iniciados.isEmpty());
  EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
  // Nothing pauses: the next check runs.
  tela.AoProgredir = nullptr;
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raAtualizado);
}

// Leaving while the server is asked (the listing, a file's details) stops
// the request and shows nothing; the next check runs as usual.
TEST_F(AtualizacaoTest, LeavingWhileTheServerIsAskedStopsAndShowsNothing) {
  Publica(QStringLiteral("prog.zip"), 60, ZipBom());
  const auto antes = teste::Retrato(pastas.Raiz.path());
  for (int pedido : {1, 2}) {
    SCOPED_TRACE(pedido == 1 ? "listing" : "details");
    int pedidos = 0;
    ftp.AoPedir = [&] {
      if (++pedidos == pedido) atualizacao.Interrompe();
    };
    EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raInterrompida);
    EXPECT_TRUE(tela.Erros.isEmpty()) << tela.Erros.join('\n').toStdString();
    EXPECT_TRUE(ftp.Baixados.isEmpty());
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
  }
  ftp.AoPedir = nullptr;
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raAtualizado);
}

// The operator leaves while the archive unpacks, before its first file or
// in the middle of its big entry: the unpacking stops short of its end,
// nothing is shown, and the test folder is as it was, with no staging
// folder.
TEST_F(AtualizacaoTest, LeavingDuringTheUnpackingStopsItAndLeavesTheFolderAsItWas) {
  const QByteArray tabela(16 * 1024 * 1024, 'q');
  Publica(QStringLiteral("prog.zip"), 60,
          Zip({{"prog", teste::Programa(QStringLiteral("v2")), true, 0100755}, {"dados/tabela.bin", tabela}}));
  teste::Grava(pastas.Programa + QStringLiteral("/dados.txt"), "antigo");
  for (const qint64 apos : {qint64{-1}, qint64{64 * 1024}}) {
    SCOPED_TRACE(apos < 0 ? "at once" : "in the middle");
    const auto antes = teste::Retrato(pastas.Raiz.path());
    teste::TTelaGravada t;
    TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, t}, pastas.ArquivoPrograma, pastas.Trabalho};
    t.AoProgredir = [&] {
      if (t.Fases.size() == 2 && t.Fases[1].Posicoes.last() > apos && t.Fases[1].Posicoes.last() < t.Fases[1].Maximo)
        a.Interrompe();
    };
    EXPECT_EQ(a.VerificaAtualizacao(), R::raInterrompida);
    EXPECT_TRUE(t.Erros.isEmpty());
    EXPECT_FALSE(t.Visivel);
    ASSERT_EQ(t.Fases.size(), 2);
    EXPECT_LT(t.Fases[1].Posicoes.last(), t.Fases[1].Maximo);
    EXPECT_TRUE(processos.Iniciados.isEmpty());
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
  }
}

// The real ZIP reader, counting the archives it unpacks.
struct TZipContado : IZip {
  IZip& Real;
  int Extracoes = 0;
  explicit TZipContado(IZip& aReal) : Real(aReal) {}
  void Extrai(const QByteArray& aDados, const QString& aArquivo, const QString& aPasta,
              const TZipProgresso& aProgresso) override {
    ++Extracoes;
    Real.Extrai(aDados, aArquivo, aPasta, aProgresso);
  }
};

// Notes what the check hands the verifier, and how many archives had been
// unpacked by then, and lets the real verifier decide; AposVerificar runs
// once it has (a test changes the disk there).
struct TAssinaturaGravada : IAssinatura {
  IAssinatura* Real = nullptr;
  const TZipContado* Zip = nullptr;
  QByteArray Arquivo, Assinatura;
  int ExtracoesAntes = -1;
  std::function<void()> AposVerificar;
  using IAssinatura::Verifica;
  void Verifica(const QByteArray& aDados, const QByteArray& aAssinatura) override {
    Arquivo = aDados;
    Assinatura = aAssinatura;
    ExtracoesAntes = Zip->Extracoes;
    Real->Verifica(aDados, aAssinatura);
    if (AposVerificar) AposVerificar();
  }
};

const QString kRecusada =
    QStringLiteral("Atualização recusada: a assinatura do arquivo de atualização não foi confirmada !\n");

// An installation with an update key: the server's archives come with
// signatures made by the openssl command line.
class AtualizacaoAssinadaTest : public AtualizacaoTest {
 protected:
  teste::TChaveTeste chave, outraChave;
  TZipContado zipContado{zip};
  TAssinaturaEd25519 verificador{chave.Publica};
  TAssinaturaGravada gravada;

  void SetUp() override {
    ASSERT_TRUE(chave.Erro.isEmpty()) << chave.Erro.toStdString();
    ASSERT_TRUE(outraChave.Erro.isEmpty()) << outraChave.Erro.toStdString();
    AtualizacaoTest::SetUp();
    gravada.Real = &verificador;
    gravada.Zip = &zipContado;
  }
  TServicosAtualizacao Servicos(IFtp& aFtp, teste::TProcessosGravados& aProcessos, teste::TTelaGravada& aTela) {
    TServicosAtualizacao s{aFtp, zipContado, arquivos, aProcessos, aTela, [this] { return agora; }};
    s.Assinatura = &gravada;
    return s;
  }
};

TEST_F(AtualizacaoAssinadaTest, InstallsASignedArchiveVerifiedBeforeItIsUnpacked) {
  struct Caso {
    const char* rotulo;
    const char* arquivo;
    const char* assinatura;
  };
  const Caso casos[] = {
      {"the names as the program expects them", "prog.zip", "prog.zip.sig"},
      {"the names in other case", "PROG.ZIP", "Prog.Zip.SIG"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    teste::TPastas p{QStringLiteral("prog")};
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(p.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(p.ArquivoPrograma, kPrograma);
    TFtpFalso servidor;
    teste::TProcessosGravados iniciados;
    teste::TTelaGravada t;
    const QByteArray zipado = ZipBom();
    const QByteArray assinatura = chave.Assinatura(zipado);
    ASSERT_EQ(assinatura.size(), 64);
    servidor.Pasta[QString::fromUtf8(c.arquivo)] = {kPrograma.addSecs(60), zipado};
    servidor.Pasta[QString::fromUtf8(c.assinatura)] = {kPrograma.addSecs(-86400), assinatura};
    const int extracoes = zipContado.Extracoes;
    TAtualizacao a{Servicos(servidor, iniciados, t), p.ArquivoPrograma, p.Trabalho};

    EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado);

    EXPECT_TRUE(t.Erros.isEmpty()) << t.Erros.join('\n').toStdString();
    EXPECT_EQ(servidor.Baixados, (QStringList{QString::fromUtf8(c.arquivo), QString::fromUtf8(c.assinatura)}));
    EXPECT_EQ(gravada.Arquivo, zipado);
    EXPECT_EQ(gravada.Assinatura, assinatura);
    EXPECT_EQ(gravada.ExtracoesAntes, extracoes);  // verified before the unpacking
    EXPECT_EQ(zipContado.Extracoes, extracoes + 1);
    EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v2"));
    EXPECT_EQ(iniciados.Iniciados, QStringList{p.ArquivoPrograma});
    EXPECT_EQ(QDir(p.Programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"dados", "prog"}));
    EXPECT_EQ(QDir(p.Trabalho).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"prog.BAK"});
  }
}

// The downloaded archive is replaced on disk once its signature has been
// verified, in place or by another file renamed over it: what is unpacked
// is still the archive that was verified.
TEST_F(AtualizacaoAssinadaTest, UnpacksTheBytesItVerifiedWhateverReplacesTheFileMeanwhile) {
  const QByteArray zipado = ZipBom();
  const QByteArray trocado = Zip({{"prog", teste::Programa(QStringLiteral("v3")), true, 0100755},
                                  {"dados/tabela.txt", "trocado"}});
  // The archive in the staging folder the check made.
  const auto baixado = [](const QString& aPasta) {
    const QStringList preparos = QDir(aPasta).entryList({QStringLiteral(".prog.novo-*")}, QDir::Dirs | QDir::Hidden);
    return preparos.size() == 1 ? aPasta + QLatin1Char('/') + preparos[0] + QStringLiteral("/prog.zip") : QString();
  };
  struct Caso {
    const char* rotulo;
    std::function<void(const QString& aArquivo)> troca;
  };
  const Caso casos[] = {
      {"written over in place", [&](const QString& a) { teste::Grava(a, trocado); }},
      {"another file renamed over it",
       [&](const QString& a) {
         teste::Grava(a + QStringLiteral(".outro"), trocado);
         ASSERT_EQ(::rename(QFile::encodeName(a + QStringLiteral(".outro")).constData(),
                            QFile::encodeName(a).constData()),
                   0);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    teste::TPastas p{QStringLiteral("prog")};
    ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(p.ArquivoPrograma, QStringLiteral("v1")));
    teste::DefineData(p.ArquivoPrograma, kPrograma);
    TFtpFalso servidor;
    servidor.Pasta[QStringLiteral("prog.zip")] = {kPrograma.addSecs(60), zipado};
    servidor.Pasta[QStringLiteral("prog.zip.sig")] = {kPrograma, chave.Assinatura(zipado)};
    teste::TProcessosGravados iniciados;
    teste::TTelaGravada t;
    QString trocadoEm;
    gravada.AposVerificar = [&] {
      trocadoEm = baixado(p.Programa);
      if (!trocadoEm.isEmpty()) c.troca(trocadoEm);
    };
    TAtualizacao a{Servicos(servidor, iniciados, t), p.ArquivoPrograma, p.Trabalho};

    EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado) << t.Erros.join('\n').toStdString();
    gravada.AposVerificar = {};

    EXPECT_FALSE(trocadoEm.isEmpty()) << "no archive to replace";
    EXPECT_EQ(gravada.Arquivo, zipado);
    EXPECT_EQ(teste::ExecutaPrograma(p.ArquivoPrograma, p.Trabalho), QStringLiteral("v2"));
    EXPECT_EQ(teste::Le(p.Programa + QStringLiteral("/dados/tabela.txt")).size(), 200000);
  }
}

// Each refusal shows one dialog, unpacks nothing, starts nothing and leaves
// the whole test folder as it was, the old program in its place and
// runnable; only what was downloaded came and went.
TEST_F(AtualizacaoAssinadaTest, RefusesAnArchiveWithoutTheKeysSignatureAndKeepsTheOldProgram) {
  const QByteArray zipado = ZipBom();
  QByteArray alterado = zipado;
  alterado[zipado.size() / 2] = static_cast<char>(alterado[zipado.size() / 2] ^ 0x01);
  const QByteArray assinatura = chave.Assinatura(zipado);
  ASSERT_EQ(assinatura.size(), 64);
  TAssinaturaEd25519 semArquivo{pastas.Raiz.filePath(QStringLiteral("nao-existe.pem"))};
  TAssinaturaEd25519 chavePrivada{chave.Privada};
  const QString naoConfere = kRecusada +
                             QStringLiteral("A assinatura não confere com o arquivo baixado e a chave de atualização ") +
                             chave.Publica;
  struct Caso {
    const char* rotulo;
    QByteArray arquivo;
    std::optional<QByteArray> assinatura;  // none: the server has no prog.zip.sig
    QString mensagem;
    QStringList baixados;
    IAssinatura* verificador = nullptr;  // the key's when null
  };
  const QStringList ambos{QStringLiteral("prog.zip"), QStringLiteral("prog.zip.sig")};
  const Caso casos[] = {
      {"an unsigned archive", zipado, std::nullopt,
       kRecusada + QStringLiteral("O servidor de atualização não tem a assinatura: prog.zip.sig"), {}},
      {"one byte altered after signing", alterado, assinatura, naoConfere, ambos},
      {"another archive's signature", zipado, chave.Assinatura(ZipBom() + "PK"), naoConfere, ambos},
      {"signed with another key", zipado, outraChave.Assinatura(zipado), naoConfere, ambos},
      {"a cut signature", zipado, assinatura.left(32),
       kRecusada + QStringLiteral("A assinatura tem 32 bytes; uma assinatura Ed25519 tem 64"), {}},
      {"an empty signature", zipado, QByteArray(),
       kRecusada + QStringLiteral("A assinatura tem 0 bytes; uma assinatura Ed25519 tem 64"), {}},
      {"a key file that is not there", zipado, assinatura,
       kRecusada + QStringLiteral("Não foi possível ler a chave de atualização: %1 (arquivo ou pasta inexistente)")
                       .arg(semArquivo.ArquivoChave()),
       ambos, &semArquivo},
      {"the private key in place of the public one", zipado, assinatura,
       kRecusada +
           QStringLiteral("A chave de atualização %1 não é uma chave pública Ed25519 em PEM").arg(chave.Privada),
       ambos, &chavePrivada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    ftp = TFtpFalso();
    tela = teste::TTelaGravada();
    agora += TAtualizacao::kPausaAposFalhaMs;
    gravada.Real = c.verificador ? c.verificador : &verificador;
    Publica(QStringLiteral("prog.zip"), 60, c.arquivo);
    if (c.assinatura) Publica(QStringLiteral("prog.zip.sig"), 0, *c.assinatura);
    const int extracoes = zipContado.Extracoes;
    const auto antes = teste::Retrato(pastas.Raiz.path());
    TAtualizacao a{Servicos(ftp, processos, tela), pastas.ArquivoPrograma, pastas.Trabalho};

    EXPECT_EQ(a.VerificaAtualizacao(), R::raFalha);

    EXPECT_EQ(tela.Erros, QStringList{c.mensagem});
    EXPECT_EQ(ftp.Baixados, c.baixados);
    EXPECT_EQ(zipContado.Extracoes, extracoes);
    EXPECT_TRUE(processos.Iniciados.isEmpty());
    EXPECT_EQ(tela.Encerramentos, 0);
    EXPECT_FALSE(tela.Visivel);
    EXPECT_GE(ftp.Desconexoes, 1);
    EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
  }
}

// A window that notes when it paints.
struct TJanelaPintada : QWidget {
  QElapsedTimer Relogio;
  QList<qint64> Pinturas;  // ms of the clock
  void paintEvent(QPaintEvent*) override { Pinturas << Relogio.elapsed(); }
};

// The wired screen, noting when the unpacking (the bar's second phase)
// begins and ends.
struct TTelaMedida : TTelaQt {
  using TTelaQt::TTelaQt;
  QElapsedTimer* Relogio = nullptr;
  int Fases = 0;
  qint64 Maximo = -1, Inicio = -1, Fim = -1;
  void MostraProgresso(qint64 m) override {
    TTelaQt::MostraProgresso(m);
    if (++Fases == 2) {
      Maximo = m;
      Inicio = Relogio->elapsed();
    }
  }
  void Progresso(qint64 p) override {
    TTelaQt::Progresso(p);
    if (Fases == 2 && p == Maximo && Fim < 0) Fim = Relogio->elapsed();
  }
  // The test program goes on: the application is not asked to end.
  int Encerramentos = 0;
  void Encerra() override { ++Encerramentos; }
};

// A large archive unpacks while the window, asking for a repaint every
// 20 ms, keeps painting; the longest gap between two paintings during the
// unpacking is printed (no bound is asserted: machines differ).
TEST_F(AtualizacaoTest, TheWindowPaintsWhileALargeArchiveUnpacks) {
  const qint64 tamanho = 256LL * 1024 * 1024;
  Publica(QStringLiteral("prog.zip"), 60,
          Zip({{"prog", teste::Programa(QStringLiteral("v2")), true, 0100755},
               {"dados/grande.bin", QByteArray(tamanho, '\0')}}));
  TJanelaPintada janela;
  auto* barra = new QProgressBar(&janela);
  janela.resize(300, 100);
  janela.Relogio.start();
  janela.show();
  QTimer redesenha;
  QObject::connect(&redesenha, &QTimer::timeout, [&] { janela.update(); });
  redesenha.start(20);
  TTelaMedida t(&janela, barra);
  t.Relogio = &janela.Relogio;
  TAtualizacao a{TServicosAtualizacao{ftp, zip, arquivos, processos, t}, pastas.ArquivoPrograma, pastas.Trabalho};

  EXPECT_EQ(a.VerificaAtualizacao(), R::raAtualizado);
  EXPECT_EQ(t.Encerramentos, 1);

  EXPECT_EQ(t.Maximo, tamanho + teste::Programa(QStringLiteral("v2")).size());
  ASSERT_GE(t.Inicio, 0);
  ASSERT_GE(t.Fim, t.Inicio);
  QList<qint64> durante;
  for (qint64 m : janela.Pinturas)
    if (m >= t.Inicio && m <= t.Fim) durante << m;
  EXPECT_GE(durante.size(), 2) << "unpacking took " << t.Fim - t.Inicio << " ms";
  qint64 maiorIntervalo = durante.isEmpty() ? t.Fim - t.Inicio : 0;
  for (qsizetype i = 0; i + 1 < durante.size(); ++i)
    maiorIntervalo = std::max(maiorIntervalo, durante[i + 1] - durante[i]);
  if (!durante.isEmpty())
    maiorIntervalo = std::max({maiorIntervalo, durante.first() - t.Inicio, t.Fim - durante.last()});
  std::printf("unpacking %lld MiB: %lld ms, %lld paintings, longest gap %lld ms\n",
              tamanho >> 20, t.Fim - t.Inicio, durante.size(), maiorIntervalo);
  EXPECT_EQ(teste::Le(pastas.Programa + QStringLiteral("/dados/grande.bin")).size(), tamanho);
}

}  // namespace
