/*
 * Drives the worksheet windows inside a real mdiPrincipal: each test fills the Janelas() hooks,
 * shows the main window, opens sheets by emitting clicks on the study tree, and compares what the
 * window, gEstudo and the database then say. Edits go through the grid or its signals, saves go
 * through the hook, the timer, the sheet or the save functions, and results are read back with
 * SQL. Dialogs and message boxes are answered from ui, so answers and scripts must be queued
 * before the action that opens them. The hooks, gMenu and the form callbacks are global state
 * shared by the tests, which is why set-up and tear-down reset them in a fixed order.
 */
#include "tests/worksheet/HazopSheet.h"

#include "data/ModelsDatabase.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/hazop/PlanilhaHazop.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "shell/mdiPrincipal.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "tests/data/LocaleGuard.h"
#include "tests/support/DescartaJanelas.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/OutraChave.h"
#include "worksheet/PlanilhaMetodologia.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/SalvaTelaAtiva.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmFolhaRosto.h"
#include "worksheet/forms/frmResultados.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>

namespace {

using CelvixLib::Celvix;
using zk::test::HazopSheet;

// The worksheet's windows as the program binds them into its main window.
class SheetsInTheMainWindow : public HazopSheet {
protected:
    // The hooks are emptied and filled again before mdiPrincipal is constructed, so the window
    // starts with this test's hooks and none left from an earlier one.
    void SetUp() override {
        HazopSheet::SetUp();
        Janelas() = JanelasExternas{};
        InstalaJanelasPlanilha();
        w = std::make_unique<mdiPrincipal>();
        w->show();
    }
    // Undoes the set-up from the window outwards. The sheets go first, while the hooks and gMenu
    // still stand, because closing a sheet can call the dispatcher. The callbacks are static and
    // outlive the window, so they are cleared once it is gone and before the base class tears down
    // the rest.
    void TearDown() override {
        // No main window when the set-up failed before making it.
        if (w)
            zk::test::DescartaJanelas(*w);
        w.reset();
        // Objects released with deleteLater wait for an event loop, and none runs here. Sending
        // the deferred deletes by hand destroys them now, before the hooks are emptied.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Janelas() = JanelasExternas{};
        gMenu.reset();
        frmFolhaRosto::CadastroMembro = nullptr;
        frmFolhaRosto::ConsultaMembro = nullptr;
        frmFolhaRosto::InsereListaMembros = nullptr;
        frmFolhaRosto::SetorCriado = nullptr;
        frmCustoPlanilha::SetMostra(nullptr);
        HazopSheet::TearDown();
    }

    // Searches the whole tree, at every depth, for the node whose user data equals the key, and
    // gives null when there is none. The keys used here are a two-letter prefix plus the sector
    // key: "DE" opens the worksheet, "RS" the results sheet and "FR" the cover sheet.
    QTreeWidgetItem* No(const QString& chave) {
        for (QTreeWidgetItemIterator it(w->trvEstudo); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == chave)
                return *it;
        return nullptr;
    }
    // Emits the tree's signal directly, so the node need not be expanded or visible. The ASSERT
    // leaves this helper alone, not the calling test, so callers must still check that the window
    // they expect has opened.
    void Clica(const QString& chave) {
        QTreeWidgetItem* no = No(chave);
        ASSERT_NE(no, nullptr) << chave.toStdString();
        emit w->trvEstudo->itemClicked(no, 0);
    }
    // The study of the fixture shown, its sector's worksheet opened from the tree.
    frmCadItens* AbrePlanilha() {
        // The study has to be shown first, since that is what puts the sector's node in the tree.
        // The result can be null when the click opened nothing, so each test asserts on it before
        // use.
        w->MostraEstudo(path);
        Clica("DE" + setor);
        return frmCadItens::Aberta();
    }
    // "Inserir Novo Item" of the items band's drop-down (the button itself is a command code).
    void NovoItem() {
        for (QAction* a : w->Botao("tbarItens", "NOVO")->menu()->actions())
            if (a->property("Key").toString() == "NOVO")
                a->trigger();
    }
    bool Habilitado(const char* menu) { return w->Menu(menu)->isEnabled(); }
    bool BandaVisivel(const char* toolbar) { return w->Banda(toolbar)->isVisible(); }
    QString Item(const QString& tipo) {
        // Filters by column type and not by item, so the answer is unambiguous only while the
        // study holds a single item, as it does in the tests that call this.
        return Db().GetField("itco_descri",
                             "ItemConteudo inner join EstudoColuna on "
                             "itco_esco_fkey = esco_pkey",
                             "esco_tipo_fkey = ?", {tipo});
    }

