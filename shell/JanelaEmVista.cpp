#include "shell/JanelaEmVista.h"

#include "platform/ui/CadeiaDeTeclas.h"
#include "shell/PlanilhaMdi.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace JanelaEmVista {

namespace {

// The moves along one axis that keep a stretch in sight.
struct Faixa {
    int min;
    int max;
};

// The moves that bring [ini, fim) whole into [v0, v1); a stretch longer than that from its start.
Faixa Mostra(int v0, int v1, int ini, int fim) {
    fim = std::min(fim, ini + (v1 - v0));
    return {v0 - ini, v1 - fim};
}

// A stretch along one axis the user should see; a window as a whole only where it fits.
struct Trecho {
    int ini;
    int fim;
    bool soInteiro = false;
};

// The move along one axis: each stretch in turn kept in sight as far as the ones before allow,
// then the least move of those.
int Eixo(int v0, int v1, std::initializer_list<Trecho> trechos) {
    Faixa f{std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2};
    for (const Trecho& t : trechos) {
        if (t.fim <= t.ini || (t.soInteiro && t.fim - t.ini > v1 - v0))
            continue;
        const Faixa g = Mostra(v0, v1, t.ini, t.fim);
        if (g.min > f.max)
            f.min = f.max;
        else if (g.max < f.min)
            f.max = f.min;
        else
            f = {std::max(f.min, g.min), std::min(f.max, g.max)};
    }
    return std::clamp(0, f.min, f.max);
}

QMdiSubWindow* Moldura(QWidget& w) {
    for (QWidget* p = &w; p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
            return sub;
    return nullptr;
}

// Where the keys of sub go, in its work area's coordinates; empty when nowhere in particular.
QRect LugarDasTeclas(QMdiSubWindow& sub, const QWidget& area) {
    if (auto* planilha = dynamic_cast<PlanilhaMdi*>(sub.widget()))
        return planilha->LugarDasTeclas(area);
    QWidget* foco = sub.focusWidget();
    if (!foco || foco == &sub || !sub.isAncestorOf(foco))
        return {};
    return {foco->mapTo(&area, QPoint()), foco->size()};
}

QPoint DeslocamentoDe(QMdiSubWindow& sub, const QWidget& area) {
    return Deslocamento(area.rect(), sub.geometry(), sub.contentsMargins().top(),
                        LugarDasTeclas(sub, area));
}

// Set on a window of the work area as it is minimised: whether it was maximised then.
constexpr char kMaximizada[] = "zkMaximizadaAoMinimizar";
// Set on a window of the work area once its icon's own restore is watched.
constexpr char kVoltaComoEra[] = "zkVoltaComoEra";

// Keeps the active window of a work area in sight; chooses the window Ctrl+Tab asks for.
class Vigia : public QObject {
public:
    explicit Vigia(QMdiArea& area) : QObject(&area), area_(area) {
        area.viewport()->installEventFilter(this);
        using zk::ui::CadeiaDeTeclas::Lugar;
        zk::ui::CadeiaDeTeclas::Ocupa(Lugar::JanelaEmVista, *this);
        // The area's own filter, which Qt put on the application as it made the area: after
        // this one, which takes Ctrl+Tab from it.
        zk::ui::CadeiaDeTeclas::Ocupa(Lugar::AreaDeTrabalho, area);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Resize:
            // The scroll bars learn the new size after the area has seen it.
            if (obj == area_.viewport())
                Depois();
            return false;
        case QEvent::WindowDeactivate:
            if (obj == area_.window())
                GuardaTeclas();
            return false;
        case QEvent::WindowStateChange:
            if (auto* sub = qobject_cast<QMdiSubWindow*>(obj); sub && sub->mdiArea() == &area_) {
                const Qt::WindowStates antes =
                    static_cast<QWindowStateChangeEvent*>(event)->oldState();
                if (sub->isMinimized() && !(antes & Qt::WindowMinimized)) {
                    sub->setProperty(kMaximizada, bool(antes & Qt::WindowMaximized));
                    VoltaComoEra(*sub);
                }
            }
            return false;
        case QEvent::KeyPress: {
            const auto* tecla = static_cast<QKeyEvent*>(event);
            if (obj != QApplication::focusWidget() || Modificadora(tecla->key()))
                return false;
            if ((tecla->modifiers() & Qt::ControlModifier) &&
                (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) &&
                NaArea(static_cast<QWidget*>(obj))) {
                // A list dropped from a cell closes first, as Esc closes it.
                if (QWidget* lista = QApplication::activePopupWidget(); lista && NaArea(lista))
                    lista->close();
                Vizinha(tecla->key() == Qt::Key_Backtab || (tecla->modifiers() & Qt::ShiftModifier)
                            ? -1
                            : 1);
                return true;
            }
            return Digitado(static_cast<QWidget&>(*obj));
        }
        case QEvent::InputMethod: {
            const auto* texto = static_cast<QInputMethodEvent*>(event);
            if (obj != QApplication::focusWidget() ||
                (texto->commitString().isEmpty() && texto->preeditString().isEmpty()))
                return false;
            return Digitado(static_cast<QWidget&>(*obj));
        }
        default:
            return false;
        }
    }

private:
    // Whether w lies in the area, in a window of its own over it too (a list dropped from a
    // cell).
    bool NaArea(const QWidget* w) const {
        for (; w; w = w->parentWidget())
            if (w == &area_)
                return true;
        return false;
    }
    static bool Modificadora(int tecla) {
        switch (tecla) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
        }
    }
    // Ctrl+Tab (passo 1) or Ctrl+Shift+Tab (-1): the next or the previous window of the area, in
    // the order Janela lists them, chosen as Janela chooses it. Qt's own area went back to the
    // window in front before on a quick press of either.
    void Vizinha(int passo) {
        QList<QMdiSubWindow*> janelas = area_.subWindowList();
        janelas.removeIf([](const QMdiSubWindow* sub) { return !sub->isVisible(); });
        const qsizetype n = janelas.size();
        const qsizetype i = janelas.indexOf(area_.activeSubWindow());
        if (n == 0 || (n == 1 && i == 0))
            return;
        Ativa(*janelas[i < 0 ? 0 : (i + passo + n) % n]);
    }
    // A key or a text typed into alvo; true when it is dropped.
    bool Digitado(QWidget& alvo) {
        QMdiSubWindow* sub = area_.activeSubWindow();
        if (!sub || !sub->isAncestorOf(&alvo))
            return false;
        // A window shown as an icon has no place the user sees the typing land in.
        if (Encolhida(*sub) && sub->widget() && sub->widget()->isAncestorOf(&alvo))
            return true;
        if (!TeclasEmVista(*sub))
            Traz(*sub);
        // The key may move where the keys go (an arrow, Enter).
        Depois();
        return false;
    }
    // The icon's own ways back (its restore button, a double click on it, Restaurar in its menu)
    // bring the window back as a normal one: one that was maximised comes back maximised, as
    // Restaura brings it, once its restore is done.
    void VoltaComoEra(QMdiSubWindow& sub) {
        if (sub.property(kVoltaComoEra).toBool())
            return;
        sub.setProperty(kVoltaComoEra, true);
        connect(&sub, &QMdiSubWindow::windowStateChanged, this,
                [&sub](Qt::WindowStates antes, Qt::WindowStates agora) {
                    if ((antes & Qt::WindowMinimized) &&
                        !(agora & (Qt::WindowMinimized | Qt::WindowMaximized)) &&
                        sub.property(kMaximizada).toBool())
                        sub.showMaximized();
                });
    }
    // The main window, active again (a dialog over it closed), gives the keys back to the
    // widget that last had them, or, when that one shows no more (the content of a sheet
    // minimised to an icon), to the next one along its focus chain: a control of another sheet,
    // which would come to the front. The active sheet's icon keeps them instead, as the main
    // window lets them go: the sheet in front stays in front.
    void GuardaTeclas() {
        QMdiSubWindow* sub = area_.activeSubWindow();
        const QWidget* foco = area_.window()->focusWidget();
        if (sub && sub->isVisible() && foco && !foco->isVisible() && sub->isAncestorOf(foco))
            sub->setFocus(Qt::ActiveWindowFocusReason);
    }
    // The active window brought into sight once the event loop turns, where its keys went.
    void Depois() {
        if (pendente_)
            return;
        pendente_ = true;
        QTimer::singleShot(0, this, [this] {
            pendente_ = false;
            if (QMdiSubWindow* sub = area_.activeSubWindow(); sub && !TeclasEmVista(*sub))
                Traz(*sub);
        });
    }

