// TSqlQuery: runs its SQL, checks the declared fields, holds the rows and
// the current row, and keeps its details in step with the current row.
#include "desk/Dataset.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "boleto/base/BrFormat.h"
#include "boleto/base/Error.h"
#include "desk/DadosErros.h"
#include "desk/DatasetValues.h"

namespace {

using dados::IsNumberType;
using dados::IsWholeNumberType;

// Says whether a column of Qt type AColumnType can feed a field declared as AType. ftMemo also
// takes QByteArray columns. ftDate and ftDateTime each take both QDate and QDateTime columns, so a
// field declared ftDate can read a date-time column.
bool Accepts(TFieldType AType, int AColumnType) {
  switch (AType) {
    case ftFloat:
      return IsNumberType(AColumnType);
    case ftInteger:
      return IsWholeNumberType(AColumnType);
    case ftString:
    case ftFixedChar:
      return AColumnType == QMetaType::QString;
    case ftMemo:
      return AColumnType == QMetaType::QString || AColumnType == QMetaType::QByteArray;
    case ftDate:
    case ftDateTime:
      return AColumnType == QMetaType::QDate || AColumnType == QMetaType::QDateTime;
  }
  return false;
}

// Gives the Portuguese name of a declared kind. ColumnTypeName gives the same for the column's
// kind, and the two fill the kTipoIncompativel message.
QString TypeName(TFieldType AType) {
  switch (AType) {
    case ftFloat: return QStringLiteral("número");
    case ftInteger: return QStringLiteral("inteiro");
    case ftString: return QStringLiteral("texto");
    case ftFixedChar: return QStringLiteral("texto fixo");
    case ftDate: return QStringLiteral("data");
    case ftDateTime: return QStringLiteral("data e hora");
    case ftMemo: return QStringLiteral("texto longo");
  }
  return QString();
}

QString ColumnTypeName(int AColumnType) {
  // Whole numbers are tested first so that every integer width reads "inteiro". A type with no
  // case here falls back to Qt's own type name.
  if (IsWholeNumberType(AColumnType)) return QStringLiteral("inteiro");
  switch (AColumnType) {
    case QMetaType::Double:
    case QMetaType::Float: return QStringLiteral("número");
    case QMetaType::QString: return QStringLiteral("texto");
    case QMetaType::QByteArray: return QStringLiteral("binário");
    case QMetaType::QDate: return QStringLiteral("data");
    case QMetaType::QDateTime: return QStringLiteral("data e hora");
    case QMetaType::QTime: return QStringLiteral("hora");
    default: return QString::fromLatin1(QMetaType(AColumnType).name());
  }
}

// The field kind a column gets when the query declares no fields.
TFieldType KindOfColumn(int AColumnType) {
  if (IsWholeNumberType(AColumnType)) return ftInteger;
  switch (AColumnType) {
    case QMetaType::Double:
    case QMetaType::Float: return ftFloat;
    case QMetaType::QDate: return ftDate;
    case QMetaType::QDateTime: return ftDateTime;
    case QMetaType::QByteArray: return ftMemo;
    default: return ftString;
  }
}

// A name must not start with a digit, so ":1" is not taken as a parameter.
bool IsNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool IsNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Compares parameter lists: a null matches only a null, so [null] and [0] differ while [null, 5]
// and [null, 5] match. MasterMoved uses it to skip a refresh whose parameters have not changed.
bool SameValues(const QVariantList& A, const QVariantList& B) {
  if (A.size() != B.size()) return false;
  for (qsizetype i = 0; i < A.size(); ++i) {
    if (A[i].isNull() || B[i].isNull()) {
      if (A[i].isNull() != B[i].isNull()) return false;
    } else if (A[i] != B[i]) {
      return false;
    }
  }
  return true;
}

// Dates are day counts, so two values less than this apart count as the same instant.
const double kSameInstant = 1.0 / (24.0 * 60 * 60 * 1000);  // a millisecond, in days

// The text a key value stands for when searched in a text field.
QString KeyText(const QVariant& AKey) {
  // A floating key is written with cob::FloatToStr. Any other key goes through dados::TextOf, the
  // same conversion RowMatches applies to the field's value.
  if (AKey.typeId() == QMetaType::Double || AKey.typeId() == QMetaType::Float)
    return cob::FloatToStr(AKey.toDouble());
  return dados::TextOf(AKey);
}

}  // namespace

