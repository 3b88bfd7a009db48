// The shape of a return file, checked whole before a reader takes anything
// from it (Retorno.h states the rules). One pass over the lines, in file
// order, so the first fault met is the one named; nothing is allocated per
// line.
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/cnab/Campo.h"
#include "boleto/cnab/Retorno.h"

namespace cob::cnab {

namespace {

constexpr TCampoLeitura kSequencial400{"NumeroSequencial", 395, 400};
constexpr TCampoLeitura kBanco240{"Banco", 1, 3};
constexpr TCampoLeitura kLote240{"Lote", 4, 7};
// Fields every record of a layout carries, for the message of a control
// character that no reader's field holds.
constexpr TCampoLeitura kComuns400[] = {
    {"TipoRegistro", 1, 1},
    kSequencial400,
};
constexpr TCampoLeitura kComuns240[] = {
    kBanco240, kLote240, {"TipoRegistro", 8, 8}, {"NumeroRegistro", 9, 13}, {"Segmento", 14, 14},
};
constexpr TCampoLeitura kRegistrosLote240{"QuantidadeRegistros", 18, 23};
constexpr TCampoLeitura kLotesArquivo240{"QuantidadeLotes", 18, 23};
constexpr TCampoLeitura kRegistrosArquivo240{"QuantidadeRegistros", 24, 29};

// A C0 or C1 control character (NUL, CR, DEL, the code page's undefined
// bytes...).
bool Controle(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void ChecarControle(const QString& ALinha, int ANumero, TNomeDoCampo ANome, TCobLayoutRemessa ALayout) {
  const char16_t* c = reinterpret_cast<const char16_t*>(ALinha.constData());
  const qsizetype n = ALinha.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (!Controle(c[i])) continue;
    const int posicao = static_cast<int>(i + 1);
    const char* nome = ANome ? ANome(ALinha, posicao) : nullptr;
    if (!nome) nome = ALayout == c240 ? CampoNaPosicao(kComuns240, posicao) : CampoNaPosicao(kComuns400, posicao);
    throw ECobException(CobErros::kCaractereDeControleRetorno.arg(ANumero)
                            .arg(nome ? QString::fromLatin1(nome) : CobErros::kCampoNaoLidoRetorno)
                            .arg(static_cast<int>(c[i]))
                            .arg(posicao));
  }
}

// Width and control characters of one line.
void ChecarLinha(const QString& ALinha, int ANumero, TNomeDoCampo ANome, TCobLayoutRemessa ALayout) {
  ChecarLarguraRegistro(ALinha, ANumero, ALayout);
  ChecarControle(ALinha, ANumero, ANome, ALayout);
}

// A file trailer at ANumero (from 1) that is not the last line: a second
// file after it, or a trailer too many.
[[noreturn]] void TrailerAntesDoFim(const QStringList& ARetorno, int ANumero, int APosicaoTipo) {
  const QString& seguinte = ARetorno.at(ANumero);
  if (seguinte.size() >= APosicaoTipo && seguinte.at(APosicaoTipo - 1) == u'0')
    throw ECobException(CobErros::kSegundoArquivoRetorno.arg(ANumero + 1).arg(ANumero));
  throw ECobException(CobErros::kTrailerAntesDoFimRetorno.arg(ANumero).arg(ARetorno.size()));
}

[[noreturn]] void Inesperado(int ANumero, const QString& AEncontrado, const QString& AEsperado) {
  throw ECobException(CobErros::kRegistroRetornoInesperado.arg(ANumero).arg(AEncontrado, AEsperado));
}

QString Tipo(QChar ATipo) { return CobErros::kRegistroDoTipo.arg(ATipo); }

// A count a trailer carries against the count found. A count too large for
// its field (a million records and more in six digits) is carried by its
// rightmost digits.
void ChecarContagem(const QString& ALinha, int ANumero, const TCampoLeitura& ACampo, int AEncontrado) {
  const int lido = LerCodigo(Trecho(ALinha, ACampo), TOrigem{ANumero, ACampo.Nome});
  int modulo = 1;
  for (int i = 0; i < ACampo.Tamanho(); ++i) modulo *= 10;
  if (lido != AEncontrado % modulo)
    throw ECobException(CobErros::kContagemRetornoDivergente.arg(ANumero)
                            .arg(QString::fromLatin1(ACampo.Nome))
                            .arg(lido)
                            .arg(AEncontrado));
}

// A field every record of a file, or of a lot, carries alike.
void ChecarIgual(const QString& ALinha, int ANumero, const TCampoLeitura& ACampo, QStringView AEsperado) {
  const QStringView valor = Trecho(ALinha, ACampo);
  if (valor != AEsperado)
    throw ECobException(CobErros::kRegistroDeOutroArquivo.arg(ANumero)
                            .arg(QString::fromLatin1(ACampo.Nome), valor.toString(), AEsperado.toString()));
}

// The types of ATipos as the message lists them: "1" ou "4".
QString ListaDeTipos(QStringView ATipos) {
  QString lista;
  for (qsizetype i = 0; i < ATipos.size(); ++i) {
    if (i > 0) lista += i + 1 == ATipos.size() ? QStringLiteral(" ou ") : QStringLiteral(", ");
    lista += u'"' + ATipos.at(i) + u'"';
  }
  return lista;
}

}  // namespace

void ChecarArquivoRetorno400(const QStringList& ARetorno, QStringView ATiposDetalhe, TNomeDoCampo ANome) {
  const int total = static_cast<int>(ARetorno.size());
  for (int i = 0; i < total; ++i) {
    const QString& linha = ARetorno.at(i);
    const int numero = i + 1;
    ChecarLinha(linha, numero, ANome, c400);
    const QChar tipo = linha.at(0);
    if (i == 0) {
      if (tipo != u'0') Inesperado(numero, Tipo(tipo), CobErros::kEsperadoHeaderArquivo);
      continue;
    }
    if (tipo == u'0') throw ECobException(CobErros::kSegundoHeaderRetorno.arg(numero));
    if (tipo == u'9') {
      if (numero != total) TrailerAntesDoFim(ARetorno, numero, 1);
      ChecarContagem(linha, numero, kSequencial400, total);
      return;
    }
    if (!ATiposDetalhe.contains(tipo))
      Inesperado(numero, Tipo(tipo), CobErros::kEsperadoDetalhe400.arg(ListaDeTipos(ATiposDetalhe)));
  }
  throw ECobException(CobErros::kRetornoSemTrailer.arg(total));
}

void ChecarArquivoRetorno240(const QStringList& ARetorno, TNomeDoCampo ANome) {
  const int total = static_cast<int>(ARetorno.size());
  if (total == 0) throw ECobException(CobErros::kRetornoSemTrailer.arg(0));
  const QString& cabecalho = ARetorno.at(0);
  ChecarLinha(cabecalho, 1, ANome, c240);
  if (cabecalho.at(7) != u'0') Inesperado(1, Tipo(cabecalho.at(7)), CobErros::kEsperadoHeaderArquivo);
  const QStringView banco = Trecho(cabecalho, kBanco240);

  int lotes = 0;
  int inicioLote = 0;      // the line of the open lot's header; 0: no lot open
  int registrosLote = 0;   // its records so far, its header included
  QStringView numeroLote;  // its number
  int segmentoT = 0;       // the line of a segment T still waiting for its U
  bool depoisDoU = false;  // the record before was a segment U: a Y may follow
  for (int i = 1; i < total; ++i) {
    const QString& linha = ARetorno.at(i);
    const int numero = i + 1;
    ChecarLinha(linha, numero, ANome, c240);
    ChecarIgual(linha, numero, kBanco240, banco);
    const QChar tipo = linha.at(7);
    switch (tipo.unicode()) {
      case u'0':
        throw ECobException(CobErros::kSegundoHeaderRetorno.arg(numero));
      case u'9':
        if (numero != total) TrailerAntesDoFim(ARetorno, numero, 8);
        if (segmentoT) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoSegmentoU.arg(segmentoT));
        if (inicioLote) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoTrailerLote.arg(inicioLote));
        ChecarContagem(linha, numero, kLotesArquivo240, lotes);
        ChecarContagem(linha, numero, kRegistrosArquivo240, total);
        return;
      case u'1':
        if (segmentoT) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoSegmentoU.arg(segmentoT));
        if (inicioLote) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoTrailerLote.arg(inicioLote));
        inicioLote = numero;
        registrosLote = 1;
        numeroLote = Trecho(linha, kLote240);
        ++lotes;
        depoisDoU = false;
        continue;
      case u'3': {
        if (!inicioLote) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoLote);
        ChecarIgual(linha, numero, kLote240, numeroLote);
        ++registrosLote;
        const QChar segmento = linha.at(13);
        const auto encontrado = [segmento] { return CobErros::kSegmentoDoTipo.arg(segmento); };
        if (segmentoT) {
          if (segmento != u'U') Inesperado(numero, encontrado(), CobErros::kEsperadoSegmentoU.arg(segmentoT));
          segmentoT = 0;
          depoisDoU = true;
        } else if (segmento == u'T') {
          segmentoT = numero;
          depoisDoU = false;
        } else if (segmento == u'Y' && depoisDoU) {
          depoisDoU = false;
        } else {
          Inesperado(numero, encontrado(), CobErros::kEsperadoSegmentoT);
        }
        continue;
      }
      case u'5':
        if (!inicioLote) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoLote);
        if (segmentoT) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoSegmentoU.arg(segmentoT));
        ChecarIgual(linha, numero, kLote240, numeroLote);
        ChecarContagem(linha, numero, kRegistrosLote240, registrosLote + 1);
        inicioLote = 0;
        depoisDoU = false;
        continue;
      default:
        if (segmentoT) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoSegmentoU.arg(segmentoT));
        Inesperado(numero, Tipo(tipo), inicioLote ? CobErros::kEsperadoNoLote : CobErros::kEsperadoLote);
    }
  }
  throw ECobException(CobErros::kRetornoSemTrailer.arg(total));
}

}  // namespace cob::cnab
