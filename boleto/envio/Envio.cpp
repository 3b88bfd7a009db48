// The e-mail and web-service fronts of the boleto component and the
// title's e-mail, with the text helpers of Envio.h.
#include "boleto/envio/Envio.h"

#include <QFileInfo>

#include "boleto/base/CobErros.h"
#include "boleto/base/Error.h"
#include "boleto/envio/BoletoWS.h"
#include "boleto/envio/CobMail.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobTitulo.h"
#include "boleto/modelo/CobWebService.h"

namespace cob {

namespace {

// Code units up to 32 (space and control characters) are skipped before the first address and
// after each separator.
bool BrancoOuControle(QChar c) { return c.unicode() <= 32; }

// Only these four are trimmed from an address; other control characters stay in it.
bool BrancoOuQuebra(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// A '<' starts a tag only before a letter, '/', '!' or '?', so 'a < b' and '<3' stay text.
bool AbreTag(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'/' || u == u'!' || u == u'?';
}

}  // namespace

QStringList SepararEnderecosEmail(const QString& ATexto) {
  // The separator is ';' whenever one appears, else ','; 'a@x;b@y,c@z' gives 'a@x' and 'b@y,c@z'.
  const QChar separador = ATexto.contains(u';') ? u';' : u',';
  const qsizetype n = ATexto.size();
  QStringList enderecos;
  qsizetype i = 0;
  while (i < n && BrancoOuControle(ATexto[i])) ++i;
  while (i < n) {
    QString parte;
    // A leading quote keeps separators inside it, turns a doubled quote into one and drops the
    // closing one; the rest up to the separator is appended, so '"Silva, Ana" <a@x>' gives 'Silva,
    // Ana <a@x>'. An unclosed quote takes the rest of the text.
    if (ATexto[i] == u'"') {
      for (++i; i < n; ++i) {
        if (ATexto[i] != u'"') {
          parte += ATexto[i];
        } else if (i + 1 < n && ATexto[i + 1] == u'"') {
          parte += u'"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    }
    while (i < n && ATexto[i] != separador) parte += ATexto[i++];
    enderecos << AparaEnderecoEmail(parte);
    if (i < n) {  // at a separator
      ++i;
      // A trailing separator adds one empty entry: 'a@x;' gives 'a@x' and ''; an empty or
      // all-blank text gives no entry.
      if (i == n) enderecos << QString();
      while (i < n && BrancoOuControle(ATexto[i])) ++i;
    }
  }
  return enderecos;
}

QString AparaEnderecoEmail(const QString& ATexto) {
  qsizetype inicio = 0;
  qsizetype fim = ATexto.size();
  while (inicio < fim && BrancoOuQuebra(ATexto[inicio])) ++inicio;
  while (fim > inicio && BrancoOuQuebra(ATexto[fim - 1])) --fim;
  return ATexto.sliced(inicio, fim - inicio);
}

QString RemoverTagsHtml(const QString& ATexto) {
  QString texto;
  texto.reserve(ATexto.size());
  const qsizetype n = ATexto.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (ATexto[i] == u'<' && i + 1 < n && AbreTag(ATexto[i + 1])) {
      // A comment ends only at '-->' found after '<!--', and i lands on its final '>'; with no
      // closing mark the '<' is kept as text. 'a<b>c' gives 'ac'.
      const bool comentario = ATexto.mid(i, 4) == QLatin1String("<!--");
      const qsizetype fim = comentario ? ATexto.indexOf(QLatin1String("-->"), i + 4)
                                       : ATexto.indexOf(u'>', i + 1);
      if (fim >= 0) {
        i = comentario ? fim + 2 : fim;
        continue;
      }
    }
    texto += ATexto[i];
  }
  return texto;
}

}  // namespace cob

namespace {

// The text of a list of lines: every line followed by CR LF.
QString TextoDasLinhas(const QStringList& ALinhas) {
  QString texto;
  for (const QString& linha : ALinhas) texto += linha + QStringLiteral("\r\n");
  return texto;
}

void Anexar(TCobMail* AMail, const QString& AArquivo) {
  // Shown inline, under the file's name without its folder.
  AMail->AddAttachment(AArquivo, QFileInfo(AArquivo).fileName(), adInline);
}

ECobException ErroWebService(const TBoletoWS& AWebService, const QString& AMensagem) {
  const TRetornoBancoWS& banco = AWebService.RetornoBanco();
  // The bank's code and text, when RetornoBanco has either, replace the exception's own message.
  if (banco.CodRetorno == 0 && banco.Msg.trimmed().isEmpty())
    return ECobException(CobErros::kErroWebService + AMensagem);
  return ECobException(CobErros::kErroWebService + QString::number(banco.CodRetorno) +
                       QStringLiteral("\r\n") + banco.Msg + QStringLiteral("\r\n"));
}

}  // namespace

void TCobBoleto::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                             bool EnviaPDF, const QStringList* sCC, const QStringList* Anexos) {
  if (!fMAIL) throw ECobException(CobErros::kCobMailNaoAssociado);
  fMAIL->Clear();
  for (const QString& endereco : cob::SepararEnderecosEmail(sPara)) fMAIL->AddAddress(endereco);
  fMAIL->SetSubject(sAssunto);
  if (sMensagem) {
    if (fMAIL->IsHTML()) fMAIL->SetBody(*sMensagem);
    // The plain alternative is always set, with tags removed; the lines become the HTML body only
    // when IsHTML.
    fMAIL->SetAltBody(cob::RemoverTagsHtml(TextoDasLinhas(*sMensagem)));
  }
  fMAIL->ClearAttachments();
  if (EnviaPDF) {
    // The name the export reports is the file it wrote: the PDF of all
    // titles, or of the title of IndiceImprimirIndividual (its own name
    // unless the printer is set not to derive one).
    Anexar(fMAIL, GerarPDF());
  } else {
    GerarHTML();
    Anexar(fMAIL, fCobBoletoFC->NomeArquivo());
  }
  if (sCC)
    for (const QString& copia : *sCC) fMAIL->AddCC(cob::AparaEnderecoEmail(copia));
  if (Anexos)
    for (const QString& arquivo : *Anexos) Anexar(fMAIL, arquivo);
  fMAIL->Send();
}

bool TCobBoleto::Enviar() {
  // Only a query may run with an empty title list.
  if (fConfiguracoes->WebService()->Operacao() != tpConsulta && fListadeBoletos->Count() == 0)
    throw ECobException(CobErros::kListaBoletosVazia);
  ChecarDadosObrigatorios();
  // The client is made before the answer list is cleared, so a bank with no client raises with the
  // previous answers still there.
  const std::unique_ptr<TBoletoWS> webService = CriarBoletoWS(this);
  fListaConsultaRetornoWeb->Clear();
  try {
    return webService->Enviar();
  } catch (const ECobException& e) {
    throw ErroWebService(*webService, e.Mensagem());
  } catch (const std::exception& e) {
    throw ErroWebService(*webService, QString::fromUtf8(e.what()));
  }
}

bool TCobBoleto::EnviarBoleto() { return Enviar(); }

void TCobTitulo::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                             bool EnviaPDF, const QStringList* sCC, const QStringList* Anexos) {
  if (!fCobBoleto->CobBoletoFC()) throw ECobException(CobErros::kSemCobBoletoFC);
  if (fCobBoleto->ListadeBoletos()->Count() == 0) throw ECobException(CobErros::kNenhumTituloNaLista);
  if (!fCobBoleto->MAIL()) throw ECobException(CobErros::kSemCobMail);
  // Restricts printing to this title; restaura sets it back to -1 on return or on a raised error.
  fCobBoleto->CobBoletoFC()->SetIndiceImprimirIndividual(IndiceNaLista());
  // Back to every title however the send ends, on the printer linked then.
  struct TRestaura {
    TCobBoleto* Boleto;
    ~TRestaura() {
      // The printer is read again at that point and skipped if none is linked.
      if (Boleto->CobBoletoFC()) Boleto->CobBoletoFC()->SetIndiceImprimirIndividual(-1);
    }
  } restaura{fCobBoleto};
  fCobBoleto->EnviarEmail(sPara, sAssunto, sMensagem, EnviaPDF, sCC, Anexos);
}
