// The walks that found faults, kept as their steps (a seed would replay another walk as soon as
// the draw changes). Each runs in every methodology whose sheets it fits.
#include "tests/walk/Passeio.h"

#include "gridcontrol/FlexGrid.h"

#include <QCoreApplication>
#include <QTableView>

#include <vector>

namespace zk::test {
namespace {

using KeptWalk = Passeio;

// The walk's own checks, on the roads that once made them cry wolf.

// An undo may change nothing on screen (a move of two empty rows) and still be an undo: the
// redos answer every undo the history took.
TEST_P(KeptWalk, CountsTheUndosTheHistoryTook) {
    static const char* const passos[] = {
        "button tbarItens NOVO",
        "button tbarItens NOVO",
        "button tbarItens REMANEJAR => posicao 4",
        "click 4 1",
        "type abc",
        "key Enter",
        "undo-redo 2",
    };
    Refaz(passos);
}

// A result still being typed when Substituir runs is committed first and replaced like the
// others, not dropped.
TEST_P(KeptWalk, ReplacesAResultStillBeingTyped) {
    static const char* const passos[] = {
        "window results",       "click 1 3", "type \"Causa a\"", "replace Causa Menos todo - menu",
        "button tBarFile Save",
    };
    Refaz(passos);
}

// Salvar Estudo Como saves the sheet in front into the copy, the edit still open on it
// included, as Salvar does: the results sheet the items save builds again shows the item as
// typed there (seed 870007 in HAZOP tradicional). The copy is named as the walk names it.
TEST_P(KeptWalk, CountsSaveAsAsASaveOfTheSheetInFront) {
    const std::string copia = "save-as copia-870007-1." + Extensao(GetParam()).toStdString();
    const std::vector<const char*> passos = {
        "window results",           "type \"Ôx d'Oeste água\"",
        "button tbarRedoUndo UNDO", "menu mnuNavegarDadosEstudo keys",
        "type \"ü Menos\"",         copia.c_str(),
    };
    Refaz(passos);
}

// Inserir Símbolo in a closed revision wrote the symbol into the sheet, which can never be
// saved there: the cell stays as it was.
TEST_P(KeptWalk, KeepsASymbolOffAClosedRevision) {
    static const char* const passos[] = {
        "revision-close => Sim",
        "tree DE 101",
        "click 1 1",
        "menu mnuEditarInserirSimbolo => simbolo 3",
    };
    Refaz(passos);
}

// Inserir Símbolo on the results sheet wrote into an item column, which the results save does
// not store: the symbol showed and was lost.
TEST_P(KeptWalk, KeepsASymbolOffTheResultsSheetsItemColumns) {
    static const char* const passos[] = {
        "window results",
        "click 1 1",
        "key Esc",
        "menu mnuEditarInserirSimbolo => simbolo 3",
    };
    Refaz(passos);
}

// Substituir "from here" on a sheet without items started in the caption row and rewrote the
// column captions.
TEST_P(KeptWalk, ReplacesNoColumnCaption) {
    static const char* const passos[] = {
        "sector-new \"Setor 2\"",
        "tree DE 102",
        "replace a b aqui - menu",
    };
    Refaz(passos);
}

// Inserir Símbolo on a deleted item's row wrote into the row's words, which are never stored.
TEST_P(KeptWalk, KeepsASymbolOffADeletedItem) {
    static const char* const passos[] = {
        "revision-close => Sim",
        "revision-new",
        "tree DE 101",
        "click 1 1",
        "button tbarItens REMOVER => Sim",
        "click 1 1",
        "menu mnuEditarInserirSimbolo => simbolo 3",
    };
    Refaz(passos);
}

// The results sheet of a later revision opened its editor on a deleted item's row and took what
// was typed there, which its save never stores.
TEST_P(KeptWalk, TypesNothingIntoADeletedItemsResults) {
    static const char* const passos[] = {
        "revision-close => Sim",
        "revision-new",
        "tree DE 101",
        "click 1 1",
        "button tbarItens REMOVER => Sim",
        "button tBarFile Save",
        "tree RS 101",
        "click 1 1",
        "key End",
        "type abc",
    };
    Refaz(passos);
}

// Inserir Símbolo offers the codes the Western code page leaves undefined (141 here), shown
// blank; the one chosen went into the cell as a control character, which the next commit took
// away again, so the save stored what the sheet no longer showed.
TEST_P(KeptWalk, InsertsNoControlCharacter) {
    static const char* const passos[] = {
        "click 1 1",
        "menu mnuEditarInserirSimbolo => simbolo 18",
        "type x",
        "button tBarFile Save",
    };
    Refaz(passos);
}

// In a later revision, removing a new item that stood first on the sheet numbered the others from
// the number of the one after it (2, 3, 4 where 1, 2, 3 are due).
TEST_P(KeptWalk, NumbersOnFromARemovedNewFirstItem) {
    static const char* const passos[] = {
        "revision-close => Sim",
        "revision-new",
        "tree DE 101",
        "button tbarItens NOVO",
        "button tbarItens REMANEJAR => posicao 1",
        "click 1 1",
        "button tbarItens REMOVER => Sim",
    };
    Refaz(passos);
}

// Localizar read a cell's stored text while its edit was open: a word the user had just typed
// over was still found there (seed 102067, What-If).
TEST_P(KeptWalk, FindsNoWordTypedOver) {
    static const char* const passos[] = {
        "click 1 1",
        "key Esc",
        "type ü",
        "find Um todo caso menu",
    };
    Refaz(passos);
}

// Alt and a menu's letter while a cell was being typed in committed the edit and closed it: Esc
// gave the keys back to the grid, whose next key replaced the cell's text.
TEST_P(KeptWalk, KeepsTheEditOpenUnderAMenuTheKeysOpened) {
    static const char* const passos[] = {
        "click 1 1",
        "type abc",
        "key Alt+E",
        "type d",
    };
    Refaz(passos);
}

// Left from the start of a cell's text, in the first column, left the editor for the fixed
// number column, where the keys went on unseen (seeds 311020, 311028).
TEST_P(KeptWalk, KeepsTheKeysOutOfTheNumberColumn) {
    static const char* const passos[] = {
        "click 1 1",
        "type abc",
        "key Ctrl+Home",
        "key Left",
    };
    Refaz(passos);
}

// Localizar with the sheet scrolled to its last column found a cell of the first one and left
// it out of sight (seeds 311003, 311026).
TEST_P(KeptWalk, BringsWhatLocalizarFoundIntoSight) {
    static const char* const passos[] = {
        "click 1 1",
        "key Esc",
        "key Ctrl+End",
        "find Um todo - menu",
    };
    Refaz(passos);
}

// The tree's node of a sheet with unsaved edits, its question answered Não: the sheet stayed
// in front and the keys in the tree (seed 1).
TEST_P(KeptWalk, GivesTheKeysBackToASheetKeptOpen) {
    static const char* const passos[] = {
        "click 1 1", "type abc", "key Right", "tree DE 101 => Não", "type d",
    };
    Refaz(passos);
}

// The wheel over the caption row scrolled the captions alone, a row of data up under them in
// place of the captions, over cells that stayed where they were (seed 8 in FMEA, cut down to its
// wheel).
TEST_P(KeptWalk, ScrollsTheCaptionsOnlyWithTheirCells) {
    static const char* const passos[] = {
        "wheel captions down 3 874 333",
    };
    Refaz(passos);
}

// The items sheet minimised to an icon in front took what was typed next, Enter committing it;
// Janela left the icon as it was, and the tree's node kept by its question too (seed 880001 in
// FMEA, cut down to its steps).
TEST_P(KeptWalk, TypesNothingIntoAnIconAndBringsItBackWhenChosen) {
    static const char* const passos[] = {
        "frame minimize icon", "type \"Mais água\"", "key Enter",
        "window items",        "type Menos",         "key Right",
        "frame minimize icon", "tree DE 101 => Não", "type d",
    };
    Refaz(passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalk, testing::Range(1, 8), NomeDaMetodologia);

// The walks on the risk's lists: the HAZOP sheets (severity in column 8, frequency in 9) and
// the PHA sheet (frequency in column 6, severity in 7), which writes its risk whenever one of
// its lists is committed.
class KeptWalkOnRisk : public Passeio {};

// A list still open when an undo commits it brings the risk its entry gives into the row, "ND"
// included; the undo that commits it takes nothing back.
TEST_P(KeptWalkOnRisk, GivesTheRiskOfAListAnUndoCommits) {
    static const char* const hazop[] = {
        "click 1 8", "key Down", "key Enter", "click 1 9", "key Down", "undo-redo 1",
    };
    static const char* const pha[] = {
        "click 1 6", "key Down", "key Enter", "click 1 7", "key Down", "undo-redo 1",
    };
    if (GetParam() == 3)
        Refaz(pha);
    else
        Refaz(hazop);
}

// Inserir Símbolo on a list's cell (the HAZOP sheets' severity, column 8) appended the symbol
// to the entry chosen, a value the list does not hold.
TEST_P(KeptWalkOnRisk, KeepsASymbolOutOfAList) {
    static const char* const hazop[] = {
        "click 1 8",
        "key Down",
        "key Enter",
        "menu mnuEditarInserirSimbolo => simbolo 3",
    };
    static const char* const pha[] = {
        "click 1 6",
        "key Down",
        "key Enter",
        "menu mnuEditarInserirSimbolo => simbolo 3",
    };
    if (GetParam() == 3)
        Refaz(pha);
    else
        Refaz(hazop);
}

// Inserir Símbolo in a text column of the PHA sheet, which then wrote its risk whenever a cell
// changed: the current cell went along to the risk column, which takes no typing (seed 1).
TEST_P(KeptWalkOnRisk, LeavesTheCurrentCellOffTheRiskColumn) {
    static const char* const passos[] = {
        "click 1 1",
        "key Esc",
        "menu mnuEditarInserirSimbolo => simbolo 3",
        "type x",
    };
    Refaz(passos);
}

// Substituir in a text column of the PHA sheet rewrote the row's risk from a frequency and a
// severity that are no categories: "Campo 9" came out empty (seed 560041). The risk follows its
// frequency and severity only.
TEST_P(KeptWalkOnRisk, LeavesTheRiskOfARowReplacedElsewhere) {
    static const char* const passos[] = {
        "sector-new \"Setor 2\"",
        "tree DE 102",
        "menu mnuEditarCopiarItem",
        "tree DE 101",
        "click 2 1",
        "menu mnuEditarColarItem",
        "click 2 11",
        "type água",
        "key Home",
        "replace água Causa todo - menu",
    };
    Refaz(passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkOnRisk, testing::Values(1, 2, 3),
                         NomeDaMetodologia);

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// The walks whose road is the same in every methodology, run on two sheets: the traditional
// HAZOP one (whose new item asks whether it continues the one above) and Check-List's.
class KeptWalkOnTwoSheets : public Passeio {};

// The confirmations and refusals each of these steps must show, one road after another: the
// walk fails a step whose message does not come.
TEST_P(KeptWalkOnTwoSheets, AsksAndRefusesWhereItMust) {
    static const char* const passos[] = {
        "click 1 1",
        "button tbarItens NOVO => Não",
        "click 1 1",
        "button tbarItens REMOVER => Não",
        "menu mnuEstudoDadosDadosRemanejar => posicao 9",
        "button tbarItens REMANEJAR => posicao 1",
        "revision-new",
        "type abc",
        "key Enter",
        "close items => Sim",
        "revision-close => Sim",
        "revision-close",
        "sector-new \"Setor 2\"",
        "tree DE 101",
        "button tbarItens NOVO",
        "novo NOVOCOPIA",
        "button tbarItens REMANEJAR",
        "replace a b todo - menu",
        "revision-new",
        "tree DE 101",
        "click 1 1",
        "button tbarItens REMOVER => Sim",
        "button tbarItens REMOVER",
        "menu mnuEditarCopiarItem",
    };
    // Only the traditional HAZOP sheet asks whether a new item continues the one above.
    std::vector<const char*> caminho(std::begin(passos), std::end(passos));
    if (GetParam() != 2)
        caminho[1] = "button tbarItens NOVO";
    Refaz(caminho);
}

// In a later revision, a new item moved across a deleted item's row and the move undone: the row
// went back by its number to the other side of the deleted item's, and undoing the insertion
// then took the deleted item's row away; redone, the new item came back with the deleted
// item's words in every cell. Whether the item was copied and moved, or inserted at a position.
TEST_P(KeptWalkOnTwoSheets, UndoesAMoveAcrossADeletedItemsRow) {
    static const char* const copiado[] = {
        "revision-close => Sim",
        "revision-new",
        "tree DE 101",
        "button tbarItens REMOVER => Sim",
        "novo NOVOCOPIA",
        "button tbarItens REMANEJAR => posicao 1",
        "button tbarRedoUndo UNDO",
        "button tbarRedoUndo UNDO",
        "button tbarRedoUndo REDO",
    };
    static const char* const posicionado[] = {
        "revision-close => Sim",
        "revision-new",
        "tree DE 101",
        "button tbarItens REMOVER => Sim",
        "novo NOVOPOSICAO => posicao 2",
        "undo-redo 3",
    };
    if (Refaz(copiado))
        Refaz(posicionado);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkOnTwoSheets, testing::Values(2, 7),
                         NomeDaMetodologia);

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// The walks on the list columns of the items sheet, which differ by methodology.
class KeptWalkOnLists : public Passeio {
protected:
    // The sheet's two list columns (Check-List has one).
    std::pair<int, int> Listas() const {
        static const std::pair<int, int> colunas[] = {{0, 0},  {8, 9}, {8, 9}, {6, 7},
                                                      {9, 10}, {8, 9}, {5, 6}, {4, 4}};
        return colunas[GetParam()];
    }
};

// In a later revision an entry picked from a list is a changed cell, coloured as one at once,
// whether the list is left by Enter or Tab, in every list column of every methodology.
TEST_P(KeptWalkOnLists, ColoursAPickInALaterRevision) {
    const auto [a, b] = Listas();
    const std::string pickA = "pick 1 " + std::to_string(a) + " 1 keys Enter";
    const std::string pickB = "pick 2 " + std::to_string(b) + " 0 keys Tab";
    const char* const passos[] = {
        "revision-close => Sim", "revision-new", "tree DE 101", pickA.c_str(), pickB.c_str(),
    };
    Refaz(passos);
}

// A sheet's list closed its editor the first time its entries were dropped down, by a press on
// it or by Alt+Down, instead of showing them: the focus going into its entries ended the edit.
TEST_P(KeptWalkOnLists, DropsTheListDownTheFirstTime) {
    const auto [a, b] = Listas();
    const std::string pickA = "pick 1 " + std::to_string(a) + " 1 drop Enter";
    const std::string pickB = "pick 2 " + std::to_string(b) + " 0 mouse Enter";
    const char* const passos[] = {pickA.c_str(), "reload items-first", pickB.c_str()};
    Refaz(passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkOnLists, testing::Range(1, 8), NomeDaMetodologia);

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// The walks of the FMEA sheets, whose column 5 holds the failure categories.
class KeptWalkFmea : public Passeio {};

// A click on the failure-category column of a closed revision's sheet opened the checklist and
// wrote its choice into a sheet that can never be saved: the checklist no longer opens there.
TEST_P(KeptWalkFmea, OpensNoCategoryChecklistInAClosedRevision) {
    static const char* const passos[] = {
        "revision-close => Sim",
        "tree DE 101",
        "click 1 5",
    };
    Refaz(passos);
}

// A click on row 2's failure categories while row 1's editor was open: the commit grew row 1
// before the press was placed, and the categories ticked went into row 1.
TEST_P(KeptWalkFmea, WritesTheCategoriesIntoTheRowClicked) {
    static const char* const passos[] = {
        "click 1 4",
        "button tbarFMEA MODOS => modos 0 0 Mais",
        "type \"Causa válvula\"",
        "click 2 5 => categorias 101",
    };
    Refaz(passos);
}

// Inserir Símbolo on a column only a dialog fills (the failure categories, which the checklist
// writes as codes) appended the symbol to a code.
TEST_P(KeptWalkFmea, KeepsASymbolOffADialogsColumn) {
    static const char* const passos[] = {
        "click 1 5 => categorias 100",
        "menu mnuEditarInserirSimbolo => simbolo 3",
    };
    Refaz(passos);
}

// Edits committed in the items sheet as the results came forward grew its rows behind them:
// back in front, the items sheet's current cell was out of sight (seed 311038, whole: shorter
// roads grow no row far enough).
TEST_P(KeptWalkFmea, ShowsTheCurrentCellOfASheetBroughtBack) {
    static const char* const passos[] = {
        "button tbarRedoUndo UNDO",
        "key Del",
        "type k",
        "replace válvula Mais todo - key",
        "click 1 4",
        "button tbarFMEA MODOS => modos 0 1 \"d'Oeste água ü\"",
        "tree RS 101",
        "type \"12,5 Causa\"",
        "key Ctrl+Home",
        "key Backspace",
        "click 1 3",
        "key Ctrl+X",
        "window items",
        "tree DE 101 => Sim",
        "key Alt+N",
        "type d'Oeste",
        "menu mnuNavegarDadosEstudo keys => Não",
        "revision-new",
        "key End",
        "button tbarItens NOVO => Sim",
        "key Backspace",
        "revision-close => Sim ; Sim ; Sim",
        "revision 0",
        "clipboard-empty",
        "tree-keys DE 101",
        "click 1 8",
        "undo-redo 2",
        "key Ctrl+X",
        "click 2 4",
        "revision-new",
        "sector-go => setor cancelar",
        "sector-go => setor cancelar",
        "tree RS 101",
        "button tbarRedoUndo UNDO",
        "type \"k água água\"",
        "tree RS 101 => Sim",
        "reload items-first",
        "undo-redo 3",
        "button tbarRedoUndo UNDO",
        "key Alt+X",
        "key Alt+D",
        "click 2 2",
        "click 2 1",
        "button tbarRedoUndo UNDO",
        "click 3 2",
        "button tbarRedoUndo UNDO",
        "key Shift+Right",
        "type Menos",
        "type \"k \\\"x\\\" d'Oeste\"",
        "click 3 4",
        "key Esc",
        "menu mnuArquivoSalvar1",
        "key Ctrl+C",
        "revision-close => Não",
        "type Mais",
        "key Del",
        "key Alt+Down",
        "click 2 4",
        "replace Causa válvula todo - menu",
        "click 3 3",
        "close results => Sim",
        "tree DE 101",
        "sector-new \"Setor 2 a\"",
        "key Ctrl+V",
        "key Ctrl+X",
        "type \"ü água\"",
        "key End",
        "key Ctrl+C",
        "click 2 6",
        "type \"\\\"x\\\" Menos\"",
        "tree DE 101 => Não",
        "click 3 17",
        "tree DE 101 => Sim",
        "click 3 17",
        "undo-redo 2",
        "key Alt+F",
        "sector-new \"Setor 2 ÁÉÍÓÚ\"",
        "replace ção ÁÉÍÓÚ todo caso menu",
        "menu mnuArquivoSalvar1",
        "tree RS 101",
        "type \"válvula 12,5\"",
        "close results => Sim",
        "type \"\\\"x\\\" \\\"x\\\" \"",
        "button tbarItens REMOVER => Não",
        "key Ctrl+X",
        "type \"12,5 Ôx Mais\"",
        "type Ôx",
        "find Ôx todo - menu",
        "click 3 13",
        "undo-redo 1",
        "key Alt+T",
        "button tbarRedoUndo REDO",
        "type \"Mais ÁÉÍÓÚ\"",
        "key Ctrl+Right",
        "button tbarItens REMOVER => Não",
        "type \"válvula ÁÉÍÓÚ \"",
        "type \"Causa ÁÉÍÓÚ \\\"x\\\"\"",
        "key Alt+R",
        "tree RS 101",
        "button tbarRedoUndo UNDO",
        "type a",
        "key Tab",
        "window items",
    };
    Refaz(passos);
}

// An edit in the far columns committed by the question of the tree's node, answered Não: the
// sheet kept the keys, its current cell out of sight (seed 311138, whole: the edit alone grows
// no row far enough).
TEST_P(KeptWalkFmea, ShowsTheCurrentCellOfASheetKeptOpen) {
    static const char* const passos[] = {
        "type \"a d'Oeste água\"",
        "menu mnuEditarColarItem",
        "type \"nível d'Oeste d'Oeste\"",
        "tree RS 101",
        "click 2 1",
        "click 3 3",
        "key PgDn",
        "tree RS 101",
        "sector-new \"Setor 2 Menos\"",
        "undo-redo 2",
        "undo-redo 2",
        "key Backspace",
        "click 2 3",
        "type \"a Menos\"",
        "menu mnuArquivoSalvar1",
        "button tbarRedoUndo REDO",
        "button tbarRedoUndo UNDO",
        "type nível",
        "menu mnuNavegarResultados keys => Não",
        "click 1 1",
        "click 2 1",
        "key Shift+Tab",
        "tree RS 101 => Não",
        "click 3 3",
        "click 1 1",
        "click 3 2",
        "button tbarRedoUndo REDO",
        "close results => Sim",
        "key Ctrl+C",
        "click 2 14",
        "type Causa",
        "tree DE 101 => Não",
    };
    Refaz(passos);
}

// Right out of an open editor near the view's right edge moved the current cell onto a column
// barely in sight, and Right out of the next edit onto one wholly out of it, where the typing
// after it went unseen (cut down to four steps). The walk met it on a main window maximised on
// a display 1600 px wide, whose items view ended where column 13 does once the view shows it
// whole; the main window is made as wide as that, where an arrow out of an edit lands on a
// column the view does not show at all.
TEST_P(KeptWalkFmea, BringsTheCellAnArrowOutOfAnEditorMovesToIntoSight) {
    static const char* const passos[] = {
        "click 3 12",
        "key Right",
        "type \"a 12,5 d'Oeste\"",
        "key Right",
    };
    Refaz(passos, [this] {
        QTableView* v = Grade(Folha::Itens)->jvk_oFlexGrid->view();
        const int largura = v->viewport()->width();
        // The columns a view scrolled to show column 13 whole shows with it, from 13 leftwards.
        int ate13 = 0;
        for (int c = 13; c >= 0 && ate13 + v->columnWidth(c) <= largura; --c)
            ate13 += v->columnWidth(c);
        w->resize(w->width() - (largura - ate13), w->height());
        QCoreApplication::processEvents();
        ASSERT_EQ(v->viewport()->width(), ate13);
    });
}

// The items sheet maximised at the end of its scroll, the current cell far from the end,
// minimised and restored: its cells were still laid out for the maximised size as it showed
// again, and the current cell was left out of sight (seed 9414, cut down to its steps).
TEST_P(KeptWalkFmea, ShowsTheCurrentCellOfASheetRestoredFromMinimised) {
    static const char* const passos[] = {
        "tree RS 101",
        "type \"Mais Causa água\"",
        "sector-new \"Setor 2 Mais\"",
        "window items",
        "click 3 9",
        "tree RS 102 => Sim",
        "close results",
        "frame minimize",
    };
    Refaz(passos);
}

// Fim da Planilha only scrolls: the last row comes to the top and the current cell stays on the
// first, out of view as after the wheel. The walk took it for a move of the cell and cried wolf
// (seed 77000, step 4266 of 10,000).
TEST_P(KeptWalkFmea, LetsFimDaPlanilhaScrollTheCurrentCellOutOfView) {
    static const char* const passos[] = {
        "frame restore",
        "frame resize -2000 -2000",
        "button tbarItens NOVO => Não",
        "button tbarItens NOVO => Não",
        "click 1 1",
        "key Esc",
        "menu mnuNavegarFimPlanilha keys",
    };
    Refaz(passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkFmea, testing::Values(4), NomeDaMetodologia);

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// The walks of the "HAZOP tradicional" sheets, whose column 2 opens the deviation wizard.
class KeptWalkHazopTradicional : public Passeio {};

// A click on row 2's Desvio while row 1's Causas editor was open: the commit grew row 1 before
// the press was placed, and the wizard wrote its deviation into row 1.
TEST_P(KeptWalkHazopTradicional, WritesTheDeviationIntoTheRowClicked) {
    static const char* const passos[] = {
        "button tbarItens NOVO",
        "click 1 3",
        "type \"k válvula água Mais válvula Mais\"",
        "click 2 2 => desvio 1 1 \"\"",
    };
    Refaz(passos);
}

// Substituir over a deviation the wizard composed left the current cell on the last cell it
// wrote, the guide word's column, which takes no typing (seed 311000).
TEST_P(KeptWalkHazopTradicional, LeavesTheKeysWhereTheyWereAfterAReplacement) {
    static const char* const passos[] = {
        "click 1 2 => desvio 0 1 \"\"",
        "click 1 4",
        "replace Menos Causa todo - key",
    };
    Refaz(passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkHazopTradicional, testing::Values(2),
                         NomeDaMetodologia);

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// The walks of the What-If sheets.
class KeptWalkWhatIf : public Passeio {};

// The tree's node of the results, answered Não, with an edit open on the items sheet in front:
// the results came forward and the edit, committed as the keys left it, took them back and
// brought the items sheet to the front again, its current cell out of sight (seed 311075, whole).
TEST_P(KeptWalkWhatIf, LeavesTheKeysWithTheSheetTheyWentTo) {
    static const char* const passos[] = {
        "key End",
        "type \"ÁÉÍÓÚ Pressão\"",
        "key Alt+O",
        "type \"Pressão \"",
        "key Ctrl+X",
        "click 1 8",
        "tree DE 101 => Não",
        "type \"a Causa\"",
        "type \"Pressão a \"",
        "type \"\\\"x\\\" k água \"",
        "type \"Menos a Ôx\"",
        "click 3 12",
        "button tbarItens REMOVER => Sim",
        "type \"ü d'Oeste\"",
        "key Alt+O",
        "key Ctrl+X",
        "close items => Sim",
        "click 1 2",
        "key Alt+X",
        "click 3 3",
        "key End",
        "undo-redo 2",
        "key Backspace",
        "tree DE 101",
        "button tBarFile Save",
        "type \"Causa \\\"x\\\" Menos\"",
        "key Left",
        "key Shift+Right",
        "window results",
        "key Backspace",
        "tree DE 101 => Sim",
        "button tBarFile Save",
        "clipboard-empty",
        "key Alt+O",
        "button tbarRedoUndo UNDO",
        "menu mnuEditarCopiarItem",
        "key Alt+J",
        "key Alt+P",
        "undo-redo 2",
        "undo-redo 1",
        "key Ctrl+Right",
        "key Enter",
        "click 2 5",
        "sector-go => setor 0 ok",
        "revision-new",
        "sector-go => setor 0 ok",
        "tree RS 101",
        "save-as copia-311075-1.whf",
        "button tBarFile Save",
        "type 12,5",
        "tree RS 101 => Não",
        "key Alt+U",
        "button tbarRedoUndo UNDO",
        "key Alt+M",
        "tree DE 101",
        "undo-redo 3",
        "key Left",
        "sector-new \"Setor 2 ção\"",
        "replace d'Oeste k aqui - key",
        "click 2 4",
        "key Shift+Tab",
        "click 2 4",
        "clipboard-empty",
        "click 1 5",
        "find Mais todo caso button",
        "menu mnuNavegarDadosEstudo keys",
        "type \"Mais a\"",
        "revision-close => Sim ; Sim",
        "menu mnuNavegarResultados keys",
        "type \"Pressão d'Oeste d'Oeste\"",
        "find ÁÉÍÓÚ aqui - menu",
        "key Alt+V",
        "type \"12,5 ção Mais\"",
        "menu mnuNavegarDadosEstudo keys",
        "tree DE 102",
        "key Ctrl+Home",
        "tree DE 102",
        "window results",
        "revision-close",
        "button tbarRedoUndo UNDO",
        "type \"\\\"x\\\" válvula k\"",
        "type ÁÉÍÓÚ",
        "key Ctrl+X",
        "clipboard-empty",
        "button tbarRedoUndo REDO",
        "menu mnuNavegarDadosEstudo keys",
        "type \"ÁÉÍÓÚ a água\"",
        "key Ctrl+Z",
        "button tBarFile Save",
        "undo-redo 3",
        "key PgDn",
        "button tbarRedoUndo REDO",
        "key End",
        "type \"válvula \\\"x\\\" \"",
        "revision 0",
        "menu mnuNavegarDadosEstudo keys",
        "button tbarItens REMANEJAR",
        "sector-new \"Setor 3 nível\"",
        "type \"Pressão d'Oeste ü\"",
        "type \"ÁÉÍÓÚ a \\\"x\\\"\"",
        "revision 0",
        "sector-new \"Setor 3 Pressão\"",
        "tree DE 102",
        "tree DE 102",
        "button tbarRedoUndo UNDO",
        "button tbarItens NOVO",
        "tree DE 102",
        "key Tab",
        "key Right",
        "key Down",
        "key Ctrl+V",
        "key Ctrl+C",
        "type \"Ôx d'Oeste\"",
        "type \"ção Pressão\"",
        "revision 0",
        "revision 0",
        "menu mnuNavegarResultados keys",
        "key Ctrl+X",
        "button tbarRedoUndo UNDO",
        "key Ctrl+X",
        "tree DE 101",
        "click 3 3",
        "close items",
        "key Ctrl+V",
        "replace ü \"\\\"x\\\"\" aqui - key",
        "sector-go => setor 0 ok",
        "menu mnuNavegarDadosEstudo keys",
        "click 2 4",
        "click 2 3",
        "click 2 4",
        "tree DE 102",
        "undo-redo 2",
        "type água",
        "revision 0",
        "tree RS 102",
        "revision 0",
        "revision 0",
        "menu mnuNavegarFimPlanilha keys",
        "menu mnuNavegarInicioPlanilha keys",
        "revision 0",
        "tree RS 102",
        "menu mnuEditarInserirSimbolo => simbolo 76",
        "sector-new \"Setor 3 ü\"",
        "revision 0",
        "revision 0",
        "tree RS 101",
        "tree RS 102",
        "type \"ÁÉÍÓÚ ü a\"",
        "revision-new",
        "tree-keys RS 102",
        "key Ctrl+End",
        "type \"Mais ÁÉÍÓÚ Pressão \"",
        "menu mnuNavegarFimPlanilha keys",
        "button tbarRedoUndo REDO",
        "replace 12,5 ção todo caso menu",
        "key Tab",
        "revision-new",
        "type \"Ôx Mais Ôx\"",
        "type ü",
        "reload results-first",
        "save-as copia-311075-2.whf",
        "revision 0",
        "revision 1",
        "tree-keys DE 101",
        "menu mnuNavegarResultados keys",
        "key Right",
        "type \"Pressão \"",
        "reload results-first",
        "tree RS 101",
        "click 2 5",
        "key PgDn",
        "type \"ü d'Oeste água\"",
        "button tbarRedoUndo UNDO",
        "key Alt+W",
        "key Ctrl+V",
        "reload results-first",
        "key Alt+K",
        "revision-new",
        "pick 1 5 7 mouse Tab",
        "type Menos",
        "type nível",
        "key PgDn",
        "novo NOVOITEM",
        "revision-new",
        "click 4 4",
        "click 2 4",
        "click 3 5",
        "click 4 1",
        "clipboard-empty",
        "type \"Ôx \"",
        "key Ctrl+Z",
        "button tbarRedoUndo UNDO",
        "revision-new",
        "key Ctrl+C",
        "tree DE 102 => Sim",
        "key Up",
        "key Up",
        "button tbarRedoUndo UNDO",
        "button tbarRedoUndo UNDO",
        "window results",
        "type \"Pressão nível\"",
        "click 2 3",
        "type \"ÁÉÍÓÚ ü a\"",
        "key Ctrl+V",
        "type \"ÁÉÍÓÚ Causa ÁÉÍÓÚ\"",
        "type \"válvula d'Oeste válvula\"",
        "close results => Sim",
        "button tbarWhatIf EVENTOS",
        "button tbarItens REMOVER",
        "type Mais",
        "key Ctrl+End",
        "key Enter",
        "key Ctrl+Home",
        "key Ctrl+C",
        "tree RS 101",
        "sector-new \"Setor 3 válvula\"",
        "key Shift+Tab",
        "tree DE 101",
        "reload items-first",
        "key Esc",
        "button tBarFile Save",
        "menu mnuEstudoDadosDadosExcluirItem => Sim",
        "type válvula",
        "type \"k Pressão\"",
        "key Left",
        "undo-redo 2",
        "close items => Sim",
        "click 1 2",
        "type ü",
        "key Right",
        "undo-redo 2",
        "revision-close => Não",
        "click 2 4",
        "replace Ôx Mais aqui - menu",
        "click 1 1",
        "key Alt+M",
        "sector-go => setor 0 ok",
        "revision 1",
        "menu mnuNavegarResultados keys",
        "reload results-first",
        "button tbarRedoUndo UNDO",
        "key Ctrl+Home",
        "tree RS 101",
        "type \"água d'Oeste\"",
        "undo-redo 1",
        "key Alt+S",
        "click 1 4",
        "type \"ü Pressão nível \"",
        "button tbarRedoUndo UNDO",
        "undo-redo 2",
        "key Home",
        "click 3 4",
        "button tbarRedoUndo UNDO",
        "key Alt+N",
        "key Shift+Right",
        "key Ctrl+End",
        "type \"k Mais a\"",
        "type \"Pressão d'Oeste Causa\"",
        "key Ctrl+V",
        "find d'Oeste todo - key",
        "menu mnuNavegarDadosEstudo keys",
        "click 2 4",
        "sector-new \"Setor 3 Ôx\"",
        "key Shift+Right",
        "type \"Ôx \\\"x\\\" a\"",
        "type \"Causa Ôx ção\"",
        "button tbarWhatIf EVENTOS",
        "save-as copia-311075-3.whf",
        "type \"a Mais\"",
        "tree RS 102 => Não",
    };
    Refaz(passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkWhatIf, testing::Values(6), NomeDaMetodologia);

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// The walks of the HAZOP (knowledge) sheets.
class KeptWalkHazopConhecimento : public Passeio {};

// A list edit left open on the items sheet as the tree's node brought the results forward; the
// items sheet brought back by Janela, then the results again: the items sheet dropped the keys as
// it went behind, and its edit, committed with the keys nowhere, took them back and the items
// sheet to the front, its current cell out of sight (seed 311089, whole).
TEST_P(KeptWalkHazopConhecimento, LeavesTheKeysWithTheSheetBroughtForward) {
    static const char* const passos[] = {
        "menu mnuEditarCopiarItem keys",
        "key Del",
        "type k",
        "type Menos",
        "button tbarRedoUndo REDO",
        "revision-new",
        "key Down",
        "pick 3 8 5 keys Enter",
        "tree RS 101",
        "replace água \"\" todo - key",
        "click 2 1",
        "undo-redo 3",
        "key Ctrl+C",
        "type \"\\\"x\\\" Menos\"",
        "key PgDn",
        "type \"válvula a\"",
        "menu mnuNavegarInicioPlanilha keys",
        "key Right",
        "key Ctrl+Home",
        "window items",
        "click 2 4",
        "replace Menos \"\" aqui - key",
        "tree DE 101 => Sim",
        "revision-close => Não",
        "key Shift+Right",
        "button tbarRedoUndo REDO",
        "button tBarGuiaHazop GUIAS => guia cancelar",
        "type água",
        "click 1 11",
        "tree RS 101",
        "window items",
        "click 2 3",
        "button tbarRedoUndo REDO",
        "click 3 1",
        "button tbarItens REMANEJAR => posicao 1",
        "button tBarFile Save",
        "key Ctrl+End",
        "key Ctrl+X",
        "type \"\\\"x\\\"\"",
        "button tbarRedoUndo UNDO",
        "replace 12,5 a todo - key",
        "menu mnuArquivoSalvar1",
        "click 1 8",
        "menu mnuEditarCopiarItem",
        "tree DE 101",
        "key Alt+J",
        "type \"ÁÉÍÓÚ ü \"",
        "type d'Oeste",
        "menu mnuNavegarDadosEstudo keys => Sim",
        "type \"12,5 \"",
        "key Ctrl+V",
        "key Del",
        "key Left",
        "button tbarRedoUndo REDO",
        "menu mnuArquivoSalvar1",
        "window results",
        "type \"Menos Menos\"",
        "click 1 3",
        "key Ctrl+Z",
        "replace Causa ção todo - key",
        "click 3 3",
        "window items",
        "menu mnuEstudoDadosDadosExcluirItem => Não",
        "type Pressão",
        "key PgUp",
        "key Ctrl+Right",
        "menu mnuEstudoDadosDadosRemanejar keys => posicao cancelar",
        "tree DE 101 => Não",
        "window results",
        "tree RS 101 => Sim",
        "button tbarRedoUndo UNDO",
        "tree RS 101",
        "type ÁÉÍÓÚ",
        "undo-redo 3",
        "menu mnuEditarInserirSimbolo => simbolo 35",
        "key PgDn",
        "click 1 4",
        "click 2 1",
        "button tbarRedoUndo UNDO",
        "click 3 3",
        "click 3 2",
        "click 2 1",
        "type \"nível k\"",
        "click 3 2",
        "click 3 1",
        "type \"Causa Pressão ü \"",
        "tree DE 101 => Não",
        "menu mnuEstudoDadosDadosGuiasHAZOPDesvioPerigo keys => guia 1 1 \"água d'Oeste\" S",
        "find k todo caso button",
        "type \"k a Mais\"",
        "type \"ü d'Oeste\"",
        "key Ctrl+V",
        "button tbarRedoUndo UNDO",
        "button tBarFile Save",
        "click 3 4",
        "replace nível Menos todo - menu",
        "button tbarRedoUndo UNDO",
        "replace válvula \"\\\"x\\\"\" todo - key",
        "revision-close => Não",
        "type válvula",
        "key PgUp",
        "click 2 6",
        "sector-new \"Setor 2 d'Oeste\"",
        "revision-close => Sim ; Não",
        "button tBarGuiaHazop EVENTOS",
        "replace Ôx Pressão aqui - key",
        "button tbarRedoUndo REDO",
        "button tbarRedoUndo UNDO",
        "revision-new",
        "reload results-first",
        "tree DE 101",
        "type ÁÉÍÓÚ",
        "button tbarItens REMOVER => Não",
        "key Esc",
        "type k",
        "type a",
        "type \"água ü\"",
        "key Ctrl+X",
        "window results",
        "button tbarRedoUndo UNDO",
        "type \"Pressão Menos\"",
        "clipboard-empty",
        "button tbarRedoUndo REDO",
        "menu mnuNavegarDadosEstudo keys => Sim",
        "revision-close => Sim ; Não",
        "button tbarRedoUndo UNDO",
        "replace d'Oeste ÁÉÍÓÚ todo - key",
        "button tbarRedoUndo UNDO",
        "click 2 1",
        "key Del",
        "replace ü válvula aqui - menu",
        "button tbarRedoUndo UNDO",
        "tree RS 102 => Sim",
        "close results",
        "key Alt+I",
        "tree DE 101",
        "sector-new \"Setor 3 ção\"",
        "click 3 9",
        "key Ctrl+Home",
        "type \"a nível \"",
        "type \"ü k d'Oeste \"",
        "button tbarItens REMOVER => Sim",
        "type água",
        "key PgDn",
        "type \"d'Oeste \"",
        "key Right",
        "undo-redo 2",
        "button tbarItens REMANEJAR => posicao 2",
        "type \"Causa válvula 12,5\"",
        "button tbarRedoUndo UNDO",
        "menu mnuEditarCopiarItem keys",
        "button tbarRedoUndo UNDO",
        "click 1 4",
        "type \"válvula Ôx\"",
        "click 1 9",
        "menu mnuEditarColarItem",
        "pick 2 9 1 mouse -",
        "key Shift+Right",
        "key Del",
        "button tbarItens NOVO",
        "tree DE 101 => Sim",
        "menu mnuEditarColarItem",
        "button tBarGuiaHazop CAUSAS",
        "click 3 3",
        "menu mnuArquivoSalvar1",
        "type \"ü \"",
        "key Alt+P",
        "sector-go => setor 2 ok ; Sim",
        "menu mnuNavegarDadosEstudo keys",
        "replace d'Oeste \"\" todo caso menu",
        "type \"Ôx Mais\"",
        "reload items-first",
        "clipboard-empty",
        "key Ctrl+Left",
        "menu mnuEstudoDadosDadosGuiasHAZOPEventosConsequencias keys",
        "reload results-first",
        "type \"válvula ÁÉÍÓÚ ção\"",
        "type \"água Ôx\"",
        "button tbarRedoUndo UNDO",
        "type \"nível Menos Mais\"",
        "key End",
        "replace 12,5 \"\\\"x\\\"\" aqui - key",
        "menu mnuEditarColarItem",
        "type \"Menos a k\"",
        "type \"Causa nível a\"",
        "menu mnuNavegarResultados keys",
        "undo-redo 2",
        "replace válvula Mais todo - key",
        "button tbarRedoUndo UNDO",
        "menu mnuNavegarResultados keys",
        "button tbarRedoUndo REDO",
        "revision-new",
        "key Ctrl+C",
        "close results",
        "key Del",
        "type \"d'Oeste ü k\"",
        "button tBarGuiaHazop CAUSAS",
        "tree DE 102",
        "menu mnuNavegarDadosEstudo keys",
        "menu mnuArquivoSalvar1",
        "find ü todo - button",
        "menu mnuEditarInserirSimbolo => simbolo 80",
        "button tbarItens REMANEJAR",
        "button tBarGuiaHazop GUIAS",
        "menu mnuNavegarFimPlanilha keys",
        "key Enter",
        "key Ctrl+C",
        "type 12,5",
        "type Ôx",
        "sector-go => setor 1 enter",
        "tree DE 101",
        "key Shift+Tab",
        "menu mnuArquivoSalvar1",
        "key Ctrl+V",
        "menu mnuEditarInserirSimbolo => simbolo 15",
        "click 1 3",
        "type Menos",
        "click 3 4",
        "revision-new",
        "click 2 2",
        "menu mnuEstudoDadosDadosGuiasHAZOPDesvioPerigo => guia 1 0 \"\"",
        "button tbarRedoUndo UNDO",
        "type 12,5",
        "button tBarFile Save",
        "click 2 7",
        "key PgUp",
        "button tbarItens REMOVER => Sim",
        "type \"Ôx 12,5\"",
        "key Shift+Right",
        "key Alt+I",
        "key Enter",
        "button tBarFile Save",
        "type \"ção Pressão Ôx\"",
        "tree RS 102",
        "key Ctrl+V",
        "button tbarRedoUndo UNDO",
        "type ÁÉÍÓÚ",
        "key Del",
        "button tbarRedoUndo REDO",
        "key PgDn",
        "type Mais",
        "key Ctrl+X",
        "key PgDn",
        "replace ÁÉÍÓÚ \"\" aqui - key",
        "menu mnuArquivoSalvar1",
        "type água",
        "key Alt+E",
        "key Ctrl+End",
        "key Ctrl+V",
        "type k",
        "key Ctrl+End",
        "window items",
        "window results",
    };
    Refaz(passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkHazopConhecimento, testing::Values(1),
                         NomeDaMetodologia);

} // namespace
} // namespace zk::test
