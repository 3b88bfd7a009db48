#pragma once
// Every message the engine raises, one named constant each. Messages that
// end with a value have it appended by the caller.
#include <QString>

namespace CobErros {

// Boleto component and beneficiary
inline const QString kSemCobBoletoFC = QStringLiteral("Nenhum componente \"CobBoletoFC\" associado");
inline const QString kBancoNaoDefinido = QStringLiteral("Banco não definido, impossivel listar boleto");
inline const QString kIndiceListaForaDosLimites = QStringLiteral("Índice fora dos limites da lista: ");
inline const QString kAOwnerCobBoleto = QStringLiteral("Aowner deve ser do tipo TCobBoleto");

inline const QString kTipoCobrancaInvalido = QStringLiteral("Tipo de cobrança inválido: ");
// %1: the bank's name and number, e.g. Sicredi (748).
inline const QString kRegrasDoBancoAusentes = QStringLiteral(
    "As regras de cobrança do banco %1 não estão presentes neste programa: o tipo de cobrança não pode ser usado");

// Printer
inline const QString kComponenteSemCobBoleto = QStringLiteral("Componente não está associado a CobBoleto");
inline const QString kListaBoletosVazia = QStringLiteral("Lista de Boletos está vazia");
inline const QString kStreamNulo = QStringLiteral("Stream não pode ser nulo");

// Mandatory fields of the beneficiary
inline const QString kAgenciaNaoInformada = QStringLiteral("Agência não informada");
inline const QString kDigitoAgenciaNaoInformado = QStringLiteral("Dígito da agência não informado");
inline const QString kContaNaoInformada = QStringLiteral("Conta não informada");
inline const QString kDigitoContaNaoInformado = QStringLiteral("Dígito da conta não informado");
inline const QString kNomeCedenteNaoInformado = QStringLiteral("Nome do cedente não informado");

}  // namespace CobErros

// Base helpers: document validator (fixed texts, nothing appended)
namespace CobErros {
inline const QString kCPFTamanho = QStringLiteral("CPF deve ter 11 dígitos. (Apenas números)");
inline const QString kCPFDigitosIguais = QStringLiteral("CPF inválido !");
inline const QString kCPFInvalido = QStringLiteral("CPF inválido.");
inline const QString kCNPJTamanho = QStringLiteral("CNPJ deve ter 14 dígitos. (Apenas números)");
inline const QString kCNPJInvalido = QStringLiteral("CNPJ inválido.");

// Base helpers: conversions and files; the offending text follows in
// double quotes, e.g. Data inválida: "31/02/2024"
inline const QString kValorMonetarioInvalido = QStringLiteral("Valor monetário inválido: ");
inline const QString kValorForaDoIntervalo = QStringLiteral("Valor fora do intervalo permitido: ");
inline const QString kCasasDecimaisInvalidas = QStringLiteral("Número de casas decimais inválido: ");
inline const QString kNumeroInteiroInvalido = QStringLiteral("Número inteiro inválido: ");
inline const QString kNumeroInvalido = QStringLiteral("Número inválido: ");
inline const QString kValorComSinal = QStringLiteral("Valor com sinal não é aceito: ");
inline const QString kValorComAlgarismosDemais =
    QStringLiteral("Valor com mais de 17 algarismos significativos não é aceito: ");
inline const QString kMascaraNumericaInvalida = QStringLiteral("Máscara numérica inválida: ");
inline const QString kDataInvalida = QStringLiteral("Data inválida: ");
inline const QString kHoraInvalida = QStringLiteral("Hora inválida: ");
inline const QString kArquivoNaoLido = QStringLiteral("Não foi possível ler o arquivo: ");
inline const QString kArquivoNaoGravado = QStringLiteral("Não foi possível gravar o arquivo: ");
}  // namespace CobErros