TSqlQuery::TSqlQuery(TComponent* AOwner) : TComponent(AOwner) {}

// The removal notices clear the master's list of details and the details'
// link to this query.
TSqlQuery::~TSqlQuery() { Destroying(); }

// Drops whichever link points at the component being freed: the connection, the master, or a
// detail in fDetails. The erase leaves fDetails unchanged when AComponent is not there.
void TSqlQuery::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == fConnection) fConnection = nullptr;
  if (AComponent == fMaster) fMaster = nullptr;
  fDetails.erase(std::remove(fDetails.begin(), fDetails.end(), AComponent), fDetails.end());
}

// An open query cannot change connection. The old connection's free notice is withdrawn so that
// freeing it later no longer touches this query.
void TSqlQuery::SetConnection(TSqlConnection* AValue) {
  if (AValue == fConnection) return;
  CheckInactive();
  if (fConnection) fConnection->RemoveFreeNotification(this);
  fConnection = AValue;
  if (fConnection) fConnection->FreeNotification(this);
}

void TSqlQuery::SetSQL(const QString& AValue) {
  CheckInactive();
  fSQL = AValue;
}

// The new fields are built in a local vector and stored only after every name has passed the
// check. A repeated name, compared without case ("Valor" and "VALOR"), therefore raises and leaves
// the previous definitions and fields in place. Each field's index is its position, which fColumns
// later maps to a result column.
void TSqlQuery::SetFieldDefs(std::vector<TFieldDef> AValue) {
  CheckInactive();
  std::vector<std::unique_ptr<TField>> fields;
  for (const TFieldDef& def : AValue) {
    const QString name = QString::fromLatin1(def.FieldName);
    for (const auto& field : fields)
      if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0)
        throw ECobException(DadosErros::kCampoRepetido.arg(name, Name()));
    fields.emplace_back(new TField(this, static_cast<int>(fields.size()), name, def.DataType));
  }
  fFieldDefs = std::move(AValue);
  fFields = std::move(fields);
}

void TSqlQuery::SetMasterSource(TSqlQuery* AValue) {
  if (AValue == fMaster) return;
  CheckInactive();
  // Only a query named as its own master is refused here.
  if (AValue == this) throw ECobException(DadosErros::kMestreCircular.arg(Name()));
  // The query leaves the old master's detail list, so that master's moves no longer refresh it.
  if (fMaster) {
    auto& list = fMaster->fDetails;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    fMaster->RemoveFreeNotification(this);
  }
  fMaster = AValue;
  if (fMaster) {
    fMaster->fDetails.push_back(this);
    fMaster->FreeNotification(this);
  }
}

// Scans fSQL once, skipping quoted text (a backslash escapes the next character) and comments. For
// "a = :Id AND b = ':x' AND c::int AND d = :ID" it gives ["Id"]: the quoted ":x" and "::" are
// skipped, and ":ID" repeats "Id" without regard to case, keeping the first spelling.
QStringList TSqlQuery::ParamNames() const {
  // ":NAME" outside quotes and comments; "::" is not a parameter.
  QStringList names;
  const QString& s = fSQL;
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = s[i];
    if (c == u'\'' || c == u'"' || c == u'`') {
      for (++i; i < n && s[i] != c; ++i)
        if (s[i] == u'\\') ++i;
    } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
      while (i < n && s[i] != u'\n') ++i;
    } else if (c == u'#') {
      while (i < n && s[i] != u'\n') ++i;
    } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
      const qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
      i = end < 0 ? n : end + 1;
    } else if (c == u':' && i + 1 < n && s[i + 1] == u':') {
      ++i;
    } else if (c == u':' && i + 1 < n && IsNameStart(s[i + 1])) {
      qsizetype j = i + 1;
      while (j < n && IsNamePart(s[j])) ++j;
      const QString name = s.mid(i + 1, j - i - 1);
      if (!names.contains(name, Qt::CaseInsensitive)) names << name;
      // Leaves i on the last name character, so the loop resumes right after the name.
      i = j - 1;
    }
  }
  return names;
}

