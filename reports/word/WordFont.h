#pragma once

#include "platform/word/Document.h"

#include <QString>

#include <optional>

namespace zk::reports::word {

// What one SetFont call changes: a blank name and a size of 0 change nothing, and the colour
// only when given (a colour text that is not a colour gives the automatic colour).
struct FontChange {
    QString name;
    int size = 0;
    bool bold = false;
    std::optional<bool> italic; // the writer's own SetFont has no italic
    bool underline = false;
    bool strike = false;
    QString color;
    bool colorWhenBlank = false; // a blank colour still sets the automatic colour

    // Raises ValueOutOfRange for a size the document cannot take.
    void validate() const;
    void applyTo(zk::word::Font& font) const;
};

} // namespace zk::reports::word
