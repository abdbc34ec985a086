// The whole-item paste ("Colar Todo o Item") and the duplicates that run it, on the items
// worksheet of a study of each methodology open in the main window: what a pasted row holds and
// saves, where the current cell is left, and what undo and redo can still do after it.
#include "platform/ui/MsgBox.h"
#include "tests/commands/PlanilhaCompleta.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using namespace zk;

// The worksheet of two saved items of each methodology.
class WholeItemPaste : public zk::test::PlanilhaCompleta {};

// Colar Todo o Item over an item and "Duplicar último Item (Todo o conteúdo)" after item 2: the
// row takes the copied item's texts and, in "HAZOP tradicional", its deviation's parameter and
// guide word (none when the copied item has none); a cell that continues an item of the
// previous revision keeps that link; the current cell stays where the user left it (the
// duplicate goes to its new row's column 1); the study saves what the sheet shows.
TEST_F(WholeItemPaste, TheRowTakesTheCopiedItemAndKeepsItsLinksAndTheCurrentCell) {
    struct Caminho {
        const char* nome;
        QList<int> metodologias;
        std::function<void(int col)> faz;
        int origem, destino; // item numbers
        bool colunaMantida;  // the current cell is left in the column of the paste, or column 1
        const char* guia;    // the deviation both items save in "HAZOP tradicional"
    };
    const Caminho caminhos[] = {
        {"Colar Todo o Item",
         {1, 2, 3, 4, 5, 6, 7},
         [&](int col) {
             flx->jvk_GoTo(1, 1);
             Faz(23);
             flx->jvk_GoTo(2, col);
             Faz(24);
         },
         1,
         2,
         true,
         "Pressão|Mais"},
        {"Colar Todo o Item of a new item with no deviation",
         {1, 2, 7},
         [&](int col) {
             ui.messageAnswers.push_back(ui::vbNo); // "HAZOP tradicional": not the same item
             Entrada("NOVO");
             flx->jvk_SetValue(3, 1, QStringLiteral("Três"));
             Faz(23);
             flx->jvk_GoTo(1, col);
             Faz(24);
         },
         3,
         1,
         true,
         "|"},
        {"Duplicar último Item (Todo o conteúdo)",
         {1, 2, 3},
         [&](int col) {
             flx->jvk_GoTo(1, col);
             Entrada("NOVOCOPIA");
         },
         2,
         3,
         false,
         "Nível|Menos"},
    };
    for (const Caminho& caminho : caminhos) {
        for (int metodologia : caminho.metodologias) {
            for (bool revisao2 : {false, true}) {
                SCOPED_TRACE(testing::Message() << caminho.nome << " in " << metodologia
                                                << (revisao2 ? ", revision 2" : ""));
                ASSERT_NO_FATAL_FAILURE(Prepara(metodologia, revisao2));
                const int col = ColunaDeTexto();
                ASSERT_GT(col, 1);
                caminho.faz(col);

                qint16 r = 0, c = 0;
                flx->jvk_ReturnPosition(r, c);
                EXPECT_EQ(r, caminho.destino);
                EXPECT_EQ(c, caminho.colunaMantida ? col : 1);
                EXPECT_FALSE(flx->IsEditing());

                const std::string mostrada = Folha();
                gMenu->FazOperacao(3);
                ASSERT_TRUE(itens->bItensSalvos());
                const QHash<QString, Celula> origem = Salvas(caminho.origem);
                const QHash<QString, Celula> destino = Salvas(caminho.destino);
                ASSERT_FALSE(destino.isEmpty());
                for (auto it = destino.cbegin(); it != destino.cend(); ++it) {
                    SCOPED_TRACE(it.key().toStdString());
                    if (TipoSomenteResultado(metodologia, it.key()))
                        continue;
                    EXPECT_EQ(it->texto, origem.value(it.key()).texto);
                    // Items 1 and 2 continue their items of revision "101"; a new item none.
                    EXPECT_EQ(it->ligada, revisao2 && caminho.destino <= 2);
                }
                if (metodologia == 2) {
                    EXPECT_EQ(Guia(destino.value(kDesvio).chave).toStdString(), caminho.guia);
                    EXPECT_EQ(Guia(origem.value(kDesvio).chave).toStdString(), caminho.guia);
                }
                // Read back, the sheet shows what it showed.
                Fecha();
                ComandoFixture::Abre(path);
                AbrePlanilha();
                EXPECT_EQ(Folha(), mostrada);
            }
        }
    }
}

// An edit left open, then a paste or a duplicate: whatever undo and redo do afterwards, the
// sheet only ever shows rows it had, and saves what it shows. A paste over an item cannot be
// undone, nor anything before it; a paste into the item just added goes back with that item.
TEST_F(WholeItemPaste, UndoAndRedoNeverMakeARowThatNeverWas) {
    std::set<std::string> houve; // every state the sheet was in
    struct Caminho {
        const char* nome;
        QList<int> metodologias;
        std::function<void()> faz;
        bool desfazivel; // undo takes the operation back
    };
    const Caminho caminhos[] = {
        {"Colar Todo o Item over the edited item", {1, 2, 3, 4, 5, 6, 7}, [&] { Faz(24); }, false},
        {"Colar Todo o Item into a new item",
         {1, 3, 5},
         [&] {
             Entrada("NOVO");
             Faz(24);
         },
         true},
        // What could be redone goes too: a redo would type over the pasted item.
        {"Colar Todo o Item into a new item after an undone edit",
         {1, 5},
         [&] {
             Entrada("NOVO");
             houve.insert(Folha());
             ASSERT_NO_FATAL_FAILURE(Digita(3, ColunaDeTexto(), "Cinco"));
             houve.insert(Folha());
             itens->OperacaoVoltar();
             houve.insert(Folha());
             flx->jvk_GoTo(3, 1);
             Faz(24);
         },
         false},
        {"Duplicar último Item (Todo o conteúdo)", {1, 2, 3}, [&] { Entrada("NOVOCOPIA"); }, true},
    };
    for (const Caminho& caminho : caminhos) {
        for (int metodologia : caminho.metodologias) {
            SCOPED_TRACE(testing::Message() << caminho.nome << " in " << metodologia);
            ASSERT_NO_FATAL_FAILURE(Prepara(metodologia, false));
            const int col = ColunaDeTexto();
            ASSERT_GT(col, 1);
            flx->jvk_GoTo(1, 1);
            Faz(23);
            houve = {Folha()};
            ASSERT_NO_FATAL_FAILURE(Digita(2, col, "Menos"));
            houve.insert(Folha());
            caminho.faz();
            EXPECT_FALSE(flx->IsEditing());
            DesfazRefaz(houve, caminho.desfazivel);
        }
    }
}

} // namespace
