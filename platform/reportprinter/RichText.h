#pragma once

#include "platform/reportprinter/PageModel.h"

#include <QAbstractTextDocumentLayout>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace zk::reportprinter {

// Rich text is laid out at 96 pixels per inch, as the program's editors show it, and drawn
// scaled into the page's twips.
inline constexpr double RichScale = 1440.0 / 96.0;

// A laid-out document for richText (Qt rich text, or plain text), widthTwips wide, with the
// document's current style as its default font.
std::shared_ptr<QTextDocument> MakeRichDocument(const QString& richText, const TextStyle& style,
                                                double widthTwips);

// The lowest line bottom of doc (in its pixels) that lies after top and not below limit; top
// when no line fits.
double RichBreak(const QTextDocument& doc, double top, double limit);

// Calls fn for each block of doc whose top lies in [top, bottom), in order.
template <typename Fn>
void ForEachBlockIn(const QTextDocument& doc, double top, double bottom, Fn fn) {
    const auto* layout = doc.documentLayout();
    for (auto block = doc.begin(); block.isValid(); block = block.next()) {
        const double blockTop = layout->blockBoundingRect(block).top();
        if (blockTop >= top - 0.01 && blockTop < bottom - 0.01)
            fn(block);
    }
}

} // namespace zk::reportprinter
