#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zk::ui {

// Installed on the application: once the menu bar holds the keys with no menu open and none lit
// (its menus closed by Esc), it gives them back to the control it took them from (Alt and a
// menu's letter) or, when that control has gone meanwhile (a cell's editor closed), to the
// nearest parent that takes keys; a parent that offers "takeKeys(Qt::FocusReason)" (a grid)
// takes them itself. Qt gives them back itself only while it knows that control, which it no
// longer does once the window's activation went to a menu and came back, as on an X display:
// the bar would keep the keys, and the letters typed next would open menus instead of reaching
// the cell being typed in.
class MenuDevolveTeclas : public QObject {
public:
    explicit MenuDevolveTeclas(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void Confere();

    QPointer<QWidget> origem_; // where the keys were before the menu bar took them
    bool pendente_ = false;
};

} // namespace zk::ui
