#include "reports/config/forms/frmPrint.h"
#include "data/MethodologyFactory.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/cls_PrintSecoes.h"
#include "reports/config/forms/frmPrintConfigure.h"
#include "reports/config/forms/frmPrintConfigureAnexoAdd.h"
#include "reports/config/forms/frmPrintConfigureCapa.h"
#include "reports/config/forms/frmPrintConfigureItem.h"
#include "reports/config/forms/frmPrintConfigureNovaSecao.h"
#include "reports/config/forms/frmPrintExport.h"
#include "reports/config/forms/frmPrintInformaTemplate.h"
#include "reports/config/forms/frmPrintNovoTemplate.h"
#include "shell/JanelasExternas.h"
#include "tests/reports_config/PrintFixture.h"
#include "tests/support/CliqueRapido.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <stdexcept>

namespace zk::test {
namespace {

const QString kCapaPrint = QStringLiteral("mtdo000001prin000101");
const QString kIndicePrint = QStringLiteral("mtdo000001prin000301");
const QString kCustomPrint = QStringLiteral("mtdo000001prin000701");
const QString kPlanilhasPrint = QStringLiteral("mtdo000001prin000401");
const QString kResultadosPrint = QStringLiteral("mtdo000001prin000501");
const QString kFolhaRostoPrint = QStringLiteral("mtdo000001prin000801");

QStringList Titulos(const frmPrint& frm) {
    QStringList t;
    for (int i = 0; i < frm.lvwSecoes->topLevelItemCount(); ++i)
        t << frm.lvwSecoes->topLevelItem(i)->text(0);
    return t;
}

// A HAZOP study with three revisions and six sections, the print dialog as the print command
// opens it.
class PrintDialog : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 1));
        ModeloDoEstudo();
        Exec(Estudo(), "DELETE FROM Revisao");
        Exec(Estudo(), "INSERT INTO Revisao (revi_pkey, revi_sequen) VALUES ('101', '01'), "
                       "('102', '02'), ('103', '03')");
        Secoes();
        ASSERT_TRUE(
            print.SetConfigure(kCapaPrint, 1, 1, QStringLiteral("Análise de Riscos"), true));
    }
    void Secoes() {
        Exec(Estudo(), "DELETE FROM print");
        Secao(kCapaPrint, "prin0001", 1);
        Secao(kIndicePrint, "prin0003", 2);
        Secao(kCustomPrint, "prin0007", 3);
        Secao(kPlanilhasPrint, "prin0004", 4);
        Secao(kFolhaRostoPrint, "prin0008", 5);
        Secao(kResultadosPrint, "prin0005", 6);
    }
    QStringList Ordem() {
        return Linhas(Estudo(), "select prin_pkey from print order by prin_ordemimpre");
    }
    void Seleciona(frmPrint& frm, int i) {
        frm.lvwSecoes->setCurrentItem(i < 0 ? nullptr : frm.lvwSecoes->topLevelItem(i));
    }
};

TEST_F(PrintDialog, ListsTheRevisionsAndWarnsOnASupersededOne) {
    frmPrint frm;
    EXPECT_EQ(frm.windowTitle(), "Configuração de Impressão");
    ASSERT_EQ(frm.cboRevisao->count(), 3);
    EXPECT_EQ(frm.cboRevisao->itemText(0), "Revisão 0");
    EXPECT_EQ(frm.cboRevisao->itemText(2), "Revisão 2");
    EXPECT_EQ(frm.cboRevisao->currentIndex(), 2);
    EXPECT_TRUE(frm.lblAlertaRevisao->text().isEmpty());
    EXPECT_FALSE(frm.chkImprimeControleRevisao->isChecked());
    frm.cboRevisao->setCurrentIndex(1);
    EXPECT_EQ(frm.lblAlertaRevisao->text(), "<Revisão Superada>");
    frm.cboRevisao->setCurrentIndex(2);
    EXPECT_TRUE(frm.lblAlertaRevisao->text().isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(Titulos(frm), (QStringList{"prin0001", "prin0003", "prin0007", "prin0004", "prin0008",
                                         "prin0005"}));
    EXPECT_EQ(frm.lvwSecoes->topLevelItem(2)->foreground(0).color(), QColor(0, 0, 255));
    EXPECT_NE(frm.lvwSecoes->topLevelItem(0)->foreground(0).color(), QColor(0, 0, 255));
}

TEST_F(PrintDialog, AStudyWithoutAConfigurationIsToldSo) {
    Exec(Estudo(), "DELETE FROM Print_Templates");
    frmPrint frm;
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "Atenção, não existem configurações de impressão para este "
                               "estudo. Carregue um modelo definido ou crie um novo modelo");
    EXPECT_EQ(frm.lvwSecoes->topLevelItemCount(), 6);
}

