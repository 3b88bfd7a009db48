// Return files through the component's return front, as the desk reads
// them: whatever the bytes, the file is read or refused with the engine's
// exception. A crash, a leak, a sanitizer report, another exception or a
// hang is a finding.
#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
  QByteArray bytes(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ATamanho));
  QBuffer arquivo(&bytes);
  arquivo.open(QIODevice::ReadOnly);

  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  // The beneficiary is taken from the file, so that a file of any agency
  // and account is read through; its city and CEP serve the PIX payload.
  boleto.SetLeCedenteRetorno(true);
  TCobCedente* cedente = boleto.Cedente();
  cedente->SetNome(QStringLiteral("Sindicato dos Trabalhadores de Exemplo"));
  cedente->SetCidade(QStringLiteral("Porto Alegre"));
  cedente->SetCEP(QStringLiteral("90010-000"));
  try {
    boleto.LerRetorno(&arquivo);
  } catch (const ECobException&) {
    // A refusal is an answer.
  }
  return 0;
}
