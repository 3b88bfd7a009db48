#pragma once
// The archive side of the self-update: unpacking a ZIP file into a folder,
// behind a narrow interface, and its libzip implementation.
#include <QString>
#include <optional>

class IZip {
 public:
  virtual ~IZip() = default;
  // Unpacks every entry of aArquivo under aPasta (which exists). Raises
  // ECobException naming the archive or the entry when the archive cannot be
  // read, an entry fails its CRC or size, or a file cannot be written.
  virtual void Extrai(const QString& aArquivo, const QString& aPasta) = 0;
};

// Stored and Deflate entries; "\" in names is taken as a folder separator.
// Before anything is written every entry is checked, and the whole archive
// is refused when one entry has an absolute name (leading "/" or "\", or a
// drive letter), a ".." segment, a symbolic-link attribute, encryption or
// another compression method. Files made on Unix keep their permission bits
// (without set-id bits); others get the process's default.
class TZipLibzip : public IZip {
 public:
  void Extrai(const QString& aArquivo, const QString& aPasta) override;
};

namespace cob {
// The entry name as a relative path with "/" separators ("." and empty
// segments dropped; an empty result names the folder itself), or nothing
// when the name is empty, absolute or has a ".." segment.
std::optional<QString> CaminhoSeguroZip(const QString& aNome);
}  // namespace cob
