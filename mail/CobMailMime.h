#pragma once
// The Internet message of a mail component's message: headers, bodies and
// attachments as MIME, ready for an SMTP server. Texts are UTF-8 in base64;
// headers with other than plain ASCII use encoded words; attachment names
// other than plain ASCII use the extended parameter form.
//
// Layout: a text part alone, or text and HTML as multipart/alternative
// (HTML alone when there is no plain text); with attachments, that body
// first inside multipart/mixed, then one base64 part per attachment with
// the disposition asked for.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include "boleto/envio/CobMail.h"

namespace cob {

// One address as the envelope and the headers need it.
struct TEnderecoEmail {
  QString Endereco;  // the mailbox, e.g. a@b.com
  QString Nome;      // display name; may be empty
};

// Reads "a@b.com", "Name <a@b.com>" or "\"Name\" <a@b.com>", blanks around
// dropped; a given ANome wins over the name in the text. A blank text gives
// an empty Endereco (no address). Raises kEmailEnderecoInvalido, with the
// text in double quotes, for a mailbox without text on both sides of one
// "@", or with blanks, control characters, "<", ">", ",", ";" or quotes.
TEnderecoEmail LerEnderecoEmail(const QString& ATexto, const QString& ANome = QString());

// A header value: printable ASCII of up to 200 characters as it is, any
// other text as UTF-8 encoded words of at most 45 bytes each, folded.
QByteArray CodificarCabecalho(const QString& ATexto);

// The media type of an attachment by its extension, e.g. application/pdf;
// application/octet-stream for one not known.
QByteArray TipoMime(const QString& AArquivo);

struct TMensagemMime {
  QString Remetente;             // envelope sender
  QList<QString> Destinatarios;  // envelope recipients: the addresses, then the copies
  QByteArray Conteudo;           // the message, CR LF line ends
};

// Builds the message from ARemetente to the mail component's message, with
// the date and a text that makes the boundaries and the message id unique.
// Blank recipients are left out. Raises kEmailSemRemetente,
// kEmailSemDestinatario, kEmailEnderecoInvalido, and kEmailAnexoNaoLido
// (naming the file and the cause) when an attachment cannot be read.
TMensagemMime MontarMensagemMime(const TCobMailMensagem& AMensagem, const TCobMailEndereco& ARemetente,
                                 const QDateTime& AData, const QByteArray& AUnico);

}  // namespace cob
