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
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/Ocorrencias.h"

namespace {

using cob::cnab::LerInteiro;
using cob::cnab::LerValor;
using cob::cnab::LerValorDouble;
using cob::cnab::Recortar;
using cob::cnab::TCampoLeitura;
using cob::cnab::TFormatoData;
using cob::cnab::TOrigem;

namespace header {
constexpr TCampoLeitura Banco{"Banco", 1, 3};
constexpr TCampoLeitura TipoInscricao{"TipoInscricao", 18, 18};
constexpr TCampoLeitura Convenio{"Convenio", 33, 52};
constexpr TCampoLeitura Agencia{"Agencia", 53, 57};
constexpr TCampoLeitura DigitoAgencia{"DigitoAgencia", 58, 58};
constexpr TCampoLeitura CodigoCedente{"CodigoCedente", 59, 72};
constexpr TCampoLeitura Conta{"Conta", 59, 70};
constexpr TCampoLeitura DigitoConta{"DigitoConta", 71, 71};
constexpr TCampoLeitura NomeCedente{"NomeCedente", 73, 102};
constexpr TCampoLeitura DataArquivo{"DataArquivo", 144, 151};
constexpr TCampoLeitura NumeroArquivo{"NumeroArquivo", 158, 163};
}  // namespace header

namespace detalhe {
constexpr TCampoLeitura TipoRegistro{"TipoRegistro", 8, 8};
constexpr TCampoLeitura Segmento{"Segmento", 14, 14};
}  // namespace detalhe

namespace segmentoT {
constexpr TCampoLeitura CodigoOcorrencia{"CodigoOcorrencia", 16, 17};
constexpr TCampoLeitura CaracTitulo{"CaracTitulo", 58, 58};
constexpr TCampoLeitura Vencimento{"Vencimento", 74, 81};
constexpr TCampoLeitura ValorDocumento{"ValorDocumento", 82, 96};
constexpr TCampoLeitura ValorDespesaCobranca{"ValorDespesaCobranca", 199, 213};
}  // namespace segmentoT

namespace segmentoU {
constexpr TCampoLeitura ValorMoraJuros{"ValorMoraJuros", 18, 32};
constexpr TCampoLeitura ValorDesconto{"ValorDesconto", 33, 47};
constexpr TCampoLeitura ValorAbatimento{"ValorAbatimento", 48, 62};
constexpr TCampoLeitura ValorIOF{"ValorIOF", 63, 77};
constexpr TCampoLeitura ValorRecebido{"ValorRecebido", 78, 92};
constexpr TCampoLeitura ValorOutrasDespesas{"ValorOutrasDespesas", 108, 122};
constexpr TCampoLeitura ValorOutrosCreditos{"ValorOutrosCreditos", 123, 137};
constexpr TCampoLeitura DataCredito{"DataCredito", 146, 153};
}  // namespace segmentoU

// The fields read, by record, for the message of a refusal.
constexpr TCampoLeitura kCamposHeader[] = {
    header::Banco,   header::TipoInscricao, {"CNPJCPF", 19, 32}, header::Convenio,
    header::Agencia, header::DigitoAgencia, header::Conta,       header::DigitoConta,
    header::NomeCedente, header::DataArquivo, header::NumeroArquivo,
};
constexpr TCampoLeitura kCamposT[] = {
    segmentoT::CodigoOcorrencia, {"Carteira", 39, 45}, {"NossoNumero", 46, 57}, segmentoT::CaracTitulo,
    {"NumeroDocumento", 59, 73}, segmentoT::Vencimento, segmentoT::ValorDocumento, {"SeuNumero", 106, 130},
    segmentoT::ValorDespesaCobranca, {"MotivosRejeicao", 214, 223},
};
constexpr TCampoLeitura kCamposU[] = {
    segmentoU::ValorMoraJuros,      segmentoU::ValorDesconto,      segmentoU::ValorAbatimento,
    segmentoU::ValorIOF,            segmentoU::ValorRecebido,      segmentoU::ValorOutrasDespesas,
    segmentoU::ValorOutrosCreditos, {"DataOcorrencia", 138, 145}, segmentoU::DataCredito,
};

const char* NomeDoCampo(const QString& ALinha, int APosicao) {
  const QChar tipo = ALinha.at(detalhe::TipoRegistro.Inicio - 1);
  if (tipo == u'0') return cob::cnab::CampoNaPosicao(kCamposHeader, APosicao);
  if (tipo != u'3' || APosicao <= detalhe::Segmento.Fim) return nullptr;
  const QChar segmento = ALinha.at(detalhe::Segmento.Inicio - 1);
  if (segmento == u'T') return cob::cnab::CampoNaPosicao(kCamposT, APosicao);
  if (segmento == u'U') return cob::cnab::CampoNaPosicao(kCamposU, APosicao);
  return nullptr;
}

// A ddmmyyyy field as a date: 0 for blanks, and a field that is no date
// refuses the file.
cob::TDateTime Data(const QString& ALinha, int ANumero, const TCampoLeitura& ACampo) {
  return cob::cnab::LerData(cob::cnab::Trecho(ALinha, ACampo), TFormatoData::DDMMAAAA, TOrigem{ANumero, ACampo.Nome});
}

// A date field of zeros names no date and leaves the title's own.
bool SoZeros(const QString& ACampo) {
  return !ACampo.isEmpty() && ACampo.count(u'0') == ACampo.size();
}

cob::Money Valor(const QString& ALinha, int ANumero, const TCampoLeitura& ACampo) {
  return LerValor(cob::cnab::Trecho(ALinha, ACampo), TOrigem{ANumero, ACampo.Nome});
}

// Digits 1 to 5 of position 58 name the kind of collection; 0 and the
// digits above 5 (and a blank) leave the title's own. A character that is
// not a digit refuses the file.
void LerCaracTitulo(const QString& ALinha, int ANumero, TCobTitulo* ATitulo) {
  static constexpr TCobCaracTitulo kCarac[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor};
  const int valor = cob::cnab::LerCodigo(cob::cnab::Trecho(ALinha, segmentoT::CaracTitulo),
                                         TOrigem{ANumero, segmentoT::CaracTitulo.Nome});
  if (valor >= 1 && valor <= 5) ATitulo->SetCaracTitulo(kCarac[valor - 1]);
}

}  // namespace

