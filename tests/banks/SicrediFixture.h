#pragma once
// A boleto component under the Sicredi rules with a valid beneficiary and
// one valid title; Recusa gives the message a call raises.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringList>
#include <functional>

#include "banks/CobBancoSicredi.h"
#include "boleto/banco/CobBanco.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobBoleto.h"
#include "boleto/modelo/CobCedente.h"
#include "boleto/modelo/CobTitulo.h"
#include "support/Builders.h"

class Sicredi : public ::testing::Test {
 protected:
  void SetUp() override {
    boleto.Banco()->SetTipoCobranca(cobSicred);
    teste::PreencherCedente(*boleto.Cedente());
    titulo = teste::NovoTitulo(boleto);
  }
  TCobBanco& Banco() { return *boleto.Banco(); }
  TCobBancoSicredi& Regras() { return dynamic_cast<TCobBancoSicredi&>(*boleto.Banco()->BancoClass()); }
  TCobCedente& Cedente() { return *boleto.Cedente(); }

  // The list holds one valid title again, the one a case changes: document
  // ADocumento, sequence 00012.
  void UmTitulo(const QString& ADocumento) {
    boleto.ListadeBoletos()->Clear();
    titulo = teste::NovoTitulo(boleto);
    titulo->SetNumeroDocumento(ADocumento);
    titulo->SetNossoNumero(QStringLiteral("00012"));
  }

  // The title's records through the facade, in ALayout: the CNAB 400 lines
  // after the header, or the CNAB 240 segments.
  QStringList RegistrosDoTitulo(TCobLayoutRemessa ALayout) {
    boleto.SetLayoutRemessa(ALayout);
    if (ALayout == c400) {
      QStringList remessa{QStringLiteral("header")};
      Banco().GerarRegistroTransacao400(titulo, remessa);
      return remessa.mid(1);
    }
    return Banco().GerarRegistroTransacao240(titulo).split(QStringLiteral("\r\n"));
  }

  // The whole remittance through the component in ALayout: the message of
  // its refusal, with nothing written to the stream.
  QString RecusaDaRemessa(TCobLayoutRemessa ALayout) {
    boleto.SetLayoutRemessa(ALayout);
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    const QString mensagem = Recusa([&] { boleto.GerarRemessaStream(1, &destino); });
    EXPECT_TRUE(destino.data().isEmpty());
    return mensagem;
  }

  static QString Recusa(const std::function<void()>& AChamada) {
    try {
      AChamada();
    } catch (const ECobException& e) {
      return e.Mensagem();
    }
    return QStringLiteral("(não recusou)");
  }

  TCobBoleto boleto;
  TCobTitulo* titulo = nullptr;
};
