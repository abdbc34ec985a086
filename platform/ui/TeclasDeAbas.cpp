#include "platform/ui/TeclasDeAbas.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

namespace zk::ui {

namespace {

// The tab widget whose page Ctrl+Tab turns from w: the nearest one holding it.
QTabWidget* AbasDe(QWidget* w) {
    for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(p))
            return abas;
    return nullptr;
}

// The next tab shown and enabled in direction passo, round the ends when volta; -1 when none.
int ProximaAba(const QTabBar& barra, int passo, bool volta) {
    const int n = barra.count();
    int i = barra.currentIndex();
    for (int k = 1; k < n; ++k) {
        i += passo;
        if (i < 0 || i >= n) {
            if (!volta)
                return -1;
            i = (i + n) % n;
        }
        if (barra.isTabVisible(i) && barra.isTabEnabled(i))
            return i;
    }
    return -1;
}

} // namespace

bool TeclasDeAbas::eventFilter(QObject* obj, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !obj->isWidgetType())
        return false;
    const auto* tecla = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    QTabBar* barra = nullptr;
    int passo = 0;
    bool volta = false;
    if (auto* abas = AbasDe(static_cast<QWidget*>(obj));
        abas && (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) &&
        (mods & Qt::ControlModifier)) {
        barra = abas->tabBar();
        passo = tecla->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier) ? -1 : 1;
        volta = true;
    } else if (auto* aba = qobject_cast<QTabBar*>(obj);
               aba && mods == Qt::NoModifier &&
               (tecla->key() == Qt::Key_Left || tecla->key() == Qt::Key_Right)) {
        barra = aba;
        passo =
            (tecla->key() == Qt::Key_Right) != (aba->layoutDirection() == Qt::RightToLeft) ? 1 : -1;
    }
    if (!barra)
        return false;
    // Hidden tabs leave the page to the window.
    if (barra->isVisible())
        if (const int i = ProximaAba(*barra, passo, volta); i >= 0)
            barra->setCurrentIndex(i);
    return true;
}

} // namespace zk::ui
