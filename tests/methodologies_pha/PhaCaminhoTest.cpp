/*
 * Runs the PHA windows from the main window's numbered commands, against a study that is saved,
 * closed and opened again. Commands go through gMenu->FazOperacao, which blocks while a modal
 * window is open, so a script queued in ui.dialogScripts beforehand works the window and supplies
 * its result. The first test only records which window each command opens. The second changes a
 * worksheet cell and the sector's factors, then reads both back after reopening.
 */
#include "commands/SeletorGuia.h"
#include "commands/clsMenu.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/pha/FatoresSetor.h"
#include "methodologies/pha/PlanilhaPHA.h"
#include "methodologies/pha/forms/JanelasPha.h"
#include "methodologies/pha/forms/frmCadGuiasPHA.h"
#include "methodologies/pha/forms/frmEstudoGuiasPHA.h"
#include "methodologies/pha/forms/frmGuiasPHA.h"
#include "methodologies/pha/forms/frmSetorFatores.h"
#include "shell/JanelasExternas.h"
#include "shell/mdiPrincipal.h"
#include "tests/methodologies_hazop/GuiasHazopEstudo.h"
#include "tests/methodologies_pha/PhaStudy.h"
#include "tests/support/EstradaPrincipal.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

namespace tc = TipoCampoPHA;
using zk::test::DuploClique;

// A PHA study on disk with one sector, opened in the main window with the PHA windows.
class PhaRoad : public zk::test::EstradaSobre<zk::test::PhaStudy> {
protected:
    void SetUp() override {
        PhaStudy::SetUp();
        // The study has to exist before it can be made current and opened with its sector. If
        // creation fails, the ASSERT leaves SetUp and the test body is skipped, but TearDown still
        // runs.
        ASSERT_TRUE(mod_PHA::CriaEstudo(
            Definicao({tc::Numero, tc::PerigoEvento, tc::Causas, tc::Consequencias, tc::Frequencia,
                       tc::Severidade, tc::Risco}),
            true, true, true, 3));
        gEstudo->SetEstudoAtual(3);
        AbreComSetor("Esferas", InstalaJanelasPha);
    }
    void TearDown() override {
        FechaJanela();
        // The selector and the factory function are held outside the fixture, so they are removed
        // here or the next test in the same process would still find them.
        SeletoresGuia().remove("frmGuiasPHA");
        PlanilhaPHA::AbreFatoresSetor() = nullptr;
        PhaStudy::TearDown();
    }
    // Goes from field type to the field's key in the study, then to its column. Ask again for each
    // worksheet opened rather than keeping the number.
    int Coluna(frmCadItens& itens, int tipo) {
        return itens.RetornaColunaCampo(Pha().RetornaPkeyCampo(tipo));
    }
    // Records the name and inputs of the next modal window and closes it.
    void Registra(QStringList& vistas) {
        // The script holds vistas by reference, so the caller's list must live until the window
        // has opened. At most one cast succeeds, giving for example "frmEstudoGuiasPHA:2:Causas";
        // a window of another class, as for 163, gives its bare name. Rejected closes it without
        // accepting anything.
        ui.dialogScripts.push_back([&vistas](QDialog& dlg) {
            QString s = dlg.objectName();
            if (auto* f = qobject_cast<frmEstudoGuiasPHA*>(&dlg))
                s += QString(":%1:%2").arg(f->peTipoGuia).arg(f->psTitulo);
            if (auto* f = qobject_cast<frmCadGuiasPHA*>(&dlg))
                s += QString(":%1").arg(f->peTipoCadastroGuia);
            if (auto* f = qobject_cast<frmSetorFatores*>(&dlg))
                s += ":" + f->windowTitle();
            vistas << s;
            return int(QDialog::Rejected);
        });
    }
};

