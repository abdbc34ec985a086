#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class QDateEdit;
class QWidget;

// A date field of the revision dialogs: "dd/MM/yyyy" with a calendar, showing today's date; a
// field given no date shows blank.
QDateEdit* CampoData(QWidget* parent, const QString& nome);
// Shows the date, or blank for none.
void MostraData(QDateEdit& campo, const std::optional<QDateTime>& data);
// The date shown at midnight; an invalid date when the field is blank.
QDateTime DataDoCampo(const QDateEdit& campo);