TEST_F(PrintDialog, MovesStayInTheListUntilAReportStoresThem) {
    frmPrint frm;
    const QStringList antes = Titulos(frm);
    for (const auto& [linha, botao] : {std::pair{-1, frm.cmdUP}, std::pair{-1, frm.cmdDOWN},
                                       std::pair{0, frm.cmdUP}, std::pair{5, frm.cmdDOWN}}) {
        Seleciona(frm, linha);
        botao->click();
        EXPECT_EQ(Titulos(frm), antes);
    }
    Seleciona(frm, 2);
    frm.cmdUP->click();
    EXPECT_EQ(Titulos(frm).mid(0, 3), (QStringList{"prin0001", "prin0007", "prin0003"}));
    EXPECT_EQ(frm.lvwSecoes->currentItem()->text(0), "prin0007");
    EXPECT_EQ(frm.lvwSecoes->topLevelItem(1)->foreground(0).color(), QColor(0, 0, 255));
    EXPECT_EQ(Ordem().mid(0, 3), (QStringList{kCapaPrint, kIndicePrint, kCustomPrint}));
    frm.CarregaSecoes();
    EXPECT_EQ(Titulos(frm), antes);
    Seleciona(frm, 2);
    frm.cmdUP->click();
    ASSERT_TRUE(frm.SalvaSequenciaImpressao());
    EXPECT_EQ(Ordem().mid(0, 3), (QStringList{kCapaPrint, kCustomPrint, kIndicePrint}));
}

// "Nova Seção" and the custom-section editor reload the list only when they changed it: closed
// without a change they leave the moves not yet stored as they are.
TEST_F(PrintDialog, EditorsClosedWithoutAChangeKeepTheUnsavedOrder) {
    frmPrint frm;
    Seleciona(frm, 2);
    frm.cmdUP->click();
    const QStringList movida = Titulos(frm);
    ASSERT_EQ(movida.mid(0, 3), (QStringList{"prin0001", "prin0007", "prin0003"}));
    frm.acNovo->trigger();
    EXPECT_EQ(Titulos(frm), movida);
    // "Nova Seção" inside it, its editor then closed without saving.
    ui.dialogScripts.push_back([](QDialog& d) {
        if (auto* nova = dynamic_cast<frmPrintConfigureNovaSecao*>(&d))
            nova->cmdADDSecao->click();
        return int(QDialog::Rejected);
    });
    frm.acNovo->trigger();
    EXPECT_EQ(Titulos(frm), movida);
    Seleciona(frm, 1);
    frm.acEditar->trigger();
    EXPECT_EQ(ui.dialogs, (QStringList{"frmPrintConfigureNovaSecao", "frmPrintConfigureNovaSecao",
                                       "frmPrintConfigureAnexoAdd", "frmPrintConfigureAnexoAdd"}));
    EXPECT_EQ(Titulos(frm), movida);
    // A section added reloads the list in the stored order.
    ui.dialogScripts.push_back([](QDialog& d) {
        auto& nova = dynamic_cast<frmPrintConfigureNovaSecao&>(d);
        nova.lstSecoes->setCurrentItem(
            nova.lstSecoes->findItems(QStringLiteral("Sumário"), Qt::MatchExactly).value(0));
        nova.cmdOK->click();
        return d.result();
    });
    frm.acNovo->trigger();
    EXPECT_EQ(Titulos(frm), (QStringList{"prin0001", "prin0003", "prin0007", "prin0004", "prin0008",
                                         "prin0005", "Sumário"}));
}

