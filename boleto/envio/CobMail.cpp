/*
 * Builds one message in fMensagem through the Add and Set calls and hands it, as it stands, to the
 * owned transport on Send. Sending does not clear it.
 */
#include "boleto/envio/CobMail.h"

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"

TCobMail::TCobMail(TComponent* AOwner) : TComponent(AOwner) {}

TCobMail::~TCobMail() = default;

void TCobMail::Clear() {
  // IsHTML survives the reset because it is a setting, not part of one message.
  const bool html = fMensagem.IsHTML;
  fMensagem = TCobMailMensagem{};
  fMensagem.IsHTML = html;
}

void TCobMail::AddAddress(const QString& AEndereco, const QString& ANome) {
  fMensagem.Para.append({AEndereco, ANome});
}

void TCobMail::AddCC(const QString& AEndereco, const QString& ANome) {
  fMensagem.CC.append({AEndereco, ANome});
}

void TCobMail::ClearAttachments() { fMensagem.Anexos.clear(); }

void TCobMail::AddAttachment(const QString& AArquivo, const QString& ADescricao,
                             TMailAttachmentDisposition ADisposicao) {
  fMensagem.Anexos.append({AArquivo, ADescricao, ADisposicao});
}

void TCobMail::Send() {
  // The message is left intact, so it can be sent once a transport is set.
  if (!fTransporte) throw ECobException(CobErros::kSemTransporteEmail);
  fTransporte->Enviar(fMensagem);
}

void TCobMail::SetTransporte(std::unique_ptr<TCobMailTransporte> ATransporte) {
  fTransporte = std::move(ATransporte);
}