    std::unique_ptr<mdiPrincipal> w;
};

TEST_F(SheetsInTheMainWindow, TreeNodesOpenTheSectorsSheetsAsActiveChildren) {
    Cria(1);
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    EXPECT_EQ(w->NomeJanelaAtiva(), "frmCadItens");
    EXPECT_EQ(gEstudo->TelaAtiva(), "frmCadItens");
    // The panel joins the methodology's description and the sector name with two spaces on each
    // side of the dash; the comparison is exact.
    EXPECT_EQ(itens->panSetor->text(),
              gEstudo->RetornaDescricaoMetodologia() + "  -  Setor: Setor 1");
    EXPECT_TRUE(BandaVisivel("tbarItens"));
    EXPECT_TRUE(BandaVisivel("tBarGuiaHazop"));
    EXPECT_TRUE(Habilitado("mnuEstudoDadosDados"));
    EXPECT_TRUE(Habilitado("mnuEditarColarItem"));
    EXPECT_TRUE(w->Menu("mnuEstudoDadosDadosGuiasHAZOP")->isVisible());
    EXPECT_FALSE(w->Menu("mnuEstudoDadosDadosGuiasPHA")->isVisible());
    EXPECT_FALSE(Habilitado("mnuEstudoDadosDadosInfoDesvioPerigo")) << "HAZOP by knowledge";

    // The results sheet takes over: no item band, the item menus off.
    Clica("RS" + setor);
    ASSERT_NE(frmResultados::Aberta(), nullptr);
    EXPECT_EQ(w->NomeJanelaAtiva(), "frmResultados");
    EXPECT_EQ(gEstudo->TelaAtiva(), "frmResultados");
    EXPECT_FALSE(BandaVisivel("tbarItens"));
    EXPECT_FALSE(Habilitado("mnuEstudoDadosDados"));
    EXPECT_EQ(w->mdiArea->subWindowList().size(), 2);

    // Back on the worksheet, then closing it: no active screen and no band left behind.
    w->mdiArea->setActiveSubWindow(w->mdiArea->subWindowList().first());
    EXPECT_EQ(gEstudo->TelaAtiva(), "frmCadItens");
    EXPECT_TRUE(Habilitado("mnuEstudoDadosDados"));
    // subWindowList gives creation order by default, so first() is the worksheet, opened before
    // the results sheet. Once it closes, the results sheet becomes the active screen, and the item
    // band and menus must stay off.
    w->mdiArea->subWindowList().first()->close();
    EXPECT_EQ(gEstudo->TelaAtiva(), "frmResultados");
    EXPECT_FALSE(BandaVisivel("tbarItens"));
    EXPECT_FALSE(Habilitado("mnuEstudoDadosDados"));
}

// Records the codes the sheets hand to the dispatcher.
class Despachante : public MenuDispatcher {
public:
    // Keeps a reference to the test's own vector, so the test can clear and count the codes while
    // gMenu owns the dispatcher. The vector must therefore outlive every call to FazOperacao.
    explicit Despachante(std::vector<int>& codigos) : codigos_(codigos) {}
    void FazOperacao(int ItemMenu) override { codigos_.push_back(ItemMenu); }
    int CriarMenu(QToolBar*, int, int) override { return 0; }

private:
    std::vector<int>& codigos_;
};

TEST_F(SheetsInTheMainWindow, ASheetClosedByHandRunsTheStudyPanelCommandOnly) {
    std::vector<int> codigos;
    gMenu = std::make_unique<Despachante>(codigos);
    Cria(1);
    ASSERT_NE(AbrePlanilha(), nullptr);
    Clica("RS" + setor);
    // Opening the worksheet again closes the open one by code: no command.
    codigos.clear();
    // Code 41 alone is counted, so other codes recorded while the sheet reopens do not disturb the
    // result.
    Clica("DE" + setor);
    EXPECT_EQ(std::count(codigos.begin(), codigos.end(), 41), 0);
    // The user closes both from their frames while the study panel shows.
    for (QMdiSubWindow* sub : w->mdiArea->subWindowList())
        sub->close();
    // The worksheet and the results sheet were both open, so one command for each gives two. The
    // loop walks the list that subWindowList returned by value, so closing a window does not
    // change what is being iterated.
    EXPECT_EQ(std::count(codigos.begin(), codigos.end(), 41), 2);
}

TEST_F(SheetsInTheMainWindow, SaveAndAutoSaveWriteTheActiveSheetsItems) {
    Cria(1);
    // The interval is stored before Carrega runs, so that the window, which exists since the
    // set-up, works with two minutes in the timer checks below.
    ASSERT_TRUE(gZuv->SetMinutosAutoSalvamento("2"));
    w->Carrega();
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    NovoItem();
    ASSERT_EQ(itens->flxItem->jvk_Rows(), 2);
    // The apostrophe would end an SQL literal if the text were pasted into a statement unescaped,
    // so reading it back whole also checks how the save passes its values.
    Digita(*itens->flxItem, 1, Coluna(*itens->flxItem, "esco0002"), "Bomba d'água");
    EXPECT_FALSE(itens->bItensSalvos());

    // The save is reached through the hook, the way it is bound for the main window. An empty hook
    // here would mean that InstalaJanelasPlanilha no longer fills it.
    ASSERT_TRUE(Janelas().SalvaTelaAtiva);
    Janelas().SalvaTelaAtiva();
    EXPECT_EQ(Count("Item"), 1);
    EXPECT_EQ(Item("esco0002"), "Bomba d'água");
    EXPECT_TRUE(itens->bItensSalvos());

    // Every second minute the timer saves the same way.
    Digita(*itens->flxItem, 1, Coluna(*itens->flxItem, "esco0002"), "Compressor");
    // The ticks are called by hand, so no real time passes. With an interval of 2, the first tick
    // must leave "Bomba d'água" in the database and the second must replace it with "Compressor".
    w->Timer1_Timer();
    EXPECT_EQ(Item("esco0002"), "Bomba d'água");
    w->Timer1_Timer();
    EXPECT_EQ(Item("esco0002"), "Compressor");
    EXPECT_TRUE(itens->bItensSalvos());
    zk::test::KeepOutput(path);
    // What a person sees: the main window with the sector's worksheet open.
    w->resize(1200, 700);
    const QString tela = folder.file("planilha-na-janela.png");
    ASSERT_TRUE(w->grab().save(tela));
    zk::test::KeepOutput(tela);
}

TEST_F(SheetsInTheMainWindow, ClosingWithUnsavedEditsAsksFirst) {
    Cria(1);
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    NovoItem();
    Digita(*itens->flxItem, 1, Coluna(*itens->flxItem, "esco0002"), "Bomba");

    // QWidget::close returns false when the close event is ignored, so answering No must give
    // false and leave the same worksheet open with its edit still unsaved.
    ui.messageAnswers = {zk::ui::vbNo};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(ui.lastPrompt(),
              "Atenção, os Dados do Estudo não foram salvos. Deseja sair mesmo assim ?");
    EXPECT_EQ(frmCadItens::Aberta(), itens);
    EXPECT_EQ(Count("Item"), 0) << "closing never writes";

    // Drops the first prompt, so the count of one message below covers the second attempt alone
    // and shows that the question is asked once per close.
    ui.clear();
    ui.messageAnswers = {zk::ui::vbYes};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(w->mdiArea->subWindowList().isEmpty());
    EXPECT_EQ(gEstudo->TelaAtiva(), "");
    EXPECT_EQ(Count("Item"), 0);
}

TEST_F(SheetsInTheMainWindow, AStudyWithoutSectorsStartsWithItsCoverSheet) {
    Cria(1);
    ASSERT_TRUE(Db().sqlExec("delete from Setor"));
    const QString semSetor = folder.file("sem-setor.hzp");
    // The copy preserves the study as it was without sectors, before the cover sheet fills it. The
    // window below still opens the file at path, not this copy.
    ASSERT_TRUE(QFile::copy(path, semSetor));
    zk::test::KeepOutput(semSetor);
    // The cover sheet: a sector, its document, and one member typed in the member dialog.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        // The widgets are found by object name, so renaming one in the form makes findChild return
        // null here.
        dlg.findChild<QLineEdit*>("txtSetor")->setText("Bombas");
        dlg.findChild<QLineEdit*>("txtDocumento")->setText("P&ID-01");
        QTest::mouseClick(dlg.findChild<QPushButton*>("cmdAdicionar"), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QPushButton*>("cmdSalvar"), Qt::LeftButton);
        return dlg.result();
    });
    // This script runs in the middle of the first one: the click on cmdAdicionar opens the member
    // dialog and returns when that dialog is done. The cover sheet's cmdSalvar thus comes after
    // the member has been added. The scripts must be queued in the order in which the dialogs
    // open.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        dlg.findChild<QLineEdit*>("txtNome")->setText("Ana O'Hara");
        dlg.findChild<QLineEdit*>("txtFuncao")->setText("Coordenadora");
        QTest::mouseClick(dlg.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        return dlg.result();
    });
    w->MostraEstudo(path);
    EXPECT_EQ(ui.dialogs, (QList<QString>{"frmFolhaRosto", "frmListaMembrosCadastro"}));
    EXPECT_EQ(Count("Setor"), 1);
    // The one member typed is expected in two databases: the sector's team in the study, and the
    // member list of the models database, which is also where the role is checked.
    EXPECT_EQ(Db().GetField("seeq_nome", "SetorEquipe", QString()), "Ana O'Hara");
    EXPECT_EQ(
        ModelsDatabase()->GetField("lime_cargo", "ListaMembros", "lime_nome = ?", {"Ana O'Hara"}),
        "Coordenadora");
    // The tree shows the new sector at once, with its sheets.
    const QString novo = Db().GetField("seto_pkey", "Setor", QString());
    ASSERT_NE(No("SS" + novo), nullptr);
    EXPECT_NE(No("DE" + novo), nullptr);
    EXPECT_TRUE(w->panZUV->isVisibleTo(w.get()));

    // A study that has a sector opens straight to its tree.
    ui.clear();
    // The sector now exists, so opening the same file again must ask nothing. The dialog list was
    // cleared just before so that the cover sheet of the first opening is not counted.
    w->MostraEstudo(path);
    EXPECT_TRUE(ui.dialogs.isEmpty());
    // The cover sheet node alters the sector.
    Clica("FR" + novo);
    EXPECT_EQ(ui.dialogs, (QList<QString>{"frmFolhaRosto"}));
}

