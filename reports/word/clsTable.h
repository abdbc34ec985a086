/*
 * Declares the table cursor of the Word export, whose public numbers and objWord are set directly
 * or by clsSection::Table before its operations are called.
 */
#pragma once

#include "platform/word/Application.h"

#include <memory>

class clsCell;

// Cursor on table iTable of section iSection.
class clsTable {
public:
    clsTable();
    // Defined in the source file, where clsCell is a complete type.
    ~clsTable();

    short iSection = 0;
    // Add overwrites this with the section's new table count.
    short iTable = 0;
    std::shared_ptr<zk::word::Application> objWord;

    void Add(short iRows, short iCols);
    short Count();
    void ColWidth(short iCol, double Width_cm);
    void SetBorder(int Tipo);
    clsCell& Cell(short iRow, short iCol);
    void AddRow(short BeforeRow, short ModelRow);
    // The column always goes to the right end.
    void AddCol(short BeforeCol);
    void RepeatHeading(short NumberOfRows);
    void RowHeight(short Row, double Height_cm);
    short Cols();
    short Rows();
    void SetAlign(int TipoAlignHorizontal);

private:
    zk::word::Table& Target();
    std::unique_ptr<clsCell> m_cell;
};
