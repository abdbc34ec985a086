#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zk::ui {

// Installed on the application: the menu bar gives the keys back to where they were when it
// took them (Alt and a menu's letter) once it holds them with no menu open and no menu lit. Qt
// gives them back itself as its menus close, but forgets where when the window's activation goes
// to a menu and comes back, as on an X display: the bar kept the keys, the letters typed next
// opened menus instead of reaching the cell being typed in, and Esc gave nothing back.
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
