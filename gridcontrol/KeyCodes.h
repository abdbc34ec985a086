#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace CelvixLib::KeyCodes {

// The codes hosts receive in jvkKeyPress: the virtual-key code of a key going down (65 for
// "a", 13 for Enter, 37 to 40 for the arrows), then the character code it types (97 for "a").
constexpr qint16 kBackspace = 8;
constexpr qint16 kTab = 9;
constexpr qint16 kEnter = 13;
constexpr qint16 kEscape = 27;
constexpr qint16 kLeft = 37;
constexpr qint16 kUp = 38;
constexpr qint16 kRight = 39;
constexpr qint16 kDown = 40;
constexpr qint16 kDelete = 46;

// The virtual-key code of a key, or 0 for a key that has none.
qint16 virtualKey(const QKeyEvent* event);
// The character code the key types, or 0 when it types none (arrows, Delete, F-keys).
qint16 characterCode(const QKeyEvent* event);
// Shift 1, Ctrl 2, Alt 4.
qint16 shiftState(const QKeyEvent* event);

} // namespace CelvixLib::KeyCodes
