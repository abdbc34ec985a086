/*
 * Owns the single active document and hands out references to it, raising an error when there is
 * none.
 */
#include "platform/word/Application.h"

#include "platform/word/WordError.h"

namespace zk::word {

Document& Application::AddDocument() {
    // The document held before is destroyed here, and references to it end with it.
    m_document = std::make_unique<Document>();
    return *m_document;
}

Document& Application::ActiveDocument() {
    if (!m_document)
        throw WordError(WordError::NoDocument,
                        QStringLiteral("Este comando não está disponível porque não há nenhum "
                                       "documento aberto."));
    return *m_document;
}

} // namespace zk::word
