#pragma once
// Every message the engine raises, one named constant each. Messages that
// end with a value have it appended by the caller.
#include <QString>

namespace CobErros {

// Boleto component and beneficiary
inline const QString kSemCobBoletoFC = QStringLiteral("Nenhum componente \"CobBoletoFC\" associado");
inline const QString kBancoNaoDefinido = QStringLiteral("Banco não definido, impossivel listar boleto");
inline const QString kAOwnerCobBoleto = QStringLiteral("Aowner deve ser do tipo TCobBoleto");

// Mandatory fields of the beneficiary
inline const QString kAgenciaNaoInformada = QStringLiteral("Agência não informada");
inline const QString kDigitoAgenciaNaoInformado = QStringLiteral("Dígito da agência não informado");
inline const QString kContaNaoInformada = QStringLiteral("Conta não informada");
inline const QString kDigitoContaNaoInformado = QStringLiteral("Dígito da conta não informado");
inline const QString kNomeCedenteNaoInformado = QStringLiteral("Nome do cedente não informado");

}  // namespace CobErros
