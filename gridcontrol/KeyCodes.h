#pragma once

#include <QString>
#include <QtGlobal>

class QKeyEvent;

namespace CelvixLib::KeyCodes {

// The codes hosts receive in jvkKeyPress: the virtual-key code of a key going down (65 for
// "a", 13 for Enter, 37 to 40 for the arrows), then the character code it types (97 for "a").
// Key codes follow the Brazilian ABNT2 keyboard: its punctuation keys have codes of their own.
constexpr qint16 kBackspace = 8;
constexpr qint16 kTab = 9;
constexpr qint16 kEnter = 13;
constexpr qint16 kEscape = 27;
constexpr qint16 kLeft = 37;
constexpr qint16 kUp = 38;
constexpr qint16 kRight = 39;
constexpr qint16 kDown = 40;
constexpr qint16 kDelete = 46;
// Text an input method commits goes down under this code, one character at a time.
constexpr qint16 kProcessKey = 229;
// A character that comes without a key of its own (typed by a tool, or a symbol no key has).
constexpr qint16 kPacket = 231;

// The virtual-key code of a key, or 0 for a key that has none.
qint16 virtualKey(const QKeyEvent* event);
// The character code the key types, or 0 when it types none (arrows, Delete, F-keys, a key held
// with Ctrl). Characters past 0x7FFF come as negative codes, as a 16-bit signed code holds them.
qint16 characterCode(const QKeyEvent* event);
// The code of the first character of text; 0 for an empty text or a control character other
// than Backspace, Tab, Enter and Esc.
qint16 characterCode(const QString& text);
// The character a character code stands for.
inline QChar characterOf(qint16 code) {
    return QChar(static_cast<char16_t>(static_cast<quint16>(code)));
}
// Shift 1, Ctrl 2, Alt 4.
qint16 shiftState(const QKeyEvent* event);

} // namespace CelvixLib::KeyCodes
