#include "gridcontrol/KeyCodes.h"

#include <QKeyEvent>

namespace CelvixLib::KeyCodes {

namespace {

// Keys whose virtual-key code and character code are the same; -1 for any other.
qint16 sharedCode(int key) {
    switch (key) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_Escape:
        return kEscape;
    default:
        return -1;
    }
}

} // namespace

qint16 virtualKey(const QKeyEvent* e) {
    if (const qint16 code = sharedCode(e->key()); code >= 0)
        return code;
    switch (e->key()) {
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return kLeft;
    case Qt::Key_Up:
        return kUp;
    case Qt::Key_Right:
        return kRight;
    case Qt::Key_Down:
        return kDown;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return kDelete;
    default:
        // Letters and digits share their codes with Qt's keys.
        if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) {
            return static_cast<qint16>(e->key());
        }
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
            return static_cast<qint16>(e->key());
        }
        if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12) {
            return static_cast<qint16>(112 + (e->key() - Qt::Key_F1));
        }
        return 0;
    }
}

qint16 characterCode(const QKeyEvent* e) {
    if (const qint16 code = sharedCode(e->key()); code >= 0)
        return code;
    if (e->key() == Qt::Key_Delete)
        return 0;
    const QString text = e->text();
    if (text.isEmpty()) {
        return 0;
    }
    const char16_t ch = text.at(0).unicode();
    // Control characters other than those above type nothing a cell shows.
    if (ch < 32 || ch == 127 || ch > 0x7FFF) {
        return 0;
    }
    return static_cast<qint16>(ch);
}

qint16 shiftState(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    return static_cast<qint16>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                               (m & Qt::AltModifier ? 4 : 0));
}

} // namespace CelvixLib::KeyCodes
