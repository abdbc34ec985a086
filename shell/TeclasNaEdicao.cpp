#include "shell/TeclasNaEdicao.h"

#include "gridcontrol/Celvix.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>

namespace TeclasNaEdicao {

namespace {

// Whether w is an open editor of a grid, or lies in one (a list editor's entries).
bool EmEdicao(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (const auto* grade = qobject_cast<const CelvixLib::Celvix*>(w))
            return grade->IsEditing();
    return false;
}

// Gives the control the keys at each press that should: the control itself takes none from a
// click, since the application gives a click's focus before any filter sees the press.
class FiltroPressao : public QObject {
public:
    FiltroPressao(QWidget& controle, std::function<bool(const QPoint&)> abreJanela)
        : QObject(&controle), controle_(controle), abreJanela_(std::move(abreJanela)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        if (!controle_.isEnabled() || controle_.hasFocus() || EmEdicao(QApplication::focusWidget()))
            return false;
        const auto* m = static_cast<QMouseEvent*>(event);
        if (abreJanela_ && abreJanela_(m->globalPosition().toPoint()))
            return false;
        controle_.setFocus(Qt::MouseFocusReason);
        return false;
    }

private:
    QWidget& controle_;
    std::function<bool(const QPoint&)> abreJanela_;
};

} // namespace

void Mantem(QWidget& controle, std::function<bool(const QPoint&)> abreJanela) {
    controle.setFocusPolicy(Qt::FocusPolicy(controle.focusPolicy() & Qt::TabFocus));
    auto* filtro = new FiltroPressao(controle, std::move(abreJanela));
    controle.installEventFilter(filtro);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&controle))
        area->viewport()->installEventFilter(filtro);
}

} // namespace TeclasNaEdicao
