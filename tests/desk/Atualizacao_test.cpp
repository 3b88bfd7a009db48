// The update check over an in-memory FTP server, the real ZIP reader and the
// real file system (with chosen operations refused).
#include "desk/Atualizacao.h"

#include <gtest/gtest.h>

#include "AtualizacaoTeste.h"
#include "desk/AtualizacaoErros.h"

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
  int Listagens = 0, Desconexoes = 0;
  QStringList PastasListadas, Baixados;

  const TArquivo& Procura(const QString& aPasta, const QString& aNome) {
    if (!Queda.isEmpty()) throw ECobException(Queda);
    if (aPasta != TAtualizacao::kPastaAtualizacoes || !Pasta.contains(aNome))
      throw ECobException(QStringLiteral("550 não encontrado: ") + aNome);
    return Pasta[aNome];
  }
  QStringList Lista(const QString& aPasta) override {
    ++Listagens;
    PastasListadas << aPasta;
    if (!Queda.isEmpty()) throw ECobException(Queda);
    return Pasta.keys();
  }
  TFtpArquivo Detalhes(const QString& aPasta, const QString& aNome) override {
    const TArquivo& a = Procura(aPasta, aNome);
    return TFtpArquivo{aNome, a.Data, a.Dados.size()};
  }
  qint64 Baixa(const QString& aPasta, const QString& aNome, const QString& aDestino,
               const TFtpProgresso& aProgresso) override {
    const QByteArray dados = Procura(aPasta, aNome).Dados;
    Baixados << aNome;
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
    EXPECT_EQ(t.Maximo, zipado.size());
    ASSERT_FALSE(t.Posicoes.isEmpty());
    EXPECT_EQ(t.Posicoes.last(), zipado.size());
    EXPECT_TRUE(std::is_sorted(t.Posicoes.begin(), t.Posicoes.end()));
    EXPECT_FALSE(t.Visivel);
    EXPECT_GE(servidor.Desconexoes, 1);
    EXPECT_EQ(a.VerificaAtualizacao(), R::raIgnorada);  // the application is ending
    EXPECT_EQ(servidor.Listagens, 1);
  }
}

// Every failure shows one dialog and leaves the old program in its place,
// runnable; most leave no trace at all.
TEST_F(AtualizacaoTest, FailuresLeaveTheOldProgramRunnable) {
  const QString vizinho = pastas.Vizinha + QStringLiteral("/dados.txt");
  const QString programa = pastas.ArquivoPrograma;
  struct Caso {
    const char* rotulo;
    std::function<void()> prepara;
    QString mensagem;
    bool semRastro;     // the whole test folder as it was
    bool barraMostrada;
  };
  const Caso casos[] = {
      {"server down", [&] { ftp.Queda = QStringLiteral("Falha no servidor de atualização x:21: recusado"); },
       QStringLiteral("Falha no servidor de atualização x:21: recusado"), true, false},
      {"program cannot be moved aside",
       [&] { arquivos.Recusa = [&](const QString& op, const QString& de, const QString&) {
               return op == QLatin1String("Renomeia") && de == programa;
             }; },
       AtualizacaoErros::kRenomearAplicativo, true, false},
      {"download cut", [&] { ftp.CortaEm = 100000; }, AtualizacaoErros::kDescompactacao, true, true},
      {"download ends short", [&] { ftp.Falta = 7; }, AtualizacaoErros::kDescompactacao, true, true},
      {"corrupt archive",
       [&] {
         QByteArray& z = ftp.Pasta[QStringLiteral("prog.zip")].Dados;
         const auto [inicio, tamanho] = teste::DadosPrimeiraEntrada(z);
         z[inicio + tamanho / 2] = static_cast<char>(z[inicio + tamanho / 2] ^ 0x33);
       },
       AtualizacaoErros::kDescompactacao, true, true},
      {"entry climbing out of the folder",
       [&] { Publica(QStringLiteral("prog.zip"), 60,
                     Zip({{"prog", "v2"}, {"../../vizinha/dados.txt", "sobrescrito"}})); },
       AtualizacaoErros::kDescompactacao, true, true},
      {"absolute entry",
       [&] { Publica(QStringLiteral("prog.zip"), 60, Zip({{"prog", "v2"}, {vizinho, "sobrescrito"}})); },
       AtualizacaoErros::kDescompactacao, true, true},
      {"archive without the program",
       [&] { Publica(QStringLiteral("prog.zip"), 60, Zip({{"outro", "x"}})); },
       AtualizacaoErros::kDescompactacao, true, true},
      {"time cannot be set",
       [&] { arquivos.Recusa = [](const QString& op, const QString&, const QString&) {
               return op == QLatin1String("DefineDataModificacao");
             }; },
       AtualizacaoErros::kDescompactacao, true, true},
      {"new program cannot be moved into place",
       [&] { arquivos.Recusa = [&](const QString& op, const QString& de, const QString& para) {
               return op == QLatin1String("Renomeia") && para == programa && de.contains(QLatin1String(".novo-"));
             }; },
       AtualizacaoErros::kDescompactacao, false, true},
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

    EXPECT_EQ(tela.Erros, QStringList{c.mensagem});
    EXPECT_EQ(tela.Maximo >= 0, c.barraMostrada);
    EXPECT_FALSE(tela.Visivel);
    EXPECT_EQ(tela.Encerramentos, 0);
    EXPECT_TRUE(processos.Iniciados.isEmpty());
    EXPECT_GE(ftp.Desconexoes, 1);
    arquivos.Recusa = nullptr;
    EXPECT_EQ(Executa(), QStringLiteral("v1"));
    EXPECT_EQ(teste::Le(vizinho), QByteArray("intocado"));
    if (c.semRastro) {
      EXPECT_EQ(teste::Retrato(pastas.Raiz.path()), antes);
    } else {
      EXPECT_FALSE(QFile::exists(backup));
      EXPECT_FALSE(QFile::exists(arquivoLocal));
      EXPECT_EQ(QDir(pastas.Programa).entryList({QStringLiteral(".prog.novo-*")},
                                                QDir::AllEntries | QDir::Hidden),
                QStringList{});
    }
  }
}

