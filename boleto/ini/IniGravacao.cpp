// Writer of the INI boleto document: the configuration in [CEDENTE],
// [CONTA], [BANCO], [ARQUIVOS] and [WEBSERVICE], and the return data of
// every title in [Titulo1], [Titulo2]... in list order.
//
// Forms: integers in decimal; Booleans "1" or "0"; numbers and money as
// plain digits with a decimal comma, never an exponent (DecimalBr), a form
// the reader takes back for money too; dates dd/mm/yyyy, a
// date 0 as 30/12/1899; lines each followed by "|". Keys hold the forms the
// reader takes; TipoDocumento is written as the reader counts it, the kind
// minus one, so that a written document reads back the same.
#include <QFileInfo>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/BrFormat.h"
#include "boleto/base/StringList.h"
#include "boleto/base/Text.h"
#include "boleto/ini/IniBoleto.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"

namespace cob {

namespace {

// The keys of one section, written in call order.
class SecaoEscritor {
 public:
  // Holds a reference, so the document must outlive the writer.
  SecaoEscritor(IniDocumento& ADocumento, QString ASecao) : fDocumento(ADocumento), fSecao(std::move(ASecao)) {}

  void Texto(const QString& AChave, const QString& AValor) { fDocumento.GravarTexto(fSecao, AChave, AValor); }
  // Keys given as char* are taken as Latin-1.
  void Texto(const char* AChave, const QString& AValor) { Texto(QLatin1String(AChave), AValor); }
  void Inteiro(const char* AChave, int AValor) { Texto(AChave, QString::number(AValor)); }
  void Booleano(const char* AChave, bool AValor) { Texto(AChave, AValor ? QStringLiteral("1") : QStringLiteral("0")); }
  // Plain digits with a decimal comma ("150,5", "2", "0,00000015"), never
  // an exponent, so that a person reads the value as it is; money from its
  // own digits, never through a double, so every ten-thousandth of a large
  // amount stays.
  void Numero(const char* AChave, double AValor) { Texto(AChave, DecimalBr(AValor)); }
  void Numero(const char* AChave, Money AValor) { Texto(AChave, DecimalBr(AValor)); }
  void Data(const char* AChave, TDateTime AValor) { Texto(AChave, DateToStr(AValor)); }
  // Every line is followed by "|", the last one included: ["a","b"] gives "a|b|", and an empty
  // list gives "".
  void Linhas(const char* AChave, const QStringList& ALinhas) {
    QString texto;
    for (const QString& linha : ALinhas) texto += linha + QLatin1Char('|');
    Texto(AChave, texto);
  }

