// Sicredi's return readers, CNAB 400 and CNAB 240. Each checks the file's
// shape whole before anything is read (records of the layout's width, no
// control character, one file, the records the layout defines in their
// order, trailer counts that match: ChecarArquivoRetorno400/240), then the
// file's bank and beneficiary, takes the beneficiary's data from the header
// and creates one title per title record, in file order. An amount, date,
// code or nosso número that is present but cannot be read refuses the file
// naming the line and the field. A refused file leaves no title, and the
// beneficiary and the file data as they were (TLeituraRetorno).
//
// CNAB 400: records "1" are titles; a record "8" carries the PIX data of the
// title before it; the layout defines no other detail.
// CNAB 240: a segment T starts a title, the record after it is its segment
// U and the record after that, when it is a segment Y, its PIX segment: a
// URL there goes with its transaction id through the dynamic PIX builder,
// which makes the title's payload (emv) of them and the beneficiary; where
// the beneficiary has no name or city for a payload, or the payload cannot
// carry the URL, the URL and the transaction id are kept and the payload
// stays empty (a payload without them is one no payer's bank takes).
//
// Empty lines are line ends; every line number named is the line's place
// in the file.
//
// While titles are read the nosso número holds 9 digits (year, byte,
// sequence and digit); the rules' own maximum is put back afterwards, also
// when a record refuses the file.
#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/barras/PixBRCode.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/CobValidador.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/Campo.h"
#include "boleto/cnab/Retorno.h"
#include "boleto/cnab/RetornoCampos.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"

