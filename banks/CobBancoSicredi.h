#pragma once
// TCobBancoSicredi: the rules of Sicredi, bank 748, created by the bank
// facade for the bank kind cobSicred and owned by it. Its constructor sets
// the bank's identity, widths and accepted codes; it replaces the base rules
// only where Sicredi differs: the nosso número with its check digit, the
// barcode's free field, the printed nosso-número and beneficiary-code
// fields, the payment place, the discount codes and date, the nosso número
// of a return line, the remittance kinds of the bank's occurrence codes and
// the remittance file name. The digitable line is the base rules'; the
// barcode is put together, its factor and check digit included, by the
// engine's cob::MontarCodigoBarras, and every check digit here is one of
// the pure functions of CobCalcDigito.h (the rules' calculator is not
// used).
//
// Sicredi's names for the data that enter its numbers: the beneficiary's
// Agencia is the cooperative (4 digits), AgenciaDigito the posto (2),
// CodigoCedente the beneficiary code (5), the first non-blank character of
// Modalidade the collection type; the title's NossoNumero is the sequence
// (5 digits), CodigoGeracao the "byte" (who generated the number, 2 to 9)
// and the two-digit year of DataDocumento opens the nosso número.
#include <QStringView>
#include <span>

#include "boleto/banco/CobBancoClass.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Money.h"
#include "boleto/modelo/CobTipos.h"

class TCobSacadoAvalista;
namespace cob {
struct TJuros;
}

// One row of a remittance layout's movement codes: the occurrence kind and
// the code its records carry (CobBancoSicredi400.cpp, CobBancoSicredi240.cpp).
struct TCodigoOcorrenciaRemessa {
  TCobTipoOcorrencia Tipo;
  const char16_t* Codigo;
};

class TCobBancoSicredi : public TCobBancoClass {
 public:
  // The digits of the sequence in a nosso número (TamanhoMaximoNossoNum of
  // these rules): what a program checks a number against before it fills a
  // title, with no rules object at hand.
  static constexpr int kTamanhoNossoNumero = 5;

  explicit TCobBancoSicredi(TCobBanco* AOwner);

  QString GetLocalPagamento() override;
  QString DefineDataDesconto(TCobTitulo* CobTitulo, const QString& AFormat) override;
  QString DefineNossoNumeroRetorno(const QString& Retorno) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  // The modulo-11 digit of agency, posto, code, year, byte and sequence.
  // This, the barcode, the nosso-número field and the beneficiary-code
  // field raise for a cooperative, posto or code that Sicredi's numbers
  // cannot carry (AcrescentarCampoBeneficiario): every print layout refuses
  // such a title.
  QString CalcularDigitoVerificador(TCobTitulo* CobTitulo) override;
  QString TipoDescontoToString(TCobTipoDesconto AValue) override;
  // A movement code read back as its kind; toRemessaRegistrar for a code it
  // does not list (CobBancoSicredi400.cpp, beside the CNAB 400 writer's
  // codes).
  TCobTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
  // 44 digits: 748, 9, check digit, factor, amount and the free field.
  // Raises for a bank-issued title without a nosso número, a generation code
  // that is not one digit from 2 to 9, and anything that does not fit the
  // barcode (amount, the beneficiary's cooperative, posto or code).
  QString MontarCodigoBarras(TCobTitulo* CobTitulo) override;
  // "yy/bnnnnn-d"; empty for a bank-issued title without a nosso número.
  QString MontarCampoNossoNumero(TCobTitulo* CobTitulo) override;
  // "aaaa.pp.ccccc": cooperative, posto, beneficiary code.
  QString MontarCampoCodigoCedente(TCobTitulo* CobTitulo) override;
  // The first free name of the day in the remittance folder; raises when
  // the ten names of the day are taken, and when the beneficiary's code
  // that opens it is refused (CampoBeneficiario).
  QString CalcularNomeArquivoRemessa() override;

  // The parts of the beneficiary that Sicredi's numbers carry, with their
  // widths: the cooperative (Agencia, 4 digits), the posto (AgenciaDigito,
  // 2) and the beneficiary code (CodigoCedente, 5).
  enum class TCampoBeneficiario { Agencia, Posto, Codigo };
  // Appends AValor as the field goes into the slip's numbers and printed
  // code field and into both remittances (CobBancoSicrediBeneficiario.cpp):
  // blanks around it (any Unicode space) dropped, zero-filled on the left
  // to the field's width; an empty posto is "00". Raises ECobException
  // naming the field and the value as given for anything but the digits 0
  // to 9, for more digits than the width once leading zeros are set aside
  // (a number is never cut to another), and for a cooperative or code that
  // is empty or all zeros. Allocates nothing once ADestino has room.
  static void AcrescentarCampoBeneficiario(QString& ADestino, TCampoBeneficiario ACampo, QStringView AValor);
  static QString CampoBeneficiario(TCampoBeneficiario ACampo, QStringView AValor);
  // The same for the field of the component's beneficiary.
  void AcrescentarCampoBeneficiario(QString& ADestino, TCampoBeneficiario ACampo) const;
  QString CampoBeneficiario(TCampoBeneficiario ACampo) const;
  // Raises as above for the first of the beneficiary's cooperative, posto
  // and code that is refused: every remittance writer calls it before it
  // writes anything.
  void ChecarBeneficiario() const;

