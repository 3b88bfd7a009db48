#pragma once
// Every text the self-update shows or raises, one named constant each.
// Messages that end with ": " have the offending value appended by the
// caller; "%1"-style ones are filled with QString::arg.
#include <QString>

namespace AtualizacaoErros {

// Dialogs of the check, shown exactly as written.
inline const QString kRenomearAplicativo =
    QStringLiteral("Não foi possível alterar a extensão do aplicativo (.BAK) !\n"
                   "O Sistema não possui permissão na pasta!");
inline const QString kDescompactacao = QStringLiteral("Erro na descompactação !");
// Headings of a failure while downloading, and of a disk that refused to
// take the update; the cause follows on a line of its own.
inline const QString kErroDownload = QStringLiteral("Erro no download da atualização !");
inline const QString kErroDisco = QStringLiteral("Erro ao gravar a atualização no disco !");
// The new program, started, did not come up; the old one was put back.
inline const QString kNovaVersaoSaiu = QStringLiteral("a nova versão encerrou antes de abrir (código de saída %1)");
inline const QString kNovaVersaoCaiu = QStringLiteral("a nova versão caiu antes de abrir (sinal %1)");
inline const QString kNovaVersaoSemResposta =
    QStringLiteral("a nova versão não confirmou que abriu em %1 s e foi encerrada");
inline const QString kNovaVersaoRespostaInvalida =
    QStringLiteral("a nova versão respondeu \"%1\" em vez da confirmação de que abriu e foi encerrada");
// A leftover of an update cut short that could not be undone.
inline const QString kRecuperacao =
    QStringLiteral("Não foi possível desfazer a atualização interrompida que está em %1:");
// A symbolic link in the program's folder that the update would write
// through; the update is refused before anything moves.
inline const QString kLinkNaPasta =
    QStringLiteral("Atualização recusada: %1 é um link simbólico na pasta do programa");
// Asked when the operator leaves while an update runs.
inline const QString kConfirmaInterromper =
    QStringLiteral("Uma atualização do sistema está em andamento. Deseja interrompê-la e sair?");
inline const QString kIniciarNovaVersao =
    QStringLiteral("Não foi possível iniciar a nova versão; a versão anterior foi mantida: ");
// The guard that keeps or undoes the update ended without saying which.
inline const QString kVigiaSemResposta =
    QStringLiteral("O processo que acompanhava o início da nova versão terminou sem informar o resultado");
// Added when the desk undid, after its guard, an install the new program
// had not confirmed.
inline const QString kVersaoAnteriorRestaurada =
    QStringLiteral("A nova versão não confirmou que abriu; a versão anterior foi restaurada");
// A new program whose install was undone while it was coming up: it ends.
inline const QString kVersaoDesfeitaAoAbrir = QStringLiteral(
    "A instalação desta versão foi desfeita enquanto ela abria; a versão anterior está no lugar e esta se encerra");
// Added on a line of its own when putting the folder back failed too; the
// failed steps follow, one a line.
inline const QString kRestauracaoIncompleta =
    QStringLiteral("A versão anterior não pôde ser restaurada por inteiro; os arquivos substituídos estão em %1:");
// An archive dated more than a day after this computer's clock: its name,
// its date and the clock's.
inline const QString kDataFutura = QStringLiteral(
    "A atualização %1 não foi instalada: a data dela no servidor, %2, é posterior em mais de um dia à data "
    "deste computador, %3. Se o relógio deste computador estiver atrasado, acerte-o: enquanto ele estiver "
    "atrasado, nenhuma atualização será instalada.");
inline const QString kArquivoGrandeDemais =
    QStringLiteral("O arquivo de atualização %1 tem %2 bytes, mais que o limite de %3 bytes");

// The archive's signature (QUELVARO_CHAVE_ATUALIZACAO). The heading of a
// refused update; the cause follows on a line of its own.
inline const QString kErroAssinatura =
    QStringLiteral("Atualização recusada: a assinatura do arquivo de atualização não foi confirmada !");
inline const QString kAssinaturaAusente = QStringLiteral("O servidor de atualização não tem a assinatura: ");
inline const QString kAssinaturaTamanho =
    QStringLiteral("A assinatura tem %1 bytes; uma assinatura Ed25519 tem 64");
inline const QString kAssinaturaNaoConfere =
    QStringLiteral("A assinatura não confere com o arquivo baixado e a chave de atualização %1");
inline const QString kChaveLer = QStringLiteral("Não foi possível ler a chave de atualização: ");
// The cause, in parentheses, when the key's path names a pipe, a device or
// anything else than a plain file.
inline const QString kNaoArquivoComum = QStringLiteral("não é um arquivo comum");
inline const QString kChaveInvalida =
    QStringLiteral("A chave de atualização %1 não é uma chave pública Ed25519 em PEM");
inline const QString kChaveBlocos =
    QStringLiteral("A chave de atualização %1 tem %2 blocos PEM; deve ter um só, o da chave pública Ed25519");

// FTP client
inline const QString kServidorFtp = QStringLiteral("Falha no servidor de atualização %1: %2");
inline const QString kPortaFtpInvalida = QStringLiteral("Porta do servidor de atualização inválida: ");
inline const QString kTlsFtpInvalido = QStringLiteral(
    "Valor inválido em QUELVARO_FTP_TLS (1 exige TLS, 0 ou vazio usa FTP sem TLS): ");
inline const QString kFtpSemData = QStringLiteral("O servidor de atualização não informou a data de: ");
inline const QString kFtpSemTamanho = QStringLiteral("O servidor de atualização não informou o tamanho de: ");
inline const QString kFtpDownloadIncompleto =
    QStringLiteral("Download incompleto de %1: %2 de %3 bytes recebidos");
inline const QString kFtpDownloadExcedente =
    QStringLiteral("Download de %1 recusado: o servidor enviou mais que os %2 bytes que anunciou");
inline const QString kFtpInterrompido =
    QStringLiteral("Comunicação com o servidor de atualização interrompida a pedido do usuário");
inline const QString kFtpDownloadInterrompido = QStringLiteral("Download interrompido: ");
inline const QString kFtpListagemGrande =
    QStringLiteral("A listagem da pasta %1 passa do limite de %2 bytes");
inline const QString kFtpDataInvalida = QStringLiteral("Data inválida na resposta ao MDTM de %1: \"%2\"");
inline const QString kFtpTamanhoInvalido = QStringLiteral("Tamanho inválido na resposta ao SIZE de %1: \"%2\"");
inline const QString kFtpSemResposta = QStringLiteral("O servidor não respondeu a tempo");
inline const QString kFtpTransferenciaParada =
    QStringLiteral("A transferência parou: nenhum byte recebido em %1 s");
inline const QString kFtpLento = QStringLiteral(
    "O download está lento demais e foi abandonado: %1 bytes recebidos em %2 s, menos de %3 bytes por segundo");
inline const QString kGravarArquivo = QStringLiteral("Não foi possível gravar o arquivo: ");

// ZIP reader
inline const QString kZipAbrir = QStringLiteral("Arquivo compactado inválido: %1 (%2)");
inline const QString kZipNomeInseguro = QStringLiteral("Entrada recusada no arquivo compactado (caminho fora da pasta): ");
inline const QString kZipLink = QStringLiteral("Entrada recusada no arquivo compactado (link): ");
inline const QString kZipMetodo = QStringLiteral("Entrada compactada com método não suportado: ");
inline const QString kZipCriptografado = QStringLiteral("Entrada criptografada no arquivo compactado: ");
inline const QString kZipLer = QStringLiteral("Erro ao ler a entrada %1 do arquivo compactado: %2");
inline const QString kZipTamanho = QStringLiteral("Tamanho errado da entrada descompactada: ");
inline const QString kZipGrandeDemais =
    QStringLiteral("Arquivo compactado recusado: %1 passa de %2 bytes descompactado");
inline const QString kZipSemPrograma = QStringLiteral("O arquivo compactado não contém o aplicativo: ");
inline const QString kZipDestinoReservado = QStringLiteral(
    "Entrada recusada no arquivo compactado (sobrescreveria o backup, o arquivo baixado ou a pasta de preparo): ");
inline const QString kZipInterrompido = QStringLiteral("Descompactação interrompida: ");
inline const QString kZipRepetida = QStringLiteral("Entrada repetida no arquivo compactado: ");
inline const QString kZipConflito = QStringLiteral(
    "Entrada recusada no arquivo compactado (arquivo no lugar de uma pasta, ou pasta no lugar de um arquivo): ");

// Local files
inline const QString kArquivoRemover = QStringLiteral("Não foi possível excluir: ");
inline const QString kArquivoRenomear = QStringLiteral("Não foi possível renomear %1 para %2: %3");
inline const QString kArquivoData = QStringLiteral("Não foi possível ler a data de: ");
inline const QString kArquivoVincular = QStringLiteral("Não foi possível guardar %1 como %2");
inline const QString kArquivoLer = QStringLiteral("Não foi possível ler o arquivo: ");
inline const QString kPastaTravar = QStringLiteral("Não foi possível travar a pasta: ");
inline const QString kArquivoDefinirData = QStringLiteral("Não foi possível alterar a data de: ");
inline const QString kArquivoPermissoes = QStringLiteral("Não foi possível copiar as permissões para: ");
inline const QString kPastaCriar = QStringLiteral("Não foi possível criar a pasta: ");
inline const QString kPastaRemover = QStringLiteral("Não foi possível excluir a pasta: ");
inline const QString kPastaListar = QStringLiteral("Não foi possível listar a pasta: ");

// Process start
inline const QString kProcessoIniciar = QStringLiteral("Não foi possível executar: ");

}  // namespace AtualizacaoErros
