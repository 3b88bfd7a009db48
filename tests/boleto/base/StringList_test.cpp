/*
 * Tests how a list of lines turns into bytes and back. Saving writes Windows-1252, puts CRLF after
 * every line including the last and writes no BOM. Loading accepts any terminator and a UTF-8 or
 * UTF-16 LE byte order mark. AppendLineBytes, fed item by item, must give the same bytes as
 * joining, folding, re-splitting and encoding the whole list. The file functions round-trip, and
 * their failures throw ECobException with messages that start with a fixed text and the quoted
 * path.
 */
#include "boleto/base/StringList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "boleto/base/CobErros.h"
#include "boleto/base/Cp1252.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace {

TEST(StringList, SavesWindows1252WithCrLfAfterEveryLineAndNoBom) {
  const QStringList lines = {QString::fromUtf8("Ação"), QString(), QStringLiteral("fim")};
  // ç and ã take one byte each, E7 and E3. An empty line still gets its CRLF, and an empty list
  // gives no bytes.
  EXPECT_EQ(cob::LinesToBytes(lines), QByteArray("A\xE7\xE3o\r\n\r\nfim\r\n"));
  EXPECT_EQ(cob::LinesToBytes({}), QByteArray());
  EXPECT_EQ(cob::LinesFromBytes(cob::LinesToBytes(lines)), lines);
}

TEST(StringList, AppendLineBytesWritesTheLinesOfTheListSplitAgain) {
  const QString ascii = QStringLiteral("0123456789ABCDEFGHIJ abcdefghij ~!{}");  // more than a block
  const QStringList itens = {
      ascii,
      QString(),
      QStringLiteral("a\r\nb"),
      QStringLiteral("a\rb\nc"),
      QStringLiteral("fim com CR\r"),
      QStringLiteral("\n"),
      QStringLiteral("\r\n\r\n"),
      QString::fromUtf8("Ação É ü ÿ ŝ Ł"),
      QString::fromUtf8("€ “aspas” – ☃ 😀 \t\x01"),
      QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") + QChar(0xDC00),  // lone surrogates
      QString(15, u'a') + QString::fromUtf8("é") + ascii + QStringLiteral("\r\n") + ascii.left(16) + QChar(0x81) +
          QString::fromUtf8("Š"),
      QStringLiteral("fim") + QChar(0xD83D),  // a high surrogate last
  };
  // The expected bytes come from the whole list at once. A CR or LF inside an item must start a
  // new line. Characters Windows-1252 cannot hold must come out as a Cp1252 round trip gives them,
  // or stripped of accents when semAcentos is set.
  for (const bool semAcentos : {false, true}) {
    SCOPED_TRACE(semAcentos);
    const QString texto = cob::JoinLines(itens);
    const QByteArray esperado = cob::LinesToBytes(
        cob::SplitLines(semAcentos ? cob::TiraAcentos(texto) : cob::FromCp1252(cob::ToCp1252(texto))));
    // A prefix already in the buffer must be kept, with lines only appended after it.
    QByteArray obtido("antes");
    for (const QString& item : itens) cob::AppendLineBytes(obtido, item, semAcentos);
    EXPECT_EQ(obtido, "antes" + esperado);
  }
  QByteArray uma;
  // A lone CR inside an item becomes a CRLF line end.
  cob::AppendLineBytes(uma, QString::fromUtf8("São\rJoão"), true);
  EXPECT_EQ(uma, QByteArray("Sao\r\nJoao\r\n"));
  // Without semAcentos the ã stays as byte E3.
  cob::AppendLineBytes(uma, QString::fromUtf8("São"), false);
  EXPECT_EQ(uma, QByteArray("Sao\r\nJoao\r\nS\xE3o\r\n"));
}

TEST(StringList, LoadsAnyTerminatorAndByteOrderMark) {
  struct Case { const char* probe; QByteArray bytes; QStringList lines; };
  const Case cases[] = {
      {"CR LF, CR, LF", QByteArray("a\r\nb\rc\nd"), {"a", "b", "c", "d"}},
      // Lines cut one by one: an LF far ahead does not hide the CRs before it.
      {"CR alone, then LF", QByteArray("a\rb\rc\nd"), {"a", "b", "c", "d"}},
      {"empty lines between ends", QByteArray("a\n\r\nb\r\r\nc\r\n"), {"a", "", "b", "", "c"}},
      {"CR at the very end", QByteArray("a\r"), {"a"}},
      {"Windows-1252 signs of 0x80-0x9F", QByteArray("\x80 \x9F\r\n\x99"),
       {QString::fromUtf8("€ Ÿ"), QString::fromUtf8("™")}},
      {"Windows-1252", QByteArray("S\xE3o\r\n"), {QString::fromUtf8("São")}},
      {"UTF-8 BOM", QByteArray("\xEF\xBB\xBFS\xC3\xA3o\n"), {QString::fromUtf8("São")}},
      {"UTF-16 LE BOM", QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10), {"a", "b"}},
      {"empty", QByteArray(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.probe);
    EXPECT_EQ(cob::LinesFromBytes(c.bytes), c.lines);
  }
}

// Saving and loading the same path must give back the same lines, as Windows-1252 bytes with CRLF.
TEST(StringList, FilesRoundTripAndFailuresNameTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("CB160701.REM"));
  const QStringList lines = {QStringLiteral("01REMESSA"), QString::fromUtf8("1 José")};
  cob::SaveLinesToFile(lines, path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("01REMESSA\r\n1 Jos\xE9\r\n"));
  file.close();
  EXPECT_EQ(cob::LoadLinesFromFile(path), lines);

  const QString missing = dir.filePath(QStringLiteral("nada.ret"));
  try {
    cob::LoadLinesFromFile(missing);
    ADD_FAILURE() << "read a missing file";
  } catch (const ECobException& e) {
    // Only the start of the message is fixed: the read-failure text and the quoted path.
    EXPECT_TRUE(e.Mensagem().startsWith(CobErros::kArquivoNaoLido + "\"" + missing + "\""));
  }
  // A folder that does not exist: the save fails and names the file.
  const QString unwritable = dir.filePath(QStringLiteral("sem/pasta.rem"));
  try {
    cob::SaveLinesToFile(lines, unwritable);
    ADD_FAILURE() << "wrote into a missing folder";
  } catch (const ECobException& e) {
    EXPECT_TRUE(e.Mensagem().startsWith(CobErros::kArquivoNaoGravado + "\"" + unwritable + "\""));
  }
}

}  // namespace
