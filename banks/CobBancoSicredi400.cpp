// Sicredi's CNAB 400 remittance: the writer, which works out a title's
// values once and builds each of its records from its table
// (CobBancoSicredi400Tabelas.cpp, where the records' order and fields
// are). Which of a title's records go, and when, is decided here
// (GerarRegistroTransacao400).
//
// Before its first record a title goes through its one check
// (TCobBancoSicredi::ChecarTituloRemessa, whose rules
// CobBancoSicrediChecagem.cpp lists); while the records are built, the
// field engine still refuses a number too large for its field. The
// movement code (109-110) comes from the table below through
// TCobBancoSicredi::CodigoOcorrenciaRemessa; a type C title's from the
// fewer codes its record takes (kMovimentosTipoC). Every writer refuses a
// beneficiary whose cooperative, posto or code Sicredi's numbers cannot
// carry (TCobBancoSicredi::ChecarBeneficiario), and writes the code as the
// slip does. A title's records go into
// the list all or none: a refusal in any of them (a sequence past 999,999
// among them) leaves the list as it was. Every line is upper-cased in the
// letters a to z, whatever the component's accent setting, but for the PIX
// transaction id, which keeps its case.
//
// The writers read the titles and change none of them: the species letter,
// the interest code and the discount letter are worked out for the record
// alone, whatever the component's layout, so that writing the same titles
// again, in this layout or the other, gives the same lines.
#include "banks/CobBancoSicredi400.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "banks/CobBancoSicredi.h"
#include "boleto/base/CobValidador.h"
#include "boleto/base/Text.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/Juros.h"

namespace sicredi {

namespace {

using cob::cnab::TData;
using D = TDadosRemessa400;
using TP = cob::cnab::TPreenchimento;
using TT = cob::cnab::TTipoCampo;
using C = cob::cnab::TCampo<D>;

// ddmmyy of a date on or after 2000-01-01 written at ADestino; zeros before
// (an unset date too).
void EscreverDataOuZeros(QChar (&ADestino)[6], cob::TDateTime AData) {
  if (AData < cob::EncodeDate(2000, 1, 1)) {
    std::fill_n(ADestino, 6, QLatin1Char('0'));
    return;
  }
  cob::cnab::EscreverCampo(ADestino, "DataDesconto", 6, TP::ZerosEsquerda, TT::Data, "ddmmyy", TData{AData});
}

// The parts joined by commas, written into ADestino, which it replaces;
// empty when every part is blank (no address at all).
void JuntarEm(QString& ADestino, std::initializer_list<const QString*> APartes) {
  ADestino.resize(0);
  if (std::all_of(APartes.begin(), APartes.end(), [](const QString* p) { return p->trimmed().isEmpty(); })) return;
  bool primeira = true;
  for (const QString* parte : APartes) {
    if (!primeira) ADestino += QLatin1Char(',');
    ADestino += *parte;
    primeira = false;
  }
}

// A table's model (its fixed rows written once) and the span of its row
// written exactly, the PIX transaction id (from 0; empty when it has none).
struct TModelo400 {
  explicit TModelo400(std::span<const C> ACampos) : Modelo(ACampos) {
    for (const C& campo : ACampos) {
      if (campo.Tipo == TT::TextoExato) {
        InicioExato = campo.Inicio - 1;
        FimExato = campo.Fim;
      }
    }
  }
  cob::cnab::TModeloRegistro<D> Modelo;
  int InicioExato = 0, FimExato = 0;
};

// The model of a record kind, built once.
const TModelo400& Modelo(TTipoRegistro400 ATipo) {
  static const std::array<TModelo400, kTiposRegistro400> kModelos =
      []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<TModelo400, sizeof...(I)>{TModelo400(Tabelas400()[I].Campos)...};
      }(std::make_index_sequence<kTiposRegistro400>());
  return kModelos[static_cast<std::size_t>(ATipo)];
}

// The texts the writers make, kept per thread between calls so that their
// memory is reused: a record's line is written over the one of the same
// place in the last title once the caller has let that one go (while the
// caller keeps it, the line takes memory of its own).
struct TMemoria400 {
  // One line per record of a title: its title record, message, two
  // informative, guarantor, discount and PIX records, and a spare. A record
  // past the last slot takes memory of its own (Acrescentar).
  std::array<QString, 8> Linhas;
  QString NossoNumero;
  QString NossoNumero9;
  QString CNPJCPFSacado;
  QString Endereco;
  QString EnderecoAvalista;
};

TMemoria400& Memoria400() {
  thread_local TMemoria400 memoria;
  return memoria;
}

// Builds the line, upper-cases it and appends it to the list, its sequence
// being the list's count plus 1. The field written exactly keeps its case:
// PIX transaction ids are case-sensitive. ARegistro is the record's place
// among the title's records (which memory it reuses; the index is checked,
// a place past the slots takes new memory).
void Acrescentar(TTipoRegistro400 ATipo, D& ADados, QStringList& ARemessa, std::size_t ARegistro = 0) {
  const TModelo400& modelo = Modelo(ATipo);
  ADados.Sequencia = static_cast<int>(ARemessa.size()) + 1;
  auto& linhas = Memoria400().Linhas;
  QString avulsa;
  QString& linha = ARegistro < linhas.size() ? linhas[ARegistro] : avulsa;
  const int largura = modelo.Modelo.Largura();
  if (linha.isDetached())
    linha.resize(largura);
  else
    linha = QString(largura, Qt::Uninitialized);
  QChar* c = linha.data();
  modelo.Modelo.Montar(ADados, c);
  cob::UpperCase(c, modelo.InicioExato);
  cob::UpperCase(c + modelo.FimExato, largura - modelo.FimExato);
  ARemessa.append(linha);
}

// A title's records go into the list all or none: a record refused (a
// sequence past 999,999 among them) takes those appended before it back
// out, unless Confirmar was called.
class TTodosOuNenhum {
 public:
  explicit TTodosOuNenhum(QStringList& ARemessa) : fRemessa(ARemessa), fAntes(ARemessa.size()) {}
  TTodosOuNenhum(const TTodosOuNenhum&) = delete;
  TTodosOuNenhum& operator=(const TTodosOuNenhum&) = delete;
  ~TTodosOuNenhum() {
    if (!fConfirmado) fRemessa.resize(fAntes);
  }
  void Confirmar() { fConfirmado = true; }

