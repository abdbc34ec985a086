// The FMEA windows as the main window reaches them: the commands that open them, the guide
// commands and band buttons that write a pick, the click on a failure-category cell, and the
// picks kept through save, close and reopen.
#include "commands/SeletorGuia.h"
#include "commands/clsMenu.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/fmea/PlanilhaFMEA.h"
#include "methodologies/fmea/TipoCampoFMEA.h"
#include "methodologies/fmea/forms/JanelasFmea.h"
#include "methodologies/fmea/forms/frmCategoriasFalhas.h"
#include "methodologies/fmea/forms/frmEstudoGuiasFMEA.h"
#include "methodologies/fmea/forms/frmEstudoModosFalha.h"
#include "methodologies/fmea/forms/frmGuiasFMEA.h"
#include "methodologies/fmea/forms/frmModosFalha.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/mdiPrincipal.h"
#include "tests/methodologies_fmea/FmeaStudy.h"
#include "tests/methodologies_hazop/GuiasHazopEstudo.h"
#include "tests/support/EstradaPrincipal.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

namespace tc = TipoCampoFMEA;
using zk::test::DuploClique;
using zk::test::Entradas;

// An FMEA study on disk with one sector, opened in the main window with the FMEA windows.
class FmeaWindows : public zk::test::EstradaSobre<zk::test::FmeaStudy> {
protected:
    // The order matters: the study has to be written before it is made current, and it must be
    // current before the main window opens it. C1 and C10 are both listed so that a match by
    // prefix would be noticed.
    void SetUp() override {
        FmeaStudy::SetUp();
        DefinicaoEstudo def = zk::test::DefinicaoFmea();
        def.guias[mod_FMEA::kGuiaEventos] = {"Parada da unidade", "Incêndio"};
        def.modosFalhaTemplate = "00";
        def.categorias[4] = {{"C1", "", "Total"}, {"C2", "", "Parcial"}, {"C10", "", "Outra"}};
        ASSERT_TRUE(mod_FMEA::CriaEstudo(def, false, false, false, 4));
        gEstudo->SetEstudoAtual(4);
        AbreComSetor("Bombas", InstalaJanelasFmea);
    }
    // The window goes first, while the study it shows still exists. The guide selectors and the
    // checklist hook are kept outside the window and would otherwise remain for the next test.
    void TearDown() override {
        FechaJanela();
        for (const char* s : {"frmModosFalha", "frmCategoriasFalhas", "frmGuiasFMEA"})
            SeletoresGuia().remove(s);
        PlanilhaFMEA::AbreCategoriasFalha() = nullptr;
        FmeaStudy::TearDown();
    }
    // Goes from field number to column key in the study, then to the column's place on the sheet.
    int Coluna(frmCadItens& itens, int tipo) {
        return itens.RetornaColunaCampo(Fmea().RetornaPkeyCampo(tipo));
    }
    // Records the name and inputs of the next modal window and closes it.
    void Registra(QStringList& vistas) {
        // The script runs later, when the modal window opens, and writes through a reference, so
        // the list passed in must still be alive by then.
        ui.dialogScripts.push_back([&vistas](QDialog& dlg) {
            QString s = dlg.objectName();
            // Only the guide window adds its kind and title, which yields
            // "frmEstudoGuiasFMEA:1:Eventos / Efeitos / Conseqüências" for command 125; the others
            // are recorded by name alone.
            if (auto* f = qobject_cast<frmEstudoGuiasFMEA*>(&dlg))
                s += QString(":%1:%2").arg(f->peTipoGuia).arg(f->psTitulo);
            vistas << s;
            return int(QDialog::Rejected);
        });
    }
    // Scripts the failure-mode picker to pick one mode of the first item and return.
    void EscolheModo(const QString& modo) {
        // Only queues the steps; they run at the next modal window, so this must be called before
        // the command or button that opens it. The mode is captured by value because the caller's
        // string may be gone by then.
        ui.dialogScripts.push_back([modo](QDialog& dlg) {
            auto& f = static_cast<frmModosFalha&>(dlg);
            // value(0) gives null when nothing is found, so a missing item is reported below and
            // not dereferenced.
            QTreeWidgetItem* item =
                f.lvwEquipamentos->findItems("Bomba centrífuga", Qt::MatchExactly, 0).value(0);
            EXPECT_NE(item, nullptr);
            if (item) {
                f.lvwEquipamentos->setCurrentItem(item);
                // Qt does not emit itemClicked when the current item is set from code, so the
                // click is sent by hand for the window to react to it.
                emit f.lvwEquipamentos->itemClicked(item, 0);
            }
            DuploClique(*f.lvwGuia1, modo);
            f.cmdRetorna->click();
            return dlg.result();
        });
    }
    // Scripts the checklist to tick exactly the codes and confirm.
    void MarcaCategorias(const QStringList& codigos) {
        // Each row is set one way or the other, so ticks the window took from the cell do not
        // survive. Codes are compared whole: asking for C1 leaves C10 unticked.
        ui.dialogScripts.push_back([codigos](QDialog& dlg) {
            auto& f = static_cast<frmCategoriasFalhas&>(dlg);
            for (int i = 0; i < f.lvwCatFalhas->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = f.lvwCatFalhas->topLevelItem(i);
                item->setCheckState(0,
                                    codigos.contains(item->text(0)) ? Qt::Checked : Qt::Unchecked);
            }
            f.cmdOK->click();
            return dlg.result();
        });
    }
};

