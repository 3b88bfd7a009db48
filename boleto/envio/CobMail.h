#pragma once
// TCobMail: the mail component a boleto component may link to (its MAIL).
// It holds one message being built (recipients, copies, subject, bodies,
// attachments) and hands it to a transport on Send. The transport is owned
// by the component and is the only part that reaches the network; the
// engine carries none (the SMTP transport is in mail/, tests
// use a recording one).
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "boleto/base/Component.h"

// How a mail program shows an attachment: as a separate file or within
// the message.
enum TMailAttachmentDisposition : uint8_t { adAttachment, adInline };

struct TCobMailEndereco {
  QString Endereco;  // as given: "a@b.com" or "Name <a@b.com>"
  QString Nome;      // display name; may be empty
};

struct TCobMailAnexo {
  QString Arquivo;    // path of the file, read when the message is sent
  QString Descricao;  // name shown to the recipient
  TMailAttachmentDisposition Disposicao = adAttachment;
};

// One message as built. With IsHTML, Body is the HTML text and AltBody the
// plain text beside it; without it, Body (when not empty) or else AltBody
// is the plain text.
struct TCobMailMensagem {
  QList<TCobMailEndereco> Para;
  QList<TCobMailEndereco> CC;
  QString Subject;
  bool IsHTML = false;
  QStringList Body;
  QString AltBody;
  QList<TCobMailAnexo> Anexos;
};

// Delivers one message. Raises ECobException with a Portuguese message on
// any failure (server, account, recipients, an attachment that cannot be
// read); nothing is delivered then.
class TCobMailTransporte {
 public:
  virtual ~TCobMailTransporte() = default;
  virtual void Enviar(const TCobMailMensagem& AMensagem) = 0;
};

class TCobMail : public TComponent {
 public:
  explicit TCobMail(TComponent* AOwner = nullptr);
  ~TCobMail() override;

  // Forgets the message: recipients, copies, subject, bodies and
  // attachments. IsHTML is a setting and stays.
  void Clear();
  void AddAddress(const QString& AEndereco, const QString& ANome = QString());
  void AddCC(const QString& AEndereco, const QString& ANome = QString());

  const QString& Subject() const { return fMensagem.Subject; }
  void SetSubject(const QString& AValue) { fMensagem.Subject = AValue; }
  bool IsHTML() const { return fMensagem.IsHTML; }
  void SetIsHTML(bool AValue) { fMensagem.IsHTML = AValue; }
  const QStringList& Body() const { return fMensagem.Body; }
  void SetBody(const QStringList& AValue) { fMensagem.Body = AValue; }
  const QString& AltBody() const { return fMensagem.AltBody; }
  void SetAltBody(const QString& AValue) { fMensagem.AltBody = AValue; }

  void ClearAttachments();
  void AddAttachment(const QString& AArquivo, const QString& ADescricao = QString(),
                     TMailAttachmentDisposition ADisposicao = adAttachment);

  // The message as built so far.
  const TCobMailMensagem& Mensagem() const { return fMensagem; }

  // Hands the message to the transport now. Raises kSemTransporteEmail
  // without a transport and passes the transport's errors through; the
  // message stays as built either way.
  void Send();

  TCobMailTransporte* Transporte() const { return fTransporte.get(); }
  // Takes the transport as the component's own, freeing the one replaced.
  void SetTransporte(std::unique_ptr<TCobMailTransporte> ATransporte);

 private:
  TCobMailMensagem fMensagem;
  std::unique_ptr<TCobMailTransporte> fTransporte;
};