TEST_F(PrintDialog, RemovingTheFaceSheetOrTheWorksheetsRemovesBoth) {
    const struct {
        int linha;
        QStringList restam;
    } casos[] = {
        {3, {kCapaPrint, kIndicePrint, kCustomPrint, kResultadosPrint}},
        {4, {kCapaPrint, kIndicePrint, kCustomPrint, kResultadosPrint}},
        {0, {kIndicePrint, kCustomPrint, kPlanilhasPrint, kFolhaRostoPrint, kResultadosPrint}}};
    for (const auto& c : casos) {
        Secoes();
        frmPrint frm;
        Seleciona(frm, c.linha);
        ui.messageAnswers = {ui::vbNo};
        frm.acExcluir->trigger();
        EXPECT_EQ(frm.lvwSecoes->topLevelItemCount(), 6);
        EXPECT_EQ(ui.lastPrompt(), "Deseja Remover esta seção ?");
        ui.messageAnswers = {ui::vbYes};
        frm.acExcluir->trigger();
        EXPECT_EQ(Ordem(), c.restam);
        EXPECT_EQ(frm.lvwSecoes->topLevelItemCount(), c.restam.size());
    }
}

// An order that cannot be stored whole stays as it was, and no report runs on it.
TEST_F(PrintDialog, AFailedOrderSaveKeepsTheOldOrderAndStartsNoRun) {
    frmPrint frm;
    Seleciona(frm, 2);
    frm.cmdUP->click();
    Exec(Estudo(), "CREATE TRIGGER recusa BEFORE UPDATE ON print WHEN new.prin_pkey = '" +
                       kResultadosPrint + "' BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    const QStringList antes = Ordem();
    EXPECT_FALSE(frm.SalvaSequenciaImpressao());
    EXPECT_EQ(Ordem(), antes);
    EXPECT_FALSE(ui.messages.isEmpty()); // the data layer says why
    frm.cmdImprimir->click();
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_FALSE(frm.fraImpressao->isVisible());
    EXPECT_EQ(Ordem(), antes);
}

TEST_F(PrintDialog, RefusesEmptyListsAndAnIndexFirst) {
    {
        Exec(Estudo(), "UPDATE print SET prin_ordemimpre = 0 WHERE prin_pkey = ?", {kIndicePrint});
        frmPrint frm;
        frm.cmdImprimir->click();
        EXPECT_EQ(ui.lastPrompt(), "Não é possível imprimir o 'Índice' como primeira seção.");
        EXPECT_TRUE(ui.dialogs.isEmpty());
        frm.Command2->click();
        EXPECT_EQ(ui.lastPrompt(), "Não é possível exportar o 'Índice' como primeira seção.");
    }
    Exec(Estudo(), "DELETE FROM print");
    frmPrint frm;
    for (QPushButton* botao : {frm.cmdImprimir, frm.Command2}) {
        ui.clear();
        botao->click();
        EXPECT_EQ(ui.lastPrompt(), "O Estudo não possui nenhuma seção a ser impressa.");
    }
}

TEST_F(PrintDialog, PreviewsTheReportAndAsksBeforeASupersededRevision) {
    frmPrint frm;
    int paginas = 0;
    QStringList textos;
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& preview = dynamic_cast<frmPrintConfigure&>(d);
        paginas = preview.vp->PageCount();
        textos = zk::reportprinter::TextsOf(preview.vp->page(1));
        return int(QDialog::Accepted);
    });
    frm.cmdImprimir->click();
    EXPECT_EQ(ui.dialogs, (QStringList{"frmPrintConfigure"}));
    EXPECT_GE(paginas, 3);
    EXPECT_TRUE(textos.contains("Análise de Riscos"));
    EXPECT_FALSE(frm.fraImpressao->isVisible());
    EXPECT_TRUE(frm.cmdImprimir->isEnabled());
    // A superseded revision: No generates nothing.
    frm.cboRevisao->setCurrentIndex(0);
    ui.clear();
    ui.messageAnswers = {ui::vbNo};
    frm.cmdImprimir->click();
    EXPECT_EQ(ui.lastPrompt(), "Atenção,\nSerá impressa uma revisão superada. Deseja continuar ? ");
    EXPECT_TRUE(ui.dialogs.isEmpty());
}

// "Fechar" pressed while the report runs (here from inside the run): the run stops, nothing
// is previewed, the dialog closes when the generator returns.
TEST_F(PrintDialog, ClosingDuringARunStopsItAndShowsNoPreview) {
    Exec(Estudo(), "INSERT INTO setor (seto_pkey, seto_sequen, seto_descri) VALUES ('1', '01', "
                   "'Setor'), ('2', '02', 'Outro')");
    frmPrint frm;
    frm.show();
    int planilhas = 0;
    mod_Print::Renderizadores().planilha = [&](mod_Print::Saida, const QString&, const QString&) {
        ++planilhas;
        EXPECT_FALSE(frm.cmdImprimir->isEnabled());
        frm.cmdCancela->click();
        frm.cmdImprimir->click(); // no second run
    };
    frm.cmdImprimir->click();
    mod_Print::Renderizadores() = {};
    EXPECT_EQ(planilhas, 1);
    EXPECT_TRUE(frm.CancelaImpressao);
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_FALSE(frm.isVisible());
}