namespace {

using cob::cnab::LerInteiro;
using cob::cnab::TCampoLeitura;
using cob::cnab::TFormatoData;
using cob::cnab::TRegistro;
namespace comum400 = cob::cnab::retorno400;
namespace comum240 = cob::cnab::retorno240;

constexpr int kTamanhoNossoNumeroRetorno = 9;

// Sicredi's own fields, which the base rules place elsewhere or name
// otherwise; the fields every layout places alike are RetornoCampos.h's.
namespace header400 {
constexpr TCampoLeitura CodigoCedente{"CodigoCedente", 27, 31};
constexpr TCampoLeitura CNPJ{"CNPJ", 32, 45};
constexpr TCampoLeitura DataArquivo{"DataArquivo", 95, 102};
constexpr TCampoLeitura NumeroArquivo{"NumeroArquivo", 111, 117};
}  // namespace header400

namespace titulo400 {
constexpr TCampoLeitura Carteira{"Carteira", 14, 14};
constexpr TCampoLeitura NossoNumero{"NossoNumero", 48, 56};
// The beneficiary's number of the title, also its document number.
constexpr TCampoLeitura SeuNumero{"SeuNumero", 117, 126};
constexpr TCampoLeitura EspecieDoc{"EspecieDoc", 175, 175};
constexpr TCampoLeitura DataCredito{"DataCredito", 329, 336};
}  // namespace titulo400

namespace pix400 {
constexpr TCampoLeitura TxId{"TxId", 21, 55};
constexpr TCampoLeitura Url{"Url", 57, 133};
constexpr TCampoLeitura Emv{"Emv", 135, 390};
}  // namespace pix400

namespace header240 {
constexpr TCampoLeitura CNPJ{"CNPJ", 19, 32};
constexpr TCampoLeitura CPF{"CPF", 22, 32};
constexpr TCampoLeitura CodigoCedente{"CodigoCedente", 33, 37};
constexpr TCampoLeitura Agencia{"Agencia", 54, 57};
constexpr TCampoLeitura AgenciaDigito{"AgenciaDigito", 58, 58};
constexpr TCampoLeitura ContaDigito{"ContaDigito", 71, 71};
constexpr TCampoLeitura Nome{"Nome", 73, 102};
// Of the lot header.
constexpr TCampoLeitura DataCreditoLanc{"DataCreditoLanc", 200, 207};
}  // namespace header240

namespace segmentoT {
constexpr TCampoLeitura NossoNumero{"NossoNumero", 38, 46};
constexpr TCampoLeitura Carteira{"Carteira", 58, 58};
constexpr TCampoLeitura TipoSacado{"TipoSacado", 133, 133};
constexpr TCampoLeitura CPFSacado{"CPFSacado", 138, 148};
constexpr TCampoLeitura CNPJSacado{"CNPJSacado", 135, 148};
constexpr TCampoLeitura InscricaoSacado{"InscricaoSacado", 134, 148};
constexpr TCampoLeitura NomeSacado{"NomeSacado", 149, 188};
}  // namespace segmentoT

// The amount paid and the amount credited, where the base rules read the
// amount paid as the amount received.
namespace segmentoU {
constexpr TCampoLeitura ValorPago{"ValorPago", 78, 92};
constexpr TCampoLeitura ValorRecebido{"ValorRecebido", 93, 107};
}  // namespace segmentoU

namespace segmentoY {
constexpr TCampoLeitura Url{"Url", 82, 158};
constexpr TCampoLeitura TxId{"TxId", 159, 193};
}  // namespace segmentoY

// The fields of their own read, by record, for the message of a refusal
// (RetornoCampos.h lists the others).
constexpr TCampoLeitura kCamposHeader400[] = {header400::CodigoCedente, header400::CNPJ, header400::DataArquivo,
                                              header400::NumeroArquivo};
constexpr TCampoLeitura kCamposTitulo400[] = {titulo400::Carteira, titulo400::NossoNumero, titulo400::SeuNumero,
                                              titulo400::EspecieDoc, titulo400::DataCredito};
constexpr TCampoLeitura kCamposPix400[] = {pix400::TxId, pix400::Url, pix400::Emv};
constexpr TCampoLeitura kCamposHeader240[] = {
    header240::CNPJ,          header240::CodigoCedente, header240::Agencia,
    header240::AgenciaDigito, header240::ContaDigito,   header240::Nome,
};
constexpr TCampoLeitura kCamposLote240[] = {header240::DataCreditoLanc};
constexpr TCampoLeitura kCamposT240[] = {
    segmentoT::NossoNumero,     segmentoT::Carteira,   segmentoT::TipoSacado,
    segmentoT::InscricaoSacado, segmentoT::NomeSacado,
};
constexpr TCampoLeitura kCamposU240[] = {segmentoU::ValorPago, segmentoU::ValorRecebido};
constexpr TCampoLeitura kCamposY240[] = {segmentoY::Url, segmentoY::TxId};

const char* NomeDoCampo400(const QString& ALinha, int APosicao) {
  switch (ALinha.at(0).unicode()) {
    case u'0':
      return cob::cnab::CampoNaPosicao(APosicao, comum400::kCamposHeader, kCamposHeader400);
    case u'1':
      return cob::cnab::CampoNaPosicao(APosicao, comum400::kCamposTitulo, kCamposTitulo400);
    case u'8':
      return cob::cnab::CampoNaPosicao(kCamposPix400, APosicao);
    default:
      return nullptr;
  }
}

const char* NomeDoCampo240(const QString& ALinha, int APosicao) {
  switch (ALinha.at(comum240::detalhe::TipoRegistro.Inicio - 1).unicode()) {
    case u'0':
      return cob::cnab::CampoNaPosicao(APosicao, comum240::kCamposHeader, kCamposHeader240);
    case u'1':
      return cob::cnab::CampoNaPosicao(kCamposLote240, APosicao);
    case u'3':
      if (APosicao <= comum240::detalhe::Segmento.Fim) return nullptr;
      switch (ALinha.at(comum240::detalhe::Segmento.Inicio - 1).unicode()) {
        case u'T':
          return cob::cnab::CampoNaPosicao(APosicao, comum240::kCamposT, kCamposT240);
        case u'U':
          return cob::cnab::CampoNaPosicao(APosicao, comum240::kCamposU, kCamposU240);
        case u'Y':
          return cob::cnab::CampoNaPosicao(kCamposY240, APosicao);
        default:
          return nullptr;
      }
    default:
      return nullptr;
  }
}

// A CNAB 240 detail of the segment ALetra.
bool EhSegmento(const QString& ALinha, char16_t ALetra) {
  return ALinha.size() >= comum240::detalhe::Segmento.Fim &&
         ALinha.at(comum240::detalhe::TipoRegistro.Inicio - 1) == u'3' &&
         ALinha.at(comum240::detalhe::Segmento.Inicio - 1) == ALetra;
}

// The document kind of a CNAB 400 letter; empty when the letter names none.
// The kinds are made once and shared by every title that takes them.
QString EspecieDaLetra(QStringView ALetra) {
  struct TEspecie {
    const char* Letra;
    QString Especie;
  };
  static const TEspecie kEspecies[] = {
      {"", QStringLiteral("OS")},  {"K", QStringLiteral("OS")}, {"A", QStringLiteral("DMI")},
      {"B", QStringLiteral("DR")}, {"C", QStringLiteral("NP")}, {"D", QStringLiteral("NR")},
      {"E", QStringLiteral("NS")}, {"G", QStringLiteral("RC")}, {"H", QStringLiteral("LC")},
      {"I", QStringLiteral("ND")}, {"J", QStringLiteral("DSI")},
  };
  for (const TEspecie& e : kEspecies)
    if (ALetra == QLatin1String(e.Letra)) return e.Especie;
  return {};
}

// The text of a short field that repeats from title to title (a wallet):
// made when it differs from the one before, otherwise that one, shared.
class TTextoRepetido {
 public:
  const QString& Texto(QStringView ACampo) {
    if (!fValido || fTexto != ACampo) {
      fTexto = ACampo.toString();
      fValido = true;
    }
    return fTexto;
  }

