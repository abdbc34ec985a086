// The cost sheets belong to the models database, not to a study: with no study open, the main
// window's commands that act on a cost sheet still reach it.
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "shell/frmSimbolos.h"
#include "team_cost/forms/JanelasCusto.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/support/DescartaJanelas.h"
#include "tests/support/EstudoCompleto.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CostSheetsWithoutAStudy : public zk::test::ComandoFixture {
protected:
    void SetUp() override {
        ComandoFixture::SetUp();
        InstalaJanelasCusto();
        InstalaJanelasPlanilha();
        w->show(); // a sheet loads its rows when first shown
    }
    void TearDown() override {
        // No main window when the set-up failed before making it.
        if (w)
            zk::test::DescartaJanelas(*w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmCustoPlanilha::SetMostra(nullptr);
        ComandoFixture::TearDown();
    }

    // Ferramentas > Análise de Custo do Estudo, the first analysis, the sheet chosen, then
    // "Configurar Custo".
    frmCustoPlanilha* AbrePlanilha(bool bPessoas) {
        Faz(167);
        frmCusto* janela = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmCusto" && w->isVisible())
                janela = qobject_cast<frmCusto*>(w);
        if (!janela)
            return nullptr;
        (bPessoas ? janela->optCustoPessoas : janela->optCustoOrganizacao)->setChecked(true);
        janela->cboAnalises->setCurrentIndex(0);
        QTest::mouseClick(janela->cmdConfigurar, Qt::LeftButton);
        return frmCustoPlanilha::Aberta(bPessoas ? "frmCustoPessoas" : "frmCustoOrganizacao");
    }

    // What the grid raises when the user commits a text into a cell.
    static void Digita(frmCustoPlanilha& p, int row, int col, const QString& texto) {
        qint16 r = static_cast<qint16>(row), c = static_cast<qint16>(col);
        QString antes = p.flxItem->jvk_GetValue(r, c);
        bool confirm = true;
        emit p.flxItem->jvkBeforeEditTextBox(r, c, antes, confirm);
        QString s = texto;
        if (confirm)
            emit p.flxItem->jvkValidateTextBox(r, c, s, confirm);
        if (confirm)
            p.flxItem->jvk_SetValue(r, c, s);
    }

    QAction* Botao(const char* banda, const char* chave) { return w->Botao(banda, chave); }

    QStringList Guardadas(const QString& sql) {
        QStringList linhas;
        auto rst = gZuv->Database.Connection().query(sql);
        for (; rst && !rst->eof(); rst->moveNext())
            linhas << rst->value(0).toString() + "|" + rst->value(1).toString();
        return linhas;
    }
};

TEST_F(CostSheetsWithoutAStudy, TheBandsAddRemoveUndoRedoAndSaveRowsIntoTheModelsDatabase) {
    ASSERT_EQ(gEstudo->EstudoAtual(), 0);
    ASSERT_TRUE(gZuv->Database.sqlExec("INSERT INTO Custos VALUES ('0001','A','x','')"));
    QAction* menuSalvar = w->Menu("mnuArquivoSalvar1");
    const struct {
        bool pessoas;
        const char* consulta; // description and first amount of the stored rows, in order
        QAction* salvar;      // the tool bar's Save or the menu item "&Salvar Estudo"
    } casos[] = {
        {false,
         "select cuor_desc, cuor_custo from custos_organizacao where cuor_cuto_fkey = "
         "'0001' order by cuor_pkey",
         Botao("tBarFile", "Save")},
        {true,
         "select cupe_desc, cupe_Periodo from custos_pessoas where cupe_cuto_fkey = "
         "'0001' order by cupe_pkey",
         menuSalvar},
    };
    EXPECT_FALSE(menuSalvar->isEnabled());
    const struct {
        const char* banda;
        const char* chave;
    } comandos[] = {{"tBarCusto", "NOVO"},
                    {"tBarCusto", "REMOVER"},
                    {"tbarRedoUndo", "UNDO"},
                    {"tbarRedoUndo", "REDO"},
                    {"tBarFile", "Save"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pessoas ? "people" : "organisation");
        frmCustoPlanilha* folha = AbrePlanilha(caso.pessoas);
        ASSERT_NE(folha, nullptr);
        EXPECT_EQ(w->NomeJanelaAtiva(), folha->objectName());
        EXPECT_TRUE(w->Banda("tBarCusto")->isVisible());
        for (const auto& c : comandos)
            EXPECT_TRUE(Botao(c.banda, c.chave)->isEnabled()) << c.chave;
        EXPECT_TRUE(menuSalvar->isEnabled());
        CelvixLib::Celvix& grade = *folha->flxItem;

        for (int i = 1; i <= 3; ++i) {
            Botao("tBarCusto", "NOVO")->trigger();
            ASSERT_EQ(grade.jvk_Rows(), i + 2);
            Digita(*folha, i, 1, QString("Item %1").arg(i));
            Digita(*folha, i, 2, QString::number(i * 10));
        }
        // The last amount taken back and given again.
        Botao("tbarRedoUndo", "UNDO")->trigger();
        EXPECT_EQ(grade.jvk_GetValue(3, 2), "");
        Botao("tbarRedoUndo", "REDO")->trigger();
        EXPECT_EQ(grade.jvk_GetValue(3, 2), "30");
        grade.jvk_oFlexGrid->setRow(2);
        ui.messageAnswers = {zk::ui::vbYes};
        Botao("tBarCusto", "REMOVER")->trigger();
        EXPECT_TRUE(ui.lastPrompt().startsWith("Voce deseja Remover o item "))
            << ui.lastPrompt().toStdString();
        ASSERT_EQ(grade.jvk_Rows(), 4);

        caso.salvar->trigger();
        EXPECT_EQ(Guardadas(caso.consulta), (QStringList{"Item 1|10", "Item 3|30"}));
        EXPECT_FALSE(folha->Planilha().Alterada());

        // Closed, the sheet leaves those commands nothing to act on.
        folha->Descarta();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(gEstudo->TelaAtiva(), "");
        for (const auto& c : comandos)
            if (QString(c.banda) != "tBarCusto")
                EXPECT_FALSE(Botao(c.banda, c.chave)->isEnabled()) << c.chave;
        EXPECT_FALSE(menuSalvar->isEnabled());
    }
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
}