  // Appends the digits of MontarCampoNossoNumero's field (year, byte,
  // sequence, check digit) to ADestino, nothing for a bank-issued title
  // without a nosso número; allocates nothing once ADestino has room.
  void AcrescentarDigitosNossoNumero(const TCobTitulo* CobTitulo, QString& ADestino) const;
  // False for a bank-issued title without a nosso número, whose records
  // carry none (the digits above are empty).
  bool ComNossoNumero(const TCobTitulo& ATitulo) const;
  // The title's generation byte as its nosso número takes it: one digit
  // from 2 to 9. The barcode and the title check refuse any other.
  static bool CodigoGeracaoValido(const QString& ACodigoGeracao);

  // The discount date a remittance writes (DefineDataDesconto): the title's
  // when it grants an amount or a percentage up to a date, else 0.
  static cob::TDateTime DataDoDesconto(const TCobTitulo* CobTitulo);

  // The 25-digit free field of a title (24 digits and their check digit).
  QString MontarCampoLivre(TCobTitulo* CobTitulo);

  // The beneficiary's Modalidade is its collection type, read two ways
  // (CobBancoSicredi.cpp):
  //  - the barcode's free field opens with it as the beneficiary was given
  //    it: its first character once the blanks around it are dropped ("31"
  //    gives '3'), '1' when it is blank; a character that is not a digit
  //    makes the free field refused;
  //  - the remittances only tell a type C title from a registered one
  //    ("C" or "A", CNAB 400, 002): type C when it reads as a whole number
  //    other than 1; blank or not a number reads as 1, "A". It decides the
  //    form of the CNAB 400 title and informative records, and what the
  //    title check lets through for them.
  QChar TipoCobrancaCampoLivre() const;
  bool CobrancaTipoC() const;

  // Occurrence codes and texts of return files (CobBancoSicrediTabelas.cpp).
  // Each looks at the component's LayoutRemessa at the moment of the call;
  // a code or kind that no table names falls to a default, nothing raises.
  TCobTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  // The same in the layout given, whatever the component's.
  static TCobTipoOcorrencia TipoDoCodigoOcorrencia(TCobLayoutRemessa ALayout, int CodOcorrencia);
  // Two digits; "02" for a kind without a Sicredi code.
  QString TipoOcorrenciaToCod(TCobTipoOcorrencia TipoOcorrencia) override;
  // The text of the kind's code, e.g. "06-Liquidação".
  QString TipoOcorrenciaToDescricao(TCobTipoOcorrencia TipoOcorrencia) override;
  // One letter, "A" to "G"; a blank for a value outside the enumeration.
  QString CompOcorrenciaOutrosDadosToCodigo(TCobComplementoOcorrenciaOutrosDados CompOcorrencia) override;
  // Empty for a value outside the enumeration.
  QString CompOcorrenciaOutrosDadosToDescricao(TCobComplementoOcorrenciaOutrosDados CompOcorrencia) override;
  // The text of a return line's motive code under the title's occurrence
  // kind and the layout in force (CobBancoSicrediMotivos*.cpp). The integer
  // form stays the base rules' empty text.
  using TCobBancoClass::CodMotivoRejeicaoToDescricao;
  QString CodMotivoRejeicaoToDescricao(TCobTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) override;
  // The one-letter species of a CNAB 400 title record for a document kind
  // ("DMI" -> "A", "DR" -> "B", ...); "A" for any kind the bank does not
  // name. Compared exactly, case included.
  static QString EspecieDocRemessa400(const QString& AEspecieDoc);
  // Whether the kind is a percentage or an amount, as TipoDescontoToString
  // answers it in the CNAB 400: "B" for the percentage kinds, "A" for the
  // others, per-day and cancelling kinds included. It does not say whether
  // the title record can carry the kind: the record takes LetraDesconto400.
  static QString LetraValorOuPercentual400(TCobTipoDesconto AValue);
  // The letter a discount of the kind and amount goes as in a CNAB 400
  // remittance (018, and record 7 read with it): "A" a fixed amount (or
  // "no discount" with an amount), "B" a percentage, "A" for any kind
  // without an amount; null for a kind the title record has no place for
  // (per day, of the nominal value, cancelling).
  static QStringView LetraDesconto400(TCobTipoDesconto ATipo, cob::Money AValor);
  // The CNAB 240 code of a discount slot (P 142, R 18, R 42): "0" without
  // an amount, "1" a fixed amount (or "no discount" with an amount), "2" a
  // percentage, "3" an amount per calendar day, "7" cancelling; null for a
  // kind the bank has no code for (CobBancoSicredi240.cpp).
  static QStringView CodigoDesconto240(TCobTipoDesconto ATipo, cob::Money AValor);
  // The days from the due date to AData when AData falls after it, else 0
  // (no instruction): the term of a protest or negativation.
  static int DiasDaInstrucao(const TCobTitulo& ATitulo, cob::TDateTime AData);
  // A guarantor is named by its name or the digits of its CNPJ/CPF (the
  // punctuation of an empty input mask names nobody).
  static bool AvalistaNomeado(const TCobSacadoAvalista& AAvalista);