 private:
  QStringList& fRemessa;
  qsizetype fAntes;
  bool fConfirmado = false;
};

// The movement codes of the title record (109-110), kind to code; a kind
// the table does not name: TCobBancoSicredi::CodigoOcorrenciaRemessa. The
// way back, code to kind, is kTiposDoCodigo below.
constexpr TCodigoOcorrenciaRemessa kCodigos[] = {
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaNegativacaoSerasa, u"45"},
    {toRemessaExcluirNegativacaoSerasa, u"75"},
    {toRemessaExcluirNegativacaoSerasaBaixar, u"76"},
};

// A movement code read back as its kind
// (TCobBancoSicredi::CodOcorrenciaToTipoRemessa). Not the inverse of
// kCodigos above, on purpose: the negativation codes (45, 75, 76) are not
// read back, and any code not listed here reads as a new entry
// (toRemessaRegistrar).
struct TTipoDoCodigo {
  int Codigo;
  TCobTipoOcorrencia Tipo;
};
constexpr TTipoDoCodigo kTiposDoCodigo[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaOutrasOcorrencias},
};

// The codes of kCodigos the record of a type C title takes, a new entry's
// among them: new entries, write-offs, abatements, due-date changes,
// protest requests and their cancelling. 31, 45, 75 and 76 are of the
// registered title's record alone.
constexpr const char16_t* kMovimentosTipoC[] = {u"01", u"02", u"04", u"05", u"06", u"09", u"18", u"19"};

QStringView CodigoOcorrencia(const TCobTitulo& ATitulo, bool ATipoC) {
  return TCobBancoSicredi::CodigoOcorrenciaRemessa(
      ATitulo, c400, kCodigos, ATipoC ? std::span(kMovimentosTipoC) : std::span<const char16_t* const>());
}

