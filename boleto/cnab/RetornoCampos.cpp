/*
 * Fills a boleto's file data and a title's amounts from the fields every layout places alike, each
 * read through TRegistro and stored by its setter; LerRetorno240 calls these for the header and
 * each segment U, LerRetorno400 for each title record.
 */
#include "boleto/cnab/RetornoCampos.h"

#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"

namespace cob::cnab {

// LerRetorno400 copies the amount received set here into the amount paid, so this must run before
// that copy.
void retorno400::LerValoresTitulo(const TRegistro& ARegistro, TCobTitulo* ATitulo) {
  ATitulo->setValorDocumento(ARegistro.Valor(titulo::ValorDocumento));
  ATitulo->SetValorAbatimento(ARegistro.Valor(titulo::ValorAbatimento));
  ATitulo->SetValorDesconto(ARegistro.Valor(titulo::ValorDesconto));
  ATitulo->SetValorRecebido(ARegistro.Valor(titulo::ValorRecebido));
  ATitulo->SetValorMoraJuros(ARegistro.ValorDouble(titulo::ValorMoraJuros));
  ATitulo->SetValorOutrosCreditos(ARegistro.Valor(titulo::ValorOutrosCreditos));
}

void retorno240::LerDadosDoArquivo(const TRegistro& AHeader, TCobBoleto* ABoleto) {
  ABoleto->SetDataArquivo(AHeader.Data(header::DataArquivo, TFormatoData::DDMMAAAA));
  ABoleto->SetNumeroArquivo(AHeader.Codigo(header::NumeroArquivo));
}

// The amount received is left to the caller: LerRetorno240 sets it from 78-92 right after this
// call.
void retorno240::LerValoresSegmentoU(const TRegistro& ARegistro, TCobTitulo* ATitulo) {
  ATitulo->SetValorMoraJuros(ARegistro.ValorDouble(segmentoU::ValorMoraJuros));
  ATitulo->SetValorDesconto(ARegistro.Valor(segmentoU::ValorDesconto));
  ATitulo->SetValorAbatimento(ARegistro.Valor(segmentoU::ValorAbatimento));
  ATitulo->SetValorIOF(ARegistro.Valor(segmentoU::ValorIOF));
  ATitulo->SetValorOutrasDespesas(ARegistro.Valor(segmentoU::ValorOutrasDespesas));
  ATitulo->SetValorOutrosCreditos(ARegistro.Valor(segmentoU::ValorOutrosCreditos));
}

}  // namespace cob::cnab
