// The walks that found faults on the roads of the main window's frame, kept as their steps: an
// export into a folder of the user's files, the work area's keys, the frame's controls and
// questions over an edit left open, and a scroll with an edit open. Each runs in every
// methodology.
#include "tests/walk/Passeio.h"

#include <vector>

namespace zk::test {
namespace {

class KeptWalkOnTheFrame : public Passeio {};

// HTML on several pages to "Relatorio.html" in a folder holding the user's Relatorio_2024.html
// and Relatorio_3.html, no report of the name there: the export removed Relatorio_2024.html,
// which no list of the report leads to (seeds 1 and 2 in HAZOP tradicional, at their first
// export).
TEST_P(KeptWalkOnTheFrame, LeavesTheUsersFilesBesideAReportOnSeveralPages) {
    static const char* const passos[] = {
        "export 2 Relatorio.html",
        "export 2 Relatorio.html",
    };
    Refaz(passos);
}

// Ctrl+Tab and Ctrl+Shift+Tab on the items sheet, from its grid and from an edit open on it,
// with the results sheet open behind: nothing changed (seed 2 in FMEA, at step 45).
TEST_P(KeptWalkOnTheFrame, ChoosesTheNextWindowByCtrlTabFromASheet) {
    static const char* const passos[] = {
        "key Ctrl+Tab",
        "key Ctrl+Shift+Tab",
        "type abc",
        "key Ctrl+Tab",
    };
    Refaz(passos);
}

// Typing left open, a control of the frame that does nothing to the sheet or a question
// answered No, typing again: the edit closed and the next keys replaced the cell (seeds 1 in
// FMEA for Recortar, 1 in HAZOP tradicional for the panel's X, 200 in Check-List for Refazer,
// 201 in What-If for the removal, 201 in HAZOP tradicional for the tree). A scroll by the wheel
// commits the edit and leaves the view where it went: it came back to the edited cell (seed 103
// in FMEA, step 323), and did so where the commit grew the row just above the view on several
// lines (seed 77000 in What-If, step 5862).
TEST_P(KeptWalkOnTheFrame, KeepsAnEditOpenThroughTheFramesControlsAndItsScrollWhereItWent) {
    const std::vector<std::vector<const char*>> casos = {
        {"type-across abc def panel-x"},
        {"type-across abc def button tBarFile Cut"},
        {"type-across abc def button tbarRedoUndo REDO"},
        {"type-across abc def button tbarItens REMOVER => Não"},
        {"type-across abc def tree DE 101 => Não"},
        {"main resize -300 0", "main resize -300 0",
         "type-across abc def wheel cells right 1 500 500"},
        {"menu mnuEstudoDadosDadosNovoItem1 keys", "menu mnuEstudoDadosDadosNovoItem1 keys",
         "menu mnuEstudoDadosDadosNovoItem1 keys", "menu mnuEstudoDadosDadosNovoItem1 keys",
         "menu mnuEstudoDadosDadosNovoItem1 keys", "frame restore", "frame resize -200 -120",
         "click 3 1", "type \"Menos Causa k válvula nível d'Oeste água válvula nível Pressão\"",
         "wheel captions down 1 468 839"},
    };
    for (const std::vector<const char*>& passos : casos) {
        SCOPED_TRACE(passos.back());
        Refaz(passos);
    }
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkOnTheFrame, testing::Range(1, 8),
                         NomeDaMetodologia);

} // namespace
} // namespace zk::test
