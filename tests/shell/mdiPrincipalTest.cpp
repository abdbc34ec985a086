/*
 * Drives the main window mdiPrincipal through its menus, tool bands, tree, revision list and child
 * sheets, and checks what it shows and which command codes it passes on. The fixture replaces the
 * menu dispatcher with a recorder, so a click leaves a code in a vector and the command itself
 * does not run. Windows that the main window would open come from the hooks in Janelas(), which
 * tests fill with lambdas, and the sheets are small fakes with counters. Message boxes take their
 * answers from ui.messageAnswers, so these are set before the step that asks. The global objects
 * gEstudo, gZuv and gMenu are shared with the window, and the fixture sets up and clears them in a
 * fixed order.
 */
#include "shell/mdiPrincipal.h"
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "data/mod_Model.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/ui/MsgBox.h"
#include "shell/ImagensZuv.h"
#include "shell/JanelasExternas.h"
#include "shell/MenuPrincipal.h"
#include "shell/cls_Zuv.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <deque>

namespace {

using zk::test::ZuvFixture;

// Records the codes the window hands to the dispatcher.
class DespachanteGravador : public MenuDispatcher {
public:
    // The vectors belong to the fixture and are only pointed to. Any number of dispatchers made by
    // the factory therefore write to the same two lists, and the fixture must outlive them.
    explicit DespachanteGravador(std::vector<int>* codigos, std::vector<int>* menus)
        : codigos_(codigos), menus_(menus) {}
    void FazOperacao(int ItemMenu) override { codigos_->push_back(ItemMenu); }
    // Notes just the icon size in pixels and adds no button to the bar, so a test can tell whether
    // a personalised bar was requested and at which size.
    int CriarMenu(QToolBar*, int tamanhoPixels, int) override {
        menus_->push_back(tamanhoPixels);
        return 0;
    }

private:
    std::vector<int>* codigos_;
    std::vector<int>* menus_;
};

// A sheet window that may hold unsaved data and asks before it closes.
class PlanilhaFalsa : public QWidget, public PlanilhaMdi {
public:
    // The object name matters: the main window looks its sheets up by names such as "frmCadItens".
    explicit PlanilhaFalsa(const QString& nome) { setObjectName(nome); }
    CelvixLib::Celvix* Grade() override { return nullptr; }
    bool EditandoCelula() const override { return editando; }
    // When true, closing the sheet asks the user first; when false, it closes without a question.
    bool naoSalvo = false;
    // Stands for an open cell editor, which the automatic save has to wait for.
    bool editando = false;
    // Count the undo and redo requests that reach this sheet.
    int voltas = 0, avancos = 0;

protected:
    void Voltar() override { ++voltas; }
    void Avancar() override { ++avancos; }
    bool TemPasso(bool) const override { return true; }
    bool Grava() override { return true; }
    // Ignoring the event on "No" keeps the sheet open, and that refusal is what the main window
    // has to respect when it changes study or revision or leaves the program. With naoSalvo false
    // the question is never put.
    void closeEvent(QCloseEvent* e) override {
        if (naoSalvo &&
            zk::ui::MsgBox("Atenção, os Dados do Estudo não foram salvos. Deseja sair mesmo "
                           "assim ?",
                           zk::ui::vbYesNo | zk::ui::vbQuestion, "ZUV - KEL") == zk::ui::vbNo) {
            e->ignore();
            return;
        }
        e->accept();
    }
};

class MainWindow : public ZuvFixture {
protected:
    // The order counts: the factory must be in place before CriaMenuDispatcher uses it, and the
    // hooks are emptied before the window is built, so that nothing is left over from an earlier
    // test.
    void SetUp() override {
        ZuvFixture::SetUp();
        SetMenuDispatcherFactory(
            [this] { return std::make_unique<DespachanteGravador>(&codigos, &menusCriados); });
        gMenu = CriaMenuDispatcher();
        Janelas() = JanelasExternas{};
        w = std::make_unique<mdiPrincipal>();
    }
    // Takes things down in reverse: the window goes first, while the dispatcher and the hooks it
    // may use still exist. The factory is cleared because its lambda holds a pointer to this
    // fixture, which is about to end.
    void TearDown() override {
        w.reset();
        Janelas() = JanelasExternas{};
        gMenu.reset();
        SetMenuDispatcherFactory(nullptr);
        ZuvFixture::TearDown();
    }

    // A study of methodology tipo with the given sectors and revisions (all but the last
    // closed), written through the study object and closed again.
    QString CriaEstudo(const QString& nome, int tipo, const QStringList& setores, int revisoes) {
        return CreateStudy(nome, tipo, setores, revisoes);
    }

    // Lists the key stored with each tree node, in the order of the iterator: a parent, then its
    // children, then the next sibling. One comparison thus checks both the nodes and their order.
    QStringList ChavesArvore() {
        QStringList chaves;
        for (QTreeWidgetItemIterator it(w->trvEstudo); *it; ++it)
            chaves << (*it)->data(0, Qt::UserRole).toString();
        return chaves;
    }
    // Joins each entry's text and its stored revision key, as in "Revisão 0 - Fechada|101".
    QStringList TextosCombo() {
        QStringList textos;
        for (int i = 0; i < w->cboRevisao->count(); ++i)
            textos << w->cboRevisao->itemText(i) + "|" + w->cboRevisao->itemData(i).toString();
        return textos;
    }
    // The trailing underscore in the prefix keeps the separator "mnuArquivoSep1" itself out of the
    // list of recent files.
    QStringList Recentes() {
        QStringList textos;
        for (QAction* a : w->Menu("mnuArquivo")->menu()->actions())
            if (a->objectName().startsWith("mnuArquivoSep1_"))
                textos << a->text();
        return textos;
    }

