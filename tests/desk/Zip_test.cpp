/*
 * Tests the ZIP unpacking: CaminhoSeguroZip's check of entry names and TZipLibzip::Extrai, which
 * writes an archive's entries under a destination folder. Archives are built with the teste
 * helpers: CriaZip for ordinary ones, and ZipCru for raw entries whose declared size, method or
 * flags can be forged. Each refusal surfaces as an ECobException whose Mensagem is compared word
 * for word. Most cases also look at the disk afterwards, to show the refusal came before anything
 * was written.
 */
#include "desk/Zip.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "AtualizacaoTeste.h"

namespace {

using teste::TEntradaZip;

// Safe names come back normalised: backslashes become slashes, "." and empty segments drop out,
// and a trailing slash goes. Any ".." segment refuses the name, even "a/..", which would stay
// inside the folder.
TEST(CaminhoSeguroZip, NormalisesSafeNamesAndRefusesEscapes) {
  struct Caso {
    const char* nome;
    bool seguro;
    const char* caminho;
  };
  const Caso casos[] = {
      {"quelvaro", true, "quelvaro"},
      {"dados/sub/a.txt", true, "dados/sub/a.txt"},
      {"dados\\sub\\a.txt", true, "dados/sub/a.txt"},  // Windows separators
      {"./a//b", true, "a/b"},
      {"a..b/..c", true, "a..b/..c"},  // dots inside a segment are a name
      {"pasta/", true, "pasta"},
      {"./", true, ""},  // the folder itself
      {"", false, ""},
      {"/etc/passwd", false, ""},
      {"\\Windows\\x.dll", false, ""},
      {"C:/x.exe", false, ""},
      {"c:x.exe", false, ""},  // drive-relative
      {"../x", false, ""},
      {"a/../../x", false, ""},
      {"a/..", false, ""},
      {"a\\..\\..\\x", false, ""},
      {"..\\x", false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto r = cob::CaminhoSeguroZip(QString::fromUtf8(c.nome));
    // ASSERT rather than EXPECT, so that *r below is never read from an empty optional.
    ASSERT_EQ(r.has_value(), c.seguro);
    if (c.seguro) {
      EXPECT_EQ(*r, QString::fromUtf8(c.caminho));
    }
  }
}

// QTemporaryDir deletes everything under raiz when the test ends. The destination sits two levels
// down, so an entry escaping by one or two levels still lands inside raiz, where Retrato can see
// it.
class ZipTest : public ::testing::Test {
 protected:
  QTemporaryDir raiz;
  // Members are initialised in declaration order, so raiz must stay declared before arquivo and
  // destino, which call its filePath.
  QString arquivo = raiz.filePath(QStringLiteral("a.zip"));
  QString destino = raiz.filePath(QStringLiteral("destino/stage"));
  void SetUp() override { QDir().mkpath(destino); }
};

TEST_F(ZipTest, UnpacksStoredAndDeflatedEntriesWithFoldersAndModes) {
  // 500000 bytes in all (300000 random, then 200000 'x'), read back whole to check the deflated
  // copy.
  const QByteArray grande = teste::BytesAleatorios(300000) + QByteArray(200000, 'x');
  // A mode of -1 gives no mode, and 040755 marks a folder. The expected modes fit masking with
  // 0755: 0100755 gives 0755, 0104755 gives 0755, 0100777 gives 0755, 0100664 gives 0644, and
  // 0100640 stays 0640.
  ASSERT_NO_FATAL_FAILURE(teste::CriaZip(
      arquivo, {{"quelvaro", "#!/bin/sh\n", false, 0100755},
                {"dados/", {}, true, 040755},
                {"dados/grande.bin", grande, true, 0100640},
                {"docs\\leia.txt", "olá", true, -1},
                {"suid", "x", false, 0104755},
                {"todos-gravam", "x", false, 0100777},
                {"grupo-grava", "x", false, 0100664}}));
  TZipLibzip().Extrai(arquivo, destino);

  const QDir d(destino);
  EXPECT_EQ(teste::Le(d.filePath("quelvaro")), QByteArray("#!/bin/sh\n"));
  EXPECT_EQ(teste::Le(d.filePath("dados/grande.bin")), grande);
  EXPECT_EQ(teste::Le(d.filePath("docs/leia.txt")), QByteArray("olá"));
  EXPECT_EQ(teste::ModoUnix(d.filePath("quelvaro")), 0755);
  EXPECT_EQ(teste::ModoUnix(d.filePath("dados/grande.bin")), 0640);
  EXPECT_EQ(teste::ModoUnix(d.filePath("suid")), 0755);  // set-id bits are never restored
  EXPECT_EQ(teste::ModoUnix(d.filePath("todos-gravam")), 0755);  // nor group and world write bits
  EXPECT_EQ(teste::ModoUnix(d.filePath("grupo-grava")), 0644);
}

// The sizes the entries declare are added up before anything is written;
// an archive past the bound is refused whole, and no entry is unpacked past
// the size it declares, so a lying one cannot fill the disk either.
TEST_F(ZipTest, RefusesArchivesThatUnpackPastTheBound) {
  struct Caso {
    const char* rotulo;
    QByteArray zip;
    qint64 limite;
    QString mensagem;  // empty: unpacked
    qint64 escritosAte;  // bytes that may be on disk afterwards
  };
  const QString grande =
      QStringLiteral("Arquivo compactado recusado: %1 passa de %2 bytes descompactado").arg(arquivo);
  // A stored entry of aTamanho bytes of 'z', declaring its true size.
  const auto entrada = [](const char* aNome, qsizetype aTamanho) {
    return teste::EntradaGuardada(aNome, QByteArray(aTamanho, 'z'));
  };
  teste::TEntradaCrua mentirosa = teste::EntradaDeZeros("mentirosa.bin", 64);
  mentirosa.Tamanho = 1000;  // says 1000 bytes, inflates to 64 MiB
  // With a bound of 1000, 600+400 equals the bound and is unpacked, while 600+401 is refused with
  // nothing written. The lying entry declares 1000, so it passes the sum. It is then stopped at
  // its declared size, which is why up to 1000 bytes may remain.
  const Caso casos[] = {
      {"entries up to the bound", teste::ZipCru({entrada("a", 600), entrada("b", 400)}), 1000, {}, 1000},
      {"entries together past it", teste::ZipCru({entrada("a", 600), entrada("b", 401)}), 1000, grande.arg(1000), 0},
      {"one entry past it", teste::ZipCru({entrada("a", 1001)}), 1000, grande.arg(1000), 0},
      {"1 GiB of zeros in about 1 MB", teste::ZipCru({entrada("quelvaro", 10), teste::EntradaDeZeros("bomba.bin", 1024)}),
       TZipLibzip::kLimitePadrao, grande.arg(TZipLibzip::kLimitePadrao), 0},
      {"an entry that inflates past its declared size", teste::ZipCru({mentirosa}), TZipLibzip::kLimitePadrao,
       QStringLiteral("Tamanho errado da entrada descompactada: mentirosa.bin"), 1000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    // The crafted archives stay under 2 MiB, so the 1 GiB case really is a small file that
    // declares a huge total.
    ASSERT_LT(c.zip.size(), 2 * 1024 * 1024);
    teste::Grava(arquivo, c.zip);
    // Each case starts from an empty destination, so the bytes counted below are its own.
    QDir(destino).removeRecursively();
    QDir().mkpath(destino);
    try {
      TZipLibzip(c.limite).Extrai(arquivo, destino);
      EXPECT_TRUE(c.mensagem.isEmpty()) << "accepted";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), c.mensagem);
    }
    qint64 escritos = 0;
    // Only top-level files are counted, which is enough because every entry here has a top-level
    // name.
    for (const QFileInfo& i : QDir(destino).entryInfoList(QDir::Files)) escritos += i.size();
    EXPECT_LE(escritos, c.escritosAte);
  }
}

// Each archive holds a good file first, so "nothing written" shows that the
// whole archive was refused before any entry was unpacked.
TEST_F(ZipTest, RefusesTheWholeArchiveForOneUnsafeEntry) {
  struct Caso {
    const char* rotulo;
    TEntradaZip ruim;
    QString mensagem;
  };
  const QString fora = QStringLiteral("Entrada recusada no arquivo compactado (caminho fora da pasta): ");
  const Caso casos[] = {
      {"parent", {"../fora.txt", "x"}, fora + "../fora.txt"},
      {"deep parent", {"a/../../fora.txt", "x"}, fora + "a/../../fora.txt"},
      {"backslash parent", {"..\\fora.txt", "x"}, fora + "..\\fora.txt"},
      {"absolute", {"/tmp/fora.txt", "x"}, fora + "/tmp/fora.txt"},
      {"drive", {"C:\\fora.txt", "x"}, fora + "C:\\fora.txt"},
      {"symlink", {"link", "/etc/passwd", false, 0120777},
       QStringLiteral("Entrada recusada no arquivo compactado (link): link")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    // The good entry comes first, so an unchanged snapshot shows nothing was unpacked before the
    // bad entry was met.
    ASSERT_NO_FATAL_FAILURE(teste::CriaZip(arquivo, {{"bom.txt", "bom"}, c.ruim}));
    // The snapshot covers all of raiz, so a file written outside destino by an escaping entry
    // would show up too.
    const auto antes = teste::Retrato(raiz.path());
    try {
      TZipLibzip().Extrai(arquivo, destino);
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), c.mensagem);
    }
    EXPECT_EQ(teste::Retrato(raiz.path()), antes);
  }
}