TEST_F(FmeaWindows, CommandsOpenTheirWindows) {
    const struct {
        int codigo;
        const char* janela;
    } casos[] = {
        {164, "frmCadModosFalha"},
        {110, "frmEstudoModosFalha"},
        {165, "frmCadCatFalhasDefault"},
        {111, "frmCadCatFalhasEstudo"},
        {179, "frmCadGuiasFMEA"},
        {125, "frmEstudoGuiasFMEA:1:Eventos / Efeitos / Conseqüências"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        QStringList vistas;
        // Queued before the command, because a modal window would hold FazOperacao until something
        // closes it.
        Registra(vistas);
        gMenu->FazOperacao(c.codigo);
        // Comparing the whole list also shows that the command opened a single window.
        EXPECT_EQ(vistas, QStringList{QString::fromUtf8(c.janela)});
    }
}

TEST_F(FmeaWindows, CommandsBandAndClickWriteThePickAndCloseAsksToSave) {
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    CelvixLib::Celvix* flx = itens->flxItem;
    qint16 row = 0;
    // row comes back with the position of the new item, used by every step that follows.
    ASSERT_TRUE(itens->NovoItem(row, false));
    const int colModos = Coluna(*itens, tc::ModosFalha);
    const int colCategoria = Coluna(*itens, tc::CategoriaFalha);
    const int colEventos = Coluna(*itens, tc::Eventos);
    ASSERT_GT(colModos, 0);
    ASSERT_GT(colCategoria, 0);
    ASSERT_GT(colEventos, 0);
    const QString kModo = "Vazamento externo";

    // The commands: each writes its own column, and a wrong column is silent.
    const struct {
        int codigo;
        int coluna;
        // Queues the script for the picker. It is a function so that the loop can first run the
        // command with nothing queued and only then prepare the pick.
        std::function<void()> roteiro;
        // The text left in the cell shows how each picker writes: a mode is followed by a space,
        // an event by a blank line, and categories have a blank line between them but none after
        // the last.
        QString esperado;
    } casos[] = {
        {112, colModos, [&] { EscolheModo(kModo); }, kModo + " "},
        {113, colCategoria,
         [&] {
             // Ticked in reverse, yet the cell gets C1 first: the order is that of the checklist.
             MarcaCategorias({"C2", "C1"});
         },
         "C1\r\n\r\nC2"},
        {126, colEventos,
         [&] {
             ui.dialogScripts.push_back([](QDialog& dlg) {
                 auto& f = static_cast<frmGuiasFMEA&>(dlg);
                 DuploClique(*f.lvwGuia1, "Incêndio");
                 f.cmdRetorna->click();
                 return dlg.result();
             });
         },
         "Incêndio\r\n\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Resets the flag, so that finding it false further down is due to this pick and not to an
        // earlier one.
        itens->SetItensSalvos(true);
        // Puts the cursor on a wrong column first: the modes column for the events command, the
        // events column for the other two.
        flx->jvk_GoTo(row, qint16(colEventos == c.coluna ? colModos : colEventos));
        gMenu->FazOperacao(c.codigo);
        EXPECT_TRUE(ui.dialogs.isEmpty());
        flx->jvk_GoTo(row, qint16(c.coluna));
        c.roteiro();
        gMenu->FazOperacao(c.codigo);
        EXPECT_EQ(flx->jvk_GetValue(row, qint16(c.coluna)), c.esperado);
        EXPECT_FALSE(itens->bItensSalvos());
        // Empties the record of opened windows, which the next round expects to find empty after
        // its wrong-column try.
        ui.clear();
    }

    // The band's two buttons and the events button.
    const struct {
        const char* chave;
        int coluna;
        std::function<void()> roteiro;
        // A picked mode is added to what the cell holds, so the text from command 112 stays in
        // front. The checklist replaces: C10 alone takes the place of C1 and C2.
        QString esperado;
    } banda[] = {
        {"MODOS", colModos, [&] { EscolheModo("Falha ao partir"); }, kModo + " Falha ao partir "},
        {"CATFALHA", colCategoria, [&] { MarcaCategorias({"C10"}); }, "C10"},
    };
    for (const auto& b : banda) {
        SCOPED_TRACE(b.chave);
        itens->SetItensSalvos(true);
        flx->jvk_GoTo(row, qint16(b.coluna));
        b.roteiro();
        QAction* botao = w->Botao("tbarFMEA", b.chave);
        ASSERT_NE(botao, nullptr);
        botao->trigger();
        EXPECT_EQ(flx->jvk_GetValue(row, qint16(b.coluna)), b.esperado);
        EXPECT_FALSE(itens->bItensSalvos());
    }

    // A click on the failure-category cell opens the checklist on it.
    itens->SetItensSalvos(true);
    // Queued before the signal, whose handler opens the checklist at once.
    MarcaCategorias({"C1"});
    qint16 r = row, c = qint16(colCategoria);
    QString s;
    emit flx->jvkClickFlx(r, c, s);
    EXPECT_EQ(flx->jvk_GetValue(row, qint16(colCategoria)), "C1");
    EXPECT_FALSE(itens->bItensSalvos());
    // Not on another column.
    ui.clear();
    c = qint16(colModos);
    // No script is waiting here; the empty list of windows shows that the click was ignored.
    emit flx->jvkClickFlx(r, c, s);
    EXPECT_TRUE(ui.dialogs.isEmpty());

    // A band pick, then closing the sheet: the save question comes.
    itens->SetItensSalvos(true);
    flx->jvk_GoTo(row, qint16(colCategoria));
    MarcaCategorias({"C2"});
    w->Botao("tbarFMEA", "CATFALHA")->trigger();
    // The answer is queued ahead of the question, and "no" lets the sheet close without saving.
    ui.messageAnswers.push_back(zk::ui::vbNo);
    // The sheet is closed through its MDI frame, as a user would do it. subWindowList returns a
    // copy, so closing one inside the loop does not disturb the iteration.
    for (QMdiSubWindow* sub : w->mdiArea->subWindowList())
        if (sub->widget() == itens)
            sub->close();
    EXPECT_TRUE(ui.lastPrompt().startsWith("Atenção, os Dados do Estudo não foram salvos."));
}

// On a sheet with no items the current cell is a column's caption: the band's pickers open
// nothing there and write nothing into it.
TEST_F(FmeaWindows, TheBandsPickersLeaveTheCaptionsAlone) {
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    CelvixLib::Celvix* flx = itens->flxItem;
    // A single row means captions only, which leaves the current cell in row 0.
    ASSERT_EQ(flx->jvk_Rows(), 1);
    const struct {
        const char* chave;
        int coluna;
        std::function<void()> roteiro;
    } banda[] = {
        {"MODOS", Coluna(*itens, tc::ModosFalha), [&] { EscolheModo("Falha ao partir"); }},
        {"CATFALHA", Coluna(*itens, tc::CategoriaFalha), [&] { MarcaCategorias({"C10"}); }},
    };
    for (const auto& b : banda) {
        SCOPED_TRACE(b.chave);
        // Moves the column alone and directly on the inner grid, so the current row remains the
        // caption row.
        flx->jvk_oFlexGrid->setCol(b.coluna);
        const QString titulo = flx->jvk_GetValue(0, qint16(b.coluna));
        // This script is expected to stay unused. ui.clear() at the end of the round drops it, or
        // it would be waiting for the next window.
        b.roteiro();
        w->Botao("tbarFMEA", b.chave)->trigger();
        EXPECT_EQ(flx->jvk_GetValue(0, qint16(b.coluna)), titulo);
        EXPECT_TRUE(ui.dialogs.isEmpty());
        // The sheet must not be marked as changed by a button that did nothing.
        EXPECT_TRUE(itens->bItensSalvos());
        ui.clear();
    }
}

// Makes one pick by each route: the command for the mode, the click for the category and the band
// button for the event.
TEST_F(FmeaWindows, PicksSurviveSaveCloseAndReopen) {
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    CelvixLib::Celvix* flx = itens->flxItem;
    qint16 row = 0;
    ASSERT_TRUE(itens->NovoItem(row, false));
    const int colModos = Coluna(*itens, tc::ModosFalha);
    const int colCategoria = Coluna(*itens, tc::CategoriaFalha);
    const int colEventos = Coluna(*itens, tc::Eventos);
    flx->jvk_GoTo(row, qint16(colModos));
    EscolheModo("Vazamento externo");
    gMenu->FazOperacao(112);
    MarcaCategorias({"C2"});
    qint16 r = row, c = qint16(colCategoria);
    QString s;
    emit flx->jvkClickFlx(r, c, s);
    flx->jvk_GoTo(row, qint16(colEventos));
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmGuiasFMEA&>(dlg);
        DuploClique(*f.lvwGuia1, "Parada da unidade");
        f.cmdRetorna->click();
        return dlg.result();
    });
    w->Botao("tbarFMEA", "EVENTOS")->trigger();
    // The windows are listed in the order of the picks, which shows that each route opened its own
    // picker and no other.
    EXPECT_EQ(ui.dialogs, QStringList({"frmModosFalha", "frmCategoriasFalhas", "frmGuiasFMEA"}));

    // Command 3 saves and command 5 closes the study. Saving first leaves the sheet unchanged, so
    // the close has no pending data to ask about.
    gMenu->FazOperacao(3);
    EXPECT_TRUE(itens->bItensSalvos());
    gMenu->FazOperacao(5);
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
    // Objects released with deleteLater are only destroyed by the event loop, which does not run
    // here. Sending the pending deletions clears the old windows before the study is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Abre();
    // A new sheet: the earlier pointer and its grid must not be used from here on.
    itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    ASSERT_GE(itens->flxItem->jvk_Rows(), 2);
    // Row 0 holds the captions, so the saved item is in row 1, with the trailing space of the mode
    // kept.
    EXPECT_EQ(itens->flxItem->jvk_GetValue(1, qint16(Coluna(*itens, tc::ModosFalha))),
              "Vazamento externo ");
    EXPECT_EQ(itens->flxItem->jvk_GetValue(1, qint16(Coluna(*itens, tc::CategoriaFalha))), "C2");
    EXPECT_EQ(itens->flxItem->jvk_GetValue(1, qint16(Coluna(*itens, tc::Eventos))),
              "Parada da unidade\r\n\r\n");
}