void TSqlQuery::CheckActive() const {
  if (!fActive) throw ECobException(DadosErros::kConsultaFechada.arg(Name()));
}

void TSqlQuery::CheckInactive() const {
  if (fActive) throw ECobException(DadosErros::kConsultaAberta.arg(Name()));
}

// One value per parameter, in ParamNames order. It is null without a master or when the master has
// no field of that name; otherwise it is the master field's value in the master's current row.
QVariantList TSqlQuery::MasterParams() const {
  QVariantList values;
  for (const QString& name : ParamNames()) {
    const TField* field = fMaster ? fMaster->FindField(name) : nullptr;
    values << (field ? field->Value() : QVariant());
  }
  return values;
}

// Runs the SQL and maps each field to its result column. With AOpening false (a refresh) the
// fields built at opening are kept and only checked again. A field takes the first column whose
// name matches without regard to case; a missing column or an incompatible kind raises.
void TSqlQuery::Execute(const QVariantList& AParams, bool AOpening) {
  if (!fConnection) throw ECobException(DadosErros::kSemConexao.arg(Name()));
  TResultadoSql resultado = fConnection->Select(Name(), fSQL, ParamNames(), AParams);
  if (!resultado.FalhaConexao.isEmpty()) throw ECobException(resultado.FalhaConexao);
  if (!resultado.Ok) Fail(resultado);

  // Fields are built from the result only when opening. A refresh checks the fields made at Open.
  if (fFieldDefs.empty() && AOpening) {
    // No declared fields: every column becomes a field.
    fFields.clear();
    for (int c = 0; c < resultado.Colunas.size(); ++c)
      fFields.emplace_back(new TField(this, c, resultado.Colunas[c], KindOfColumn(resultado.Tipos[c])));
  }
  std::vector<int> columns;
  for (const auto& field : fFields) {
    int column = -1;
    for (int c = 0; c < resultado.Colunas.size() && column < 0; ++c)
      if (resultado.Colunas[c].compare(field->FieldName(), Qt::CaseInsensitive) == 0) column = c;
    if (column < 0)
      throw ECobException(DadosErros::kCampoNaoEncontrado.arg(field->FieldName(), Name()));
    const int type = resultado.Tipos[column];
    if (!Accepts(field->DataType(), type))
      throw ECobException(DadosErros::kTipoIncompativel.arg(
          field->FieldName(), Name(), TypeName(field->DataType()), ColumnTypeName(type)));
    columns.push_back(column);
  }

  // The rows stay as the connection read them, every column of the result;
  // a field reads its column through fColumns.
  fRows = std::move(resultado.Linhas);
  fColumns = std::move(columns);
  fParamsUsed = AParams;
}

void TSqlQuery::Fail(const TResultadoSql& AResultado) {
  // A lost link is closed by the connection; the next use connects anew.
  throw ECobException((AResultado.LinkPerdido ? DadosErros::kConsultaSemResposta : DadosErros::kFalhaConsulta)
                          .arg(Name(), AResultado.TextoServidor));
}

void TSqlQuery::Open() {
  if (fActive) return;
  // The check runs only when the master has fields. A closed master without declared fields has
  // none, and then every parameter is simply null.
  if (fMaster && !fMaster->fFields.empty()) {
    for (const QString& name : ParamNames())
      if (!fMaster->FindField(name))
        throw ECobException(DadosErros::kParametroSemMestre.arg(name, Name(), fMaster->Name()));
  }
  try {
    Execute(MasterParams(), true);
  } catch (...) {
    // A failed open leaves no rows behind.
    fRows.clear();
    throw;
  }
  // fActive is set before MoveTo, so a detail that fails in MoveTo raises with this query already
  // open.
  fActive = true;
  fRefreshFailed = false;
  fCurrent = -1;
  fBof = true;
  fEof = fRows.empty();
  MoveTo(fRows.empty() ? -1 : 0);
}

