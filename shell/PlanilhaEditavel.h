#pragma once

#include <QString>

class QWidget;

namespace CelvixLib {
class Celvix;
}

// What the find, replace, go-to and symbol windows need of a sheet window (items worksheet,
// results sheet). The sheet's widget implements it; its objectName is its form name.
class PlanilhaEditavel {
public:
    virtual ~PlanilhaEditavel() = default;
    // The sheet's data changed outside its own editing: closing it must ask before dropping it.
    virtual void MarcaNaoSalva() = 0;
    // Cells of row r were written by code (EscritaPlanilha, the one road for it): the sheet is
    // unsaved, and no undo or redo may write an older text beside or over them.
    virtual void EscritaNaoRegistrada(int r) = 0;
    // Writes a text that replaced another in cell (r, c), as the sheet's own editing would
    // (alignment, dependent cells). False when the sheet refused the text: the cell keeps its
    // own. Called through EscritaPlanilha, which then tells the sheet.
    virtual bool EscreveCelula(CelvixLib::Celvix& grade, int r, int c, const QString& texto);
};

namespace mod_Planilha {

// The grid control named "flxItem" of frm; null when frm has none.
CelvixLib::Celvix* GradeDe(QWidget* frm);
// The sheet window that holds w (w itself included); null when none.
QWidget* PlanilhaDe(QWidget* w);
// Marks the sheet that holds w as not saved; nothing when w lies on no sheet.
void MarcaNaoSalva(QWidget* w);
// The window named sNome, without regard to case, a sheet window first; null when none.
QWidget* JanelaPorNome(const QString& sNome);
// Moves the focus on from the focus widget of de's window as Tab (bAdiante) or Shift+Tab do,
// across the whole window: out of a sheet of the work area, whose frame would keep it inside, and
// past the sheets behind the one in front, which are no stops. False when no control takes it.
bool FocoAdiante(QWidget& de, bool bAdiante);

} // namespace mod_Planilha
