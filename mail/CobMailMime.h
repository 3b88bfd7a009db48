#pragma once
// The Internet message of a mail component's message: headers, bodies and
// attachments as MIME, ready for an SMTP server. Texts are UTF-8 in base64;
// headers with other than plain ASCII use encoded words; attachment names
// other than plain ASCII use the extended parameter form, cut into numbered
// sections (RFC 2231) when they do not fit a line. Header lines, the parts'
// included, are folded to at most 76 characters wherever a line can break
// (an address alone may make a longer one, never past 998 bytes).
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
// an empty Endereco (no address). Blanks, tabs, CRs and LFs at either end
// of the text are dropped first (AparaEnderecoEmail). Raises
// kEmailEnderecoInvalido, with the text as given in double quotes, for a
// text that still holds a control character (C0, DEL or C1) or a Unicode
// line or paragraph separator, for a name with one anywhere, and
// for a mailbox without text on both sides of one "@", with blanks, "<",
// ">", ",", ";" or quotes, or longer than 254 bytes.
TEnderecoEmail LerEnderecoEmail(const QString& ATexto, const QString& ANome = QString());

// The header field "ANome: ATexto" with its CR LF, folded: plain ASCII
// words as they are when the text can be broken into lines of at most 76
// characters at its single blanks (no blank at either end, no "=?");
// otherwise the text as UTF-8 encoded words of at most 75 characters, each
// of whole characters, one line to a word after the first.
QByteArray CabecalhoTexto(const char* ANome, const QString& ATexto);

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
