#include "boleto/cnab/Campo.h"

#include "boleto/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"

namespace cob::cnab {

namespace {

[[noreturn]] void FalhaTipo(const char* ANome) {
  throw ECobException(CobErros::kCampoTipoIncompativel + QString::fromUtf8(ANome));
}

QString Preencher(const QString& ATexto, int ATamanho, TPreenchimento APreenchimento) {
  switch (APreenchimento) {
    case TPreenchimento::BrancosDireita:
      return PadRight(ATexto, ATamanho);
    case TPreenchimento::BrancosEsquerda:
      return PadLeft(ATexto, ATamanho);
    case TPreenchimento::ZerosEsquerda:
      break;
  }
  return PadLeft(ATexto, ATamanho, QLatin1Char('0'));
}

QString FormatarNumero(std::int64_t AValor, int ATamanho, TPreenchimento APreenchimento) {
  if (APreenchimento == TPreenchimento::ZerosEsquerda) return IntToStrZero(AValor, ATamanho);
  return Preencher(QString::number(AValor), ATamanho, APreenchimento);
}

}  // namespace

QString FormatarCampo(const char* ANome, int ATamanho, TPreenchimento APreenchimento, TTipoCampo ATipo,
                      const char* AFormato, const TValorCampo& AValor) {
  switch (ATipo) {
    case TTipoCampo::Texto:
      if (const auto* texto = std::get_if<QString>(&AValor)) return Preencher(*texto, ATamanho, APreenchimento);
      break;
    case TTipoCampo::Numero:
      if (const auto* numero = std::get_if<std::int64_t>(&AValor))
        return FormatarNumero(*numero, ATamanho, APreenchimento);
      break;
    case TTipoCampo::Data:
      if (const auto* data = std::get_if<TData>(&AValor))
        return Preencher(FormatDateTime(QString::fromUtf8(AFormato), data->Valor), ATamanho, APreenchimento);
      break;
    case TTipoCampo::Centavos:
      if (const auto* valor = std::get_if<Money>(&AValor))
        return FormatarNumero(valor->ToCentavos(), ATamanho, APreenchimento);
      if (const auto* valor = std::get_if<double>(&AValor))
        return FormatarNumero(ToCentavos(*valor), ATamanho, APreenchimento);
      break;
  }
  FalhaTipo(ANome);
}

QString Recortar(const QString& ALinha, int AInicio, int AFim) {
  if (AInicio < 1 || AFim < AInicio || AInicio > ALinha.size()) return {};
  return ALinha.mid(AInicio - 1, AFim - AInicio + 1);
}

void FalhaPosicao(const char* ANome, int AInicio, int ATamanhoAtual) {
  throw ECobException(CobErros::kCampoForaDePosicao.arg(QString::fromUtf8(ANome)).arg(AInicio).arg(ATamanhoAtual));
}

}  // namespace cob::cnab
