// Word wrapping of memo text. The input's first byte gives the line width,
// the second the font and whether paragraphs stay on one line; the rest is
// the text as UTF-16 code units, lone surrogates included. Besides the
// sanitizers, the lines are checked: one last line per paragraph, every
// character other than blanks kept in its order, no cut inside a grapheme
// cluster (a surrogate pair, a letter and its combining marks), and a line
// wider than the width only when it is one cluster, and none of negative
// width.
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "print/report/ElementLayout.h"
#include "print/report/ReportFonts.h"

namespace {

void Exigir(bool ACondicao, const char* AQue) {
  if (ACondicao) return;
  std::fprintf(stderr, "WrapText: %s\n", AQue);
  std::abort();
}

std::vector<bool> Limites(const QString& ATexto) {
  std::vector<bool> limite(static_cast<std::size_t>(ATexto.size()) + 1, false);
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, ATexto);
  limite[0] = true;
  for (qsizetype p = f.toNextBoundary(); p > 0; p = f.toNextBoundary()) limite[static_cast<std::size_t>(p)] = true;
  limite.back() = true;
  return limite;
}

// The lines of one paragraph against it: positions of the non-blank
// characters of the lines in the paragraph, in order; where one line ends
// and the next begins with no blank between them in the paragraph, the
// paragraph has a cluster boundary; a line wider than the width has none
// inside it.
void ConferirParagrafo(const QString& AParagrafo, const std::vector<cob::report::TWrappedLine>& ALinhas,
                       double ALargura, bool AUmaLinha) {
  const std::vector<bool> limite = Limites(AParagrafo);
  qsizetype pos = 0;
  for (std::size_t i = 0; i < ALinhas.size(); ++i) {
    const QString& linha = ALinhas[i].text;
    qsizetype primeiro = -1;
    for (QChar c : linha) {
      if (c == QLatin1Char(' ')) continue;
      while (pos < AParagrafo.size() && AParagrafo[pos] == QLatin1Char(' ')) ++pos;
      Exigir(pos < AParagrafo.size() && AParagrafo[pos] == c, "characters kept in order");
      if (primeiro < 0) primeiro = pos;
      ++pos;
    }
    if (i > 0 && primeiro > 0 && AParagrafo[primeiro - 1] != QLatin1Char(' ') && linha[0] != QLatin1Char(' '))
      Exigir(limite[static_cast<std::size_t>(primeiro)], "cut at a cluster boundary");
    Exigir(ALinhas[i].width >= 0, "no negative width");
    // Wider than the line: one cluster alone (in the paragraph's context).
    if (!AUmaLinha && ALinhas[i].width > ALargura + 1 && primeiro >= 0) {
      qsizetype brancos = 0;
      while (linha[brancos] == QLatin1Char(' ')) ++brancos;
      const qsizetype inicio = primeiro - brancos;
      const qsizetype fim = inicio + linha.size();  // blanks may close a cluster too ("\u0600 ")
      bool umAgrupamento = inicio >= 0 && AParagrafo.mid(inicio, linha.size()) == linha;
      for (qsizetype k = inicio + 1; umAgrupamento && k < fim; ++k) umAgrupamento = !limite[static_cast<std::size_t>(k)];
      Exigir(umAgrupamento, "only one cluster too wide");
    }
  }
  for (; pos < AParagrafo.size(); ++pos) Exigir(AParagrafo[pos] == QLatin1Char(' '), "nothing lost at the end");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's notes on faces without OpenType tables for a script would fill the
  // log and slow every run.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static QGuiApplication* app = new QGuiApplication(*argc, *argv);
  (void)app;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
  if (ATamanho < 2) return -1;
  static const QFont kFontes[] = {
      cob::report::ReportFont(QStringLiteral("Arial"), 12, false, false),
      cob::report::ReportFont(QStringLiteral("Courier New"), 10, true, false),
      cob::report::ReportFont(QStringLiteral("Times New Roman"), 14, false, false),
      cob::report::ReportFont(QStringLiteral("Arial"), 9, true, false),
  };
  const double largura = 1 + AData[0] * 2;
  const QFont& fonte = kFontes[AData[1] & 3];
  const bool umaLinha = (AData[1] & 0x80) != 0;
  const QString texto = QString::fromUtf16(reinterpret_cast<const char16_t*>(AData + 2),
                                           static_cast<qsizetype>((ATamanho - 2) / 2));
  const std::vector<cob::report::TWrappedLine> linhas = cob::report::WrapText(texto, fonte, largura, umaLinha);

  std::size_t l = 0;
  for (QString paragrafo : texto.split(QLatin1Char('\n'))) {
    if (paragrafo.endsWith(QLatin1Char('\r'))) paragrafo.chop(1);
    std::vector<cob::report::TWrappedLine> suas;
    while (l < linhas.size()) {
      suas.push_back(linhas[l++]);
      if (suas.back().paragraphEnd) break;
    }
    Exigir(!suas.empty() && suas.back().paragraphEnd, "one last line per paragraph");
    ConferirParagrafo(paragrafo, suas, largura, umaLinha);
  }
  Exigir(l == linhas.size(), "no lines after the last paragraph");
  return 0;
}
