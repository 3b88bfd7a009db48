#include "desk/Quelvaro.h"

#include <QTimer>

#include "desk/AtualizacaoErros.h"
#include "desk/AtualizacaoQt.h"

namespace {

TPrograma CriarJanela(std::unique_ptr<TArquivos> AArquivos, const TServicosPrin& AServicos) {
  TPrograma programa;
  if (!AArquivos) return programa;
  programa.Arquivos = std::move(AArquivos);
  programa.FormPrin = std::make_unique<TFormPrin>(programa.Arquivos.get(), AServicos);
  return programa;
}

std::function<void(const QString&)> CaixaDeErro(const TServicosPrin& AServicos) {
  IDialogos* dialogos = AServicos.Dialogos ? AServicos.Dialogos : &DialogosPadrao();
  return [dialogos](const QString& texto) { dialogos->Erro(nullptr, texto); };
}

}  // namespace

TPrograma IniciarPrograma(const TServicosPrin& AServicos) {
  return CriarJanela(CriarArquivos(CaixaDeErro(AServicos)), AServicos);
}

TPrograma IniciarPrograma(const TConfigBanco& AConfig, const TServicosPrin& AServicos) {
  return CriarJanela(CriarArquivos(AConfig, CaixaDeErro(AServicos)), AServicos);
}

int ExecutarPrograma(QApplication& AApp, const TServicosPrin& AServicos) {
  TPrograma programa = IniciarPrograma(AServicos);
  if (!programa.FormPrin) return 1;
  programa.FormPrin->show();
  programa.FormPrin->activateWindow();
  // Once the loop runs the window is up: an update that started this
  // program may keep it. An install undone meanwhile leaves the old
  // program in place, and this one ends.
  const auto erro = CaixaDeErro(AServicos);
  QTimer::singleShot(0, programa.FormPrin.get(), [erro] {
    if (ConfirmaInicio()) return;
    erro(AtualizacaoErros::kVersaoDesfeitaAoAbrir);
    QCoreApplication::exit(1);
  });
  return AApp.exec();
}
