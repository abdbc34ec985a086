/*
 * Represents "no date" by the widget's minimum date: showing none sets it, Qt then displays the
 * special text, and reading it back gives an invalid QDateTime.
 */
#include "worksheet/forms/CampoData.h"

#include <QDateEdit>

namespace {

// The field's blank: the day before any date a user can pick.
const QDate kSemData(1752, 9, 14);

} // namespace

QDateEdit* CampoData(QWidget* parent, const QString& nome) {
    auto* campo = new QDateEdit(QDate::currentDate(), parent);
    campo->setObjectName(nome);
    campo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    campo->setCalendarPopup(true);
    campo->setMinimumDate(kSemData);
    // A space, not an empty text, because Qt turns the special display off for an empty one.
    campo->setSpecialValueText(QStringLiteral(" "));
    return campo;
}

void MostraData(QDateEdit& campo, const std::optional<QDateTime>& data) {
    campo.setDate(data && data->isValid() ? data->date() : kSemData);
}

QDateTime DataDoCampo(const QDateEdit& campo) {
    if (campo.date() <= kSemData)
        return {};
    return QDateTime(campo.date(), QTime(0, 0));
}
