/*
 * Tests the margins dialog: what it stores, what it refuses, how a failed save is undone and what
 * its preview shows. A test types the four margins, clicks OK or the preview button and then reads
 * the boxes, the rows of Print_ConfigurePagina or the preview window. The last tests leave the
 * dialog aside and check the resizing of the preview window and the result of SetMargin.
 */
#include "reports/config/forms/frmPrintConfigureMargem.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/PrintFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zk::test {
namespace {

namespace rp = zk::reportprinter;

// Margins pass through the helpers as four texts in one fixed order, top, bottom, left, right,
// which is also the order of the codes prcp0001 to prcp0004.
class PrintMargens : public PrintFixture {
protected:
    // Margins as stored, top, bottom, left, right; "<null>" for a blank one, "" for no row.
    QStringList Gravadas() {
        QStringList m;
        for (int codigo = 1; codigo <= 4; ++codigo) {
            const QStringList linha = Linhas(Estudo(),
                                             "select prcp_tamanho from Print_ConfigurePagina "
                                             "where prcp_tipo_fkey = ?",
                                             {QStringLiteral("prcp000%1").arg(codigo)});
            // Joining an empty result gives "", so a missing row differs from a stored null; two
            // rows for one margin would show as "a/b".
            m << linha.join(u'/');
        }
        return m;
    }

    void Digita(frmPrintConfigureMargem& frm, const QString& sup, const QString& inf,
                const QString& esq, const QString& dir) {
        frm.txtSuperior->setText(sup);
        frm.txtInferior->setText(inf);
        frm.txtEsquerda->setText(esq);
        frm.txtDireita->setText(dir);
    }

