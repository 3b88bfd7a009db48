#include "desk/Arquivos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AtualizacaoTeste.h"
#include "desk/AtualizacaoErros.h"

namespace {

class ArquivosTest : public ::testing::Test {
 protected:
  QTemporaryDir raiz;
  TArquivosLocais arquivos;
  QString Caminho(const char* a) { return raiz.filePath(QString::fromUtf8(a)); }
};

TEST_F(ArquivosTest, RenameReplacesAFileAndMovesFolders) {
  teste::Grava(Caminho("novo"), "novo");
  teste::Grava(Caminho("velho"), "velho");
  arquivos.Renomeia(Caminho("novo"), Caminho("velho"));
  EXPECT_EQ(teste::Le(Caminho("velho")), QByteArray("novo"));
  EXPECT_FALSE(arquivos.Existe(Caminho("novo")));

  teste::Grava(Caminho("p/a.txt"), "a");
  arquivos.Renomeia(Caminho("p"), Caminho("q"));
  EXPECT_EQ(teste::Le(Caminho("q/a.txt")), QByteArray("a"));
}

TEST_F(ArquivosTest, FailuresNameThePath) {
  struct Caso {
    const char* rotulo;
    std::function<void()> operacao;
    QString mensagem;
  };
  const QString falta = Caminho("falta");
  teste::Grava(Caminho("arquivo"), "x");
  const Caso casos[] = {
      {"remove", [&] { arquivos.Remove(falta); }, AtualizacaoErros::kArquivoRemover + falta},
      {"rename", [&] { arquivos.Renomeia(falta, Caminho("b")); }, falta},
      {"read time", [&] { arquivos.DataModificacao(falta); }, AtualizacaoErros::kArquivoData + falta},
      {"set time", [&] { arquivos.DefineDataModificacao(falta, QDateTime::currentDateTimeUtc()); },
       AtualizacaoErros::kArquivoDefinirData + falta},
      {"permissions", [&] { arquivos.CopiaPermissoes(falta, Caminho("arquivo")); },
       AtualizacaoErros::kArquivoPermissoes + Caminho("arquivo")},
      {"folder under a file", [&] { arquivos.CriaPasta(Caminho("arquivo/sub")); },
       AtualizacaoErros::kPastaCriar + Caminho("arquivo/sub")},
      {"list", [&] { arquivos.Conteudo(falta); }, AtualizacaoErros::kPastaListar + falta},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    try {
      c.operacao();
      ADD_FAILURE() << "no failure";
    } catch (const ECobException& e) {
      EXPECT_TRUE(e.Mensagem().contains(c.mensagem)) << e.what();
    }
  }
}

TEST_F(ArquivosTest, SetsTheModificationTimeToTheSecond) {
  teste::Grava(Caminho("a"), "x");
  const QDateTime quando = QDateTime(QDate(2023, 5, 17), QTime(8, 42, 13), QTimeZone::utc());
  arquivos.DefineDataModificacao(Caminho("a"), quando);
  EXPECT_EQ(arquivos.DataModificacao(Caminho("a")).toUTC(), quando);
}

TEST_F(ArquivosTest, ListsFoldersBeforeTheirContentsWithoutFollowingLinks) {
  teste::Grava(Caminho("d/b/c.txt"), "c");
  teste::Grava(Caminho("d/.oculto"), "o");
  teste::Grava(Caminho("d/a-b"), "x");
  teste::Grava(Caminho("fora/x"), "x");
  ASSERT_TRUE(QFile::link(Caminho("fora"), Caminho("d/link")));
  QStringList vistos;
  for (const TItemPasta& i : arquivos.Conteudo(Caminho("d")))
    vistos << i.Caminho + (i.Pasta ? QStringLiteral("/") : QString());
  EXPECT_EQ(vistos, (QStringList{".oculto", "a-b", "b/", "b/c.txt", "link"}));
}

// What the install checks before it moves a file or makes a folder: a link
// to a folder is a folder, a link to a file is not.
TEST_F(ArquivosTest, TellsFoldersFromFiles) {
  teste::Grava(Caminho("p/a.txt"), "a");
  ASSERT_TRUE(QFile::link(Caminho("p"), Caminho("link-pasta")));
  ASSERT_TRUE(QFile::link(Caminho("p/a.txt"), Caminho("link-arquivo")));
  EXPECT_TRUE(arquivos.EhPasta(Caminho("p")));
  EXPECT_TRUE(arquivos.EhPasta(Caminho("link-pasta")));
  EXPECT_FALSE(arquivos.EhPasta(Caminho("p/a.txt")));
  EXPECT_FALSE(arquivos.EhPasta(Caminho("link-arquivo")));
  EXPECT_FALSE(arquivos.EhPasta(Caminho("falta")));
}

TEST_F(ArquivosTest, MakesFreshStagingFoldersAndRemovesThemWhole) {
  const QString a = arquivos.CriaPastaTemporaria(raiz.path(), QStringLiteral(".prog.novo-"));
  const QString b = arquivos.CriaPastaTemporaria(raiz.path(), QStringLiteral(".prog.novo-"));
  EXPECT_NE(a, b);
  EXPECT_EQ(QFileInfo(a).path(), raiz.path());
  EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral(".prog.novo-")));
  teste::Grava(a + QStringLiteral("/x/y"), "y");
  arquivos.RemovePasta(a);
  EXPECT_FALSE(arquivos.Existe(a));
  arquivos.RemovePasta(a);  // already gone: nothing to do
}

