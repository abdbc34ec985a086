/*
 * Carries a report document from creation to saving: StartDoc adds it to the application, the
 * font, margin, body, section and header/footer calls fill it, and SaveAs settles its fields and
 * writes it. The work goes to objWord's active document, so StartDoc comes before the calls that
 * fill or save. The insertion point's font is shared state: SetFont changes it, and InsertFile
 * passes it on to the body. The section and header/footer cursors receive objWord each time they
 * are handed out.
 */
#include "reports/word/clsWord.h"

#include "platform/ui/MsgBox.h"
#include "platform/word/RichText.h"
#include "platform/word/Units.h"
#include "platform/word/WordError.h"
#include "reports/word/WordCodes.h"
#include "reports/word/WordFont.h"
#include "reports/word/clsHeaderFooter.h"
#include "reports/word/clsSection.h"
#include "reports/word/mod_WordExport.h"

using namespace zk::reports::word;

clsWord::clsWord()
    : objWord(mod_WordExport::CriaObjetoWord(0)), m_section(std::make_unique<clsSection>()),
      m_headerFooter(std::make_unique<clsHeaderFooter>()) {}

clsWord::~clsWord() {
    // objWord is a public pointer and may be empty by now.
    if (objWord)
        objWord->CloseActiveDocument();
}

void clsWord::StartDoc(int Orientation) {
    zk::word::Document& doc = objWord->AddDocument();
    zk::word::PageSetup& page = doc.section(1).page;
    // The sides are given upright, so the orientation has to be applied after them.
    page.width = zk::word::CentimetersToPoints(zk::word::kA4WidthCm);
    page.height = zk::word::CentimetersToPoints(zk::word::kA4HeightCm);
    // Any code but portrait gives a landscape first section.
    page.setOrientation(Lookup(kOrientation, Orientation) == zk::word::Orientation::Portrait
                            ? zk::word::Orientation::Portrait
                            : zk::word::Orientation::Landscape);
}

// An Index of 0 keeps the section number last used.
clsSection& clsWord::Section(short Index) {
    m_section->objWord = objWord;
    if (Index != 0)
        m_section->iSection = Index;
    return *m_section;
}

void clsWord::InsertFile(const QString& sBody, bool NewSection) {
    zk::word::Document& doc = objWord->ActiveDocument();
    // AddSection reads no section number, so 0 serves here and leaves the shared cursor where the
    // caller had it. The section is added before lastSection() is read, so the body is measured
    // against the new one.
    if (NewSection)
        Section(0).AddSection(1);
    // A picture is given the text's width of the section the body goes into.
    doc.insertParagraphs(zk::word::ParagraphsFromRichText(sBody, doc, doc.selectionFont,
                                                          doc.lastSection().page.textWidth()));
}

clsHeaderFooter& clsWord::ConfigureHeaderFooter() {
    m_headerFooter->objWord = objWord;
    return *m_headerFooter;
}

void clsWord::SetFont(const QString& FontName, int FontSize, bool FontBold, bool FontUnderline,
                      bool FontStrike, const QString& Color) {
    zk::word::Document& doc = objWord->ActiveDocument();
    // nullopt leaves the insertion point's italic as it is, and the closing true turns a blank
    // colour into the automatic one.
    FontChange change{FontName,      FontSize,   FontBold, std::nullopt,
                      FontUnderline, FontStrike, Color,    true};
    change.validate();
    change.applyTo(doc.selectionFont);
}

void clsWord::SetDocumentFont(const zk::word::Font& font) {
    zk::word::Document& doc = objWord->ActiveDocument();
    doc.font = font;
    doc.selectionFont = font;
}

zk::word::Font clsWord::SelectionFont() {
    return objWord->ActiveDocument().selectionFont;
}

void clsWord::SetSelectionFont(const zk::word::Font& font) {
    objWord->ActiveDocument().selectionFont = font;
}

void clsWord::SetMargin(int Margin, float Value_Centimeters) {
    zk::word::Document& doc = objWord->ActiveDocument();
    const auto which = Lookup(kMargin, Margin);
    if (!which)
        return;
    const double points = zk::word::CentimetersToPoints(Value_Centimeters);
    // The first pass only checks and the second writes, so a margin that fits one section but not
    // another changes neither.
    for (const zk::word::Section& s : doc.sections) {
        const bool across = *which == Margin::Left || *which == Margin::Right;
        // The room is the text's extent plus the margin being replaced. With 450 pt of text and a
        // left margin of 70 pt it is 520: a new left margin of 519 pt passes and 520 raises, as no
        // text width would remain.
        const double room =
            across ? s.page.textWidth() + (*which == Margin::Left ? s.page.left : s.page.right)
                   : s.page.textHeight() + (*which == Margin::Top ? s.page.top : s.page.bottom);
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(points >= 0 && points < room))
            throw zk::word::WordError(
                zk::word::WordError::ValueOutOfRange,
                QStringLiteral("Valor fora do intervalo (margem: %1 cm).").arg(Value_Centimeters));
    }
    for (zk::word::Section& s : doc.sections) {
        switch (*which) {
        case Margin::Left:
            s.page.left = points;
            break;
        case Margin::Right:
            s.page.right = points;
            break;
        case Margin::Top:
            s.page.top = points;
            break;
        case Margin::Bottom:
            s.page.bottom = points;
            break;
        }
    }
}

short clsWord::PageNumber() {
    return short(objWord->ActiveDocument().estimatePages());
}

bool clsWord::SaveAs(const QString& FileName) {
    zk::word::Document& doc = objWord->ActiveDocument();
    // Unlinking goes before the refresh, so the results are worked out on the headers and footers
    // as they will be saved. Both steps stand outside the loop: a retry does not repeat them, and
    // they stay done when the user gives up.
    doc.unlinkHeadersFooters();
    doc.refreshFieldResults(0); // every section at once: one page estimate
    // Repeats until a save succeeds or the user cancels. Only a WordError leads to the question;
    // any other exception leaves the function.
    for (;;) {
        try {
            doc.save(FileName);
            return true;
        } catch (const zk::word::WordError& e) {
            const int answer = zk::ui::MsgBox(
                e.Description + QStringLiteral("\r\n\r\n") +
                    QStringLiteral("Você pode estar com este arquivo aberto. Caso isto ocorra, "
                                   "feche-o antes de continuar"),
                zk::ui::vbOKCancel | zk::ui::vbExclamation, QString::fromLatin1(zk::ui::kAppTitle));
            if (answer != zk::ui::vbOK)
                return false;
        }
    }
}

void clsWord::AtualizaCamposCabecalhoRodape(short iSection) {
    objWord->ActiveDocument().refreshFieldResults(iSection);
}

int clsWord::WordVersion() {
    // Reads the first two characters as the number: "16.0" gives 16.
    return objWord->Version().left(2).toInt();
}

void clsWord::DeleteLastPage() {
    objWord->ActiveDocument().deleteLastPage();
}

QString clsWord::BookmarkPage() {
    zk::word::Document& doc = objWord->ActiveDocument();
    // The counter is raised before use and lasts as long as this object, so the names run
    // ZkPagina1, ZkPagina2 and do not start again with a new document.
    const QString name = QStringLiteral("ZkPagina%1").arg(++m_bookmarks);
    doc.addBookmark(name);
    return name;
}
