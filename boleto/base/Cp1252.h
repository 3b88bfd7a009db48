#pragma once
// The ANSI code page of files, fixed as Windows-1252 whatever the host.
// All 256 bytes decode; the five bytes Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) decode to the control characters of the same
// value, so every byte round-trips.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cob {

// One byte per character; a character the code page cannot hold becomes
// '?' (one per code point, so a surrogate pair gives one '?').
QByteArray ToCp1252(const QString& text);
QString FromCp1252(QByteArrayView bytes);
// The byte of one character, or -1 when the code page has none.
int ByteOfCp1252(char16_t c);

// Text from file bytes: a UTF-8 BOM (EF BB BF) or a UTF-16 LE (FF FE) or BE
// (FE FF) BOM selects that encoding and is dropped; without one the bytes
// are Windows-1252.
QString DecodeText(const QByteArray& bytes);

}  // namespace cob