void TSqlQuery::Close() {
  if (!fActive) return;
  fActive = false;
  fRows.clear();
  fParamsUsed.clear();
  fCurrent = -1;
  fBof = fEof = true;
  // Fields taken from the result exist only while open. Details stay open but empty through
  // MasterClosed.
  if (fFieldDefs.empty()) fFields.clear();
  for (TSqlQuery* detail : fDetails) detail->MasterClosed();
}

void TSqlQuery::MoveTo(int ARow) {
  fCurrent = ARow;
  // Every detail is brought in step before the first failure is passed on,
  // so none is left holding the rows of another master row.
  // Once one has lost the link to the server, the others are not asked
  // again (each would wait for the lost server in turn): they are left
  // empty as after a failed refresh, and read at the next move.
  std::exception_ptr failure;
  // Each detail is moved even after one fails, and the first failure alone is rethrown at the end.
  for (TSqlQuery* detail : fDetails) {
    // A detail is spared the call only after an earlier failure and only when its own connection
    // reports closed. A detail on a connection still open is asked as usual.
    const bool perdido = failure && detail->fConnection && !detail->fConnection->Connected();
    try {
      detail->MasterMoved(perdido);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

// fRefreshFailed makes the next MasterMoved query again even with the same parameters. MoveTo(-1)
// empties this query's own details in turn.
void TSqlQuery::RefreshFailed(const QVariantList& AParams) {
  fRows.clear();
  fParamsUsed = AParams;
  fRefreshFailed = true;
  fBof = fEof = true;
  MoveTo(-1);
}

void TSqlQuery::MasterMoved(bool ALinkPerdido) {
  if (!fActive) return;
  const QVariantList params = MasterParams();
  // Example: the master moves between two rows that both have Id 7, so nothing runs.
  if (!fRefreshFailed && SameValues(params, fParamsUsed)) return;
  if (ALinkPerdido) {
    RefreshFailed(params);
    return;
  }
  try {
    Execute(params, false);
  } catch (...) {
    RefreshFailed(params);
    throw;
  }
  fRefreshFailed = false;
  fBof = true;
  fEof = fRows.empty();
  MoveTo(fRows.empty() ? -1 : 0);
}

void TSqlQuery::MasterClosed() {
  if (!fActive) return;
  fRows.clear();
  fParamsUsed = QVariantList();
  // One null per parameter, as MasterParams gives for a closed master. A later move whose
  // parameters are still all null therefore runs nothing.
  for (qsizetype i = 0; i < ParamNames().size(); ++i) fParamsUsed << QVariant();
  fRefreshFailed = false;
  fBof = fEof = true;
  MoveTo(-1);
}

void TSqlQuery::First() {
  CheckActive();
  fBof = true;
  fEof = fRows.empty();
  MoveTo(fRows.empty() ? -1 : 0);
}

void TSqlQuery::Next() {
  CheckActive();
  // At the last row Next only sets Eof, and the current row stays. Prior does the same with Bof at
  // the first row.
  if (fCurrent + 1 < static_cast<int>(fRows.size())) {
    fBof = fEof = false;
    MoveTo(fCurrent + 1);
  } else {
    fEof = true;
  }
}

void TSqlQuery::Prior() {
  CheckActive();
  if (fCurrent > 0) {
    fBof = fEof = false;
    MoveTo(fCurrent - 1);
  } else {
    fBof = true;
  }
}

// With three rows: fCurrent 2, Eof true, Bof false. With none: MoveTo(-1) and both flags true.
void TSqlQuery::Last() {
  CheckActive();
  fEof = true;
  fBof = fRows.empty();
  MoveTo(static_cast<int>(fRows.size()) - 1);
}

int TSqlQuery::RecordCount() const {
  CheckActive();
  return static_cast<int>(fRows.size());
}

// A closed query gives 0, and so does an open empty one, since fCurrent is -1.
int TSqlQuery::RecNo() const { return fActive ? fCurrent + 1 : 0; }

const TField* TSqlQuery::FindField(const QString& AName) const {
  // The name is trimmed, so " Valor " finds "VALOR". This also works on a closed query.
  const QString name = AName.trimmed();
  for (const auto& field : fFields)
    if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0) return field.get();
  return nullptr;
}

const TField& TSqlQuery::FieldByName(const QString& AName) const {
  CheckActive();
  const TField* field = FindField(AName);
  if (!field) throw ECobException(DadosErros::kCampoNaoEncontrado.arg(AName.trimmed(), Name()));
  return *field;
}

QVariant TSqlQuery::CurrentValue(int AIndex) const {
  if (!fActive || fCurrent < 0 || fCurrent >= static_cast<int>(fRows.size())) return QVariant();
  // AIndex is the field's index. fColumns turns it into the column of the full result row, and
  // at() raises on an index out of range.
  return fRows[fCurrent].at(static_cast<size_t>(fColumns.at(static_cast<size_t>(AIndex))));
}

bool TSqlQuery::RowMatches(int ARow, const std::vector<int>& AFields,
                           const QVariantList& AValues) const {
  for (size_t k = 0; k < AFields.size(); ++k) {
    const TField& field = *fFields[AFields[k]];
    const QVariant& value = fRows[ARow][fColumns[AFields[k]]];
    const QVariant& key = AValues[static_cast<qsizetype>(k)];
    if (value.isNull() || key.isNull()) {
      if (value.isNull() != key.isNull()) return false;
      continue;
    }
    switch (field.DataType()) {
      case ftFloat:
      case ftInteger:
        // Numbers compare by value after conversion, so 5 and 5.0 match.
        if (dados::NumberOf(value, field.FieldName()) != dados::NumberOf(key, field.FieldName()))
          return false;
        break;
      case ftDate:
      case ftDateTime:
        // In days: 45000.5 matches 45000.5000000001, while 45000 and 45000.5 do not.
        if (std::fabs(dados::DateTimeOf(value, field.FieldName()) -
                      dados::DateTimeOf(key, field.FieldName())) >= kSameInstant)
          return false;
        break;
      case ftString:
      case ftFixedChar:
      case ftMemo:
        if (dados::TextOf(value) != KeyText(key)) return false;
        break;
    }
  }
  return true;
}

bool TSqlQuery::Locate(const QString& AKeyFields, const QVariantList& AKeyValues) {
  CheckActive();
  // Names are not trimmed here, but FieldByName trims them, so "Id; Nome" works. An empty
  // AKeyFields gives one empty name, which FieldByName rejects.
  const QStringList names = AKeyFields.split(QLatin1Char(';'));
  if (names.size() != AKeyValues.size())
    throw ECobException(DadosErros::kLocateChaves.arg(Name(), QString::number(names.size()),
                                                      QString::number(AKeyValues.size())));
  std::vector<int> fields;
  for (const QString& name : names) {
    const TField& field = FieldByName(name);
    fields.push_back(field.fIndex);
  }
  // The first matching row from the top wins, whatever the current row is. A miss leaves the
  // position and flags untouched.
  for (int row = 0; row < static_cast<int>(fRows.size()); ++row) {
    if (!RowMatches(row, fields, AKeyValues)) continue;
    fBof = fEof = false;
    MoveTo(row);
    return true;
  }
  return false;
}

bool TSqlQuery::Locate(const QString& AKeyField, const QVariant& AKeyValue) {
  // Wraps the single key as a one-item list for the general overload.
  return Locate(AKeyField, QVariantList{AKeyValue});
}
