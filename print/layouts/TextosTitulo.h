#pragma once
// Texts and fillings of a title that several of the other layouts print the
// same way; the texts they share with the standard page are in
// TextosBoleto.h.
#include <QString>

#include "boleto/base/Money.h"
#include "print/report/ReportElement.h"

class TCobBoletoFCReportFr;
class TCobCedente;
class TCobSacado;
class TCobTitulo;

namespace cob::layouts {

// The due date as dd/mm/yyyy; empty when it is 0.
QString VencimentoOuVazio(const TCobTitulo& ATitulo);
// The processing date as dd/mm/yyyy; today's date when it is 0.
QString DataProcessamentoOuHoje(const TCobTitulo& ATitulo);
// The amount as 1.234,56; empty when it is 0 or less.
QString ValorOuVazio(Money AValor);
// The title's EspecieMod; "R$" when it is blank.
QString EspecieMoeda(const TCobTitulo& ATitulo);
// Instalment numbers as three digits, zero-filled: 3 gives "003".
QString NumeroParcela(int ANumero);
// The stub's instalment and instalment count: "003 /" and "012" for the
// third of twelve; both empty for a title without instalments (neither
// number above 0).
QString ParcelaComBarra(const TCobTitulo& ATitulo);
QString TotalDeParcelas(const TCobTitulo& ATitulo);

// Addresses below, in parts for a fixed box: they leave out empty pieces
// with their separators and give in the order TPedacoEndereco says (see
// EnderecoEmPartes in TextosBoleto.h).
// The beneficiary's street, number, complement, district, city, state and
// postal code, one blank between each two.
report::TTextParts PartesEnderecoCedenteEmLinha(const TCobCedente& ACedente);
// Street number complement  CEP: postal code,  district, city state (two
// blanks before "CEP" and after its comma).
report::TTextParts PartesEnderecoCedenteComCEP(const TCobCedente& ACedente);
// The beneficiary's street number complement, and "CEP: " postal code,
// district, city + ASeparadorUF + state.
report::TTextParts PartesRuaCedente(const TCobCedente& ACedente);
report::TTextParts PartesCidadeCedente(const TCobCedente& ACedente, const QString& ASeparadorUF);
// The payer's street number complement; "CEP: " postal code, district,
// city + ASeparadorUF + state; and street number complement  CEP: postal
// code, district, city state.
report::TTextParts PartesRuaSacado(const TCobSacado& ASacado);
report::TTextParts PartesCidadeSacado(const TCobSacado& ASacado, const QString& ASeparadorUF);
report::TTextParts PartesEnderecoSacadoComCEP(const TCobSacado& ASacado);

// The payer's name, two blanks, "CNPJ: " for a company or "CPF: " for any
// other kind, and the punctuated document; in parts, the name gives before
// the document.
QString LinhaSacadoComDocumento(const TCobSacado& ASacado);
report::TTextParts PartesLinhaSacadoComDocumento(const TCobSacado& ASacado);

// The wallet of the receipt-on-top slip: the title's wallet, followed by
// "/" and the modality as a whole number (0 when it is not one) for bank 1
// when the modality is not blank.
QString CarteiraReciboTopo(const TCobTitulo& ATitulo, int ANumeroBanco, const QString& AModalidade);

// Rebuilds the form's instruction lines for the title: its own message
// lines, then the component's standard ones; returns them.
const QStringList& ReconstruirInstrucoes(TCobBoletoFCReportFr& AForm, TCobTitulo& ATitulo);

// The title's company logo into the image, when its file exists; otherwise
// the image keeps what it shows.
void CarregaLogoEmpresa(const TCobTitulo& ATitulo, report::TReportElement& AImagem);

}  // namespace cob::layouts
