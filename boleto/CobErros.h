#pragma once
// Every message the engine raises, one named constant each. Messages that
// end with a value have it appended by the caller.
#include <QString>

namespace CobErros {

// Boleto component and beneficiary
inline const QString kSemCobBoletoFC = QStringLiteral("Nenhum componente \"CobBoletoFC\" associado");
inline const QString kBancoNaoDefinido = QStringLiteral("Banco não definido, impossivel listar boleto");
inline const QString kIndiceListaForaDosLimites = QStringLiteral("Índice fora dos limites da lista: ");
inline const QString kAOwnerCobBoleto = QStringLiteral("Aowner deve ser do tipo TCobBoleto");

inline const QString kTipoCobrancaInvalido = QStringLiteral("Tipo de cobrança inválido: ");

// Printer
inline const QString kComponenteSemCobBoleto = QStringLiteral("Componente não está associado a CobBoleto");
inline const QString kListaBoletosVazia = QStringLiteral("Lista de Boletos está vazia");
inline const QString kStreamNulo = QStringLiteral("Stream não pode ser nulo");

// Mandatory fields of the beneficiary
inline const QString kAgenciaNaoInformada = QStringLiteral("Agência não informada");
inline const QString kDigitoAgenciaNaoInformado = QStringLiteral("Dígito da agência não informado");
inline const QString kContaNaoInformada = QStringLiteral("Conta não informada");
inline const QString kDigitoContaNaoInformado = QStringLiteral("Dígito da conta não informado");
inline const QString kNomeCedenteNaoInformado = QStringLiteral("Nome do cedente não informado");

}  // namespace CobErros

// Base helpers: document validator (fixed texts, nothing appended)
namespace CobErros {
inline const QString kCPFTamanho = QStringLiteral("CPF deve ter 11 dígitos. (Apenas números)");
inline const QString kCPFDigitosIguais = QStringLiteral("CPF inválido !");
inline const QString kCPFInvalido = QStringLiteral("CPF inválido.");
inline const QString kCNPJTamanho = QStringLiteral("CNPJ deve ter 14 dígitos. (Apenas números)");
inline const QString kCNPJInvalido = QStringLiteral("CNPJ inválido.");

// Base helpers: conversions and files; the offending text follows in
// double quotes, e.g. Data inválida: "31/02/2024"
inline const QString kValorMonetarioInvalido = QStringLiteral("Valor monetário inválido: ");
inline const QString kValorForaDoIntervalo = QStringLiteral("Valor fora do intervalo permitido: ");
inline const QString kCasasDecimaisInvalidas = QStringLiteral("Número de casas decimais inválido: ");
inline const QString kNumeroInteiroInvalido = QStringLiteral("Número inteiro inválido: ");
inline const QString kNumeroInvalido = QStringLiteral("Número inválido: ");
inline const QString kMascaraNumericaInvalida = QStringLiteral("Máscara numérica inválida: ");
inline const QString kDataInvalida = QStringLiteral("Data inválida: ");
inline const QString kHoraInvalida = QStringLiteral("Hora inválida: ");
inline const QString kArquivoNaoLido = QStringLiteral("Não foi possível ler o arquivo: ");
inline const QString kArquivoNaoGravado = QStringLiteral("Não foi possível gravar o arquivo: ");
}  // namespace CobErros