    // Codes in the order in which the window passed them on. Tests clear it before the step they
    // want to look at, since opening a study comes first.
    std::vector<int> codigos;
    // Icon sizes in pixels, one for each time the window asked for the personalised bar.
    std::vector<int> menusCriados;
    // Released explicitly in TearDown, and also replaced within a test to imitate a restart.
    std::unique_ptr<mdiPrincipal> w;
};

TEST_F(MainWindow, BuildsEveryMenuItemFromTheTable) {
    for (const ItemMenuDef& item : ItensMenuPrincipal()) {
        SCOPED_TRACE(item.nome);
        // Found both by object name and through Menu(), and the two must be the same action, or a
        // state set through one would not show in the other.
        QAction* a = w->findChild<QAction*>(item.nome);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a, w->Menu(item.nome));
        if (QString(item.nome) != "mnuArquivoSep1")
            EXPECT_EQ(a->text(), QString::fromUtf8(item.caption));
        // A null tag or shortcut in the table counts as empty text.
        EXPECT_EQ(a->property("Tag").toString(), QString::fromUtf8(item.tag ? item.tag : ""));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(item.atalho ? item.atalho : "")));
        if (!(item.flags & kOculto)) // a hidden action always reads as disabled
            EXPECT_EQ(a->isEnabled(), !(item.flags & kDesabilitado));
        EXPECT_EQ(a->isVisible(), !(item.flags & kOculto));
        EXPECT_EQ(a->isChecked(), bool(item.flags & kMarcado));
    }
    // A click passes the item's code; "Novo Item como Cópia do último" passes none of its own.
    w->Menu("mnuFerramentasDadosUsuario")->trigger();
    w->Menu("mnuEditarSubstituir")->trigger();
    w->Menu("mnuEstudoAnaliseCustoOrganizacao")->trigger();
    // The codes must arrive in the order of the three clicks, with nothing between them.
    EXPECT_EQ(codigos, (std::vector<int>{150, 26, 131}));
    EXPECT_EQ(w->Menu("mnuEditarSubstituir")->shortcut(), QKeySequence("Ctrl+S"));

    // Check marks belong to the commands: a click passes the code and leaves the mark.
    codigos.clear();
    w->Menu("mnuExibirTamanhoIconesMedio")->trigger();
    w->Menu("mnuUtilidadesAutoSalvamento")->trigger();
    EXPECT_EQ(codigos, (std::vector<int>{44, 250}));
    EXPECT_TRUE(w->Menu("mnuExibirTamanhoIconesMedio")->isChecked());
    EXPECT_TRUE(w->Menu("mnuUtilidadesAutoSalvamento")->isChecked());
    codigos.clear();
    // Passes on the code of the ticked icon size again: with the medium size ticked that is 44,
    // the same code as a click on the item.
    w->RefreshIcones();
    EXPECT_EQ(codigos, (std::vector<int>{44}));
}

// A study with two revisions has revision 0 closed and revision 1 open, and it opens on the open
// one. StatusRevisao reads 1 for open and 2 for closed, so both asserts confirm the starting point
// before any button is pressed.
TEST_F(MainWindow, ToolBandsPassTheirCodesAndGuardAClosedRevision) {
    const QString path = CriaEstudo("guarda.zuv", 1, {"Setor A"}, 2);
    QString p = path;
    w->Abre(p);
    ASSERT_EQ(gEstudo->StatusRevisao(), 1);
    codigos.clear();
    w->Botao("tBarFile", "Save")->trigger();
    w->Botao("tBarGuiaHazop", "CAUSAS")->trigger();
    w->Botao("tbarItens", "REMOVER")->trigger();
    EXPECT_EQ(codigos, (std::vector<int>{3, 100, 98}));

    // Choose the closed revision 0.
    w->cboRevisao->setCurrentIndex(0);
    // The test calls the handler itself once the index is set, so the new choice is applied before
    // the status is read.
    w->cboRevisao_Click();
    ASSERT_EQ(gEstudo->StatusRevisao(), 2);
    codigos.clear();
    ui.clear();
    // Presses each button of the bands marked guardaRevisao. On a closed revision each one has to
    // end in the message instead of passing its code.
    for (const BotaoDef& b : BotoesBandas())
        if (BandaPorToolbar(b.toolbar)->guardaRevisao)
            w->Botao(b.toolbar, b.chave)->trigger();
    w->Botao("tbarItens", "REMOVER")->trigger();
    // Only the code of REMOVER, pressed after the loop, is recorded: its band is not guarded, and
    // none of the guarded buttons let a code through.
    EXPECT_EQ(codigos, (std::vector<int>{98}));
    // One message for each guarded button. The number has to change when a button is added to a
    // guarded band.
    ASSERT_EQ(ui.messages.size(), 18);
    EXPECT_EQ(ui.lastPrompt(), "Não é possível adicionar novos itens em uma revisão fechada.");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbInformation);
    EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
}

TEST_F(MainWindow, ShowsAStudyWithItsRevisionsAndSectors) {
    const QString path = CriaEstudo("dois.zuv", 1, {"Bombas", "Tanques", "Caldeira"}, 2);
    zk::test::KeepOutput(path);
    w->Carrega(QString("\"%1\"").arg(path)); // quotation marks are removed
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.lastPrompt().toStdString();

    // Revision keys begin at 101 here, so the closed revision 0 is 101 and the open revision 1 is
    // 102, the one selected at first.
    EXPECT_EQ(TextosCombo(), (QStringList{"Revisão 0 - Fechada|101", "Revisão 1 - Aberta|102"}));
    EXPECT_EQ(w->cboRevisao->currentIndex(), 1);
    EXPECT_EQ(gEstudo->PkeyRevisao(), "102");
    // Depth first: each sector's worksheet and cover nodes under it, then the results.
    EXPECT_EQ(ChavesArvore(),
              (QStringList{"WW", "PP", "RI", "SS101", "FR101", "DE101", "SS102", "FR102", "DE102",
                           "SS103", "FR103", "DE103", "RS", "RS101", "RS102", "RS103"}));
    EXPECT_EQ(w->trvEstudo->topLevelItem(0)->text(0), "Revisão Aberta");
    EXPECT_EQ(w->trvEstudo->topLevelItem(1)->text(0), "Empresa dois.zuv");
    EXPECT_EQ(w->trvEstudo->topLevelItem(1)->child(0)->childCount(), 3);
    // Uses isHidden because the main window itself is not shown in this test: isVisible would be
    // false for any child of a hidden window.
    EXPECT_FALSE(w->panZUV->isHidden());
    EXPECT_TRUE(w->Menu("mnuExibirEstrutura")->isChecked());
    EXPECT_TRUE(w->Botao("tBarFile", "TreeView")->isChecked());
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL - dois.zuv");
    EXPECT_EQ(w->Menu("mnuEstudoInformacoesProprietario")->text(),
              "Proprietário do Arquivo '" + path + "'");

    // Revision 0 is closed: the root turns red.
    w->cboRevisao->setCurrentIndex(0);
    w->cboRevisao_Click();
    EXPECT_EQ(w->trvEstudo->topLevelItem(0)->text(0), "Revisão Fechada");
    EXPECT_EQ(w->trvEstudo->topLevelItem(0)->foreground(0).color(), QColor(255, 0, 0));
}

