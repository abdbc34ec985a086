#pragma once

#include <QString>

#include <optional>

namespace CelvixLib::LikePattern {

// Matches text against a pattern as the search of the grid reads it: "?" any one character,
// "*" any run (also none), "#" one digit, "[list]" one character of the list (with "a-z"
// ranges), "[!list]" one character not in it, anything else itself, compared by character code.
// No value when the pattern cannot be read (a "[" that never closes, a range running backwards).
std::optional<bool> match(const QString& text, const QString& pattern);

} // namespace CelvixLib::LikePattern
