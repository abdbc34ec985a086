#pragma once

#include "platform/word/Document.h"

#include <QString>

#include <vector>

namespace zk::word {

// The paragraphs of a stored rich-text body (Qt rich text): runs with their font, size, bold,
// italic, underline, strike-through and colour, the paragraphs' alignment, and the pictures the
// body itself embeds (data: addresses), a picture wider than maxWidthPt (when given) made that
// wide with its proportions kept. Pictures that refer to files or addresses are dropped, never
// read. Fonts the body leaves open take `base`.
std::vector<Paragraph> ParagraphsFromRichText(const QString& body, Document& doc, const Font& base,
                                              double maxWidthPt = 0);

} // namespace zk::word