// One lambda checks the whole set of commands for either state, and it runs with no study, after
// opening each of three methodologies, and again after closing. A command that is enabled but
// never disabled again would fail the last run.
TEST_F(MainWindow, SetsTheMenusForAStudyAndForNone) {
    w->Carrega();
    const char* deEstudo[] = {"mnuArquivoSalvar1", "mnuArquivoSalvarComo", "mnuArquivoFechar",
                              "mnuEditar",         "mnuEditarColar1",      "mnuEditarRecortar",
                              "mnuEditarCopiar1",  "mnuArquivoImprimir",   "mnuUtilidadesSeg"};
    auto confere = [&](bool aberto) {
        for (const char* nome : deEstudo)
            EXPECT_EQ(w->Menu(nome)->isEnabled(), aberto) << nome;
        EXPECT_EQ(w->Menu("mnuNavegar")->isVisible(), aberto);
        EXPECT_EQ(w->Menu("mnuEstudo")->isVisible(), aberto);
        // The band buttons of those commands follow them; the others always work.
        const struct {
            const char* banda;
            const char* chave;
            // True for a button that needs an open study; false for one that works at any time.
            bool doEstudo;
        } botoes[] = {
            {"tBarFile", "New", false},      {"tBarFile", "Open", false},
            {"tBarFile", "Save", true},      {"tBarFile", "Cut", true},
            {"tBarFile", "Copy", true},      {"tBarFile", "Paste", true},
            {"tBarFile", "Print", true},     {"tBarFile", "MAIL", true},
            {"tBarFile", "TreeView", false}, {"tBarFile", "Search", true},
            {"tbarRedoUndo", "UNDO", true},  {"tbarRedoUndo", "REDO", true},
            {"tbarItens", "MEMBROS", true},  {"tbarRedoUndo", "ANALISECUSTO", false},
        };
        // For "Save" the formula gives the value of aberto; for "New" it gives true in both
        // states.
        for (const auto& b : botoes)
            EXPECT_EQ(w->Botao(b.banda, b.chave)->isEnabled(), !b.doEstudo || aberto) << b.chave;
        // Of the two personalised buttons added below, only "Op3" depends on a study; "Op150"
        // stays enabled throughout.
        for (QAction* a : w->tbarCustom->actions()) {
            const QString chave = a->property("Key").toString();
            EXPECT_EQ(a->isEnabled(), chave != "Op3" || aberto) << chave.toStdString();
        }
    };
    // Personalised buttons take the state when added and when it changes.
    for (const char* chave : {"Op3", "Op150"}) {
        auto* a = new QAction(w->tbarCustom);
        // The key is set before the action is added, because the bar decides its state by key at
        // that moment.
        a->setProperty("Key", chave);
        w->tbarCustom->addAction(a);
    }
    // Confirms that the bar holds just these two actions, so the loop in confere really tests
    // both.
    ASSERT_EQ(w->tbarCustom->actions().size(), 2);
    confere(false);

    struct Caso {
        int tipo;
        const char* submenu;
        // Whether the risk classification is offered: yes for types 1 and 4, no for type 7.
        bool classificacao;
    };
    const Caso casos[] = {
        {7, "mnuEstudoCHECKLIST", false}, {1, "mnuEstudoHAZOP", true}, {4, "mnuEstudoFMEA", true}};
    for (const Caso& c : casos) {
        // Each study is opened over the previous one without closing it, so the submenu of the
        // earlier methodology must be hidden again as the new one appears.
        QString p = CriaEstudo(QString("m%1.zuv").arg(c.tipo), c.tipo, {"S"}, 1);
        w->Abre(p);
        SCOPED_TRACE(c.submenu);
        confere(true);
        // Exactly one of the six methodology submenus may be visible, the one named in the case.
        for (const char* sub : {"mnuEstudoHAZOP", "mnuEstudoPHA", "mnuEstudoFMEA", "mnuEstudoHACCP",
                                "mnuEstudoWhatIf", "mnuEstudoCHECKLIST"})
            EXPECT_EQ(w->Menu(sub)->isVisible(), QString(sub) == c.submenu) << sub;
        EXPECT_EQ(w->Menu("mnuEstudoClassRisco")->isVisible(), c.classificacao);
        EXPECT_EQ(w->Botao("tbarItens", "CLASSIFICACAO")->isVisible(), c.classificacao);
        EXPECT_FALSE(w->Menu("mnuEstudoDadosDados")->isEnabled());
    }
    gEstudo->FecharEstudo(); // through the hook: menus for "no study"
    confere(false);
}

// Four kinds of bad file are tried over an open study: missing, filled with plain text, empty, and
// a database whose study row has no methodology. Each has to be refused before the open study is
// let go.
TEST_F(MainWindow, KeepsTheOpenStudyWhenAnotherFileIsBad) {
    QString bom = CriaEstudo("bom.zuv", 1, {"S"}, 1);
    w->Abre(bom);
    ASSERT_EQ(gEstudo->EstudoAtual(), 1);

    QFile lixo(folder.file("lixo.zuv"));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("isto não é um estudo");
    lixo.close();
    // The temporary QFile creates the file and closes it at the end of the statement, which leaves
    // zero bytes on disk.
    QFile(folder.file("vazio.zuv")).open(QIODevice::WriteOnly);
    // A study row without its methodology, as a test fixture may write one: refused before
    // the open study goes.
    const QString semTipo = CopyModel("zuv.cfg", "sem-tipo.zuv");
    {
        // The braces close this connection before the window tries to open the same file.
        zk::db::Connection c;
        ASSERT_TRUE(c.open(semTipo, zk::db::databaseKey()));
        ASSERT_TRUE(c.execScript("INSERT INTO Estudo (estu_Pkey) VALUES ('1')"));
    }

    // The message says why beneath, naming the file.
    const struct {
        // In motivo, %1 takes the full path in the platform's notation, while the first line of
        // the message uses the bare file name.
        QString nome, motivo;
    } casos[] = {
        {"naoexiste.zuv", "O arquivo \"%1\" não existe ou está vazio."},
        {"lixo.zuv", "O arquivo \"%1\" está danificado ou não é um arquivo do ZUV-KEL."},
        {"vazio.zuv", "O arquivo \"%1\" não existe ou está vazio."},
        {"sem-tipo.zuv", "O arquivo \"%1\" não é um arquivo de estudo do ZUV-KEL."},
    };
    for (const auto& [nome, motivo] : casos) {
        ui.clear();
        QString p = folder.file(nome);
        w->Abre(p);
        ASSERT_EQ(ui.messages.size(), 1) << nome.toStdString();
        EXPECT_EQ(ui.lastPrompt(), "Não foi possível abrir o arquivo de estudo '" + nome +
                                       "'.\n\n" + motivo.arg(QDir::toNativeSeparators(p)));
        // After every refusal the study, its file name and the window title must still be those of
        // bom.zuv.
        EXPECT_EQ(gEstudo->EstudoAtual(), 1);
        EXPECT_EQ(gEstudo->FileName(), bom);
        EXPECT_EQ(w->windowTitle(), "ZUV-KEL - bom.zuv");
    }
}

TEST_F(MainWindow, ReopeningTheOpenStudyCompactsItAndSaysNothing) {
    QString bom = CriaEstudo("bom.zuv", 1, {"S"}, 1);
    w->Abre(bom);
    ASSERT_EQ(gEstudo->EstudoAtual(), 1);
    ui.clear();
    w->Abre(bom);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(gEstudo->EstudoAtual(), 1);
    EXPECT_EQ(gEstudo->FileName(), bom);
    // The copy made by the compaction is the visible trace that it ran, since reopening shows no
    // message.
    EXPECT_TRUE(QFile::exists(mod_Model::CaminhoCopiaCompactacao(bom)));
}