 private:
  IniDocumento& fDocumento;
  QString fSecao;
};

void GravarTitulo(IniDocumento& ADocumento, int ANumero, TCobTitulo& t) {
  // Sections are numbered from 1 by the caller: the first title goes to [Titulo1].
  SecaoEscritor s(ADocumento, QStringLiteral("Titulo") + QString::number(ANumero));
  s.Texto("Sacado.Nome", t.Sacado()->NomeSacado());
  s.Texto("Sacado.CNPJCPF", t.Sacado()->CNPJCPF());
  s.Data("Vencimento", t.Vencimento());
  s.Data("DataDocumento", t.DataDocumento());
  s.Texto("NumeroDocumento", t.NumeroDocumento());
  s.Data("DataProcessamento", t.DataProcessamento());
  s.Texto("NossoNumero", t.NossoNumero());
  s.Texto("Carteira", t.Carteira());
  s.Numero("ValorDocumento", t.ValorDocumento());
  s.Data("DataOcorrencia", t.DataOcorrencia());
  s.Data("DataCredito", t.DataCredito());
  s.Data("DataBaixa", t.DataBaixa());
  s.Data("DataMoraJuros", t.DataMoraJuros());
  s.Numero("ValorDespesaCobranca", t.ValorDespesaCobranca());
  s.Numero("ValorAbatimento", t.ValorAbatimento());
  s.Numero("ValorDesconto", t.ValorDesconto());
  s.Numero("ValorMoraJuros", t.ValorMoraJuros());
  s.Numero("ValorIOF", t.ValorIOF());
  s.Numero("ValorOutrasDespesas", t.ValorOutrasDespesas());
  s.Numero("ValorOutrosCreditos", t.ValorOutrosCreditos());
  s.Numero("ValorRecebido", t.ValorRecebido());
  s.Texto("SeuNumero", t.SeuNumero());
  // The occurrence type is written by name, not by number.
  s.Texto("CodTipoOcorrencia", TipoOcorrenciaToNome(t.OcorrenciaOriginal()->Tipo()));
  s.Texto("DescricaoTipoOcorrencia", t.OcorrenciaOriginal()->Descricao());
  const QStringList& motivos = t.DescricaoMotivoRejeicaoComando();
  // Rejection reasons are numbered from 1: MotivoRejeicao1, MotivoRejeicao2 and so on, one key for
  // each reason held.
  for (int m = 0; m < motivos.size(); ++m)
    s.Texto(QStringLiteral("MotivoRejeicao") + QString::number(m + 1), motivos.at(m));
}

}  // namespace

void GravarIniConfiguracao(IniDocumento& ADocumento, TCobBoleto& ABoleto) {
  TCobCedente* c = ABoleto.Cedente();
  // Each writer names its section on every write, so the [CEDENTE] keys added after [CONTA] still
  // go to [CEDENTE].
  SecaoEscritor cedente(ADocumento, QStringLiteral("CEDENTE"));
  cedente.Texto("CNPJCPF", c->CNPJCPF());
  cedente.Texto("Nome", c->Nome());
  cedente.Texto("FantasiaCedente", c->FantasiaCedente());
  cedente.Texto("Logradouro", c->Logradouro());
  cedente.Texto("Numero", c->NumeroRes());
  cedente.Texto("Complemento", c->Complemento());
  cedente.Texto("Bairro", c->Bairro());
  cedente.Texto("Cidade", c->Cidade());
  cedente.Texto("UF", c->UF());
  cedente.Texto("CEP", c->CEP());
  cedente.Texto("Telefone", c->Telefone());
  cedente.Texto("CodigoCedente", c->CodigoCedente());
  cedente.Texto("MODALIDADE", c->Modalidade());
  cedente.Texto("CODTRANSMISSAO", c->CodigoTransmissao());
  cedente.Texto("CONVENIO", c->Convenio());

  SecaoEscritor conta(ADocumento, QStringLiteral("CONTA"));
  conta.Texto("Conta", c->Conta());
  conta.Texto("DigitoConta", c->ContaDigito());
  conta.Texto("Agencia", c->Agencia());
  conta.Texto("DigitoAgencia", c->AgenciaDigito());
  conta.Texto("DigitoVerificadorAgenciaConta", c->DigitoVerificadorAgenciaConta());

  cedente.Inteiro("CaracTitulo", c->CaracTitulo());
  // Kind minus one, the count the reader uses: kind 1 is written as 0.
  cedente.Inteiro("TipoDocumento", c->TipoDocumento() - 1);
  cedente.Inteiro("TipoCarteira", c->TipoCarteira());
  cedente.Inteiro("TipoInscricao", c->TipoInscricao());
  cedente.Inteiro("IdentDistribuicao", c->IdentDistribuicao());
  cedente.Inteiro("ResponEmissao", c->ResponEmissao());
  cedente.Texto("Operacao", c->Operacao());
  cedente.Texto("PIX.Chave", c->PIX()->Chave());
  cedente.Inteiro("PIX.TipoChavePIX", c->PIX()->TipoChavePIX());

  TCobBanco* b = ABoleto.Banco();
  SecaoEscritor banco(ADocumento, QStringLiteral("BANCO"));
  banco.Inteiro("Numero", b->Numero());
  banco.Inteiro("IndiceCob", b->TipoCobranca());
  banco.Inteiro("NumeroCorrespondente", b->NumeroCorrespondente());
  banco.Inteiro("VersaoArquivo", b->LayoutVersaoArquivo());
  banco.Inteiro("VersaoLote", b->LayoutVersaoLote());
  // Written as "|"-joined lines that the reader's Linhas splits back.
  banco.Linhas("OrientacoesBanco", b->OrientacoesBanco());
  banco.Texto("LocalPagamento", b->LocalPagamento());
  banco.Inteiro("CasasDecimaisMoraJuros", b->CasasDecimaisMoraJuros());
  banco.Texto("DensidadeGravacao", b->DensidadeGravacao());
  banco.Texto("CIP", b->CIP());
  banco.Texto("PrefixArqRemessa", ABoleto.PrefixArqRemessa());
  // 0 for c240 and 1 for every other layout.
  banco.Inteiro("CNAB", ABoleto.LayoutRemessa() == c240 ? 0 : 1);
  banco.Booleano("Homologacao", ABoleto.Homologacao());
  banco.Booleano("ImprimirMensagemPadrao", ABoleto.ImprimirMensagemPadrao());
  banco.Booleano("LeCedenteRetorno", ABoleto.LeCedenteRetorno());
  banco.Booleano("LerNossoNumeroCompleto", ABoleto.LerNossoNumeroCompleto());
  banco.Booleano("RemoveAcentosArqRemessa", ABoleto.RemoveAcentosArqRemessa());

  const TCobArquivos* a = ABoleto.Configuracoes()->Arquivos();
  SecaoEscritor arquivos(ADocumento, QStringLiteral("ARQUIVOS"));
  arquivos.Inteiro("LogNivel", a->LogNivel());
  arquivos.Texto("PathGravarRegistro", a->PathGravarRegistro());
  arquivos.Texto("NomeArquivoLog", a->NomeArquivoLog());

  const TCobCedenteWS* ws = c->CedenteWS();
  const TCobWebService* web = ABoleto.Configuracoes()->WebService();
  SecaoEscritor webService(ADocumento, QStringLiteral("WEBSERVICE"));
  // The client credentials are written as plain text in the document.
  webService.Texto("ClientID", ws->ClientID());
  webService.Texto("ClientSecret", ws->ClientSecret());
  webService.Texto("KeyUser", ws->KeyUser());
  webService.Booleano("IndicadorPix", ws->IndicadorPix());
  webService.Texto("Scope", ws->Scope());
  webService.Inteiro("Ambiente", web->Ambiente());
  webService.Inteiro("SSLHttpLib", web->SSLHttpLib());
}

void GravarIniTitulos(IniDocumento& ADocumento, TCobBoleto& ABoleto) {
  const TListadeBoletos* lista = ABoleto.ListadeBoletos();
  // Titles are written in list order, with sections numbered i + 1.
  for (int i = 0; i < lista->Count(); ++i) GravarTitulo(ADocumento, i + 1, *lista->Items(i));
}

}  // namespace cob

