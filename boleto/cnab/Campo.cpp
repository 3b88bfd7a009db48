#include "boleto/cnab/Campo.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "boleto/CobErros.h"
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

// Whole numbers in decimal; zero-filled negative numbers keep their "-"
// first (IntToStrZero).
void EscreverNumero(QChar* ADestino, std::int64_t AValor, int ATamanho, TPreenchimento APreenchimento) {
  if (AValor < 0 && APreenchimento == TPreenchimento::ZerosEsquerda) {
    EscreverTexto(ADestino, IntToStrZero(AValor, ATamanho), ATamanho, APreenchimento);
    return;
  }
  char16_t digitos[24];
  int inicio = 24;
  std::uint64_t resto = AValor < 0 ? 0 - static_cast<std::uint64_t>(AValor) : static_cast<std::uint64_t>(AValor);
  do {
    digitos[--inicio] = static_cast<char16_t>(u'0' + resto % 10);
    resto /= 10;
  } while (resto != 0);
  if (AValor < 0) digitos[--inicio] = u'-';
  EscreverTexto(ADestino, QStringView(digitos + inicio, 24 - inicio), ATamanho, APreenchimento);
}

// The date in the row's pattern, filled or cut like a text.
void EscreverData(QChar* ADestino, const char* AFormato, TDateTime AValor, int ATamanho,
                  TPreenchimento APreenchimento) {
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
                   TTipoCampo ATipo, const char* AFormato, const TValorCampo& AValor) {
  switch (ATipo) {
    case TTipoCampo::Texto:
      if (const auto* texto = std::get_if<QString>(&AValor))
        return EscreverTexto(ADestino, *texto, ATamanho, APreenchimento);
      break;
    case TTipoCampo::Numero:
      if (const auto* numero = std::get_if<std::int64_t>(&AValor))
        return EscreverNumero(ADestino, *numero, ATamanho, APreenchimento);
      break;
    case TTipoCampo::Data:
      if (const auto* data = std::get_if<TData>(&AValor))
        return EscreverData(ADestino, AFormato, data->Valor, ATamanho, APreenchimento);
      break;
    case TTipoCampo::Centavos:
      if (const auto* valor = std::get_if<Money>(&AValor))
        return EscreverNumero(ADestino, valor->ToCentavos(), ATamanho, APreenchimento);
      // Zero, the usual amount of an optional field, needs no decimal
      // conversion.
      if (const auto* valor = std::get_if<double>(&AValor))
        return EscreverNumero(ADestino, *valor == 0 ? 0 : ToCentavos(*valor), ATamanho, APreenchimento);
      break;
  }
  FalhaTipo(ANome);
}

void EscreverFixo(QChar* ADestino, const char* ANome, int ATamanho, TPreenchimento APreenchimento,
                  TTipoCampo ATipo, const char* AFixo) {
  if (ATipo != TTipoCampo::Texto) FalhaTipo(ANome);
  const TAscii<64> fixo(AFixo);
  if (fixo.Ok())
    EscreverTexto(ADestino, fixo.Vista(), ATamanho, APreenchimento);
  else
    EscreverTexto(ADestino, QString::fromUtf8(AFixo), ATamanho, APreenchimento);
}

QString FormatarCampo(const char* ANome, int ATamanho, TPreenchimento APreenchimento, TTipoCampo ATipo,
                      const char* AFormato, const TValorCampo& AValor) {
  QString campo(std::max(ATamanho, 0), Qt::Uninitialized);
  EscreverCampo(campo.data(), ANome, ATamanho, APreenchimento, ATipo, AFormato, AValor);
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
