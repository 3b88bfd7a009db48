#include "boleto/cnab/Campo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "boleto/base/BrFormat.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace cob::cnab {

namespace {

[[noreturn]] void FalhaTipo(const char* ANome) {
  throw ECobException(CobErros::kCampoTipoIncompativel + QString::fromUtf8(ANome));
}

// ATexto filled to ATamanho (blanks after it, or blanks or zeros before it);
// a longer text keeps its leftmost ATamanho characters.
void EscreverTexto(QChar* ADestino, QStringView ATexto, int ATamanho, TPreenchimento APreenchimento) {
  if (ATamanho <= 0) return;
  const qsizetype usados = std::min<qsizetype>(ATexto.size(), ATamanho);
  const qsizetype falta = ATamanho - usados;
  if (APreenchimento == TPreenchimento::BrancosDireita) {
    std::copy_n(ATexto.data(), usados, ADestino);
    std::fill_n(ADestino + usados, falta, QLatin1Char(' '));
  } else {
    const QChar enchimento = APreenchimento == TPreenchimento::ZerosEsquerda ? QLatin1Char('0') : QLatin1Char(' ');
    std::fill_n(ADestino, falta, enchimento);
    std::copy_n(ATexto.data(), usados, ADestino + falta);
  }
}

// The same with ATexto folded into the bank's character set first
// (cob::DobrarCnab): the field's width is cut from the folded text. The
// folding is written in place and then moved right for a fill on the left.
void EscreverTextoDobrado(QChar* ADestino, QStringView ATexto, int ATamanho, TPreenchimento APreenchimento) {
  if (ATamanho <= 0) return;
  const qsizetype usados = cob::DobrarCnab(ATexto, ADestino, ATamanho);
  const qsizetype falta = ATamanho - usados;
  if (APreenchimento == TPreenchimento::BrancosDireita) {
    std::fill_n(ADestino + usados, falta, QLatin1Char(' '));
  } else if (falta > 0) {
    const QChar enchimento = APreenchimento == TPreenchimento::ZerosEsquerda ? QLatin1Char('0') : QLatin1Char(' ');
    std::copy_backward(ADestino, ADestino + usados, ADestino + ATamanho);
    std::fill_n(ADestino, falta, enchimento);
  }
}

// Up to N characters of plain ASCII held without a text of their own
// (patterns and fixed values of the tables); Ok() is false for a longer
// text or one with other characters.
template <std::size_t N>
struct TAscii {
  explicit TAscii(const char* ATexto) {
    if (!ATexto) return;
    while (ATexto[Tamanho] != '\0') {
      if (Tamanho == N || static_cast<unsigned char>(ATexto[Tamanho]) >= 0x80) {
        Tamanho = -1;
        return;
      }
      Texto[Tamanho] = static_cast<char16_t>(ATexto[Tamanho]);
      ++Tamanho;
    }
  }
  bool Ok() const { return Tamanho >= 0; }
  QStringView Vista() const { return QStringView(Texto, Tamanho); }

