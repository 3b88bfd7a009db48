#pragma once
// The data module: the connection to the union's database and the five
// queries the main window reads. The program only reads: the queries are
// SELECTs and nothing here writes.
//
// TArquivos owns its connection and queries. Its constructor connects (the
// module is stored as connected) and raises ECobException when the database
// cannot be reached; the program then ends after showing the message.
// DataModuleCreate, the create handler, closes the connection and opens it
// again; a failure there is shown and start-up goes on. The main window opens
// the queries when it is created and closes them when it is closed.
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <memory>
#include <span>

#include "boleto/base/Component.h"
#include "desk/Dataset.h"

// Where the database is: the environment variables QUELVARO_DB_HOST,
// QUELVARO_DB_PORT, QUELVARO_DB_NAME, QUELVARO_DB_USER and
// QUELVARO_DB_PASSWORD override the values set when the program was built.
struct TConfigBanco {
  QString Servidor;
  int Porta = 0;
  QString Banco;
  QString Usuario;
  QString Senha;
};

// Raises ECobException naming the value when the port is not a number from
// 1 to 65535.
TConfigBanco ConfigBancoDe(const QProcessEnvironment& AAmbiente);
TConfigBanco ConfigBancoDoAmbiente();

// One query of the module: its name, its SQL as sent to the server, the
// fields it declares in order, and the query whose current row gives its
// parameters (empty when none).
struct TConsultaDef {
  const char* Nome;
  QString SQL;
  std::span<const TFieldDef> Campos;
  const char* Mestre;
};

// The five queries in the order the main window opens them; they are closed
// in the same order.
std::span<const TConsultaDef> ConsultasDoSindicato();

class TArquivos : public TComponent {
 public:
  // Creates the connection and the queries and connects. Raises when the
  // database cannot be reached or refuses the login.
  explicit TArquivos(const TConfigBanco& AConfig, TComponent* AOwner = nullptr);
  ~TArquivos() override;

  // The create handler: closes the connection and opens it again.
  void DataModuleCreate();

  // Opens the queries in the order of ConsultasDoSindicato. The first
  // failure raises; the queries after it stay closed.
  void AbrirConsultas();
  // Closes the queries in the same order.
  void FecharConsultas();

  // The query of that name; nullptr when there is none.
  TSqlQuery* Consulta(const QString& ANome) const;

  TSqlConnection* IBSindicato = nullptr;
  TSqlQuery* qrEmpresas = nullptr;
  TSqlQuery* qContribuicoes = nullptr;
  TSqlQuery* qContasBancaria = nullptr;
  TSqlQuery* qSindicato = nullptr;
  TSqlQuery* qrCidades = nullptr;
};

// Start-up of the data module for the program's main. Creates the module
// with the configuration from the environment and runs its create handler.
// When the database cannot be reached (or the configuration is wrong) the
// message goes to AMostrarErro and the result is empty: the program ends.
// A failure of the create handler goes to AMostrarErro and the module is
// returned: start-up goes on.
std::unique_ptr<TArquivos> CriarArquivos(const std::function<void(const QString&)>& AMostrarErro);
std::unique_ptr<TArquivos> CriarArquivos(const TConfigBanco& AConfig,
                                         const std::function<void(const QString&)>& AMostrarErro);
