#pragma once
// The record tables of Sicredi's CNAB 400 remittance
// (CobBancoSicredi400Tabelas.cpp, where the records' order and fields are)
// and the values their rows read, which TCobBancoSicredi gathers before it
// builds each line (CobBancoSicredi400.cpp); tests check the tables' shape
// and compare golden lines field by field through them.
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <span>

#include "boleto/base/Dates.h"
#include "boleto/cnab/Campo.h"

class TCobTitulo;
class TCobSacado;
class TCobSacadoAvalista;

namespace sicredi {

// The values of one record, gathered by the writer before the line is
// built: what a row does not read from the title, the payer or the
// guarantor is worked out here first. Views point at texts the writer
// keeps per thread or at constants: the struct is neither copied nor kept
// beyond the call that fills it.
struct TDadosRemessa400 {
  // Header and trailer.
  QString CodigoCedente;
  QString CNPJCPFCedente;  // digits
  int NumeroRemessa = 0;
  cob::TDateTime Hoje = 0;
  int Sequencia = 0;

  // Title records, computed once per title.
  const TCobTitulo* Titulo = nullptr;
  const TCobSacado* Sacado = nullptr;
  const TCobSacadoAvalista* Avalista = nullptr;  // never null in a title's records
  bool ComAvalista = false;  // the title names a guarantor
  QStringView NossoNumero;  // digits of the printed nosso número
  QStringView NossoNumero9;  // the same zero-filled to nine, or empty
  QString SeuNumero;
  QStringView TipoCobranca;  // "A" or "C"
  QStringView TipoImpressao;
  QStringView Pix;  // "H" with a PIX key, else empty
  QStringView TipoDesconto;  // "A" or "B", the kind of discounts 1 to 3
  QStringView CodigoMora;  // "A" an amount per day, "B" a percentage per day
  // 161-173: the amount (in cents) or the percentage (× 100) per day.
  cob::cnab::TValorCampo Juros = 0.0;
  QString CampoAlterado;
  QStringView PostarTitulo;
  QStringView Emissor;
  QString Parcela, TotalParcelas;  // empty unless a carnê
  QStringView CodOcorrencia;
  QString Especie;
  QStringView Aceite;
  QChar Protesto[4] = {}, Negativacao[4] = {};  // code and days
  // ddmmyy, or zeros (no date, or a second or third discount of 0).
  QChar DataDesconto[6] = {}, DataDesconto2[6] = {}, DataDesconto3[6] = {};
  QStringView TipoSacado;
  QStringView CNPJCPFSacado;  // digits
  // The title record's address: street, number and district, then city and
  // state in the form A, joined by commas (the field engine folds it).
  QStringView Endereco;
  QStringView EnderecoAvalista;  // record 6: street, number, district, complement
  QString TxId;

  // Message and informative records: the lines of the record and the number
  // of its first slot.
  QStringList Linhas;
  int PrimeiraLinha = 0;

  // Line AIndice of the record, empty past the last; its slot number, two
  // digits.
  QString Linha(int AIndice) const;
  QString NumeroLinha(int AIndice) const;
};

// The record kinds.
enum class TTipoRegistro400 : std::uint8_t {
  Header,
  TituloA,       // the title record of a registered title
  TituloC,       // of a type "C" title
  Mensagem,
  InformativoA,  // the informative records of each collection type
  InformativoC,
  Avalista,
  Descontos,
  Pix,
  Trailer,
};
inline constexpr std::size_t kTiposRegistro400 = 10;
static_assert(static_cast<std::size_t>(TTipoRegistro400::Trailer) + 1 == kTiposRegistro400);

struct TTabela400 {
  const char* Nome;
  std::span<const cob::cnab::TCampo<TDadosRemessa400>> Campos;
};

// Every record kind's table with its name, in the order of
// TTipoRegistro400: "header", "titulo A", "titulo C", "mensagem",
// "informativo A", "informativo C", "avalista", "descontos", "pix",
// "trailer".
std::span<const TTabela400> Tabelas400();

// The table of a record kind.
std::span<const cob::cnab::TCampo<TDadosRemessa400>> Tabela400(TTipoRegistro400 ATipo);
// The table of the record named ANome; an empty span for an unknown name.
std::span<const cob::cnab::TCampo<TDadosRemessa400>> Tabela400(const char* ANome);

// The widths the title check judges texts by, taken from the tables (a
// table without the row does not compile): the PIX transaction id of
// record 8, refused rather than cut, and the mandatory texts of record 6,
// judged as their fields will hold them.
struct TLarguras400 {
  int TxId;
  int NomeAvalista;
  int EnderecoAvalista;
  int UFAvalista;
};
extern const TLarguras400 kLarguras400;

}  // namespace sicredi
