#pragma once
// The archive side of the self-update: unpacking a ZIP file into a folder,
// behind a narrow interface, and its libzip implementation.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

// Called with the bytes unpacked so far and the total the archive declares,
// before the first file and after each block written; returning false stops
// the unpacking, which then raises.
using TZipProgresso = std::function<bool(qint64 aFeitos, qint64 aTotal)>;

class IZip {
 public:
  virtual ~IZip() = default;
  // Unpacks every entry of the archive held in aDados under aPasta (which
  // exists); aArquivo names the archive in messages. Raises ECobException
  // naming the archive or the entry when the archive is refused or an entry
  // fails its CRC or size; EFalhaDisco naming the file and the system's
  // cause when a file cannot be written. aProgresso (may be empty) hears the
  // unpacking; once it answers false the unpacking stops, between two
  // blocks, and raises ECobException (kZipInterrompido).
  virtual void Extrai(const QByteArray& aDados, const QString& aArquivo, const QString& aPasta,
                      const TZipProgresso& aProgresso = {}) = 0;
  // The archive file aArquivo read whole, then unpacked as above; a file
  // that cannot be read raises ECobException naming it.
  void Extrai(const QString& aArquivo, const QString& aPasta, const TZipProgresso& aProgresso = {});
};

// Stored and Deflate entries; "\" in names is taken as a folder separator.
// Before anything is written every entry is checked, and the whole archive
// is refused when one entry has an absolute name (leading "/" or "\", or a
// drive letter), a ".." segment, a symbolic-link attribute, encryption or
// another compression method, when two entries name one path (as written, or
// after "\", "." and doubled separators are resolved; a folder may be named
// twice in two forms), naming the entry, or when the sizes the entries declare add up
// to more than the bound given at construction. No entry is unpacked past
// its declared size, so the bound holds for an archive that lies about its
// sizes too. Every file is synced to disk once written. Files made on Unix
// keep their permission bits, without the set-id bits and the group and
// world write bits; others get the process's default.
class TZipLibzip : public IZip {
 public:
  static constexpr qint64 kLimitePadrao = 512LL * 1024 * 1024;

  explicit TZipLibzip(qint64 aLimite = kLimitePadrao) : fLimite(aLimite) {}
  using IZip::Extrai;
  void Extrai(const QByteArray& aDados, const QString& aArquivo, const QString& aPasta,
              const TZipProgresso& aProgresso = {}) override;

 private:
  qint64 fLimite;
};

namespace cob {
// The entry name as a relative path with "/" separators ("." and empty
// segments dropped; an empty result names the folder itself), or nothing
// when the name is empty, absolute or has a ".." segment.
std::optional<QString> CaminhoSeguroZip(const QString& aNome);
}  // namespace cob
