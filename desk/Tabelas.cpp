// The data module: its five queries as one table, the connection settings
// and the start-up of the module.
#include "desk/Tabelas.h"

#include <QStringList>
#include <array>

#include "boleto/base/Error.h"
#include "desk/DadosErros.h"

// The build gives the defaults (QUELVARO_DEFAULT_DB_*); no password is
// compiled in unless one was given to the build.

namespace {

// The SQL of a query is kept line by line, as it was written, and joined by
// line breaks; empty lines belong to the text.
QString Linhas(std::initializer_list<const char*> ALinhas) {
  // Each piece is read as UTF-8, and line breaks go only between pieces, so {"SELECT * FROM
  // SINDICATO", "", ""} gives the statement followed by two line breaks.
  QStringList linhas;
  for (const char* linha : ALinhas) linhas << QString::fromUtf8(linha);
  return linhas.join(QLatin1Char('\n'));
}

// CNPJCPF here is the column with '.', '/' and '-' removed by the SQL, and CNPJ is the same column
// as stored; this list is not in the order of the select list.
constexpr TFieldDef kEmpresas[] = {
    {"CNPJCPF", ftString},       {"MATRICULA", ftFloat},   {"RAZAOSOCIAL", ftString},
    {"ENDERECO", ftString},      {"BAIRRO", ftString},     {"CEP", ftString},
    {"CODCIDADE", ftFloat},      {"CONTABILIDADE", ftFloat}, {"ODONTO", ftString},
    {"ASSISTENCIAL", ftString},  {"MENSALIDADE", ftString}, {"CNPJ", ftString},
};

// The SQL selects *, so this list, not the statement, names the fields the query declares.
constexpr TFieldDef kContribuicoes[] = {
    {"CODIGO", ftFloat},          {"TIPOCONTRIBUICAO", ftString}, {"VALOR", ftFloat},
    {"MULTA", ftFloat},           {"JUROS", ftFloat},             {"CORRECAO", ftFloat},
    {"CONDICAO", ftString},       {"NOSSONUMERO", ftString},      {"TOTALRECEBIDO", ftFloat},
    {"ARQUIVO", ftString},        {"TARIFA", ftFloat},            {"LIQUIDO", ftFloat},
    {"FORMAPAGTO", ftFixedChar},  {"MEIOENTRADA", ftFixedChar},   {"FLAGBAIXA", ftFixedChar},
    {"CNPJ", ftFixedChar},        {"CODCEDENTE", ftFloat},        {"CODCEDENTE3", ftFixedChar},
    {"NUMERODOC", ftFloat},       {"DATACOBRANCA", ftDate},       {"DATARECEBIMENTO", ftDate},
    {"DATAARRECADACAO", ftDate},  {"ANO", ftInteger},             {"DATADOCUMENTO", ftDate},
};

constexpr TFieldDef kContasBancaria[] = {
    {"CODIGO", ftFloat},         {"OPERACAO", ftFloat},      {"CODCEDENTE", ftFloat},
    {"OBSERVACOES", ftMemo},     {"DIGITO", ftFloat},        {"NUMBOLETO", ftFloat},
    {"LOCALPAGTO", ftString},    {"AGENCIA", ftInteger},     {"DIGAGENCIA", ftFixedChar},
    {"BANCO", ftInteger},        {"CONTA", ftFixedChar},     {"TITULAR", ftString},
    {"CONVENIO", ftString},      {"MODALIDADE", ftInteger},  {"DIGCONTA", ftFixedChar},
    {"CNPJAGENCIA", ftString},   {"CARTEIRA", ftString},     {"CODSINDICAL", ftString},
    {"REMESSA", ftInteger},      {"BENEFICIARIO", ftFixedChar}, {"OBSERVACOES1", ftMemo},
    {"PERCMULTA", ftFloat},      {"PERCMORA", ftFloat},      {"TOKEN", ftString},
};

constexpr TFieldDef kSindicato[] = {
    {"RAZAOSOCIAL", ftString},      {"ENDERECO", ftString},       {"BAIRRO", ftString},
    {"CIDADE", ftString},           {"CEP", ftString},            {"ESTADO", ftString},
    {"REPRESENTANTE", ftString},    {"VALIDADE", ftDateTime},     {"PATHFOTO", ftString},
    {"CARTEIRA", ftFloat},          {"CNPJAGENCIA", ftFloat},     {"OPERACAO", ftFloat},
    {"CODCEDENTE", ftFloat},        {"EXERCICIO", ftInteger},     {"NUMEROEND", ftString},
    {"CNPJ", ftFixedChar},          {"HOST", ftString},           {"PORTA", ftInteger},
    {"USUARIO", ftString},          {"SENHASMTP", ftString},      {"SSLEMAIL", ftFixedChar},
    {"NUMEROCOLUNAS", ftInteger},   {"ESPACOCOLUNA", ftFloat},    {"MARGEMDIREITA", ftFloat},
    {"MARGEMESQUERDA", ftFloat},    {"MARGEMTOPO", ftFloat},      {"MARGEMRODAPE", ftFloat},
    {"CARTEIRINHAVERSO", ftString}, {"VALIDADE_X", ftInteger},    {"VALIDADE_Y", ftInteger},
    {"MATRICULA_X", ftInteger},     {"MATRICULA_Y", ftInteger},   {"MATRICULACAMPO_Y", ftInteger},
    {"NOME_X", ftInteger},          {"NOME_Y", ftInteger},        {"NOMECAMPO_Y", ftInteger},
    {"FUNCAO_X", ftInteger},        {"FUNCAO_Y", ftInteger},      {"FUNCAOCAMPO_Y", ftInteger},
    {"EMPRESA_X", ftInteger},       {"EMPRESA_Y", ftInteger},     {"EMPRESACAMPO_Y", ftInteger},
    {"FOTO_XI", ftInteger},         {"FOTO_YI", ftInteger},       {"FOTO_XF", ftInteger},
    {"FOTO_YF", ftInteger},         {"CARTCOMPRIMENTO", ftInteger}, {"CARTLARGURA", ftInteger},
    {"RESPONSAVEL_X", ftInteger},   {"RESPONSAVEL_Y", ftInteger}, {"RESPONSAVELCAMPO_Y", ftInteger},
    {"CARTEIRINHASOCIO", ftString}, {"CAFRTEIRINHADEPENDENTE", ftString},
    {"COMPCARTEIRINHA", ftInteger}, {"CNAE", ftInteger},          {"CODSINDICAL", ftInteger},
    {"TIPOENTIDADE", ftFixedChar},  {"RAZAOSOCIALGRCSU", ftString},
};

constexpr TFieldDef kCidades[] = {
    {"CODIGO", ftFloat},
    {"NOME", ftString},
    {"TIPO", ftString},
};

// Built on the first call and kept for the whole run. This order is the order in which the
// constructor creates the queries and in which AbrirConsultas and FecharConsultas walk them. The
// fourth member names the master: qrCidades and qContribuicoes take :CODCIDADE and :MATRICULA from
// the current row of qrEmpresas, so a company with MATRICULA 120 makes qContribuicoes select
// CODIGO=120.
const std::array<TConsultaDef, 5>& Consultas() {
  static const std::array<TConsultaDef, 5> consultas = {{
      {"qSindicato", Linhas({"SELECT * FROM SINDICATO", "", ""}), kSindicato, nullptr},
      {"qrCidades", Linhas({"SELECT * FROM CIDADES", "WHERE CODIGO=:CODCIDADE"}), kCidades,
       "qrEmpresas"},
      {"qContasBancaria", Linhas({"SELECT * FROM CONTABANCARIA"}), kContasBancaria, nullptr},
      {"qContribuicoes", Linhas({"SELECT * FROM CONTRIBUICOES", "WHERE CODIGO=:MATRICULA", "", ""}),
       kContribuicoes, "qrEmpresas"},
      {"qrEmpresas",
       Linhas({"SELECT replace(replace(replace(cnpjcpf, '.',''), '/',''),'-','') CNPJCPF,",
               "MATRICULA, RAZAOSOCIAL, ENDERECO, BAIRRO, CEP, CODCIDADE, CNPJCPF CNPJ,",
               "CONTABILIDADE, ODONTO, ASSISTENCIAL, MENSALIDADE FROM EMPRESAS",
               "WHERE ATIVO ='T'", "", ""}),
       kEmpresas, nullptr},
  }};
  return consultas;
}

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const TConsultaDef> ConsultasDoSindicato() { return Consultas(); }

// A variable that is present wins even when it is empty, so an empty QUELVARO_DB_PASSWORD
// overrides a compiled-in password; only an absent variable falls back to the build's default.
TConfigBanco ConfigBancoDe(const QProcessEnvironment& AAmbiente) {
  auto valor = [&](const char* nome, const char* padrao) {
    const QString chave = QString::fromLatin1(nome);
    return AAmbiente.contains(chave) ? AAmbiente.value(chave) : QString::fromUtf8(padrao);
  };
  TConfigBanco config;
  config.Servidor = valor("QUELVARO_DB_HOST", QUELVARO_DEFAULT_DB_HOST);
  config.Banco = valor("QUELVARO_DB_NAME", QUELVARO_DEFAULT_DB_NAME);
  config.Usuario = valor("QUELVARO_DB_USER", QUELVARO_DEFAULT_DB_USER);
  config.Senha = valor("QUELVARO_DB_PASSWORD", QUELVARO_DEFAULT_DB_PASSWORD);
  // The port is kept as text so the refusal can quote exactly what was given. Blanks around it are
  // trimmed, so " 5432 " gives 5432, while "abc", "0" and "70000" all raise.
  const QString porta =
      AAmbiente.value(QStringLiteral("QUELVARO_DB_PORT"), QString::number(QUELVARO_DEFAULT_DB_PORT));
  bool ok = false;
  config.Porta = porta.trimmed().toInt(&ok);
  if (!ok || config.Porta < 1 || config.Porta > 65535)
    throw ECobException(DadosErros::kPortaInvalida.arg(porta));
  return config;
}

TConfigBanco ConfigBancoDoAmbiente() { return ConfigBancoDe(QProcessEnvironment::systemEnvironment()); }

// Every part is created with this module as its owner, which is how Consulta later finds the
// queries among the module's components.
TArquivos::TArquivos(const TConfigBanco& AConfig, TComponent* AOwner) : TComponent(AOwner) {
  SetName(QStringLiteral("Arquivos"));
  IBSindicato = new TSqlConnection(this);
  IBSindicato->SetName(QStringLiteral("IBSindicato"));
  IBSindicato->SetServer(AConfig.Servidor);
  IBSindicato->SetPort(AConfig.Porta);
  IBSindicato->SetDatabaseName(AConfig.Banco);
  IBSindicato->SetUsername(AConfig.Usuario);
  IBSindicato->SetPassword(AConfig.Senha);

  // A query is reached later only through the name set here.
  for (const TConsultaDef& def : Consultas()) {
    auto* consulta = new TSqlQuery(this);
    consulta->SetName(QString::fromLatin1(def.Nome));
    consulta->SetConnection(IBSindicato);
    consulta->SetSQL(def.SQL);
    consulta->SetFieldDefs({def.Campos.begin(), def.Campos.end()});
  }
  // Consulta gives nullptr for a name absent from Consultas, so these five strings must match the
  // names there exactly.
  qrEmpresas = Consulta(QStringLiteral("qrEmpresas"));
  qContribuicoes = Consulta(QStringLiteral("qContribuicoes"));
  qContasBancaria = Consulta(QStringLiteral("qContasBancaria"));
  qSindicato = Consulta(QStringLiteral("qSindicato"));
  qrCidades = Consulta(QStringLiteral("qrCidades"));
  // The master links need a second pass: qrCidades and qContribuicoes are listed before
  // qrEmpresas, so during the first loop their master does not exist yet and Consulta would give
  // nullptr.
  for (const TConsultaDef& def : Consultas())
    if (def.Mestre)
      Consulta(QString::fromLatin1(def.Nome))->SetMasterSource(Consulta(QString::fromLatin1(def.Mestre)));

  // The connection is made last, once every query is set up; an ECobException from here leaves the
  // constructor, and CriarArquivos turns it into an empty result.
  IBSindicato->Connect();
}

TArquivos::~TArquivos() { Destroying(); }

// The connection is closed and opened again even though the constructor already connected. A
// failure raises to CriarArquivos, which reports it but keeps the module.
void TArquivos::DataModuleCreate() {
  IBSindicato->Close();
  IBSindicato->Connect();
}

// Queries open in Consultas order, so qrCidades and qContribuicoes are opened before their master
// qrEmpresas.
void TArquivos::AbrirConsultas() {
  for (const TConsultaDef& def : Consultas()) Consulta(QString::fromLatin1(def.Nome))->Open();
}

void TArquivos::FecharConsultas() {
  for (const TConsultaDef& def : Consultas()) Consulta(QString::fromLatin1(def.Nome))->Close();
}

// This is a linear scan of the owned components. The dynamic_cast skips the connection and
// anything else that is not a query, and the first query whose name matches exactly, with case
// counted, is returned.
TSqlQuery* TArquivos::Consulta(const QString& ANome) const {
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* consulta = dynamic_cast<TSqlQuery*>(Components(i)); consulta && consulta->Name() == ANome)
      return consulta;
  return nullptr;
}