TEST_F(MainWindow, AsksTheOpenSheetBeforeLeavingIt) {
    QString a = CriaEstudo("a.zuv", 1, {"S"}, 2);
    QString b = CriaEstudo("b.zuv", 1, {"S"}, 1);
    w->Abre(a);
    // The sheet is handed to the MDI area through MostraFilha and is not deleted here; it goes
    // when its subwindow closes.
    auto* planilha = new PlanilhaFalsa("frmCadItens");
    planilha->naoSalvo = true;
    w->MostraFilha(planilha);

    // No keeps the sheet and the study, on another file and on another revision.
    ui.messageAnswers = {zk::ui::vbNo, zk::ui::vbNo};
    QString p = b;
    w->Abre(p);
    EXPECT_EQ(gEstudo->FileName(), a);
    w->cboRevisao->setCurrentIndex(0);
    w->cboRevisao_Click();
    EXPECT_EQ(gEstudo->PkeyRevisao(), "102");
    // The list had already moved to index 0, so a refusal must also put it back on the revision
    // that is still open.
    EXPECT_EQ(w->cboRevisao->currentIndex(), 1);
    EXPECT_EQ(w->mdiArea->subWindowList().size(), 1);
    // The counter is not cleared in this test: two questions so far, and the attempt to leave the
    // program makes it three.
    EXPECT_EQ(ui.messages.size(), 2);

    // Leaving the program asks as well.
    ui.messageAnswers = {zk::ui::vbNo};
    w->Menu("mnuArquivo_Sair")->trigger();
    EXPECT_EQ(w->mdiArea->subWindowList().size(), 1);
    EXPECT_EQ(ui.messages.size(), 3);

    // Yes lets it go.
    ui.messageAnswers = {zk::ui::vbYes};
    p = b;
    w->Abre(p);
    EXPECT_EQ(gEstudo->FileName(), b);
    EXPECT_TRUE(w->mdiArea->subWindowList().isEmpty());
}

TEST_F(MainWindow, CreatesAStudyThroughTheChooserAndTheWizard) {
    QString a = CriaEstudo("antigo.zuv", 1, {"S"}, 1);
    w->Abre(a);
    // Answers of the methodology chooser in order, where an empty optional means that the user
    // cancelled. There must be one for every time the chooser opens, as the hook takes the front
    // without checking.
    std::deque<std::optional<int>> escolhas = {std::nullopt};
    std::vector<int> assistentes;
    // Answers of the wizard in order: true when it creates a study, false when the user goes back.
    std::deque<bool> criou;
    int avisos = 0;
    Janelas().AvisoNovoEstudo = [&] { ++avisos; };
    Janelas().SelecionaMetodologia = [&] {
        auto e = escolhas.front();
        escolhas.pop_front();
        return e;
    };
    // On every call the old study must still be open and its panel showing. Only when it is to
    // create a study does the fake release the open one, as the wizard is expected to do through
    // LiberaEstudoAberto.
    Janelas().AssistenteNovoEstudo = [&](int tipo) {
        assistentes.push_back(tipo);
        // Nothing is closed before a study is really being created.
        EXPECT_EQ(gEstudo->FileName(), a);
        EXPECT_FALSE(w->panZUV->isHidden());
        const bool c = criou.front();
        criou.pop_front();
        if (c)
            EXPECT_TRUE(w->LiberaEstudoAberto());
        return c;
    };

    // Cancelling the chooser leaves the open study as it was.
    ASSERT_TRUE(gZuv->SetSetting("ShowMessageNewFile", "1"));
    w->NovoEstudo();
    EXPECT_EQ(gEstudo->FileName(), a);
    EXPECT_EQ(avisos, 0);

    // Going back from the wizard (or a methodology that cannot be created yet) brings the
    // chooser again, and cancelling it then leaves the study open.
    ASSERT_TRUE(gZuv->SetSetting("ShowMessageNewFile", "0"));
    // Trace: methodology 3 is chosen, the wizard returns false, the chooser comes back and is
    // cancelled. The wizard therefore ran once, with 3.
    escolhas = {3, std::nullopt};
    criou = {false};
    w->NovoEstudo();
    EXPECT_EQ(assistentes, (std::vector<int>{3}));
    EXPECT_EQ(gEstudo->FileName(), a);
    EXPECT_TRUE(w->Menu("mnuArquivoFechar")->isEnabled());
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL - antigo.zuv");

    // The wizard lets the open study go only when it creates the new one.
    assistentes.clear();
    avisos = 0;
    // Trace: 3 is chosen and the wizard goes back, then 5 is chosen and the wizard creates.
    // ShowMessageNewFile is still "0", and the notice appears once for each methodology chosen,
    // twice in all.
    escolhas = {3, 5};
    criou = {false, true};
    w->NovoEstudo();
    EXPECT_EQ(assistentes, (std::vector<int>{3, 5}));
    EXPECT_EQ(avisos, 2);
    // The fake wizard releases the old study but opens no new one, so the window ends in its state
    // without a study.
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL");
    EXPECT_FALSE(w->Menu("mnuArquivoFechar")->isEnabled());
}

TEST_F(MainWindow, EveryWindowShowsTheProgramsIconAndTheTreeKeepsItsWidth) {
    ASSERT_FALSE(QApplication::windowIcon().isNull());
    auto* folha = new QWidget;
    QMdiSubWindow* sub = w->MostraFilha(folha);
    // Icons have no equality operator, so both are drawn at 16 pixels and their images compared.
    EXPECT_EQ(sub->windowIcon().pixmap(16).toImage(),
              QApplication::windowIcon().pixmap(16).toImage());

    // Long labels scroll instead of being cut; a dragged width comes back at the next start.
    QString p = CriaEstudo("largura.zuv", 1, {QString(60, 'S')}, 1);
    // Widths are real only after the window is shown and its layout events are processed, hence
    // the processEvents call before measuring.
    w->show();
    w->Abre(p);
    QApplication::processEvents();
    QTreeWidgetItem* setor = w->trvEstudo->findItems(QString(60, 'S'), Qt::MatchRecursive).value(0);
    ASSERT_NE(setor, nullptr);
    EXPECT_GE(w->trvEstudo->header()->sectionSize(0),
              w->trvEstudo->fontMetrics().horizontalAdvance(setor->text(0)));
    w->splitter->setSizes({321, 600});
    // setSizes does not emit splitterMoved, so the signal of a user's drag is sent by hand to have
    // the width stored.
    emit w->splitter->splitterMoved(321, 1);
    // Compares with the panel's actual width and not with 321, because the splitter shares out the
    // space it has and may not give exactly the sizes asked for.
    EXPECT_EQ(gZuv->Setting("LarguraArvore"), QString::number(w->panZUV->width()));
    const int largura = w->panZUV->width();
    // The first window is destroyed before the second is built, so the width can come back only
    // from the stored setting.
    w.reset();
    w = std::make_unique<mdiPrincipal>();
    w->show();
    w->Abre(p);
    QApplication::processEvents();
    EXPECT_EQ(w->panZUV->width(), largura);
}