 private:
  QString fTexto;
  bool fValido = false;
};

// A title's motive codes (views of its line) and their descriptions, in the
// title's two parallel lists. The lists of a title with the same occurrence
// code and motives as the title read before it are that title's, shared: a
// file gives the same few motives over and over.
class TMotivos {
 public:
  void Adicionar(QStringView ACodigo) { fCodigos[fQuantos++] = ACodigo; }
  // ADescrever(code) gives a code's description; asked only for motives
  // not already described for the title before.
  template <class TDescrever>
  void Dar(TCobTitulo* ATitulo, int AOcorrencia, TDescrever ADescrever) {
    if (!Repetidos(AOcorrencia)) {
      fOcorrencia = AOcorrencia;
      fLista.clear();
      fDescricoes.clear();
      for (int k = 0; k < fQuantos; ++k) {
        fLista.append(fCodigos[k].toString());
        fDescricoes.append(ADescrever(fLista.constLast()));
      }
    }
    ATitulo->MotivoRejeicaoComando() = fLista;
    ATitulo->DescricaoMotivoRejeicaoComando() = fDescricoes;
    fQuantos = 0;
  }

 private:
  bool Repetidos(int AOcorrencia) const {
    if (fOcorrencia != AOcorrencia || fLista.size() != fQuantos) return false;
    for (int k = 0; k < fQuantos; ++k)
      if (fLista.at(k) != fCodigos[k]) return false;
    return true;
  }

  QStringView fCodigos[5];
  int fQuantos = 0;
  int fOcorrencia = -1;
  QStringList fLista, fDescricoes;
};

bool Branco(QStringView ATexto) { return ATexto.trimmed().isEmpty(); }

// The beneficiary code of a header, without the blanks around it: digits
// only, since it names the beneficiary's remittance files; anything else,
// a blank field too, raises kCodigoCedenteRetornoInvalido naming the line
// and the field.
QString CodigoCedenteDoHeader(const QString& ACabecalho, const TCampoLeitura& ACampo) {
  const QStringView codigo = cob::cnab::Trecho(ACabecalho, ACampo).trimmed();
  if (codigo.isEmpty() || !cob::SoDigitos(codigo))
    throw ECobException(CobErros::kCodigoCedenteRetornoInvalido.arg(1).arg(
        QLatin1String(ACampo.Nome), cob::cnab::Trecho(ACabecalho, ACampo).toString()));
  return codigo.toString();
}

// The file's beneficiary code against the beneficiary's, as numbers: "623"
// and "00623" are the same code. A code that is not a number matches none.
bool MesmoCodigo(const QString& ACodigoArquivo, const QString& ACodigoCedente) {
  std::int64_t doArquivo = 0;
  std::int64_t doCedente = 0;
  return cob::TryStrToInt64(ACodigoArquivo, doArquivo) &&
         cob::TryStrToInt64(cob::OnlyNumber(ACodigoCedente), doCedente) && doArquivo == doCedente;
}

// Sets the rules' maximum nosso-número length for the titles of a file and
// puts the previous one back when the read ends, however it ends.
class TTamanhoNossoNumeroRetorno {
 public:
  explicit TTamanhoNossoNumeroRetorno(TCobBanco* ABanco)
      : fBanco(ABanco), fAnterior(ABanco->TamanhoMaximoNossoNum()) {
    fBanco->SetTamanhoMaximoNossoNum(kTamanhoNossoNumeroRetorno);
  }
  ~TTamanhoNossoNumeroRetorno() { fBanco->SetTamanhoMaximoNossoNum(fAnterior); }
  TTamanhoNossoNumeroRetorno(const TTamanhoNossoNumeroRetorno&) = delete;
  TTamanhoNossoNumeroRetorno& operator=(const TTamanhoNossoNumeroRetorno&) = delete;

