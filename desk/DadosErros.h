#pragma once
// Messages of the desk's data layer, one named constant each. The %n marks
// are filled with QString::arg in the order given beside each constant.
#include <QString>

namespace DadosErros {

// Connection
inline const QString kDriverIndisponivel =
    QStringLiteral("Driver de banco de dados não disponível: %1");  // driver name
inline const QString kFalhaConexao =
    QStringLiteral("Falha ao conectar ao banco de dados %1 em %2:%3: %4");  // name, host, port, text
inline const QString kFalhaPing =
    QStringLiteral("O banco de dados não responde: %1");  // server's text
inline const QString kSemResposta = QStringLiteral(
    "O banco de dados em %1:%2 não responde há %3 segundos: a operação foi abandonada. "
    "Tente de novo.");  // host, port, seconds
inline const QString kPortaInvalida =
    QStringLiteral("Porta do banco de dados inválida: '%1'");  // the value read

// Queries
inline const QString kSemConexao =
    QStringLiteral("A consulta %1 não tem conexão com o banco de dados");  // query
inline const QString kFalhaConsulta =
    QStringLiteral("Falha na consulta %1: %2");  // query, server's text
inline const QString kConsultaSemResposta =
    QStringLiteral("Falha na consulta %1: o banco de dados não responde (%2)");  // query, server's text
inline const QString kConsultaAbandonada = QStringLiteral(
    "Falha na consulta %1: o banco de dados não responde há %2 segundos e a consulta foi "
    "abandonada. Tente de novo.");  // query, seconds
inline const QString kConsultaFechada =
    QStringLiteral("A consulta %1 não está aberta");  // query
inline const QString kConsultaAberta =
    QStringLiteral("A consulta %1 está aberta: feche-a antes de mudar sua definição");  // query
inline const QString kCampoNaoEncontrado =
    QStringLiteral("Campo '%1' não encontrado na consulta %2");  // field, query
inline const QString kCampoRepetido =
    QStringLiteral("Campo '%1' declarado mais de uma vez na consulta %2");  // field, query
inline const QString kTipoIncompativel =
    QStringLiteral("Tipo incompatível no campo '%1' da consulta %2: esperado %3, encontrado %4");
inline const QString kParametroSemMestre =
    QStringLiteral("Parâmetro '%1' da consulta %2 não é campo da consulta mestre %3");
inline const QString kLocateChaves =
    QStringLiteral("Locate na consulta %1: %2 campo(s) e %3 valor(es)");  // query, counts
inline const QString kMestreCircular =
    QStringLiteral("A consulta %1 não pode ser mestre de si mesma");  // query

// Field values
inline const QString kValorNaoNumerico =
    QStringLiteral("'%1' não é um valor numérico válido para o campo %2");  // text, field
inline const QString kValorNaoInteiro =
    QStringLiteral("'%1' não é um valor inteiro válido para o campo %2");  // text, field
inline const QString kValorNaoData =
    QStringLiteral("'%1' não é uma data válida para o campo %2");  // text, field

}  // namespace DadosErros
