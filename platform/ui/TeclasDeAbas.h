#pragma once

#include <QObject>

namespace zk::ui {

// Installed on the application: the keys that turn a tab widget's page (Ctrl+Tab and
// Ctrl+Shift+Tab anywhere in it, Left and Right on its tabs) go only to a page whose tab is
// shown, and to none while the tabs themselves are hidden. Qt went to hidden pages too: the
// new-study wizard shows one page's tab at a time and keeps its own order, and Ctrl+Tab on the
// risk matrix showed the last page with the matrix empty.
class TeclasDeAbas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};

} // namespace zk::ui
