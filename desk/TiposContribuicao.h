#pragma once
// The kinds of contribution the operator picks from, with the code the
// contributions table stores for each and the company's column that
// releases it. A text typed by the operator, which names no item, takes the
// code of "Negocial" and needs no release.
#include <QString>
#include <QStringList>
#include <span>

struct TTipoContribuicao {
  const char* Item;            // the combo box's text
  const char* Codigo;          // TIPOCONTRIBUICAO
  const char* CampoLiberacao;  // the company's release column; nullptr for none
};

std::span<const TTipoContribuicao> TiposContribuicao();
QStringList ItensTipoContribuicao();

// The item a text typed or chosen in the combo box names: the item's text
// read without regard to case, accents or blanks at its ends and between
// words ("convenio  odontologico" is "Convênio Odontológico"); -1 when it
// names no item (the typed kind of code 8).
int IndiceTipoContribuicao(const QString& ATexto);

// The code of the kind at AIndice (the combo's index, -1 for typed text).
QString CodigoTipoContribuicao(int AIndice);
// The release column of the kind at AIndice; empty when it needs none.
QString CampoLiberacaoTipoContribuicao(int AIndice);
