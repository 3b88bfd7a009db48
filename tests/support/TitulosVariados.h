#pragma once
// Many titles whose data vary from one to the next, for large remittances
// in tests and benchmarks: accented and non-Windows-1252 characters,
// companies and persons, message and informative lines, complete and
// incomplete guarantors, second and third discounts, protest and
// negativation terms, carnê instalments, several occurrence kinds and
// species, PIX transaction ids. Every title is valid under the Sicredi
// rules; the same index always gives the same title.
class TCobBoleto;

namespace teste {

// Appends AQuantidade such titles to the component's list. The bank kind
// and the beneficiary are the caller's (see PreencherCedente).
void AcrescentarTitulosVariados(TCobBoleto& ABoleto, int AQuantidade);

}  // namespace teste