// A second name by hard link, or across file systems (EXDEV) a synced copy
// with the same time and permissions, made under a temporary name first.
TEST_F(ArquivosTest, GivesASecondNameByLinkOrByACopyAcrossFileSystems) {
  for (const bool outroSistema : {false, true}) {
    SCOPED_TRACE(outroSistema ? "copy" : "link");
    teste::TArquivosComFalha a;
    a.OutroSistema = outroSistema;
    const QString de = Caminho(outroSistema ? "de-copia" : "de-link");
    const QString para = de + ".BAK";
    teste::Grava(de, "programa");
    QFile::setPermissions(de, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup);
    teste::DefineData(de, QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9, 123)));
    a.Vincula(de, para);
    EXPECT_EQ(teste::Retrato(raiz.path()).value(QFileInfo(para).fileName()),
              teste::Retrato(raiz.path()).value(QFileInfo(de).fileName()));
    struct stat s1, s2;
    ASSERT_EQ(::stat(QFile::encodeName(de).constData(), &s1), 0);
    ASSERT_EQ(::stat(QFile::encodeName(para).constData(), &s2), 0);
    EXPECT_EQ(s1.st_ino == s2.st_ino, !outroSistema);
    EXPECT_FALSE(QFileInfo::exists(para + ".parcial"));
    try {
      a.Vincula(de, para);  // the name is taken
      ADD_FAILURE() << "replaced";
    } catch (const EFalhaDisco& e) {
      EXPECT_EQ(e.Mensagem(), AtualizacaoErros::kArquivoVincular.arg(de, para) + " (já existe)");
    }
  }
}

// A rename between two names of one file leaves only the target.
TEST_F(ArquivosTest, RenameBetweenTwoNamesOfOneFileDropsTheOldName) {
  teste::Grava(Caminho("a"), "um");
  arquivos.Vincula(Caminho("a"), Caminho("b"));
  arquivos.Renomeia(Caminho("b"), Caminho("a"));
  EXPECT_FALSE(QFileInfo::exists(Caminho("b")));
  EXPECT_EQ(teste::Le(Caminho("a")), QByteArray("um"));
}

TEST_F(ArquivosTest, AppendsReadsAndLocksAFolderOnceAtATime) {
  arquivos.Acrescenta(Caminho("diario"), "T x\n");
  arquivos.Acrescenta(Caminho("diario"), "I\n");
  EXPECT_EQ(arquivos.Le(Caminho("diario")), QByteArray("T x\nI\n"));
  std::shared_ptr<void> primeira = arquivos.Trava(raiz.path());
  ASSERT_TRUE(primeira);
  EXPECT_FALSE(TArquivosLocais().Trava(raiz.path()));
  primeira.reset();
  EXPECT_TRUE(TArquivosLocais().Trava(raiz.path()));
  EXPECT_TRUE(arquivos.Nomes(raiz.path()).contains(QStringLiteral("diario")));
}

TEST(TextoErroSistema, SaysItInPortuguese) {
  EXPECT_EQ(cob::TextoErroSistema(ENOSPC), QStringLiteral("sem espaço em disco"));
  EXPECT_EQ(cob::TextoErroSistema(EACCES), QStringLiteral("sem permissão"));
  EXPECT_EQ(cob::TextoErroSistema(99999), QStringLiteral("erro 99999 do sistema"));
}

}  // namespace
