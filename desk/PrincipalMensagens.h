#pragma once
// Every text the main window shows of its own, one named constant each,
// shown exactly as written.
#include <QString>

#include "boleto/base/CobErros.h"

namespace PrincipalMensagens {

inline const QString kCaption = QStringLiteral("Sindicato de Corvália - Emissão de Boletos Bancários");

// Refusals of the lookup and of the issue road.
inline const QString kCNPJNaoCadastrado = QStringLiteral("CNPJ/CPF não cadastrado !");
inline const QString kValorInvalido = QStringLiteral("Valor do Título deve ser maior que 0!");
inline const QString kEmpresaNaoLiberada =
    QStringLiteral("Empresa não liberada para este tipo de contribuição!");
inline const QString kContribuicaoNaoGerada =
    QStringLiteral("Contribuição não gerada para esta data !");
inline const QString kContribuicaoPaga = QStringLiteral("Contribuição já paga para esta data !");
inline const QString kContaNaoEncontrada =
    QStringLiteral("Conta bancária não encontrada para esta contribuição !");
// A column the boleto is made of holds nothing: %1 the kind's code, %2 the
// company's MATRICULA, %3 the due date, %4 what the column gives the boleto,
// %5 the column, %6 its table.
inline const QString kColunaVazia = QStringLiteral(
    "A contribuição de tipo %1 da empresa %2 com vencimento em %3 não pode ser emitida sem "
    "%4: a coluna %5 de %6 está vazia.");
// A number the boleto prints digit for digit that it cannot print as it is
// (a letter, all zeros, more digits than it has room for, a negative or
// broken number): %1-%3 as above, %4 what the column gives the boleto,
// %5 the value read, %6 the column, %7 its table.
inline const QString kColunaInvalida = QStringLiteral(
    "A contribuição de tipo %1 da empresa %2 com vencimento em %3 não pode ser emitida com "
    "%4 '%5': a coluna %6 de %7 não tem um número válido.");
// A nosso número with more digits than the bank's maximum: the title's own
// refusal, which gives the maximum (%1), then %2-%4 as above, %5 the value
// read, %6 the column, %7 its table.
inline const QString kNossoNumeroLongo =
    CobErros::kTamanhoMaximoNossoNumero +
    QStringLiteral("%1. A contribuição de tipo %2 da empresa %3 com vencimento em %4 tem o nosso número "
                   "'%5' (coluna %6 de %7).");
inline const QString kConfirmaImpressao = QStringLiteral("Confirma a impressão da cobrança?");

// Shown beside the CNPJ while a call to the database is waited for.
inline const QString kAguardandoBanco = QStringLiteral("Aguardando o banco de dados...");

// Printed on the boleto by the window's printer.
inline const QString kSoftwareHouse = QStringLiteral("Cardove Informática");
inline const QString kNomeArquivo = QStringLiteral("boleto.pdf");

// A failure that carries no text of its own.
inline const QString kErroDesconhecido = QStringLiteral("Erro inesperado na operação.");

}  // namespace PrincipalMensagens
