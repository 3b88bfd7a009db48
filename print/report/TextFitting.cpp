#include "print/report/TextFitting.h"

#include "print/report/ReportFonts.h"
#include "print/report/TextShaping.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numeric>

namespace cob::report {

namespace {

constexpr double kTolerance = 0.5;  // design pixels a text may reach past its room
constexpr double kStep = 0.5;       // the faces tried are this far apart

struct TFace {
  QFont font;
  double ascent = 0;
  double lineHeight = 0;
};

TFace FaceAt(const TReportElement& element, double height) {
  TFace face;
  face.font = ReportFont(element.FontFamily(), height, element.Has(efBold), element.Has(efSymbols));
  const QFontMetricsF metrics(face.font);
  face.ascent = metrics.ascent() / kTextScale;
  face.lineHeight = metrics.height() / kTextScale;
  return face;
}

// Whether `text` fits in `face`; a memo's predicate leaves its wrapped lines
// in `lines`.
using TFits = std::function<bool(const QString& text, const TFace& face, std::vector<TWrappedLine>& lines)>;

// A part's separator: the blanks and punctuation it opens with (" - "
// before a district, the line break before a line). A symbol (a star, an
// emoji) is text, not a separator; a part of nothing but blanks and
// punctuation has only its blanks for a separator, so that an ellipsis
// never stands for a part after all of it.
QString Lead(const QString& text) {
  const auto leading = [&text](auto isSeparator) {
    qsizetype lead = 0;
    while (lead < text.size() && isSeparator(text.at(lead))) ++lead;
    return lead;
  };
  qsizetype lead = leading([](QChar c) { return c.isSpace() || c.isPunct(); });
  if (lead == text.size()) lead = leading([](QChar c) { return c.isSpace(); });
  return text.left(lead);
}

// The first `n` clusters of `text` (bounds from GraphemeBounds) with the
// blanks and line breaks they end in dropped, then the ellipsis.
QString Shortened(const QString& text, const std::vector<qsizetype>& bounds, std::size_t n) {
  QString kept = text.left(bounds[n]);
  while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
  if (kept.trimmed().isEmpty()) kept = Lead(text);
  return kept + kEllipsis;
}

// The parts as drawn: each whole, shortened to its first clusters, or gone.
// A part that is gone shows an ellipsis after its lead, unless the text
// before it already ends in one (one sign serves parts lost together); when
// the part after it opens a line of its own, the ellipsis goes on that line.
class TCutText {
 public:
  explicit TCutText(const TTextParts& parts) : fParts(parts), fCut(parts.size(), kWhole) {
    for (const TTextPart& part : parts) fBounds.push_back(GraphemeBounds(part.text));
  }

  std::size_t Count(std::size_t part) const { return fBounds[part].size() - 1; }
  void Shorten(std::size_t part, std::size_t n) { fCut[part] = std::ptrdiff_t(n); }
  void Drop(std::size_t part) { fCut[part] = kGone; }
  bool Changed() const {
    return std::any_of(fCut.begin(), fCut.end(), [](std::ptrdiff_t c) { return c != kWhole; });
  }

  QString Text() const {
    QString text;
    bool joinNext = false;
    for (std::size_t i = 0; i < fParts.size(); ++i) {
      QString part = fCut[i] >= 0 ? Shortened(fParts[i].text, fBounds[i], std::size_t(fCut[i])) : fParts[i].text;
      if (joinNext && part.startsWith(QLatin1Char('\n'))) part.remove(0, 1);
      joinNext = false;
      if (fCut[i] != kGone) {
        text += part;
      } else {
        const bool nextOpensLine =
            i + 1 < fParts.size() && fCut[i + 1] != kGone && fParts[i + 1].text.startsWith(QLatin1Char('\n'));
        if (!text.endsWith(kEllipsis)) text += (nextOpensLine ? QString() : Lead(part)) + kEllipsis;
        if (nextOpensLine) {
          text += QLatin1Char(' ');
          joinNext = true;
        }
      }
    }
    return text;
  }