TEST_F(MainWindow, OpensAStudyFileDroppedOnIt) {
    QString p = CriaEstudo("solto.zuv", 1, {"S"}, 1);
    // The events keep only a pointer to this data, so it is declared before them and outlives
    // both.
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(p)});
    QDragEnterEvent entra(QPoint(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    // Events are sent straight to the window. The enter event must be accepted, since a real drag
    // delivers no drop to a window that refused it.
    QApplication::sendEvent(w.get(), &entra);
    EXPECT_TRUE(entra.isAccepted());
    QDropEvent solta(QPointF(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &solta);
    EXPECT_TRUE(solta.isAccepted());
    EXPECT_EQ(gEstudo->FileName(), p);
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL - solto.zuv");
}

// A study file dropped on the window while the open study closes, the drag reaching the program
// during the close: nothing opens. Dropped once the close is over, it opens.
TEST_F(MainWindow, AStudyFileDroppedWhileTheStudyClosesOpensNothing) {
    QString aberto = CriaEstudo("aberto.zuv", 1, {"S"}, 1);
    const QString solto = CriaEstudo("solto.zuv", 1, {"S"}, 1);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->Abre(aberto);
    ASSERT_EQ(gEstudo->FileName(), aberto);
    const QPoint meio = w->rect().center();
    // The drag is queued before the close begins, so its events are waiting for any event
    // processing that the close does.
    zk::test::EnfileiraArrasto(w.get(), meio, solto);
    gEstudo->FecharEstudo();
    // Several rounds give the queued drag time to run to its end; a single one might stop before
    // the drop and let the test pass for the wrong reason.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
    EXPECT_NE(gEstudo->FileName(), solto);
    EXPECT_FALSE(w->Menu("mnuArquivoFechar")->isEnabled());

    // The same drag at the same point now opens the file, which shows that the close held back the
    // first one, not a fault in the simulated drag.
    zk::test::EnfileiraArrasto(w.get(), meio, solto);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(gEstudo->FileName(), solto);
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL - solto.zuv");
}

TEST_F(MainWindow, ListsTheFourNewestRecentFiles) {
    w->Carrega();
    EXPECT_FALSE(w->Menu("mnuArquivoSep1")->isVisible());
    EXPECT_TRUE(Recentes().isEmpty());
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        // The "&" in the file names tests the labels: Qt takes a single one as the mark of a
        // shortcut letter, so the menu text must double it.
        paths << CriaEstudo(QString("r%1 & co.zuv").arg(i), 1, {}, 1);
        QString p = paths.last();
        w->Abre(p);
    }
    EXPECT_TRUE(w->Menu("mnuArquivoSep1")->isVisible());
    QStringList esperado;
    // For i = 0 this gives "1 - " with paths[4], the file opened last, and for i = 3 "4 - " with
    // paths[1]. The first file, paths[0], has dropped out.
    for (int i = 0; i < 4; ++i)
        esperado << QString("%1 - %2").arg(i + 1).arg(QString(paths[4 - i]).replace("&", "&&"));
    EXPECT_EQ(Recentes(), esperado);

    // An entry opens exactly its file.
    w->mnuArquivoSep1_Click(3);
    EXPECT_EQ(gEstudo->FileName(), paths[2]);
    EXPECT_EQ(Recentes().first(), "1 - " + QString(paths[2]).replace("&", "&&"));
}

TEST_F(MainWindow, AutoSavesTheActiveSheetOnEveryNthMinute) {
    int salvamentos = 0;
    // The status panel must show the notice while the save runs; it is checked again after the
    // tick, when it has to be empty.
    Janelas().SalvaTelaAtiva = [&] {
        ++salvamentos;
        EXPECT_EQ(w->TextoStatus(4), "Salvando.....");
    };
    // Set before Carrega, which reads the interval and starts the timer. The timer itself fires
    // every minute, and the window counts the minutes up to this number.
    ASSERT_TRUE(gZuv->SetMinutosAutoSalvamento("2"));
    w->Carrega();
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 60000);
    EXPECT_TRUE(w->Menu("mnuUtilidadesAutoSalvamento")->isChecked());

    w->Timer1_Timer(); // no sheet: not counted
    auto* planilha = new PlanilhaFalsa("frmCadItens");
    w->MostraFilha(planilha);
    // First counted minute of two, so nothing is saved yet.
    w->Timer1_Timer();
    EXPECT_EQ(salvamentos, 0);
    planilha->editando = true; // an open cell editor holds the save back
    w->Timer1_Timer();
    EXPECT_EQ(salvamentos, 0);
    planilha->editando = false;
    // The held save runs at the next tick after the editor closes, without waiting two more
    // minutes. The count then starts again, so two further ticks bring the second save.
    w->Timer1_Timer();
    EXPECT_EQ(salvamentos, 1);
    EXPECT_EQ(w->TextoStatus(4), "");
    w->Timer1_Timer();
    w->Timer1_Timer();
    EXPECT_EQ(salvamentos, 2);

    // Off at load: the timer stays off and "0" is written back.
    ASSERT_TRUE(gZuv->SetMinutosAutoSalvamento("abc"));
    mdiPrincipal outra;
    outra.Carrega();
    EXPECT_FALSE(outra.Timer1->isActive());
    EXPECT_FALSE(outra.Menu("mnuUtilidadesAutoSalvamento")->isChecked());
    EXPECT_EQ(gZuv->MinutosAutoSalvamento(), "0");
}

TEST_F(MainWindow, ReadsAndStoresTheIconSize) {
    struct Caso {
        QString armazenado;
        int tamanho;
    };
    // 3 and 2 are accepted as they are; the unknown "5" and the empty value both read as 2, the
    // medium size.
    for (const Caso& c : {Caso{"3", 3}, Caso{"2", 2}, Caso{"5", 2}, Caso{"", 2}}) {
        ASSERT_TRUE(gEstudo->SetSetting("02", c.armazenado));
        EXPECT_EQ(w->TamanhoBarraFerramentas(), c.tamanho) << c.armazenado.toStdString();
    }
    // Size 3 gives 32-pixel icons and size 2 gives 24. The band measures kept as properties must
    // change along with the icons, and they differ from band to band.
    w->SetTamanhoBarraFerramentas(3);
    EXPECT_EQ(gEstudo->GetSetting("02"), "3");
    QToolBar* hazop = w->findChild<QToolBar*>("tBarGuiaHazop");
    QToolBar* custo = w->findChild<QToolBar*>("tBarCusto");
    EXPECT_EQ(hazop->iconSize(), QSize(32, 32));
    EXPECT_EQ(hazop->property("LarguraTwips").toInt(), 1950);
    EXPECT_EQ(hazop->property("AlturaMinimaTwips").toInt(), 570);
    EXPECT_EQ(custo->property("LarguraTwips").toInt(), 570);
    w->SetTamanhoBarraFerramentas(2);
    EXPECT_EQ(hazop->iconSize(), QSize(24, 24));
    EXPECT_EQ(hazop->property("LarguraTwips").toInt(), 1600);
    EXPECT_EQ(custo->property("AlturaMinimaTwips").toInt(), 450);

    // At start the stored size ticks its item and builds the personalised bar.
    for (const Caso& c : {Caso{"3", 32}, Caso{"2", 24}, Caso{"1", 0}}) {
        ASSERT_TRUE(gZuv->SetSetting("TamanhoBFerramentas", c.armazenado));
        menusCriados.clear();
        w->AplicaTamanhoInicial();
        EXPECT_EQ(w->Menu("mnuExibirTamanhoIconesGrande")->isChecked(), c.tamanho == 32);
        EXPECT_EQ(w->Menu("mnuExibirTamanhoIconesMedio")->isChecked(), c.tamanho == 24);
        EXPECT_EQ(menusCriados, c.tamanho ? std::vector<int>{c.tamanho} : std::vector<int>{});
        EXPECT_TRUE(w->cBarCustom->isHidden());
    }
}

