#pragma once

#include <span>

namespace CelvixLib {

// The persisted properties of the control, in the order they are loaded and saved.
struct PersistedProperty {
    enum class Kind { Bool, Text, Int32, Int16, Font };
    const char* property; // the Q_PROPERTY set on load
    const char* loadName; // bag name read
    const char* saveName; // bag name written (bags compare names without regard to case)
    Kind kind;
    int intDefault;          // Bool, Int32, Int16: default when the key is missing
    const char* textDefault; // Text: default when the key is missing
};

std::span<const PersistedProperty> persistedProperties();

} // namespace CelvixLib
