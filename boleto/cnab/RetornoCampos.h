#pragma once
// The fields of the return records on which the layouts the engine reads
// agree: the base rules' readers and a bank's take these, and a bank's
// reader declares only the fields it reads elsewhere or under another name
// (Sicredi's CNAB 240 amount credited is 93-107, the base rules' 78-92).
// Each field's name is the one a refusal names. With them, the readers of
// the values every layout places alike.
#include "boleto/cnab/Campo.h"
#include "boleto/cnab/Retorno.h"

class TCobBoleto;
class TCobTitulo;

namespace cob::cnab {

namespace retorno400 {

namespace header {
inline constexpr TCampoLeitura Banco{"Banco", 77, 79};
}  // namespace header

inline constexpr TCampoLeitura kCamposHeader[] = {header::Banco};

// The title record ("1").
namespace titulo {
inline constexpr TCampoLeitura CodigoOcorrencia{"CodigoOcorrencia", 109, 110};
inline constexpr TCampoLeitura DataOcorrencia{"DataOcorrencia", 111, 116};
inline constexpr TCampoLeitura Vencimento{"Vencimento", 147, 152};
inline constexpr TCampoLeitura ValorDocumento{"ValorDocumento", 153, 165};
inline constexpr TCampoLeitura ValorDespesaCobranca{"ValorDespesaCobranca", 176, 188};
inline constexpr TCampoLeitura ValorOutrasDespesas{"ValorOutrasDespesas", 189, 201};
inline constexpr TCampoLeitura ValorAbatimento{"ValorAbatimento", 228, 240};
inline constexpr TCampoLeitura ValorDesconto{"ValorDesconto", 241, 253};
inline constexpr TCampoLeitura ValorRecebido{"ValorRecebido", 254, 266};
inline constexpr TCampoLeitura ValorMoraJuros{"ValorMoraJuros", 267, 279};
inline constexpr TCampoLeitura ValorOutrosCreditos{"ValorOutrosCreditos", 280, 292};
inline constexpr TCampoLeitura RespostaProtesto{"RespostaProtesto", 295, 295};
// Five motives of two characters.
inline constexpr TCampoLeitura MotivosRejeicao{"MotivosRejeicao", 319, 328};
}  // namespace titulo

inline constexpr TCampoLeitura kCamposTitulo[] = {
    titulo::CodigoOcorrencia,    titulo::DataOcorrencia, titulo::Vencimento,    titulo::ValorDocumento,
    titulo::ValorDespesaCobranca, titulo::ValorOutrasDespesas, titulo::ValorAbatimento, titulo::ValorDesconto,
    titulo::ValorRecebido,       titulo::ValorMoraJuros, titulo::ValorOutrosCreditos, titulo::RespostaProtesto,
    titulo::MotivosRejeicao,
};

// The title's amounts of a title record that every layout places alike:
// the document's amount, abatement, discount, amount received, interest
// and other credits, in the order of their positions.
void LerValoresTitulo(const TRegistro& ARegistro, TCobTitulo* ATitulo);

}  // namespace retorno400

namespace retorno240 {

namespace header {
inline constexpr TCampoLeitura Banco{"Banco", 1, 3};
inline constexpr TCampoLeitura TipoInscricao{"TipoInscricao", 18, 18};
inline constexpr TCampoLeitura Conta{"Conta", 59, 70};
inline constexpr TCampoLeitura DataArquivo{"DataArquivo", 144, 151};
inline constexpr TCampoLeitura NumeroArquivo{"NumeroArquivo", 158, 163};
}  // namespace header

inline constexpr TCampoLeitura kCamposHeader[] = {
    header::Banco, header::TipoInscricao, header::Conta, header::DataArquivo, header::NumeroArquivo,
};

// Every detail ("3" at 8) carries its segment's letter at 14.
namespace detalhe {
inline constexpr TCampoLeitura TipoRegistro{"TipoRegistro", 8, 8};
inline constexpr TCampoLeitura Segmento{"Segmento", 14, 14};
}  // namespace detalhe

namespace segmentoT {
inline constexpr TCampoLeitura CodigoOcorrencia{"CodigoOcorrencia", 16, 17};
inline constexpr TCampoLeitura NumeroDocumento{"NumeroDocumento", 59, 73};
inline constexpr TCampoLeitura Vencimento{"Vencimento", 74, 81};
inline constexpr TCampoLeitura ValorDocumento{"ValorDocumento", 82, 96};
inline constexpr TCampoLeitura SeuNumero{"SeuNumero", 106, 130};
inline constexpr TCampoLeitura ValorDespesaCobranca{"ValorDespesaCobranca", 199, 213};
// Five motives of two characters.
inline constexpr TCampoLeitura MotivosRejeicao{"MotivosRejeicao", 214, 223};
}  // namespace segmentoT

inline constexpr TCampoLeitura kCamposT[] = {
    segmentoT::CodigoOcorrencia, segmentoT::NumeroDocumento,      segmentoT::Vencimento,
    segmentoT::ValorDocumento,   segmentoT::SeuNumero,            segmentoT::ValorDespesaCobranca,
    segmentoT::MotivosRejeicao,
};

namespace segmentoU {
inline constexpr TCampoLeitura ValorMoraJuros{"ValorMoraJuros", 18, 32};
inline constexpr TCampoLeitura ValorDesconto{"ValorDesconto", 33, 47};
inline constexpr TCampoLeitura ValorAbatimento{"ValorAbatimento", 48, 62};
inline constexpr TCampoLeitura ValorIOF{"ValorIOF", 63, 77};
inline constexpr TCampoLeitura ValorOutrasDespesas{"ValorOutrasDespesas", 108, 122};
inline constexpr TCampoLeitura ValorOutrosCreditos{"ValorOutrosCreditos", 123, 137};
inline constexpr TCampoLeitura DataOcorrencia{"DataOcorrencia", 138, 145};
inline constexpr TCampoLeitura DataCredito{"DataCredito", 146, 153};
}  // namespace segmentoU

inline constexpr TCampoLeitura kCamposU[] = {
    segmentoU::ValorMoraJuros,      segmentoU::ValorDesconto,       segmentoU::ValorAbatimento,
    segmentoU::ValorIOF,            segmentoU::ValorOutrasDespesas, segmentoU::ValorOutrosCreditos,
    segmentoU::DataOcorrencia,      segmentoU::DataCredito,
};

// The file's date and number from its header.
void LerDadosDoArquivo(const TRegistro& AHeader, TCobBoleto* ABoleto);

// The amounts of a segment U that every layout places alike: interest,
// discount, abatement, IOF, other costs and other credits, in the order
// of their positions. The amount paid (78-92) and the amount credited
// (93-107) are each bank's to place.
void LerValoresSegmentoU(const TRegistro& ARegistro, TCobTitulo* ATitulo);

}  // namespace retorno240

}  // namespace cob::cnab