TEST_F(PhaRoad, CommandsOpenTheirWindows) {
    const struct {
        int codigo;
        const char* janela;
    } casos[] = {
        {91, "frmEstudoGuiasPHA:1:Perigo / Evento"},
        {92, "frmEstudoGuiasPHA:2:Causas"},
        {93, "frmEstudoGuiasPHA:3:Consequências"},
        {157, "frmCadGuiasPHA:1"},
        {158, "frmCadGuiasPHA:4"},
        {159, "frmCadGuiasPHA:5"},
        {160, "frmCadGuiasPHA:2"},
        {161, "frmCadGuiasPHA:3"},
        {163, "frmCadFatoresPHA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // A new list for each case, so a command that opens no window fails instead of passing on
        // the previous result.
        QStringList vistas;
        Registra(vistas);
        gMenu->FazOperacao(c.codigo);
        EXPECT_EQ(vistas, QStringList{QString::fromUtf8(c.janela)});
    }
    // The sector's checklist needs an open worksheet.
    ui.dialogScripts.clear();
    // Forgets the windows of the loop above, so an empty list means that 94 opened none.
    ui.dialogs.clear();
    gMenu->FazOperacao(94);
    EXPECT_TRUE(ui.dialogs.isEmpty());
    AbrePlanilha();
    QStringList vistas;
    Registra(vistas);
    gMenu->FazOperacao(94);
    EXPECT_EQ(vistas, QStringList{"frmSetorFatores:Fatores Estudados para o Setor: Esferas"});
}

TEST_F(PhaRoad, PickedTextAndSectorMarksSurviveSaveCloseAndReopen) {
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    CelvixLib::Celvix* flx = itens->flxItem;
    qint16 row = 0;
    ASSERT_TRUE(itens->NovoItem(row, false));
    const int colCausas = Coluna(*itens, tc::Causas);
    const int colPerigo = Coluna(*itens, tc::PerigoEvento);
    ASSERT_GT(colCausas, 0);
    ASSERT_GT(colPerigo, 0);

    // 103 on the causes cell: two entries picked, one under the other.
    flx->jvk_GoTo(row, colCausas);
    // The cast trusts that 103 opens frmGuiasPHA; the names are compared further down. Each
    // double-click adds the entry followed by two line breaks, which is why the cell also ends in
    // them.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmGuiasPHA&>(dlg);
        DuploClique(*f.lvwGuia1, "Ruptura");
        DuploClique(*f.lvwGuia1, "Furo");
        f.cmdRetorna->click();
        return dlg.result();
    });
    gMenu->FazOperacao(103);
    EXPECT_EQ(flx->jvk_GetValue(row, colCausas), "Ruptura\r\n\r\nFuro\r\n\r\n");
    EXPECT_FALSE(itens->bItensSalvos());

    // A click on the hazard / event cell opens the sector's factors.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmSetorFatores&>(dlg);
        const auto marcar = f.lvwFatores->findItems("Manutenção", Qt::MatchExactly, 0);
        // An EXPECT with a separate test for empty, because ASSERT cannot be used in a lambda that
        // returns a value.
        EXPECT_EQ(marcar.size(), 1);
        if (!marcar.isEmpty())
            marcar.first()->setCheckState(0, Qt::Checked);
        f.cmdOK->click();
        return dlg.result();
    });
    qint16 r = row, c = static_cast<qint16>(colPerigo);
    QString s;
    emit flx->jvkClickFlx(r, c, s);
    EXPECT_EQ(ui.dialogs, QStringList({"frmGuiasPHA", "frmSetorFatores"}));
    // Not on another column.
    c = static_cast<qint16>(colCausas);
    // The count stays at 2; a window opened by the causes column would make it 3.
    emit flx->jvkClickFlx(r, c, s);
    EXPECT_EQ(ui.dialogs.size(), 2);

    // Command 3 saves the worksheet and 5 closes the study.
    gMenu->FazOperacao(3);
    EXPECT_TRUE(itens->bItensSalvos());
    gMenu->FazOperacao(5);
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
    // Windows closed with deleteLater are destroyed only when their deferred delete events are
    // handled, and no event loop is running here. From this point the old itens and flx must not
    // be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmCadItens::Aberta(), nullptr);

    Abre();
    itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    // Row 0 is the header, so two rows mean that the saved item is back in row 1.
    ASSERT_GE(itens->flxItem->jvk_Rows(), 2);
    EXPECT_EQ(itens->flxItem->jvk_GetValue(1, Coluna(*itens, tc::Causas)),
              "Ruptura\r\n\r\nFuro\r\n\r\n");
    QStringList marcados;
    // Reads the marks from the database, not from the window, so they are known to have been
    // stored.
    for (const FatoresSetor::Fator& f : FatoresSetor::Carrega(Db(), setor))
        if (f.marcado)
            marcados << f.descricao;
    EXPECT_EQ(marcados, QStringList{"Manutenção"});
}

} // namespace
