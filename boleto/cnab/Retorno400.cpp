// The generic CNAB 400 return reader of the base rules.
//
// File: a header (line 1), detail records, and the trailer (the last
// record, never read as data), checked whole before anything is read
// (ChecarArquivoRetorno400): every record 400 characters wide, no control
// character, one header and one trailer, details of the types "1" and "4"
// only, the sequence running 1, 2, 3... and the trailer's the number of
// records; empty lines are line ends. The second record also gives the
// beneficiary's inscription, agency and account. Detail lines
// beginning with "1" are titles, each becoming a new title of the
// component; lines beginning with "4" go to the LerRetorno400Transacao4
// hook with the title before them. A refused file leaves no title and the
// beneficiary and file data as they were (TLeituraRetorno).
#include <algorithm>
#include <iterator>

#include "boleto/banco/CobBanco.h"
#include "boleto/banco/CobBancoClass.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/base/Text.h"
#include "boleto/cnab/Campo.h"
#include "boleto/cnab/Retorno.h"
#include "boleto/cnab/RetornoCampos.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/Ocorrencias.h"

namespace {

using cob::cnab::LerInteiro;
using cob::cnab::Recortar;
using cob::cnab::TCampoLeitura;
using cob::cnab::TFormatoData;
using cob::cnab::TRegistro;
namespace comum = cob::cnab::retorno400;

// The base rules' own fields, which other layouts place elsewhere or name
// otherwise; the fields every layout places alike are RetornoCampos.h's.
namespace header {
constexpr TCampoLeitura CodigoCedente{"CodigoCedente", 27, 46};
constexpr TCampoLeitura NomeCedente{"NomeCedente", 47, 76};
constexpr TCampoLeitura DataArquivo{"DataArquivo", 95, 100};
constexpr TCampoLeitura NumeroArquivo{"NumeroArquivo", 109, 113};
constexpr TCampoLeitura DataCredito{"DataCredito", 380, 385};
}  // namespace header

// The beneficiary as the first detail line gives it; the agency and
// account start here and take the widths of the rules.
namespace cedente {
constexpr TCampoLeitura TipoInscricao{"TipoInscricao", 2, 3};
constexpr TCampoLeitura CPF{"CPF", 7, 17};
constexpr TCampoLeitura CNPJ{"CNPJ", 4, 17};
constexpr int kInicioAgencia = 26;
constexpr int kInicioConta = 30;
}  // namespace cedente

namespace titulo {
constexpr TCampoLeitura SeuNumero{"SeuNumero", 38, 62};
constexpr TCampoLeitura NumeroDocumento{"NumeroDocumento", 117, 126};
constexpr TCampoLeitura BancoCobrador{"BancoCobrador", 166, 168};
constexpr TCampoLeitura AgenciaCobradora{"AgenciaCobradora", 169, 172};
constexpr TCampoLeitura ValorIOF{"ValorIOF", 215, 227};
constexpr TCampoLeitura DataCredito{"DataCredito", 296, 301};
constexpr int kTamanhoCarteira = 3;
}  // namespace titulo

// The fields of their own read, by record, for the message of a refusal
// (RetornoCampos.h lists the others).
constexpr TCampoLeitura kCamposHeader[] = {header::CodigoCedente, header::NomeCedente,   header::DataArquivo,
                                           header::NumeroArquivo, header::DataCredito};
constexpr TCampoLeitura kCamposTitulo[] = {
    cedente::TipoInscricao,
    cedente::CNPJ,
    {"Agencia", cedente::kInicioAgencia, cedente::kInicioConta - 1},
    {"Carteira", 22, 24},
    {"Conta", cedente::kInicioConta, titulo::SeuNumero.Inicio - 1},
    titulo::SeuNumero,
    {"NossoNumero", 71, 108},
    titulo::NumeroDocumento,
    titulo::BancoCobrador,
    titulo::AgenciaCobradora,
    titulo::ValorIOF,
    titulo::DataCredito,
};

const char* NomeDoCampo(const QString& ALinha, int APosicao) {
  switch (ALinha.at(0).unicode()) {
    case u'0':
      return cob::cnab::CampoNaPosicao(APosicao, comum::kCamposHeader, kCamposHeader);
    case u'1':
      return cob::cnab::CampoNaPosicao(APosicao, comum::kCamposTitulo, kCamposTitulo);
    default:
      return nullptr;
  }
}

// Descriptions the reader gives itself.
const QString kSemMotivo = QStringLiteral("Sem Motivo");

// Occurrence codes whose first motive is kept even when it is zero.
constexpr int kOcorrenciasComPrimeiroMotivo[] = {2, 6, 9, 10, 12, 13, 14, 15, 17};

// A two-character field, "00" when blank.
QString CodigoOuZeros(const QString& ACampo) {
  return ACampo.trimmed().isEmpty() ? QStringLiteral("00") : ACampo;
}

// A motive that does not read as a number (such as A1) is a motive, not
// zero.
bool EhZero(const QString& AMotivo) {
  int valor = 0;
  return cob::TryStrToInt(AMotivo, valor) && valor == 0;
}

}  // namespace

