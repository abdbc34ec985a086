/*
 * Checks the dialog that sets the printed size of a logo, from the text typed in its boxes to the
 * row in Print_ConfigureLogotipo. A test opens it for logo kind 1 or 2, types or steps a size,
 * saves, and reads the rows back with raw SQL. The boxes show a decimal comma while the table
 * keeps a point, so "1,5" on screen is 1.5 in the row. A size of 0 by 0 goes with the ticked
 * original size box, and a refused or failed save leaves the dialog open.
 */
#include "reports/config/forms/frmPrintConfigureCabecalhoRodapePicture.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/forms/SetasUpDown.h"
#include "reports/config/mod_Print.h"
#include "tests/data/LocaleGuard.h"
#include "tests/platform_word/DocxReader.h"
#include "tests/reports_config/PrintFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace zk::test {
namespace {

using Dialogo = frmPrintConfigureCabecalhoRodapePicture;

class PrintLogotipo : public PrintFixture {
protected:
    // prcl_pkey|prcl_prte_fkey|prcl_tipo_fkey|largura|altura of every row.
    QStringList Gravados() {
        // Sorted by kind and not by key, so the row of kind 2 comes last even when its key starts
        // with "mtdo", which sorts before "prcl". The use of last() below relies on this.
        return Linhas(Estudo(), "select prcl_pkey, prcl_prte_fkey, prcl_tipo_fkey, prcl_Largura, "
                                "prcl_Altura from Print_ConfigureLogotipo order by prcl_tipo_fkey");
    }

    std::unique_ptr<Dialogo> Abre(int tipo) {
        auto dlg = std::make_unique<Dialogo>();
        // The kind must be set before show(), as it decides which row and which picture the dialog
        // presents.
        dlg->pTipoLogotipo = tipo;
        dlg->show();
        return dlg;
    }