  char16_t Texto[N];
  qsizetype Tamanho = 0;
};

// A field's whole number as the refusals show it: cents as an amount in
// reais ("-150,50", "1.000,00"), any other number as is.
QString NumeroDoCampoMostrado(std::int64_t AValor, TTipoCampo ATipo) {
  if (ATipo != TTipoCampo::Centavos) return QString::number(AValor);
  constexpr std::int64_t kMaiorEmDinheiro = std::numeric_limits<std::int64_t>::max() / 100;
  if (AValor >= -kMaiorEmDinheiro && AValor <= kMaiorEmDinheiro) return FormatFloatBr(Money::FromCentavos(AValor));
  // Beyond Money: the cents as digits, the comma put in.
  QString texto = QString::number(AValor);
  return texto.insert(texto.size() - 2, QLatin1Char(','));
}

// Whole numbers in decimal. A numeric field has no room for a sign: a
// negative number is refused; so is a number or an amount with more digits
// than ALimite (the field's width or less), which cut would read as
// another.
void EscreverNumero(QChar* ADestino, const char* ANome, std::int64_t AValor, int ATamanho,
                    TPreenchimento APreenchimento, TTipoCampo ATipo, int ALimite) {
  if (AValor < 0) {
    throw ECobException(CobErros::kCampoValorNegativo.arg(QString::fromUtf8(ANome), NumeroDoCampoMostrado(AValor, ATipo)));
  }
  char16_t digitos[24];
  int inicio = 24;
  std::uint64_t resto = static_cast<std::uint64_t>(AValor);
  do {
    digitos[--inicio] = static_cast<char16_t>(u'0' + resto % 10);
    resto /= 10;
  } while (resto != 0);
  if (24 - inicio > ALimite) {
    throw ECobException(CobErros::kCampoValorNaoCabe.arg(QString::fromUtf8(ANome), NumeroDoCampoMostrado(AValor, ATipo))
                            .arg(ALimite));
  }
  EscreverTexto(ADestino, QStringView(digitos + inicio, 24 - inicio), ATamanho, APreenchimento);
}

// A number given as its digits: the leading zeros it has beyond ALimite
// are dropped, and one that still has more characters is refused as a
// number would be; the rest is folded and filled like a text.
void EscreverDigitos(QChar* ADestino, const char* ANome, QStringView ATexto, int ATamanho,
                     TPreenchimento APreenchimento, int ALimite) {
  qsizetype inicio = 0;
  while (ATexto.size() - inicio > ALimite && ATexto[inicio] == QLatin1Char('0')) ++inicio;
  if (ATexto.size() - inicio > ALimite) {
    throw ECobException(
        CobErros::kCampoValorNaoCabe.arg(QString::fromUtf8(ANome), ATexto.toString()).arg(ALimite));
  }
  EscreverTextoDobrado(ADestino, ATexto.sliced(inicio), ATamanho, APreenchimento);
}

// The cents of a floating-point amount. One that is no amount (NaN,
// infinite) or far beyond any field (9e16 reais and more, whose cents pass
// what they are counted in) is refused naming the field: as no number, as
// negative, as too wide for the field, or as no amount.
std::int64_t CentavosDoCampo(const char* ANome, double AValor, int ATamanho) {
  if (AValor > -9e16 && AValor < 9e16) return ToCentavos(AValor);
  const QString nome = QString::fromUtf8(ANome);
  const QString texto = QString::number(AValor, 'g', 17);
  if (std::isnan(AValor)) throw ECobException(CobErros::kCampoValorNaoNumerico.arg(nome, texto));
  if (AValor < 0) throw ECobException(CobErros::kCampoValorNegativo.arg(nome, texto));
  if (std::isinf(AValor)) throw ECobException(CobErros::kCampoValorForaDoIntervalo.arg(nome, texto));
  throw ECobException(CobErros::kCampoValorNaoCabe.arg(nome, texto).arg(ATamanho));
}

// Two or four decimal digits of a part of a date, zero-filled.
char16_t* Digitos(char16_t* ADestino, int AValor, int ADigitos) {
  for (int k = ADigitos - 1; k >= 0; --k) {
    ADestino[k] = static_cast<char16_t>(u'0' + AValor % 10);
    AValor /= 10;
  }
  return ADestino + ADigitos;
}

// The usual patterns of records, runs of dd, mm, yy, yyyy, hh, nn and ss in
// lower case with nothing between them (mm after hh would be minutes),
// written here; false for any other pattern or a date before day 0, which
// the general formatting does.
bool DataNumerica(const char* AFormato, TDateTime AValor, char16_t* ATexto, qsizetype& ATamanho) {
  if (!(AValor >= 0) || AValor > 2958466) return false;
  int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0, milissegundo = 0;
  bool decodificada = false;
  bool depoisDaHora = false;
  char16_t* saida = ATexto;
  for (const char* p = AFormato; *p != '\0';) {
    const char letra = *p;
    int corrida = 1;
    while (p[corrida] == letra) ++corrida;
    const bool dois = corrida == 2;
    if (!(dois || (letra == 'y' && corrida == 4)) || saida - ATexto > 24) return false;
    if (!decodificada) {
      DecodeDate(AValor, ano, mes, dia);
      DecodeTime(AValor, hora, minuto, segundo, milissegundo);
      decodificada = true;
    }
    switch (letra) {
      case 'd': saida = Digitos(saida, dia, 2); break;
      case 'm':
        if (depoisDaHora) return false;
        saida = Digitos(saida, mes, 2);
        break;
      case 'y': saida = dois ? Digitos(saida, ano % 100, 2) : Digitos(saida, ano, 4); break;
      case 'h': saida = Digitos(saida, hora, 2); break;
      case 'n': saida = Digitos(saida, minuto, 2); break;
      case 's': saida = Digitos(saida, segundo, 2); break;
      default: return false;
    }
    depoisDaHora = letra == 'h';
    p += corrida;
  }
  ATamanho = saida - ATexto;
  return true;
}

// The date in the row's pattern, filled or cut like a text.
void EscreverData(QChar* ADestino, const char* AFormato, TDateTime AValor, int ATamanho,
                  TPreenchimento APreenchimento) {
  char16_t numerica[32];
  qsizetype tamanhoNumerica = 0;
  if (DataNumerica(AFormato, AValor, numerica, tamanhoNumerica)) {
    EscreverTexto(ADestino, QStringView(numerica, tamanhoNumerica), ATamanho, APreenchimento);
    return;
  }
  // One text per thread holds the formatted date; its memory is reused.
  thread_local QString data;
  data.resize(0);
  const TAscii<32> formato(AFormato);
  if (formato.Ok())
    AppendDateTime(data, formato.Vista(), AValor);
  else
    AppendDateTime(data, QString::fromUtf8(AFormato), AValor);
  EscreverTexto(ADestino, data, ATamanho, APreenchimento);
}

}  // namespace