TEST_F(AtualizacaoTest, SaysSoWhenEvenTheBackupCannotBePutBack) {
  Publica(QStringLiteral("prog.zip"), 60, ZipBom());
  ftp.CortaEm = 50000;
  arquivos.Recusa = [&](const QString& op, const QString& de, const QString&) {
    return op == QLatin1String("Renomeia") && de == backup;
  };
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raFalha);
  ASSERT_EQ(tela.Erros.size(), 1);
  EXPECT_TRUE(tela.Erros[0].startsWith(AtualizacaoErros::kDescompactacao + QLatin1Char('\n')));
  EXPECT_TRUE(tela.Erros[0].contains(backup));
  EXPECT_EQ(teste::Le(backup), teste::Programa(QStringLiteral("v1")));  // kept, for a hand to put back
}

TEST_F(AtualizacaoTest, ANewProgramThatWillNotStartIsReportedAndTheOldOneGoesOn) {
  Publica(QStringLiteral("prog.zip"), 120, ZipBom());
  processos.Recusa = true;
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raFalha);
  EXPECT_EQ(tela.Erros, QStringList{AtualizacaoErros::kIniciarNovaVersao +
                                    QStringLiteral("execução recusada: ") + pastas.ArquivoPrograma});
  EXPECT_EQ(tela.Encerramentos, 0);
  EXPECT_EQ(Executa(), QStringLiteral("v2"));  // installed all the same

  agora += TAtualizacao::kPausaAposFalhaMs;
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raSemAtualizacao);  // stamped: same minute now
}

TEST_F(AtualizacaoTest, NeverRunsTwiceAtOnce) {
  Publica(QStringLiteral("prog.zip"), 60, ZipBom());
  QList<R> dentro;
  bool ocupado = false;
  tela.AoProgredir = [&] {
    ocupado = atualizacao.Ocupado();
    dentro << atualizacao.VerificaAtualizacao();
  };
  EXPECT_FALSE(atualizacao.Ocupado());
  EXPECT_EQ(atualizacao.VerificaAtualizacao(), R::raAtualizado);
  EXPECT_TRUE(ocupado);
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

}  // namespace