TEST_F(SheetsInTheMainWindow, CostBandRemovesThroughTheSheetSoTheSubTotalFollows) {
    // Held for the whole test, because the sub-total is compared as text in Brazilian currency
    // format.
    LocaleGuard guard{LocaleGuard::Brasil()};
    Cria(1);
    ASSERT_TRUE(gZuv->Database.sqlExec("INSERT INTO Custos VALUES ('0001','A','x','')"));
    for (bool pessoas : {true, false}) {
        SCOPED_TRACE(pessoas ? "people" : "organisation");
        frmCusto* janela = frmCusto::Mostra(pessoas);
        janela->cboAnalises->setCurrentIndex(0);
        QTest::mouseClick(janela->cmdConfigurar, Qt::LeftButton);
        const QString nome = pessoas ? "frmCustoPessoas" : "frmCustoOrganizacao";
        EXPECT_EQ(w->NomeJanelaAtiva(), nome) << "the sheet is a child of the main window";
        EXPECT_EQ(gEstudo->TelaAtiva(), nome);
        EXPECT_TRUE(BandaVisivel("tBarCusto"));
        frmCustoPlanilha* folha = frmCustoPlanilha::Aberta(nome);
        ASSERT_NE(folha, nullptr);
        const DefinicaoPlanilhaCusto& def = folha->Planilha().Definicao();
        // The column to type the value in depends on the layout: column 2 in a sheet without a
        // product column, where colProduto is negative, and column 5 otherwise.
        const int valor = def.colProduto < 0 ? 2 : 5;
        for (int i = 1; i <= 3; ++i) {
            w->Botao("tBarCusto", "NOVO")->trigger();
            qint16 r = static_cast<qint16>(i), c = static_cast<qint16>(valor);
            QString antes, texto = QString::number(i);
            bool ok = true;
            // Plays the part of the grid's edit box: announce the edit, validate the text, then
            // write it to the cell. Writing the cell alone would skip the handlers that the sheet
            // hangs on these signals.
            emit folha->flxItem->jvkBeforeEditTextBox(r, c, antes, ok);
            emit folha->flxItem->jvkValidateTextBox(r, c, texto, ok);
            ASSERT_TRUE(ok);
            folha->flxItem->jvk_SetValue(r, c, texto);
        }
        // The rows are the header, items valued 1, 2 and 3, and the sub-total, five in all.
        // Removing row 2 leaves four: the item valued 3 moves up and is renumbered "2", and the
        // sub-total lands in row 3 with 1 + 3 = 4.
        folha->flxItem->jvk_oFlexGrid->setRow(2);
        ui.messageAnswers = {zk::ui::vbYes};
        w->Botao("tBarCusto", "REMOVER")->trigger();
        EXPECT_TRUE(ui.lastPrompt().startsWith("Voce deseja Remover o item "));
        ASSERT_EQ(folha->flxItem->jvk_Rows(), 4);
        EXPECT_EQ(folha->flxItem->jvk_GetValue(2, 0), "2");
        QString subTotal = folha->flxItem->jvk_GetValue(3, def.colParcial);
        // The currency text may hold a no-break space after the symbol, so it is turned into a
        // plain space before comparing.
        EXPECT_EQ(subTotal.replace(QChar(0x00A0), ' '), "R$ 4,00");

        // Undo and redo reach the cost sheet from the band, and Save writes it in any revision.
        w->Botao("tBarCusto", "NOVO")->trigger();
        w->Botao("tbarRedoUndo", "UNDO")->trigger();
        EXPECT_EQ(folha->flxItem->jvk_Rows(), 4);
        w->Botao("tbarRedoUndo", "REDO")->trigger();
        EXPECT_EQ(folha->flxItem->jvk_Rows(), 5);
        // The column is changed directly in the database, so the revision is set again for gEstudo
        // to take up the new status. After the save the same two steps reopen it, and the loop's
        // second pass starts from an open revision.
        ASSERT_TRUE(Db().sqlExec("update Revisao set revi_fechado = 1"));
        gEstudo->SetPkeyRevisao("101");
        ASSERT_EQ(gEstudo->StatusRevisao(), 2);
        SalvaTelaAtiva();
        ASSERT_TRUE(Db().sqlExec("update Revisao set revi_fechado = 0"));
        gEstudo->SetPkeyRevisao("101");
        const char* tabela = pessoas ? "custos_pessoas" : "custos_organizacao";
        // Two items were left after the removal and the redo brought back a third, so three rows
        // are stored. The sub-total is not stored as a row.
        EXPECT_EQ(gZuv->Database.GetField("count(*)", tabela, QString()), "3");
        EXPECT_FALSE(folha->Planilha().Alterada());
        // A sheet closed by code (its analysis deleted) leaves no empty frame behind.
        folha->Descarta();
        // Without this flush the discarded sheet's pending deletion would not have run yet, and
        // the list of child windows could not be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w->mdiArea->subWindowList().isEmpty());
    }
}