// Two entries for one path (as written, or once "\" and "." are resolved)
// refuse the archive, naming the entry; a folder named twice in two forms
// does not.
TEST_F(ZipTest, RefusesTwoEntriesForOnePathNamingTheEntry) {
  struct Caso {
    const char* rotulo;
    QList<teste::TEntradaCrua> entradas;
    QString mensagem;  // empty: accepted
  };
  const auto e = [](const char* aNome) { return teste::EntradaGuardada(aNome, QByteArray("dados de ") + aNome); };
  const auto pasta = [](const char* aNome) { return teste::EntradaGuardada(aNome, {}, 040755); };
  const QString repetida = QStringLiteral("Entrada repetida no arquivo compactado: ");
  const QString conflito = QStringLiteral(
      "Entrada recusada no arquivo compactado (arquivo no lugar de uma pasta, ou pasta no lugar de um arquivo): ");
  // A folder spelt twice alike is refused, but spelt two ways it is accepted. The last case shows
  // that a conflict needs a whole-segment match: "lib" does not clash with "libx" or "lib.d".
  const Caso casos[] = {
      {"the same name", {e("leia.txt"), e("outro.txt"), e("leia.txt")}, repetida + "leia.txt"},
      {"a dot and a backslash", {e("dados/tabela.txt"), e(".\\dados\\tabela.txt")},
       repetida + ".\\dados\\tabela.txt"},
      {"a folder and a file", {pasta("dados/"), e("dados")}, repetida + "dados"},
      {"a folder twice, spelt alike", {pasta("dados/"), pasta("dados/")}, repetida + "dados/"},
      {"a folder twice, spelt otherwise", {pasta("dados/"), pasta("./dados/"), e("dados/a.txt")}, {}},
      {"a file, then a file under it", {e("dados"), e("dados/a.txt")}, conflito + "dados/a.txt"},
      {"a file under a folder, then the folder as a file", {e("lib/x/a.so"), e("lib/x")},
       conflito + "lib/x"},
      {"a file, then a folder deeper under it", {e("lib"), pasta("lib/x/y/")},
       conflito + "lib/x/y/"},
      {"a file beside a longer name", {e("lib"), e("libx/a.so"), e("lib.d/b")}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QDir(destino).removeRecursively();
    QDir().mkpath(destino);
    ASSERT_NO_FATAL_FAILURE(teste::Grava(arquivo, teste::ZipCru(c.entradas)));
    try {
      TZipLibzip().Extrai(arquivo, destino);
      EXPECT_TRUE(c.mensagem.isEmpty()) << "accepted";
    } catch (const ECobException& x) {
      EXPECT_EQ(x.Mensagem(), c.mensagem);
      // A refusal must leave the destination empty, whichever entry caused it.
      EXPECT_TRUE(QDir(destino).isEmpty());
    }
  }
}

// An entry packed with a method other than stored or deflated, or
// encrypted, refuses the archive before anything is written.
TEST_F(ZipTest, RefusesEntriesPackedInAWayItDoesNotUnpack) {
  struct Caso {
    const char* rotulo;
    teste::TEntradaCrua entrada;
    QString mensagem;
  };
  teste::TEntradaCrua bzip2 = teste::EntradaGuardada("tabela.bz2", "BZh9");
  // Method 12 is bzip2 in the ZIP format.
  bzip2.Metodo = 12;
  teste::TEntradaCrua cifrada = teste::EntradaGuardada("segredo.txt", QByteArray(20, 'c'));
  cifrada.Bandeiras = 1;  // traditional PKWARE encryption
  const Caso casos[] = {
      {"bzip2", bzip2, QStringLiteral("Entrada compactada com método não suportado: tabela.bz2")},
      {"encrypted", cifrada, QStringLiteral("Entrada criptografada no arquivo compactado: segredo.txt")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    const QByteArray zip = teste::ZipCru({teste::EntradaGuardada("bom.txt", "bom"), c.entrada});
    ASSERT_NO_FATAL_FAILURE(teste::Grava(arquivo, zip));
    try {
      TZipLibzip().Extrai(arquivo, destino);
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), c.mensagem);
    }
    EXPECT_TRUE(QDir(destino).isEmpty());
  }
}

