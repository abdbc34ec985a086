/*
 * Adds, turns, measures, moves and deletes sections of the active document, and hands out the
 * table cursor for one of them. Operations on an existing section address it by iSection, while
 * AddSection, AddParagraph and Count do not read that number.
 */
#include "reports/word/clsSection.h"

#include "platform/word/Units.h"
#include "reports/word/WordCodes.h"
#include "reports/word/clsTable.h"

using namespace zk::reports::word;

clsSection::clsSection() : m_table(std::make_unique<clsTable>()) {}
// Defined here because the header only declares clsTable, and unique_ptr needs the complete type
// to destroy it.
clsSection::~clsSection() = default;

void clsSection::AddSection(int Orientation) {
    // Any code but landscape gives a portrait section.
    objWord->ActiveDocument().addSection(Lookup(kOrientation, Orientation) ==
                                                 zk::word::Orientation::Landscape
                                             ? zk::word::Orientation::Landscape
                                             : zk::word::Orientation::Portrait);
}

void clsSection::SetOrientation(int Orientation) {
    if (const auto o = Lookup(kOrientation, Orientation))
        objWord->ActiveDocument().section(iSection).page.setOrientation(*o);
}

short clsSection::Count() {
    return short(objWord->ActiveDocument().sectionCount());
}

// One clsTable serves every call, so a reference kept from an earlier call is re-pointed by the
// next. A 0 keeps the table number last used, even when iSection has changed since.
clsTable& clsSection::Table(short iTable) {
    m_table->objWord = objWord;
    m_table->iSection = iSection;
    if (iTable != 0)
        m_table->iTable = iTable;
    return *m_table;
}

void clsSection::AddParagraph() {
    objWord->ActiveDocument().addParagraph();
}

double clsSection::Height() {
    return zk::word::PointsToCentimeters(
        objWord->ActiveDocument().section(iSection).page.textHeight());
}

double clsSection::Width() {
    return zk::word::PointsToCentimeters(
        objWord->ActiveDocument().section(iSection).page.textWidth());
}

void clsSection::ChangePosition(short ToSection) {
    objWord->ActiveDocument().moveSection(iSection, ToSection);
}

void clsSection::Delete() {
    objWord->ActiveDocument().deleteSection(iSection);
}
