#pragma once

#include "data/mod_Generic.h"

#include <QList>
#include <QString>

#include <functional>

class cls_AvancarVoltar_Alteracao;
class cls_Database;

namespace CelvixLib {
class Celvix;
}

// Sheet operations that the items worksheet and the results sheet share, on their grids.
namespace mod_Planilha {

// Sheet numbers of the revision colouring and the stored widths.
inline constexpr int kPlanilhaItens = 1;
inline constexpr int kPlanilhaResultados = 2;

// The design settings of a sheet's grid, which the sheets create in code: a click or a key
// opens a cell's editor, lists centred, and the sheets' own zoom steps (rows 650 and columns
// 350 twips, the font 2 points). Both sheets draw in Arial, shown through its metric twin.
void AjustaGradePlanilha(CelvixLib::Celvix& flxItem);

// The first grid column from 1 whose header holds the column key; 0 when none does.
int RetornaColunaCampo(const CelvixLib::Celvix& flxItem, const QString& sChaveColuna);

// A frequency or severity picked in row r, column c: fills the row's risk cell from the study's
// risk matrix and colours the cells. True when the edited column is the frequency or the
// severity column (the grid then changed).
bool VerificaAtualizacaoFSR(CelvixLib::Celvix& flxItem, int r, int c, const QString& v);

// The alignment a cell of column c is written with: the one the open study's sheets load it
// with (3 in a centred column, else 0: the column's editor decides).
qint16 AlinhamentoCelula(const CelvixLib::Celvix& flxItem, int c);

// Colours one cell against the previous revision.
void MarcaAlteracaoCelula(CelvixLib::Celvix& flxItem, int r, int c, const QString& texto);
// Writes the risk that follows from row r's frequency and severity into its column colRisco,
// coloured: the current cell stays where the user is, as on no road does the user go there.
void EscreveRisco(CelvixLib::Celvix& flxItem, int r, int colRisco, const QString& risco);
// Cell (r, c) of the items worksheet takes texto from its list or from code: the row's cells
// that follow from it (the risk of a frequency or severity), then the cell's revision colour, as
// a typed text gets. True when the cell was one of the risk's inputs.
bool AlteraCelula(CelvixLib::Celvix& flxItem, int r, int c, const QString& texto);
// Undoes (bVoltar) or redoes a content-change step on the sheet: the cell takes the step's
// text, becomes the current cell and is coloured by its text.
void AplicaAlteracao(CelvixLib::Celvix& flxItem, cls_AvancarVoltar_Alteracao& alteracao,
                     bool bVoltar);
// Colours every live cell against the previous revision.
void MarcaAlteracoesPlanilha(CelvixLib::Celvix& flxItem);

// The grid's column widths and header height, as the study keeps them.
QList<mod_Generic::TamanhoColuna> TamanhosColunas(const CelvixLib::Celvix& flxItem);
double AlturaCabecalho(const CelvixLib::Celvix& flxItem);

// Runs a sheet's save in one transaction: commits when salva gives True, else (or when it
// throws) rolls back and shows the error window iErro with the error's description.
bool SalvaEmTransacao(cls_Database& db, int iErro, const std::function<bool()>& salva);

// Writes the editable cells of every live row of the results sheet, then its widths, all in
// one transaction. False, after the error window, leaves the study as it was.
bool SalvaDadosResultado(const CelvixLib::Celvix& flxItem);

} // namespace mod_Planilha