// A renderer that fails: its text in the error window, the pointer back, no preview, the
// dialog ready for another run.
TEST_F(PrintDialog, AFailingRendererShowsItsErrorAndNoPreview) {
    Exec(Estudo(), "INSERT INTO setor (seto_pkey, seto_sequen, seto_descri) VALUES ('1', '01', "
                   "'Setor')");
    frmPrint frm;
    mod_Print::Renderizadores().planilha = [](mod_Print::Saida, const QString&, const QString&) {
        throw std::runtime_error("Planilha ilegível");
    };
    frm.cmdImprimir->click();
    mod_Print::Renderizadores() = {};
    EXPECT_TRUE(ui.dialogs.isEmpty());
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_EQ(ui.lastPrompt(), "Planilha ilegível");
    EXPECT_EQ(ui.messages.last().style & 0xF0, ui::vbCritical);
    EXPECT_EQ(ui.busyChanges % 2, 0); // the hourglass went as often as it came
    EXPECT_EQ(frm.preview, nullptr);
    EXPECT_TRUE(frm.cmdImprimir->isEnabled());
    EXPECT_FALSE(frm.fraImpressao->isVisible());
}

TEST_F(PrintDialog, CheckListWithoutResultsHidesTheResultsSection) {
    AbreEstudo(7, QStringLiteral("checklist.zuv"));
    ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 7));
    ModeloDoEstudo();
    Secao(kCapaPrint, "prin0001", 1);
    Secao(kResultadosPrint, "prin0005", 2);
    for (const bool usa : {false, true}) {
        Exec(Estudo(), "DELETE FROM Setting WHERE sett_pkey = '02'");
        Exec(Estudo(), "INSERT INTO Setting (sett_pkey, sett_value) VALUES ('02', ?)",
             {usa ? "1" : "0"});
        frmPrint frm;
        EXPECT_EQ(Titulos(frm).contains("prin0005"), usa);
    }
}

// "Carregar um modelo de impressão": the built-in template replaces the study's sections and
// both lists are read again, the last revision selected.
TEST_F(PrintDialog, LoadingATemplateReloadsBothLists) {
    frmPrint frm;
    frm.cboRevisao->setCurrentIndex(0);
    QMenu* menu = frm.acModelos->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text(), "Carregar um modelo de impressão");
    EXPECT_TRUE(menu->actions()[1]->isSeparator());
    ui.dialogScripts.push_back([](QDialog& d) {
        auto& escolha = dynamic_cast<frmPrintInformaTemplate&>(d);
        EXPECT_FALSE(escolha.cmdNovo->isEnabled());
        escolha.cboTemplates->setCurrentIndex(escolha.cboTemplates->findData("mtdo000000"));
        escolha.cmdOK->click();
        return escolha.result();
    });
    menu->actions()[0]->trigger();
    EXPECT_EQ(ui.dialogs, QStringList{"frmPrintInformaTemplate"});
    EXPECT_EQ(frm.cboRevisao->currentIndex(), 2);
    EXPECT_EQ(Linhas(Estudo(), "select distinct prin_prte_fkey from print"),
              QStringList{"mtdo000000"});
    EXPECT_EQ(frm.lvwSecoes->topLevelItemCount(),
              Valor(Estudo(), "select count(*) from print").toInt());
    EXPECT_NE(Titulos(frm).first(), "prin0001");
}

