#pragma once

#include <QObject>

namespace zk::ui {

// Installed on the application, drops a paste into a text box when the clipboard holds nothing.
// Qt 6.4's text boxes read the first format of a paste without checking there is one, and an X
// display's empty clipboard (a fresh login, or one just cleared) offers none: Ctrl+V,
// Shift+Insert or the middle button in any multi-line box would end the program.
class ColagemSegura : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};

} // namespace zk::ui