 private:
  TCobBanco* fBanco;
  int fAnterior;
};

// The PIX segment Y of a title. A URL goes with its transaction id, which
// must be given (kURLTXIDObrigatorio), through the dynamic PIX builder
// when the beneficiary has a name and a city for a payload (ARecebedor)
// and the payload can carry the URL (URLPixValida). Otherwise the URL and
// the transaction id are kept as the file gives them and the payload stays
// empty: one QR code the payload cannot carry ("http://", a blank, an
// accented letter) does not cost the file's settlements. A blank URL
// leaves the title's PIX data as they are.
void LerSegmentoY(const TRegistro& AY, TCobTitulo* ATitulo, bool ARecebedor) {
  const QString url = AY.TextoSemBrancos(segmentoY::Url);
  if (url.isEmpty()) return;
  const QString txId = AY.TextoSemBrancos(segmentoY::TxId);
  if (txId.isEmpty()) throw ECobException(CobErros::kURLTXIDObrigatorio);
  if (ARecebedor && cob::URLPixValida(url)) {
    ATitulo->QrCode()->PIXQRCodeDinamico(url, txId, ATitulo);
  } else {
    ATitulo->QrCode()->Seturl(url);
    ATitulo->QrCode()->SettxId(txId);
    ATitulo->QrCode()->Setemv(QString());
  }
}

}  // namespace

