// The shape of a return file, checked whole before a reader takes anything
// from it (Retorno.h states the rules). One pass over the lines, in file
// order, so the first fault met is the one named.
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
constexpr TCampoLeitura kNumeroRegistro240{"NumeroRegistro", 9, 13};
constexpr TCampoLeitura kComuns240[] = {
    kBanco240, kLote240, {"TipoRegistro", 8, 8}, kNumeroRegistro240, {"Segmento", 14, 14},
};
constexpr TCampoLeitura kRegistrosLote240{"QuantidadeRegistros", 18, 23};
constexpr TCampoLeitura kLotesArquivo240{"QuantidadeLotes", 18, 23};
constexpr TCampoLeitura kRegistrosArquivo240{"QuantidadeRegistros", 24, 29};

// A C0 or C1 control character (NUL, CR, DEL, the code page's undefined
// bytes...).
bool Controle(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The replacement character: bytes the text's encoding could not decode
// (only a file with a byte-order mark is decoded so; the code page maps
// every byte).
constexpr char16_t kIlegivel = 0xFFFD;

void ChecarControle(const QString& ALinha, int ANumero, TNomeDoCampo ANome, TCobLayoutRemessa ALayout) {
  const char16_t* c = reinterpret_cast<const char16_t*>(ALinha.constData());
  const qsizetype n = ALinha.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (!Controle(c[i]) && c[i] != kIlegivel) continue;
    const int posicao = static_cast<int>(i + 1);
    const char* nome = ANome ? ANome(ALinha, posicao) : nullptr;
    if (!nome) nome = ALayout == c240 ? CampoNaPosicao(kComuns240, posicao) : CampoNaPosicao(kComuns400, posicao);
    const QString campo = nome ? QString::fromLatin1(nome) : CobErros::kCampoNaoLidoRetorno;
    if (c[i] == kIlegivel)
      throw ECobException(CobErros::kCaractereIlegivelRetorno.arg(ANumero).arg(campo).arg(posicao));
    throw ECobException(
        CobErros::kCaractereDeControleRetorno.arg(ANumero).arg(campo).arg(static_cast<int>(c[i])).arg(posicao));
  }
}

// Width and control characters of one record.
void ChecarLinha(const QString& ALinha, int ANumero, TNomeDoCampo ANome, TCobLayoutRemessa ALayout) {
  ChecarLarguraRegistro(ALinha, ANumero, ALayout);
  ChecarControle(ALinha, ANumero, ANome, ALayout);
}

// A record with a file trailer's type at APosicaoTipo (from 1): the
// layout's width, or that width and padding glued to it (a Ctrl-Z right
// after its last character). Its text without the padding; the line's own
// when it has none.
QString Trailer(const QString& ALinha, int APosicaoTipo, TCobLayoutRemessa ALayout) {
  const int largura = LarguraDoLayout(ALayout);
  if (ALinha.size() > largura && ALinha.at(APosicaoTipo - 1) == u'9' &&
      LinhaDeEnchimento(QStringView(ALinha).sliced(largura)))
    return ALinha.left(largura);
  return ALinha;
}

// The record's type at APosicaoTipo (from 1), once its width is checked;
// for a trailer with padding glued to it, the width is checked without it.
// ALinha becomes the record as the checks see it.
QChar TipoDoRegistro(QString& ALinha, int ANumero, int APosicaoTipo, TNomeDoCampo ANome, TCobLayoutRemessa ALayout) {
  if (ALinha.size() >= APosicaoTipo) ALinha = Trailer(ALinha, APosicaoTipo, ALayout);
  ChecarLinha(ALinha, ANumero, ANome, ALayout);
  return ALinha.at(APosicaoTipo - 1);
}

// The file trailer at ANumero (from 1) is the last record: only padding
// may follow it. Otherwise a second file runs after it, or it is a trailer
// too many.
void SoEnchimentoDepois(const QStringList& ARetorno, int ANumero, int APosicaoTipo) {
  const int total = static_cast<int>(ARetorno.size());
  for (int i = ANumero; i < total; ++i) {
    const QString& seguinte = ARetorno.at(i);
    if (LinhaDeEnchimento(seguinte)) continue;
    RecusarRegistroDepoisDoTrailer(seguinte, i + 1, APosicaoTipo, ANumero, total);
  }
}

[[noreturn]] void Inesperado(int ANumero, const QString& AEncontrado, const QString& AEsperado) {
  throw ECobException(CobErros::kRegistroRetornoInesperado.arg(ANumero).arg(AEncontrado, AEsperado));
}

QString Tipo(QChar ATipo) { return CobErros::kRegistroDoTipo.arg(ATipo); }

// A running number or a count as its field holds it: past the field's
// size (a million records and more in six digits), by its rightmost digits.
int NoCampo(const TCampoLeitura& ACampo, int ANumero) {
  int modulo = 1;
  for (int i = 0; i < ACampo.Tamanho(); ++i) modulo *= 10;
  return ANumero % modulo;
}

// A count a trailer carries against the count found.
void ChecarContagem(const QString& ALinha, int ANumero, const TCampoLeitura& ACampo, int AEncontrado) {
  const int lido = LerCodigo(Trecho(ALinha, ACampo), TOrigem{ANumero, ACampo.Nome});
  if (lido != NoCampo(ACampo, AEncontrado))
    throw ECobException(CobErros::kContagemRetornoDivergente.arg(ANumero)
                            .arg(QString::fromLatin1(ACampo.Nome))
                            .arg(lido)
                            .arg(AEncontrado));
}

