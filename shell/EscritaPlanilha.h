#pragma once

#include <QList>
#include <QPointer>

class PlanilhaEditavel;
class QWidget;
namespace CelvixLib {
class Celvix;
}

// The one road by which code writes into a sheet's cells: a picker's choice, the FMEA
// checklists, the deviation wizard, the critical control point, a symbol, a replacement, a
// pasted item, a click that writes, an item continued from the one above.
//
// Made before the writer reads the cell or shows its window, it commits an edit still open on
// the grid through the sheet's own validation: the editor's text is the change before the
// write's, and it can never be committed over what the writer wrote. Ended (Conclui, or the end
// of its scope), it tells the sheet of each row written (PlanilhaEditavel::EscritaNaoRegistrada:
// the sheet is unsaved and its undo history is taken care of) and, when the text editor was open
// on the writer's own cell, opens it there again on the cell's new text, so typing goes on in the
// cell as before the write.
class EscritaPlanilha {
public:
    // iRow, iCol: the cell the writer acts on, the grid's current one; -1 for a write over the
    // sheet (replace all, a whole row).
    explicit EscritaPlanilha(CelvixLib::Celvix& grade, int iRow = -1, int iCol = -1);
    ~EscritaPlanilha();
    EscritaPlanilha(const EscritaPlanilha&) = delete;
    EscritaPlanilha& operator=(const EscritaPlanilha&) = delete;

    // Writes a text that replaces the cell's as the sheet's own editing would (alignment,
    // revision colour, dependent cells; PlanilhaEditavel::EscreveCelula). False when the sheet
    // refused the text: the cell keeps its own.
    bool Escreve(int iRow, int iCol, const QString& sTexto);
    // Cells of row iRow were written through the grid's own members.
    void Escrita(int iRow);
    // Tells the sheet and opens the editor again; once, and then nothing more.
    void Conclui();

private:
    QPointer<CelvixLib::Celvix> grade_;
    PlanilhaEditavel* planilha_;
    QPointer<QWidget> janela_;
    int iRow_;
    int iCol_;
    bool bReabre_ = false;
    bool bConcluida_ = false;
    QList<int> linhas_;
};
