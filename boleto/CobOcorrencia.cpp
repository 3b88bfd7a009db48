// The occurrence record's texts come from the bank rules in force, reached
// through the title's boleto component and its bank facade.
#include "boleto/CobBanco.h"
#include "boleto/CobBoleto.h"
#include "boleto/CobTitulo.h"
#include "boleto/Ocorrencias.h"

QString TCobOcorrencia::GetDescricao() const {
  return fpAOwner->CobBoleto()->Banco()->TipoOcorrenciaToDescricao(fTipo);
}

QString TCobOcorrencia::GetCodigoBanco() const {
  return fpAOwner->CobBoleto()->Banco()->TipoOcorrenciaToCod(fTipo);
}
