/*
 * Runs LerArqIni, and LerConfiguracao at the end, against small INI documents written inline. Most
 * tests are tables of cases, each read into a fresh TCobBoleto under SCOPED_TRACE so a failure
 * names its case. Together they fix how input is told apart (file path or INI text), how encodings
 * and escapes are decoded, and which sections make the result true. They also fix how the bank
 * kind and layout are chosen, how title and invoice sections are numbered, how money, numbers,
 * dates and enumerations are parsed or refused, and that nothing is rolled back after a refusal. A
 * refusal is compared through MensagemDe against the texts in CobErros.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "IniTeste.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Dates.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"
#include "boleto/modelo/Ocorrencias.h"

namespace {

using teste::kAgora;
using teste::MensagemDe;

// A [Banco] section choosing kind 8, cobSicred, as BankKindAndLayout shows. Documents with titles
// start with it because titles without a chosen bank are refused. It also makes LerArqIni return
// true on its own.
const QString kSicredi = QStringLiteral("[Banco]\nIndiceCob=8\n");

// Input that is neither an existing file nor INI text is refused with one of two messages. Text
// counts as INI only when it holds all of '[', ']' and '='. Otherwise it is taken as a path, so
// "[Cedente]" without '=' is reported as a file not found. Empty text, XML-like text and 255
// letters are refused as an invalid INI string.
TEST(IniLeitura, TakingInTheDocument) {
  // The temporary folder provides a path sure not to exist and a folder that exists but is not a
  // file. Both give the same not-found message, quoting the path.
  QTemporaryDir pasta;
  const QString ausente = pasta.filePath("nao-existe.ini");
  struct Caso {
    const char* nome;
    QString entrada;
    QString mensagem;
  };
  const Caso casos[] = {
      {"missing file", ausente, QStringLiteral("Arquivo: %1 não encontrado.").arg(ausente)},
      {"folder", pasta.path(), QStringLiteral("Arquivo: %1 não encontrado.").arg(pasta.path())},
      {"empty text", QString(), QStringLiteral("String INI informada não é válida.")},
      {"XML-like", QStringLiteral("<boleto>x</boleto>"), QStringLiteral("String INI informada não é válida.")},
      {"255 characters", QString(255, 'a'), QStringLiteral("String INI informada não é válida.")},
      {"INI text needs all of [ ] =", QStringLiteral("[Cedente]"),
       QStringLiteral("Arquivo: [Cedente] não encontrado.")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new component for each case, so nothing read in an earlier case can change the message.
    TCobBoleto boleto;
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(c.entrada); }), c.mensagem);
  }
}

// A file with no byte order mark is decoded as Windows-1252, so its accented letters come through
// intact. In INI text, \x with two hex digits becomes that character: \xE9 gives é, and \x41\x5a
// gives AZ. A malformed escape, \xZZ or \x4 with a single digit, stays as literal text.
TEST(IniLeitura, EncodingsAndEscapes) {
  struct Caso {
    const char* nome;
    QString entrada;
    const char* esperado;
  };
  const Caso casos[] = {
      {"Windows-1252 file without a mark", teste::ArquivoIni("acentos-cp1252.ini"), "Associação São João/Água Clara"},
      {"escapes in INI text", QStringLiteral("[Cedente]\nNome=Jos\\xE9 \\x41\\x5a\nFantasiaCedente=\\xZZ\\x4"),
       "José AZ/\\xZZ\\x4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    EXPECT_TRUE(boleto.LerArqIni(c.entrada));
    EXPECT_EQ(boleto.Cedente()->Nome() + '/' + boleto.Cedente()->FantasiaCedente(), QString::fromUtf8(c.esperado));
  }
}

// LerArqIni returns true only after reading a section that counts. [ARQUIVOS], [BoletoConfig] or
// unknown sections alone give false. [Cedente], even without keys, [Conta], [WEBSERVICE] and
// [Banco] give true. The last table case is true because of kSicredi's [Banco], not because of its
// title section.
TEST(IniLeitura, WhichSectionsCountAsRead) {
  struct Caso {
    const char* nome;
    QString ini;
    bool resultado;
  };
  const Caso casos[] = {
      {"only [ARQUIVOS]", QStringLiteral("[ARQUIVOS]\nLogNivel=2\n"), false},
      {"only [BoletoConfig]", QStringLiteral("[BoletoConfig]\nHomologacao=1\n"), false},
      {"other sections only", QStringLiteral("[Outra]\nA=1\n"), false},
      {"empty [Cedente]", QStringLiteral("[Cedente]\n; sem chaves=nenhuma\n"), true},
      {"[Conta]", QStringLiteral("[Conta]\nConta=1\n"), true},
      {"[WEBSERVICE]", QStringLiteral("[WEBSERVICE]\nScope=x\n"), true},
      {"[Titulo1] without NumeroDocumento", kSicredi + "[Titulo1]\nA=1\n", true},  // [Banco] counts
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    EXPECT_EQ(boleto.LerArqIni(c.ini), c.resultado);
  }
  // With the bank chosen in code rather than by [Banco], only the title or query section is left
  // to count. A [Titulo1] lacking NumeroDocumento creates no title and gives false, while one with
  // the number, or a complete [ConsultaAPI], gives true.
  TCobBoleto boleto;
  boleto.Banco()->SetTipoCobranca(cobSicred);
  EXPECT_FALSE(boleto.LerArqIni("[Titulo1]\nA=1\n"));  // no title created
  EXPECT_TRUE(boleto.LerArqIni("[Titulo1]\nNumeroDocumento=1\n"));
  EXPECT_TRUE(boleto.LerArqIni("[ConsultaAPI]\nIndicadorSituacaoBoleto=1\nDataInicioMovimento=01/01/2024\n"));
}

// [ARQUIVOS] is applied even though the result is false. LogNivel 2 becomes logNormal, and the log
// file name is stored as written.
TEST(IniLeitura, ArquivosSectionIsApplied) {
  TCobBoleto boleto;
  EXPECT_FALSE(boleto.LerArqIni("[ARQUIVOS]\nLogNivel=2\nNomeArquivoLog=x.log\n"));
  EXPECT_EQ(boleto.Configuracoes()->Arquivos()->LogNivel(), logNormal);
  EXPECT_EQ(boleto.Configuracoes()->Arquivos()->NomeArquivoLog(), "x.log");
}

// An empty [Cedente] resets only some fields: TipoInscricao to pJuridica and the PIX key and its
// kind to empty. Nome, TipoDocumento and ResponEmissao keep the values set in code before the
// reading.
TEST(IniLeitura, EmptyCedenteSetsItsFixedDefaults) {
  TCobBoleto boleto;
  TCobCedente* c = boleto.Cedente();
  c->SetTipoInscricao(pFisica);
  c->SetNome("Mantido");
  c->SetTipoDocumento(2);
  c->SetResponEmissao(tbBancoReemite);
  c->PIX()->SetChave("chave");
  c->PIX()->SetTipoChavePIX(tchCPF);
  // INI text is told by "[", "]" and "=" anywhere, a comment included.
  EXPECT_TRUE(boleto.LerArqIni("[Cedente]\n; sem chaves=nenhuma\n"));
  EXPECT_EQ(c->TipoInscricao(), pJuridica);
  EXPECT_EQ(c->PIX()->Chave(), "");
  EXPECT_EQ(c->PIX()->TipoChavePIX(), tchNenhuma);
  EXPECT_EQ(c->Nome(), "Mantido");
  EXPECT_EQ(c->TipoDocumento(), 2);
  EXPECT_EQ(c->ResponEmissao(), tbBancoReemite);
}

// TipoInscricao wins over TipoPessoa; either at 0 gives pFisica, and any other TipoInscricao gives
// pJuridica, which is also the value with neither key. TipoDocumento is stored one above the
// file's value, 0 giving 1 and 1 giving 2, and an empty value leaves it at 1. When both
// ResponEmissao and RespEmis are present, RespEmis decides.
TEST(IniLeitura, CedenteKindsOfPersonDocumentAndEmission) {
  struct Caso {
    const char* ini;
    TCobPessoa tipoInscricao;
    int tipoDocumento;
    TCobResponEmissao emissao;
  };
  const Caso casos[] = {
      {"TipoPessoa=0", pFisica, 1, tbCliEmite},                    // the default of TipoInscricao
      {"TipoPessoa=0\nTipoInscricao=1", pJuridica, 1, tbCliEmite},
      {"TipoInscricao=0", pFisica, 1, tbCliEmite},
      {"TipoInscricao=7", pJuridica, 1, tbCliEmite},                // any other value
      {"TipoDocumento=0", pJuridica, 1, tbCliEmite},
      {"TipoDocumento=1", pJuridica, 2, tbCliEmite},
      {"TipoDocumento=", pJuridica, 1, tbCliEmite},                 // empty: unchanged
      {"ResponEmissao=2", pJuridica, 1, tbBancoReemite},            // as the writer names it
      {"ResponEmissao=2\nRespEmis=4", pJuridica, 1, tbBancoPreEmite},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    TCobBoleto boleto;
    // The result is ignored here; only the three fields it leaves are compared.
    boleto.LerArqIni(QStringLiteral("[Cedente]\n") + c.ini);
    EXPECT_EQ(boleto.Cedente()->TipoInscricao(), c.tipoInscricao);
    EXPECT_EQ(boleto.Cedente()->TipoDocumento(), c.tipoDocumento);
    EXPECT_EQ(boleto.Cedente()->ResponEmissao(), c.emissao);
  }
}

// The beneficiary an INI document describes reaches the slip's code field
// as typed there, never cut: the cooperative, posto and code with leading
// zeros and blanks are read as their numbers; a cooperative of five digits
// survives the reading whole, for the slip to refuse it.
TEST(IniLeitura, TheBeneficiarysNumbersReachTheSlipUncut) {
  struct Caso {
    const char* ini;
    const char* campo;  // the printed code field, or the refusal's value
  };
  // Agency 258 and digit 005 become 0258 and 05, and code 031207 becomes 31207, giving
  // 0258.05.31207. The second case gets the same field from blanks and a tab, with [Conta] before
  // [Cedente]. The third case's five-digit agency 12345 is read whole, and the refusal comes only
  // when the field is built.
  const Caso casos[] = {
      {"[Cedente]\nCodigoCedente=031207\n[Conta]\nAgencia=258\nDigitoAgencia=005\n", "0258.05.31207"},
      {"[Conta]\nAgencia= 0258 \nDigitoAgencia=5\n[Cedente]\nCodigoCedente=\t31207\n", "0258.05.31207"},
      {"[Cedente]\nCodigoCedente=31207\n[Conta]\nAgencia=12345\nDigitoAgencia=05\n", "12345"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    TCobBoleto boleto;
    ASSERT_TRUE(boleto.LerArqIni(kSicredi + QString::fromLatin1(c.ini)));
    const QString campo = QString::fromLatin1(c.campo);
    // A dot in the expected text marks a printed code field; without one, the text is the agency
    // value that the refusal message must quote.
    if (campo.contains(u'.')) {
      EXPECT_EQ(boleto.Banco()->MontarCampoCodigoCedente(nullptr), campo);
    } else {
      EXPECT_EQ(MensagemDe([&] { boleto.Banco()->MontarCampoCodigoCedente(nullptr); }),
                QStringLiteral("Cooperativa (Agencia) \"%1\" não pode ir no boleto nem na remessa do Sicredi, que lê "
                               "esse campo como um número de 4 dígitos: informe de 1 a 4 dígitos, sem outros "
                               "caracteres (zeros à esquerda não contam)")
                    .arg(campo));
    }
  }
}

// The bank kind comes from IndiceCob, Numero or TipoCobranca, and IndiceCob wins when another key
// disagrees. CNAB 0 selects c240, and any other CNAB value selects c400. A fresh component given a
// kind and no CNAB shows c400.
TEST(IniLeitura, BankKindAndLayout) {
  struct Caso {
    const char* ini;
    TCobTipoCobranca tipo;
    TCobLayoutRemessa layout;
  };
  const Caso casos[] = {
      {"IndiceCob=8", cobSicred, c400},
      {"Numero=748", cobSicred, c400},
      {"TipoCobranca=8", cobSicred, c400},
      {"TipoCobranca=1\nIndiceCob=8", cobSicred, c400},
      {"IndiceCob=8\nNumero=1", cobSicred, c400},   // the kind's position wins
      {"IndiceCob=8\nCNAB=0", cobSicred, c240},
      {"IndiceCob=8\nCNAB=1", cobSicred, c400},
      {"IndiceCob=8\nCNAB=7", cobSicred, c400},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    TCobBoleto boleto;
    EXPECT_TRUE(boleto.LerArqIni(QStringLiteral("[Banco]\n") + c.ini));
    EXPECT_EQ(boleto.Banco()->TipoCobranca(), c.tipo);
    EXPECT_EQ(boleto.LayoutRemessa(), c.layout);
  }
  // Without the key the layout stays; without a kind the chosen one stays.
  TCobBoleto boleto;
  // Kind and layout are set in code first. A [Banco] that names neither keeps both, so the section
  // changes only what it states.
  boleto.Banco()->SetTipoCobranca(cobSicred);
  boleto.SetLayoutRemessa(c240);
  EXPECT_TRUE(boleto.LerArqIni("[Banco]\nCIP=1\n"));
  EXPECT_EQ(boleto.LayoutRemessa(), c240);
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobSicred);
}

// Keys of [Banco] land on the rules of the kind chosen in the same section. OrientacoesBanco is
// split at each '|' into separate lines, and LocalPagamento, absent here, shows the rules' own
// text.
TEST(IniLeitura, BankSettingsLandOnTheRulesChosenInTheSection) {
  TCobBoleto boleto;
  EXPECT_TRUE(boleto.LerArqIni("[Banco]\nIndiceCob=8\nOrientacoesBanco=Pague|em dia\nVersaoLote=0\n"
                               "NumeroCorrespondente=5\n"));
  EXPECT_EQ(boleto.Banco()->OrientacoesBanco(), QStringList({"Pague", "em dia"}));
  EXPECT_EQ(boleto.Banco()->LayoutVersaoLote(), 40);        // 0 leaves the Sicredi version
  EXPECT_EQ(boleto.Banco()->CasasDecimaisMoraJuros(), 2);   // absent: the rules' own value
  EXPECT_EQ(boleto.Banco()->NumeroCorrespondente(), 0);     // the facade keeps the rules' value
  EXPECT_EQ(boleto.Banco()->LocalPagamento(), "Pagável preferencialmente nas cooperativas de crédito do Sicredi");
}

// Where [BoletoConfig] and [Banco] set the same switch, the value from [Banco] is kept, whatever
// order the sections appear in. A switch only [BoletoConfig] sets still applies.
TEST(IniLeitura, SwitchesOfBancoWinOverBoletoConfig) {
  TCobBoleto boleto;
  boleto.LerArqIni("[BoletoConfig]\nHomologacao=1\nLeCedenteRetorno=1\nPrefixArqRemessa=A\n"
                   "[Banco]\nIndiceCob=8\nHomologacao=0\nPrefixArqRemessa=B\n");
  EXPECT_FALSE(boleto.Homologacao());
  EXPECT_TRUE(boleto.LeCedenteRetorno());   // not in [Banco]: [BoletoConfig] stays
  EXPECT_EQ(boleto.PrefixArqRemessa(), "B");
}

// With no usable bank the reading is refused with one message, and no title is added. This covers
// [Banco] without a kind, a kind whose rules are absent, and titles with no bank at all. An
// unknown bank number gets its own message, ending with that number.
TEST(IniLeitura, NoBankChosen) {
  struct Caso {
    const char* nome;
    const char* ini;
  };
  const Caso casos[] = {
      {"[Banco] without a kind", "[Banco]\nCIP=1\n"},
      {"a kind whose rules are not carried", "[Banco]\nIndiceCob=1\n"},
      {"titles without any bank", "[Titulo1]\nNumeroDocumento=1\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(c.ini); }),
              QStringLiteral("Banco não definido ou não implementado no CobBoleto!"));
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  }
  TCobBoleto boleto;
  EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni("[Banco]\nNumero=999\n"); }),
            CobErros::kNumeroBancoInvalido + "999");
}

// Titles come from [Titulo1], [Titulo2] and so on in order. The run stops at a missing number, at
// a section lacking NumeroDocumento, or at the exact value FIM. A lone [Titulo] serves as the
// first title only when [Titulo1] is absent, and the count then goes on at [Titulo2]. Section and
// key names match in any case, the FIM value does not, and an empty number still makes a title.
TEST(IniLeitura, TitleSections) {
  struct Caso {
    const char* nome;
    const char* secoes;
    const char* documentos;
  };
  const Caso casos[] = {
      {"[Titulo1] and [Titulo2]", "[Titulo1]\nNumeroDocumento=A\n[Titulo2]\nNumeroDocumento=B\n", "A,B"},
      {"only [Titulo]", "[Titulo]\nNumeroDocumento=A\n", "A"},
      {"[Titulo] and [Titulo2]", "[Titulo]\nNumeroDocumento=A\n[Titulo2]\nNumeroDocumento=B\n", "A,B"},
      {"[Titulo1] wins over [Titulo]", "[Titulo]\nNumeroDocumento=A\n[Titulo1]\nNumeroDocumento=B\n", "B"},
      {"[Titulo1] and [Titulo3]", "[Titulo1]\nNumeroDocumento=A\n[Titulo3]\nNumeroDocumento=C\n", "A"},
      {"FIM ends the titles", "[Titulo1]\nNumeroDocumento=A\n[Titulo2]\nNumeroDocumento=FIM\n[Titulo3]\nNumeroDocumento=C\n", "A"},
      {"a section without the key ends them", "[Titulo1]\nNumeroDocumento=A\n[Titulo2]\nSeuNumero=1\n[Titulo3]\nNumeroDocumento=C\n", "A"},
      {"an empty number is a title", "[titulo1]\nnumerodocumento=\n", ""},
      {"fim is not FIM", "[Titulo1]\nNumeroDocumento=fim\n", "fim"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    boleto.Banco()->SetTipoCobranca(cobSicred);
    // A title created before reading must stay at index 0, which shows the reader appends to the
    // list. The loop from index 1 collects only titles the document added.
    boleto.CriarTituloNaLista()->SetNumeroDocumento("antes");  // the list is not emptied
    boleto.LerArqIni(QString::fromUtf8(c.secoes));
    QStringList documentos;
    for (int i = 1; i < boleto.ListadeBoletos()->Count(); ++i)
      documentos << boleto.ListadeBoletos()->Items(i)->NumeroDocumento();
    EXPECT_EQ(boleto.ListadeBoletos()->Items(0)->NumeroDocumento(), "antes");
    EXPECT_EQ(documentos.join(','), QString::fromUtf8(c.documentos));
  }
}

// Invoices of title 1 come from [NFe1] when it has ChaveNFe, and the series then goes on at
// [NFe1-2], as completo.ini shows. Otherwise they start at [NFe1-1]. The series stops at a missing
// section or an empty key, so [NFe1-2] alone is never reached. [NFe2] would belong to a second
// title, which this document does not have.
TEST(IniLeitura, InvoiceSections) {
  struct Caso {
    const char* nome;
    const char* secoes;
    const char* chaves;
  };
  const Caso casos[] = {
      {"plain [NFe1]", "[NFe1]\nChaveNFe=K1\n", "K1"},
      {"[NFe1-1] and [NFe1-2]", "[NFe1-1]\nChaveNFe=K1\n[NFe1-2]\nChaveNFe=K2\n", "K1,K2"},
      {"[NFe1] without a key, then [NFe1-1]", "[NFe1]\nNumNFe=1\n[NFe1-1]\nChaveNFe=K1\n", "K1"},
      {"[NFe1] then [NFe1-1] is skipped", "[NFe1]\nChaveNFe=K0\n[NFe1-1]\nChaveNFe=K1\n", "K0"},
      {"an empty key ends them", "[NFe1-1]\nChaveNFe=\n[NFe1-2]\nChaveNFe=K2\n", ""},
      {"only [NFe1-2]", "[NFe1-2]\nChaveNFe=K2\n", ""},
      {"invoices of another title", "[NFe2]\nChaveNFe=K2\n", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCobBoleto boleto;
    boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\n" + QString::fromUtf8(c.secoes));
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
    const TCobListadeNFes* nfes = boleto.ListadeBoletos()->Items(0)->ListaDadosNFe();
    QStringList chaves;
    for (int i = 0; i < nfes->Count(); ++i) chaves << nfes->GetObject(i)->ChaveNFe();
    EXPECT_EQ(chaves.join(','), QString::fromUtf8(c.chaves));
  }
}

// [ConsultaAPI] is refused without an indicator, where 0 counts as none. It is also refused
// without any date, where " 0 " counts as none.
TEST(IniLeitura, QueryFilterRefusalsAndDates) {
  struct Caso {
    const char* ini;
    const QString& mensagem;
  };
  const Caso casos[] = {
      {"DataInicioMovimento=01/01/2024", QStringLiteral("Nenhum Indicador de Situacao definido para consulta!")},
      {"IndicadorSituacaoBoleto=0\nDataInicioMovimento=01/01/2024",
       QStringLiteral("Nenhum Indicador de Situacao definido para consulta!")},
      {"IndicadorSituacaoBoleto=1", QStringLiteral("Nenhuma Data Definida para Consulta!")},
      {"IndicadorSituacaoBoleto=1\nDataInicioRegistro= 0 ", QStringLiteral("Nenhuma Data Definida para Consulta!")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    TCobBoleto boleto;
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(QStringLiteral("[ConsultaAPI]\n") + c.ini); }), c.mensagem);
  }

  TCobBoleto boleto;
  // Values set before the reading: ContaCaucao and the registration start date end at 0, though
  // the section names neither key. A lone start date fills the final date too, and "0" or an empty
  // value leaves a date at 0.
  TCobBoletoWSFiltroConsulta* f = boleto.Configuracoes()->WebService()->Filtro();
  f->SetcontaCaucao(9);
  f->dataRegistro()->SetDataInicio(5);
  EXPECT_TRUE(boleto.LerArqIni("[ConsultaAPI]\nIndicadorSituacaoBoleto=2\nDataInicioVencimento=05/03/2024\n"
                               "DataInicioMovimento=0\nDataFinalMovimento=\n"));
  EXPECT_EQ(f->indicadorSituacao(), isbBaixado);
  EXPECT_EQ(f->dataVencimento()->DataInicio(), cob::EncodeDate(2024, 3, 5));
  EXPECT_EQ(f->dataVencimento()->DataFinal(), cob::EncodeDate(2024, 3, 5));
  EXPECT_EQ(f->dataMovimento()->DataInicio(), 0);  // "0" and nothing are no date
  EXPECT_EQ(f->dataMovimento()->DataFinal(), 0);
  EXPECT_EQ(f->dataRegistro()->DataInicio(), 0);
  EXPECT_EQ(f->contaCaucao(), 0);
}

// An integer outside its enumeration is refused with the section, the key, the value and the
// type's last valid value. 0x100 is read as hexadecimal and quoted as 256. A title section other
// than [Titulo1] is named as written, here [Titulo]. LAYOUTBOL is accepted unread with no printer
// linked, and the same 11, one past TCobBolLayOut's last value 10, is refused once a printer is
// linked.
TEST(IniLeitura, NumbersOutsideTheirEnumerationAreRefused) {
  struct Caso {
    const char* ini;
    QString mensagem;
  };
  // Builds the expected text by placing the enumeration message inside the per-key refusal
  // message, in the same argument order the reader uses.
  auto recusa = [](const char* secao, const char* chave, const char* valor, const char* tipo, const char* ultimo) {
    return CobErros::kIniValorRecusado.arg(secao, chave,
                                           CobErros::kValorForaDaEnumeracao.arg(valor, tipo, ultimo));
  };
  const Caso casos[] = {
      {"[Cedente]\nCaracTitulo=9", recusa("Cedente", "CaracTitulo", "9", "TCobCaracTitulo", "8")},
      {"[Cedente]\nTipoCarteira=-1", recusa("Cedente", "TipoCarteira", "-1", "TCobTipoCarteira", "2")},
      {"[Cedente]\nTipoDocumento=2", recusa("Cedente", "TipoDocumento", "2", "TipoDocumento", "1")},
      {"[Cedente]\nPIX.TipoChavePIX=0x100", recusa("Cedente", "PIX.TipoChavePIX", "256", "TCobPIXTipoChave", "5")},
      {"[Cedente]\nRespEmis=5", recusa("Cedente", "RespEmis", "5", "TCobResponEmissao", "4")},
      {"[Banco]\nIndiceCob=57", recusa("Banco", "IndiceCob", "57", "TCobTipoCobranca", "56")},
      {"[Banco]\nTipoCobranca=264", recusa("Banco", "TipoCobranca", "264", "TCobTipoCobranca", "56")},
      {"[ARQUIVOS]\nLogNivel=5", recusa("ARQUIVOS", "LogNivel", "5", "TNivelLog", "4")},
      {"[WEBSERVICE]\nSSLHttpLib=9", recusa("WEBSERVICE", "SSLHttpLib", "9", "TSSLHttpLib", "4")},
      {"[Banco]\nIndiceCob=8\n[Titulo1]\nNumeroDocumento=1\nOcorrenciaOriginal.TipoOcorrencia=345",
       recusa("Titulo1", "OcorrenciaOriginal.TipoOcorrencia", "345", "TCobTipoOcorrencia", "344")},
      {"[Banco]\nIndiceCob=8\n[Titulo]\nNumeroDocumento=1\nAceite=2", recusa("Titulo", "Aceite", "2", "TCobAceiteTitulo", "1")},
      {"[ConsultaAPI]\nIndicadorSituacaoBoleto=3\nDataInicioMovimento=01/01/2024",
       recusa("ConsultaAPI", "IndicadorSituacaoBoleto", "3", "TCobIndicadorSituacaoBoleto", "2")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    TCobBoleto boleto;
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(QString::fromUtf8(c.ini)); }), c.mensagem);
  }
  // The printer's layout is read only when a printer is linked.
  TCobBoletoFCClass impressora;
  TCobBoleto boleto;
  EXPECT_TRUE(boleto.LerArqIni("[Cedente]\nLAYOUTBOL=11\n"));
  boleto.SetCobBoletoFC(&impressora);
  EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni("[Cedente]\nLAYOUTBOL=11\n"); }),
            recusa("Cedente", "LAYOUTBOL", "11", "TCobBolLayOut", "10"));
}

// Keys present with empty values act as absent ones: money and numbers are zero, DataDesconto is
// no date, Vencimento is the present moment, and enumerations and switches take their defaults.
// Any refusal would throw out of LerArqIni and fail the test.
TEST(IniLeitura, EmptyValuesTakeTheDefault) {
  // The fixed clock makes the present moment known, so an empty Vencimento can be compared with
  // kAgora.
  cob::FixedClock relogio(kAgora);
  TCobBoleto boleto;
  boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\nValorDocumento=\nVencimento=\nAceite=\n"
                              "ValorMoraJuros=\nDiasDeProtesto=\nMultaValorFixo=\nTipoPagamento=\nSacado.Pessoa=\n"
                              "DataDesconto=\n");
  const TCobTitulo* t = boleto.ListadeBoletos()->Items(0);
  EXPECT_EQ(t->ValorDocumento(), cob::Money());
  EXPECT_EQ(t->Vencimento(), kAgora);
  EXPECT_EQ(t->DataDesconto(), 0);
  EXPECT_EQ(t->Aceite(), atNao);
  EXPECT_EQ(t->ValorMoraJuros(), 0);
  EXPECT_EQ(t->DiasDeProtesto(), 0);
  EXPECT_FALSE(t->MultaValorFixo());
  EXPECT_EQ(t->TipoPagamento(), tpNao_Aceita_Valor_Divergente);
  EXPECT_EQ(t->Sacado()->Pessoa(), pOutras);
}

// A value that is there but is not a value of its form would otherwise
// become R$ 0,00, today or 0, and a boleto of R$ 0,00 would be issued.
TEST(IniLeitura, UnreadableValuesAreRefused) {
  struct Caso {
    const char* secao;
    const char* chave;
    const char* valor;
    const QString& motivo;
  };
  // The expected refusal names the section and key and ends with the reason followed by the value
  // in double quotes. Money needs the Brazilian form, a comma before the decimals and points only
  // between groups of three digits. Numbers refuse a point as the decimal mark. Dates must be real
  // dd/mm/yyyy days. Integers refuse other characters and values past their range. A sign, too
  // many digits and an exponent out of range each have their own reason.
  const Caso casos[] = {
      {"Titulo1", "ValorDocumento", "150.50", CobErros::kValorMonetarioInvalido},  // decimal point
      {"Titulo1", "ValorDocumento", "15O,50", CobErros::kValorMonetarioInvalido},  // letter O among the digits
      {"Titulo1", "ValorDocumento", "1.50,00", CobErros::kValorMonetarioInvalido},  // points not in threes
      {"Titulo1", "ValorDocumento", "1,500,00", CobErros::kValorMonetarioInvalido},
      {"Titulo1", "ValorAbatimento", "R$", CobErros::kValorMonetarioInvalido},
      {"Titulo1", "ValorMaxPagamento", "abc", CobErros::kValorMonetarioInvalido},
      {"Titulo1", "ValorMoraJuros", "2.5", CobErros::kNumeroInvalido},
      {"Titulo1", "PercentualMulta", "2%", CobErros::kNumeroInvalido},
      {"Titulo1", "Vencimento", "31/02/2024", CobErros::kDataInvalida},  // no such day
      {"Titulo1", "Vencimento", "2024-07-15", CobErros::kDataInvalida},  // not the dd/mm/yyyy form
      {"Titulo1", "DataDocumento", "15/07/2024 10:00", CobErros::kDataInvalida},
      {"Titulo1", "DataDesconto", "0", CobErros::kDataInvalida},
      {"Titulo1", "DiasDeProtesto", "x", QStringLiteral("Número inteiro inválido: ")},
      {"Titulo1", "Parcela", "1,5", QStringLiteral("Número inteiro inválido: ")},
      {"Titulo1", "Aceite", "sim", QStringLiteral("Número inteiro inválido: ")},
      {"Titulo1", "MultaValorFixo", "talvez", QStringLiteral("Número inteiro inválido: ")},
      {"Titulo1", "Sacado.Pessoa", "0x", QStringLiteral("Número inteiro inválido: ")},
      {"Titulo1", "QtdeParcelas", "99999999999", QStringLiteral("Número inteiro inválido: ")},  // beyond an integer
      {"Cedente", "TipoDocumento", "x", QStringLiteral("Número inteiro inválido: ")},
      {"Banco", "CNAB", "400a", QStringLiteral("Número inteiro inválido: ")},
      {"BoletoConfig", "Homologacao", "True", QStringLiteral("Número inteiro inválido: ")},
      {"WEBSERVICE", "Ambiente", "producao", QStringLiteral("Número inteiro inválido: ")},
      {"Titulo1", "ValorDocumento", "-150,50", CobErros::kValorComSinal},  // no negative amount
      {"Titulo1", "ValorMoraJuros", "-0,5", CobErros::kValorComSinal},
      {"Titulo1", "PercentualMulta", "-2", CobErros::kValorComSinal},
      {"Titulo1", "ValorMoraJuros", "1234567890123456789", CobErros::kValorComAlgarismosDemais},
      {"Titulo1", "PercentualMulta", "2,00000000000000001", CobErros::kValorComAlgarismosDemais},
      {"Titulo1", "ValorDocumento", "1e", CobErros::kValorMonetarioInvalido},  // an exponent without its digits
      {"Titulo1", "ValorAbatimento", "1.000,5E2", CobErros::kValorMonetarioInvalido},  // nor after a grouped number
      {"Titulo1", "ValorDocumento", "1E15", CobErros::kValorForaDoIntervalo},  // past Money's end
      {"Titulo1", "ValorDesconto", "-1,5E3", CobErros::kValorComSinal},
      {"Titulo1", "ValorMoraJuros", "1,5E", CobErros::kNumeroInvalido},  // an exponent without its digits
      {"Titulo1", "PercentualMulta", "1.000,5E2", CobErros::kNumeroInvalido},  // nor after a grouped number
      {"Titulo1", "ValorMoraJuros", "1E400", CobErros::kValorForaDoIntervalo},
      {"Titulo1", "ValorDocumento", "1.500", CobErros::kValorMonetarioInvalido},  // a point, no comma
      {"Titulo1", "ValorDocumento", "0.001", CobErros::kValorMonetarioInvalido},
      {"Titulo1", "ValorDesconto2", "1.5", CobErros::kValorMonetarioInvalido},
      {"Titulo1", "ValorDocumento", "99999999999999999999", CobErros::kValorForaDoIntervalo},
      {"Titulo1", "ValorDesconto", "1.0000,125", CobErros::kValorMonetarioInvalido},  // a group of four
      {"Titulo1", "ValorAbatimento", "1..000,5", CobErros::kValorMonetarioInvalido},
      {"Titulo1", "ValorIOF", "+-0,12345", CobErros::kValorMonetarioInvalido},
      {"Titulo1", "ValorDesconto2", "1,125e0,5", CobErros::kValorMonetarioInvalido},
      {"NFe1", "ValorNFe", "10.5", CobErros::kValorMonetarioInvalido},
      {"NFe1", "ValorNFe", "-10,50", CobErros::kValorComSinal},
      {"NFe1", "EmissaoNFe", "32/01/2024", CobErros::kDataInvalida},
      {"ConsultaAPI", "IndicadorSituacaoBoleto", "abc", QStringLiteral("Número inteiro inválido: ")},
      {"ConsultaAPI", "DataInicioVencimento", "05-03-2024", CobErros::kDataInvalida},
      {"ConsultaAPI", "DataFinalVencimento", "31/04/2024", CobErros::kDataInvalida},
      {"ConsultaAPI", "ContaCaucao", "12a", QStringLiteral("Número inteiro inválido: ")},
  };
  for (const Caso& c : casos) {
    const QString secao = QString::fromUtf8(c.secao);
    const QString linha = QString::fromUtf8(c.chave) + u'=' + QString::fromUtf8(c.valor) + u'\n';
    SCOPED_TRACE(linha.toStdString());
    // The key's section, with what else it needs to be read.
    QString ini = kSicredi;
    // Builds the least document that lets the key be read. Title keys need [Titulo1] with a
    // number, invoice keys also need an invoice key, and query keys need an indicator and a date
    // unless the case supplies them. [Banco] keys join kSicredi's own section.
    if (secao == "Titulo1") {
      ini += "[Titulo1]\nNumeroDocumento=1\n" + linha;
    } else if (secao == "NFe1") {
      ini += "[Titulo1]\nNumeroDocumento=1\n[NFe1]\nChaveNFe=K1\n" + linha;
    } else if (secao == "ConsultaAPI") {
      ini += "[ConsultaAPI]\n" + linha;
      // Leaves out the helper line for the key under test, since writing that key twice would be
      // refused as a duplicate instead of for its value.
      for (const char* outra : {"IndicadorSituacaoBoleto=1\n", "DataInicioVencimento=05/03/2024\n"}) {
        if (!QString::fromUtf8(outra).startsWith(QString::fromUtf8(c.chave) + u'=')) ini += QString::fromUtf8(outra);
      }
    } else if (secao == "Banco") {
      // No header is added, so the key falls into kSicredi's [Banco]; a second [Banco] header
      // would be refused as a repeated section.
      ini += linha;
    } else {
      ini += u'[' + secao + "]\n" + linha;
    }
    TCobBoleto boleto;
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(ini); }),
              CobErros::kIniValorRecusado.arg(secao, QString::fromUtf8(c.chave),
                                              c.motivo + u'"' + QString::fromUtf8(c.valor) + u'"'));
  }
}

// Money and numbers in the Brazilian form, grouped by points or not, read
// as they did; the grouped form no longer gives R$ 0,00.
TEST(IniLeitura, MoneyInTheBrazilianForm) {
  struct Caso {
    const char* valor;
    std::int64_t dezMilesimos;  // of a real
  };
  // dezMilesimos is the amount in ten-thousandths of a real: 1.500,50 is 1500.50 × 10000 =
  // 15005000. Blanks around the value are trimmed, and a value without a comma is a whole amount,
  // so 150 gives 1500000.
  const Caso casos[] = {
      {"1.500,50", 15005000},  // grouped by thousands
      {"1500,50", 15005000},
      {"1.234.567,8", 12345678000},
      {"150", 1500000},
      {" 2,50 ", 25000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    TCobBoleto boleto;
    boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\nValorDocumento=" + QString::fromUtf8(c.valor) +
                     "\nValorAbatimento=" + QString::fromUtf8(c.valor) + "\nPercentualMulta=" +
                     QString::fromUtf8(c.valor) + "\n");
    const TCobTitulo* t = boleto.ListadeBoletos()->Items(0);
    EXPECT_EQ(t->ValorDocumento().TenThousandths(), c.dezMilesimos);
    EXPECT_EQ(t->ValorAbatimento().TenThousandths(), c.dezMilesimos);
    // PercentualMulta is a double, so it is compared with EXPECT_DOUBLE_EQ against the same value
    // scaled back: 15005000 / 10000 = 1500.5.
    EXPECT_DOUBLE_EQ(t->PercentualMulta(), double(c.dezMilesimos) / 10000);
  }
}

// A number as the writer of the document and its readers give it: a "+"
// before an amount or a number; a number (interest, fine percentage) with
// the 16 or 17 significant digits a double is written with, read as the
// nearest double, or in the exponent form of very small and very large
// values. Money takes the same exponent form, applied on its digits, and
// keeps its four decimals.
TEST(IniLeitura, NumbersAsTheyAreWritten) {
  struct Caso {
    const char* chave;
    const char* valor;
    double numero;               // a number key's value
    std::int64_t dezMilesimos;   // a money key's
  };
  // Money rounds to four decimals with an exact half going to the even digit. In +1.500,12345 the
  // fifth digit is an exact 5 after an even 4, so the result is 15001234. Exponents shift the
  // written digits: 2,5E-3 is 0.0025, which is 25, and 1,5E-5 rounds to 0.
  const Caso casos[] = {
      {"ValorDocumento", "+10,00", 0, 100000},
      {"ValorDesconto", "+1.500,12345", 0, 15001234},  // rounded to four decimals, the half to the even
      {"ValorAbatimento", "+0,30000000000000004", 0, 3000},
      {"ValorMoraJuros", "+10,00", 10, 0},
      {"PercentualMulta", "+2", 2, 0},
      {"ValorMoraJuros", "0,30000000000000004", 0.30000000000000004, 0},
      {"PercentualMulta", "2,0000000000000004", 2.0000000000000004, 0},
      {"ValorMoraJuros", "0,049500000000000002", 0.049500000000000002, 0},
      {"ValorMoraJuros", "1E-5", 1e-5, 0},
      {"PercentualMulta", "2,5E-7", 2.5e-7, 0},
      {"ValorMoraJuros", "1,5E20", 1.5e20, 0},
      {"PercentualMulta", "1,23456789012345E-8", 1.23456789012345e-8, 0},
      {"ValorDocumento", "1,5E3", 0, 15000000},
      {"ValorDesconto", "2,5E-3", 0, 25},
      {"ValorAbatimento", "1E2", 0, 1000000},
      {"ValorDocumento", "+1,0E1", 0, 100000},
      {"ValorDesconto", "1,23456789012345678E14", 0, 1234567890123456780},  // every digit, past a double's
      {"ValorAbatimento", "1,00015E0", 0, 10002},  // the fifth decimal rounds, the half to the even
      {"ValorAbatimento", "1,5E-5", 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + "=" + c.valor);
    TCobBoleto boleto;
    // ASSERT stops the case on any refusal, so Items(0) is never reached when no title exists.
    ASSERT_EQ(MensagemDe([&] {
                boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\n" + QString::fromUtf8(c.chave) + u'=' +
                                 QString::fromUtf8(c.valor) + u'\n');
              }),
              teste::kSemErro);
    const TCobTitulo* t = boleto.ListadeBoletos()->Items(0);
    const QString chave = QString::fromUtf8(c.chave);
    if (chave == "ValorMoraJuros") {
      // An exact comparison: the text must give the nearest double, the same one the table's
      // literal compiles to.
      EXPECT_EQ(t->ValorMoraJuros(), c.numero);
    } else if (chave == "PercentualMulta") {
      EXPECT_EQ(t->PercentualMulta(), c.numero);
    } else {
      const cob::Money valor = chave == "ValorDocumento" ? t->ValorDocumento()
                               : chave == "ValorDesconto" ? t->ValorDesconto()
                                                          : t->ValorAbatimento();
      EXPECT_EQ(valor.TenThousandths(), c.dezMilesimos);
    }
  }
}

// Money keeps four decimals when read, more rounded to four with an exact
// half to the even; the document's amount then keeps its cents by its own
// setter. A percentage such as 1,125 reads as written.
TEST(IniLeitura, MoneyKeepsFourDecimals) {
  struct Caso {
    const char* chave;
    const char* valor;
    // A pointer to the title's getter, so one loop checks each money key.
    cob::Money (TCobTitulo::*propriedade)() const;
    std::int64_t dezMilesimos;
  };
  // 0,12345 leaves an exact half after the even 4, so it gives 1234; 0,12355 leaves a half after
  // the odd 5, so it gives 1236. ValorDocumento is then rounded to cents: 100,005 becomes 100.0050
  // and then 100.00, since 0 is even, while 100,015 becomes 100.02.
  const Caso casos[] = {
      {"ValorDesconto", "1,125", &TCobTitulo::ValorDesconto, 11250},
      {"ValorDesconto2", "0,12345", &TCobTitulo::ValorDesconto2, 1234},
      {"ValorDesconto3", "0,12355", &TCobTitulo::ValorDesconto3, 1236},
      {"ValorAbatimento", "100,005", &TCobTitulo::ValorAbatimento, 1000050},
      {"ValorIOF", "0,001", &TCobTitulo::ValorIOF, 10},
      {"ValorOutrasDespesas", "2,500050", &TCobTitulo::ValorOutrasDespesas, 25000},
      {"ValorMinPagamento", "1.000,99995", &TCobTitulo::ValorMinPagamento, 10010000},
      {"ValorMaxPagamento", "7,00015000", &TCobTitulo::ValorMaxPagamento, 70002},
      {"PercentualMinPagamento", "0,00001", &TCobTitulo::PercentualMinPagamento, 0},
      {"PercentualMaxPagamento", "99,123456", &TCobTitulo::PercentualMaxPagamento, 991235},
      {"ValorDocumento", "100,005", &TCobTitulo::ValorDocumento, 1000000},  // 100,0050, then to the even cent
      {"ValorDocumento", "100,015", &TCobTitulo::ValorDocumento, 1000200},
      {"ValorDocumento", "0,001", &TCobTitulo::ValorDocumento, 0},
      {"ValorDesconto", "0,99995", &TCobTitulo::ValorDesconto, 10000},  // the half carries into the units
      {"ValorDesconto2", "0,00005", &TCobTitulo::ValorDesconto2, 0},
      {"ValorDesconto3", "0,00015", &TCobTitulo::ValorDesconto3, 2},
      {"ValorAbatimento", "1.000.000,12345", &TCobTitulo::ValorAbatimento, 10000001234},
      {"ValorIOF", "12,345650000001", &TCobTitulo::ValorIOF, 123457},  // past the half, not a tie
      {"ValorOutrasDespesas", "3,7", &TCobTitulo::ValorOutrasDespesas, 37000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + "=" + c.valor);
    TCobBoleto boleto;
    ASSERT_TRUE(boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\n" + QString::fromUtf8(c.chave) + u'=' +
                                 QString::fromUtf8(c.valor) + u'\n'));
    EXPECT_EQ((boleto.ListadeBoletos()->Items(0)->*c.propriedade)().TenThousandths(), c.dezMilesimos);
  }
  TCobBoleto boleto;
  // An invoice value keeps four decimals too: 10,00005 leaves an exact half after an even 0, so it
  // gives 10.0000.
  boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\n[NFe1]\nChaveNFe=K1\nValorNFe=10,00005\n");
  EXPECT_EQ(boleto.ListadeBoletos()->Items(0)->ListaDadosNFe()->GetObject(0)->ValorNFe().TenThousandths(), 100000);
}

// An amount beyond a double's 15 digits is read to the cent, on the title
// and into the barcode's and the file's digits.
TEST(IniLeitura, ALargeAmountIsReadToTheCent) {
  // 123456789012345,67 has 17 significant digits, more than a double holds exactly. ToString shows
  // them all with four decimal places, and the grouped 9.876.543.210.987,65 comes through the same
  // way.
  TCobBoleto boleto;
  boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\nValorDocumento=123456789012345,67\n"
                   "ValorAbatimento=9.876.543.210.987,65\n");
  const TCobTitulo* t = boleto.ListadeBoletos()->Items(0);
  EXPECT_EQ(t->ValorDocumento().ToString(), "123456789012345.6700");
  EXPECT_EQ(t->ValorAbatimento().ToString(), "9876543210987.6500");
}

// Of two values for one key neither is taken: the document is refused
// before any title is made, naming the key.
TEST(IniLeitura, AKeyWrittenTwiceRefusesTheDocument) {
  TCobBoleto boleto;
  EXPECT_EQ(MensagemDe([&] {
              boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\nValorDocumento=\nValorDocumento=999,99\n");
            }),
            QStringLiteral("Arquivo INI, seção [Titulo1]: a chave ValorDocumento aparece mais de uma vez"));
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  // Section names are compared without regard to case, so [titulo1] after [Titulo1] is refused as
  // a repeated section, again with no title kept.
  EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\n[titulo1]\nNumeroDocumento=2\n"); }),
            QStringLiteral("Arquivo INI: a seção [titulo1] aparece mais de uma vez"));
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
}

// Keys are applied in the order they are read, and nothing is undone when one is refused. Nome,
// before the invalid CNPJ, stays, and UF, after it, is never set. NossoNumero 123456 has six
// digits, one past the limit of 5 quoted at the end of its message.
TEST(IniLeitura, NoRollBackAfterAFailure) {
  TCobBoleto boleto;
  EXPECT_EQ(MensagemDe([&] {
              boleto.LerArqIni("[Cedente]\nNome=Aplicado\nCNPJCPF=11222333000180\nUF=RS\n");
            }),
            CobErros::kCNPJInvalido);
  EXPECT_EQ(boleto.Cedente()->Nome(), "Aplicado");
  EXPECT_EQ(boleto.Cedente()->UF(), "");

  // The title being read stays in the list.
  EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(kSicredi + "[Titulo1]\nNumeroDocumento=1\nNossoNumero=123456\n"); }),
            CobErros::kTamanhoMaximoNossoNumero + "5");
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 1);
}

// LerConfiguracao gives the same results as LerArqIni on INI text: the bank kind is chosen, Conta
// 7 is zero-filled to 00007, and [ARQUIVOS] alone returns false.
TEST(IniLeitura, LerConfiguracaoDoesTheSame) {
  TCobBoleto boleto;
  EXPECT_TRUE(boleto.LerConfiguracao(kSicredi + "[Conta]\nConta=7\n"));
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobSicred);
  EXPECT_EQ(boleto.Cedente()->Conta(), "00007");
  EXPECT_FALSE(boleto.LerConfiguracao("[ARQUIVOS]\nLogNivel=1\n"));
}

}  // namespace
