#pragma once

#include "platform/word/Application.h"

#include <QByteArray>
#include <QString>

#include <memory>

class clsSection;
class clsHeaderFooter;

// Writes a report as a Word document. The section and header/footer objects it hands out are
// cursors: one shared object each, re-pointed by number on every request. Operations on a
// section, table, row or cell that does not exist raise zk::word::WordError.
class clsWord {
public:
    clsWord();
    ~clsWord();
    clsWord(const clsWord&) = delete;
    clsWord& operator=(const clsWord&) = delete;

    std::shared_ptr<zk::word::Application> objWord;

    void StartDoc(int Orientation);
    clsSection& Section(short Index);
    // Inserts a stored rich-text body at the insertion point, after a new portrait section
    // when NewSection is true.
    void InsertFile(const QString& sBody, bool NewSection);
    clsHeaderFooter& ConfigureHeaderFooter();
    void SetFont(const QString& FontName, int FontSize, bool FontBold, bool FontUnderline,
                 bool FontStrike, const QString& Color);
    // The document's own font (its Normal style), which every text and paragraph mark without a
    // font of its own takes; the insertion point stands in it.
    void SetDocumentFont(const zk::word::Font& font);
    // The font at the insertion point, which the texts and paragraphs written there take, and
    // that font given back whole.
    zk::word::Font SelectionFont();
    void SetSelectionFont(const zk::word::Font& font);
    void SetMargin(int Margin, float Value_Centimeters);
    short PageNumber();
    // False when the user gave up after a failed save; the target is then as it was.
    bool SaveAs(const QString& FileName);
    void AtualizaCamposCabecalhoRodape(short iSection);
    int WordVersion();
    void DeleteLastPage();

    // Marks the insertion point with a bookmark and returns its name; a cell that shows a page
    // reference to it (clsCell::SetPageReference) shows the page the reader lays it on.
    QString BookmarkPage();

private:
    std::unique_ptr<clsSection> m_section;
    std::unique_ptr<clsHeaderFooter> m_headerFooter;
    int m_bookmarks = 0;
};
