// The amount and date edits, the window's digit routine and the kinds of
// contribution.
#include "desk/Edicao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QValidator>

#include "boleto/base/Error.h"
#include "desk/Principal.h"
#include "desk/TiposContribuicao.h"
#include "support/QtPrinters.h"

namespace {

// Foco sends a synthetic focus event straight to the widget with QApplication::sendEvent, so the
// field's focus handlers run without a shown window or real keyboard focus.
void Foco(QWidget* ACampo, QEvent::Type ATipo) {
  QFocusEvent evento(ATipo, Qt::TabFocusReason);
  QApplication::sendEvent(ACampo, &evento);
}

// Accepted texts are compared in ten-thousandths: "150,5" is 150.5 × 10000 = 1505000. Refused
// texts must throw ECobException, and its message must quote the text exactly as typed, blanks
// included.
TEST(ValorDigitado, ReadsBrazilianAmountsAndNamesWhatItRefuses) {
  struct Caso {
    QString texto;
    bool aceito;
    std::int64_t decimosDeMilesimo;
  };
  const Caso casos[] = {
      {"", true, 0},
      {"-", true, 0},  // a sign alone is still nothing
      {",", true, 0},
      {"0,00", true, 0},
      {"150", true, 1500000},
      {"150,5", true, 1505000},
      {"1.234,56", true, 12345600},
      {"1234,56", true, 12345600},
      {",5", true, 5000},
      {"-5,00", true, -50000},
      {" 12,30 ", true, 123000},
      {"1.2.3", false, 0},
      {"12.34", false, 0},  // a point is never the decimal mark
      {"1,2,3", false, 0},
      {"abc", false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    if (c.aceito) {
      EXPECT_EQ(cob::ValorDigitado(c.texto).TenThousandths(), c.decimosDeMilesimo);
    } else {
      try {
        // The result is thrown away; the only check is whether construction throws.
        cob::ValorDigitado(c.texto);
        ADD_FAILURE() << "accepted";
      } catch (const ECobException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Valor monetário inválido: \"") + c.texto + u'"');
      }
    }
  }
}

// A text counts as accepted when the validator does not return Invalid. Only accepted texts are
// set and passed through a focus-in and focus-out pair. The text left on leaving must match
// aoSair: for example, "1234,5" gains the thousands point and the second decimal and becomes
// "1.234,50".
TEST(TEditValor, AcceptsOnlyAmountsWithTwoDecimalsAndRewritesThemOnLeaving) {
  struct Caso {
    const char* digitado;
    bool aceito;
    const char* aoSair;
  };
  const Caso casos[] = {
      {"1234,5", true, "1.234,50"},
      {"-3", true, "-3,00"},
      {"0", true, "0,00"},
      {"", true, ""},
      {"12,345", false, ""},
      {"12a", false, ""},
      {"1.2.3", true, "1.2.3"},  // not an amount: kept, so that reading it names it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitado);
    TEditValor campo;
    int posicao = 0;
    QString texto = QString::fromUtf8(c.digitado);
    EXPECT_EQ(campo.validator()->validate(texto, posicao) != QValidator::Invalid, c.aceito);
    // A refused text is never set on the field, so the focus steps are skipped for it.
    if (!c.aceito) continue;
    campo.setText(texto);
    Foco(&campo, QEvent::FocusIn);
    Foco(&campo, QEvent::FocusOut);
    EXPECT_EQ(campo.text(), QString::fromUtf8(c.aoSair));
  }
}

// Without focus the field has no input mask, so an empty field shows nothing. Focus-in shows the
// mask's placeholder, and focus-out takes it away again.
TEST(TEditData, MasksWhileFocusedAndShowsEmptyWithoutADate) {
  TEditData campo;
  EXPECT_EQ(campo.inputMask(), QString());
  Foco(&campo, QEvent::FocusIn);
  EXPECT_EQ(campo.displayText(), QStringLiteral("__/__/____"));
  Foco(&campo, QEvent::FocusOut);
  EXPECT_EQ(campo.displayText(), QString());

  Foco(&campo, QEvent::FocusIn);
  // The cursor goes to 0 first so the eight digits fill the mask from its start. The mask then
  // supplies the slashes: "10032026" reads "10/03/2026".
  campo.setCursorPosition(0);
  campo.insert(QStringLiteral("10032026"));
  EXPECT_EQ(campo.text(), QStringLiteral("10/03/2026"));
  Foco(&campo, QEvent::FocusOut);
  EXPECT_EQ(campo.text(), QStringLiteral("10/03/2026"));
}