TEST_F(FmeaWindows, AContinuedComponentSurvivesUndoRedoAndTheSave) {
    // The new item continues the component above ("Sim"), a mode is typed; three undos and
    // three redos give the rows back as they were, and the save stores them so.
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    CelvixLib::Celvix* flx = itens->flxItem;
    const qint16 colComponente = qint16(Coluna(*itens, tc::Componente1));
    const qint16 colModos = qint16(Coluna(*itens, tc::ModosFalha));
    ASSERT_GT(colComponente, 0);
    ASSERT_GT(colModos, 0);
    // What the worksheet hears when the user edits a cell and commits texto.
    const auto digita = [flx](qint16 r, qint16 c, const QString& texto) {
        // The handlers get the old text and then the new one by signal, before the grid is
        // written. What is stored is novo, the variable handed to the validation, and not texto.
        QString antes = flx->jvk_GetValue(r, c);
        bool ok = true;
        emit flx->jvkBeforeEditTextBox(r, c, antes, ok);
        QString novo = texto;
        emit flx->jvkValidateTextBox(r, c, novo, ok);
        flx->jvk_SetValue(r, c, novo);
    };
    gMenu->FazOperacao(96);
    ASSERT_EQ(flx->jvk_Rows(), 2);
    digita(1, colComponente, "Bomba P-101");
    // The answer to the question about continuing the component must be waiting before command 96
    // adds the second item.
    ui.messageAnswers.push_back(zk::ui::vbYes);
    gMenu->FazOperacao(96);
    EXPECT_EQ(ui.lastPrompt(),
              "Existem mais modos de falha para este componente ou sub-componente ?");
    ASSERT_EQ(flx->jvk_Rows(), 3);
    // Copied from row 1 because of the "yes"; nothing was typed in this cell.
    EXPECT_EQ(flx->jvk_GetValue(2, colComponente), "Bomba P-101");
    digita(2, colModos, "Vazamento externo");

    // The three steps back are the typed mode, the second item together with its copied component,
    // and the component typed in row 1. The first item itself remains, hence two rows and an empty
    // component.
    for (int i = 0; i < 3; ++i)
        w->Botao("tbarRedoUndo", "UNDO")->trigger();
    EXPECT_EQ(flx->jvk_Rows(), 2);
    EXPECT_EQ(flx->jvk_GetValue(1, colComponente), "");
    for (int i = 0; i < 3; ++i)
        w->Botao("tbarRedoUndo", "REDO")->trigger();
    // An ASSERT, since the checks that follow read row 2.
    ASSERT_EQ(flx->jvk_Rows(), 3);
    for (int r : {1, 2})
        EXPECT_EQ(flx->jvk_GetValue(qint16(r), colComponente), "Bomba P-101") << r;
    EXPECT_EQ(flx->jvk_GetValue(2, colModos), "Vazamento externo");

    // Returns the sheet of the reopened study; flx belongs to the closed one and is not used after
    // this.
    itens = SalvaFechaReabre(*itens);
    ASSERT_NE(itens, nullptr);
    ASSERT_EQ(itens->flxItem->jvk_Rows(), 3);
    for (int r : {1, 2})
        EXPECT_EQ(itens->flxItem->jvk_GetValue(qint16(r), colComponente), "Bomba P-101") << r;
    EXPECT_EQ(itens->flxItem->jvk_GetValue(2, colModos), "Vazamento externo");
}

} // namespace
