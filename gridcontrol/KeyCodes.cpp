#include "gridcontrol/KeyCodes.h"

#include <QKeyEvent>

#include <array>
#include <utility>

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

// The keys of the ABNT2 keyboard that are neither letters nor digits, by every symbol they
// type (plain, shifted, with AltGr, or as a dead key), and the shifted and AltGr symbols of
// the digit row, which go down as their digit.
constexpr std::array<std::pair<int, qint16>, 52> kSymbolKeys{{
    {Qt::Key_Apostrophe, 192},
    {Qt::Key_QuoteDbl, 192},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_section, 187},
    {Qt::Key_Dead_Acute, 219},
    {Qt::Key_Dead_Grave, 219},
    {Qt::Key_acute, 219},
    {Qt::Key_QuoteLeft, 219},
    {Qt::Key_BracketLeft, 221},
    {Qt::Key_BraceLeft, 221},
    {Qt::Key_ordfeminine, 221},
    {Qt::Key_Ccedilla, 186},
    {Qt::Key_Dead_Tilde, 222},
    {Qt::Key_Dead_Circumflex, 222},
    {Qt::Key_AsciiTilde, 222},
    {Qt::Key_AsciiCircum, 222},
    {Qt::Key_BracketRight, 220},
    {Qt::Key_BraceRight, 220},
    {Qt::Key_masculine, 220},
    {Qt::Key_Backslash, 226},
    {Qt::Key_Bar, 226},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Semicolon, 191},
    {Qt::Key_Colon, 191},
    {Qt::Key_Slash, 193},
    {Qt::Key_Question, 193},
    {Qt::Key_degree, 193},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_onesuperior, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_twosuperior, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_threesuperior, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_sterling, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_cent, '5'},
    {Qt::Key_Dead_Diaeresis, '6'},
    {Qt::Key_diaeresis, '6'},
    {Qt::Key_notsign, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Space, 32},
    {Qt::Key_Insert, 45},
}};

// The numeric keypad's own codes: digits 96 to 105, then * + - and / as Windows numbers them;
// its comma is the decimal key and its full stop the ABNT2 keypad's second separator.
qint16 keypadCode(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<qint16>(96 + (key - Qt::Key_0));
    }
    switch (key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    case Qt::Key_Period:
        return 194;
    default:
        return 0;
    }
}

// A letter with a diacritic goes down as its base letter (the dead key went down before it).
qint16 baseLetterCode(int key) {
    if (key <= 0 || key > 0xFFFF) {
        return 0;
    }
    const QString decomposed =
        QString(QChar(static_cast<char16_t>(key))).normalized(QString::NormalizationForm_D);
    const QChar base = decomposed.isEmpty() ? QChar() : decomposed.at(0).toUpper();
    if (decomposed.size() > 1 && base >= QLatin1Char('A') && base <= QLatin1Char('Z')) {
        return static_cast<qint16>(base.unicode());
    }
    return 0;
}

} // namespace

qint16 virtualKey(const QKeyEvent* e) {
    const int key = e->key();
    if (const qint16 code = sharedCode(key); code >= 0)
        return code;
    switch (key) {
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return 18;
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
    case Qt::Key_Delete:
        return kDelete;
    default:
        break;
    }
    if (e->modifiers() & Qt::KeypadModifier) {
        if (const qint16 code = keypadCode(key); code != 0)
            return code;
    }
    // Letters and digits share their codes with Qt's keys.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return static_cast<qint16>(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return static_cast<qint16>(112 + (key - Qt::Key_F1));
    }
    for (const auto& [qtKey, code] : kSymbolKeys) {
        if (qtKey == key)
            return code;
    }
    if (const qint16 code = baseLetterCode(key); code != 0)
        return code;
    // Whatever else types a character came without a key of its own.
    return characterCode(e->text()) != 0 ? kPacket : 0;
}

qint16 characterCode(const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    const char16_t ch = text.at(0).unicode();
    if (ch == kBackspace || ch == kTab || ch == kEnter || ch == kEscape) {
        return static_cast<qint16>(ch);
    }
    // Other control characters type nothing a cell shows.
    if (ch < 32 || ch == 127) {
        return 0;
    }
    return static_cast<qint16>(ch);
}

qint16 characterCode(const QKeyEvent* e) {
    if (const qint16 code = sharedCode(e->key()); code >= 0)
        return code;
    if (e->key() == Qt::Key_Delete)
        return 0;
    // A key held with Ctrl is a command (Ctrl+V, Ctrl+C), never typed text, whether the platform
    // gives it a control character (an X display) or the key's own letter (AltGr, Ctrl with Alt,
    // types as usual).
    if ((e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier)
        return 0;
    const qint16 code = characterCode(e->text());
    return code == kBackspace || code == kTab || code == kEnter || code == kEscape ? 0 : code;
}

qint16 shiftState(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    return static_cast<qint16>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                               (m & Qt::AltModifier ? 4 : 0));
}

} // namespace CelvixLib::KeyCodes
