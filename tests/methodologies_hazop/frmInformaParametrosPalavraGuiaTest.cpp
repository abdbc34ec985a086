/*
 * Fills a worksheet grid row by row and checks the tree window that groups those rows by item,
 * parameter, guide word and deviation. Each test adds rows first and opens the window afterwards,
 * because the tree is built once, on opening, from the grid as it stands then. Going from a
 * deviation back to its row needs the grid again, so the tests also change the grid under an open
 * window. Nodes are found by their full label, prefix included.
 */
#include "methodologies/hazop/forms/frmInformaParametrosPalavraGuia.h"
#include "tests/methodologies_hazop/DeviationSheet.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using zk::test::DeviationSheet;

// The tree as indented lines, two spaces a level.
QStringList Linhas(const QTreeWidget& arvore) {
    QStringList linhas;
    // A std::function, because the lambda calls itself by name. A node three levels down gets 3 *
    // 2 = 6 blanks before its text.
    std::function<void(QTreeWidgetItem*, int)> desce = [&](QTreeWidgetItem* no, int nivel) {
        for (int i = 0; i < no->childCount(); ++i) {
            linhas << QString(nivel * 2, ' ') + no->child(i)->text(0);
            desce(no->child(i), nivel + 1);
        }
    };
    // The invisible root is only the starting point, so top-level items come out at level 0
    // without indent.
    desce(arvore.invisibleRootItem(), 0);
    return linhas;
}