// A left click in the middle of a masked field must put the cursor at 0 when the field is empty.
// When the field already holds digits, the click must not move the cursor back to 0.
TEST(TEditMascarado, TypingIntoAnEmptyFieldStartsAtItsFirstPosition) {
  struct Caso {
    const char* rotulo;
    const char* texto;
    bool noInicio;
  };
  const Caso casos[] = {{"empty", "", true}, {"with digits", "11222", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    TEditMascarado campo;
    campo.setInputMask(QStringLiteral("00.000.000/0000-00;_"));
    campo.setText(QString::fromUtf8(c.texto));
    // The field is sized so that the click point (100, 11) falls inside it.
    campo.resize(200, 22);
    const QPointF meio(100, 11);
    QMouseEvent aperta(QEvent::MouseButtonPress, meio, campo.mapToGlobal(meio), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&campo, &aperta);
    QMouseEvent solta(QEvent::MouseButtonRelease, meio, campo.mapToGlobal(meio), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&campo, &solta);
    EXPECT_EQ(campo.cursorPosition() == 0, c.noInicio) << campo.cursorPosition();
  }
}

// SoNumero keeps only the digits, then left-pads them with zeros or cuts them to tam. For
// "13.480-1234" the digits are 134801234, and the first 8 give 13480123. With -1, all 14 digits of
// the CNPJ-like text are kept.
TEST(TFormPrin, SoNumeroKeepsDigitsAndFillsToTheWidth) {
  struct Caso {
    const char* campo;
    int tam;
    const char* esperado;
  };
  const Caso casos[] = {
      {"13480-123", 8, "13480123"},
      {"1348012", 8, "01348012"},    // seven digits get a leading zero
      {"13.480-1234", 8, "13480123"},  // longer keeps the first digits
      {"11.222.333/0001-81", -1, "11222333000181"},
      {"abc", 0, ""},
      {"", 3, "000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    EXPECT_EQ(TFormPrin::SoNumero(QString::fromUtf8(c.campo), c.tam), QString::fromUtf8(c.esperado));
  }
}

// Indices 0 to 2 map to the codes 0, 1 and 9 and to their release columns. Every other index
// shown, including -1 for typed text, gives code "8" and an empty column.
TEST(TiposContribuicao, CodeAndReleaseColumnByComboIndex) {
  struct Caso {
    int indice;
    const char* codigo;
    const char* coluna;
  };
  const Caso casos[] = {
      {0, "0", "ODONTO"}, {1, "1", "ASSISTENCIAL"}, {2, "9", "MENSALIDADE"},
      {3, "8", ""},       {-1, "8", ""},  // typed text
      {4, "8", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.indice);
    EXPECT_EQ(CodigoTipoContribuicao(c.indice), QString::fromLatin1(c.codigo));
    EXPECT_EQ(CampoLiberacaoTipoContribuicao(c.indice), QString::fromLatin1(c.coluna));
  }
}

// The whole text must name the item once case, accents and runs of blanks are set aside. Accents
// count the same whether precomposed or combining. A prefix, an extra word, a near miss or an
// empty text all give -1.
TEST(TiposContribuicao, ATextNamesTheItemWhateverItsCaseAccentsAndBlanks) {
  struct Caso {
    const char* texto;
    int indice;
  };
  const Caso casos[] = {
      {"Convênio Odontológico", 0},
      {"convenio odontologico", 0},
      {"CONVÊNIO ODONTOLÓGICO", 0},
      {"Conve\u0301nio Odontolo\u0301gico", 0},  // accents as combining marks
      {" Convênio \t Odontológico  ", 0},
      {"contribuicao assistencial", 1},
      {"MENSALIDADE SINDICAL", 2},
      {"negocial", 3},
      {"Convênio", -1},
      {"Convênio Odontológico 2", -1},
      {"Negociai", -1},
      {"", -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(IndiceTipoContribuicao(QString::fromUtf8(c.texto)), c.indice);
  }
}

}  // namespace