// Barcode and digitable line; the offending value follows, texts in double
// quotes, e.g. Linha digitável inválida: "7489..."
namespace CobErros {
inline const QString kValorForaDoCodigoBarras =
    QStringLiteral("Valor do documento não cabe no código de barras (de R$ 0,00 a R$ 99.999.999,99): ");
inline const QString kBancoForaDoCodigoBarras =
    QStringLiteral("Número do banco não cabe no código de barras (de 0 a 999): ");
inline const QString kFatorVencimentoInvalido =
    QStringLiteral("Fator de vencimento inválido (deve ter 4 dígitos): ");
// %1: the due date, %2 and %3: the first and the last date the factor says.
inline const QString kVencimentoForaDoFator = QStringLiteral(
    "Vencimento %1 fora das datas que o fator de vencimento do código de barras expressa (de %2 a %3)");
inline const QString kCampoLivreInvalido =
    QStringLiteral("Campo livre do código de barras inválido (deve ter 25 dígitos): ");
inline const QString kDigitoCodigoBarrasInvalido =
    QStringLiteral("Dígito verificador do código de barras inválido (deve ser de 1 a 9): ");
inline const QString kCodigoBarrasInvalido = QStringLiteral(
    "Código de barras inválido (44 dígitos, moeda 9 na 4ª posição e dígito verificador na 5ª): ");
inline const QString kLinhaDigitavelInvalida = QStringLiteral(
    "Linha digitável inválida (47 dígitos e dígitos verificadores dos três primeiros campos): ");
}  // namespace CobErros