// Inserir Símbolo reaches a cost sheet as typing would, with the cell's editor closed or open
// on the cell: the sheet counts as changed, Save stores the symbol, and an amount cell refuses it
// as it refuses a typed letter.
TEST_F(CostSheetsWithoutAStudy, ASymbolInsertedIntoACostSheetIsStored) {
    ASSERT_TRUE(gZuv->Database.sqlExec("INSERT INTO Custos VALUES ('0001','A','x','')"));
    const auto simbolo = [this](QWidget& foco) {
        foco.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(foco.window()));
        foco.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&foco] { return foco.hasFocus(); }));
        ui.dialogScripts.push_back([](QDialog& d) {
            auto& f = static_cast<frmSimbolos&>(d);
            f.lvwSimbolos->setCurrentRow(167 - 123); // "§"
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
            return f.result();
        });
        Faz(27);
    };
    for (bool aberto : {false, true}) {
        SCOPED_TRACE(aberto ? "the editor open on the cell" : "no editor open");
        frmCustoPlanilha* folha = AbrePlanilha(false);
        ASSERT_NE(folha, nullptr);
        CelvixLib::Celvix& grade = *folha->flxItem;
        Botao("tBarCusto", "NOVO")->trigger();
        Digita(*folha, 1, 1, "Item 1");
        Digita(*folha, 1, 2, "10");
        Botao("tBarFile", "Save")->trigger();
        ASSERT_FALSE(folha->Planilha().Alterada());

        grade.jvk_GoTo(1, 1);
        if (aberto) {
            QTest::keyClick(grade.jvk_oFlexGrid->view(), Qt::Key_Return);
            ASSERT_TRUE(grade.IsEditing());
        }
        QWidget* foco = aberto ? static_cast<QWidget*>(grade.jvk_oTextBox)
                               : static_cast<QWidget*>(grade.jvk_oFlexGrid->view());
        ASSERT_NO_FATAL_FAILURE(simbolo(*foco));
        EXPECT_EQ(grade.jvk_GetValue(1, 1), "Item 1§");
        EXPECT_TRUE(folha->Planilha().Alterada());
        // An amount holds numbers only.
        grade.jvk_GoTo(1, 2);
        ASSERT_NO_FATAL_FAILURE(simbolo(*static_cast<QWidget*>(grade.jvk_oFlexGrid->view())));
        EXPECT_EQ(grade.jvk_GetValue(1, 2), "10");
        Botao("tBarFile", "Save")->trigger();
        EXPECT_EQ(Guardadas("select cuor_desc, cuor_custo from custos_organizacao where "
                            "cuor_cuto_fkey = '0001' order by cuor_pkey"),
                  QStringList{"Item 1§|10"});
        // Taken back by undo as a typed text would be.
        folha->OperacaoVoltar();
        EXPECT_EQ(grade.jvk_GetValue(1, 1), "Item 1");
        folha->Descarta();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(gZuv->Database.sqlExec("DELETE FROM custos_organizacao"));
    }
}

// With a study's worksheet in front of an open cost sheet, the main window coming back from a
// dialog gives every widget its activation: the worksheet stays the active screen, and Save
// saves it, not the cost sheet behind it.
TEST_F(CostSheetsWithoutAStudy, ACostSheetBehindTheWorksheetNeverTakesItsSave) {
    const QString path = folder.file("custo.zuv");
    QString setor;
    ASSERT_NO_FATAL_FAILURE(zk::test::CriaEstudoCompleto(path, 1, setor));
    gEstudo->FecharEstudo();
    Abre(path);
    ASSERT_TRUE(gZuv->Database.sqlExec("INSERT INTO Custos VALUES ('0001','A','x','')"));
    frmCustoPlanilha* folha = AbrePlanilha(false);
    ASSERT_NE(folha, nullptr);
    frmCadItens* itens = AbrePlanilhaItens(setor);
    for (QMdiSubWindow* sub : w->mdiArea->subWindowList())
        if (sub->widget() == itens)
            w->mdiArea->setActiveSubWindow(sub);
    ASSERT_EQ(gEstudo->TelaAtiva(), "frmCadItens");
    qint16 row = 0;
    ASSERT_TRUE(itens->NovoItem(row, false));
    itens->flxItem->jvk_SetValue(row, 1, "Bomba");
    for (QEvent::Type tipo : {QEvent::WindowActivate, QEvent::ActivationChange}) {
        QEvent e(tipo);
        QApplication::sendEvent(folha, &e);
    }
    EXPECT_EQ(gEstudo->TelaAtiva(), "frmCadItens");
    Botao("tBarFile", "Save")->trigger();
    EXPECT_TRUE(itens->bItensSalvos());
    EXPECT_EQ(gEstudo->Database->GetField("count(*)", "Item", "1 = 1"), "1");
    itens->SetItensSalvos(true);
}

} // namespace
