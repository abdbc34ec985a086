/*
 * Checks the cover page editor: three text areas that are loaded by section key, saved to
 * print_configure and previewed as a table of three rows. The editor works with plain line feeds
 * while the stored text has carriage return and line feed, so tests compare the boxes and the
 * table separately. A good save closes the editor, a failed one leaves it open with its texts, and
 * the preview saves without closing it.
 */
#include "reports/config/forms/frmPrintConfigureCapa.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "tests/reports_config/PrintFixture.h"

#include <QAction>
#include <QTextEdit>

namespace zk::test {
namespace {

using zk::reportprinter::ReportDocument;
using zk::reportprinter::TableRowBox;

const QString kCapa = QStringLiteral("mtdo000101prin000101");
// A second cover section, created only by the preview test, to tell the edited section's formats
// from those of the first.
const QString kOutraCapa = QStringLiteral("mtdo000101prin000102");

class PrintCapaEditor : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        Secao(kCapa, "prin0001", 1);
    }

    std::unique_ptr<frmPrintConfigureCapa> Abre(const QString& secao = kCapa) {
        auto frm = std::make_unique<frmPrintConfigureCapa>();
        // Set before show() so that the editor opens on the right section. The caller owns the
        // editor, and assigning a new one to the same pointer destroys the old one only after the
        // new one is shown.
        frm->psPkeySecao = secao;
        frm->show();
        return frm;
    }

    static QStringList Caixas(const frmPrintConfigureCapa& frm) {
        return {frm.txtCapa1->toPlainText(), frm.txtCapa2->toPlainText(),
                frm.txtCapa3->toPlainText()};
    }

    // The rows of the sample's table on page 1.
    static std::vector<TableRowBox> Linhas(const ReportDocument& vp) {
        // A page mixes several kinds of item, and get_if picks out the table rows in page order.
        // They are copied, so they stay valid after the report is gone. Inside this class the name
        // hides the SQL helper Linhas, so the tests read the database through Valor and
        // GetConfigure.
        std::vector<TableRowBox> linhas;
        for (const auto& item : vp.page(1).items)
            if (const auto* row = std::get_if<TableRowBox>(&item))
                linhas.push_back(*row);
        return linhas;
    }
};

TEST_F(PrintCapaEditor, LoadsAndSavesTheThreeAreas) {
    auto frm = Abre();
    EXPECT_EQ(frm->windowTitle(), "Capa");
    EXPECT_EQ(Caixas(*frm), (QStringList{"", "", ""}));
    frm->txtCapa1->setPlainText("Relatório\nde Análise");
    frm->txtCapa2->setPlainText("Unidade d'Água");
    frm->txtCapa3->setPlainText("2026");
    frm->barra.salvar->trigger();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    // The line feed typed in the box is stored as "\r\n", and the reload below turns it back into
    // "\n".
    EXPECT_EQ(print.GetConfigure(kCapa, 1, 1), "Relatório\r\nde Análise");
    EXPECT_FALSE(
        Valor(Estudo(), "select prin_retrato from print where prin_pkey = ?", {kCapa}).toBool());

    // An emptied box stores an empty text over its row and creates none.
    frm = Abre();
    EXPECT_EQ(Caixas(*frm), (QStringList{"Relatório\nde Análise", "Unidade d'Água", "2026"}));
    frm->txtCapa2->clear();
    frm->barra.salvar->trigger();
    // Opened afresh so that the empty second area is read from the database and not from the old
    // boxes.
    frm = Abre();
    EXPECT_EQ(Caixas(*frm), (QStringList{"Relatório\nde Análise", "", "2026"}));
    EXPECT_EQ(Valor(Estudo(), "select count(*) from print_configure where prco_pkey like ?",
                    {kCapa + "%"})
                  .toInt(),
              3);

    // "Fechar" stores nothing.
    frm->txtCapa3->setPlainText("outro");
    frm->barra.fechar->trigger();
    EXPECT_EQ(print.GetConfigure(kCapa, 3, 1), "2026");
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PrintCapaEditor, SampleIsATableOfThreeTallRowsWithTheFirstCoversFormats) {
    Secao(kOutraCapa, "prin0001", 2);
    QString cor = "255", fundo = "";
    // The two covers get different fonts for area 1, so the font name in the sample shows which
    // section supplied the format.
    ASSERT_TRUE(print.SetFontConfigure(kCapa, 1, "Times New Roman", 20, true, false, false, false,
                                       cor, fundo, 0));
    ASSERT_TRUE(print.SetFontConfigure(kOutraCapa, 1, "Courier New", 8, false, true, false, false,
                                       cor, fundo, 0));
    auto frm = Abre(kOutraCapa);
    // Area 2 is left empty to show that an empty area still takes up its row, which keeps the
    // third text in its place.
    frm->txtCapa1->setPlainText("Título\nsegunda linha");
    frm->txtCapa3->setPlainText("Sub 2");
    std::vector<TableRowBox> linhas;
    int orientacao = -1;
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        auto& view = dynamic_cast<frmPrintConfigureAnexosView&>(dlg);
        orientacao = view.vs->page(1).orientation;
        // Copied out here because the preview and its report belong to the dialog, which is
        // finished once the script returns.
        linhas = Linhas(*view.vs);
        return int(QDialog::Rejected);
    });
    frm->barra.visualizar->trigger();
    // Saved first; the editor stays open with its texts.
    EXPECT_EQ(print.GetConfigure(kOutraCapa, 1, 1), "Título\r\nsegunda linha");
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(frm->txtCapa1->toPlainText(), "Título\nsegunda linha");

    EXPECT_EQ(orientacao, 0);
    ASSERT_EQ(linhas.size(), 3u);
    for (const TableRowBox& l : linhas) {
        ASSERT_EQ(l.cells.size(), 1u);
        // Each row has a fixed height whatever its text, so two lines, none and one line all give
        // 4300.
        EXPECT_NEAR(l.rect.height(), 4300, 1);
        EXPECT_FALSE(l.cells[0].border);
    }
    EXPECT_EQ(linhas[0].cells[0].lines, (QStringList{"Título", "segunda linha"}));
    EXPECT_TRUE(linhas[1].cells[0].lines.join("").isEmpty());
    EXPECT_EQ(linhas[2].cells[0].lines, QStringList{"Sub 2"});
    // The first cover section's format, not the edited one's.
    EXPECT_EQ(linhas[0].cells[0].style.fontName, "Times New Roman");
    EXPECT_TRUE(linhas[0].cells[0].style.bold);
    // Area 3 was given no format of its own, so this shows that the bold of area 1 does not carry
    // over to it.
    EXPECT_FALSE(linhas[2].cells[0].style.bold);
}

TEST_F(PrintCapaEditor, AFailedSaveKeepsTheEditorOpenWithItsTexts) {
    auto frm = Abre();
    // Put in place after the editor has loaded. It blocks inserts only, which is enough because
    // this section has no stored texts and the save must add rows.
    ASSERT_TRUE(Estudo().Connection().execScript(
        "CREATE TRIGGER recusa BEFORE INSERT ON print_configure BEGIN SELECT RAISE(ABORT, "
        "'recusada'); END"));
    frm->txtCapa2->setPlainText("Subtítulo");
    frm->barra.salvar->trigger();
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(frm->txtCapa2->toPlainText(), "Subtítulo");
    // Only the presence of a message is required here; its wording is left open.
    EXPECT_FALSE(ui.messages.isEmpty());
}

} // namespace
} // namespace zk::test
