/*
 * Builds a one-band A4 report whose band holds every element kind. SlipReport wires three
 * callbacks: OnDataCount gives the number of records, OnBeforePrint fills the band's fixed content
 * each time it prints, and OnDataRecord writes the record number into txtRegistro. Elements must
 * be added to the band before they are looked up by name to set the barcode.
 */
#pragma once
// Small reports for the report-layer tests: a slip-like band with every
// element kind, filled per record by its handler.
#include "print/report/Report.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

namespace reportfixture {

using namespace cob::report;

// Forty-four digits, given to imgBarras as its text on every print.
inline const QString kBarcode = QStringLiteral("74893123400000123451234567890123456789012345");
inline const QString kPix = QStringLiteral(
    "00020126580014BR.GOV.BCB.PIX0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Quelvaro "
    "Ltda6008Brasilia62070503***63041D3D");

// Each row gives name, element kind, box as left, top, width and height (the logo's box matches
// the 179 by 38 image), then size, flags and an optional text and font name.
inline constexpr TElementRow kSlipRows[] = {
    {"imgLogo", ekImage, {1, 3, 179, 38}, 0, efScaled},
    {"txtBanco", ekLabel, {184, 12, 102, 29}, 30, efBold | efCentre | efFixedBox},
    {"txtLinha", ekLabel, {290, 20, 470, 19}, 17, efFixedBox},
    {"lblTitulo", ekLabel, {4, 45, 70, 10}, 8, 0, "Local de Pagamento"},
    {"txtValor", ekLabel, {575, 57, 172, 13}, 12, efBold | efRight | efFixedBox},
    {"txtInstrucoes", ekMemo, {4, 80, 440, 96}, 9, efFixedBox, "", "Courier New"},
    {"imgQr", ekQrCode, {466, 80, 90, 90}},
    {"txtRegistro", ekLabel, {575, 90, 172, 14}, 12, efRight | efFixedBox},
    {"RLDraw1", ekHLine, {0, 38, 763, 13}},
    {"RLDraw2", ekVLine, {562, 44, 17, 140}},
    {"RLDraw3", ekHLine, {4, 190, 763, 16}, 0, efDotted},
    {"lblTesoura", ekLabel, {1, 189, 26, 14}, 12, efSymbols, "\""},
    {"imgBarras", ekBarcode, {0, 210, 432, 58}, 0, efFixedBox},
};

// A white image with a solid block on its left, so the scaled logo leaves visible ink to compare.
inline QImage Logo() {
  QImage logo(179, 38, QImage::Format_RGB32);
  logo.fill(Qt::white);
  QPainter p(&logo);
  p.fillRect(QRect(0, 0, 60, 38), QColor(0, 120, 60));
  return logo;
}

// An A4 report of `records` records, one 280-pixel band each, filled with
// the record number.
inline std::unique_ptr<TReport> SlipReport(int records) {
  auto report = std::make_unique<TReport>(QStringLiteral("Boleto"));
  report->SetPaper(kPaperA4);
  report->Title = QStringLiteral("Boletos de teste");
  TReportBand& band = report->AddBand(QStringLiteral("Slip"), 768, 280);
  band.AddElements(kSlipRows);
  band.Element(QStringLiteral("imgBarras")).SetBarcode(1, 3.0, 5, 1);
  report->OnDataCount = [records] { return records; };
  const QImage logo = Logo();
  // The logo is captured by value, so the image outlives this function's local copy.
  band.OnBeforePrint = [logo](TReportBand& b, bool&) {
    b.Element(QStringLiteral("imgLogo")).SetImage(logo);
    b.Element(QStringLiteral("txtBanco")).SetText(QStringLiteral("748-X"));
    b.Element(QStringLiteral("txtLinha")).SetText(QStringLiteral("74891.12345 12345.678901 23456.789012 3 12340000012345"));
    b.Element(QStringLiteral("txtValor")).SetText(QStringLiteral("1.234,56"));
    b.Element(QStringLiteral("txtInstrucoes"))
        .SetLines({QStringLiteral("Não receber após o vencimento."),
                   QStringLiteral("Multa de 2% e juros de 1% ao mês após o vencimento, cobrados no próximo boleto.")});
    b.Element(QStringLiteral("imgQr")).SetText(kPix);
    b.Element(QStringLiteral("imgBarras")).SetText(kBarcode);
  };
  // A raw pointer is enough here: the report object stays at the same address after the unique_ptr
  // moves to the caller, which keeps it alive while records print.
  report->OnDataRecord = [r = report.get()](int recordNo) {
    r->Element(QStringLiteral("txtRegistro")).SetText(QStringLiteral("Registro %1").arg(recordNo));
    return true;
  };
  return report;
}

}  // namespace reportfixture