  // The movement code a title's records carry in ALayout, from the
  // layout's table ACodigos and, when AMovimentosTipoC is not empty (a
  // CNAB 400 title of type C), among its codes alone; raises ECobException
  // for a kind it cannot send (CobBancoSicrediRemessa.cpp, where the rule
  // is).
  static QStringView CodigoOcorrenciaRemessa(const TCobTitulo& ATitulo, TCobLayoutRemessa ALayout,
                                             std::span<const TCodigoOcorrenciaRemessa> ACodigos,
                                             std::span<const char16_t* const> AMovimentosTipoC = {});
  // A layout as the remittance refusals name it: "400" or "240"
  // (CobBancoSicrediRemessa.cpp).
  static QString NomeLayout(TCobLayoutRemessa ALayout);
  // The beneficiary's PIX key as the remittances carry it, and whether
  // there is one (a key not empty): with one, every title goes with its PIX
  // data (record 8, segment Y), its key and transaction id checked first
  // (CobBancoSicrediRemessa.cpp).
  const QString& ChavePix() const;
  bool ComChavePix() const;

  // The one check of a title before its first record, in the layout given
  // (CobBancoSicrediChecagem.cpp): whatever the bank cannot read as the
  // title means is refused with ECobException naming the title's document
  // number and what cannot be sent. The writers call it first; the second
  // and last gate is the field engine, which refuses, while the records are
  // built, a number too large for its field rather than cut it. It gives
  // the writers the title's interest as it worked it out
  // (cob::JurosDoTitulo).
  cob::TJuros ChecarTituloRemessa(const TCobTitulo& ATitulo, TCobLayoutRemessa ALayout) const;
  // The discount kind in words, as the title check's refusals name it
  // ("valor fixo até a data informada"...); the ordinal for a value outside
  // the enumeration (CobBancoSicrediTabelas.cpp).
  static QString NomeTipoDesconto(TCobTipoDesconto AValue);

  // CNAB 400 remittance (CobBancoSicredi400.cpp): each appends its records
  // to the list, numbered from the list's count.
  void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
  // The title record and, when their data is present, its message,
  // informative, guarantor, discount and PIX records, after the title's
  // check (ChecarTituloRemessa), before appending anything. The title is
  // not changed.
  void GerarRegistroTransacao400(TCobTitulo* CobTitulo, QStringList& aRemessa) override;
  void GerarRegistroTrailler400(QStringList& ARemessa) override;

  // CNAB 240 remittance (CobBancoSicredi240.cpp). The header and the
  // trailer return two lines joined by CR LF; the transaction returns the
  // title's segments P, Q, R and, when the beneficiary has a PIX key, Y.
  // The transaction refuses a title that is not in the component's list
  // and what the title's check refuses (ChecarTituloRemessa). Neither
  // writer changes the title.
  QString GerarRegistroHeader240(int NumeroRemessa) override;
  QString GerarRegistroTransacao240(TCobTitulo* CobTitulo) override;
  QString GerarRegistroTrailler240(QStringList& ARemessa) override;

  // Return readers (CobBancoSicrediRetorno.cpp). Both raise when the file is
  // of another bank or, unless LeCedenteRetorno is set, of another
  // beneficiary; the CNAB 400 reader also for a PIX record before any title,
  // the CNAB 240 reader for a segment T without its segment U.
  void LerRetorno400(QStringList& ARetorno) override;
  void LerRetorno240(QStringList& ARetorno) override;
};