// A file that cannot be written says why, in Portuguese, as a disk failure.
TEST_F(ZipTest, AFullDiskIsReportedAsSuch) {
  ASSERT_NO_FATAL_FAILURE(teste::CriaZip(arquivo, {{"cheio", "dados"}}));
  // Writes to /dev/full fail with no space left. The case expects Extrai to write through the
  // existing link at "cheio" and to raise EFalhaDisco with that reason.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), destino + "/cheio"));
  try {
    TZipLibzip().Extrai(arquivo, destino);
    ADD_FAILURE() << "written";
  } catch (const EFalhaDisco& x) {
    EXPECT_EQ(x.Mensagem(),
              QStringLiteral("Não foi possível gravar o arquivo: %1/cheio (sem espaço em disco)").arg(destino));
  }
}

TEST_F(ZipTest, RaisesOnDamagedArchives) {
  struct Caso {
    const char* rotulo;
    // Each case builds or removes the archive itself before Extrai runs.
    std::function<void()> prepara;
    QString mensagem;
  };
  const QByteArray conteudo = teste::BytesAleatorios(5000);
  const QString invalido = QStringLiteral("Arquivo compactado inválido: %1 (%2)");
  // The damaged deflated entry still inflates, into other bytes: only its
  // CRC tells.
  const QString crc =
      QStringLiteral("Erro ao ler a entrada quelvaro do arquivo compactado: CRC errado: dados corrompidos");
  // Both damaged entries, stored and deflated, are caught by the same CRC message.
  const Caso casos[] = {
      {"stored entry fails its CRC",
       [&] {
         teste::CriaZip(arquivo, {{"quelvaro", conteudo, false}});
         teste::CorrompePrimeiraEntrada(arquivo);
       },
       crc},
      {"deflated entry damaged",
       [&] {
         teste::CriaZip(arquivo, {{"quelvaro", conteudo + QByteArray(5000, 'a'), true}});
         teste::CorrompePrimeiraEntrada(arquivo);
       },
       crc},
      {"not a zip file", [&] { teste::Grava(arquivo, "isto não é um zip"); },
       invalido.arg(arquivo, QStringLiteral("não é um arquivo ZIP"))},
      {"cut short",
       [&] {
         teste::CriaZip(arquivo, {{"quelvaro", conteudo}});
         // Halving the file cuts off the central directory at the end of a ZIP, so the archive
         // reads as not a ZIP at all, not as a damaged one.
         QFile::resize(arquivo, QFileInfo(arquivo).size() / 2);
       },
       invalido.arg(arquivo, QStringLiteral("não é um arquivo ZIP"))},
      {"missing", [&] { QFile::remove(arquivo); }, invalido.arg(arquivo, QStringLiteral("arquivo inexistente"))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    // Wrapped so that a fatal failure inside a helper stops this case instead of going on with a
    // half-made archive.
    ASSERT_NO_FATAL_FAILURE(c.prepara());
    try {
      TZipLibzip().Extrai(arquivo, destino);
      ADD_FAILURE() << "accepted";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), c.mensagem);
    }
  }
}

