/*
 * Checks the arithmetic that decides how far a window must move to be seen, on plain rectangles,
 * so no window is ever created. Each case gives the window, the rectangle of its keys and the
 * expected move.
 */
#include "shell/JanelaEmVista.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A work area showing 600 x 400 of its content; title bars 24 pixels high.
TEST(AWindowBroughtIntoSight, MovesAsLittleAsItsKeysThenItsTitleBarThenItsWholeAsk) {
    const QRect vista(0, 0, 600, 400);
    struct Caso {
        const char* nome;
        QRect janela;
        QRect teclas;
        QPoint deslocamento;
    };
    // The expected move is what gets added to the window's position. In the first case the right
    // edge is 820 + 560 = 1380, so it moves 1380 - 600 = 780 to the left. In the second the keys
    // end at 1200 + 130 = 1330, hence -730, and in the fourth they end at 700 + 29 = 729, hence
    // 400 - 729 = -329.
    const Caso casos[] = {
        {"a window that fits, beyond the right edge: whole, at that edge",
         {820, 0, 560, 380},
         {870, 60, 130, 29},
         {-780, 0}},
        {"wider than the area, its keys at its far right: they come in at the right edge",
         {0, 0, 1400, 380},
         {1200, 60, 130, 29},
         {-730, 0}},
        {"over the whole area, its keys in sight: its title bar comes in from its left end",
         {-300, -50, 1400, 900},
         {100, 100, 130, 29},
         {300, 50}},
        {"taller than the area, its keys far below: the keys come in, not the title bar",
         {0, 0, 500, 900},
         {50, 700, 130, 29},
         {0, -329}},
        {"keys nowhere in particular, partly beyond the left edge",
         {-100, 0, 500, 300},
         {},
         {100, 0}},
        {"in sight already", {10, 10, 500, 300}, {50, 60, 130, 29}, {0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QPoint d = JanelaEmVista::Deslocamento(vista, c.janela, 24, c.teclas);
        EXPECT_EQ(d, c.deslocamento) << d.x() << "," << d.y();
    }
}

} // namespace