    // Makes "2,5" a number and sets the comma in which stored margins are shown again.
    LocaleGuard brasil{LocaleGuard::Brasil()};
};

TEST_F(PrintMargens, SavesTheFourMarginsAndReadsThemBack) {
    {
        // The block destroys this dialog before the next one is made, so the second has only the
        // database to read from.
        frmPrintConfigureMargem frm;
        EXPECT_EQ(frm.windowTitle(), "Margens");
        EXPECT_EQ(frm.size(), QSize(417, 364));
        frm.show();
        Digita(frm, "2,5", "", "3", "1.75");
        QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
        EXPECT_FALSE(frm.isVisible());
        EXPECT_EQ(frm.result(), QDialog::Accepted);
    }
    // Numbers are stored with a point however they were typed, and a blank margin gets a row
    // holding null, not 0.
    EXPECT_EQ(Gravadas(), (QStringList{"2.5", "<null>", "3", "1.75"}));
    // This dialog is not shown before its boxes are read, so the margins must already be loaded by
    // the constructor.
    frmPrintConfigureMargem frm;
    EXPECT_EQ(frm.txtSuperior->text(), "2,5");
    EXPECT_EQ(frm.txtInferior->text(), "");
    EXPECT_EQ(frm.txtEsquerda->text(), "3");
    // Typed as "1.75", it comes back in the locale's form, as the number was stored and not the
    // text.
    EXPECT_EQ(frm.txtDireita->text(), "1,75");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintMargens, RefusedValuesKeepTheDialogOpenAndStoreNothing) {
    // The pair cases turn on sums: 15 + 15 and 20 + 10 are 30 cm, and 12 + 9 is refused at just 21
    // cm. A blank left margin counts as an inch, so 2.54 + 18.5 = 21.04 cm is refused too. When a
    // pair is at fault, the focus goes to the first box of the pair.
    const struct {
        const char* nome;
        QString sup, inf, esq, dir;
        QString mensagem;
        const char* foco;
    } casos[] = {
        {"negative bottom", "2", "-1", "2", "2", "Não é possível definir valores negativos.",
         "txtInferior"},
        {"text on the left", "2", "2", "dois", "2",
         "Não é possível definir valores que não sejam numéricos.", "txtEsquerda"},
        // The road's case: the message box covers the comma's tail, the box keeps "3,0".
        {"negative left under a decimal comma", "3,0", "2,5", "-1", "2,5",
         "Não é possível definir valores negativos.", "txtEsquerda"},
        // Opposite margins must leave room on every page, landscape ones included.
        {"left and right past the width", "2", "2", "15", "15",
         "Não é possível definir margens Esquerda e Direita que não deixem espaço na página.",
         "txtEsquerda"},
        {"top and bottom past the height", "20", "10", "2", "2",
         "Não é possível definir margens Superior e Inferior que não deixem espaço na página.",
         "txtSuperior"},
        {"top and bottom past a landscape page", "12", "9", "2", "2",
         "Não é possível definir margens Superior e Inferior que não deixem espaço na página.",
         "txtSuperior"},
        {"a blank margin is the printer's inch", "2", "2", "", "18,5",
         "Não é possível definir margens Esquerda e Direita que não deixem espaço na página.",
         "txtEsquerda"},
    };
    for (const auto& c : casos) {
        ui.clear();
        frmPrintConfigureMargem frm;
        frm.show();
        Digita(frm, c.sup, c.inf, c.esq, c.dir);
        QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(frm.isVisible()) << c.nome;
        EXPECT_EQ(ui.lastPrompt(), c.mensagem) << c.nome;
        // focusWidget() gives the child that last asked for the focus, even if the window is not
        // active, so this does not depend on the desktop.
        EXPECT_EQ(frm.focusWidget() ? frm.focusWidget()->objectName() : QString(), c.foco);
        // Four empty texts mean that no row exists, so the valid margins of a refused set were not
        // stored either.
        EXPECT_EQ(Gravadas(), (QStringList{"", "", "", ""})) << c.nome;
        // Every box keeps what was typed, decimal comma included.
        EXPECT_EQ((QStringList{frm.txtSuperior->text(), frm.txtInferior->text(),
                               frm.txtEsquerda->text(), frm.txtDireita->text()}),
                  (QStringList{c.sup, c.inf, c.esq, c.dir}))
            << c.nome;
    }
}

TEST_F(PrintMargens, OneFailingMarginLeavesAllFour) {
    {
        // Stores 1 four times first: the rows have to exist for the next save to update them and
        // set off the trigger.
        frmPrintConfigureMargem frm;
        frm.show();
        Digita(frm, "1", "1", "1", "1");
        QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
    }
    // The bottom margin, stored last, cannot be written: the three before it roll back.
    Exec(Estudo(), "CREATE TRIGGER recusa BEFORE UPDATE ON Print_ConfigurePagina WHEN "
                   "new.prcp_tipo_fkey = 'prcp0002' BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    frmPrintConfigureMargem frm;
    frm.show();
    Digita(frm, "2", "3", "4", "5");
    QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(ui.lastPrompt(), "Não foi possível salvar as margens.");
    // The dialog keeps the new values while the table goes back to the old ones.
    EXPECT_EQ(frm.txtInferior->text(), "3");
    EXPECT_EQ(Gravadas(), (QStringList{"1", "1", "1", "1"}));
}

TEST_F(PrintMargens, ThePreviewShowsTheTypedMarginsAndOnlyTheLastSample) {
    frmPrintConfigureMargem frm;
    frm.show();
    // Holds copies of what the preview shows, taken while it is open, so the checks after the
    // click do not touch the window itself.
    struct Visto {
        int paginas = 0;
        QMarginsF margens;
        int guias = 0;
        bool maximizada = false;
        QString titulo;
    };
    QList<Visto> vistos;
    // Answers the preview in place of a user. The static_cast relies on the dialog being the
    // preview window, which the names in ui.dialogs confirm at the end. The values are appended in
    // the order of the fields of Visto.
    const auto olha = [&](QDialog& dlg) {
        auto& view = static_cast<frmPrintConfigureAnexosView&>(dlg);
        vistos.append({view.vs->PageCount(), view.vs->page(1).margins, view.vs->MarginGuides(),
                       view.isMaximized(), view.windowTitle()});
        return int(QDialog::Rejected);
    };
    Digita(frm, "2,5", "", "1", "3.5");
    // One script is queued for each click, before it, because the preview is answered during the
    // click.
    ui.dialogScripts.push_back(olha);
    QTest::mouseClick(frm.cmdPreviw, Qt::LeftButton);
    Digita(frm, "1", "2", "3", "4");
    ui.dialogScripts.push_back(olha);
    QTest::mouseClick(frm.cmdPreviw, Qt::LeftButton);
    ASSERT_EQ(vistos.size(), 2);
    const double cm = rp::TwipsPerCm;
    // Blank gives "cm" alone, which the printer refuses: its own 1440 stays.
    EXPECT_EQ(vistos[0].paginas, 1);
    EXPECT_NEAR(vistos[0].margens.top(), 2.5 * cm, 0.01);
    // The bottom box was blank, so one inch is expected here and not 0.
    EXPECT_NEAR(vistos[0].margens.bottom(), 1440, 0.01);
    EXPECT_NEAR(vistos[0].margens.left(), 1 * cm, 0.01);
    EXPECT_NEAR(vistos[0].margens.right(), 3.5 * cm, 0.01);
    EXPECT_EQ(vistos[0].guias, 4);
    EXPECT_TRUE(vistos[0].maximizada);
    EXPECT_EQ(vistos[0].titulo, "Impressão");
    // A new window each time: only the second sample, from scratch.
    EXPECT_EQ(vistos[1].paginas, 1);
    EXPECT_NEAR(vistos[1].margens.top(), 1 * cm, 0.01);
    EXPECT_NEAR(vistos[1].margens.bottom(), 2 * cm, 0.01);
    EXPECT_NEAR(vistos[1].margens.left(), 3 * cm, 0.01);
    EXPECT_NEAR(vistos[1].margens.right(), 4 * cm, 0.01);
    // The preview stores nothing and the dialog keeps what was typed.
    EXPECT_EQ(Gravadas(), (QStringList{"", "", "", ""}));
    // The first preview must not have left its "3.5" behind either.
    EXPECT_EQ(frm.txtDireita->text(), "4");
    EXPECT_EQ(ui.dialogs,
              (QList<QString>{"frmPrintConfigureAnexosView", "frmPrintConfigureAnexosView"}));
}

TEST_F(PrintMargens, ThePreviewWindowKeepsItsControlFillingIt) {
    frmPrintConfigureAnexosView view;
    // The window comes up maximized in the preview; that state is cleared so that the sizes set
    // below take effect.
    view.setWindowState(Qt::WindowNoState);
    view.show();
    for (const QSize tamanho : {QSize(600, 400), QSize(300, 250)}) {
        view.resize(tamanho);
        // Lets the event loop run once so that the resize reaches the control before it is
        // measured.
        QTest::qWait(1);
        EXPECT_EQ(view.vs->pos(), QPoint(0, 0));
        // The control is 10 narrower and 23 lower than the window: 600 x 400 gives 590 x 377, and
        // 300 x 250 gives 290 x 227.
        EXPECT_EQ(view.vs->size(), tamanho - QSize(10, 23));
    }
}

TEST_F(PrintMargens, SetMarginSaysWhetherItStored) {
    // Blank and zero are valid margins; negative values and text are not.
    const struct {
        const char* valor;
        bool ok;
    } casos[] = {{"2,5", true}, {"", true}, {"0", true}, {"-1", false}, {"x", false}};
    for (const auto& c : casos)
        EXPECT_EQ(print.SetMargin(1, c.valor), c.ok) << c.valor;
    // The margins are numbered 1 to 4, so 9 is refused even with a valid value.
    EXPECT_FALSE(print.SetMargin(9, "1"));
    // Closed last, since nothing can be stored afterwards: the same call with a valid value must
    // now report failure.
    gEstudo->Database->CloseDB();
    EXPECT_FALSE(print.SetMargin(1, "1"));
}

} // namespace
} // namespace zk::test
