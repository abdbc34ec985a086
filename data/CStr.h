#pragma once

#include <QString>
#include <QVariant>

// The text of a stored value as the program shows and compares it: Null gives an empty text,
// Yes/No gives "True"/"False", a number uses the locale's decimal separator without grouping,
// a date is dd/mm/yyyy (with hh:mm:ss when it has a time).
QString CStr(const QVariant& value);

// The text without its leading and trailing spaces; tabs and line breaks are kept.
QString TrimEspacos(const QString& text);
