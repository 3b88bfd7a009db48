#include "desk/Arquivos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AtualizacaoTeste.h"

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
  const QString arquivo = Caminho("arquivo");
  teste::Grava(arquivo, "x");
  const Caso casos[] = {
      {"remove", [&] { arquivos.Remove(falta); },
       QStringLiteral("Não foi possível excluir: %1 (arquivo ou pasta inexistente)").arg(falta)},
      {"rename", [&] { arquivos.Renomeia(falta, Caminho("b")); },
       QStringLiteral("Não foi possível renomear %1 para %2: arquivo ou pasta inexistente").arg(falta, Caminho("b"))},
      {"read time", [&] { arquivos.DataModificacao(falta); },
       QStringLiteral("Não foi possível ler a data de: ") + falta},
      {"set time", [&] { arquivos.DefineDataModificacao(falta, QDateTime::currentDateTimeUtc()); },
       QStringLiteral("Não foi possível alterar a data de: %1 (arquivo ou pasta inexistente)").arg(falta)},
      {"permissions", [&] { arquivos.CopiaPermissoes(falta, arquivo); },
       QStringLiteral("Não foi possível copiar as permissões para: ") + arquivo},
      {"folder under a file", [&] { arquivos.CriaPasta(Caminho("arquivo/sub")); },
       QStringLiteral("Não foi possível criar a pasta: %1 (não é uma pasta)").arg(Caminho("arquivo/sub"))},
      {"temporary folder under a file", [&] { arquivos.CriaPastaTemporaria(arquivo, QStringLiteral("t")); },
       QStringLiteral("Não foi possível criar a pasta: %1 (não é uma pasta)").arg(arquivo)},
      {"list", [&] { arquivos.Conteudo(falta); }, QStringLiteral("Não foi possível listar a pasta: ") + falta},
      {"names", [&] { arquivos.Nomes(falta); }, QStringLiteral("Não foi possível listar a pasta: ") + falta},
      {"read", [&] { arquivos.Le(falta); }, QStringLiteral("Não foi possível ler o arquivo: ") + falta},
      {"append", [&] { arquivos.Acrescenta(Caminho("falta/a.txt"), "x"); },
       QStringLiteral("Não foi possível gravar o arquivo: %1 (arquivo ou pasta inexistente)")
           .arg(Caminho("falta/a.txt"))},
      {"lock", [&] { arquivos.Trava(falta); },
       QStringLiteral("Não foi possível travar a pasta: %1 (arquivo ou pasta inexistente)").arg(falta)},
      // The system's own folder of open descriptors refuses removal, even to root.
      {"remove a folder", [&] { arquivos.RemovePasta(QStringLiteral("/proc/self/fdinfo")); },
       QStringLiteral("Não foi possível excluir a pasta: /proc/self/fdinfo")},
      {"link", [&] { arquivos.Vincula(falta, Caminho("b")); },
       QStringLiteral("Não foi possível guardar %1 como %2 (arquivo ou pasta inexistente)").arg(falta, Caminho("b"))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    try {
      c.operacao();
      ADD_FAILURE() << "no failure";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), c.mensagem);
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
