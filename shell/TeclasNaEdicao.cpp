#include "shell/TeclasNaEdicao.h"

#include "gridcontrol/Celvix.h"

#include <QApplication>

namespace TeclasNaEdicao {

namespace {

// Whether w is an open editor of a grid, or lies in one (a list editor's entries).
bool EmEdicao(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (const auto* grade = qobject_cast<const CelvixLib::Celvix*>(w))
            return grade->IsEditing();
    return false;
}

} // namespace

void Mantem(QWidget& controle) {
    const Qt::FocusPolicy propria = controle.focusPolicy();
    // Set as the keys move, so a click finds it already: the click's focus is given before the
    // control sees the press.
    QObject::connect(qApp, &QApplication::focusChanged, &controle,
                     [&controle, propria](QWidget*, QWidget* agora) {
                         controle.setFocusPolicy(
                             EmEdicao(agora) ? Qt::FocusPolicy(propria & Qt::TabFocus) : propria);
                     });
}

} // namespace TeclasNaEdicao