// CNAB 400. The header gives the beneficiary code and CNPJ (a CPF stands in
// its last eleven positions), the file date and number. Without
// LeCedenteRetorno the code must be the beneficiary's (compared as a number:
// the remittance writes it zero-filled), and the name, agency and account
// that the header does not carry stay as they are; with it they are
// cleared, since the file describes another beneficiary.
void TCobBancoSicredi::LerRetorno400(QStringList& ARetorno) {
  TCobBoleto* boleto = CobBoleto();
  TCobCedente* cedente = Cedente();
  cob::cnab::TLeituraRetorno leitura(boleto);
  const QString& cabecalho = cob::cnab::LinhaDoRetorno(ARetorno, 0);
  const TRegistro registroHeader(cabecalho, 1);
  ChecarBancoRetorno(registroHeader.Texto(comum400::header::Banco));
  const int trailer = cob::cnab::ChecarArquivoRetorno400(ARetorno, u"18", NomeDoCampo400);

  QString cnpjCpf = registroHeader.TextoSemBrancos(header400::CNPJ);
  const QString codigo = CodigoCedenteDoHeader(cabecalho, header400::CodigoCedente);
  boleto->SetNumeroArquivo(registroHeader.Codigo(header400::NumeroArquivo));
  boleto->SetDataArquivo(registroHeader.Data(header400::DataArquivo, TFormatoData::AAAAMMDD));

  const bool outroCedente = boleto->LeCedenteRetorno();
  if (!outroCedente && !MesmoCodigo(codigo, cedente->CodigoCedente()))
    throw ECobException(CobErros::kAgenciaContaArquivoInvalido);

  // A CPF stands zero-filled to 14 digits. Those digits may also pass as a
  // CNPJ (about one CPF in seventy), or begin with the ten zeros of a
  // number the header leaves out (a CPF of seven leading zeros): the
  // beneficiary's own CPF stays a CPF either way.
  const QString cpfDoCedente = cob::OnlyNumber(cedente->CNPJCPF());
  const bool cpfDoCedenteNoHeader = cpfDoCedente.size() == 11 && cnpjCpf == QLatin1String("000") + cpfDoCedente;
  cedente->SetTipoInscricao(pJuridica);
  if (cpfDoCedenteNoHeader) {
    cedente->SetTipoInscricao(pFisica);
    cedente->SetCNPJCPF(cpfDoCedente);
  } else if (!cnpjCpf.startsWith(QLatin1String("0000000000"))) {
    if (!cob::VerificarCNPJ(cnpjCpf).isEmpty()) {
      cnpjCpf = cnpjCpf.mid(3, 11);
      cedente->SetTipoInscricao(pFisica);
    }
    cedente->SetCNPJCPF(cnpjCpf);
  }
  cedente->SetCodigoCedente(codigo);
  if (outroCedente) {
    cedente->SetNome(QString());
    cedente->SetAgencia(QString());
    cedente->SetAgenciaDigito(QString());
    cedente->SetConta(QString());
    cedente->SetContaDigito(QString());
  }

  const TTamanhoNossoNumeroRetorno tamanho(fpAOwner);
  TCobTitulo* atual = nullptr;
  const int anoAtual = cob::YearOf(cob::Now());
  TTextoRepetido carteiras;
  TMotivos motivos;
  const bool soltarLinhas = boleto->LinhasDoRetornoProprias();
  for (int i = 1; i < trailer; ++i) {
    if (soltarLinhas) cob::cnab::SoltarLinhasLidas(ARetorno, i);
    const QString& linha = ARetorno.at(i);
    if (linha.isEmpty()) continue;
    if (linha.startsWith(u'8')) {
      if (!atual) throw ECobException(CobErros::kRegistroPixSemTitulo + QString::number(i + 1));
      const TRegistro pix(linha, i + 1);
      atual->QrCode()->Setemv(pix.TextoSemBrancos(pix400::Emv));
      atual->QrCode()->SettxId(pix.TextoSemBrancos(pix400::TxId));
      atual->QrCode()->Seturl(pix.TextoSemBrancos(pix400::Url));
      continue;
    }
    const TRegistro r(linha, i + 1, anoAtual);
    TCobTitulo* t = boleto->CriarTituloNaLista();
    atual = t;
    const QStringView carteira = r.Vista(titulo400::Carteira);
    t->SetCarteira(carteiras.Texto(carteira));
    int quantosMotivos = 1;
    if (carteira == QLatin1String("1") || carteira == QLatin1String("A")) {
      t->SetNossoNumero(r.NossoNumero(DefineNossoNumeroRetorno(linha)));
      t->SetVencimento(r.Data(comum400::titulo::Vencimento, TFormatoData::DDMMAA));
      const QString especie = EspecieDaLetra(r.Vista(titulo400::EspecieDoc).trimmed());
      if (!especie.isEmpty()) t->SetEspecieDoc(especie);
      t->SetValorDespesaCobranca(r.Valor(comum400::titulo::ValorDespesaCobranca));
      t->SetValorOutrasDespesas(r.Valor(comum400::titulo::ValorOutrasDespesas));
      quantosMotivos = 5;
    } else {
      t->SetNossoNumero(r.NossoNumero(r.Vista(titulo400::NossoNumero)));
    }

    const QString seuNumero = r.Texto(titulo400::SeuNumero);
    t->SetSeuNumero(seuNumero);
    t->SetNumeroDocumento(seuNumero);
    comum400::LerValoresTitulo(r, t);
    const cob::TDateTime credito = r.Data(titulo400::DataCredito, TFormatoData::AAAAMMDD);
    if (credito != 0) t->SetDataCredito(credito);

    const int ocorrencia = r.Codigo(comum400::titulo::CodigoOcorrencia);
    const TCobTipoOcorrencia tipo = CodOcorrenciaToTipo(ocorrencia);
    t->OcorrenciaOriginal()->SetTipo(tipo);
    t->SetDataOcorrencia(r.Data(comum400::titulo::DataOcorrencia, TFormatoData::DDMMAA));

    if (ocorrencia == 19) {
      motivos.Adicionar(r.Vista(comum400::titulo::RespostaProtesto));
      motivos.Dar(t, ocorrencia, cob::cnab::DescricaoRespostaProtesto);
      continue;
    }
    for (int k = 0; k < quantosMotivos; ++k) {
      const int inicio = comum400::titulo::MotivosRejeicao.Inicio + 2 * k;
      const QStringView motivo = cob::cnab::Trecho(linha, inicio, inicio + 1);
      if (k == 0 || (motivo != u"00" && !Branco(motivo))) motivos.Adicionar(motivo);
    }
    motivos.Dar(t, ocorrencia,
                [&](const QString& ACodigo) { return CodMotivoRejeicaoToDescricao(tipo, ACodigo); });
  }
  leitura.Confirmar();
}