TEST_F(MainWindow, WritesStatusPanelsAndHidesAnEmptyHint) {
    w->Carrega();
    w->InformaStatus(2, "Dica do campo");
    EXPECT_FALSE(w->findChild<QLabel*>("Panel2")->isHidden());
    w->InformaStatus(2, "   ");
    EXPECT_TRUE(w->findChild<QLabel*>("Panel2")->isHidden());
    // A hint of blanks only hides the panel; the text is still kept exactly as written.
    EXPECT_EQ(w->TextoStatus(2), "   ");
    w->InformaStatus(3, "Setor Atual: Bombas");
    EXPECT_EQ(w->TextoStatus(3), "Setor Atual: Bombas");
    EXPECT_EQ(w->TextoStatus(1), "ZUV-KEL");
}

// Arquivo open, then S. With a study open "Salvar Estudo", "Salvar Estudo como..." and
// "Sair" take the letter in turn and none runs before Enter. Without one the first two are
// disabled: S chooses "Sair", and the window closes.
TEST_F(MainWindow, ALetterInAMenuChoosesOnlyAnEntryThatCanBeChosen) {
    w->Carrega();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Sends the key where a real one would go: to an open popup menu first, then to the widget
    // with the focus, and otherwise to the active window.
    const auto tecla = [](Qt::Key key, const char* texto, Qt::KeyboardModifiers mods) {
        QWidget* alvo = QApplication::activePopupWidget();
        if (!alvo)
            alvo = QApplication::focusWidget() ? QApplication::focusWidget()
                                               : QApplication::activeWindow();
        QTest::sendKeyEvent(QTest::Click, alvo, key, QString::fromLatin1(texto), mods);
    };
    // Activating the entry on the bar opens its menu. The result is null if no popup appeared,
    // which callers check before using it.
    const auto arquivo = [this] {
        w->menuBar()->setActiveAction(w->Menu("mnuArquivo"));
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };

    QString estudo = CriaEstudo("letra.zuv", 1, {"S"}, 1);
    w->Abre(estudo);
    QMenu* menu = arquivo();
    ASSERT_NE(menu, nullptr);
    QStringList escolhidas;
    // Three entries share the letter, so the fourth press has to come round to the first again.
    for (int i = 0; i < 4; ++i) {
        tecla(Qt::Key_S, "s", Qt::NoModifier);
        escolhidas << (menu->activeAction() ? menu->activeAction()->objectName() : QString());
    }
    EXPECT_EQ(escolhidas.join(u' ').toStdString(),
              "mnuArquivoSalvar1 mnuArquivoSalvarComo mnuArquivo_Sair mnuArquivoSalvar1");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(codigos.empty());
    // The first Escape closes the menu and the second releases the menu bar, so the next part
    // starts from the window itself.
    tecla(Qt::Key_Escape, "", Qt::NoModifier);
    tecla(Qt::Key_Escape, "", Qt::NoModifier);

    gEstudo->FecharEstudo();
    ASSERT_FALSE(w->Menu("mnuArquivoSalvar1")->isEnabled());
    menu = arquivo();
    ASSERT_NE(menu, nullptr);
    tecla(Qt::Key_S, "s", Qt::NoModifier);
    EXPECT_FALSE(menu->isVisible());
    // The window may close only after control returns to the event loop, so the test waits for it
    // instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !w->isVisible(); }));
}

// "&Utilidades" and "Aj&uda" share U: Alt+U opened one or the other by what the last Alt+U had
// opened. It opens Utilidades each time, its first entry chosen as Alt+letter chooses it.
TEST_F(MainWindow, AltWithALetterTwoMenusShareOpensTheFirstEachTime) {
    w->Carrega();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QStringList abertos;
    // Repeated because a choice that depends on the previous press would show only from the second
    // round on.
    for (int i = 0; i < 3; ++i) {
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_U, "u", Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        abertos << menu->objectName() + u':' +
                       (menu->activeAction() ? menu->activeAction()->objectName() : QString());
        // Closes the menu, clears the highlight on the bar and activates the window again, so that
        // each round starts from the same state.
        menu->close();
        w->menuBar()->setActiveAction(nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    EXPECT_EQ(abertos.join(u' ').toStdString(),
              "mnuUtilidades:mnuUtilidadesAutoSalvamento mnuUtilidades:mnuUtilidadesAutoSalvamento "
              "mnuUtilidades:mnuUtilidadesAutoSalvamento");
}

// Alt+J: the window list is made as the menu bar reaches "Janela", before its menu opens (a
// menu whose entries change as it opens shows nothing on an X display), one entry per sheet,
// and choosing an entry brings its sheet forward.
TEST_F(MainWindow, TheWindowListIsMadeBeforeItsMenuOpens) {
    w->Carrega();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QMenu* janela = w->Menu("mnuJanela")->menu();
    QStringList aoChegar;
    // Connected after the window was built, so it runs after the handlers its constructor
    // connected to this signal, and it notes the entries as they stand before the menu opens.
    QObject::connect(w->menuBar(), &QMenuBar::hovered, w.get(), [&](QAction* acao) {
        if (acao == janela->menuAction())
            for (QAction* a : janela->actions())
                aoChegar << a->text();
    });
    auto* dados = new PlanilhaFalsa("frmCadItens");
    dados->setWindowTitle("Dados do Estudo");
    QMdiSubWindow* primeira = w->MostraFilha(dados);
    auto* resultados = new PlanilhaFalsa("frmResultados");
    resultados->setWindowTitle("Resultados");
    w->MostraFilha(resultados);

    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_J, "j", Qt::AltModifier);
    // The "&" before the digit makes it the shortcut, which is why pressing 1 below picks the
    // first sheet.
    EXPECT_EQ(aoChegar.join(u'|').toStdString(), "&1 Dados do Estudo|&2 Resultados");
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, janela);
    QTest::sendKeyEvent(QTest::Click, menu, Qt::Key_1, "1", Qt::NoModifier);
    EXPECT_EQ(w->mdiArea->activeSubWindow(), primeira);
}