 private:
  static constexpr std::ptrdiff_t kWhole = -1;
  static constexpr std::ptrdiff_t kGone = -2;
  const TTextParts& fParts;
  std::vector<std::vector<qsizetype>> fBounds;
  std::vector<std::ptrdiff_t> fCut;
};

// Cuts `parts` in `face` until they fit: the parts that hold least first,
// and of those the last first; each keeps the most of its start that lets
// the text fit, or goes when not even its ellipsis lets it. Returns the text
// as drawn and whether anything was cut.
QString CutToFit(const TTextParts& parts, const TFace& face, const TFits& fits, std::vector<TWrappedLine>& lines,
                 bool& cut) {
  std::vector<std::size_t> order(parts.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return parts[a].keep != parts[b].keep ? parts[a].keep < parts[b].keep : a > b;
  });
  TCutText text(parts);
  for (const std::size_t index : order) {
    if (fits(text.Text(), face, lines)) break;
    if (parts[index].text.isEmpty()) continue;
    const auto fitsWith = [&](std::size_t n) {
      text.Shorten(index, n);
      return fits(text.Text(), face, lines);
    };
    if (!fitsWith(0)) {
      text.Drop(index);
      continue;
    }
    std::size_t fit = 0;
    std::size_t over = text.Count(index);  // the whole part does not fit
    while (over - fit > 1) {
      const std::size_t n = fit + (over - fit) / 2;
      if (fitsWith(n))
        fit = n;
      else
        over = n;
    }
    text.Shorten(index, fit);
    break;
  }
  const QString drawn = text.Text();
  fits(drawn, face, lines);
  cut = text.Changed();
  return drawn;
}

TFittedText Result(const TFace& face, QString text, std::vector<TWrappedLine> lines, bool shrunk, bool cut) {
  TFittedText fitted;
  fitted.text = std::move(text);
  fitted.font = face.font;
  fitted.ascent = face.ascent;
  fitted.lineHeight = face.lineHeight;
  fitted.lines = std::move(lines);
  fitted.shrunk = shrunk;
  fitted.cut = cut;
  return fitted;
}

// The largest face from the design size down to the floor in which the
// text fits, or the text cut at the floor. `atFloor` is the predicate of
// the floor and of the cut (a one-line memo wraps there).
TFittedText Fit(const TReportElement& element, TTextParts parts, const TFits& fits, const TFits& atFloor) {
  const QString whole = Joined(parts);
  const double design = element.FontHeight();
  const double floor = qMin(design, kSmallestFontPx);
  std::vector<TWrappedLine> lines;
  const TFace designFace = FaceAt(element, design);
  if (fits(whole, designFace, lines)) return Result(designFace, whole, std::move(lines), false, false);
  const TFace floorFace = FaceAt(element, floor);
  if (fits(whole, floorFace, lines)) {
    // Fit grows as the face shrinks: the largest step that fits.
    std::size_t low = 0;  // fits
    std::size_t high = std::size_t(std::ceil((design - floor) / kStep));  // the design size: does not fit
    while (high - low > 1) {
      const std::size_t mid = low + (high - low) / 2;
      if (fits(whole, FaceAt(element, floor + double(mid) * kStep), lines))
        low = mid;
      else
        high = mid;
    }
    const TFace face = FaceAt(element, floor + double(low) * kStep);
    fits(whole, face, lines);
    return Result(face, whole, std::move(lines), true, false);
  }
  if (atFloor(whole, floorFace, lines)) return Result(floorFace, whole, std::move(lines), floor < design, false);
  bool cut = false;
  QString drawn = CutToFit(parts, floorFace, atFloor, lines, cut);
  return Result(floorFace, std::move(drawn), std::move(lines), floor < design, cut);
}

// The parts as drawn. A part ending in a carriage return that the next part
// does not follow with a line feed ends no line: its CR is a blank.
TTextParts ShownParts(const TReportElement& element, QString (*shown)(const TReportElement&, const QString&)) {
  TTextParts parts = element.Parts();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    QString& text = parts[i].text;
    const bool lineFollows = i + 1 == parts.size() || parts[i + 1].text.startsWith(QLatin1Char('\n'));
    if (!lineFollows && text.endsWith(QLatin1Char('\r'))) text.back() = QLatin1Char(' ');
    text = shown(element, text);
  }
  return parts;
}

}  // namespace

TFittedText FitLine(const TReportElement& element, double room,
                    QString (*shown)(const TReportElement&, const QString&)) {
  const TFits fits = [room](const QString& text, const TFace& face, std::vector<TWrappedLine>&) {
    return QFontMetricsF(face.font).horizontalAdvance(text) / kTextScale <= room + kTolerance;
  };
  return Fit(element, ShownParts(element, shown), fits, fits);
}

bool LinesFit(const std::vector<TWrappedLine>& lines, const QRectF& box, double lineHeight) {
  const double room = qMax(1.0, std::floor((box.height() + kTolerance) / lineHeight));
  if (double(lines.size()) > room) return false;
  return std::all_of(lines.begin(), lines.end(),
                     [&](const TWrappedLine& line) { return line.width <= box.width() + kTolerance; });
}

TFittedText FitLines(const TReportElement& element, const QRectF& box,
                     QString (*shown)(const TReportElement&, const QString&)) {
  const auto fitsIn = [box](bool oneLine) {
    return TFits([box, oneLine](const QString& text, const TFace& face, std::vector<TWrappedLine>& lines) {
      lines = WrapText(text, face.font, box.width(), oneLine);
      return LinesFit(lines, box, face.lineHeight);
    });
  };
  const bool oneLine = element.Has(efOneLine);
  return Fit(element, ShownParts(element, shown), fitsIn(oneLine), fitsIn(false));
}

}  // namespace cob::report