// Gives the first exact match at any depth, or null when there is none; with equal labels the
// later ones cannot be reached this way.
QTreeWidgetItem* No(const QTreeWidget& arvore, const QString& texto) {
    const QList<QTreeWidgetItem*> achados =
        arvore.findItems(texto, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return achados.isEmpty() ? nullptr : achados.first();
}

class DeviationTree : public DeviationSheet {
protected:
    // Every call builds a new window, so a grid change made between two calls shows in the second
    // tree. It is shown because the tests click at pixel positions and check isVisible().
    std::unique_ptr<frmInformaParametrosPalavraGuia> Abre() {
        auto f = std::make_unique<frmInformaParametrosPalavraGuia>(*flx);
        f->CarregaInformacoes();
        f->show();
        return f;
    }
    static void Clica(frmInformaParametrosPalavraGuia& f, const QString& texto) {
        // A failed ASSERT leaves only this helper, so the calling test still runs on.
        QTreeWidgetItem* no = No(*f.trvItem, texto);
        ASSERT_NE(no, nullptr) << texto.toStdString();
        // Scrolling opens collapsed parents and brings the node into view; without it
        // visualItemRect could give a rectangle that cannot be clicked. That rectangle is in
        // viewport coordinates, hence the click goes to the viewport.
        f.trvItem->scrollToItem(no);
        QTest::mouseClick(f.trvItem->viewport(), Qt::LeftButton, {},
                          f.trvItem->visualItemRect(no).center());
    }
};

TEST_F(DeviationTree, ShowsItemParameterGuideWordAndDeviationOfTheLiveRows) {
    Linha("Bomba", "Pressão", "Mais", "Pressão alta");
    Linha("bomba  ", "Pressão", "Mais", "Pressão muito alta"); // same item, second leaf
    Linha(" Bomba", "Pressão", "Mais", "x");                   // a leading space: another item
    Linha("Válvula", QString(), QString(), "  ");              // no deviation: only its item
    LinhaMesclada("Bomba", "Fluxo", "Mais");                   // a deleted item
    Linha("Válvula", "Pressão", "Mais", "Vazamento");          // its own parameter node
    Linha("Bomba", "Pressão", "Mais", "Pressão alta");         // identical to the first row
    Linha("Tanque", QString(), QString(), "Sem chave");        // an empty hidden value
    auto f = Abre();
    EXPECT_EQ(f->windowTitle(), "Informações de Desvio / Perigo");
    // Items stand in the order the rows first name them. The first MAIS holds three leaves, from
    // the first, second and seventh calls: equal deviations are not merged. "Item:  BOMBA" has two
    // blanks, one from the label and one from the cell. An empty value leaves the bare label with
    // no trailing blank.
    const QStringList esperado = {
        "Item: BOMBA",
        "  Parâmetro: PRESSÃO",
        "    Palavra-Guia: MAIS",
        "      Desvio-Perigo: PRESSÃO ALTA",
        "      Desvio-Perigo: PRESSÃO MUITO ALTA",
        "      Desvio-Perigo: PRESSÃO ALTA",
        "Item:  BOMBA",
        "  Parâmetro: PRESSÃO",
        "    Palavra-Guia: MAIS",
        "      Desvio-Perigo: X",
        "Item: VÁLVULA",
        "  Parâmetro: PRESSÃO",
        "    Palavra-Guia: MAIS",
        "      Desvio-Perigo: VAZAMENTO",
        "Item: TANQUE",
        "  Parâmetro:",
        "    Palavra-Guia:",
        "      Desvio-Perigo: SEM CHAVE",
    };
    EXPECT_EQ(Linhas(*f->trvItem), esperado);

    // Levels 1 to 3 bold in dark blue, blue and bright blue; deviations plain.
    QTreeWidgetItem* item = f->trvItem->topLevelItem(0);
    // One path from the first item down to its first deviation; the first three entries pair with
    // cores by index.
    QTreeWidgetItem* nos[] = {item, item->child(0), item->child(0)->child(0),
                              item->child(0)->child(0)->child(0)};
    const QColor cores[] = {QColor(0, 0, 0x80), QColor(0, 0, 0xC0), QColor(0, 0, 0xFF)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(nos[i]->font(0).bold()) << i;
        EXPECT_EQ(nos[i]->foreground(0).color(), cores[i]) << i;
    }
    EXPECT_FALSE(nos[3]->font(0).bold());
}

TEST_F(DeviationTree, ClickingADeviationOffersToGoToItsItem) {
    Linha("Bomba", "Pressão", "Mais", "Pressão alta");
    Linha("Válvula", "Fluxo", "Nenhum", "Sem fluxo");
    auto f = Abre();
    EXPECT_FALSE(f->cmdIr->isEnabled());
    EXPECT_EQ(f->cmdIr->text(), "Ir para o Item");
    // An empty painel also means that the button must be disabled. Deviations alternate with other
    // nodes, so a number left over from the previous click would be noticed. The last case ends on
    // item 2, which the button then uses.
    const struct {
        const char* no;
        const char* painel;
    } casos[] = {
        {"Desvio-Perigo: SEM FLUXO", "Item número: 2"},
        {"Item: VÁLVULA", ""},
        {"Desvio-Perigo: PRESSÃO ALTA", "Item número: 1"},
        {"Parâmetro: PRESSÃO", ""},
        {"Palavra-Guia: NENHUM", ""},
        {"Desvio-Perigo: SEM FLUXO", "Item número: 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.no);
        Clica(*f, QString::fromUtf8(c.no));
        EXPECT_EQ(f->txtDesc->toPlainText(), QString::fromUtf8(c.no));
        EXPECT_EQ(f->panNumItem->text(), QString::fromUtf8(c.painel));
        EXPECT_EQ(f->cmdIr->isEnabled(), *c.painel != '\0');
    }
    // Puts the cursor away from the target, so that row 2, column 1 can only come from the button.
    flx->jvk_GoTo(1, 3);
    f->cmdIr->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    qint16 row = 0;
    qint16 col = 0;
    flx->jvk_ReturnPosition(row, col);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 1);

    // An item renumbered since the tree was built: nothing happens and the window stays.
    auto g = Abre();
    Clica(*g, "Desvio-Perigo: PRESSÃO ALTA");
    // The chosen deviation belongs to item 1, and its row now carries number 7, so the search for
    // 1 finds no row.
    flx->jvk_SetValue(1, 0, "7");
    g->cmdIr->click();
    EXPECT_TRUE(g->isVisible());
    g->cmdFechar->click();
    EXPECT_FALSE(g->isVisible());
}

TEST_F(DeviationTree, ListsNothingWithoutTheItemOrDeviationColumn) {
    Linha("Bomba", "Pressão", "Mais", "Pressão alta");
    for (int coluna : {cItem, cDesvio}) {
        SCOPED_TRACE(coluna);
        // The hidden value in row 0 identifies the column. It is put back before the next pass, so
        // only one column is missing at a time, and the final count of 1 confirms the restored
        // state.
        const QString chave = Oculto(0, coluna);
        flx->jvk_SetHideValue(0, qint16(coluna), "x");
        EXPECT_EQ(Abre()->trvItem->topLevelItemCount(), 0);
        flx->jvk_SetHideValue(0, qint16(coluna), chave);
    }
    EXPECT_EQ(Abre()->trvItem->topLevelItemCount(), 1);
}

TEST_F(DeviationTree, EscClosesTheWindow) {
    auto f = Abre();
    // The key goes to the tree, not to the window, so the tree has to let Esc through to the
    // dialog for it to be rejected.
    QTest::keyClick(f->trvItem, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
}

} // namespace
