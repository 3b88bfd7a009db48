// INI boleto documents given as text to the component's reader: whatever
// the text, it is applied or refused with the engine's exception. Text that
// the reader would take for a file path is skipped, so that no input reads
// the disk.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
  const QString texto =
      QString::fromUtf8(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ATamanho));
  if (!texto.contains(QLatin1Char('[')) || !texto.contains(QLatin1Char(']')) || !texto.contains(QLatin1Char('=')))
    return -1;  // not INI text: kept out of the corpus
  TCobBoleto boleto;
  try {
    boleto.LerArqIni(texto);
  } catch (const ECobException&) {
    // A refusal is an answer.
  }
  return 0;
}
