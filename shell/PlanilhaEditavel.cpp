/*
 * Helpers that find sheet windows and their grids in the widget tree, and move the keyboard focus
 * through a whole window. A widget counts as a sheet when a cross-cast from QWidget to
 * PlanilhaEditavel succeeds, whatever its name. MarcaNaoSalva relies on PlanilhaDe's climb through
 * the parents.
 */
#include "shell/PlanilhaEditavel.h"

#include "gridcontrol/Celvix.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

bool PlanilhaEditavel::EscreveCelula(CelvixLib::Celvix& grade, int r, int c, const QString& texto) {
    // Both indexes must fit in 16 bits: row 40000 would arrive as -25536.
    grade.jvk_SetValue(qint16(r), qint16(c), texto, QString(), true);
    return true;
}

namespace mod_Planilha {

CelvixLib::Celvix* GradeDe(QWidget* frm) {
    return frm ? frm->findChild<CelvixLib::Celvix*>(QStringLiteral("flxItem")) : nullptr;
}

QWidget* PlanilhaDe(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (dynamic_cast<PlanilhaEditavel*>(w))
            return w;
    return nullptr;
}

void MarcaNaoSalva(QWidget* w) {
    if (auto* planilha = dynamic_cast<PlanilhaEditavel*>(PlanilhaDe(w)))
        planilha->MarcaNaoSalva();
}

QWidget* JanelaPorNome(const QString& sNome) {
    // Two passes, so that a sheet wins over another widget of the same name listed before it.
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName().compare(sNome, Qt::CaseInsensitive) == 0 &&
            dynamic_cast<PlanilhaEditavel*>(w))
            return w;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName().compare(sNome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

bool FocoAdiante(QWidget& de, bool bAdiante) {
    QWidget* janela = de.window();
    QWidget* atual = QApplication::focusWidget();
    // With the focus nowhere or in another window, the walk starts from de.
    if (!atual || atual->window() != janela)
        atual = &de;
    const auto passo = [bAdiante](QWidget* w) {
        return bAdiante ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    // The focus chain is a ring: coming back to atual means that no other widget qualified.
    for (QWidget* w = passo(atual); w && w != atual; w = passo(w)) {
        if (w->window() != janela || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() ||
            !w->isVisible() || !w->isEnabled())
            continue;
        // A frame of the work area is no stop (it hands the focus back to its controls), nor is
        // a control of a frame behind.
        if (qobject_cast<QMdiSubWindow*>(w))
            continue;
        const QMdiSubWindow* moldura = nullptr;
        // Stops at the innermost frame around w.
        for (QWidget* p = w->parentWidget(); p && !moldura; p = p->parentWidget())
            moldura = qobject_cast<QMdiSubWindow*>(p);
        if (moldura && (!moldura->mdiArea() || moldura->mdiArea()->activeSubWindow() != moldura))
            continue;
        // The reason matters to the receiver: a line edit selects its text on Tab.
        w->setFocus(bAdiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

} // namespace mod_Planilha
