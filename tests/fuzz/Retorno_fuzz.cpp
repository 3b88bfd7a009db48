// Return files through the component's return front, as the desk reads
// them, under the Sicredi rules and under the base rules: whatever the
// bytes, the file is read or refused with the engine's exception. A read
// that succeeds must have seen a whole file whose trailers count what was
// read (records of the file and of each lot, lots), whose record numbers
// run 1, 2, 3 (CNAB 400 from the header, CNAB 240 within each lot), whose
// lots are numbered 1, 2, 3, and made one title per title record; a
// refusal must leave the title list empty, whatever was in it and however
// far the reader got. A crash, a leak, a sanitizer report, another
// exception, a broken count or a hang is a finding.
#include <QBuffer>
#include <QByteArray>
#include <QStringList>
#include <algorithm>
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

bool Enchimento(QChar c) { return c == u'\x1A' || c == u'\0' || c == u' '; }

// The records of a file read whole, cut here from its lines: empty lines
// are line ends, the run of lines of padding (Ctrl-Z, NUL, blanks) after
// the last record is none, and padding glued to the last record beyond its
// width is not part of it.
QStringList Registros(const QByteArray& ABytes, int ALargura) {
  QStringList registros;
  for (const QString& l : cob::LinesFromBytes(ABytes))
    if (!l.isEmpty()) registros << l;
  while (!registros.isEmpty() && std::all_of(registros.last().begin(), registros.last().end(), Enchimento))
    registros.removeLast();
  if (!registros.isEmpty() && registros.last().size() > ALargura) {
    const QString resto = registros.last().mid(ALargura);
    if (!std::all_of(resto.begin(), resto.end(), Enchimento)) Achado("trailer lido com texto colado");
    registros.last().truncate(ALargura);
  }
  return registros;
}

// The counts of a file read whole: the trailers' counts and the record
// numbers against the records, and the title records against the titles
// made.
void ConferirContagens(const QByteArray& ABytes, const TCobBoleto& ABoleto) {
  const int largura = ABoleto.LayoutRemessa() == c400 ? 400 : 240;
  const QStringList linhas = Registros(ABytes, largura);
  const int total = static_cast<int>(linhas.size());
  if (total < 2) Achado("arquivo lido sem header e trailer");
  for (const QString& l : linhas)
    if (l.size() != largura) Achado("arquivo lido com registro de outra largura");
  int titulos = 0;
  if (ABoleto.LayoutRemessa() == c400) {
    for (int i = 0; i < total; ++i)
      if (Numero(linhas.at(i), 395, 6) != Contagem(i + 1)) Achado("CNAB 400 lido com a sequência fora de ordem");
    for (int i = 1; i < total - 1; ++i)
      if (linhas.at(i).startsWith(u'1')) ++titulos;
  } else {
    int lotes = 0, inicioLote = -1, detalhes = 0;
    for (int i = 0; i < total; ++i) {
      const QString& l = linhas.at(i);
      if (l.at(7) == u'1') {
        ++lotes;
        if (Numero(l, 4, 4) != lotes % 10000) Achado("lote lido com número fora de ordem");
        inicioLote = i;
        detalhes = 0;
      } else if (l.at(7) == u'5') {
        if (inicioLote < 0 || Numero(l, 18, 6) != Contagem(i - inicioLote + 1)) Achado("lote lido com contagem que não confere");
        inicioLote = -1;
      } else if (l.at(7) == u'3') {
        if (Numero(l, 9, 5) != ++detalhes % 100000) Achado("detalhe lido com número de registro fora de ordem");
        if (l.at(13) == u'T') ++titulos;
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
    // A refusal is an answer, and leaves no title to settle.
    if (boleto.ListadeBoletos()->Count() != 0) Achado("arquivo recusado deixou títulos na lista");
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
