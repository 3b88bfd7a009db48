// Readers of the titles of the INI boleto document ([Titulo1], [Titulo2]...
// or a single [Titulo]), their invoices ([NFe<n>], [NFe<n>-<m>]) and the
// web-service query filter ([ConsultaAPI]).
//
// A title section is one while its NumeroDocumento is there and is not
// "FIM"; the first section that is not ends the titles. Every title is
// appended to the component's list, which is not emptied first. The keys
// are applied in a fixed order, since several setters read values set
// before them (due date, protest and negativation days, wallet).
#include "boleto/banco/CobBanco.h"
#include "boleto/base/Text.h"
#include "boleto/ini/IniBoleto.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"

namespace cob {

namespace {

// kFim is both the end marker and the default for a missing NumeroDocumento or ChaveNFe. A missing
// key therefore ends the titles or invoices exactly as a literal FIM does.
const QString kFim = QStringLiteral("FIM");

// Unlike the section readers, most enumerations, dates and payer fields here fall back to fixed
// values rather than the title's current ones, so every title read gets them whatever it held
// before.
void LerTitulo(const IniSecaoLeitor& s, const QString& ANumeroDocumento, TCobTitulo& t) {
  TCobSacado* sacado = t.Sacado();
  t.SetAceite(s.Enumeracao(QStringLiteral("Aceite"), atNao));
  sacado->SetPessoa(s.Enumeracao(QStringLiteral("Sacado.Pessoa"), pOutras));
  const QString tipoOcorrencia = QStringLiteral("OcorrenciaOriginal.TipoOcorrencia");
  // The occurrence type is read as an integer with a default of 0. EnumeracaoDeNumero then
  // converts it and receives the key name for a refusal.
  t.OcorrenciaOriginal()->SetTipo(s.EnumeracaoDeNumero<TCobTipoOcorrencia>(tipoOcorrencia, s.Inteiro(tipoOcorrencia, 0)));
  t.SetTipoDiasProtesto(s.Enumeracao(QStringLiteral("TipoDiasProtesto"), diCorridos));
  t.SetTipoDiasNegativacao(s.Enumeracao(QStringLiteral("TipoDiasNegativacao"), diCorridos));
  t.SetTipoImpressao(s.Enumeracao(QStringLiteral("TipoImpressao"), tipNormal));
  t.SetTipoDesconto(s.Enumeracao(QStringLiteral("TipoDesconto"), tdNaoConcederDesconto));
  t.SetTipoDesconto2(s.Enumeracao(QStringLiteral("TipoDesconto2"), tdNaoConcederDesconto));
  t.SetTipoDesconto3(s.Enumeracao(QStringLiteral("TipoDesconto3"), tdNaoConcederDesconto));
  t.SetCarteiraEnvio(s.Enumeracao(QStringLiteral("CarteiraEnvio"), tceCedente));
  t.SetMultaValorFixo(s.Booleano(QStringLiteral("MultaValorFixo"), false));
  t.SetCodigoNegativacao(s.Enumeracao(QStringLiteral("CodigoNegativacao"), cnNaoProtestar));

  // Now() is read once, so Vencimento, DataDocumento and DataProcessamento default to the same
  // instant. The other dates default to 0.
  const TDateTime agora = Now();
  t.SetVencimento(s.Data(QStringLiteral("Vencimento"), agora));
  t.SetDataDocumento(s.Data(QStringLiteral("DataDocumento"), agora));
  t.SetDataProcessamento(s.Data(QStringLiteral("DataProcessamento"), agora));
  t.SetDataAbatimento(s.Data(QStringLiteral("DataAbatimento"), 0));
  t.SetDataDesconto(s.Data(QStringLiteral("DataDesconto"), 0));
  t.SetDataDesconto2(s.Data(QStringLiteral("DataDesconto2"), 0));
  t.SetDataDesconto3(s.Data(QStringLiteral("DataDesconto3"), 0));
  t.SetDataMoraJuros(s.Data(QStringLiteral("DataMoraJuros"), 0));
  t.SetDataMulta(s.Data(QStringLiteral("DataMulta"), 0));
  // A number of days wins over a date.
  t.SetDiasDeProtesto(s.Inteiro(QStringLiteral("DiasDeProtesto"), 0));
  // DataProtesto is read only when DiasDeProtesto is 0. For example, DiasDeProtesto=5 together
  // with a DataProtesto key leaves the date unread by this reader. Negativation follows the same
  // rule.
  if (t.DiasDeProtesto() == 0) t.SetDataProtesto(s.Data(QStringLiteral("DataProtesto"), 0));
  t.SetDiasDeNegativacao(s.Inteiro(QStringLiteral("DiasDeNegativacao"), 0));
  if (t.DiasDeNegativacao() == 0) t.SetDataNegativacao(s.Data(QStringLiteral("DataNegativacao"), 0));
  t.SetDataBaixa(s.Data(QStringLiteral("DataBaixa"), 0));
  t.SetDataLimitePagto(s.Data(QStringLiteral("DataLimitePagto"), 0));
  // Otherwise the title keeps the bank's text it was created with.
  const QString localPagamento = s.Texto(QStringLiteral("LocalPagamento"));
  // Text made only of spaces counts as missing. When text is present, it is stored as read,
  // untrimmed.
  if (!localPagamento.trimmed().isEmpty()) t.SetLocalPagamento(localPagamento);

  // The document number comes from the caller, which has already read it to decide that this
  // section is a title.
  t.SetNumeroDocumento(ANumeroDocumento);
  t.SetEspecieDoc(s.Texto(QStringLiteral("Especie"), t.EspecieDoc()));
  // Carteira has no current-value default and is stored trimmed.
  t.SetCarteira(s.Texto(QStringLiteral("Carteira")).trimmed());
  t.SetNossoNumero(s.Texto(QStringLiteral("NossoNumero")));
  t.setValorDocumento(s.Dinheiro(QStringLiteral("ValorDocumento"), t.ValorDocumento()));

  sacado->SetNomeSacado(s.Texto(QStringLiteral("Sacado.NomeSacado")));
  // The payer's CNPJCPF and CEP keep only their digits through OnlyNumber. The guarantor's CNPJCPF
  // and CEP below are stored as read.
  sacado->SetCNPJCPF(OnlyNumber(s.Texto(QStringLiteral("Sacado.CNPJCPF"))));
  sacado->SetLogradouro(s.Texto(QStringLiteral("Sacado.Logradouro")));
  sacado->SetNumero(s.Texto(QStringLiteral("Sacado.Numero")));
  sacado->SetBairro(s.Texto(QStringLiteral("Sacado.Bairro")));
  sacado->SetComplemento(s.Texto(QStringLiteral("Sacado.Complemento")));
  sacado->SetCidade(s.Texto(QStringLiteral("Sacado.Cidade")));
  sacado->SetUF(s.Texto(QStringLiteral("Sacado.UF")));
  sacado->SetCEP(OnlyNumber(s.Texto(QStringLiteral("Sacado.CEP"))));
  sacado->SetEmail(s.Texto(QStringLiteral("Sacado.Email"), sacado->Email()));
  t.SetEspecieMod(s.Texto(QStringLiteral("EspecieMod"), t.EspecieMod()));
  // Each of these three line lists is replaced by the section's lines, not appended to.
  t.Mensagem() = s.Linhas(QStringLiteral("Mensagem"));
  t.Informativo() = s.Linhas(QStringLiteral("Informativo"));
  t.Detalhamento() = s.Linhas(QStringLiteral("Detalhamento"));
  t.SetInstrucao1(s.Texto(QStringLiteral("Instrucao1"), t.Instrucao1()));
  t.SetInstrucao2(s.Texto(QStringLiteral("Instrucao2"), t.Instrucao2()));
  t.SetInstrucao3(s.Texto(QStringLiteral("Instrucao3"), t.Instrucao3()));
  t.SetTotalParcelas(s.Inteiro(QStringLiteral("TotalParcelas"), t.TotalParcelas()));
  t.SetParcela(s.Inteiro(QStringLiteral("Parcela"), t.Parcela()));

  t.SetValorAbatimento(s.Dinheiro(QStringLiteral("ValorAbatimento"), t.ValorAbatimento()));
  t.SetValorDesconto(s.Dinheiro(QStringLiteral("ValorDesconto"), t.ValorDesconto()));
  t.SetValorDesconto2(s.Dinheiro(QStringLiteral("ValorDesconto2"), t.ValorDesconto2()));
  t.SetValorDesconto3(s.Dinheiro(QStringLiteral("ValorDesconto3"), t.ValorDesconto3()));
  // ValorMoraJuros and PercentualMulta are read with Numero. The other amounts here, and the
  // percentages further down, are read with Dinheiro.
  t.SetValorMoraJuros(s.Numero(QStringLiteral("ValorMoraJuros"), t.ValorMoraJuros()));
  t.SetValorIOF(s.Dinheiro(QStringLiteral("ValorIOF"), t.ValorIOF()));
  t.SetValorOutrasDespesas(s.Dinheiro(QStringLiteral("ValorOutrasDespesas"), t.ValorOutrasDespesas()));
  t.SetSeuNumero(s.Texto(QStringLiteral("SeuNumero"), t.SeuNumero()));
  t.SetPercentualMulta(s.Numero(QStringLiteral("PercentualMulta"), t.PercentualMulta()));
  // CodigoMora defaults to the text "1" and CodigoGeracao to "2", not to the title's current
  // values.
  t.SetCodigoMora(s.Texto(QStringLiteral("CodigoMora"), QStringLiteral("1")));
  t.SetCodigoMoraJuros(s.Enumeracao(QStringLiteral("CodigoMoraJuros"), cjIsento));
  t.SetCodigoGeracao(s.Texto(QStringLiteral("CodigoGeracao"), QStringLiteral("2")));
  t.SetCompetencia(s.Texto(QStringLiteral("Competencia"), t.Competencia()));
  t.SetArquivoLogoEmp(s.Texto(QStringLiteral("ArquivoLogoEmp"), t.ArquivoLogoEmp()));
  t.SetVerso(s.Booleano(QStringLiteral("Verso"), false));

  // Every guarantor field except its Pessoa has no current-value default. Pessoa falls back to
  // pOutras.
  TCobSacadoAvalista* avalista = sacado->SacadoAvalista();
  avalista->SetPessoa(s.Enumeracao(QStringLiteral("Sacado.SacadoAvalista.Pessoa"), pOutras));
  avalista->SetNomeAvalista(s.Texto(QStringLiteral("Sacado.SacadoAvalista.NomeAvalista")));
  avalista->SetCNPJCPF(s.Texto(QStringLiteral("Sacado.SacadoAvalista.CNPJCPF")));
  avalista->SetLogradouro(s.Texto(QStringLiteral("Sacado.SacadoAvalista.Logradouro")));
  avalista->SetNumero(s.Texto(QStringLiteral("Sacado.SacadoAvalista.Numero")));
  avalista->SetComplemento(s.Texto(QStringLiteral("Sacado.SacadoAvalista.Complemento")));
  avalista->SetBairro(s.Texto(QStringLiteral("Sacado.SacadoAvalista.Bairro")));
  avalista->SetCidade(s.Texto(QStringLiteral("Sacado.SacadoAvalista.Cidade")));
  avalista->SetUF(s.Texto(QStringLiteral("Sacado.SacadoAvalista.UF")));
  avalista->SetCEP(s.Texto(QStringLiteral("Sacado.SacadoAvalista.CEP")));
  avalista->SetEmail(s.Texto(QStringLiteral("Sacado.SacadoAvalista.Email")));
  avalista->SetFone(s.Texto(QStringLiteral("Sacado.SacadoAvalista.Fone")));
  avalista->SetInscricaoNr(s.Texto(QStringLiteral("Sacado.SacadoAvalista.InscricaoNr")));

  // The three QR code texts are read with no current-value default.
  TCobBoletoPIXQRCode* qrCode = t.GetQrCode();
  qrCode->Setemv(s.Texto(QStringLiteral("QrCode.emv")));
  qrCode->Seturl(s.Texto(QStringLiteral("QrCode.url")));
  qrCode->SettxId(s.Texto(QStringLiteral("QrCode.txId")));

  // Partial-payment settings: the type and both counts fall back to fixed values, while the four
  // limits keep the title's current values when missing.
  t.SetTipoPagamento(s.Enumeracao(QStringLiteral("TipoPagamento"), tpNao_Aceita_Valor_Divergente));
  t.SetQtdePagamentoParcial(s.Inteiro(QStringLiteral("QtdePagamentoParcial"), 0));
  t.SetQtdeParcelas(s.Inteiro(QStringLiteral("QtdeParcelas"), 0));
  t.SetValorMinPagamento(s.Dinheiro(QStringLiteral("ValorMinPagamento"), t.ValorMinPagamento()));
  t.SetValorMaxPagamento(s.Dinheiro(QStringLiteral("ValorMaxPagamento"), t.ValorMaxPagamento()));
  t.SetPercentualMinPagamento(s.Dinheiro(QStringLiteral("PercentualMinPagamento"), t.PercentualMinPagamento()));
  t.SetPercentualMaxPagamento(s.Dinheiro(QStringLiteral("PercentualMaxPagamento"), t.PercentualMaxPagamento()));
}

// Invoices of title n: [NFe<n>] gives the first at most; [NFe<n>-<m>] go
// on from the pass they stand for. An empty or missing ChaveNFe ends them.
void LerNFes(const IniDocumento& d, int ATitulo, TCobTitulo& t) {
  // Returns at once when neither [NFe<n>] nor [NFe<n>-1] exists. Pass 1 reads [NFe<n>] and falls
  // back to [NFe<n>-1] when its ChaveNFe is missing or FIM. Each later pass m reads [NFe<n>-m].
  // For example, with [NFe2], [NFe2-1] and [NFe2-2], pass 1 uses NFe2, pass 2 uses NFe2-2, and
  // NFe2-1 is never read.
  const QString base = QStringLiteral("NFe") + QString::number(ATitulo);
  auto numerada = [&base](int m) { return base + QLatin1Char('-') + QString::number(m); };
  if (!d.ExisteSecao(base) && !d.ExisteSecao(numerada(1))) return;
  for (int m = 1;; ++m) {
    QString secao = base;
    QString chave = m == 1 ? d.LerTexto(secao, QStringLiteral("ChaveNFe"), kFim) : kFim;
    if (m > 1 || chave == kFim) {
      secao = numerada(m);
      chave = d.LerTexto(secao, QStringLiteral("ChaveNFe"), kFim);
    }
    if (chave == kFim || chave.isEmpty()) return;
    const IniSecaoLeitor s(d, secao);
    // The invoice is created only after a usable key is found, so no empty invoice is appended.
    TCobDadosNFe* nfe = t.CriarNFeNaLista();
    nfe->SetChaveNFe(chave);
    nfe->SetNumNFe(s.Texto(QStringLiteral("NumNFe")));
    nfe->SetValorNFe(s.Dinheiro(QStringLiteral("ValorNFe"), Money()));
    nfe->SetEmissaoNFe(s.Data(QStringLiteral("EmissaoNFe"), 0));
  }
}

}  // namespace

// Returns false when neither [Titulo] nor [Titulo1] exists. Otherwise it returns true only if at
// least one title was read. A document whose only title section lacks NumeroDocumento therefore
// returns false.
bool LerIniTitulos(const IniDocumento& ADocumento, TCobBoleto& ABoleto) {
  if (!ADocumento.ExisteSecao(QStringLiteral("Titulo")) && !ADocumento.ExisteSecao(QStringLiteral("Titulo1")))
    return false;
  ChecarBancoDefinido(ABoleto);
  bool lido = false;
  for (int n = 1;; ++n) {
    QString secao = QStringLiteral("Titulo") + QString::number(n);
    QString numeroDocumento = ADocumento.LerTexto(secao, QStringLiteral("NumeroDocumento"), kFim);
    // Only pass 1 falls back to [Titulo]. With [Titulo] and [Titulo2], pass 1 reads Titulo and
    // pass 2 reads Titulo2. The invoices of [Titulo] are taken from [NFe1], since they go by the
    // pass number n.
    if (n == 1 && numeroDocumento == kFim) {
      secao = QStringLiteral("Titulo");
      numeroDocumento = ADocumento.LerTexto(secao, QStringLiteral("NumeroDocumento"), kFim);
    }
    if (numeroDocumento == kFim) return lido;
    // The title is appended before its keys are read, so if a reader raises partway, the partly
    // filled title stays in the list.
    TCobTitulo* titulo = ABoleto.CriarTituloNaLista();
    lido = true;
    LerTitulo(IniSecaoLeitor(ADocumento, secao), numeroDocumento, *titulo);
    LerNFes(ADocumento, n, *titulo);
  }
}

// Returns false when [ConsultaAPI] is absent. The filter is cleared before any validation, so a
// refusal further down leaves it cleared rather than as it was.
bool LerIniConsultaAPI(const IniDocumento& ADocumento, TCobBoleto& ABoleto) {
  const IniSecaoLeitor s(ADocumento, QStringLiteral("ConsultaAPI"));
  if (!ADocumento.ExisteSecao(s.Secao())) return false;
  TCobBoletoWSFiltroConsulta* filtro = ABoleto.Configuracoes()->WebService()->Filtro();
  filtro->Clear();

  const QString indicador = QStringLiteral("IndicadorSituacaoBoleto");
  const QString situacao = s.Texto(indicador, QStringLiteral("0"));
  // A missing IndicadorSituacaoBoleto reads as "0", so a missing key and an explicit 0 both raise
  // kNenhumIndicadorSituacao.
  if (situacao == QStringLiteral("0")) throw ECobException(CobErros::kNenhumIndicadorSituacao);
  std::int64_t numeroSituacao = 0;
  if (!TryStrToInt64(situacao, numeroSituacao))
    s.Recusar(indicador, CobErros::kNumeroInteiroInvalido + u'"' + situacao + u'"');
  filtro->SetindicadorSituacao(s.EnumeracaoDeNumero<TCobIndicadorSituacaoBoleto>(indicador, numeroSituacao));

  struct Periodo {
    const char* inicio;
    const char* final;
    TCobDataPeriodo* periodo;
  };
  const Periodo periodos[] = {
      {"DataInicioMovimento", "DataFinalMovimento", filtro->dataMovimento()},
      {"DataInicioVencimento", "DataFinalVencimento", filtro->dataVencimento()},
      {"DataInicioRegistro", "DataFinalRegistro", filtro->dataRegistro()},
  };
  // The start dates are read first only to require at least one. When all three are missing, each
  // reads "0" and kNenhumaDataConsulta is raised.
  QString inicios[3];
  bool algumaData = false;
  for (int i = 0; i < 3; ++i) {
    inicios[i] = s.Texto(QLatin1String(periodos[i].inicio), QStringLiteral("0")).trimmed();
    algumaData |= inicios[i] != QStringLiteral("0");
  }
  if (!algumaData) throw ECobException(CobErros::kNenhumaDataConsulta);
  // "0" or nothing is no date; any other text must be one.
  auto data = [&s](const char* AChave, const QString& ATexto) -> TDateTime {
    TDateTime valor = 0;
    if (ATexto.isEmpty() || ATexto == QStringLiteral("0")) return 0;
    if (!TryStrToDate(ATexto, valor))
      s.Recusar(QLatin1String(AChave), CobErros::kDataInvalida + u'"' + ATexto + u'"');
    return valor;
  };
  for (int i = 0; i < 3; ++i) {
    periodos[i].periodo->SetDataInicio(data(periodos[i].inicio, inicios[i]));
    // The final date defaults to the start text, so a period given only its start begins and ends
    // on the same day.
    periodos[i].periodo->SetDataFinal(
        data(periodos[i].final, s.Texto(QLatin1String(periodos[i].final), inicios[i]).trimmed()));
  }

  // The remaining filter fields default to 0. cnpjCpfPagador is read with no default.
  filtro->SetcnpjCpfPagador(s.Texto(QStringLiteral("cnpjCpfPagador")));
  filtro->SetcontaCaucao(s.Inteiro(QStringLiteral("ContaCaucao"), 0));
  filtro->SetcodigoEstadoTituloCobranca(s.Inteiro(QStringLiteral("CodigoEstadoTituloCobranca"), 0));
  filtro->SetmodalidadeCobranca(s.Inteiro(QStringLiteral("ModalidadeCobranca"), 0));
  filtro->Setcarteira(s.Inteiro(QStringLiteral("Carteira"), 0));
  filtro->SetcarteiraVariacao(s.Inteiro(QStringLiteral("CarteiraVariacao"), 0));
  filtro->SetindiceContinuidade(s.Inteiro(QStringLiteral("IndiceContinuidade"), 0));
  return true;
}

}  // namespace cob
