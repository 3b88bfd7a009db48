#include "boleto/banco/CobBanco.h"

#include <array>
#include <utility>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"

namespace {

// The creators of the bank kinds whose rules a library put here; empty
// slots get the base rules, unless the kind is one of kBancosComRegras.
// Constant-initialised, so it is there before any library's registration
// runs.
constinit std::array<TCriarBancoClass, kTipoCobrancaCount> gFabrica{};

// The banks whose rules this system carries (in banks/). A program that
// sets one of these kinds without their rules in its creation table would
// run the base rules under the bank's name (bank "000" in the remittance,
// no barcode of the bank): it is refused instead, naming the bank. The
// other kinds name banks whose rules the system does not carry, and get
// the base rules.
struct TBancoComRegras {
  TCobTipoCobranca Tipo;
  const char* Nome;
  int Numero;
};
constexpr TBancoComRegras kBancosComRegras[] = {
    {cobSicred, "Sicredi", 748},
};

const TBancoComRegras* BancoComRegras(TCobTipoCobranca ATipo) {
  for (const TBancoComRegras& banco : kBancosComRegras) {
    if (banco.Tipo == ATipo) return &banco;
  }
  return nullptr;
}

void ConferirTipo(TCobTipoCobranca ATipo) {
  if (static_cast<int>(ATipo) >= kTipoCobrancaCount)
    throw ECobException(CobErros::kTipoCobrancaInvalido + QString::number(static_cast<int>(ATipo)));
}

}  // namespace

void TCobBanco::RegistrarBancoClass(TCobTipoCobranca ATipo, TCriarBancoClass ACriar) {
  ConferirTipo(ATipo);
  gFabrica[ATipo] = ACriar;
}

TCriarBancoClass TCobBanco::CriadorBancoClass(TCobTipoCobranca ATipo) {
  ConferirTipo(ATipo);
  return gFabrica[ATipo];
}

TCobBanco::TCobBanco(TComponent* AOwner) : TComponent(AOwner) {
  fCobBoleto = dynamic_cast<TCobBoleto*>(AOwner);
  if (!fCobBoleto) throw ECobException(CobErros::kAOwnerCobBoleto);
  fBancoClass = std::make_unique<TCobBancoClass>(this);
}

TCobBanco::~TCobBanco() { fBancoClass.reset(); }

// The rules replaced go when the change is done.
void TCobBanco::SetTipoCobranca(TCobTipoCobranca AValue) { TrocarTipoCobranca(AValue); }

TCobBanco::TRegrasAnteriores TCobBanco::TrocarTipoCobranca(TCobTipoCobranca AValue) {
  if (AValue == fTipoCobranca) return {};
  const TCriarBancoClass criar = CriadorBancoClass(AValue);
  if (!criar) {
    if (const TBancoComRegras* banco = BancoComRegras(AValue)) {
      throw ECobException(CobErros::kRegrasDoBancoAusentes.arg(QString::fromUtf8(banco->Nome) + QStringLiteral(" (") +
                                                              cob::IntToStrZero(banco->Numero, 3) + QLatin1Char(')')));
    }
  }
  TRegrasAnteriores anteriores{fTipoCobranca, nullptr, fLocalPagamento};
  // The new rules are created before the old ones go, so a failure leaves
  // the facade with the rules and the kind it had.
  std::unique_ptr<TCobBancoClass> novas = criar ? criar(this) : std::make_unique<TCobBancoClass>(this);
  if (fLocalPagamento == fBancoClass->GetLocalPagamento()) fLocalPagamento.clear();
  anteriores.Regras = std::exchange(fBancoClass, std::move(novas));
  fTipoCobranca = AValue;
  return anteriores;
}

void TCobBanco::Restaurar(TRegrasAnteriores&& AAnteriores) {
  if (!AAnteriores.Regras) return;
  fBancoClass = std::move(AAnteriores.Regras);
  fTipoCobranca = AAnteriores.Tipo;
  fLocalPagamento = std::move(AAnteriores.LocalPagamento);
}

void TCobBanco::SubstituirBancoClass(std::unique_ptr<TCobBancoClass> ARules) {
  if (ARules) fBancoClass = std::move(ARules);
}

QString TCobBanco::GetLocalPagamento() {
  if (fLocalPagamento.isEmpty()) fLocalPagamento = fBancoClass->GetLocalPagamento();
  return fLocalPagamento;
}

// Trailing blanks and control characters are dropped.
void TCobBanco::SetLocalPagamento(const QString& AValue) {
  qsizetype fim = AValue.size();
  while (fim > 0 && AValue.at(fim - 1).unicode() <= u' ') --fim;
  fLocalPagamento = AValue.left(fim);
}

QString TCobBanco::ConverterCodigoBarrasITF25ParaLinhaDigitavel(const QString& ACodigoBarras) {
  return cob::OnlyNumber(fBancoClass->MontarLinhaDigitavel(ACodigoBarras, nullptr));
}

