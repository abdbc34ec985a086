/*
 * Adds tables to the document and changes their sizes, borders, rows and alignment, finding the
 * table again from iSection and iTable whenever one is needed. Add sets iTable from the section's
 * table count, so the calls after it work on the new table. Cell copies this cursor's numbers into
 * one shared clsCell.
 */
#include "reports/word/clsTable.h"

#include "platform/word/Units.h"
#include "reports/word/WordCodes.h"
#include "reports/word/clsCell.h"

using namespace zk::reports::word;

clsTable::clsTable() : m_cell(std::make_unique<clsCell>()) {}
clsTable::~clsTable() = default;

zk::word::Table& clsTable::Target() {
    return objWord->ActiveDocument().table(iSection, iTable);
}

void clsTable::Add(short iRows, short iCols) {
    zk::word::Document& doc = objWord->ActiveDocument();
    // The result is dropped: the call raises when the section does not exist, before any table is
    // added.
    doc.section(iSection);
    zk::word::Table& added = doc.addTable(iRows, iCols);
    added.rowAlign = zk::word::Align::Center;
    // Relies on kBorder having an entry for code 2, since the lookup is dereferenced at once.
    added.borders.fill(*Lookup(kBorder, 2));
    iTable = short(doc.tables(iSection).size());
}

short clsTable::Count() {
    return short(objWord->ActiveDocument().tables(iSection).size());
}

void clsTable::ColWidth(short iCol, double Width_cm) {
    Target().setColumnWidth(iCol, zk::word::CentimetersToPoints(Width_cm));
}

void clsTable::SetBorder(int Tipo) {
    zk::word::Table& t = Target();
    if (const auto style = Lookup(kBorder, Tipo))
        t.borders.fill(*style);
}

// A reference kept from an earlier call addresses the new cell after the next one.
clsCell& clsTable::Cell(short iRow, short iCol) {
    m_cell->objWord = objWord;
    m_cell->iTable = iTable;
    m_cell->iSection = iSection;
    m_cell->iRow = iRow;
    m_cell->iCol = iCol;
    return *m_cell;
}

void clsTable::AddRow(short BeforeRow, short ModelRow) {
    Target().addRow(BeforeRow, ModelRow);
}

void clsTable::AddCol(short) {
    Target().addColumn();
}

void clsTable::RepeatHeading(short NumberOfRows) {
    zk::word::Table& t = Target();
    // Tested before any row is marked, so a number past the end changes nothing: with 3 rows, 5
    // raises. A number of 0 or less marks no row.
    if (NumberOfRows > t.rowCount())
        t.row(NumberOfRows); // raises: the row does not exist
    for (short r = 1; r <= NumberOfRows; ++r)
        t.row(r).heading = true;
}

void clsTable::RowHeight(short Row, double Height_cm) {
    Target().setRowHeight(Row, zk::word::CentimetersToPoints(Height_cm));
}

short clsTable::Cols() {
    return short(Target().columnCount());
}

short clsTable::Rows() {
    return short(Target().rowCount());
}

void clsTable::SetAlign(int TipoAlignHorizontal) {
    zk::word::Table& t = Target();
    if (const auto align = Lookup(kRowAlign, TipoAlignHorizontal))
        t.rowAlign = *align;
}