TEST_F(SheetsInTheMainWindow, CellEventsShowHintsAndTheRevisionStripAndSwallowTab) {
    Cria(1);
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    Celvix& flx = *itens->flxItem;
    NovoItem();
    qint16 r = 1, causas = static_cast<qint16>(Coluna(flx, "esco0004"));
    qint16 no = static_cast<qint16>(Coluna(flx, "esco0002"));
    QString texto;

    EXPECT_TRUE(itens->bInformaDescricao);
    emit flx.jvkRowColChange(r, causas, texto);
    EXPECT_EQ(w->TextoStatus(2), "O Campo 'Causas' possui guias atreladas");
    emit flx.jvkRowColChange(r, no, texto);
    EXPECT_EQ(w->TextoStatus(2), "") << "a column without a hint hides the panel";
    // While a command runs, moves show nothing; an arrow key turns the hints back on.
    itens->bInformaDescricao = false;
    emit flx.jvkRowColChange(r, causas, texto);
    EXPECT_EQ(w->TextoStatus(2), "");
    qint16 seta = 40;
    emit flx.jvkKeyPress(r, causas, seta);
    emit flx.jvkRowColChange(r, causas, texto);
    EXPECT_EQ(w->TextoStatus(2), "O Campo 'Causas' possui guias atreladas");

    // Tab never reaches the sheet's controls; other keys do.
    struct Contador : QObject {
        int teclas = 0;
        // Returns false so that the key goes on to the grid as usual; the filter counts and does
        // not consume.
        bool eventFilter(QObject*, QEvent* e) override {
            teclas += e->type() == QEvent::KeyPress;
            return false;
        }
    } contador;
    // Qt runs the filter installed last before the object's other filters. A count of zero
    // therefore means that Tab was stopped before it reached any filter of the grid itself.
    flx.installEventFilter(&contador);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&flx, &tab);
    EXPECT_EQ(contador.teclas, 0);
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(&flx, &letra);
    EXPECT_EQ(contador.teclas, 1);
    flx.removeEventFilter(&contador);

    // The revision strip: an item carried from revision "101", then one of the new revision.
    Digita(flx, r, no, "Bomba");
    // The item must be in the database before the revision closes, since opening the next one
    // carries over stored items and not what the grid shows.
    itens->SalvaItens();
    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Rev 0"));
    ASSERT_TRUE(gEstudo->AbrirRevisao());
    gEstudo->SetPkeyRevisao("102");
    Clica("DE" + setor);
    // Clicking the node closed the old worksheet and opened another, so the pointer is fetched
    // again. The flx reference above belongs to the old window and must not be used from here on.
    itens = frmCadItens::Aberta();
    ASSERT_NE(itens, nullptr);
    ASSERT_EQ(itens->flxItem->jvk_Rows(), 2);
    emit itens->flxItem->jvkClickFlx(r, no, texto);
    EXPECT_EQ(itens->panInfoRevisao->text(), "Referente ao item número 1 da Revisão Anterior");
    NovoItem();
    qint16 novo = 2, numero = 0;
    // The new row's number cell is never coloured; it tells the same.
    for (qint16 col : {numero, no}) {
        // Clicking the carried item first puts the previous revision's text back in the strip, so
        // the text expected for the new row cannot be a leftover of the last pass.
        emit itens->flxItem->jvkClickFlx(r, no, texto);
        emit itens->flxItem->jvkClickFlx(novo, col, texto);
        EXPECT_EQ(itens->panInfoRevisao->text(), "Referente a Revisão Atual") << col;
    }
    // Saved, the new item points back to itself, and still tells so from its number cell.
    itens->SalvaItens();
    ASSERT_EQ(itens->flxItem->jvk_GetHideValue2(novo, 0),
              itens->flxItem->jvk_GetHideValue(novo, 0));
    emit itens->flxItem->jvkClickFlx(r, no, texto);
    emit itens->flxItem->jvkClickFlx(novo, numero, texto);
    EXPECT_EQ(itens->panInfoRevisao->text(), "Referente a Revisão Atual");
}