// Remittance records and return files
namespace CobErros {
// Faults of a record table (never of the data). %1: field, %2: its first
// position, %3: the length of the record built so far.
inline const QString kCampoForaDePosicao =
    QStringLiteral("Campo %1 fora de posição: começa em %2, mas o registro tem %3 caracteres");
// The field follows.
inline const QString kCampoTipoIncompativel = QStringLiteral("Valor incompatível com o tipo do campo: ");
// %1: the field, %2: the value (an amount in reais, e.g. -150,50).
inline const QString kCampoValorNegativo =
    QStringLiteral("Campo %1: valor negativo %2 não pode ser escrito num campo numérico do arquivo");
// %1: the field, %2: the value as the machine shows it (nan).
inline const QString kCampoValorNaoNumerico =
    QStringLiteral("Campo %1: o valor %2 não é um número que possa ser escrito no arquivo");
// %1: the field, %2: the amount, %3: the field's width in digits.
inline const QString kCampoValorNaoCabe = QStringLiteral("Campo %1: o valor %2 não cabe nos %3 dígitos do campo");
// A CEP with a letter or a digit other than 0-9 in it. %1: the field, %2:
// the CEP as typed, %3: the first such character.
inline const QString kCEPComOutroCaractereRemessa = QStringLiteral(
    "Campo %1: o CEP \"%2\" tem \"%3\", que não é um dígito de 0 a 9: informe o CEP só com dígitos (hífen, ponto e "
    "brancos podem ficar)");
// %1: the property or field, %2: the value as it is (1e+20, inf): no amount
// in cents, whatever the field's width.
inline const QString kCampoValorForaDoIntervalo =
    QStringLiteral("Campo %1: o valor %2 está fora do intervalo que um arquivo pode levar");
// A record of a title refused. %1: the title's document number, %2: why.
inline const QString kRegistroDoTitulo = QStringLiteral("Título \"%1\": %2");
// A header or trailer of a remittance refused. %1: the file's name, %2: why.
inline const QString kRegistroDoArquivoRemessa = QStringLiteral("Arquivo de remessa \"%1\": %2");
// %1: the file name (NomeArqRetorno), %2: the bank's name.
inline const QString kNaoEArquivoRetornoDo = QStringLiteral("\"%1\" não é um arquivo de retorno do %2");
inline const QString kCodigoEmpresaInvalido = QStringLiteral("Código da Empresa do arquivo inválido");
// %1: CNPJ or CPF of the file.
inline const QString kCNPJCPFRetornoDivergente =
    QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!");
// %1: agency, %2: account of the file.
inline const QString kAgenciaContaRetornoDivergente =
    QStringLiteral("Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do Cedente!");
// A return file that is refused whole. %1: the line's number (from 1),
// %2: its width, %3: the layout's width.
inline const QString kRegistroRetornoLargura =
    QStringLiteral("Arquivo de retorno, linha %1: o registro tem %2 caracteres, mas o layout pede %3");
// %1: the number of the last line.
inline const QString kRetornoSemTrailer = QStringLiteral(
    "Arquivo de retorno sem o registro final (trailer): a linha %1, a última, não é um trailer; o arquivo "
    "pode estar incompleto");
// %1: the line's number (from 1), %2: the field, %3: its text.
inline const QString kValorRetornoInvalido =
    QStringLiteral("Arquivo de retorno, linha %1, campo %2: \"%3\" não é um valor (só dígitos)");
inline const QString kDataRetornoInvalida =
    QStringLiteral("Arquivo de retorno, linha %1, campo %2: \"%3\" não é uma data");
inline const QString kNossoNumeroRetornoInvalido =
    QStringLiteral("Arquivo de retorno, linha %1, campo %2: \"%3\" não é um nosso número (só dígitos)");
inline const QString kCodigoRetornoInvalido =
    QStringLiteral("Arquivo de retorno, linha %1, campo %2: \"%3\" não é um código (só dígitos)");
// %1: line, %2: field, %3: the character's code, %4: its position.
// The field of kCaractereDeControleRetorno where the reader reads none.
inline const QString kCampoNaoLidoRetorno = QStringLiteral("(campo não lido)");
inline const QString kCaractereDeControleRetorno = QStringLiteral(
    "Arquivo de retorno, linha %1, campo %2: caractere de controle (código %3) na posição %4; o arquivo está "
    "danificado");
// A character the text's encoding could not decode (a file marked UTF-8
// holding bytes of another code page). %1: line, %2: field, %3: position.
inline const QString kCaractereIlegivelRetorno = QStringLiteral(
    "Arquivo de retorno, linha %1, campo %2: caractere ilegível na posição %3 (o texto não está na codificação que a "
    "marca de início do arquivo indica); o arquivo está danificado");
// %1: line, %2: the trailer's field, %3: the count it carries, %4: the
// count found in the file.
inline const QString kContagemRetornoDivergente = QStringLiteral(
    "Arquivo de retorno, linha %1, campo %2: o trailer conta %3, mas o arquivo tem %4; o arquivo está incompleto "
    "ou tem registros a mais");
// A record repeated or lost: %1: line, %2: the field of the record
// number, %3: the number the record carries, %4: the number expected there.
inline const QString kNumeroRegistroRetorno = QStringLiteral(
    "Arquivo de retorno, linha %1, campo %2: o registro tem o número %3, mas o esperado é %4; um registro está "
    "repetido ou falta");
// A CNAB 240 lot repeated or lost: the lots run 1, 2, 3... %1: the line
// of the lot header, %2: the lot number it carries, %3: the number expected.
inline const QString kNumeroLoteRetorno = QStringLiteral(
    "Arquivo de retorno, linha %1, campo Lote: o lote tem o número %2, mas o esperado é %3; um lote está repetido "
    "ou falta");
// One file per return: %1: the line of the second header.
inline const QString kSegundoHeaderRetorno = QStringLiteral(
    "Arquivo de retorno, linha %1: um segundo header de arquivo; um arquivo de retorno traz um só arquivo");
// Two files run together. %1: the line of the second file's header, %2:
// the line of the first file's trailer.
inline const QString kSegundoArquivoRetorno = QStringLiteral(
    "Arquivo de retorno, linha %1: um segundo header de arquivo, depois do trailer da linha %2; um arquivo de "
    "retorno traz um só arquivo");
// %1: the line of the trailer, %2: the last line of the file.
inline const QString kTrailerAntesDoFimRetorno = QStringLiteral(
    "Arquivo de retorno, linha %1: trailer de arquivo antes da última linha (%2); um arquivo de retorno traz um "
    "só arquivo");
// %1: line, %2: the record found (kRegistroDoTipo, kSegmentoDoTipo), %3:
// what the layout expects there (kEsperado...).
inline const QString kRegistroRetornoInesperado =
    QStringLiteral("Arquivo de retorno, linha %1: %2 inesperado; esperado: %3");
inline const QString kRegistroDoTipo = QStringLiteral("registro do tipo \"%1\"");
inline const QString kSegmentoDoTipo = QStringLiteral("segmento \"%1\"");
// %1: a line, or the record types of the layout.
inline const QString kEsperadoHeaderArquivo = QStringLiteral("o header do arquivo (0)");
inline const QString kEsperadoNoLote = QStringLiteral("um detalhe (3) ou o trailer do lote (5)");
inline const QString kEsperadoDetalhe400 = QStringLiteral("um registro de detalhe do tipo %1");
inline const QString kEsperadoSegmentoU = QStringLiteral("o segmento U do segmento T da linha %1");
inline const QString kEsperadoSegmentoT =
    QStringLiteral("um segmento T (início de um título), um segmento Y depois do U, ou o trailer do lote");
inline const QString kEsperadoLote = QStringLiteral("o header de um lote (1) ou o trailer do arquivo (9)");
inline const QString kEsperadoTrailerLote =
    QStringLiteral("o trailer (5) do lote aberto na linha %1 antes de outro header de lote ou do trailer do arquivo");
// A beneficiary code that is not digits (it names the remittance file).
// %1: the line's number (from 1), %2: the field, %3: its text.
inline const QString kCodigoCedenteRetornoInvalido = QStringLiteral(
    "Arquivo de retorno, linha %1, campo %2: \"%3\" não é um código de beneficiário (só dígitos)");
// %1: line, %2: field, %3: what the record carries, %4: what the file or
// lot it stands in carries.
inline const QString kRegistroDeOutroArquivo = QStringLiteral(
    "Arquivo de retorno, linha %1, campo %2: \"%3\", mas o arquivo ou lote em que o registro está é \"%4\"");
// The folder follows in double quotes.
inline const QString kSemNomeLivreRemessa =
    QStringLiteral("Os 99 nomes de arquivo de remessa do dia já existem na pasta: ");
}  // namespace CobErros

