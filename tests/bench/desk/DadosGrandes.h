#pragma once
// A large union database for the desk's speed measurements: many companies,
// each with its contributions, and the cities they are in. Every value is a
// function of the company's number, so the same build always writes the
// same rows, and the measurements know what each lookup must find without
// asking the database.
//
// The rows go on top of the small test database (tests/data/sindicato-dados
// .sql), which gives the union's record and its bank account; the numbers
// used here (companies from 1001, cities from 1001) stay clear of it.
#include <QString>
#include <cstdio>
#include <string>

namespace dadosgrandes {

struct TTamanho {
  int Empresas = 20000;
  int Contribuicoes = 200000;  // spread over the companies, 10 on average
  int Cidades = 400;
};

// One generated company.
struct TEmpresa {
  int Matricula = 0;
  QString Digitos;        // the 14 digits of its CNPJ (11 of a CPF)
  QString CNPJArmazenado; // as stored: punctuated, or digits alone for some
  QString RazaoSocial;
  bool Ativa = true;
  bool CPF = false;
  int CodCidade = 0;
  int Contribuicoes = 0;  // how many rows of CONTRIBUICOES it has
};

// Company number AIndice, from 0 to ATamanho.Empresas - 1. Raises
// ECobException when AIndice is out of range.
TEmpresa Empresa(int AIndice, const TTamanho& ATamanho = {});

// The name of city ACodigo, one of the generated ones.
QString NomeCidade(int ACodigo);

// The 14 digits of a CNPJ whose first 12 are ARaiz (8 digits) and AFilial
// (4 digits), with its two check digits.
QString CNPJCompleto(int ARaiz, int AFilial);
// The 11 digits of a CPF whose first 9 are ABase, with its check digits.
QString CPFCompleto(int ABase);

// Writes the INSERT statements of every generated row to AArquivo, in
// statements of at most ALote rows. Returns false with AErro set when the
// file cannot be written.
bool EscreverSql(std::FILE* AArquivo, const TTamanho& ATamanho, int ALote, QString* AErro);

}  // namespace dadosgrandes
