// The real dialogs-and-bar side, process start and the wired updater.
#include "desk/AtualizacaoQt.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "AtualizacaoTeste.h"
#include "desk/AtualizacaoErros.h"

namespace {

TEST(TTelaQt, ShowsMovesAndHidesTheBarScalingHugeSizes) {
  struct Caso {
    const char* rotulo;
    qint64 maximo;
    QList<qint64> posicoes;
    int maximoBarra;
    int valorFinal;
  };
  const qint64 cincoGiga = 5LL * 1024 * 1024 * 1024;
  const Caso casos[] = {
      {"small", 1000, {0, 10, 999, 1000}, 1000, 1000},
      {"empty file", 0, {0}, 1, 0},
      {"past the maximum is clamped", 100, {150}, 100, 100},
      {"larger than an int", cincoGiga, {cincoGiga / 2, cincoGiga}, int(cincoGiga / 3), int(cincoGiga / 3)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QWidget janela;
    auto* barra = new QProgressBar(&janela);
    barra->hide();
    janela.show();
    TTelaQt tela(&janela, barra);
    tela.MostraProgresso(c.maximo);
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->maximum(), c.maximoBarra);
    for (qint64 p : c.posicoes) tela.Progresso(p);
    EXPECT_EQ(barra->value(), c.valorFinal);
    tela.OcultaProgresso();
    EXPECT_FALSE(barra->isVisible());
  }
}

TEST(TTelaQt, WorksWithoutABar) {
  TTelaQt tela(nullptr, nullptr);
  tela.MostraProgresso(10);
  tela.Progresso(5);
  tela.OcultaProgresso();
}

TEST(TProcessosQt, StartsTheProgramInTheGivenFolderOrSaysWhyNot) {
  QTemporaryDir raiz;
  const QString programa = raiz.filePath(QStringLiteral("prog"));
  teste::Grava(programa, "#!/bin/sh\npwd > pasta-de-trabalho\n");
  QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);
  const QString trabalho = raiz.filePath(QStringLiteral("trab"));
  QDir().mkpath(trabalho);

  TProcessosQt().Inicia(programa, trabalho);
  const QString marca = trabalho + QStringLiteral("/pasta-de-trabalho");
  QElapsedTimer relogio;
  relogio.start();
  while (teste::Le(marca).isEmpty() && relogio.elapsed() < 10000) QThread::msleep(20);
  EXPECT_EQ(QString::fromUtf8(teste::Le(marca)).trimmed(), QFileInfo(trabalho).canonicalFilePath());

  const QString falta = raiz.filePath(QStringLiteral("nao-existe"));
  try {
    TProcessosQt().Inicia(falta, trabalho);
    ADD_FAILURE() << "started";
  } catch (const ECobException& e) {
    EXPECT_TRUE(e.Mensagem().startsWith(AtualizacaoErros::kProcessoIniciar + falta)) << e.what();
  }
}

// The wired updater reaches the server and finds nothing for a program that
// has no archive there.
TEST(TAtualizador, ChecksAgainstTheServerWithTheRealServices) {
  teste::TServidorTeste servidor;
  const QString falta = teste::ServidorDoAmbiente(servidor);
  if (!falta.isEmpty()) FAIL() << "FTP test server: " << falta.toStdString();
  QTemporaryDir raiz;
  const QString programa = raiz.filePath(teste::NomeUnico(QStringLiteral("sem-arquivo")));
  ASSERT_NO_FATAL_FAILURE(teste::GravaPrograma(programa, QStringLiteral("v1")));
  QWidget janela;
  QProgressBar barra(&janela);
  TAtualizador atualizador(&janela, &barra, programa, servidor.Config);
  EXPECT_FALSE(atualizador.Ocupado());
  EXPECT_EQ(atualizador.VerificaAtualizacao(), TResultadoAtualizacao::raSemAtualizacao);
  EXPECT_FALSE(barra.isVisible());
}

}  // namespace