    // A member, so it is in force before SetUp runs and until the test object is destroyed. The
    // expected texts with a decimal comma count on it.
    LocaleGuard brasil{LocaleGuard::Brasil()};
};

TEST_F(PrintLogotipo, ANewRowTakesTheStudysTemplateNotOneLeftFromAnotherStudy) {
    // A template key set earlier in the run, for another study.
    mod_Print::DefineTemplateAtual(QStringLiteral("mtdo000307"));
    // If this stale key were used, the new row would be stored under "mtdo000307" instead of the
    // bare kind key.
    auto dlg = Abre(1);
    EXPECT_EQ(dlg->windowTitle(), "Configuração do Logotipo");
    EXPECT_EQ(dlg->txtLargura->text(), "0");
    EXPECT_EQ(dlg->txtAltura->text(), "0");
    EXPECT_TRUE(dlg->chkTamanhoOriginal->isChecked());
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    // No template row in the study: the bare type key.
    EXPECT_EQ(Gravados(), QStringList{"prcl0001||prcl0001|0|0"});

    // From here the study has a template, so a new row's key is the template key followed by the
    // kind key: "mtdo000101" and "prcl0002" give "mtdo000101prcl0002". The row already saved for
    // kind 1 keeps its bare key.
    Exec(Estudo(), "INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, "
                   "prte_desc) VALUES ('mtdo000101', 'mtdo0001', '01', 'Modelo')");
    dlg = Abre(2);
    // Typed with a point on purpose: the box shows "1,5" after the save while the row holds 1.5.
    // Changing the text also unticks the original size box.
    dlg->txtLargura->setText(QStringLiteral("1.5"));
    EXPECT_FALSE(dlg->chkTamanhoOriginal->isChecked());
    dlg->txtAltura->setText(QStringLiteral("2"));
    // Called directly instead of through cmdOk, so the dialog stays open and its rewritten text
    // can be read.
    EXPECT_TRUE(dlg->SalvaConfLogotipo());
    EXPECT_EQ(dlg->txtLargura->text(), "1,5");
    EXPECT_EQ(Gravados(), (QStringList{"prcl0001||prcl0001|0|0",
                                       "mtdo000101prcl0002|mtdo000101|prcl0002|1.5|2"}));

    // Later saves update the kind's row; the box shows the stored size with a comma.
    dlg = Abre(2);
    EXPECT_EQ(dlg->txtLargura->text(), "1,5");
    EXPECT_FALSE(dlg->chkTamanhoOriginal->isChecked());
    // Ticking sets both boxes to 0. That is a text change too, yet it must not untick the box
    // again as a typed size does.
    dlg->chkTamanhoOriginal->setChecked(true);
    EXPECT_EQ(dlg->txtLargura->text(), "0");
    EXPECT_EQ(dlg->txtAltura->text(), "0");
    EXPECT_TRUE(dlg->chkTamanhoOriginal->isChecked());
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    EXPECT_EQ(Gravados().last(), "mtdo000101prcl0002|mtdo000101|prcl0002|0|0");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintLogotipo, ArrowsStepNumbersAndNeverGoBelowZero) {
    // Either separator is read and a comma is written, so "2.5" plus 1 gives "3,5". Results below
    // zero stop at 0, as with "0,5" minus 1, and text that is empty or not a number comes back
    // unchanged.
    const struct {
        const char* texto;
        int passo;
        const char* resultado;
    } casos[] = {
        {"0,5", -1, "0"},  {"0", -1, "0"},    {"3", -1, "2"},    {"", 1, ""},
        {"1,5", 1, "2,5"}, {"2.5", 1, "3,5"}, {"abc", 1, "abc"}, {"-2", -1, "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Dialogo::PassoSeta(c.texto, c.passo), c.resultado) << c.texto << c.passo;

    auto dlg = Abre(1);
    EXPECT_TRUE(dlg->chkTamanhoOriginal->isChecked());
    // The numbering runs against the order of the boxes: UpDown2 steps the width and UpDown1 the
    // height.
    QTest::mouseClick(dlg->UpDown2->btnSobe, Qt::LeftButton);
    EXPECT_EQ(dlg->txtLargura->text(), "1");
    EXPECT_FALSE(dlg->chkTamanhoOriginal->isChecked());
    QTest::mouseClick(dlg->UpDown1->btnSobe, Qt::LeftButton);
    QTest::mouseClick(dlg->UpDown1->btnSobe, Qt::LeftButton);
    // Two steps up and one down take the height from 0 through 2 to 1.
    QTest::mouseClick(dlg->UpDown1->btnDesce, Qt::LeftButton);
    EXPECT_EQ(dlg->txtAltura->text(), "1");
    EXPECT_EQ(dlg->txtAltura->maxLength(), 5);
}

TEST_F(PrintLogotipo, RefusedSizesAndFailedSavesKeepTheDialogOpen) {
    // The negative value stands once in each box, and in the last case only the height is too
    // large, so one bad side is enough to refuse the pair.
    const struct {
        const char* largura;
        const char* altura;
        const char* mensagem;
    } casos[] = {
        {"-1", "1", "Não é possível definir valores negativos."},
        {"1", "-0,5", "Não é possível definir valores negativos."},
        {"um", "1", "Não é possível definir valores que não sejam numéricos."},
        // Larger than the page: the logo would be drawn too small to see.
        {"99999", "99999", "Não é possível definir valores maiores que a página."},
        {"3", "21,5", "Não é possível definir valores maiores que a página."},
    };
    for (const auto& c : casos) {
        // Cleared so that the last prompt can only come from this case.
        ui.clear();
        auto dlg = Abre(1);
        dlg->txtLargura->setText(c.largura);
        dlg->txtAltura->setText(c.altura);
        QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible()) << c.largura << c.altura;
        EXPECT_EQ(ui.lastPrompt(), c.mensagem);
        EXPECT_EQ(ui.messages.last().style, zk::ui::vbExclamation);
        EXPECT_TRUE(Gravados().isEmpty());
    }
    // A store that refuses the row: said so, values kept.
    Exec(Estudo(), "CREATE TRIGGER recusa BEFORE INSERT ON Print_ConfigureLogotipo BEGIN SELECT "
                   "RAISE(ABORT, 'recusada'); END");
    // The trigger fires on INSERT only. It takes effect because no earlier case stored a row, so
    // this save has to insert one.
    auto dlg = Abre(2);
    dlg->txtLargura->setText(QStringLiteral("3"));
    dlg->txtAltura->setText(QStringLiteral("1,5"));
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(ui.lastPrompt(), "Não foi possível salvar o tamanho do logotipo.");
    EXPECT_EQ(dlg->txtAltura->text(), "1,5");
    EXPECT_TRUE(Gravados().isEmpty());
}

TEST_F(PrintLogotipo, LeavingASizeBoxWithANegativeNumberIsRefusedAtOnce) {
    auto dlg = Abre(1);
    dlg->activateWindow();
    for (QLineEdit* caixa : {dlg->txtLargura, dlg->txtAltura}) {
        ui.clear();
        caixa->setFocus();
        caixa->setText(QStringLiteral("-3"));
        // The event is sent by hand, so the check does not depend on the test window really
        // holding the focus. sendEvent() delivers it at once and does not take ownership, which
        // lets one stack object serve both sends.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(caixa, &saida);
        EXPECT_EQ(ui.lastPrompt(), "Não é possível definir valores negativos.")
            << caixa->objectName().toStdString();
        // Zero is the lowest value accepted, so leaving the box now must raise no message.
        caixa->setText(QStringLiteral("0"));
        ui.clear();
        QApplication::sendEvent(caixa, &saida);
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

TEST_F(PrintLogotipo, ShowsTheKindsLogoFromTheStudy) {
    // Emptied first so that the row inserted next is the only one the logo can come from.
    Exec(Estudo(), "DELETE FROM DadosUsuario");
    Exec(Estudo(), "INSERT INTO DadosUsuario (daus_Pkey, daus_logotipo) VALUES (1, ?)",
         {PngPicture(40, 20)});
    auto usuario = Abre(2);
    ASSERT_FALSE(usuario->imgLogotipo->pixmap().isNull());
    // The pixmap keeps the size of the stored picture, so the preview is not scaled.
    EXPECT_EQ(usuario->imgLogotipo->pixmap().size(), QSize(40, 20));
    // The study has none: an empty picture, sizes still editable.
    auto estudo = Abre(1);
    EXPECT_TRUE(estudo->imgLogotipo->pixmap().isNull());
    estudo->txtLargura->setText(QStringLiteral("2"));
    EXPECT_TRUE(estudo->SalvaConfLogotipo());
}

} // namespace
} // namespace zk::test