// Occurrence kinds and enumerations read from outside; the offending number
// follows.
namespace CobErros {
inline const QString kTipoOcorrenciaInvalido =
    QStringLiteral("Tipo de ocorrência inválido (deve ser de 0 a 344): ");
}  // namespace CobErros

// A number read from outside for an enumeration. %1: the number, %2: the
// enumeration, %3: its last position.
namespace CobErros {
inline const QString kValorForaDaEnumeracao = QStringLiteral("Valor %1 inválido para %2 (deve ser de 0 a %3)");
}  // namespace CobErros

// Title, PIX and web-service holders
namespace CobErros {
// The maximum length follows.
inline const QString kTamanhoMaximoNossoNumero = QStringLiteral("Tamanho Máximo do Nosso Número é: ");
inline const QString kCodigoMoraNaoPermitido =
    QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!");
inline const QString kCodigoGeracaoInvalido = QStringLiteral("Código de Geração Inválido!");
inline const QString kParcelaMaiorQueTotal =
    QStringLiteral("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
inline const QString kTotalMenorQueParcela =
    QStringLiteral("Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê");
inline const QString kNenhumTituloNaLista = QStringLiteral("Nenhum Título encontrado na Lista de Boletos");
inline const QString kURLTXIDObrigatorio = QStringLiteral("URL e TXID é obrigatório!");
inline const QString kEnviarNaoImplementado = QStringLiteral("Método Enviar não implementado no CobBoleto!");
// The URL follows in double quotes.
inline const QString kPixURLInvalida = QStringLiteral(
    "URL do PIX inválida para o QR Code (campo 25: servidor e caminho https, de 1 a 77 caracteres ASCII "
    "sem espaços além do \"https://\"): ");
// %1: the field's id, %2: what it holds; the value as given follows in
// double quotes.
inline const QString kPixCampoVazio =
    QStringLiteral("Campo %1 do QR Code PIX (%2) sem nenhum caractere que o QR Code aceite: ");
}  // namespace CobErros

// Barcode of a title; the title's document number follows in double quotes.
namespace CobErros {
inline const QString kBoletoSemNossoNumero = QStringLiteral(
    "Boleto emitido pelo banco sem nosso número: não há código de barras nem linha digitável. Documento: ");
}  // namespace CobErros

// Sicredi rules
namespace CobErros {
inline const QString kMaximoArquivosRemessaSicredi =
    QStringLiteral("Número máximo de 10 arquivos de remessa alcançado");
// A cooperative, posto or beneficiary code that Sicredi's numbers cannot
// carry: %1 the field in words, %2 its property, %3 the value as it is,
// %4 the field's width, %5 the digits it takes.
inline const QString kCampoBeneficiarioSicredi = QStringLiteral(
    "%1 (%2) \"%3\" não pode ir no boleto nem na remessa do Sicredi, que lê esse campo como um número de %4 "
    "dígitos: informe %5, sem outros caracteres (zeros à esquerda não contam)");
}  // namespace CobErros

// Remittance and return file fronts of the boleto component
namespace CobErros {
// CR LF and the folder follow.
inline const QString kDiretorioInvalido = QStringLiteral("Diretório inválido:");
// The device's own error text follows.
inline const QString kRemessaNaoGravadaNoStream =
    QStringLiteral("Não foi possível gravar a remessa no stream: ");
inline const QString kRetornoNaoLidoDoStream =
    QStringLiteral("Não foi possível ler o arquivo de retorno do stream: ");
inline const QString kNomeArqRetornoNaoInformado = QStringLiteral("NomeArqRetorno deve ser informado.");
// CR LF and the path follow.
inline const QString kArquivoNaoEncontrado = QStringLiteral("Arquivo não encontrado:");
// %1: the path (empty when read from a stream).
inline const QString kArquivoRetornoVazio =
    QStringLiteral("O Arquivo de Retorno:\r\n%1\r\nestá vazio.\r\n Não há dados para processar");
// The path and CR LF come first.
inline const QString kNaoERetornoCNAB240 =
    QStringLiteral("Não é um arquivo de Retorno de cobrança com layout CNAB240");
inline const QString kNaoERetornoCNAB400 =
    QStringLiteral("Não é um arquivo de Retorno de cobrança com layout CNAB400");
inline const QString kNaoERetornoCNAB = QStringLiteral("Não é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
inline const QString kRetornoBancoDiferente = QStringLiteral("Arquivo de retorno de banco diferente do Cedente");
// The bank code follows, in decimal without leading zeros.
inline const QString kNumeroBancoInvalido =
    QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: ");
}  // namespace CobErros

// Sicredi CNAB 240 remittance and Sicredi return readers
namespace CobErros {
// %1: "protesto" or "negativação", %2: the days, %3: the document number.
inline const QString kPrazoInstrucaoRemessa240 =
    QStringLiteral("Prazo de %1 de %2 dias não cabe na remessa CNAB 240 (máximo 99 dias). Documento: \"%3\"");
// %1: the days (1 or 2), %2: the document number.
inline const QString kPrazoProtestoCurtoRemessa240 = QStringLiteral(
    "Prazo de protesto de %1 dias não é aceito pelo banco na remessa CNAB 240 (mínimo 3 dias). Documento: \"%2\"");
// %1: which discount (1 to 3), %2: its kind, %3: the document number.
inline const QString kDescontoSemCodigoRemessa240 = QStringLiteral(
    "Desconto %1 do tipo \"%2\" não é aceito pelo banco na remessa CNAB 240 (aceitos: valor fixo ou percentual "
    "até a data informada, valor por antecipação dia corrido e, com o código de movimento 31, cancelamento de "
    "desconto). Documento: \"%3\"");
// %1: which discount (1 to 3), %2: the document number.
inline const QString kDescontoCancelamentoRemessa240 = QStringLiteral(
    "Desconto %1 do tipo \"cancelamento de desconto\" só vai na remessa CNAB 240 com o código de movimento 31 "
    "(alteração de outros dados). Documento: \"%2\"");
// %1: which discount (1 to 3), %2: its amount, %3: its kind, %4: the
// document number.
inline const QString kDescontoSemDataRemessa240 = QStringLiteral(
    "Desconto %1 de %2 do tipo \"%3\" sem data não pode ir na remessa CNAB 240: informe a data do desconto. "
    "Documento: \"%4\"");
// %1: the amount per day, %2: the document number.
inline const QString kDescontoAntecipacaoRemessa240 = QStringLiteral(
    "Desconto por dia de antecipação (ValorDescontoAntDia) de %1 não cabe na remessa CNAB 240, que não tem campo "
    "para ele: informe-o como desconto do tipo \"valor por antecipação dia corrido\". Documento: \"%2\"");
// %1: which discount is per day (1 to 3), %2: which other discount is
// given, %3: the document number.
inline const QString kDescontoPorDiaUnicoRemessa240 = QStringLiteral(
    "Desconto %1 do tipo \"valor por antecipação dia corrido\" não pode ir com o desconto %2 na remessa CNAB 240 "
    "(com ele o banco aceita uma só regra de desconto). Documento: \"%3\"");
// %1: the document number.
inline const QString kTituloForaDaLista =
    QStringLiteral("O título não pertence à lista de boletos do componente. Documento: \"%1\"");
inline const QString kAgenciaContaArquivoInvalido = QStringLiteral("Agencia\\Conta do arquivo inválido");
// A double-quoted file name comes first, the bank's name in upper case last.
inline const QString kNaoEArquivoRetornoDoA = QStringLiteral(" não é um arquivo de retorno do(a) ");
// The line number follows.
inline const QString kRegistroPixSemTitulo =
    QStringLiteral("Registro PIX (tipo 8) sem registro de título antes dele no arquivo de retorno, linha ");
}  // namespace CobErros

// Sicredi remittance, both layouts (%N: "400" or "240")
namespace CobErros {
// %1: the date missing ("data de vencimento" or "data do documento"), %2:
// the layout, %3: the document number.
inline const QString kTituloSemDataRemessa = QStringLiteral(
    "Título sem %1 não pode ir na remessa CNAB %2: o banco não lê data vazia. Documento: \"%3\"");
// An occurrence kind the layout has no movement code for. %1: the kind's
// name, %2: its description, %3: the layout, %4: the document number.
inline const QString kOcorrenciaSemCodigoRemessa = QStringLiteral(
    "Ocorrência \"%1\" (%2) não tem código na remessa CNAB %3: iria como entrada de título (01) e a instrução se "
    "perderia. Documento: \"%4\"");
// The same for a kind whose twin in the layout's table means the same to
// the bank. %1: the kind's name, %2: its description, %3: the layout, %4:
// the twin's name, %5: the twin's code, %6: what the bank calls it, %7: the
// document number.
inline const QString kOcorrenciaEquivalenteRemessa = QStringLiteral(
    "Ocorrência \"%1\" (%2) não tem código na remessa CNAB %3: iria como entrada de título (01) e a instrução se "
    "perderia; use a ocorrência \"%4\" (código %5, \"%6\" para o banco). Documento: \"%7\"");
// A kind of the CNAB 400 table whose movement a type C title (collection
// without registration) cannot carry. %1: the kind's name, %2: its
// description, %3: its code, %4: the codes a type C title takes, %5: the
// document number.
inline const QString kOcorrenciaTipoCRemessa400 = QStringLiteral(
    "Ocorrência \"%1\" (%2, movimento %3) não pode ir na remessa CNAB 400 em título de cobrança sem registro "
    "(tipo C): o banco aceita nele só os movimentos %4. Documento: \"%5\"");
// %1: the date the title charges the fine from, %2: the layout, %3: the
// due date, %4: the document number.
inline const QString kDataMultaRemessa = QStringLiteral(
    "Multa a partir de %1 não pode ir na remessa CNAB %2: o banco cobra a multa de todo pagamento após o "
    "vencimento (%3). Documento: \"%4\"");
// %1: the amount, %2: the layout, %3: the document number.
inline const QString kMultaValorFixoRemessa = QStringLiteral(
    "Multa em valor fixo de %1 não pode ir na remessa CNAB %2: o banco aceita a multa só como percentual. "
    "Documento: \"%3\"");
// %1: the percentage, %2: the layout, %3: the document number.
inline const QString kMultaPercentualRemessa = QStringLiteral(
    "Multa de %1 % não pode ir na remessa CNAB %2: o banco aceita multa abaixo de 100 %. Documento: \"%3\"");
// %1: the layout, %2: the document number.
inline const QString kProtestoENegativacaoRemessa = QStringLiteral(
    "Protesto e negativação no mesmo título não podem ir na remessa CNAB %1: o banco aceita um ou outro. "
    "Documento: \"%2\"");
// %1: "protesto" or "negativação", %2: its date, %3: the due date, %4: the
// layout, %5: the document number.
inline const QString kDataInstrucaoRemessa = QStringLiteral(
    "Data de %1 %2 anterior ao vencimento (%3) não pode ir na remessa CNAB %4: o banco leva o prazo em dias após "
    "o vencimento. Documento: \"%5\"");
// %1: the days (1 or 2), %2: the layout, %3: the document number.
inline const QString kPrazoNegativacaoCurtoRemessa = QStringLiteral(
    "Prazo de negativação de %1 dias não é aceito pelo banco na remessa CNAB %2 (mínimo 3 dias). "
    "Documento: \"%3\"");
}  // namespace CobErros

// Sicredi CNAB 400 remittance
namespace CobErros {
// %1: "protesto" or "negativação", %2: the days, %3: the document number.
inline const QString kPrazoInstrucaoRemessa400 =
    QStringLiteral("Prazo de %1 de %2 dias não cabe na remessa CNAB 400 (máximo 99 dias). Documento: \"%3\"");
// %1: the days (1 or 2), %2: the document number.
inline const QString kPrazoProtestoCurtoRemessa400 = QStringLiteral(
    "Prazo de protesto de %1 dias não é aceito pelo banco na remessa CNAB 400 (mínimo 3 dias). Documento: \"%2\"");
// %1: which discount (2 or 3), %2: its amount, %3: the document number.
inline const QString kDescontoSemDataRemessa400 = QStringLiteral(
    "Desconto %1 de %2 sem data (ou com data anterior a 2000) não pode ir na remessa CNAB 400: informe a data do "
    "desconto. Documento: \"%3\"");
// %1: which discount (1 to 3), %2: its kind, %3: the document number.
inline const QString kDescontoTipoRemessa400 = QStringLiteral(
    "Desconto %1 do tipo \"%2\" não é aceito pelo banco na remessa CNAB 400 (aceitos: valor fixo ou percentual "
    "até a data informada). Documento: \"%3\"");
// %1: which discount (2 or 3), %2: its kind, %3: the first discount's kind,
// %4: the document number.
inline const QString kDescontoTipoDiferenteRemessa400 = QStringLiteral(
    "Desconto %1 do tipo \"%2\" não pode ir com o desconto 1 do tipo \"%3\" na remessa CNAB 400: o banco lê os "
    "descontos 2 e 3 (registro 7) com o tipo do desconto 1. Documento: \"%4\"");
// %1: which discount (2 or 3), %2: its amount, %3: the document number.
inline const QString kDescontoSemPrimeiroRemessa400 = QStringLiteral(
    "Desconto %1 de %2 sem o desconto 1 não pode ir na remessa CNAB 400 (o registro 7 só vai com o desconto 1). "
    "Documento: \"%3\"");
// %1: the amount per day, %2: the document number.
inline const QString kDescontoAntecipacaoComDescontoRemessa400 = QStringLiteral(
    "Desconto por dia de antecipação de %1 não pode ir com o desconto 1, 2 ou 3 na remessa CNAB 400 (o banco o "
    "ignoraria). Documento: \"%2\"");
// %1: "data de protesto" or "data de negativação", %2: the document number.
inline const QString kInstrucaoSemRegistroRemessa400 = QStringLiteral(
    "Título de cobrança sem registro (tipo C) não leva %1 na remessa CNAB 400. Documento: \"%2\"");
// %1: the abatement, %2: the document number.
inline const QString kAbatimentoSemRegistroRemessa400 = QStringLiteral(
    "Abatimento de %1 não pode ir na remessa CNAB 400 em título de cobrança sem registro (tipo C): o registro "
    "não tem campo para ele. Documento: \"%2\"");
// %1: the date the title charges interest from, %2: the due date, %3: the
// document number.
inline const QString kDataJurosRemessa400 = QStringLiteral(
    "Juros a partir de %1 não podem ir na remessa CNAB 400: o banco cobra os juros de cada dia de atraso após o "
    "vencimento (%2). Documento: \"%3\"");
// %1: the missing field ("CPF/CNPJ", "nome", "endereço", "CEP válido",
// "UF"), %2: the document number.
inline const QString kAvalistaIncompletoRemessa400 = QStringLiteral(
    "Avalista sem %1 não pode ir na remessa CNAB 400 (o registro 6 exige CPF/CNPJ, nome, endereço, CEP "
    "válido e UF do avalista). Documento: \"%2\"");
}  // namespace CobErros

// Sicredi remittance, the PIX fields (written as they are, never folded)
namespace CobErros {
// %1: the transaction id, %2: the layout ("400" or "240"), %3: its width,
// %4: the document number.
inline const QString kTxIdPixRemessa = QStringLiteral(
    "Identificador da transação PIX (txid) \"%1\" não pode ir na remessa CNAB %2: o banco o lê como está, e ele "
    "só pode ter letras sem acento e dígitos (A-Z, a-z, 0-9), até %3 caracteres. Documento: \"%4\"");
// %1: the key, %2: its width, %3: the document number.
inline const QString kChavePixRemessa240 = QStringLiteral(
    "Chave PIX \"%1\" não pode ir na remessa CNAB 240: o banco a lê como está, e ela só pode ter caracteres "
    "ASCII imprimíveis, sem acentos, até %2 caracteres, e não só brancos. Documento: \"%3\"");
}  // namespace CobErros

// INI boleto file
namespace CobErros {
// %1: the path.
inline const QString kArquivoIniNaoEncontrado = QStringLiteral("Arquivo: %1 não encontrado.");
inline const QString kStringIniInvalida = QStringLiteral("String INI informada não é válida.");
inline const QString kBancoNaoDefinidoOuNaoImplementado =
    QStringLiteral("Banco não definido ou não implementado no CobBoleto!");
inline const QString kNenhumIndicadorSituacao =
    QStringLiteral("Nenhum Indicador de Situacao definido para consulta!");
inline const QString kNenhumaDataConsulta = QStringLiteral("Nenhuma Data Definida para Consulta!");
// A value of the document that cannot be taken. %1: section, %2: key,
// %3: what is wrong with the value (naming it).
inline const QString kIniValorRecusado = QStringLiteral("Arquivo INI, seção [%1], chave %2: %3");
// %1: the section as written the second time.
inline const QString kIniSecaoRepetida = QStringLiteral("Arquivo INI: a seção [%1] aparece mais de uma vez");
// %1: the section, %2: the key as written the second time.
inline const QString kIniChaveRepetida =
    QStringLiteral("Arquivo INI, seção [%1]: a chave %2 aparece mais de uma vez");
}  // namespace CobErros

// E-mail and web-service fronts of the boleto component
namespace CobErros {
inline const QString kCobMailNaoAssociado = QStringLiteral("Componente CobMail não associado");
inline const QString kSemCobMail = QStringLiteral("Nenhum componente \"CobMail\" associado");
// The error's own message follows; or the bank's code, CR LF, the bank's
// message and CR LF.
inline const QString kErroWebService = QStringLiteral("Erro: ");
// %1: the bank's name and number, e.g. Sicredi (748).
inline const QString kBancoSemServicoWeb =
    QStringLiteral("O banco %1 não possui serviço web de cobrança neste sistema");
inline const QString kSemTransporteEmail =
    QStringLiteral("Nenhum meio de envio de e-mail definido no componente CobMail");
}  // namespace CobErros

// E-mail transport; values follow in double quotes.
namespace CobErros {
inline const QString kEmailSemDestinatario = QStringLiteral("O e-mail não tem destinatário");
inline const QString kEmailSemRemetente = QStringLiteral("Remetente do e-mail não informado");
inline const QString kEmailEnderecoInvalido = QStringLiteral("Endereço de e-mail inválido: ");
inline const QString kEmailAnexoNaoLido = QStringLiteral("Não foi possível ler o anexo do e-mail: ");
inline const QString kSmtpSemServidor = QStringLiteral("Servidor SMTP não informado");
inline const QString kSmtpPortaInvalida = QStringLiteral("Porta do servidor SMTP inválida (de 1 a 65535): ");
// %1: server and port, %2: the cause.
inline const QString kSmtpFalha = QStringLiteral("Falha ao enviar o e-mail pelo servidor %1: %2");
}  // namespace CobErros
