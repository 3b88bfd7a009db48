/*
 * Generates a synthetic database as SQL INSERT text: cities, then companies, then each company's
 * contributions. Empresa derives every company from its index and the TTamanho alone, so the
 * contributions pass can rebuild the same companies instead of keeping them in a list. TEscritor
 * gathers rows into multi-row INSERT statements of ALote rows, and Fechar must follow the last row
 * to write what remains. EscreverSql checks the sizes, writes the three tables in that order and,
 * on a bad size, a failed document check or a short write, puts a message in AErro and returns
 * false.
 */
#include "DadosGrandes.h"

#include <QDate>
#include <array>

#include "boleto/base/CobValidador.h"
#include "boleto/base/Error.h"

namespace dadosgrandes {

namespace {

constexpr std::array<const char*, 6> kRamos = {
    "COMÉRCIO DE ALIMENTOS LTDA", "MATERIAIS DE CONSTRUÇÃO ME", "PAPELARIA E LIVRARIA LTDA",
    "AUTO PEÇAS EIRELI",          "SUPERMERCADO LTDA",          "MODAS E CONFECÇÕES LTDA",
};
constexpr std::array<const char*, 5> kBairros = {
    "CENTRO", "JARDIM PAULISTA", "VILA SÃO JOÃO", "DISTRITO INDUSTRIAL", "PARQUE DAS ÁRVORES",
};
constexpr char kTipos[] = {'1', '0', '9', '8'};

// Modulo 11 with the given weights; 0 for remainders 0 and 1.
int Digito(const QString& ADigitos, const int* APesos) {
  int soma = 0;
  for (int i = 0; i < ADigitos.size(); ++i) soma += ADigitos[i].digitValue() * APesos[i];
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

// With media 12 the spread is 5, and indices 0 to 5 get 12, 12, 13, 11, 14, 10, with d climbing
// once per pair and restarting after 5. An odd last company gets the plain average. With media 1
// the spread is 0 and every company gets 1.
int Contribuicoes(int AIndice, const TTamanho& ATamanho) {
  // The average, give or take up to five, alternately, so that each pair
  // of companies holds exactly twice the average.
  const int media = ATamanho.Contribuicoes / ATamanho.Empresas;
  const int variacao = std::min(5, media - 1);
  if (variacao <= 0) return media;
  if (AIndice == ATamanho.Empresas - 1 && ATamanho.Empresas % 2 == 1) return media;
  const int d = (AIndice / 2) % (variacao + 1);
  return AIndice % 2 == 0 ? media + d : media - d;
}

// Wraps the UTF-8 bytes in single quotes, doubling each quote and backslash, so O'BRIEN becomes
// 'O''BRIEN'.
void Acrescentar(std::string& ASaida, const QString& ATexto) {
  ASaida += '\'';
  for (const char c : ATexto.toUtf8()) {
    if (c == '\'' || c == '\\') ASaida += c;
    ASaida += c;
  }
  ASaida += '\'';
}

// Formats into a 256-byte buffer, so any text longer than 255 bytes is cut short.
void Acrescentar(std::string& ASaida, const char* AFormato, auto... AValores) {
  char buffer[256];
  const int n = std::snprintf(buffer, sizeof buffer, AFormato, AValores...);
  ASaida.append(buffer, static_cast<size_t>(std::min<int>(n, sizeof buffer - 1)));
}

std::string Data(const QDate& AData) { return AData.toString(Qt::ISODate).toStdString(); }

// Buffers rows for one table and writes a statement each time fLote rows have gathered. The FILE
// is borrowed, not owned.
class TEscritor {
 public:
  TEscritor(std::FILE* AArquivo, int ALote, const char* ACabecalho)
      : fArquivo(AArquivo), fLote(ALote), fCabecalho(ACabecalho) {}

  // The text of one row, "(...)", is added to the statement being written.
  bool Linha(const std::string& ALinha) {
    // The first row of each batch starts a new statement with the header, and every later row is
    // separated by a comma and a newline.
    if (fLinhas == 0) fTexto = fCabecalho;
    else fTexto += ",\n";
    fTexto += ALinha;
    // Returns true while the batch is filling. With fLote 3, rows one and two only buffer, and row
    // three writes the statement, so the result is the write's success.
    return ++fLinhas < fLote || Fechar();
  }
  bool Fechar() {
    // With no pending rows nothing is written, so a table with no rows gets no INSERT statement at
    // all.
    if (fLinhas == 0) return true;
    fTexto += ";\n";
    fLinhas = 0;
    return std::fwrite(fTexto.data(), 1, fTexto.size(), fArquivo) == fTexto.size();
  }

 private:
  std::FILE* fArquivo;
  int fLote;
  const char* fCabecalho;
  std::string fTexto;
  int fLinhas = 0;
};

}  // namespace

QString CNPJCompleto(int ARaiz, int AFilial) {
  static constexpr int kPesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int kPesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  // An 8-digit root and a 4-digit branch, zero-padded, give 12 digits. Two check digits then bring
  // the number to 14.
  QString digitos = QStringLiteral("%1%2").arg(ARaiz, 8, 10, QLatin1Char('0')).arg(AFilial, 4, 10, QLatin1Char('0'));
  digitos += QString::number(Digito(digitos, kPesos1));
  digitos += QString::number(Digito(digitos, kPesos2));
  return digitos;
}

QString CPFCompleto(int ABase) {
  static constexpr int kPesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int kPesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  // Nine zero-padded digits plus two check digits give the 11 of a CPF.
  QString digitos = QStringLiteral("%1").arg(ABase, 9, 10, QLatin1Char('0'));
  digitos += QString::number(Digito(digitos, kPesos1));
  digitos += QString::number(Digito(digitos, kPesos2));
  return digitos;
}

TEmpresa Empresa(int AIndice, const TTamanho& ATamanho) {
  // Throws ECobException for any index outside 0 to Empresas − 1.
  if (AIndice < 0 || AIndice >= ATamanho.Empresas)
    throw ECobException(QStringLiteral("Empresa fora da base gerada: %1").arg(AIndice));
  TEmpresa e;
  e.Matricula = 1001 + AIndice;
  // Index 7 and every tenth after it are inactive, and indices with a remainder of 13 modulo 20 (1
  // in 20) are people with a CPF.
  e.Ativa = AIndice % 10 != 7;
  e.CPF = AIndice % 20 == 13;
  // 7919 is prime to 10^7 and 10^8: distinct companies get distinct numbers.
  if (e.CPF) {
    e.Digitos = CPFCompleto(600000000 + static_cast<int>((AIndice * 7919LL) % 100000000));
    e.CNPJArmazenado = cob::FormatarCPF(e.Digitos);
    e.RazaoSocial = QStringLiteral("JOSÉ DA SILVA %1 MERCEARIA").arg(e.Matricula, 5, 10, QLatin1Char('0'));
  } else {
    e.Digitos = CNPJCompleto(60000000 + static_cast<int>((AIndice * 7919LL) % 10000000), 1);
    // Every fifth company with a CNPJ (index % 5 == 4) stores the bare digits rather than the
    // formatted number.
    e.CNPJArmazenado = AIndice % 5 == 4 ? e.Digitos : cob::FormatarCNPJ(e.Digitos);
    e.RazaoSocial = QStringLiteral("EMPRESA %1 %2")
                        .arg(e.Matricula, 5, 10, QLatin1Char('0'))
                        .arg(QString::fromUtf8(kRamos[AIndice % kRamos.size()]));
  }
  // Cities are given out in turn, and their codes from 1001 match the rows written to CIDADES.
  e.CodCidade = 1001 + AIndice % ATamanho.Cidades;
  e.Contribuicoes = Contribuicoes(AIndice, ATamanho);
  return e;
}

QString NomeCidade(int ACodigo) { return QStringLiteral("CIDADE %1 DO VALE").arg(ACodigo); }

bool EscreverSql(std::FILE* AArquivo, const TTamanho& ATamanho, int ALote, QString* AErro) {
  auto falha = [&](const QString& ATexto) {
    *AErro = ATexto;
    return false;
  };
  // These are the conditions Contribuicoes relies on. An even split makes the per-company counts
  // add up to exactly ATamanho.Contribuicoes.
  if (ATamanho.Empresas <= 0 || ATamanho.Contribuicoes < ATamanho.Empresas || ATamanho.Cidades <= 0 ||
      ATamanho.Contribuicoes % ATamanho.Empresas != 0)
    return falha(QStringLiteral("Tamanho inválido: %1 empresas, %2 contribuições, %3 cidades")
                     .arg(ATamanho.Empresas)
                     .arg(ATamanho.Contribuicoes)
                     .arg(ATamanho.Cidades));
  const QString erroEscrita = QStringLiteral("Falha ao gravar o SQL gerado");

  TEscritor cidades(AArquivo, ALote, "INSERT INTO CIDADES (CODIGO, NOME, TIPO) VALUES\n");
  for (int c = 0; c < ATamanho.Cidades; ++c) {
    std::string linha;
    Acrescentar(linha, "(%d, ", 1001 + c);
    Acrescentar(linha, NomeCidade(1001 + c));
    linha += ", 'M')";
    if (!cidades.Linha(linha)) return falha(erroEscrita);
  }
  if (!cidades.Fechar()) return falha(erroEscrita);

  TEscritor empresas(AArquivo, ALote,
                     "INSERT INTO EMPRESAS (MATRICULA, CNPJCPF, RAZAOSOCIAL, ENDERECO, BAIRRO, CEP,\n"
                     "  CODCIDADE, CONTABILIDADE, ODONTO, ASSISTENCIAL, MENSALIDADE, ATIVO) VALUES\n");
  for (int i = 0; i < ATamanho.Empresas; ++i) {
    const TEmpresa e = Empresa(i, ATamanho);
    // Every generated document goes through the validator before being written, and the first one
    // rejected stops the whole output.
    const QString erro = e.CPF ? cob::VerificarCPF(e.Digitos) : cob::VerificarCNPJ(e.Digitos);
    if (!erro.isEmpty()) return falha(QStringLiteral("%1: %2").arg(e.Digitos, erro));
    std::string linha;
    Acrescentar(linha, "(%d, ", e.Matricula);
    Acrescentar(linha, e.CNPJArmazenado);
    linha += ", ";
    Acrescentar(linha, e.RazaoSocial);
    Acrescentar(linha, ", 'RUA %d, %d', ", 1 + i % 900, 10 + (i * 37) % 2000);
    Acrescentar(linha, QString::fromUtf8(kBairros[i % kBairros.size()]));
    Acrescentar(linha, ", '13%03d-%03d', %d, %d, '%c', '%c', '%c', '%c')", i % 1000, (i * 13) % 1000,
                e.CodCidade, i % 50, i % 3 != 0 ? 'T' : 'F', i % 4 != 1 ? 'T' : 'F',
                i % 2 == 0 ? 'T' : 'F', e.Ativa ? 'T' : 'F');
    if (!empresas.Linha(linha)) return falha(erroEscrita);
  }
  if (!empresas.Fechar()) return falha(erroEscrita);

  TEscritor contribuicoes(
      AArquivo, ALote,
      "INSERT INTO CONTRIBUICOES (CODIGO, TIPOCONTRIBUICAO, VALOR, MULTA, JUROS, CORRECAO,\n"
      "  CONDICAO, NOSSONUMERO, TOTALRECEBIDO, ARQUIVO, TARIFA, LIQUIDO, FORMAPAGTO,\n"
      "  MEIOENTRADA, FLAGBAIXA, CNPJ, CODCEDENTE, CODCEDENTE3, NUMERODOC, DATACOBRANCA,\n"
      "  DATARECEBIMENTO, DATAARRECADACAO, ANO, DATADOCUMENTO) VALUES\n");
  const QDate primeira(2024, 1, 10);
  int numeroDoc = 0;
  // Companies are rebuilt here from their index, which is the same derivation as in the companies
  // pass, so both tables agree on CNPJ and counts.
  for (int i = 0; i < ATamanho.Empresas; ++i) {
    const TEmpresa e = Empresa(i, ATamanho);
    for (int j = 0; j < e.Contribuicoes; ++j) {
      ++numeroDoc;
      // One due date per row, a month apart: the key (company, date, kind)
      // never repeats. All but the last three are paid.
      const QDate vencimento = primeira.addMonths(j);
      const bool paga = j < e.Contribuicoes - 3;
      // The amount always falls between 50 and 449.
      const double valor = 50.0 + (i * 7 + j * 13) % 400;
      std::string linha;
      Acrescentar(linha, "(%d, '%c', %.2f, 0, 0, 0, '%c', '%05d', %.2f, ", e.Matricula, kTipos[j % 4], valor,
                  paga ? 'L' : 'A', (i * 16 + j) % 100000, paga ? valor : 0.0);
      // The name of the paid file comes from the due month and day, so 2024-03-10 gives
      // 'CB031000.CRT'. Unpaid rows get NULL.
      linha += paga ? "'CB" + Data(vencimento).substr(5, 2) + Data(vencimento).substr(8, 2) + "00.CRT'" : "NULL";
      Acrescentar(linha, ", %.2f, %.2f, 'B', '01', '%c', ", paga ? 1.95 : 0.0, paga ? valor - 1.95 : 0.0,
                  paga ? 'S' : 'N');
      Acrescentar(linha, e.CNPJArmazenado);
      Acrescentar(linha, ", 12345, '12345', %d, '%s', ", numeroDoc, Data(vencimento).c_str());
      // A paid row is received two days and collected one day before its due date. Unpaid rows
      // leave both dates NULL.
      if (paga)
        Acrescentar(linha, "'%s', '%s', ", Data(vencimento.addDays(-2)).c_str(),
                    Data(vencimento.addDays(-1)).c_str());
      else
        linha += "NULL, NULL, ";
      // The document date is one month before the due date, and ANO is the due date's year.
      Acrescentar(linha, "%d, '%s')", vencimento.year(), Data(vencimento.addMonths(-1)).c_str());
      if (!contribuicoes.Linha(linha)) return falha(erroEscrita);
    }
  }
  if (!contribuicoes.Fechar()) return falha(erroEscrita);
  return true;
}

}  // namespace dadosgrandes