// 219: "1" for a CPF, "2" for a CNPJ, told by the payer's digits as typed:
// at most 11 is a CPF. A longer number is a CPF when the digits before its
// last 11 are zeros typed before it and those 11 are a valid CPF, unless
// its 14 digits are a valid CNPJ too: then the payer's kind decides (a
// person "1", any other "2").
QStringView TipoDoPagador(QStringView ADigitos, TCobPessoa APessoa) {
  if (ADigitos.size() <= 11) return u"1";
  const QStringView antes = ADigitos.first(ADigitos.size() - 11);
  if (!std::all_of(antes.begin(), antes.end(), [](QChar c) { return c == u'0'; })) return u"2";
  if (!cob::VerificarCPF(ADigitos.last(11).toString()).isEmpty()) return u"2";
  const QString cnpj = ADigitos.last(std::min<qsizetype>(ADigitos.size(), 14)).toString().rightJustified(14, u'0');
  if (!cob::VerificarCNPJ(cnpj).isEmpty()) return u"1";
  return APessoa == pFisica ? u"1" : u"2";
}

// "06" and the days from the due date to the date of a protest or
// negativation after it, else "0000" (the check let through terms of 3 to
// 99 days only).
void Instrucao(const TCobTitulo* ATitulo, cob::TDateTime AData, QChar (&ADestino)[4]) {
  const int dias = TCobBancoSicredi::DiasDaInstrucao(*ATitulo, AData);
  if (dias <= 0) {
    std::fill_n(ADestino, 4, QLatin1Char('0'));
    return;
  }
  ADestino[0] = QLatin1Char('0');
  ADestino[1] = QLatin1Char('6');
  ADestino[2] = QLatin1Char(static_cast<char>('0' + dias / 10 % 10));
  ADestino[3] = QLatin1Char(static_cast<char>('0' + dias % 10));
}

// 019 and 161-173: an amount per day as "A" and that amount; a daily rate
// as "B" and that rate; a monthly rate as "A" and the amount per day it
// gives on the title's amount (the rate over 30 days, to the cent); no
// interest as "A" and zeros. The printed instruction shows the same amount
// (cob::JurosDoTitulo).
void DefinirJuros(const cob::TJuros& AJuros, QStringView& ACodigo, cob::cnab::TValorCampo& AValor) {
  ACodigo = u"A";
  switch (AJuros.Tipo) {
    case cob::TTipoJuros::Isento: AValor = 0.0; break;
    case cob::TTipoJuros::ValorPorDia:
    case cob::TTipoJuros::TaxaMensal: AValor = AJuros.ValorPorDia; break;
    case cob::TTipoJuros::TaxaDiaria:
      ACodigo = u"B";
      AValor = AJuros.Taxa;
      break;
  }
}

// The guarantor of a payer that never had one: every field empty.
const TCobSacadoAvalista kSemAvalista;

}  // namespace

}  // namespace sicredi

using sicredi::TDadosRemessa400;

TCobTipoOcorrencia TCobBancoSicredi::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
  for (const sicredi::TTipoDoCodigo& linha : sicredi::kTiposDoCodigo) {
    if (linha.Codigo == CodOcorrencia) return linha.Tipo;
  }
  return toRemessaRegistrar;
}

void TCobBancoSicredi::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
  ChecarBeneficiario();
  const TCobCedente* cedente = Cedente();
  TDadosRemessa400 dados;
  dados.CodigoCedente = CampoBeneficiario(TCampoBeneficiario::Codigo);
  dados.CNPJCPFCedente = cob::OnlyNumber(cedente->CNPJCPF());
  dados.NumeroRemessa = NumeroRemessa;
  dados.Hoje = cob::Now();
  sicredi::Acrescentar(sicredi::TTipoRegistro400::Header, dados, ARemessa);
}

