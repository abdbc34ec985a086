#pragma once

#include <QString>

#include <functional>

class cls_Database;

namespace CelvixLib {
class Celvix;
}

// Find, replace and go-to on a sheet's grid, without a window.
namespace BuscaGrade {

struct Celula {
    int iRow = 1;
    int iCol = 1;
};

// The grid's pattern that finds sText as typed: its pattern characters stand for themselves.
QString PadraoLiteral(const QString& sText);

// Every occurrence of sProcurar in sTexto replaced by sSubstituir, left to right without
// overlaps; the comparison ignores case unless bDiferenciar.
QString SubstituiOcorrencias(const QString& sTexto, const QString& sProcurar,
                             const QString& sSubstituir, bool bDiferenciar);

// Where "find next" starts: row 1, column 1 for the whole document; otherwise the cell after the
// current one in reading order.
Celula InicioLocalizar(CelvixLib::Celvix& grade, bool bDestePonto);
// Where "replace" starts: row 1, column 1 for the whole document; otherwise the current cell.
Celula InicioSubstituir(CelvixLib::Celvix& grade, bool bDestePonto);

// Finds the next cell holding sText (as typed) from inicio on and makes it current, as a click
// on it. False when there is none.
bool LocalizaProxima(CelvixLib::Celvix& grade, Celula inicio, const QString& sText,
                     bool bDiferenciar);

// Replaces sProcurar in every cell from inicio's row on, each row from inicio's column to the
// last, passing over merged rows and hidden columns as the search does. Each new text goes
// through escreve (row, column, text; false when the sheet refused it) when given, else straight
// into the cell. The current cell stays where it was. The number of cells written.
int SubstituiTodos(CelvixLib::Celvix& grade, Celula inicio, const QString& sProcurar,
                   const QString& sSubstituir, bool bDiferenciar,
                   const std::function<bool(int, int, const QString&)>& escreve = {});

// The first column that replace may change on the results sheet grade: for a PHA study
// (methodology 3) the last columns, of the types "esco0109" and "esco0110"; otherwise column 3;
// never one of the item columns before the first results column.
int ColunaInicialResultados(int iEstudoAtual, cls_Database* estudo, const CelvixLib::Celvix& grade);

// The row of grade whose item number (column 0, trimmed) equals sItem trimmed; 0 when sItem is
// not a number or no row holds it.
int LinhaDoItem(CelvixLib::Celvix& grade, const QString& sItem);

} // namespace BuscaGrade