    QMdiArea& area_;
    bool pendente_ = false;
};

} // namespace

QPoint Deslocamento(const QRect& vista, const QRect& janela, int titulo, const QRect& teclas) {
    const int direita = janela.x() + janela.width();
    const int baixo = janela.y() + janela.height();
    // The title bar spans the window's width; it is its top titulo pixels.
    const int x = Eixo(vista.x(), vista.x() + vista.width(),
                       {{teclas.x(), teclas.x() + teclas.width()},
                        {janela.x(), direita},
                        {janela.x(), direita, true}});
    const int y = Eixo(vista.y(), vista.y() + vista.height(),
                       {{teclas.y(), teclas.y() + teclas.height()},
                        {janela.y(), janela.y() + std::min(titulo, janela.height())},
                        {janela.y(), baixo, true}});
    return {x, y};
}

void Traz(QWidget& w) {
    QMdiSubWindow* sub = Moldura(w);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    // A press on the window acts where the user saw it: the window stays under the pointer.
    if (!area || !sub->isVisible() || Encolhida(*sub) ||
        (QApplication::mouseButtons() != Qt::NoButton && sub->underMouse()))
        return;
    QWidget* vista = area->viewport();
    if (vista->rect().contains(sub->geometry()))
        return;
    const QPoint d = DeslocamentoDe(*sub, *vista);
    // The scroll bars move the content the other way; they reach every window in the area.
    if (d.x())
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() - d.x());
    if (d.y())
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - d.y());
}

bool Encolhida(const QMdiSubWindow& sub) {
    return sub.isVisible() && (sub.isMinimized() || (sub.widget() && sub.widget()->isHidden()));
}

void Restaura(QMdiSubWindow& sub) {
    if (!Encolhida(sub))
        return;
    if (sub.isMinimized() && sub.property(kMaximizada).toBool())
        sub.showMaximized();
    else
        sub.showNormal();
}

void Ativa(QMdiSubWindow& sub) {
    Restaura(sub);
    if (QMdiArea* area = sub.mdiArea())
        area->setActiveSubWindow(&sub);
    Traz(sub);
}

void Acompanha(QMdiArea& area) {
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new Vigia(area);
}

bool TeclasEmVista(QMdiSubWindow& sub) {
    QMdiArea* area = sub.mdiArea();
    if (!area || !sub.isVisible())
        return true;
    if (Encolhida(sub))
        return false;
    QWidget* vista = area->viewport();
    if (vista->rect().contains(sub.geometry()))
        return true;
    const QRect v = vista->rect();
    const QRect t = LugarDasTeclas(sub, *vista);
    return t.isEmpty() || (Eixo(v.x(), v.x() + v.width(), {{t.x(), t.x() + t.width()}}) == 0 &&
                           Eixo(v.y(), v.y() + v.height(), {{t.y(), t.y() + t.height()}}) == 0);
}

} // namespace JanelaEmVista
