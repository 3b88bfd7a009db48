#pragma once
// Reading a prepared page as a payer and a cashier read it: where each text
// puts its ink, which texts lie over one another, which run across a rule
// into the next cell or off the paper.
#include <QFontMetricsF>
#include <QStringList>
#include <vector>

#include "print/report/PageModel.h"
#include "print/report/ReportFonts.h"

namespace tintanapagina {

using cob::report::TPagePrimitive;
using cob::report::TReportPage;

// Where a text puts ink on its page: across its line box, from the top of
// its highest glyph (accents included) to the foot of its lowest descender,
// cut by its clip. A turned text takes its whole box.
inline QRectF Tinta(const TReportPage& pagina, const TPagePrimitive& item) {
  QRectF tinta = item.box;
  if (!(item.flags & cob::report::pfRotated)) {
    const QRectF glifos = QFontMetricsF(item.font).tightBoundingRect(item.text);
    const double base = item.box.top() + item.ascent;
    tinta.setTop(base + glifos.top() / cob::report::kTextScale);
    tinta.setBottom(base + glifos.bottom() / cob::report::kTextScale);
  }
  if (item.clip < 0) return tinta;
  return tinta.intersected(pagina.clips[std::size_t(item.clip)]);
}

inline bool ETexto(const TPagePrimitive& item) {
  return item.kind == cob::report::pkText && !item.text.trimmed().isEmpty();
}

// The pairs of texts of the page whose ink overlaps by more than half a
// pixel down and a pixel across.
inline QStringList Sobrepostos(const TReportPage& pagina) {
  std::vector<std::pair<QRectF, QString>> textos;
  for (const TPagePrimitive& item : pagina.items) {
    if (!ETexto(item)) continue;
    const QRectF r = Tinta(pagina, item);
    if (r.width() > 0 && r.height() > 0) textos.push_back({r, item.text});
  }
  QStringList pares;
  for (std::size_t i = 0; i < textos.size(); ++i)
    for (std::size_t j = i + 1; j < textos.size(); ++j) {
      const QRectF comum = textos[i].first.intersected(textos[j].first);
      if (comum.width() > 1 && comum.height() > 0.5)
        pares << QStringLiteral("\"%1\" sobre \"%2\" (%3 x %4 px em %5, %6)")
                     .arg(textos[i].second.left(40), textos[j].second.left(40))
                     .arg(comum.width(), 0, 'f', 1)
                     .arg(comum.height(), 0, 'f', 1)
                     .arg(comum.left(), 0, 'f', 1)
                     .arg(comum.top(), 0, 'f', 1);
    }
  return pares;
}

// The vertical rules of the page: the vertical lines and both sides of
// every frame, as (x, top, bottom).
struct TFio {
  double x, topo, base;
};
inline std::vector<TFio> FiosVerticais(const TReportPage& pagina) {
  std::vector<TFio> fios;
  for (const TPagePrimitive& item : pagina.items) {
    if (item.kind == cob::report::pkVLine)
      fios.push_back({item.box.center().x(), item.box.top(), item.box.bottom()});
    if (item.kind == cob::report::pkFrame) {
      fios.push_back({item.box.left() + 0.5, item.box.top(), item.box.bottom()});
      fios.push_back({item.box.right() - 0.5, item.box.top(), item.box.bottom()});
    }
  }
  return fios;
}

// The texts of the page that run across a vertical rule or a frame's side
// (into the next cell). A one-character mark drawn on its rule by design
// (the carnê's "x" between quantity and value) is no text in the wrong cell.
inline QStringList SobreFios(const TReportPage& pagina) {
  QStringList textos;
  for (const TFio& fio : FiosVerticais(pagina)) {
    for (const TPagePrimitive& item : pagina.items) {
      if (item.kind != cob::report::pkText || item.text.trimmed().size() < 2) continue;
      const QRectF r = Tinta(pagina, item);
      if (r.left() < fio.x - 1 && r.right() > fio.x + 1 && r.top() < fio.base - 1 && r.bottom() > fio.topo + 1)
        textos << QStringLiteral("\"%1\" sobre o fio em %2").arg(item.text.left(50)).arg(fio.x);
    }
  }
  return textos;
}

// The texts that run across a horizontal rule or a frame's top or bottom
// (into the cell above or below). The scissors drawn on their cut line are
// a mark, not a text.
inline QStringList SobreFiosHorizontais(const TReportPage& pagina) {
  struct THorizontal {
    double y, esquerda, direita;
  };
  std::vector<THorizontal> fios;
  for (const TPagePrimitive& item : pagina.items) {
    if (item.kind == cob::report::pkHLine) fios.push_back({item.box.center().y(), item.box.left(), item.box.right()});
    if (item.kind == cob::report::pkFrame) {
      fios.push_back({item.box.top() + 0.5, item.box.left(), item.box.right()});
      fios.push_back({item.box.bottom() - 0.5, item.box.left(), item.box.right()});
    }
  }
  QStringList textos;
  for (const THorizontal& fio : fios)
    for (const TPagePrimitive& item : pagina.items) {
      if (!ETexto(item) || item.text.trimmed().size() < 2 || (item.flags & cob::report::pfRotated)) continue;
      const QRectF r = Tinta(pagina, item);
      if (r.top() < fio.y - 1 && r.bottom() > fio.y + 1 && r.left() < fio.direita - 1 && r.right() > fio.esquerda + 1)
        textos << QStringLiteral("\"%1\" sobre o fio em y %2").arg(item.text.left(50)).arg(fio.y);
    }
  return textos;
}

// The texts whose ink their cut hides in part (more than a pixel of it):
// what a box cuts off at its edge is lost without a sign.
inline QStringList Escondidos(const TReportPage& pagina) {
  QStringList textos;
  for (const TPagePrimitive& item : pagina.items) {
    if (!ETexto(item) || item.clip < 0) continue;
    TPagePrimitive inteiro = item;
    inteiro.clip = -1;
    const QRectF tinta = Tinta(pagina, inteiro);
    const QRectF corte = pagina.clips[std::size_t(item.clip)].adjusted(-1, -1, 1, 1);
    if (!corte.contains(tinta))
      textos << QStringLiteral("\"%1\" cortado em %2 - %3").arg(item.text.left(50)).arg(corte.left() + 1).arg(corte.right() - 1);
  }
  return textos;
}

// The texts whose ink leaves the paper.
inline QStringList ForaDaPagina(const TReportPage& pagina) {
  const QRectF papel(QPointF(0, 0), pagina.size);
  QStringList textos;
  for (const TPagePrimitive& item : pagina.items) {
    if (!ETexto(item)) continue;
    const QRectF r = Tinta(pagina, item);
    if (r.isEmpty()) continue;
    if (!papel.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
      textos << QStringLiteral("\"%1\" em %2, %3 - %4, %5")
                    .arg(item.text.left(50))
                    .arg(r.left(), 0, 'f', 1)
                    .arg(r.top(), 0, 'f', 1)
                    .arg(r.right(), 0, 'f', 1)
                    .arg(r.bottom(), 0, 'f', 1);
  }
  return textos;
}

}  // namespace tintanapagina
