#pragma once

#include "platform/word/Application.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Fills the page header (Tipo 1) or footer (Tipo 2) shown where the insertion point stands,
// through the layout table that Configure lays into it. While sections stay linked to the
// previous one (until the save), that header or footer is the one of every section.
class clsHeaderFooter {
public:
    std::shared_ptr<zk::word::Application> objWord;

    void Configure(int Tipo, short Rows, short Cols, bool WithBorder);
    void SetText(int Tipo, short Row, short Col, const QString& sText);
    void SetPageNofM(int Tipo, int PageDescFormat, short Row, short Col, const QString& PageDesc,
                     const QString& PageOfDesc);
    // The picture's bytes; empty inserts nothing. A size of 0 keeps the picture's proportion
    // in that direction (both 0: its own size); a picture wider than the cell's text is made
    // that wide, its proportions kept.
    void InsertPicture(int Tipo, short Row, short Col, const QByteArray& Picture, double Width_cm,
                       double Height_cm);
    void SetAlign(int Tipo, short Row, short Col, int TipoAlignHorizontal, int TipoAlingnVertical);

private:
    zk::word::Table& LayoutTable(int Tipo);
    zk::word::Cell& LayoutCell(int Tipo, short Row, short Col);
};
