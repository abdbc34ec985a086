/*
 * Filters the whole application's mouse events by window: a double click in a window no press has
 * reached since construction is swallowed together with the next release.
 */
#include "platform/ui/CliqueDeOutraJanela.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace zk::ui {

CliqueDeOutraJanela::CliqueDeOutraJanela() {
    qApp->installEventFilter(this);
}

CliqueDeOutraJanela::~CliqueDeOutraJanela() {
    qApp->removeEventFilter(this);
}

bool CliqueDeOutraJanela::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) {
        return false;
    }
    // Keyed by top-level window, so a press on one widget also lets through a double click on its
    // neighbour.
    const QWidget* janela = static_cast<QWidget*>(watched)->window();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressionadas_.insert(janela);
        // A new press cancels a release still due, or its own release would be swallowed.
        soltura_ = false;
        return false;
    case QEvent::MouseButtonDblClick:
        if (pressionadas_.contains(janela)) {
            return false;
        }
        soltura_ = true;
        return true;
    case QEvent::MouseButtonRelease:
        // Reading the flag clears it, so one dropped double click costs at most one release.
        return std::exchange(soltura_, false);
    default:
        return false;
    }
}

} // namespace zk::ui
