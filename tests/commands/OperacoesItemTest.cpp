// Item operations run while a cell edit is still open, on a HAZOP study in the main window: the
// edit is the change before the operation's, so undo takes back the operation first and the edit
// next, redo gives both back in that order, and the study saves what the sheet shows. An edit
// left with an arrow key is itself one undo step.
#include "commands/clsMenu.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/hazop/forms/JanelasHazop.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "tests/support/EstradaPrincipal.h"
#include "tests/worksheet/HazopSheet.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmCadItensInserir.h"
#include "worksheet/forms/frmResultados.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

#include <gtest/gtest.h>

namespace {

using CelvixLib::Celvix;

class ItemOperations : public zk::test::EstradaSobre<zk::test::HazopSheet> {
protected:
    void TearDown() override {
        FechaJanela();
        zk::test::HazopSheet::TearDown();
    }
    // A study of the kind with item 1 "Bomba" / "Mais" and item 2 "Vaso", its worksheet open in
    // the main window and item 1 in the item clipboard. "Mais" is in Palavra-Guia, a text cell
    // of "HAZOP baseado no conhecimento"; "HAZOP tradicional" fills that one through its
    // deviation wizard, so there it is in Causas.
    void Prepara(int kind) {
        if (gEstudo->EstudoAtual() != 0)
            gEstudo->FecharEstudo();
        Cria(kind, QStringLiteral("itens-%1-%2.hzp").arg(kind).arg(++estudos));
        AbreComSetor("Setor 2", InstalaJanelasHazop);
        itens = AbrePlanilha();
        ASSERT_NE(itens, nullptr);
        flx = itens->flxItem;
        no = Coluna(*flx, "esco0002");
        coluna = Coluna(*flx, kind == 2 ? "esco0004" : "esco0008");
        ASSERT_GT(no, 0);
        ASSERT_GT(coluna, 0);
        const std::pair<const char*, const char*> linhas[] = {{"Bomba", "Mais"}, {"Vaso", ""}};
        for (const auto& [descricao, guia] : linhas) {
            qint16 row = 0;
            ASSERT_TRUE(itens->NovoItem(row, false));
            flx->jvk_SetValue(row, no, descricao);
            flx->jvk_SetValue(row, coluna, guia);
        }
        flx->jvk_GoTo(1, 1);
        gMenu->FazOperacao(23);
    }
    // Types sTexto into the text column of item 2 and leaves the editor open.
    void Digita(const QString& sTexto) {
        flx->jvk_GoTo(2, coluna);
        QTest::keyClick(flx->jvk_oFlexGrid->view(), Qt::Key_Return);
        ASSERT_TRUE(flx->IsEditing());
        QTest::keyClicks(flx->jvk_oTextBox, sTexto);
    }
    // The sheet's rows as "number:Nó:text column", joined by "|".
    std::string Itens(const Celvix& grade) const {
        QStringList out;
        for (int r = 1; r < grade.jvk_Rows(); ++r)
            out << grade.jvk_GetValue(r, 0) + ':' + grade.jvk_GetValue(r, no) + ':' +
                       grade.jvk_GetValue(r, coluna);
        return out.join('|').toStdString();
    }
    void Entrada(const char* chave) {
        for (QAction* a : w->Botao("tbarItens", "NOVO")->menu()->actions())
            if (a->property("Key").toString() == QLatin1String(chave))
                a->trigger();
    }
    // A button of the items band.
    void Botao(const char* chave) { w->Botao("tbarItens", QString::fromLatin1(chave))->trigger(); }