// The HAZOP sheets, telling what the main window shows while the results sheet is built.
class EspiaResultados : public PlanilhaHazop {
public:
    std::function<void()> aoMontar;
    // Calls back before the real build, so the callback sees the window as it is when building
    // starts. aoMontar must be set by then, because calling an empty std::function throws.
    void MontaPlanilhaResultados(Celvix& flx, const QString& sPkeySetor) override {
        aoMontar();
        PlanilhaHazop::MontaPlanilhaResultados(flx, sPkeySetor);
    }
};

TEST_F(SheetsInTheMainWindow, TheResultsSheetLoadsUnderTheHourglassKeepsTabAndGivesTheGridTheRest) {
    Cria(1);
    auto espia = std::make_shared<EspiaResultados>();
    QString status;
    int ampulheta = 0;
    espia->aoMontar = [&] {
        status = w->TextoStatus(4);
        ampulheta = ui.busyChanges;
    };
    RegistraPlanilhaMetodologia(1, espia);
    w->resize(1200, 800);
    w->MostraEstudo(path);
    const int antes = ui.busyChanges;
    // The change count was taken just before this click, so opening the study does not enter into
    // it. Each switch of the hourglass adds one: switched on, the difference is 1, which is odd;
    // on and off again, it is 2, which is even.
    Clica("RS" + setor);
    frmResultados* res = frmResultados::Aberta();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(status, "Carregando...");
    EXPECT_EQ((ampulheta - antes) % 2, 1) << "the hourglass shows while the grid is built";
    EXPECT_EQ(w->TextoStatus(4), "");
    EXPECT_EQ((ui.busyChanges - antes) % 2, 0) << "and goes when it is done";

    // One line for each panel; the grid takes the rest of the window.
    QCoreApplication::sendPostedEvents();
    // Pending layout requests are delivered and the layout applied first; otherwise the heights
    // and positions read below could date from before the resize.
    res->layout()->activate();
    EXPECT_EQ(res->panLabel2->text(), "Documento(s) de  Referência");
    for (QLabel* painel : {res->panLabel1, res->panSetor, res->panLabel2, res->panDoc})
        EXPECT_EQ(painel->height(), 21) << painel->objectName().toStdString();
    EXPECT_LE(res->flxItem->geometry().top() - res->panDoc->geometry().bottom(), 10);
    EXPECT_GE(res->flxItem->geometry().bottom(), res->height() - 15);

    // Tab stays on the grid.
    QApplication::setActiveWindow(w.get());
    // A widget gets the application's focus only in the active window, which is why the main
    // window is activated first. The focus may land on a child of the grid, so naGrade accepts
    // descendants too and counts no focus at all as outside.
    res->flxItem->jvk_oFlexGrid->setFocus();
    QWidget* foco = QApplication::focusWidget();
    auto naGrade = [res](QWidget* x) {
        return x && (x == res->flxItem || res->flxItem->isAncestorOf(x));
    };
    ASSERT_TRUE(naGrade(foco));
    QTest::keyClick(foco, Qt::Key_Tab);
    EXPECT_TRUE(naGrade(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(naGrade(QApplication::focusWidget()));

    const QString tela = folder.file("resultados-na-janela.png");
    ASSERT_TRUE(w->grab().save(tela));
    zk::test::KeepOutput(tela);
}

TEST_F(SheetsInTheMainWindow, ClosingARevisionSavesTheOpenSheetsOrRefuses) {
    Cria(1);
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    NovoItem();
    Digita(*itens->flxItem, 1, Coluna(*itens->flxItem, "esco0002"), "Bomba");
    EXPECT_TRUE(SalvaPlanilhasAntesDeFecharRevisao());
    EXPECT_EQ(Item("esco0002"), "Bomba");
    EXPECT_TRUE(itens->bItensSalvos());

    Digita(*itens->flxItem, 1, Coluna(*itens->flxItem, "esco0002"), "Tanque");
    // Created after the first save, so only the second one fails. The trigger fires on inserts, so
    // the refusal depends on the save inserting into Item even for an item already stored; if
    // saving became a plain update, this trigger would have to change with it. The database must
    // keep "Bomba" and the sheet must stay marked as unsaved.
    ASSERT_TRUE(Db().sqlExec("create trigger falha before insert on Item "
                             "begin select raise(abort, 'disco cheio'); end"));
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros);
    EXPECT_FALSE(SalvaPlanilhasAntesDeFecharRevisao());
    EXPECT_FALSE(itens->bItensSalvos());
    EXPECT_EQ(Item("esco0002"), "Bomba");
}

// Model files built with another database key: every test of the worksheet that needs them fails
// at its set-up saying so, and none takes the run down with it.
TEST(WorksheetWithAnotherKey, EachTestFailsAtItsSetUpAndTheRunEnds) {
    // The leading minus makes this a filter that leaves out the named suite, so this test does not
    // start itself again.
    zk::test::FalhamComOutraChave(QStringLiteral("-WorksheetWithAnotherKey.*"));
}

} // namespace
