#pragma once
// The EMV payload of a PIX BR Code for a dynamic charge: the QR code points
// at a location URL where the payer's bank fetches the charge, so the payload
// carries no amount and no transaction id of its own.
//
// Fields, each as a two-digit id, a two-digit length and the value:
//   00 "01"                 payload format
//   01 "12"                 dynamic, single use
//   26 00 "br.gov.bcb.pix"  PIX account information, with
//      25 location URL      (without "https://")
//   52 "0000"               merchant category
//   53 "986"                currency (real)
//   58 "BR"                 country
//   59 name                 up to 25 characters
//   60 city                 up to 15 characters
//   61 postal code          8 digits
//   62 05 "***"             additional data: no transaction id
//   63 CRC                  CRC-16/CCITT-FALSE over everything before it,
//                           "6304" included, as four upper-case hex digits
// Name and city lose their accents and any character outside printable
// ASCII, and are cut to their maximum.
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace cob {

struct TPixCobrancaDinamica {
  QString NomeRecebedor;
  QString CidadeRecebedor;
  // Its digits are used, zero-filled on the left to 8 (a longer run keeps
  // its first 8): "90000-000" gives "90000000".
  QString CEP;
  QString URL;
};

// Raises ECobException (kPixURLInvalida, the URL appended in double quotes)
// when the URL, without its "https://", is no location the payer's bank can
// fetch over https: a server name (labels of letters, digits and "-" joined
// by single points), an optional port, then nothing or a path, query or
// fragment of printable ASCII without blanks; so an empty URL, "https:///",
// "?" and another protocol ("http://x") are refused; or when it is longer
// than the 77 characters that fit in the account information field; and kPixCampoVazio, naming field 59 or 60 and the value as given,
// when the name or the city keeps no character after conversion.
QString PixBRCodeDinamico(const TPixCobrancaDinamica& ACobranca);

// True when the name and the city each keep a character after conversion,
// so that PixBRCodeDinamico can make a payload of them.
bool PixRecebedorCompleto(const TPixCobrancaDinamica& ACobranca);

// False for a URL that is no location the payload can carry, which
// PixBRCodeDinamico refuses with kPixURLInvalida.
bool URLPixValida(const QString& AURL);

// One field: id, the length of the value in two digits, the value.
QString PixCampoEMV(const QString& AId, const QString& AValor);

// CRC-16/CCITT-FALSE: polynomial 0x1021, initial value 0xFFFF, no
// reflection, no final XOR. "123456789" gives 0x29B1.
std::uint16_t PixCRC16(QByteArrayView ADados);

}  // namespace cob