// The record number a record carries against the one its place gives: a
// record repeated (a title block sent twice, counts adjusted) or lost.
void ChecarNumeroRegistro(const QString& ALinha, int ANumero, const TCampoLeitura& ACampo, int AEsperado) {
  const int lido = LerCodigo(Trecho(ALinha, ACampo), TOrigem{ANumero, ACampo.Nome});
  if (lido != NoCampo(ACampo, AEsperado))
    throw ECobException(CobErros::kNumeroRegistroRetorno.arg(ANumero)
                            .arg(QString::fromLatin1(ACampo.Nome))
                            .arg(lido)
                            .arg(NoCampo(ACampo, AEsperado)));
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

void RecusarRegistroDepoisDoTrailer(QStringView ARegistro, int ANumero, int APosicaoTipo, int ATrailer,
                                    int AUltimo) {
  if (ARegistro.size() >= APosicaoTipo && ARegistro.at(APosicaoTipo - 1) == u'0')
    throw ECobException(CobErros::kSegundoArquivoRetorno.arg(ANumero).arg(ATrailer));
  throw ECobException(CobErros::kTrailerAntesDoFimRetorno.arg(ATrailer).arg(AUltimo));
}

int ChecarArquivoRetorno400(const QStringList& ARetorno, QStringView ATiposDetalhe, TNomeDoCampo ANome) {
  const int total = static_cast<int>(ARetorno.size());
  int registros = 0;     // records so far, this one included
  int ultimoNumero = 0;  // the line of the last record
  for (int i = 0; i < total; ++i) {
    // An empty line is a line end (the first line is the header, always).
    if (i > 0 && ARetorno.at(i).isEmpty()) continue;
    QString linha = ARetorno.at(i);
    const int numero = i + 1;
    const QChar tipo = TipoDoRegistro(linha, numero, 1, ANome, c400);
    ++registros;
    ultimoNumero = numero;
    if (i == 0) {
      if (tipo != u'0') Inesperado(numero, Tipo(tipo), CobErros::kEsperadoHeaderArquivo);
      ChecarNumeroRegistro(linha, numero, kSequencial400, registros);
      continue;
    }
    if (tipo == u'0') throw ECobException(CobErros::kSegundoHeaderRetorno.arg(numero));
    if (tipo == u'9') {
      SoEnchimentoDepois(ARetorno, numero, 1);
      ChecarContagem(linha, numero, kSequencial400, registros);
      return i;
    }
    if (!ATiposDetalhe.contains(tipo))
      Inesperado(numero, Tipo(tipo), CobErros::kEsperadoDetalhe400.arg(ListaDeTipos(ATiposDetalhe)));
    ChecarNumeroRegistro(linha, numero, kSequencial400, registros);
  }
  throw ECobException(CobErros::kRetornoSemTrailer.arg(ultimoNumero));
}

int ChecarArquivoRetorno240(const QStringList& ARetorno, TNomeDoCampo ANome) {
  const int total = static_cast<int>(ARetorno.size());
  if (total == 0) throw ECobException(CobErros::kRetornoSemTrailer.arg(0));
  QString cabecalho = ARetorno.at(0);
  if (TipoDoRegistro(cabecalho, 1, 8, ANome, c240) != u'0')
    Inesperado(1, Tipo(cabecalho.at(7)), CobErros::kEsperadoHeaderArquivo);
  const QString banco = Trecho(cabecalho, kBanco240).toString();

  int registros = 1;       // records of the file so far, this one included
  int ultimoNumero = 1;    // the line of the last record
  int lotes = 0;
  int inicioLote = 0;      // the line of the open lot's header; 0: no lot open
  int registrosLote = 0;   // its records so far, its header included
  int detalhesLote = 0;    // its details so far: the record number of the last
  QString numeroLote;      // its number
  int segmentoT = 0;       // the line of a segment T still waiting for its U
  bool depoisDoU = false;  // the record before was a segment U: a Y may follow
  for (int i = 1; i < total; ++i) {
    if (ARetorno.at(i).isEmpty()) continue;
    QString linha = ARetorno.at(i);
    const int numero = i + 1;
    const QChar tipo = TipoDoRegistro(linha, numero, 8, ANome, c240);
    ChecarIgual(linha, numero, kBanco240, banco);
    ++registros;
    ultimoNumero = numero;
    switch (tipo.unicode()) {
      case u'0':
        throw ECobException(CobErros::kSegundoHeaderRetorno.arg(numero));
      case u'9':
        SoEnchimentoDepois(ARetorno, numero, 8);
        if (segmentoT) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoSegmentoU.arg(segmentoT));
        if (inicioLote) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoTrailerLote.arg(inicioLote));
        ChecarContagem(linha, numero, kLotesArquivo240, lotes);
        ChecarContagem(linha, numero, kRegistrosArquivo240, registros);
        return i;
      case u'1':
        if (segmentoT) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoSegmentoU.arg(segmentoT));
        if (inicioLote) Inesperado(numero, Tipo(tipo), CobErros::kEsperadoTrailerLote.arg(inicioLote));
        inicioLote = numero;
        registrosLote = 1;
        detalhesLote = 0;
        numeroLote = Trecho(linha, kLote240).toString();
        ++lotes;
        // A lot sent twice would pass every other check: its records
        // number from 1 again, as any lot's do.
        if (const int lido = LerCodigo(numeroLote, TOrigem{numero, kLote240.Nome}); lido != NoCampo(kLote240, lotes))
          throw ECobException(CobErros::kNumeroLoteRetorno.arg(numero).arg(lido).arg(NoCampo(kLote240, lotes)));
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
        ChecarNumeroRegistro(linha, numero, kNumeroRegistro240, ++detalhesLote);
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
  throw ECobException(CobErros::kRetornoSemTrailer.arg(ultimoNumero));
}

}  // namespace cob::cnab