QString TCobBanco::TipoOcorrenciaToDescricao(TCobTipoOcorrencia TipoOcorrencia) {
  return fBancoClass->TipoOcorrenciaToDescricao(TipoOcorrencia);
}
TCobTipoOcorrencia TCobBanco::CodOcorrenciaToTipo(int CodOcorrencia) {
  return fBancoClass->CodOcorrenciaToTipo(CodOcorrencia);
}
QString TCobBanco::TipoOcorrenciaToCod(TCobTipoOcorrencia TipoOcorrencia) {
  return fBancoClass->TipoOcorrenciaToCod(TipoOcorrencia);
}
QString TCobBanco::CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  return fBancoClass->CodMotivoRejeicaoToDescricao(TipoOcorrencia, CodMotivo);
}
QString TCobBanco::CompOcorrenciaOutrosDadosToDescricao(TCobComplementoOcorrenciaOutrosDados CompOcorrencia) {
  return fBancoClass->CompOcorrenciaOutrosDadosToDescricao(CompOcorrencia);
}
QString TCobBanco::CompOcorrenciaOutrosDadosToCodigo(TCobComplementoOcorrenciaOutrosDados CompOcorrencia) {
  return fBancoClass->CompOcorrenciaOutrosDadosToCodigo(CompOcorrencia);
}
TCobTipoOcorrencia TCobBanco::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
  return fBancoClass->CodOcorrenciaToTipoRemessa(CodOcorrencia);
}
QString TCobBanco::TipoOcorrenciaToCodRemessa(TCobTipoOcorrencia TipoOcorrencia) {
  return fBancoClass->TipoOcorrenciaToCodRemessa(TipoOcorrencia);
}
QString TCobBanco::CalcularDigitoVerificador(TCobTitulo* CobTitulo) {
  return fBancoClass->CalcularDigitoVerificador(CobTitulo);
}
int TCobBanco::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                            const QString& Convenio) {
  return fBancoClass->CalcularTamMaximoNossoNumero(Carteira, NossoNumero, Convenio);
}
QString TCobBanco::MontarCampoCarteira(TCobTitulo* CobTitulo) {
  return fBancoClass->MontarCampoCarteira(CobTitulo);
}
QString TCobBanco::MontarCampoNossoNumero(TCobTitulo* CobTitulo) {
  return fBancoClass->MontarCampoNossoNumero(CobTitulo);
}
QString TCobBanco::MontarCodigoBarras(TCobTitulo* CobTitulo) {
  return fBancoClass->MontarCodigoBarras(CobTitulo);
}
QString TCobBanco::MontarLinhaDigitavel(const QString& CodigoBarras, TCobTitulo* CobTitulo) {
  return fBancoClass->MontarLinhaDigitavel(CodigoBarras, CobTitulo);
}
QString TCobBanco::MontarCampoCodigoCedente(TCobTitulo* CobTitulo) {
  return fBancoClass->MontarCampoCodigoCedente(CobTitulo);
}
void TCobBanco::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
  fBancoClass->GerarRegistroHeader400(NumeroRemessa, ARemessa);
}
QString TCobBanco::GerarRegistroHeader240(int NumeroRemessa) {
  return fBancoClass->GerarRegistroHeader240(NumeroRemessa);
}
// The bank's writer checks the title once, before its first record.
void TCobBanco::GerarRegistroTransacao400(TCobTitulo* CobTitulo, QStringList& aRemessa) {
  fBancoClass->GerarRegistroTransacao400(CobTitulo, aRemessa);
}
QString TCobBanco::GerarRegistroTransacao240(TCobTitulo* CobTitulo) {
  return fBancoClass->GerarRegistroTransacao240(CobTitulo);
}
void TCobBanco::GerarRegistroTrailler400(QStringList& ARemessa) {
  fBancoClass->GerarRegistroTrailler400(ARemessa);
}
QString TCobBanco::GerarRegistroTrailler240(QStringList& ARemessa) {
  return fBancoClass->GerarRegistroTrailler240(ARemessa);
}
void TCobBanco::LerRetorno400(QStringList& ARetorno) { fBancoClass->LerRetorno400(ARetorno); }
void TCobBanco::LerRetorno240(QStringList& ARetorno) { fBancoClass->LerRetorno240(ARetorno); }
QString TCobBanco::CalcularNomeArquivoRemessa() { return fBancoClass->CalcularNomeArquivoRemessa(); }
bool TCobBanco::ValidarDadosRetorno(const QString& AAgencia, const QString& AContaCedente,
                                    const QString& ACNPJCPF, bool AValidaCodCedente) {
  return fBancoClass->ValidarDadosRetorno(AAgencia, AContaCedente, ACNPJCPF, AValidaCodCedente);
}