void TCobBancoClass::LerRetorno400(QStringList& ARetorno) {
  TCobBoleto* boleto = CobBoleto();
  TCobCedente* cedente = Cedente();
  cob::cnab::TLeituraRetorno leitura(boleto);
  const QString& cabecalho = cob::cnab::LinhaDoRetorno(ARetorno, 0);
  ChecarBancoRetorno(Recortar(cabecalho, comum::header::Banco));
  const int trailer = cob::cnab::ChecarArquivoRetorno400(ARetorno, u"14", NomeDoCampo);

  const QString codigoCedente = Recortar(cabecalho, header::CodigoCedente).trimmed();
  const QString nomeCedente = Recortar(cabecalho, header::NomeCedente).trimmed();
  // The file's second record (empty lines are line ends).
  const int indicePrimeiroDetalhe = cob::cnab::RegistroAPartirDe(ARetorno, 1);
  const QString& primeiroDetalhe = cob::cnab::LinhaDoRetorno(ARetorno, indicePrimeiroDetalhe);
  const int tamanhoAgencia = fpAOwner->TamanhoAgencia();
  const int tamanhoConta = DefineTamanhoContaRemessa();
  const QString agencia =
      Recortar(primeiroDetalhe, cedente::kInicioAgencia, cedente::kInicioAgencia + tamanhoAgencia - 1).trimmed();
  const QString conta =
      Recortar(primeiroDetalhe, cedente::kInicioConta, cedente::kInicioConta + tamanhoConta - 1).trimmed();
  const QString digitoConta =
      Recortar(primeiroDetalhe, cedente::kInicioConta + tamanhoConta, cedente::kInicioConta + tamanhoConta);

  const int anoAtual = cob::YearOf(cob::Now());
  const TRegistro registroHeader(cabecalho, 1, anoAtual);
  boleto->SetNumeroArquivo(registroHeader.Codigo(header::NumeroArquivo));
  boleto->SetDataArquivo(registroHeader.DataOu(header::DataArquivo, TFormatoData::DDMMAA, boleto->DataArquivo()));
  boleto->SetDataCreditoLanc(
      registroHeader.DataOu(header::DataCredito, TFormatoData::DDMMAA, boleto->DataCreditoLanc()));

  // A code of a title record; the kind read from a line of another type
  // (the file's first record after the header) is as before, 11 or not.
  const TRegistro detalhe(primeiroDetalhe, indicePrimeiroDetalhe + 1);
  const bool pessoaFisica = (primeiroDetalhe.startsWith(u'1') ? detalhe.Codigo(cedente::TipoInscricao)
                                                              : LerInteiro(detalhe.Vista(cedente::TipoInscricao))) == 11;
  const QString cnpjCpf = Recortar(primeiroDetalhe, pessoaFisica ? cedente::CPF : cedente::CNPJ);

  ValidarDadosRetorno(agencia, conta, QString(), false);
  if (!boleto->LeCedenteRetorno() && codigoCedente != cob::PadLeft(cedente->CodigoCedente(), 20, QLatin1Char('0')))
    throw ECobException(CobErros::kCodigoEmpresaInvalido);

  cedente->SetTipoInscricao(pessoaFisica ? pFisica : pJuridica);
  if (boleto->LeCedenteRetorno()) {
    try {
      cedente->SetCNPJCPF(cnpjCpf);
    } catch (const ECobException&) {
      // A CNPJ or CPF the validator refuses leaves the beneficiary's own.
    }
    cedente->SetCodigoCedente(codigoCedente);
    cedente->SetNome(nomeCedente);
    cedente->SetAgencia(agencia);
    cedente->SetAgenciaDigito(QStringLiteral("0"));
    cedente->SetConta(conta);
    cedente->SetContaDigito(digitoConta);
  }

  TCobTitulo* atual = nullptr;
  const bool soltarLinhas = boleto->LinhasDoRetornoProprias();
  for (int i = 1; i < trailer; ++i) {
    if (soltarLinhas) cob::cnab::SoltarLinhasLidas(ARetorno, i);
    const QString& linha = ARetorno.at(i);
    if (linha.startsWith(u'4')) {
      LerRetorno400Transacao4(atual, linha);
      continue;
    }
    if (!linha.startsWith(u'1')) continue;

    const TRegistro r(linha, i + 1, anoAtual);
    TCobTitulo* t = boleto->CriarTituloNaLista();
    atual = t;
    t->SetSeuNumero(r.Texto(titulo::SeuNumero));
    t->SetNumeroDocumento(r.Texto(titulo::NumeroDocumento));
    // Blanks read as "00".
    const int ocorrencia = r.Codigo(comum::titulo::CodigoOcorrencia);
    t->OcorrenciaOriginal()->SetTipo(CodOcorrenciaToTipo(ocorrencia));
    const TCobTipoOcorrencia tipo = t->OcorrenciaOriginal()->Tipo();

    const auto adicionarMotivo = [t](const QString& AMotivo, const QString& ADescricao) {
      t->MotivoRejeicaoComando().append(AMotivo);
      t->DescricaoMotivoRejeicaoComando().append(ADescricao);
    };
    if (ocorrencia == 19) {
      const QString resposta = r.Texto(comum::titulo::RespostaProtesto);
      adicionarMotivo(resposta, cob::cnab::DescricaoRespostaProtesto(resposta));
    } else {
      const bool primeiroSempre = std::find(std::begin(kOcorrenciasComPrimeiroMotivo),
                                            std::end(kOcorrenciasComPrimeiroMotivo),
                                            ocorrencia) != std::end(kOcorrenciasComPrimeiroMotivo);
      for (int n = 0; n < 5; ++n) {
        const int inicio = comum::titulo::MotivosRejeicao.Inicio + 2 * n;
        const QString motivo = CodigoOuZeros(Recortar(linha, inicio, inicio + 1));
        if (n == 0 && primeiroSempre)
          adicionarMotivo(motivo, CodMotivoRejeicaoToDescricao(tipo, motivo));
        else if (!EhZero(motivo))
          adicionarMotivo(motivo, CodMotivoRejeicaoToDescricao(tipo, motivo));
        else if (n == 0)
          adicionarMotivo(QStringLiteral("00"), kSemMotivo);
      }
    }

    t->SetDataOcorrencia(r.DataOu(comum::titulo::DataOcorrencia, TFormatoData::DDMMAA, t->DataOcorrencia()));
    const cob::TDateTime vencimento = r.Data(comum::titulo::Vencimento, TFormatoData::DDMMAA);
    if (vencimento != 0) t->SetVencimento(vencimento);
    comum::LerValoresTitulo(r, t);
    t->SetValorIOF(r.Valor(titulo::ValorIOF));
    t->SetValorPago(t->ValorRecebido());
    t->SetNossoNumero(r.NossoNumero(DefineNossoNumeroRetorno(linha)));
    const int inicioCarteira = DefinePosicaoCarteiraRetorno();
    t->SetCarteira(Recortar(linha, inicioCarteira, inicioCarteira + titulo::kTamanhoCarteira - 1));
    t->SetValorDespesaCobranca(r.Valor(comum::titulo::ValorDespesaCobranca));
    t->SetValorOutrasDespesas(r.Valor(comum::titulo::ValorOutrasDespesas));
    // A paying bank left blank is none (-1).
    t->Liquidacao()->SetBanco(r.Vista(titulo::BancoCobrador).trimmed().isEmpty() ? -1
                                                                                 : r.Codigo(titulo::BancoCobrador));
    t->Liquidacao()->SetAgencia(r.Texto(titulo::AgenciaCobradora));
    t->Liquidacao()->SetOrigem(QString());
    t->SetDataCredito(r.DataOu(titulo::DataCredito, TFormatoData::DDMMAA, t->DataCredito()));
  }
  leitura.Confirmar();
}

// Lines of type "4" carry nothing the base rules read.
void TCobBancoClass::LerRetorno400Transacao4(TCobTitulo*, const QString&) {}
