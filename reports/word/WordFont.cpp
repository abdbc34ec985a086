/*
 * Checks a requested font change, then writes it over an existing font field by field. validate
 * touches no font, so calling it before the first applyTo leaves the document unchanged when a
 * size is refused.
 */
#include "reports/word/WordFont.h"

#include "platform/word/Units.h"
#include "platform/word/WordError.h"

namespace zk::reports::word {

namespace {
constexpr int kMaxFontSize = 1638;
}

void FontChange::validate() const {
    if (size < 0 || size > kMaxFontSize)
        throw zk::word::WordError(
            zk::word::WordError::ValueOutOfRange,
            QStringLiteral("Valor fora do intervalo (tamanho da fonte: %1).").arg(size));
}

void FontChange::applyTo(zk::word::Font& font) const {
    if (!name.trimmed().isEmpty())
        font.name = name.trimmed();
    if (size != 0)
        font.size = size;
    // Bold, underline and strike have no unset state: false clears them.
    font.bold = bold;
    if (italic)
        font.italic = *italic;
    font.underline = underline;
    font.strike = strike;
    if (colorWhenBlank || !color.trimmed().isEmpty())
        font.color = zk::word::ColorFromBgrText(color);
}

} // namespace zk::reports::word