// The two try blocks give the two outcomes. A throw while constructing is reported and gives
// nullptr; a throw from DataModuleCreate is only reported, and the connected module is still
// returned. Only ECobException is caught; any other exception leaves this function.
std::unique_ptr<TArquivos> CriarArquivos(const TConfigBanco& AConfig,
                                         const std::function<void(const QString&)>& AMostrarErro) {
  std::unique_ptr<TArquivos> arquivos;
  try {
    arquivos = std::make_unique<TArquivos>(AConfig);
  } catch (const ECobException& e) {
    AMostrarErro(e.Mensagem());
    return nullptr;
  }
  try {
    arquivos->DataModuleCreate();
  } catch (const ECobException& e) {
    AMostrarErro(e.Mensagem());
  }
  return arquivos;
}

// A bad port is reported through the same AMostrarErro and gives nullptr before any connection is
// tried; for example, QUELVARO_DB_PORT=0 shows DadosErros::kPortaInvalida quoting "0".
std::unique_ptr<TArquivos> CriarArquivos(const std::function<void(const QString&)>& AMostrarErro) {
  TConfigBanco config;
  try {
    config = ConfigBancoDoAmbiente();
  } catch (const ECobException& e) {
    AMostrarErro(e.Mensagem());
    return nullptr;
  }
  return CriarArquivos(config, AMostrarErro);
}