void TCobBancoSicredi::GerarRegistroTransacao400(TCobTitulo* CobTitulo, QStringList& aRemessa) {
  // The title's one check, before anything is worked out.
  ChecarBeneficiario();
  const cob::TJuros juros = ChecarTituloRemessa(*CobTitulo, c400);
  const TCobCedente* cedente = Cedente();
  const TCobSacado* sacado = CobTitulo->Sacado();
  const TCobTipoOcorrencia ocorrencia = CobTitulo->OcorrenciaOriginal()->Tipo();
  const bool pix = ComChavePix();
  sicredi::TMemoria400& memoria = sicredi::Memoria400();

  TDadosRemessa400 d;
  d.Titulo = CobTitulo;
  d.Sacado = sacado;
  // Read without creating the record of a payer that has no guarantor.
  d.Avalista = sacado->SacadoAvalistaSeHouver() ? sacado->SacadoAvalistaSeHouver() : &sicredi::kSemAvalista;
  d.CodigoCedente = CampoBeneficiario(TCampoBeneficiario::Codigo);
  d.Hoje = cob::Now();
  d.ComAvalista = AvalistaNomeado(*d.Avalista);

  // Values of several records.
  memoria.NossoNumero.resize(0);
  AcrescentarDigitosNossoNumero(CobTitulo, memoria.NossoNumero);
  d.NossoNumero = memoria.NossoNumero;
  // The title record's nosso número: nine digits, or blanks for a
  // bank-issued title without a number.
  if (d.NossoNumero.isEmpty() || d.NossoNumero.size() >= 9) {
    d.NossoNumero9 = d.NossoNumero;
  } else {
    memoria.NossoNumero9.resize(0);
    memoria.NossoNumero9.append(QString(9 - d.NossoNumero.size(), QLatin1Char('0')));
    memoria.NossoNumero9.append(d.NossoNumero);
    d.NossoNumero9 = memoria.NossoNumero9;
  }
  d.SeuNumero = CobTitulo->SeuNumero().isEmpty() ? CobTitulo->NumeroDocumento() : CobTitulo->SeuNumero();
  const bool tipoC = CobrancaTipoC();
  d.CodOcorrencia = sicredi::CodigoOcorrencia(*CobTitulo, tipoC);
  if (d.CodOcorrencia == QLatin1String("31"))
    d.CampoAlterado = CompOcorrenciaOutrosDadosToCodigo(CobTitulo->OcorrenciaOriginal()->ComplementoOutrosDados());
  d.Emissor = cedente->ResponEmissao() == tbCliEmite && CobTitulo->CarteiraEnvio() == tceCedente ? u"B" : u"A";
  sicredi::Instrucao(CobTitulo, CobTitulo->DataProtesto(), d.Protesto);
  sicredi::Instrucao(CobTitulo, CobTitulo->DataNegativacao(), d.Negativacao);
  memoria.CNPJCPFSacado.resize(0);
  cob::AppendDigits(memoria.CNPJCPFSacado, sacado->CNPJCPF());
  d.CNPJCPFSacado = memoria.CNPJCPFSacado;
  d.TipoSacado = sicredi::TipoDoPagador(d.CNPJCPFSacado, sacado->Pessoa());
  sicredi::EscreverDataOuZeros(d.DataDesconto, CobTitulo->DataDesconto());

  // The bank's species letter, interest code and discount letter, for the
  // record only: the title keeps its own values.
  d.Especie = EspecieDocRemessa400(CobTitulo->EspecieDoc());
  d.TipoCobranca = tipoC ? u"C" : u"A";
  d.Aceite = CobTitulo->Aceite() == atSim ? u"S" : u"N";
  sicredi::DefinirJuros(juros, d.CodigoMora, d.Juros);
  d.TipoDesconto = LetraDesconto400(CobTitulo->TipoDesconto(), CobTitulo->ValorDesconto());

  const bool carne = CobTitulo->TipoImpressao() == tipCarne;
  d.TipoImpressao = carne ? u"B" : u"A";
  // Two digits at least; the field refuses a third rather than cut it.
  if (carne && CobTitulo->Parcela() > 0)
    d.Parcela = QString::number(CobTitulo->Parcela()).rightJustified(2, QLatin1Char('0'));
  if (carne && CobTitulo->TotalParcelas() > 0)
    d.TotalParcelas = QString::number(CobTitulo->TotalParcelas()).rightJustified(2, QLatin1Char('0'));
  d.PostarTitulo = CobTitulo->CarteiraEnvio() == tceBanco ? u"S" : u"N";
  if (pix) d.Pix = u"H";

  // The address of each form of the title record.
  if (tipoC) {
    sicredi::JuntarEm(memoria.Endereco, {&sacado->Logradouro(), &sacado->Numero(), &sacado->Bairro()});
  } else {
    sicredi::JuntarEm(memoria.Endereco, {&sacado->Logradouro(), &sacado->Numero(), &sacado->Bairro(),
                                         &sacado->Cidade(), &sacado->UF()});
  }
  d.Endereco = memoria.Endereco;

  sicredi::TTodosOuNenhum todos(aRemessa);
  std::size_t registro = 0;
  using sicredi::TTipoRegistro400;
  sicredi::Acrescentar(tipoC ? TTipoRegistro400::TituloC : TTipoRegistro400::TituloA, d, aRemessa, registro++);

  const QStringList& mensagens = CobTitulo->Mensagem();
  if (!mensagens.isEmpty() && ocorrencia != toRemessaBaixar) {
    d.Linhas = mensagens.mid(0, 4);
    sicredi::Acrescentar(TTipoRegistro400::Mensagem, d, aRemessa, registro++);
  }

  // Both informative records carry the title's collection type.
  const TTipoRegistro400 informativo = tipoC ? TTipoRegistro400::InformativoC : TTipoRegistro400::InformativoA;
  const QStringList& informativos = CobTitulo->Informativo();
  if (!informativos.isEmpty()) {
    d.Linhas = informativos.mid(0, 4);
    d.PrimeiraLinha = 0;
    sicredi::Acrescentar(informativo, d, aRemessa, registro++);
  }
  if (informativos.size() > 4) {
    d.Linhas = informativos.mid(4, 4);
    d.PrimeiraLinha = 4;
    sicredi::Acrescentar(informativo, d, aRemessa, registro++);
  }

  if (d.ComAvalista) {
    const TCobSacadoAvalista* a = d.Avalista;
    sicredi::JuntarEm(memoria.EnderecoAvalista, {&a->Logradouro(), &a->Numero(), &a->Bairro(), &a->Complemento()});
    d.EnderecoAvalista = memoria.EnderecoAvalista;
    sicredi::Acrescentar(TTipoRegistro400::Avalista, d, aRemessa, registro++);
  }

  // Record 7 goes with a second or third discount, each with its date and
  // beside a first one (the check refused any other).
  // A discount of 0 goes with zeros for its date, whatever date the title
  // holds.
  if (CobTitulo->ValorDesconto2() > cob::Money() || CobTitulo->ValorDesconto3() > cob::Money()) {
    sicredi::EscreverDataOuZeros(d.DataDesconto2,
                                 CobTitulo->ValorDesconto2().IsZero() ? 0 : CobTitulo->DataDesconto2());
    sicredi::EscreverDataOuZeros(d.DataDesconto3,
                                 CobTitulo->ValorDesconto3().IsZero() ? 0 : CobTitulo->DataDesconto3());
    sicredi::Acrescentar(TTipoRegistro400::Descontos, d, aRemessa, registro++);
  }

  if (pix) {
    d.TxId = CobTitulo->TxIdPix();
    sicredi::Acrescentar(TTipoRegistro400::Pix, d, aRemessa, registro++);
  }
  todos.Confirmar();
}

void TCobBancoSicredi::GerarRegistroTrailler400(QStringList& ARemessa) {
  ChecarBeneficiario();
  TDadosRemessa400 dados;
  dados.CodigoCedente = CampoBeneficiario(TCampoBeneficiario::Codigo);
  sicredi::Acrescentar(sicredi::TTipoRegistro400::Trailer, dados, ARemessa);
}