// The progress counts the bytes written up to the declared total, which it
// names from the first report; a false answer stops the unpacking, before
// any file or in the middle of one, and raises naming the archive.
TEST_F(ZipTest, ReportsTheUnpackingAndStopsWhenToldTo) {
  const QByteArray grande = QByteArray(1024 * 1024, 'z') + teste::BytesAleatorios(100000);
  ASSERT_NO_FATAL_FAILURE(teste::CriaZip(arquivo, {{"a.txt", "abc"}, {"vazia/", {}}, {"b/grande.bin", grande}}));
  // 3 bytes of a.txt plus 1048576 + 100000 of grande.bin gives 1148579; the empty folder adds
  // nothing.
  const qint64 total = 3 + grande.size();
  QList<qint64> feitos;
  // Every report must carry the same total, from the first report on.
  TZipLibzip().Extrai(arquivo, destino, [&](qint64 f, qint64 t) {
    EXPECT_EQ(t, total);
    feitos << f;
    return true;
  });
  ASSERT_FALSE(feitos.isEmpty());
  EXPECT_EQ(feitos.first(), 0);
  EXPECT_EQ(feitos.last(), total);
  EXPECT_TRUE(std::is_sorted(feitos.begin(), feitos.end()));
  // Zero, 3 and the total give only three values, so a fourth shows reports inside grande.bin.
  EXPECT_GE(QSet<qint64>(feitos.begin(), feitos.end()).size(), 4);  // block by block
  EXPECT_EQ(teste::Le(QDir(destino).filePath("b/grande.bin")), grande);

  // 0 stops at the first report, before any file; 3 stops after a.txt; 3 + 65536 stops partway
  // through grande.bin.
  for (const qint64 paraEm : {qint64{0}, qint64{3}, qint64{3 + 64 * 1024}}) {
    SCOPED_TRACE(paraEm);
    QDir(destino).removeRecursively();
    QDir().mkpath(destino);
    qint64 ultimo = -1;
    try {
      TZipLibzip().Extrai(arquivo, destino, [&](qint64 f, qint64) {
        ultimo = f;
        // Returns false once the bytes written reach paraEm, telling Extrai to stop.
        return f < paraEm;
      });
      ADD_FAILURE() << "not stopped";
    } catch (const ECobException& e) {
      EXPECT_EQ(e.Mensagem(), QStringLiteral("Descompactação interrompida: ") + arquivo);
    }
    EXPECT_LT(ultimo, total);
    // A missing file reports size 0, so the check also holds when grande.bin was never started.
    EXPECT_LE(QFileInfo(QDir(destino).filePath("b/grande.bin")).size(), paraEm);
  }
}

}  // namespace
