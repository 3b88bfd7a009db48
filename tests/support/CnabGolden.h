#pragma once
// Comparing a record with a hand-made golden line field by field: a
// mismatch names the record, the field and its positions, with both texts.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <utility>

#include "boleto/base/StringList.h"
#include "boleto/cnab/Campo.h"

namespace teste {

// The lines of a file under tests/data (Windows-1252 unless it has a BOM).
inline QStringList LinhasDeTeste(const QString& ANome) {
  return cob::LoadLinesFromFile(QStringLiteral(QUELVARO_TEST_DATA "/") + ANome);
}

// ALinha with ATexto written over it from position APosicao (from 1).
inline QString Trocar(QString ALinha, int APosicao, const QString& ATexto) {
  return ALinha.replace(APosicao - 1, ATexto.size(), ATexto);
}

// A return file put together from lines of the hand-made ones, with the
// record numbers and the counts its trailers carry made to match its lines:
// CNAB 400 every record's sequence (395-400) and so the trailer's; CNAB 240
// each detail's record number within its lot (9-13), each lot trailer's
// records (18-23) and the file trailer's lots (18-23) and records (24-29).
// Empty lines are line ends, not records. Nothing else changes; with
// ANumerar false the record numbers stay as the lines carry them (a block
// of records repeated with its own numbers, counts adjusted).
inline QStringList ComContagens(QStringList ALinhas, bool ANumerar = true) {
  const auto escrever = [](QString& ALinha, int APosicao, int ATamanho, qsizetype AValor) {
    ALinha.replace(APosicao - 1, ATamanho, QString::number(AValor).rightJustified(ATamanho, u'0'));
  };
  if (ALinhas.isEmpty()) return ALinhas;
  qsizetype registros = 0;
  if (ALinhas.first().size() == 400) {
    for (QString& linha : ALinhas) {
      if (linha.size() < 400) continue;
      ++registros;
      if (ANumerar || linha.at(0) == u'9') escrever(linha, 395, 6, registros);
    }
    return ALinhas;
  }
  qsizetype lotes = 0, inicioLote = -1, detalhes = 0;
  for (qsizetype i = 0; i < ALinhas.size(); ++i) {
    QString& linha = ALinhas[i];
    if (linha.isEmpty()) continue;
    ++registros;
    if (linha.size() < 29) continue;
    if (linha.at(7) == u'1') {
      ++lotes;
      inicioLote = registros;
      detalhes = 0;
    } else if (linha.at(7) == u'3') {
      ++detalhes;
      if (ANumerar) escrever(linha, 9, 5, detalhes);
    } else if (linha.at(7) == u'5' && inicioLote >= 0) {
      escrever(linha, 18, 6, registros - inicioLote + 1);
      inicioLote = -1;
    } else if (linha.at(7) == u'9') {
      escrever(linha, 18, 6, lotes);
      escrever(linha, 24, 6, registros);
    }
  }
  return ALinhas;
}

// A line of AWidth blanks with each text written from its position (from
// 1); a text running past the width lengthens the line.
inline QString LinhaCom(int AWidth, std::initializer_list<std::pair<int, const char*>> ATextos) {
  QString linha(AWidth, QLatin1Char(' '));
  for (const auto& [posicao, texto] : ATextos) {
    const QString valor = QString::fromUtf8(texto);
    if (linha.size() < posicao - 1 + valor.size()) linha = linha.leftJustified(posicao - 1 + valor.size(), u' ');
    linha.replace(posicao - 1, valor.size(), valor);
  }
  return linha;
}

template <class TContexto>
::testing::AssertionResult RegistroIgual(const QString& ARegistro, std::span<const cob::cnab::TCampo<TContexto>> ACampos,
                                         const QString& AEsperado, const QString& AObtido) {
  QStringList falhas;
  if (AEsperado.size() != AObtido.size())
    falhas << QStringLiteral("tamanho: esperado %1, obtido %2").arg(AEsperado.size()).arg(AObtido.size());
  for (const auto& campo : ACampos) {
    const QString esperado = cob::cnab::Recortar(AEsperado, campo);
    const QString obtido = cob::cnab::Recortar(AObtido, campo);
    if (esperado != obtido)
      falhas << QStringLiteral("%1 (%2-%3): esperado [%4], obtido [%5]")
                    .arg(QString::fromUtf8(campo.Nome))
                    .arg(campo.Inicio)
                    .arg(campo.Fim)
                    .arg(esperado, obtido);
  }
  if (falhas.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "registro " << ARegistro.toStdString() << ":\n  "
                                       << falhas.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace teste