void EscreverCampo(QChar* ADestino, const char* ANome, int ATamanho, TPreenchimento APreenchimento,
                   TTipoCampo ATipo, const char* AFormato, const TValorCampo& AValor, int AAlgarismos) {
  const int limite = std::max(AAlgarismos > 0 ? std::min(AAlgarismos, ATamanho) : ATamanho, 0);
  switch (ATipo) {
    case TTipoCampo::Texto:
    case TTipoCampo::TextoExato: {
      const auto escrever = ATipo == TTipoCampo::Texto ? EscreverTextoDobrado : EscreverTexto;
      if (const auto* texto = AValor.Texto()) return escrever(ADestino, *texto, ATamanho, APreenchimento);
      if (const auto* vista = AValor.Vista()) return escrever(ADestino, *vista, ATamanho, APreenchimento);
      break;
    }
    case TTipoCampo::Numero:
      if (const auto* numero = AValor.Numero())
        return EscreverNumero(ADestino, ANome, *numero, ATamanho, APreenchimento, ATipo, limite);
      break;
    case TTipoCampo::Digitos:
      if (const auto* texto = AValor.Texto())
        return EscreverDigitos(ADestino, ANome, *texto, ATamanho, APreenchimento, limite);
      if (const auto* vista = AValor.Vista())
        return EscreverDigitos(ADestino, ANome, *vista, ATamanho, APreenchimento, limite);
      break;
    case TTipoCampo::Data:
      if (const auto* data = AValor.Data())
        return EscreverData(ADestino, AFormato, data->Valor, ATamanho, APreenchimento);
      break;
    case TTipoCampo::Centavos:
      if (const auto* valor = AValor.Dinheiro())
        return EscreverNumero(ADestino, ANome, valor->ToCentavos(), ATamanho, APreenchimento, ATipo, ATamanho);
      // Zero, the usual amount of an optional field, needs no decimal
      // conversion.
      if (const auto* valor = AValor.Real())
        return EscreverNumero(ADestino, ANome, *valor == 0 ? 0 : CentavosDoCampo(ANome, *valor, ATamanho), ATamanho,
                              APreenchimento, ATipo, ATamanho);
      break;
  }
  FalhaTipo(ANome);
}

void EscreverFixo(QChar* ADestino, const char* ANome, int ATamanho, TPreenchimento APreenchimento,
                  TTipoCampo ATipo, const char* AFixo) {
  if (ATipo != TTipoCampo::Texto && ATipo != TTipoCampo::TextoExato) FalhaTipo(ANome);
  if (!AFixo) AFixo = "";
  // Fixed values are short plain ASCII of the bank's set (ChecarForma):
  // read in place.
  qsizetype tamanho = 0;
  while (AFixo[tamanho] != '\0' && static_cast<unsigned char>(AFixo[tamanho]) < 0x80) ++tamanho;
  if (AFixo[tamanho] != '\0') {
    EscreverCampo(ADestino, ANome, ATamanho, APreenchimento, ATipo, "", QString::fromUtf8(AFixo));
    return;
  }
  if (ATamanho <= 0) return;
  const qsizetype usados = std::min<qsizetype>(tamanho, ATamanho);
  const qsizetype falta = ATamanho - usados;
  QChar* texto = ADestino;
  if (APreenchimento != TPreenchimento::BrancosDireita) {
    std::fill_n(ADestino, falta, APreenchimento == TPreenchimento::ZerosEsquerda ? QLatin1Char('0') : QLatin1Char(' '));
    texto += falta;
  }
  for (qsizetype k = 0; k < usados; ++k) texto[k] = QLatin1Char(AFixo[k]);
  if (APreenchimento == TPreenchimento::BrancosDireita) std::fill_n(ADestino + usados, falta, QLatin1Char(' '));
}

QString FormatarCampo(const char* ANome, int ATamanho, TPreenchimento APreenchimento, TTipoCampo ATipo,
                      const char* AFormato, const TValorCampo& AValor, int AAlgarismos) {
  QString campo(std::max(ATamanho, 0), Qt::Uninitialized);
  EscreverCampo(campo.data(), ANome, ATamanho, APreenchimento, ATipo, AFormato, AValor, AAlgarismos);
  return campo;
}

QString Recortar(const QString& ALinha, int AInicio, int AFim) {
  if (AInicio < 1 || AFim < AInicio || AInicio > ALinha.size()) return {};
  return ALinha.mid(AInicio - 1, AFim - AInicio + 1);
}

void FalhaPosicao(const char* ANome, int AInicio, int ATamanhoAtual) {
  throw ECobException(CobErros::kCampoForaDePosicao.arg(QString::fromUtf8(ANome)).arg(AInicio).arg(ATamanhoAtual));
}

}  // namespace cob::cnab
