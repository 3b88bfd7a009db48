#pragma once
// Lets GoogleTest show Qt texts as text in failure messages.
#include <QString>
#include <QStringView>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }
inline void PrintTo(QStringView texto, std::ostream* os) { PrintTo(texto.toString(), os); }
