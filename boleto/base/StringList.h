#pragma once
// Text files as lists of lines, the way the remittance and return fronts
// read and write them. Reading detects a byte-order mark (else
// Windows-1252) and splits lines at CR LF, CR or LF; writing uses
// Windows-1252, CR LF after every line and no byte-order mark.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cob {

// The lines of a text file's bytes, cut one at a time at CR LF, CR or LF
// and decoded as they are cut, so the file is never held whole as text a
// second time. A byte-order mark selects UTF-8 or UTF-16 (that text is
// decoded once, then cut); without one each line is decoded from
// Windows-1252 on its own.
class LineReader {
 public:
  explicit LineReader(QByteArray bytes);
  // The next line, without its line end; false when none is left.
  bool Next(QString& line);

 private:
  QByteArray fBytes;
  QString fText;  // the whole text, for a file with a byte-order mark
  bool fDecoded = false;
  qsizetype fPos = 0;
  qsizetype fNextLf = -1;  // the first LF at or after fPos once searched
};

QStringList LinesFromBytes(const QByteArray& bytes);
QByteArray LinesToBytes(const QStringList& lines);

// Appends one item of a list of lines to bytes being written, as if the
// list's text had been split into lines again first: Windows-1252 ('?' for
// a character the code page lacks, one for a surrogate pair), every line
// break inside the item (CR LF, CR or LF) written as CR LF, and CR LF after
// the item. With stripAccents the letters lose their accents first
// (TiraAcentos). Appending every item of a list L gives
// LinesToBytes(SplitLines(JoinLines(L))), or the same of TiraAcentos of
// the joined text.
void AppendLineBytes(QByteArray& bytes, QStringView line, bool stripAccents);

// Raises ECobException naming the file when it cannot be read.
QByteArray LoadBytesFromFile(const QString& fileName);
QStringList LoadLinesFromFile(const QString& fileName);
// Writes through a temporary file and replaces AFileName only when all was
// written, so a failed save leaves an existing file as it was. Raises
// ECobException naming the file on failure.
void SaveLinesToFile(const QStringList& lines, const QString& fileName);

}  // namespace cob
