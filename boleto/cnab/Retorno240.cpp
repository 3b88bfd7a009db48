// The generic CNAB 240 return reader of the base rules.
//
// File: a file header (line 1), lots and the file trailer (the last
// record, never read as data), checked whole before anything is read
// (ChecarArquivoRetorno240): every record 240 characters wide, no control
// character, one file, each lot a header, its segments numbered 1, 2, 3...
// and a trailer whose counts match, each segment T followed by its U and
// at most one Y; empty lines are line ends. Detail lines have "3" at
// position 8 and their segment letter at 14: a "T" segment starts a new
// title and the "U" after it completes it; the base rules read nothing of
// a "Y". A refused file leaves no title and the beneficiary and file data
// as they were (TLeituraRetorno).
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

using cob::cnab::Recortar;
using cob::cnab::TCampoLeitura;
using cob::cnab::TFormatoData;
using cob::cnab::TRegistro;
namespace comum = cob::cnab::retorno240;

// The base rules' own fields, which other layouts place elsewhere or name
// otherwise; the fields every layout places alike are RetornoCampos.h's.
namespace header {
constexpr TCampoLeitura Convenio{"Convenio", 33, 52};
constexpr TCampoLeitura Agencia{"Agencia", 53, 57};
constexpr TCampoLeitura DigitoAgencia{"DigitoAgencia", 58, 58};
constexpr TCampoLeitura CodigoCedente{"CodigoCedente", 59, 72};
constexpr TCampoLeitura DigitoConta{"DigitoConta", 71, 71};
constexpr TCampoLeitura NomeCedente{"NomeCedente", 73, 102};
}  // namespace header

namespace segmentoT {
constexpr TCampoLeitura CaracTitulo{"CaracTitulo", 58, 58};
}  // namespace segmentoT

namespace segmentoU {
// The amount paid, which the base rules take as the amount received.
constexpr TCampoLeitura ValorRecebido{"ValorRecebido", 78, 92};
}  // namespace segmentoU

// The fields of their own read, by record, for the message of a refusal
// (RetornoCampos.h lists the others).
constexpr TCampoLeitura kCamposHeader[] = {
    {"CNPJCPF", 19, 32}, header::Convenio,    header::Agencia, header::DigitoAgencia,
    header::DigitoConta, header::NomeCedente,
};
constexpr TCampoLeitura kCamposT[] = {{"Carteira", 39, 45}, {"NossoNumero", 46, 57}, segmentoT::CaracTitulo};
constexpr TCampoLeitura kCamposU[] = {segmentoU::ValorRecebido};

const char* NomeDoCampo(const QString& ALinha, int APosicao) {
  const QChar tipo = ALinha.at(comum::detalhe::TipoRegistro.Inicio - 1);
  if (tipo == u'0') return cob::cnab::CampoNaPosicao(APosicao, comum::kCamposHeader, kCamposHeader);
  if (tipo != u'3' || APosicao <= comum::detalhe::Segmento.Fim) return nullptr;
  const QChar segmento = ALinha.at(comum::detalhe::Segmento.Inicio - 1);
  if (segmento == u'T') return cob::cnab::CampoNaPosicao(APosicao, comum::kCamposT, kCamposT);
  if (segmento == u'U') return cob::cnab::CampoNaPosicao(APosicao, comum::kCamposU, kCamposU);
  return nullptr;
}

// A date field of zeros names no date and leaves the title's own.
bool SoZeros(const QString& ACampo) {
  return !ACampo.isEmpty() && ACampo.count(u'0') == ACampo.size();
}

// Digits 1 to 5 of position 58 name the kind of collection; 0 and the
// digits above 5 (and a blank) leave the title's own. A character that is
// not a digit refuses the file.
void LerCaracTitulo(const TRegistro& ARegistro, TCobTitulo* ATitulo) {
  static constexpr TCobCaracTitulo kCarac[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor};
  const int valor = ARegistro.Codigo(segmentoT::CaracTitulo);
  if (valor >= 1 && valor <= 5) ATitulo->SetCaracTitulo(kCarac[valor - 1]);
}

}  // namespace

