#pragma once

#include <QObject>

namespace zk::ui {

// Installed on the application, watches what a paste puts into the text boxes of every form.
// Qt 6.4's multi-line boxes read the first format of a paste without checking there is one, and
// an X display's empty clipboard or selection (a fresh login, one just cleared, an owner that
// quit) offers none: a paste from it would end the program. Each road that pastes into such a
// box is dropped when the buffer that road reads holds nothing: a key taken for Paste
// (Ctrl+Shift+Insert reads the selection), the middle button (the selection) and the context
// menu's paste (the clipboard, as it is when chosen). A drop Qt already refuses when it holds
// nothing.
// One-line boxes get ValidadorUmaLinha, so a paste there stays on one line.
class ColagemSegura : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};

} // namespace zk::ui