QString TCobBoleto::GravarArqIni(const QString& DirIniRetorno, const QString& NomeArquivo, bool SomenteConfig) {
  // With an empty folder the path is just the file name, so the file is looked for relative to the
  // current directory.
  const QString caminho = cob::CaminhoArquivoIni(DirIniRetorno, NomeArquivo);
  const QFileInfo arquivo(caminho);
  cob::IniDocumento documento;
  // The text of an existing file is the starting document, and the writers set their keys on top
  // of it.
  if (arquivo.exists() && !arquivo.isDir())
    documento = cob::IniDocumento(cob::JoinLines(cob::LoadLinesFromFile(caminho)));
  cob::GravarIniConfiguracao(documento, *this);
  if (!SomenteConfig) cob::GravarIniTitulos(documento, *this);
  // Only the text is returned; nothing is saved here.
  return documento.Texto();
}

bool TCobBoleto::GravarConfiguracao(const QString& DirIniRetorno, const QString& NomeArquivo) {
  // Builds the configuration-only text, then saves it line by line to the path from DirIniRetorno
  // and NomeArquivo.
  const QString texto = GravarArqIni(QString(), QString(), true);
  cob::SaveLinesToFile(cob::SplitLines(texto), cob::CaminhoArquivoIni(DirIniRetorno, NomeArquivo));
  // Returns true whenever it returns; an error can only surface as an exception.
  return true;
}