void TCobBancoClass::LerRetorno240(QStringList& ARetorno) {
  TCobBoleto* boleto = CobBoleto();
  TCobCedente* cedente = Cedente();
  cob::cnab::TLeituraRetorno leitura(boleto);
  const QString& cabecalho = cob::cnab::LinhaDoRetorno(ARetorno, 0);
  ChecarBancoRetorno(Recortar(cabecalho, comum::header::Banco));
  const int trailer = cob::cnab::ChecarArquivoRetorno240(ARetorno, NomeDoCampo);

  const TRegistro registroHeader(cabecalho, 1);
  comum::LerDadosDoArquivo(registroHeader, boleto);

  const QString nome = Recortar(cabecalho, header::NomeCedente).trimmed();
  const QString cnpjCpf = DefinerCnpjCPFRetorno240(cabecalho);
  const QString convenio = Recortar(cabecalho, header::Convenio).trimmed();

  ValidarDadosRetorno(QString(), QString(), cnpjCpf, false);

  if (boleto->LeCedenteRetorno()) {
    const bool pessoaFisica = registroHeader.Codigo(comum::header::TipoInscricao) == 1;
    cedente->SetNome(nome);
    // A CPF stands zero-filled in its 14 positions; it is validated as the
    // CPF of its rightmost 11 digits.
    cedente->SetCNPJCPF(pessoaFisica ? cnpjCpf.right(11) : cnpjCpf);
    cedente->SetConvenio(convenio);
    cedente->SetAgencia(Recortar(cabecalho, header::Agencia).trimmed());
    cedente->SetAgenciaDigito(Recortar(cabecalho, header::DigitoAgencia).trimmed());
    if (!DefineCodBeneficiarioHeader().trimmed().isEmpty()) {
      cedente->SetCodigoCedente(Recortar(cabecalho, header::CodigoCedente).trimmed());
    } else {
      cedente->SetConta(Recortar(cabecalho, comum::header::Conta).trimmed());
      cedente->SetContaDigito(Recortar(cabecalho, header::DigitoConta).trimmed());
    }
    cedente->SetTipoInscricao(pessoaFisica ? pFisica : pJuridica);
  }

  // The file's shape is checked: every U follows the T of its title.
  TCobTitulo* t = nullptr;
  const bool soltarLinhas = boleto->LinhasDoRetornoProprias();
  for (int i = 1; i < trailer; ++i) {
    if (soltarLinhas) cob::cnab::SoltarLinhasLidas(ARetorno, i);
    const QString& linha = ARetorno.at(i);
    if (linha.isEmpty() || linha.at(comum::detalhe::TipoRegistro.Inicio - 1) != u'3') continue;
    const TRegistro r(linha, i + 1);
    const QChar segmento = linha.at(comum::detalhe::Segmento.Inicio - 1);
    if (segmento == u'T') {
      t = boleto->CriarTituloNaLista();
      t->SetSeuNumero(DefineSeuNumeroRetorno(linha));
      t->SetNumeroDocumento(DefineNumeroDocumentoRetorno(linha));
      const int inicioCarteira = DefinePosicaoCarteiraRetorno();
      t->SetCarteira(Recortar(linha, inicioCarteira, inicioCarteira + fpTamanhoCarteira - 1));
      LerCaracTitulo(r, t);
      if (!SoZeros(r.Texto(comum::segmentoT::Vencimento)))
        t->SetVencimento(r.Data(comum::segmentoT::Vencimento, TFormatoData::DDMMAAAA));
      t->setValorDocumento(r.Valor(comum::segmentoT::ValorDocumento));
      t->SetNossoNumero(r.NossoNumero(DefineNossoNumeroRetorno(linha)));
      t->SetValorDespesaCobranca(r.Valor(comum::segmentoT::ValorDespesaCobranca));
      t->OcorrenciaOriginal()->SetTipo(CodOcorrenciaToTipo(r.Codigo(comum::segmentoT::CodigoOcorrencia)));
      DefineRejeicaoComplementoRetorno(linha, t);
    } else if (segmento == u'U') {
      comum::LerValoresSegmentoU(r, t);
      t->SetValorRecebido(r.Valor(segmentoU::ValorRecebido));
      // The rules give the occurrence date as dd/mm/yyyy.
      const QString ocorrencia = DefineDataOcorrencia(linha);
      if (ocorrencia != QLatin1String("00/00/0000")) {
        t->SetDataOcorrencia(cob::cnab::LerData(QString(ocorrencia).remove(u'/'), TFormatoData::DDMMAAAA,
                                                r.Origem(comum::segmentoU::DataOcorrencia.Nome)));
      }
      if (!SoZeros(r.Texto(comum::segmentoU::DataCredito)))
        t->SetDataCredito(r.Data(comum::segmentoU::DataCredito, TFormatoData::DDMMAAAA));
      DefineCanalLiquidacaoRetorno240(linha, t);
    }
  }
  leitura.Confirmar();
}