void TCobBancoClass::LerRetorno240(QStringList& ARetorno) {
  TCobBoleto* boleto = CobBoleto();
  TCobCedente* cedente = Cedente();
  cob::cnab::TLeituraRetorno leitura(boleto);
  const QString& cabecalho = cob::cnab::LinhaDoRetorno(ARetorno, 0);
  ChecarBancoRetorno(Recortar(cabecalho, header::Banco));
  const int trailer = cob::cnab::ChecarArquivoRetorno240(ARetorno, NomeDoCampo);

  boleto->SetDataArquivo(Data(cabecalho, 1, header::DataArquivo));
  boleto->SetNumeroArquivo(
      cob::cnab::LerCodigo(cob::cnab::Trecho(cabecalho, header::NumeroArquivo), TOrigem{1, header::NumeroArquivo.Nome}));

  const QString nome = Recortar(cabecalho, header::NomeCedente).trimmed();
  const QString cnpjCpf = DefinerCnpjCPFRetorno240(cabecalho);
  const QString convenio = Recortar(cabecalho, header::Convenio).trimmed();

  ValidarDadosRetorno(QString(), QString(), cnpjCpf, false);

  if (boleto->LeCedenteRetorno()) {
    const bool pessoaFisica = cob::cnab::LerCodigo(cob::cnab::Trecho(cabecalho, header::TipoInscricao),
                                                   TOrigem{1, header::TipoInscricao.Nome}) == 1;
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
      cedente->SetConta(Recortar(cabecalho, header::Conta).trimmed());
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
    const int numero = i + 1;
    if (linha.isEmpty() || linha.at(detalhe::TipoRegistro.Inicio - 1) != u'3') continue;
    const QChar segmento = linha.at(detalhe::Segmento.Inicio - 1);
    if (segmento == u'T') {
      t = boleto->CriarTituloNaLista();
      t->SetSeuNumero(DefineSeuNumeroRetorno(linha));
      t->SetNumeroDocumento(DefineNumeroDocumentoRetorno(linha));
      const int inicioCarteira = DefinePosicaoCarteiraRetorno();
      t->SetCarteira(Recortar(linha, inicioCarteira, inicioCarteira + fpTamanhoCarteira - 1));
      LerCaracTitulo(linha, numero, t);
      if (!SoZeros(Recortar(linha, segmentoT::Vencimento)))
        t->SetVencimento(Data(linha, numero, segmentoT::Vencimento));
      t->setValorDocumento(Valor(linha, numero, segmentoT::ValorDocumento));
      t->SetNossoNumero(cob::cnab::LerNossoNumero(DefineNossoNumeroRetorno(linha), TOrigem{numero, "NossoNumero"}));
      t->SetValorDespesaCobranca(Valor(linha, numero, segmentoT::ValorDespesaCobranca));
      t->OcorrenciaOriginal()->SetTipo(CodOcorrenciaToTipo(cob::cnab::LerCodigo(
          cob::cnab::Trecho(linha, segmentoT::CodigoOcorrencia), TOrigem{numero, segmentoT::CodigoOcorrencia.Nome})));
      DefineRejeicaoComplementoRetorno(linha, t);
    } else if (segmento == u'U') {
      t->SetValorIOF(Valor(linha, numero, segmentoU::ValorIOF));
      t->SetValorAbatimento(Valor(linha, numero, segmentoU::ValorAbatimento));
      t->SetValorDesconto(Valor(linha, numero, segmentoU::ValorDesconto));
      t->SetValorMoraJuros(LerValorDouble(cob::cnab::Trecho(linha, segmentoU::ValorMoraJuros),
                                          TOrigem{numero, segmentoU::ValorMoraJuros.Nome}));
      t->SetValorOutrosCreditos(Valor(linha, numero, segmentoU::ValorOutrosCreditos));
      t->SetValorOutrasDespesas(Valor(linha, numero, segmentoU::ValorOutrasDespesas));
      t->SetValorRecebido(Valor(linha, numero, segmentoU::ValorRecebido));
      // The rules give the occurrence date as dd/mm/yyyy.
      const QString ocorrencia = DefineDataOcorrencia(linha);
      if (ocorrencia != QLatin1String("00/00/0000")) {
        t->SetDataOcorrencia(cob::cnab::LerData(QString(ocorrencia).remove(u'/'), TFormatoData::DDMMAAAA,
                                                TOrigem{numero, "DataOcorrencia"}));
      }
      if (!SoZeros(Recortar(linha, segmentoU::DataCredito)))
        t->SetDataCredito(Data(linha, numero, segmentoU::DataCredito));
      DefineCanalLiquidacaoRetorno240(linha, t);
    }
  }
  leitura.Confirmar();
}