    int estudos = 0;
    frmCadItens* itens = nullptr;
    Celvix* flx = nullptr;
    int no = 0;
    int coluna = 0;
};

TEST_F(ItemOperations, AnOpenEditGoesBeforeTheOperationInUndoRedoAndTheSave) {
    using namespace zk::ui;
    const std::string antes = "1:Bomba:Mais|2:Vaso:";
    const std::string editado = "1:Bomba:Mais|2:Vaso:Menos";
    struct Caso {
        const char* nome;
        std::function<void()> faz;
        bool continua; // a new item at the end: "HAZOP tradicional" asks about the item above
        // The sheet after the operation, then after each undo.
        std::vector<std::string> desfeitos;
        // After as many redos, and as saved; empty: as after the operation.
        std::string refeito;
    };
    const Caso casos[] = {
        {"TheBandsNewItemButton", [&] { Botao("NOVO"); }, true, {editado + "|3::", editado, antes}},
        {"TheDropDownsNewItem", [&] { Entrada("NOVO"); }, true, {editado + "|3::", editado, antes}},
        {"LeavingTheLastRow",
         [&] { QTest::keyClick(flx->jvk_oTextBox, Qt::Key_Down); },
         true,
         {editado + "|3::", editado, antes}},
        {"ANewItemAtAPosition",
         [&] {
             Janelas().PosicaoItem = [](const QString&) -> std::optional<int> { return 1; };
             Entrada("NOVOPOSICAO");
         },
         false,
         {"1::|2:Bomba:Mais|3:Vaso:Menos", editado + "|3::", editado, antes}},
        {"TheLastItemDuplicated",
         [&] { Entrada("NOVOCOPIA"); },
         false,
         {editado + "|3:Vaso:Menos", editado, antes}},
        {"TheLastItemsDescriptionDuplicated",
         [&] { Entrada("NOVOITEM"); },
         false,
         {editado + "|3:Vaso:", editado, antes}},
        {"AMove",
         [&] {
             ui.dialogScripts.push_back([](QDialog& dlg) {
                 auto& f = static_cast<frmCadItensInserir&>(dlg);
                 f.txtPosicao->setText("1");
                 f.cmdOK->click();
                 return dlg.result();
             });
             Botao("REMANEJAR");
         },
         false,
         {"1:Vaso:Menos|2:Bomba:Mais", editado, antes}},
        // A removal cannot be undone, nor anything before it.
        {"ARemoval",
         [&] {
             ui.messageAnswers.push_back(vbYes);
             Botao("REMOVER");
         },
         false,
         {"1:Bomba:Mais", "1:Bomba:Mais"}},
        // A paste over an item cannot be undone, nor anything before it: an undo of the edit
        // under it would put the edit's older text beside the pasted ones.
        {"APaste",
         [&] { gMenu->FazOperacao(24); },
         false,
         {"1:Bomba:Mais|2:Bomba:Mais", "1:Bomba:Mais|2:Bomba:Mais"}},
    };
    for (int kind : {1, 2}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nome << " in kind " << kind);
            Prepara(kind);
            Digita("Menos");
            ui.clear();
            if (c.continua && kind == 2)
                ui.messageAnswers.push_back(vbNo);
            c.faz();
            EXPECT_FALSE(flx->IsEditing());
            if (c.continua && kind == 2)
                EXPECT_EQ(ui.lastPrompt(),
                          "Existem mais parâmetros e/ou palavras-guia para o item anterior ?");
            EXPECT_EQ(Itens(*flx), c.desfeitos[0]);
            for (size_t i = 1; i < c.desfeitos.size(); ++i) {
                itens->OperacaoVoltar();
                EXPECT_EQ(Itens(*flx), c.desfeitos[i]) << "undo " << i;
            }
            for (size_t i = 1; i < c.desfeitos.size(); ++i)
                itens->operacaoAvancar();
            const std::string refeito = c.refeito.empty() ? c.desfeitos[0] : c.refeito;
            EXPECT_EQ(Itens(*flx), refeito);

            frmCadItens* reaberto = SalvaFechaReabre(*itens);
            ASSERT_NE(reaberto, nullptr);
            EXPECT_EQ(Itens(*reaberto->flxItem), refeito);
            FechaJanela();
        }
    }
}

// Each edit left with an arrow key is one undo step: two undos take back two edits.
TEST_F(ItemOperations, EditsLeftWithAnArrowKeyAreTakenBackOneUndoEach) {
    Prepara(1);
    for (const auto& [row, texto] : {std::pair{1, "Um"}, std::pair{2, "Dois"}}) {
        flx->jvk_GoTo(row, coluna);
        QTest::keyClick(flx->jvk_oFlexGrid->view(), Qt::Key_Return);
        ASSERT_TRUE(flx->IsEditing());
        flx->jvk_oTextBox->selectAll();
        QTest::keyClicks(flx->jvk_oTextBox, texto);
        QTest::keyClick(flx->jvk_oTextBox, Qt::Key_Right);
        ASSERT_FALSE(flx->IsEditing());
    }
    EXPECT_EQ(Itens(*flx), "1:Bomba:Um|2:Vaso:Dois");
    itens->OperacaoVoltar();
    EXPECT_EQ(Itens(*flx), "1:Bomba:Um|2:Vaso:");
    itens->OperacaoVoltar();
    EXPECT_EQ(Itens(*flx), "1:Bomba:Mais|2:Vaso:");
}

// "Colar Todo o Item" pastes into the items worksheet's current item. On a personalised tool bar
// it stays a command of that sheet: with the results sheet active it is refused, as its menu
// item is disabled there, and the items worksheet behind keeps its rows.
TEST_F(ItemOperations, APasteFromThePersonalisedToolBarWithTheResultsSheetActiveIsRefused) {
    Prepara(1);
    ASSERT_TRUE(gZuv->Database.sqlExec(
        "insert into BarraFerramentas values ('mtdo00000001', 'mtdo0000', '0001', "
        "'mnuEditarColarItem', 'Colar Todo o Item', 1, 24, 'PASTE')"));
    ASSERT_EQ(gMenu->CriarMenu(w->tbarCustom, 24, gEstudo->EstudoAtual()), 1);
    flx->jvk_GoTo(2, no);
    for (QTreeWidgetItemIterator it(w->trvEstudo); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == "RS" + setor)
            emit w->trvEstudo->itemClicked(*it, 0);
    ASSERT_NE(frmResultados::Aberta(), nullptr);
    ASSERT_EQ(w->NomeJanelaAtiva(), "frmResultados");
    EXPECT_FALSE(w->Menu("mnuEditarColarItem")->isEnabled());
    const QList<QAction*> botoes = w->tbarCustom->actions();
    ASSERT_EQ(botoes.size(), 1);
    ASSERT_EQ(botoes.first()->property("Key").toString(), "Op24");
    ui.clear();
    botoes.first()->trigger();
    EXPECT_EQ(ui.lastPrompt(), "A Planilha de Dados do Estudo não esta ativa.");
    EXPECT_EQ(Itens(*flx), "1:Bomba:Mais|2:Vaso:");
}

} // namespace
