/*
 * Drives the dialog that lists what was changed in an open worksheet and not yet saved. The test
 * stores two items, opens a further revision, edits one text and adds one item, then shows the
 * dialog twice and expects the same result both times. Arvore flattens the dialog's tree into text
 * lines for a single comparison. The checks run inside a script queued in ui.dialogScripts, which
 * is used up while Mostra runs.
 */
#include "tests/worksheet/SecondRevision.h"

#include "platform/ui/MsgBox.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmCadItensInformaAlteracoes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using zk::test::SecondRevision;

class RevisionChangeDialog : public SecondRevision {
protected:
    static QStringList Arvore(const QTreeWidget& arvore) {
        QStringList linhas;
        for (int i = 0; i < arvore.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* raiz = arvore.topLevelItem(i);
            // A root line is its UserRole key, a colon and its text, as in "NEW:Novos Itens (1)";
            // a child line starts with two spaces instead, so the level survives the flattening.
            linhas << raiz->data(0, Qt::UserRole).toString() + ":" + raiz->text(0);
            for (int j = 0; j < raiz->childCount(); ++j)
                linhas << "  " + raiz->child(j)->text(0);
        }
        return linhas;
    }
};

TEST_F(RevisionChangeDialog, ListsTheOpenWorksheetsUnsavedEditsTheSameAtEveryShowing) {
    Cria(1);
    NovoItem(1, "1", {{"esco0002", "Bomba"}});
    NovoItem(2, "2", {{"esco0002", "Vaso"}});
    AbreRevisao102();
    frmCadItens planilha;
    planilha.psPkeySetor = setor;
    planilha.Carrega();
    CelvixLib::Celvix& flx = *planilha.flxItem;
    const qint16 no = static_cast<qint16>(Coluna(flx, "esco0002"));
    // Item 1 was stored as "Bomba", so this is the one content change. Two items exist already,
    // which makes the row added next item 3.
    Digita(flx, 1, no, "Bomba B");
    qint16 nova = 0;
    ASSERT_TRUE(planilha.NovoItem(nova, true));
    ASSERT_FALSE(planilha.bItensSalvos());

    const QStringList esperado = {
        "NEW:Novos Itens (1)",       "  Item Número 3",
        "ALT:Conteúdo Alterado (1)", "  Alterado Conteúdo do Item Número 1 no Campo Nó.",
        "EXC:Itens Excluídos (0)",
    };
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        // The size check below expects exactly one message, so those of the first showing must not
        // remain.
        ui.clear();
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            auto& f = static_cast<frmCadItensInformaAlteracoes&>(dlg);
            EXPECT_EQ(f.windowTitle(), "Modificações na Revisão");
            EXPECT_EQ(Arvore(*f.trvInfo), esperado);
            EXPECT_TRUE(f.trvInfo->topLevelItem(0)->font(0).bold());
            EXPECT_EQ(f.trvInfo->topLevelItem(2)->foreground(0).color(), QColor(255, 0, 0));
            QTest::mouseClick(f.cmdColaAreaTransf, Qt::LeftButton);
            // The key goes to the tree, so Escape has to close the dialog while a child control
            // receives it.
            QTest::keyClick(f.trvInfo, Qt::Key_Escape);
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
        frmCadItensInformaAlteracoes::Mostra();
        // An empty queue proves that the dialog really ran; otherwise the checks in the script
        // could be skipped unnoticed.
        EXPECT_TRUE(ui.dialogScripts.empty());
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].prompt, "Conteúdo copiado para a área de transferência.");
        EXPECT_EQ(ui.messages[0].style, zk::ui::vbInformation);
        EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  "Novos Itens (1)\r\n       Item Número 3\r\nConteúdo Alterado (1)\r\n"
                  "       Alterado Conteúdo do Item Número 1 no Campo Nó.\r\n"
                  "Itens Excluídos (0)");
    }
    EXPECT_FALSE(planilha.bItensSalvos());
}

} // namespace