// A menu bar the desktop draws itself never says "Janela" was reached, only that its menu opens:
// the list is made then, follows the sheets opened, closed and brought forward since, and a list
// already made as the bar reached the menu is left as it is while the menu opens.
TEST_F(MainWindow, TheWindowListIsMadeAsItsMenuOpensAlone) {
    w->Carrega();
    QMenu* janela = w->Menu("mnuJanela")->menu();
    // Writes the menu as one line, with "*" after the checked entry, which is the active sheet.
    const auto lista = [&] {
        QStringList textos;
        for (QAction* a : janela->actions())
            textos << a->text() + (a->isChecked() ? "*" : "");
        return textos.join(u'|').toStdString();
    };
    auto* dados = new PlanilhaFalsa("frmCadItens");
    dados->setWindowTitle("Dados do Estudo");
    QMdiSubWindow* primeira = w->MostraFilha(dados);
    auto* resultados = new PlanilhaFalsa("frmResultados");
    resultados->setWindowTitle("Resultados");
    QMdiSubWindow* segunda = w->MostraFilha(resultados);
    w->mdiArea->setActiveSubWindow(segunda);

    // Emitting aboutToShow alone, without hovered, imitates a menu bar drawn by the desktop.
    emit janela->aboutToShow();
    ASSERT_EQ(lista(), "&1 Dados do Estudo|&2 Resultados*");
    janela->actions().first()->trigger();
    EXPECT_EQ(w->mdiArea->activeSubWindow(), primeira);

    segunda->close();
    // A closed subwindow is deleted by a deferred event. No event loop is running here, so the
    // deletion is forced before the list is made again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    emit janela->aboutToShow();
    EXPECT_EQ(lista(), "&1 Dados do Estudo*");

    emit w->menuBar()->hovered(janela->menuAction());
    const QList<QAction*> feitas = janela->actions();
    emit janela->aboutToShow();
    // Compares the action pointers, not the texts: a list rebuilt with the same entries would
    // still fail.
    EXPECT_EQ(janela->actions(), feitas);
}

TEST_F(MainWindow, OpensTheSheetsOfTheClickedNodes) {
    QStringList abertos;
    // The hook notes what was asked for and returns a sheet for the window to show. The hook for
    // the cover sheet returns nothing, so it adds no subwindow.
    Janelas().PlanilhaItens = [&](const QString& setor, const QString& desc) -> QWidget* {
        abertos << "DE" + setor + ":" + desc;
        return new PlanilhaFalsa("frmCadItens");
    };
    Janelas().Resultados = [&](const QString& setor) -> QWidget* {
        abertos << "RS" + setor;
        return new PlanilhaFalsa("frmResultados");
    };
    Janelas().FolhaRosto = [&](const QString& setor) { abertos << "FR" + setor; };
    QString p = CriaEstudo("nos.zuv", 1, {"Bombas", "Tanques"}, 1);
    w->Abre(p);
    // Finds a node by its stored key and gives null when there is none.
    auto no = [&](const QString& chave) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(w->trvEstudo); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == chave)
                return *it;
        return nullptr;
    };
    // Positions follow the tree's order: 4 is the "FR" node of the first sector and 8 the "DE"
    // node of the second. Dropping the two-letter prefix leaves the sector key.
    const QString s1 = ChavesArvore()[4].mid(2), s2 = ChavesArvore()[8].mid(2);
    // Starts with no current sector, so that each click below shows whether it sets one.
    gEstudo->SetPkeySetor("");
    // These nodes only group or inform; clicking them must open no sheet.
    for (const QString& chave : QStringList{"WW", "PP", "RI", "RS", "SS" + s1})
        emit w->trvEstudo->itemClicked(no(chave), 0);
    EXPECT_TRUE(abertos.isEmpty());

    emit w->trvEstudo->itemClicked(no("FR" + s2), 0);
    // The cover node announces its sector in the status bar but leaves the current sector alone,
    // while the "DE" and "RS" nodes below do set it.
    EXPECT_EQ(gEstudo->PkeySetor(), "");
    EXPECT_EQ(w->TextoStatus(3), "Setor Atual: Tanques");
    emit w->trvEstudo->itemClicked(no("DE" + s1), 0);
    EXPECT_EQ(gEstudo->PkeySetor(), s1);
    emit w->trvEstudo->itemClicked(no("RS" + s2), 0);
    EXPECT_EQ(gEstudo->PkeySetor(), s2);
    EXPECT_EQ(abertos, (QStringList{"FR" + s2, "DE" + s1 + ":Bombas", "RS" + s2}));
    EXPECT_EQ(w->mdiArea->subWindowList().size(), 2);
    EXPECT_EQ(w->NomeJanelaAtiva(), "frmResultados");
    EXPECT_TRUE(w->VerificaFormCarregado("frmCadItens"));
    // Sheet names are compared with upper and lower case kept apart.
    EXPECT_FALSE(w->VerificaFormCarregado("frmcaditens"));

    // Undo goes to the active sheet.
    w->Botao("tbarRedoUndo", "UNDO")->trigger();
    auto* ativa = dynamic_cast<PlanilhaFalsa*>(w->mdiArea->activeSubWindow()->widget());
    EXPECT_EQ(ativa->voltas, 1);

    // Going to a sector closes the open sheets first, then selects its node and announces it.
    w->ProcuraSetorNaArvore(s1);
    EXPECT_TRUE(w->mdiArea->subWindowList().isEmpty());
    EXPECT_EQ(w->trvEstudo->currentItem(), no("SS" + s1));
    EXPECT_EQ(w->TextoStatus(3), "Setor Atual: Bombas");
}

// An items worksheet or cost sheet over a real grid: column 0 numbers the rows.
class FolhaGrade : public QWidget, public PlanilhaItensMdi, public PlanilhaCustoMdi {
public:
    // The grid starts with its heading row only, so a count of 2 rows later means one item.
    FolhaGrade(const QString& nome, int cols) {
        setObjectName(nome);
        auto* layout = new QVBoxLayout(this);
        grid = new CelvixLib::Celvix(this);
        grid->setObjectName("flxItem");
        layout->addWidget(grid);
        for (int c = 0; c < cols; ++c)
            grid->jvk_AddCol(QString("C%1").arg(c));
    }
    // jvk_AddRow puts the new row's number into r. Texts start at column 1, each with a hidden
    // value of "h" plus the text: "x" is stored with "hx".
    int AddLinha(const QStringList& textos) {
        qint16 r = 0;
        grid->jvk_AddRow(r);
        grid->jvk_SetValue(r, 0, QString::number(r));
        for (int c = 0; c < textos.size(); ++c)
            grid->jvk_SetValue(r, c + 1, textos[c], "h" + textos[c]);
        return r;
    }
    CelvixLib::Celvix* Grade() override { return grid; }
    int NovoItem(bool) override { return AddLinha({}); }
    int IncluiItem() override { return AddLinha({}); }
    // Records the request as "current>new" and moves nothing; remanejaOk decides whether the
    // window is told that the move succeeded.
    bool RemanejaOrdemItem(int atual, int nova, bool) override {
        movimentos << QString("%1>%2").arg(atual).arg(nova);
        return remanejaOk;
    }
    bool EditandoCelula() const override { return false; }

