#pragma once
// Every text the main window shows of its own, one named constant each,
// shown exactly as written.
#include <QString>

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
inline const QString kConfirmaImpressao = QStringLiteral("Confirma a impressão da cobrança?");

// Printed on the boleto by the window's printer.
inline const QString kSoftwareHouse = QStringLiteral("Cardove Informática");
inline const QString kNomeArquivo = QStringLiteral("boleto.pdf");

// A failure that carries no text of its own.
inline const QString kErroDesconhecido = QStringLiteral("Erro inesperado na operação.");

}  // namespace PrincipalMensagens