// CNAB 240. The header gives the beneficiary (its kind at position 18: "1"
// a person, whose CPF stands at 22-32, "2" a company, whose CNPJ stands at
// 19-32; any other kind leaves the beneficiary's own), which must match the
// component's agency and code unless LeCedenteRetorno is set; the
// beneficiary then takes the header's data, its kind included.
void TCobBancoSicredi::LerRetorno240(QStringList& ARetorno) {
  TCobBoleto* boleto = CobBoleto();
  TCobCedente* cedente = Cedente();
  cob::cnab::TLeituraRetorno leitura(boleto);
  const QString& cabecalho = cob::cnab::LinhaDoRetorno(ARetorno, 0);
  const TRegistro registroHeader(cabecalho, 1);
  if (LerInteiro(registroHeader.Vista(comum240::header::Banco), -1) != fpNumero)
    throw ECobException(u'"' + boleto->NomeArqRetorno() + u'"' + CobErros::kNaoEArquivoRetornoDoA +
                        cob::UpperCase(fpNome));
  const int trailer = cob::cnab::ChecarArquivoRetorno240(ARetorno, NomeDoCampo240);

  const QString nome = registroHeader.TextoSemBrancos(header240::Nome);
  const int tipoInscricao = registroHeader.Codigo(comum240::header::TipoInscricao);
  const TCobPessoa pessoa = tipoInscricao == 1   ? pFisica
                            : tipoInscricao == 2 ? pJuridica
                                                 : cedente->TipoInscricao();
  const QString cnpjCpf = registroHeader.TextoSemBrancos(pessoa == pJuridica ? header240::CNPJ : header240::CPF);
  const QString codigo = CodigoCedenteDoHeader(cabecalho, header240::CodigoCedente);
  const QString agencia = registroHeader.TextoSemBrancos(header240::Agencia);
  comum240::LerDadosDoArquivo(registroHeader, boleto);
  {
    // The lot header: the file's second record.
    const int indiceLote = cob::cnab::RegistroAPartirDe(ARetorno, 1);
    const TRegistro lote(ARetorno.at(indiceLote), indiceLote + 1);
    const QStringView dia = lote.Vista(header240::DataCreditoLanc).left(2);
    if (dia != QLatin1String("00") && !Branco(dia))
      boleto->SetDataCreditoLanc(lote.Data(header240::DataCreditoLanc, TFormatoData::DDMMAAAA));
  }

  ValidarDadosRetorno(agencia, codigo, QString(), true);

  cedente->SetNome(nome);
  cedente->SetTipoInscricao(pessoa);
  if (!cnpjCpf.startsWith(QLatin1String("0000000000"))) cedente->SetCNPJCPF(cnpjCpf);
  cedente->SetCodigoCedente(codigo);
  cedente->SetAgencia(agencia);
  cedente->SetAgenciaDigito(registroHeader.TextoSemBrancos(header240::AgenciaDigito));
  cedente->SetConta(registroHeader.TextoSemBrancos(comum240::header::Conta));
  cedente->SetContaDigito(registroHeader.TextoSemBrancos(header240::ContaDigito));

  const TTamanhoNossoNumeroRetorno tamanho(fpAOwner);
  // The beneficiary as the PIX builder takes it: a payload is made only
  // when it has a name and a city for one.
  const bool recebedorPix = cob::PixRecebedorCompleto({cedente->Nome(), cedente->Cidade(), cedente->CEP(), {}});
  TTextoRepetido carteiras;
  TMotivos motivos;
  const bool soltarLinhas = boleto->LinhasDoRetornoProprias();
  for (int i = 1; i < trailer; ++i) {
    if (soltarLinhas) cob::cnab::SoltarLinhasLidas(ARetorno, i);
    const QString& linha = ARetorno.at(i);
    if (!EhSegmento(linha, u'T')) continue;
    // The file's shape is checked: the segment U is the record after its
    // T, and the record after the U is its Y or no segment of this title.
    const int indiceU = cob::cnab::RegistroAPartirDe(ARetorno, i + 1);
    const int indiceY = cob::cnab::RegistroAPartirDe(ARetorno, indiceU + 1);
    const QString& u = ARetorno.at(indiceU);
    const bool temY = indiceY < trailer && EhSegmento(ARetorno.at(indiceY), u'Y');

    const TRegistro r(linha, i + 1);
    const TRegistro ru(u, indiceU + 1);
    TCobTitulo* t = boleto->CriarTituloNaLista();
    TCobSacado* sacado = t->Sacado();
    // "1" a person, "2" a company; any other character another kind.
    const QStringView tipoSacado = r.Vista(segmentoT::TipoSacado);
    if (tipoSacado == u"1") {
      sacado->SetPessoa(pFisica);
      sacado->SetCNPJCPF(r.Texto(segmentoT::CPFSacado));
    } else if (tipoSacado == u"2") {
      sacado->SetPessoa(pJuridica);
      sacado->SetCNPJCPF(r.Texto(segmentoT::CNPJSacado));
    } else {
      sacado->SetPessoa(pOutras);
      sacado->SetCNPJCPF(r.Texto(segmentoT::InscricaoSacado));
    }
    sacado->SetNomeSacado(r.TextoSemBrancos(segmentoT::NomeSacado));
    t->SetNumeroDocumento(r.TextoSemBrancos(comum240::segmentoT::NumeroDocumento));
    t->SetSeuNumero(r.TextoSemBrancos(comum240::segmentoT::SeuNumero));
    t->SetCarteira(carteiras.Texto(r.Vista(segmentoT::Carteira)));
    const QStringView nossoNumero = r.Vista(segmentoT::NossoNumero);
    t->SetNossoNumero(r.NossoNumero(boleto->LerNossoNumeroCompleto() ? nossoNumero : nossoNumero.left(8)));
    t->SetVencimento(r.Data(comum240::segmentoT::Vencimento, TFormatoData::DDMMAAAA));
    t->setValorDocumento(r.Valor(comum240::segmentoT::ValorDocumento));
    t->SetValorDespesaCobranca(r.Valor(comum240::segmentoT::ValorDespesaCobranca));

    comum240::LerValoresSegmentoU(ru, t);
    t->SetValorPago(ru.Valor(segmentoU::ValorPago));
    t->SetValorRecebido(ru.Valor(segmentoU::ValorRecebido));
    t->SetDataOcorrencia(ru.Data(comum240::segmentoU::DataOcorrencia, TFormatoData::DDMMAAAA));
    // A credit date whose day (146-147) is blank is the occurrence's,
    // whatever the rest of the field holds; one of zeros is no date.
    const QStringView credito = ru.Vista(comum240::segmentoU::DataCredito);
    if (Branco(credito.left(2)))
      t->SetDataCredito(t->DataOcorrencia());
    else
      t->SetDataCredito(ru.Data(comum240::segmentoU::DataCredito, TFormatoData::DDMMAAAA));

    const int ocorrencia = r.Codigo(comum240::segmentoT::CodigoOcorrencia);
    const TCobTipoOcorrencia tipo = CodOcorrenciaToTipo(ocorrencia);
    t->OcorrenciaOriginal()->SetTipo(tipo);
    if (temY) LerSegmentoY(TRegistro(ARetorno.at(indiceY), indiceY + 1), t, recebedorPix);

    for (int k = 0; k < 5; ++k) {
      const int inicio = comum240::segmentoT::MotivosRejeicao.Inicio + 2 * k;
      const QStringView motivo = cob::cnab::Trecho(linha, inicio, inicio + 1);
      if (!Branco(motivo)) motivos.Adicionar(motivo);
    }
    motivos.Dar(t, ocorrencia,
                [&](const QString& ACodigo) { return CodMotivoRejeicaoToDescricao(tipo, ACodigo); });
  }
  leitura.Confirmar();
}