    CelvixLib::Celvix* grid;
    QStringList movimentos;
    bool remanejaOk = true;
    int voltas = 0, novasLinhas = 0, remocoes = 0;

protected:
    // Undo is imitated by removing the last row, which is enough to take back an item just added.
    void Voltar() override {
        ++voltas;
        qint16 ultima = grid->jvk_Rows() - 1;
        grid->jvk_RemoveRow(ultima);
    }
    void Avancar() override {}
    bool TemPasso(bool) const override { return true; }
    bool Grava() override { return true; }
    // Only counts the call and leaves the grid alone, so a test can tell a request to the sheet
    // from a row the window added by itself.
    bool IncluiLinha(bool) override {
        ++novasLinhas;
        return true;
    }
    bool PodeRemover() override { return true; }
    bool RemoveLinha() override {
        ++remocoes;
        return true;
    }
};

// Reads back what was copied, cell by cell from 1 until PasteItem returns false, as "text/hidden".
QStringList Colado() {
    QStringList colado;
    QString texto, oculto;
    for (int c = 1; gEstudo->PasteItem(c, texto, oculto); ++c)
        colado << texto + "/" + oculto;
    return colado;
}

TEST_F(MainWindow, AddsItemVariantsFromTheDropDown) {
    auto* folha = new FolhaGrade("frmCadItens", 4);
    w->MostraFilha(folha);
    QMenu* menu = w->Botao("tbarItens", "NOVO")->menu();
    ASSERT_NE(menu, nullptr);
    QStringList entradas;
    for (QAction* a : menu->actions())
        entradas << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(entradas,
              (QStringList{"Inserir Novo Item", "Inserir Novo Item em determinada posição", "-",
                           "Duplicar último Item (Todo o conteúdo)",
                           "Duplicar último Item (Apenas a descrição)"}));
    // The index counts the separator as well: 1 inserts at a position, 2 is the separator, 3
    // copies the whole item and 4 only its description.
    auto entrada = [&](int i) { menu->actions()[i]->trigger(); };

    // On the first item row nothing is copied or pasted.
    entrada(4);
    // The heading row plus the new item. With no item above it there is nothing to copy, so no
    // code is passed on.
    EXPECT_EQ(folha->grid->jvk_Rows(), 2);
    EXPECT_TRUE(codigos.empty());
    folha->grid->jvk_SetValue(1, 1, "bomba", "hb");
    folha->grid->jvk_SetValue(1, 2, "vaza", "hv");
    folha->grid->jvk_SetValue(1, 3, "alta", "ha");

    entrada(4); // the description only
    EXPECT_EQ(Colado(), (QStringList{"bomba/hb"}));
    // The window copies the cells itself and leaves the paste to the dispatcher through code 24.
    // The recorder pastes nothing, so the new row stays empty.
    EXPECT_EQ(codigos, (std::vector<int>{24}));
    qint16 r = 0, c = 0;
    folha->grid->jvk_ReturnPosition(r, c); // the grid goes to the new row's description
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 1);

    // Everything of the row above (row 2, still empty here: the paste is the dispatcher's).
    folha->grid->jvk_SetValue(2, 2, "x", "hx");
    w->Menu("mnuEstudoDadosDadosNovoItemCopia")->trigger();
    // Columns 1 to 3 of row 2 are copied, empty ones included, so that each value keeps its
    // column.
    EXPECT_EQ(Colado(), (QStringList{"/", "x/hx", "/"}));
    EXPECT_EQ(folha->grid->jvk_Rows(), 4);

    // A failed move takes the new item back.
    Janelas().PosicaoItem = [](const QString& titulo) -> std::optional<int> {
        EXPECT_EQ(titulo, "Posição do Item");
        return 9;
    };
    folha->remanejaOk = false;
    entrada(1);
    // The new item is row 4 and the wanted position is 9. The move is refused, one undo removes
    // the row, and the grid is back to its 4 rows, heading included.
    EXPECT_EQ(folha->movimentos, (QStringList{"4>9"}));
    EXPECT_EQ(folha->voltas, 1);
    EXPECT_EQ(folha->grid->jvk_Rows(), 4);
}

TEST_F(MainWindow, HandsTheCostBandToTheActiveCostSheet) {
    // The sheet asks and removes through its own model, so its Sub-Total follows.
    for (const QString nome : {"frmCustoOrganizacao", "frmCustoPessoas"}) {
        SCOPED_TRACE(nome.toStdString());
        // Closes the sheet of the previous round, so that only the sheet under test can receive
        // the commands.
        ASSERT_TRUE(w->DescarregaJanelas());
        auto* folha = new FolhaGrade(nome, 3);
        w->MostraFilha(folha);
        w->Botao("tBarCusto", "NOVO")->trigger();
        w->Botao("tBarCusto", "REMOVER")->trigger();
        EXPECT_EQ(folha->novasLinhas, 1);
        EXPECT_EQ(folha->remocoes, 1);
        // Still the heading row alone: the window asked the sheet and did not change the grid on
        // its own.
        EXPECT_EQ(folha->grid->jvk_Rows(), 1);
    }
    // Any other active window: nothing.
    ASSERT_TRUE(w->DescarregaJanelas());
    // This fake also implements the cost sheet interface, so it is the sheet's name that must keep
    // the cost commands away from it.
    auto* itens = new FolhaGrade("frmCadItens", 3);
    w->MostraFilha(itens);
    w->Botao("tBarCusto", "NOVO")->trigger();
    w->Botao("tBarCusto", "REMOVER")->trigger();
    EXPECT_EQ(itens->novasLinhas + itens->remocoes, 0);
}

TEST(MainWindowImages, EveryBandAndTreeImageComesFromTheIconTheme) {
    // The icon theme must be ready before any image is looked up. This test has no fixture, so it
    // prepares the theme itself.
    PreparaTemaIcones();
    for (const char* chave : ChavesImagens24())
        EXPECT_FALSE(ImagemBarra(chave).isNull()) << chave;
    for (const char* chave : {"DadosEstudo", "revi_fechado", "Fechado", "Aberto", "Resultados",
                              "FolhaRosto", "Resultado", "Integral", "Industria", "Setor", "troca"})
        EXPECT_FALSE(ImagemArvore(chave).isNull()) << chave;
}

TEST(MainWindowMail, EncodesEveryValueOfTheAddress) {
    // The recipient contains "&", "?" and "=". Left unencoded, they would end the address early
    // and add a "cc" field, which the count of exactly two query items below rules out.
    const QUrl url = mdiPrincipal::UrlEnviarEmail("ana&bob@x.com?cc=eve@y.com", "Estudo & Cia.zuv");
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "ana&bob@x.com?cc=eve@y.com");
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded),
              "Enviando arquivo de estudo Estudo & Cia.zuv");
    EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded), "Anexe o arquivo ao email.");
    // With no recipient the address part is simply empty.
    EXPECT_EQ(mdiPrincipal::UrlEnviarEmail("", "a.zuv").path(), "");
}

} // namespace
