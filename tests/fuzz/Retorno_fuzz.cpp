// Return files through the component's return front, as the desk reads
// them, under the Sicredi rules and under the base rules: whatever the
// bytes, the file is read or refused with the engine's exception. A read
// that succeeds must have seen a whole file whose trailers count what was
// read (records of the file and of each lot, lots) and made one title per
// title record; a refusal must leave the title list as it was. A crash, a
// leak, a sanitizer report, another exception, a broken count or a hang is
// a finding.
#include <QBuffer>
#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/Error.h"
#include "boleto/base/StringList.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"

namespace {

[[noreturn]] void Achado(const char* AMotivo) {
  std::fprintf(stderr, "retorno: %s\n", AMotivo);
  std::abort();
}

// A six-digit count carries the rightmost digits of a larger one.
int Contagem(int AValor) { return AValor % 1000000; }

int Numero(const QString& ALinha, int AInicio, int ATamanho) {
  bool ok = false;
  const int n = ALinha.mid(AInicio - 1, ATamanho).toInt(&ok);
  return ok ? n : -1;
}

// The counts of a file read whole, computed here from its lines as the
// front cuts them (empty lines and a Ctrl-Z after the last record are not
// records): the trailers' counts against the records, and the title
// records against the titles made.
void ConferirContagens(const QByteArray& ABytes, const TCobBoleto& ABoleto) {
  QStringList linhas = cob::LinesFromBytes(ABytes);
  while (!linhas.isEmpty() && (linhas.last().isEmpty() || linhas.last() == QStringLiteral("\x1A"))) linhas.removeLast();
  const int total = static_cast<int>(linhas.size());
  if (total < 2) Achado("arquivo lido sem header e trailer");
  int titulos = 0;
  if (ABoleto.LayoutRemessa() == c400) {
    if (Numero(linhas.last(), 395, 6) != Contagem(total)) Achado("CNAB 400 lido com o trailer contando outro total");
    for (int i = 1; i < total - 1; ++i)
      if (linhas.at(i).startsWith(u'1')) ++titulos;
  } else {
    int lotes = 0, inicioLote = -1;
    for (int i = 0; i < total; ++i) {
      const QString& l = linhas.at(i);
      if (l.size() != 240) Achado("CNAB 240 lido com registro de outra largura");
      if (l.at(7) == u'1') {
        ++lotes;
        inicioLote = i;
      } else if (l.at(7) == u'5') {
        if (inicioLote < 0 || Numero(l, 18, 6) != Contagem(i - inicioLote + 1)) Achado("lote lido com contagem que não confere");
        inicioLote = -1;
      } else if (l.at(7) == u'3' && l.at(13) == u'T') {
        ++titulos;
      }
    }
    if (Numero(linhas.last(), 18, 6) != Contagem(lotes) || Numero(linhas.last(), 24, 6) != Contagem(total))
      Achado("CNAB 240 lido com o trailer contando outros lotes ou registros");
  }
  if (ABoleto.ListadeBoletos()->Count() != titulos) Achado("títulos lidos diferentes dos registros de título");
}

void Ler(const QByteArray& ABytes, TCobTipoCobranca ABanco) {
  QByteArray bytes = ABytes;
  QBuffer arquivo(&bytes);
  arquivo.open(QIODevice::ReadOnly);

  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(ABanco);
  // The beneficiary is taken from the file, so that a file of any agency
  // and account is read through.
  boleto.SetLeCedenteRetorno(true);
  TCobCedente* cedente = boleto.Cedente();
  cedente->SetNome(QStringLiteral("Sindicato dos Trabalhadores de Exemplo"));
  cedente->SetCidade(QStringLiteral("Porto Alegre"));
  cedente->SetCEP(QStringLiteral("90010-000"));
  boleto.CriarTituloNaLista();
  try {
    boleto.LerRetorno(&arquivo);
  } catch (const ECobException&) {
    // A refusal is an answer, and changes nothing.
    if (boleto.ListadeBoletos()->Count() != 1) Achado("arquivo recusado mudou a lista de títulos");
    return;
  }
  ConferirContagens(ABytes, boleto);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
  const QByteArray bytes(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ATamanho));
  Ler(bytes, cobSicred);
  Ler(bytes, cobNenhum);
  return 0;
}
