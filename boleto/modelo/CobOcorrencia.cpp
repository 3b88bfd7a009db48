// The occurrence record's texts come from the bank rules in force, reached
// through the title's boleto component and its bank facade.
#include "boleto/banco/CobBanco.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/Ocorrencias.h"

QString TCobOcorrencia::GetDescricao() const {
  return fpAOwner->CobBoleto()->Banco()->TipoOcorrenciaToDescricao(fTipo);
}

QString TCobOcorrencia::GetCodigoBanco() const {
  return fpAOwner->CobBoleto()->Banco()->TipoOcorrenciaToCod(fTipo);
}
