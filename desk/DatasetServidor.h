#pragma once
// The calls to the server as the database connection's own thread runs
// them on its Qt connection (see TSqlConnection): opening the link, the
// ping and a SELECT read whole. None raises: a failure comes back as its
// message. A link found broken is closed, so that the next call links anew.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "desk/Dataset.h"

namespace dados {

// Qt's driver of the union's server.
QString DriverSql();

// Where the link goes.
struct TLink {
  QString Servidor, Banco, Usuario, Senha;
  int Porta = 0;
};

// Opens the link when it is closed; the failure's message, empty when the
// link is open.
QString AbrirLink(QSqlDatabase& ADb, const TLink& ALink);
// Asks the server to answer, a closed link opened first; the failure's
// message, empty when it answered.
QString PingarLink(QSqlDatabase& ADb, const TLink& ALink);
// Runs the SELECT ASQL with the values bound to the parameters named, a
// closed link opened first, and reads all its rows into AResultado.
// ASinal is called every few hundred rows, as a sign of life.
void SelecionarNoLink(QSqlDatabase& ADb, const TLink& ALink, const QString& ASQL, const QStringList& AParametros,
                      const QVariantList& AValores, TResultadoSql& AResultado, const std::function<void()>& ASinal);

}  // namespace dados
