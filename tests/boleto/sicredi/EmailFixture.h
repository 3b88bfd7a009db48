#pragma once
// A Sicredi boleto component with a valid beneficiary, three titles, a
// printer that records its runs instead of drawing, and a mail component
// whose transport records the messages it is given.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "boleto/banco/CobBanco.h"
#include "boleto/base/Error.h"
#include "boleto/envio/CobMail.h"
#include "boleto/impressao/CobBoletoFCClass.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "support/Builders.h"

namespace envio {

struct TImpressao {
  TCobBoletoFCFiltro Filtro;
  int Indice;
  QString Arquivo;
};

// Records each run: filter, title index and the output name in force.
class TImpressoraGravadora : public TCobBoletoFCClass {
 public:
  using TCobBoletoFCClass::TCobBoletoFCClass;
  using TCobBoletoFCClass::Imprimir;
  QList<TImpressao> Impressoes;
  QString Falha;  // raised by the run when not empty

  void Imprimir() override {
    TCobBoletoFCClass::Imprimir();
    Impressoes.append({Filtro(), IndiceImprimirIndividual(), NomeArquivo()});
    if (!Falha.isEmpty()) throw ECobException(Falha);
  }
};

struct TEnvio {
  TCobMailMensagem Mensagem;
  int IndiceImpressora;  // the printer's IndiceImprimirIndividual during the send
};

// Keeps a copy of every message; raises Falha when set.
class TTransporteGravador : public TCobMailTransporte {
 public:
  TTransporteGravador(QList<TEnvio>& AEnvios, std::function<int()> AIndice, QString& AFalha)
      : fEnvios(AEnvios), fIndice(std::move(AIndice)), fFalha(AFalha) {}
  void Enviar(const TCobMailMensagem& AMensagem) override {
    fEnvios.append({AMensagem, fIndice()});
    if (!fFalha.isEmpty()) throw ECobException(fFalha);
  }

 private:
  QList<TEnvio>& fEnvios;
  std::function<int()> fIndice;
  QString& fFalha;
};

inline QString Mensagem(const std::function<void()>& AAcao) {
  try {
    AAcao();
  } catch (const ECobException& e) {
    return e.Mensagem();
  }
  return QStringLiteral("(não recusou)");
}

class EmailFixture : public ::testing::Test {
 protected:
  QTemporaryDir pasta;
  TCobBoleto boleto;
  TImpressoraGravadora impressora;
  TCobMail mail;
  QList<TEnvio> envios;
  QString falhaEnvio;

  void SetUp() override {
    ASSERT_TRUE(pasta.isValid());
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    for (const char* numero : {"1001", "20/02", "3-003"})
      teste::NovoTitulo(boleto)->SetNumeroDocumento(QString::fromLatin1(numero));
    boleto.SetCobBoletoFC(&impressora);
    impressora.SetNomeArquivo(Caminho(QStringLiteral("boleto")));
    boleto.SetMAIL(&mail);
    mail.SetTransporte(std::make_unique<TTransporteGravador>(
        envios, [this] { return impressora.IndiceImprimirIndividual(); }, falhaEnvio));
  }

  QString Caminho(const QString& ANome) const { return pasta.filePath(ANome); }
  TCobTitulo* Titulo(int AIndice) const { return boleto.ListadeBoletos()->Items(AIndice); }
};

}  // namespace envio
