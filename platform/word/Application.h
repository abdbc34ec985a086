#pragma once

#include "platform/word/Document.h"

#include <QString>

#include <memory>

namespace zk::word {

// The word processor the report writer drives: one active document at a time.
class Application {
public:
    // The version this layer reports: colours are written as colours, never as colour indexes,
    // and layout tables of headers and footers take percentage widths.
    static constexpr auto kVersion = "16.0";

    QString Version() const { return QString::fromLatin1(kVersion); }
    // A new document, which becomes the active one.
    Document& AddDocument();
    // Raises NoDocument when no document is open.
    Document& ActiveDocument();
    bool HasDocument() const { return bool(m_document); }
    void CloseActiveDocument() { m_document.reset(); }

private:
    std::unique_ptr<Document> m_document;
};

} // namespace zk::word
