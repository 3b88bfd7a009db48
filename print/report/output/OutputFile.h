#pragma once
// An output file written through a temporary file in the same folder and
// renamed over the final name only on Commit: a cancelled or failed export
// leaves no file, not even half of one.
#include <QSaveFile>
#include <QString>

namespace cob::report {

class TOutputFile {
 public:
  // Raises ECobException naming `fileName` when it cannot be created.
  explicit TOutputFile(const QString& fileName);

  QIODevice& Device() { return fFile; }
  // Raises ECobException naming the file when writing or renaming failed.
  void Commit();

 private:
  [[noreturn]] void Fail();
  QSaveFile fFile;
};

}  // namespace cob::report
