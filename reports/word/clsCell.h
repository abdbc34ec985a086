#pragma once

#include "platform/word/Application.h"

#include <QString>

#include <memory>

// Cursor on cell (iRow, iCol) of table iTable of section iSection; the whole-table operations
// ignore the row and column.
class clsCell {
public:
    short iSection = 0;
    short iTable = 0;
    short iRow = 0;
    short iCol = 0;
    std::shared_ptr<zk::word::Application> objWord;

    // wdColor is a colour index that this writer never needs: colours are written as colours.
    void BackColor(const QString& sColor, int wdColor = 0);
    void BackColorTable(const QString& sColor, int wdColor = 0);
    void SetText(const QString& sText);
    QString GetText();
    void MergeCell(short iEndRow, short iEndCol);
    void SetFont(const QString& FontName, int FontSize, bool FontBold, bool FontItalic,
                 bool FontUnderline, bool FontStrike, const QString& Color);
    void SetFontTable(const QString& FontName, int FontSize, bool FontBold, bool FontItalic,
                      bool FontUnderline, bool FontStrike, const QString& Color);
    void SetAlign(int TipoAlignHorizontal, int TipoAlingnVertical);
    void SetAlignTable(int TipoAlignHorizontal, int TipoAlingnVertical, short iCol = 0,
                       short iRow = 0);
    // The cell shows the page of a bookmark set with clsWord::BookmarkPage.
    void SetPageReference(const QString& Bookmark);

private:
    zk::word::Document& Doc();
    zk::word::Table& TargetTable();
    zk::word::Cell& Target();
};