// "Salvar as configurações atuais como um modelo de impressão" into a template made with "Novo
// Modelo": the template and its configuration are written in one write, so a failure in it,
// or a cancelled choice, leaves no template in the library, not even an empty one.
TEST_F(PrintDialog, ANewTemplateIsSavedWholeOrNotAtAll) {
    const struct {
        const char* caso;
        bool falha;    // the write of the configuration fails
        bool confirma; // Ok in the template dialog, else Cancelar
    } casos[] = {{"saved", false, true}, {"failed write", true, true}, {"cancelled", false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        erros.clear();
        Exec(Modelos(), "DELETE FROM Print_Templates WHERE prte_padrao = 0");
        if (c.falha)
            ASSERT_TRUE(Modelos().Connection().execScript(
                "CREATE TRIGGER recusa BEFORE INSERT ON Print_ConfigurePagina "
                "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        Exec(Estudo(), "DELETE FROM Print_ConfigurePagina");
        print.SetMargin(1, "2,5");
        frmPrint frm;
        ui.dialogScripts.push_back([&c](QDialog& d) {
            auto& escolha = dynamic_cast<frmPrintInformaTemplate&>(d);
            escolha.cmdNovo->click();
            EXPECT_EQ(escolha.cboTemplates->currentData().toString(), "mtdo000001");
            (c.confirma ? escolha.cmdOK : escolha.cmdCancelar)->click();
            return escolha.result();
        });
        ui.dialogScripts.push_back([](QDialog& d) {
            auto& nome = dynamic_cast<frmPrintNovoTemplate&>(d);
            nome.txtNovoTemplate->setText("Cliente novo");
            nome.cmdOK->click();
            return nome.result();
        });
        frm.acModelos->menu()->actions()[2]->trigger();
        EXPECT_EQ(ui.dialogs, (QStringList{"frmPrintInformaTemplate", "frmPrintNovoTemplate"}));
        ui.dialogs.clear();
        const bool salvo = !c.falha && c.confirma;
        EXPECT_EQ(Linhas(Modelos(), "select prte_pkey, prte_desc from Print_Templates where "
                                    "prte_padrao = 0"),
                  salvo ? QStringList{"mtdo000001|Cliente novo"} : QStringList{});
        EXPECT_EQ(Valor(Modelos(), "select count(*) from Print where prin_prte_fkey = "
                                   "'mtdo000001'")
                      .toInt(),
                  salvo ? Valor(Estudo(), "select count(*) from Print").toInt() : 0);
        EXPECT_EQ(Valor(Modelos(), "select count(*) from Print_ConfigurePagina where "
                                   "prcp_prte_fkey = 'mtdo000001'")
                      .toInt(),
                  salvo ? 1 : 0);
        EXPECT_EQ(erros, c.falha ? QList<int>{-251} : QList<int>{});
        EXPECT_EQ(Modelos().Connection().transactionDepth(), 0);
        if (c.falha)
            ASSERT_TRUE(Modelos().Connection().execScript("DROP TRIGGER recusa"));
    }
}

// "Editar Seção" and a double click open the editor of the stored type on the section's key;
// no selection opens nothing.
TEST_F(PrintDialog, EditingOpensTheSectionsEditorOnItsKey) {
    frmPrint frm;
    QString chave;
    ui.dialogScripts.push_back([&](QDialog& d) {
        if (auto* e = dynamic_cast<frmPrintConfigureCapa*>(&d))
            chave = e->psPkeySecao;
        return int(QDialog::Rejected);
    });
    Seleciona(frm, 0);
    frm.acEditar->trigger();
    EXPECT_EQ(chave, kCapaPrint);
    ui.dialogScripts.push_back([&](QDialog& d) {
        if (auto* e = dynamic_cast<frmPrintConfigureItem*>(&d))
            chave = e->psPkeySecao;
        return int(QDialog::Rejected);
    });
    // A double click selects the entry, then opens it.
    Seleciona(frm, 3);
    emit frm.lvwSecoes->itemDoubleClicked(frm.lvwSecoes->topLevelItem(3), 0);
    EXPECT_EQ(chave, kPlanilhasPrint);
    EXPECT_EQ(ui.dialogs, (QStringList{"frmPrintConfigureCapa", "frmPrintConfigureItem"}));
    // Every standard type has its editor: the index, the face sheet.
    Seleciona(frm, 1);
    frm.acEditar->trigger();
    Seleciona(frm, 4);
    frm.acEditar->trigger();
    Seleciona(frm, -1);
    frm.acEditar->trigger();
    EXPECT_EQ(ui.dialogs, (QStringList{"frmPrintConfigureCapa", "frmPrintConfigureItem",
                                       "frmPrintConfigureIndice", "frmPrintConfigureFolhaRosto"}));
}

TEST_F(PrintDialog, ThePrintCommandOpensTheDialog) {
    InstalaImpressao();
    ASSERT_TRUE(bool(Janelas().Impressao));
    Janelas().Impressao();
    EXPECT_EQ(ui.dialogs, (QStringList{"frmPrint"}));
}

// A report of a cover, the sectors' worksheets and their results, two sectors, the input of a
// case queued at one of two places of the run: as the first sector's worksheet is made, with the
// results' progress step and a test of the stop still to come; or in the run's last pass, the
// headers and footers drawn over the finished pages, after its last progress step, where only
// the run's end takes it.
class PrintRunInput : public PrintDialog {
protected:
    enum class Onde { PrimeiraPlanilha, CabecalhoRodape };

    void SetUp() override {
        PrintDialog::SetUp();
        Exec(Estudo(), "DELETE FROM print");
        Secao(kCapaPrint, "prin0001", 1);
        Secao(kPlanilhasPrint, "prin0004", 2);
        Secao(kResultadosPrint, "prin0005", 3);
        Exec(Estudo(), "INSERT INTO setor (seto_pkey, seto_sequen, seto_descri) VALUES ('1', "
                       "'01', 'Setor'), ('2', '02', 'Outro')");
    }
    // A print dialog of its own for each case, shown as the print command shows it.
    frmPrint& NovaJanela() {
        janela = std::make_unique<frmPrint>();
        janela->show();
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        return *janela;
    }
    void TearDown() override {
        mod_Print::Renderizadores() = {};
        janela.reset();
        PrintDialog::TearDown();
    }
    // Runs the report with entrada queued at onde in the first run, counting the sheets made.
    void Durante(Onde onde, const std::function<void()>& entrada) {
        planilhas = 0;
        medidas = 0;
        const auto vez = [this, entrada] {
            if (planilhas <= 2)
                entrada();
        };
        auto& r = mod_Print::Renderizadores();
        r.planilha = [this, onde, vez](mod_Print::Saida, const QString& sSetor, const QString&) {
            ++planilhas;
            if (onde == Onde::PrimeiraPlanilha && sSetor == QLatin1String("1"))
                vez();
        };
        r.medidas = [this](mod_Print::Saida, const QString&, const QString&) { ++medidas; };
        r.cabecalhoRodape = [onde, vez](mod_Print::Saida) {
            if (onde == Onde::CabecalhoRodape)
                vez();
        };
    }
    static const char* Nome(Onde onde) {
        return onde == Onde::PrimeiraPlanilha ? "at the first worksheet" : "in the last pass";
    }
    static void Escoa() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QTest::qWait(50);
        QApplication::processEvents();
    }
    static QPoint Meio(const QWidget* w) { return w->rect().center(); }
    std::unique_ptr<frmPrint> janela;
    int planilhas = 0;
    int medidas = 0;
};

// "Fechar", clicked or pressed by Space or Enter as it holds the keys (the run leaves them
// there), or Esc, waiting in the queue while a preview runs: the run stops at its next test of
// the stop, leaving the results unmade when the input came with the first worksheet, no preview,
// the dialog closes. Anything else waiting starts no second run and leaves the preview to show.
TEST_F(PrintRunInput, APreviewStopsOnlyAtFecharOrEscWaitingInTheQueue) {
    struct Caso {
        const char* nome;
        std::function<void(frmPrint&)> entrada;
        bool para;
    };
    const Caso casos[] = {
        {"a click on Fechar",
         [](frmPrint& f) { EnfileiraClique(f.cmdCancela, Meio(f.cmdCancela)); }, true},
        {"Esc", [](frmPrint& f) { EnfileiraTecla(f.cmdImprimir, Qt::Key_Escape); }, true},
        {"Space on Fechar",
         [](frmPrint& f) { EnfileiraTecla(f.cmdCancela, Qt::Key_Space, {}, " "); }, true},
        {"Enter on Fechar",
         [](frmPrint& f) { EnfileiraTecla(f.cmdCancela, Qt::Key_Return, {}, "\r"); }, true},
        {"a double click on Imprimir",
         [](frmPrint& f) { EnfileiraClique(f.cmdImprimir, Meio(f.cmdImprimir), 2); }, false},
        {"a click on Exportar", [](frmPrint& f) { EnfileiraClique(f.Command2, Meio(f.Command2)); },
         false},
        {"Delete", [](frmPrint& f) { EnfileiraTecla(f.lvwSecoes, Qt::Key_Delete); }, false},
    };
    for (const Caso& c : casos)
        for (const Onde onde : {Onde::PrimeiraPlanilha, Onde::CabecalhoRodape}) {
            SCOPED_TRACE(testing::Message() << c.nome << " " << Nome(onde));
            ui.clear();
            frmPrint& frm = NovaJanela();
            Durante(onde, [&] {
                EXPECT_EQ(frm.focusWidget(), frm.cmdCancela) << "Fechar holds the keys";
                c.entrada(frm);
            });
            frm.cmdImprimir->setFocus();
            EnfileiraClique(frm.cmdImprimir, Meio(frm.cmdImprimir));
            Escoa();
            EXPECT_EQ(frm.isVisible(), !c.para);
            EXPECT_EQ(frm.CancelaImpressao, c.para);
            EXPECT_EQ(ui.dialogs, c.para ? QStringList() : QStringList{"frmPrintConfigure"});
            EXPECT_EQ(planilhas, 2) << "one run";
            EXPECT_EQ(medidas, c.para && onde == Onde::PrimeiraPlanilha ? 0 : 2)
                << (c.para ? "stopped where the input came" : "made whole");
            EXPECT_EQ(frm.SecoesListadas(), 3);
            EXPECT_TRUE(frm.cmdImprimir->isEnabled());
        }
}

// While a report is exported nothing clicked or typed acts, during the run or after it: not on
// the export dialog (a second export, its closing), nor on the print dialog behind it, nor on the
// outcome's message.
TEST_F(PrintRunInput, AnExportTakesNoInputDuringItsRun) {
    struct Caso {
        const char* nome;
        std::function<void(frmPrintExport&, frmPrint&)> entrada;
    };
    const Caso casos[] = {
        {"a click on Exportar",
         [](frmPrintExport& e, frmPrint&) { EnfileiraClique(e.cmdOK, Meio(e.cmdOK)); }},
        {"a double click on Exportar",
         [](frmPrintExport& e, frmPrint&) { EnfileiraClique(e.cmdOK, Meio(e.cmdOK), 2); }},
        {"Enter",
         [](frmPrintExport& e, frmPrint&) { EnfileiraTecla(e.cmdOK, Qt::Key_Return, {}, "\r"); }},
        {"a click on Fechar",
         [](frmPrintExport& e, frmPrint&) { EnfileiraClique(e.cmdCancelar, Meio(e.cmdCancelar)); }},
        {"Esc", [](frmPrintExport& e, frmPrint&) { EnfileiraTecla(e.cmdOK, Qt::Key_Escape); }},
        {"the print dialog's buttons",
         [](frmPrintExport&, frmPrint& f) {
             EnfileiraClique(f.cmdImprimir, Meio(f.cmdImprimir));
             EnfileiraClique(f.Command2, Meio(f.Command2));
             EnfileiraClique(f.cmdCancela, Meio(f.cmdCancela));
         }},
    };
    int n = 0;
    for (const Caso& c : casos)
        for (const Onde onde : {Onde::PrimeiraPlanilha, Onde::CabecalhoRodape}) {
            SCOPED_TRACE(testing::Message() << c.nome << " " << Nome(onde));
            ui.clear();
            frmPrint& frm = NovaJanela();
            const QString arquivo = folder.file(QStringLiteral("exportado%1.pdf").arg(++n));
            ui.fileAnswers = {arquivo, folder.file(QStringLiteral("segundo.pdf"))};
            frmPrintExport* exportacao = nullptr;
            Durante(onde, [&] { c.entrada(*exportacao, frm); });
            ui.dialogScripts.push_back([&](QDialog& d) {
                exportacao = &dynamic_cast<frmPrintExport&>(d);
                exportacao->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(exportacao));
                exportacao->cboFile->setCurrentIndex(3); // PDF
                EnfileiraClique(exportacao->cmdOK, Meio(exportacao->cmdOK));
                Escoa();
                EXPECT_EQ(planilhas, 2) << "one run, whole";
                EXPECT_EQ(medidas, 2);
                return exportacao->result();
            });
            frm.Command2->click();
            Escoa();
            EXPECT_EQ(ui.dialogs, QStringList{"frmPrintExport"});
            EXPECT_EQ(ui.fileRequests.size(), 1);
            EXPECT_EQ(ui.prompts(), QStringList{"Exportação realizada com sucesso."});
            EXPECT_GT(PdfPages(arquivo), 0);
            EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("segundo.pdf"))));
            EXPECT_TRUE(frm.isVisible());
            EXPECT_FALSE(frm.CancelaImpressao);
        }
}

} // namespace
} // namespace zk::test
