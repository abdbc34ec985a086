/*
 * Tests the editor that sets which columns the results sheet prints, how wide they are and how the
 * page is turned. Estudo builds a study with columns of given types, Abre opens the editor on it,
 * Marca ticks and sizes entries, and Gravadas and Retrato read back what the toolbar actions
 * stored. Estudo has to run before Abre, because the list comes from the study's columns. Captura
 * has to be called before the preview action, whose sample it records.
 */
#include "reports/config/forms/frmPrintConfigureResultados.h"
#include "data/MethodologyFactory.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/frmPrintFormat.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/AmostraVisualizada.h"
#include "tests/reports_config/PrintFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace zk::test {
namespace {

using zk::reportprinter::TableRowBox;

// The template key "mtdo000001", the section type "prin0005" and the sequence "01".
const QString kResultados = QStringLiteral("mtdo000001prin000501");
// An inch has 1440 twips and 2.54 cm, so a centimetre is about 566.93 twips.
constexpr double kTwipsCm = 1440 / 2.54;

class PrintResultadosEditor : public PrintFixture {
protected:
    // A study of the methodology whose columns, keyed "101", "102" … in order, have the types.
    void Estudo(int codigo, const QStringList& tipos) {
        // The counter gives each study opened within one test its own file: resultados1.zuv,
        // resultados2.zuv and so on.
        AbreEstudo(codigo, QStringLiteral("resultados%1.zuv").arg(++m_iEstudos));
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, codigo));
        Secao(kResultados, "prin0005", 1);
        int n = 0;
        for (const QString& tipo : tipos) {
            // The third type gets the sequence "03" and, with the study's "1" in front, the key
            // "103".
            const QString sequen = QString::number(++n).rightJustified(2, u'0');
            // The Estudo declared in this class hides the inherited one, so the study database can
            // only be reached with the base class's name in front.
            Exec(PrintFixture::Estudo(),
                 "INSERT INTO EstudoColuna (esco_pkey, esco_estu_Fkey, esco_sequen, esco_Descri, "
                 "esco_tipo_fkey) VALUES (?, '1', ?, ?, ?)",
                 {"1" + sequen, sequen, "Coluna " + tipo, tipo});
        }
    }

    // Every field type of the methodology's group ("esco02" for FMEA), 00 to 17.
    static QStringList TiposDoGrupo(const char* grupo) {
        QStringList tipos;
        for (int n = 0; n < 18; ++n)
            tipos << QString::fromLatin1(grupo) + QString::number(n).rightJustified(2, u'0');
        return tipos;
    }

    std::unique_ptr<frmPrintConfigureResultados> Abre() {
        // The section key is given before the editor is shown, so it is known by the time the
        // stored values are to appear.
        auto frm = std::make_unique<frmPrintConfigureResultados>();
        frm->psPkeySecao = kResultados;
        frm->show();
        return frm;
    }

    static QTreeWidgetItem* Item(frmPrintConfigureResultados& frm, int i) {
        return frm.lvwColunas->topLevelItem(i);
    }

    // The listed columns' captions without the "Coluna " before their type.
    static QStringList TiposListados(frmPrintConfigureResultados& frm) {
        QStringList tipos;
        for (int i = 0; i < frm.lvwColunas->topLevelItemCount(); ++i)
            tipos << Item(frm, i)->text(0).mid(7);
        return tipos;
    }

    // Each pair is a row of the list and the width to give it. Entries that are not named keep
    // their state, so calls add up: rows 0 and 2 in one call and row 1 in the next leave all three
    // ticked.
    static void Marca(frmPrintConfigureResultados& frm,
                      std::initializer_list<std::pair<int, const char*>> e) {
        MarcaColunas(*frm.lvwColunas, e);
    }

    // The sample is filled in later, when the preview opens, so the variable passed must still
    // exist then.
    void Captura(AmostraVisualizada& a) { CapturaAmostra(ui, a); }

    QStringList Gravadas() {
        // Sorted by the first column, the row key. Widths come back with a point, as in "2.5",
        // even when they were typed with a comma.
        return Linhas(PrintFixture::Estudo(), "select prcr_pkey, prcr_esco_fkey, prcr_tama, "
                                              "prcr_imprime from print_ColunasResultados order "
                                              "by 1");
    }

    bool Retrato() {
        // True means portrait and false landscape.
        return Valor(PrintFixture::Estudo(), "select prin_retrato from print where prin_pkey = ?",
                     {kResultados})
            .toBool();
    }

    // As a member it holds the Brazilian locale from the construction of the fixture to its
    // destruction, so SetUp and the test body both run with the decimal comma.
    LocaleGuard brasil{LocaleGuard::Brasil()};
    int m_iEstudos = 0;
};

// The columns each methodology's results sheet may print, as their field-type keys.
TEST_F(PrintResultadosEditor, ListsTheResultsColumnsOfEachMethodology) {
    struct Caso {
        const char* nome;
        int codigo;
        QStringList tipos;
        QStringList listados;
    };
    // Most cases offer all 18 types of a group and expect only the printable ones. The last case
    // puts esco0013 before esco0001 and expects that order back, so the list follows the study's
    // columns and not the type keys.
    const Caso casos[] = {
        {"HAZOP",
         1,
         TiposDoGrupo("esco00"),
         {"esco0001", "esco0002", "esco0007", "esco0013", "esco0014"}},
        {"HAZOP 2",
         2,
         TiposDoGrupo("esco00"),
         {"esco0001", "esco0002", "esco0007", "esco0013", "esco0014"}},
        {"PHA",
         3,
         TiposDoGrupo("esco01"),
         {"esco0100", "esco0101", "esco0105", "esco0109", "esco0110", "esco0112", "esco0113"}},
        {"FMEA",
         4,
         TiposDoGrupo("esco02"),
         {"esco0200", "esco0201", "esco0213", "esco0215", "esco0216"}},
        {"HACCP",
         5,
         TiposDoGrupo("esco03"),
         {"esco0300", "esco0301", "esco0306", "esco0307", "esco0313", "esco0314"}},
        {"What-If",
         6,
         TiposDoGrupo("esco04"),
         {"esco0400", "esco0401", "esco0402", "esco0408", "esco0410", "esco0411"}},
        {"Check-List",
         7,
         TiposDoGrupo("esco05"),
         {"esco0500", "esco0501", "esco0505", "esco0507", "esco0508"}},
        {"Check-List without follow-up",
         7,
         {"esco0500", "esco0501", "esco0502", "esco0505", "esco0506"},
         {"esco0500", "esco0501", "esco0505"}},
        // Another methodology's columns are never listed.
        {"HAZOP among others",
         1,
         {"esco0101", "esco0013", "esco0213", "esco0001"},
         {"esco0013", "esco0001"}},
    };
    for (const Caso& c : casos) {
        // A new study for each case, so no columns are left over from the case before.
        Estudo(c.codigo, c.tipos);
        auto frm = Abre();
        EXPECT_EQ(TiposListados(*frm), c.listados) << c.nome;
    }
    // A code of no methodology lists nothing.
    gEstudo->SetEstudoAtual(8);
    // The open study still has the columns of the last case, so the empty list is due to the code
    // 8 and not to a lack of columns.
    auto frm = Abre();
    EXPECT_EQ(frm->lvwColunas->topLevelItemCount(), 0);
}

TEST_F(PrintResultadosEditor, AnEmptyTableListsEveryColumnUntickedAndSavesThemAll) {
    Estudo(1, {"esco0000", "esco0001", "esco0013", "esco0014"});
    auto frm = Abre();
    EXPECT_EQ(frm->windowTitle(), "Configuração da Planilha de Resultados");
    // Four columns give three entries: esco0000 is not a results column here, so the key "101" is
    // also missing from the stored rows.
    ASSERT_EQ(frm->lvwColunas->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Item(*frm, i)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(Item(*frm, i)->text(1), "");
    }
    EXPECT_EQ(frm->cboOrientacao->currentText(), "Retrato");
    // Row 1 is the column with key "103", since "102" comes first in the list.
    Marca(*frm, {{1, "2,5"}});
    frm->txtDescricao->setText("Medidas d'Água");
    frm->barra.salvar->trigger();
    EXPECT_FALSE(frm->isVisible());
    // Entries left unticked are stored too, with width 0 and false, so there is one row for each
    // listed column.
    EXPECT_EQ(Gravadas(), (QStringList{"102|102|0|false", "103|103|2.5|true", "104|104|0|false"}));
    // The description is kept as the text of area 29.
    EXPECT_EQ(print.GetConfigure(kResultados, 29, 1), "Medidas d'Água");
    EXPECT_TRUE(Retrato());

    // Reopened as stored; rewritten whole by the next save.
    frm = Abre();
    EXPECT_EQ(Item(*frm, 1)->text(1), "2,5");
    EXPECT_EQ(Item(*frm, 1)->checkState(0), Qt::Checked);
    EXPECT_EQ(frm->txtDescricao->text(), "Medidas d'Água");
    frm->barra.fechar->trigger();
    // The column goes but its stored row "104" stays behind. The next save must drop that row,
    // which it can do only by replacing the whole set.
    Exec(PrintFixture::Estudo(), "DELETE FROM EstudoColuna WHERE esco_pkey = '104'");
    frm = Abre();
    frm->barra.salvar->trigger();
    EXPECT_EQ(Gravadas(), (QStringList{"102|102|0|false", "103|103|2.5|true"}));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PrintResultadosEditor, WidthBoxTakesNonNegativeNumbersOnly) {
    Estudo(1, {"esco0001", "esco0013"});
    auto frm = Abre();
    // Nothing selected: the box changes no entry.
    frm->lvwColunas->setCurrentItem(nullptr);
    frm->txtTamanho->setText("7");
    EXPECT_EQ(Item(*frm, 0)->text(1), "");

    const QRect r0 = frm->lvwColunas->visualItemRect(Item(*frm, 0));
    // A real click on the viewport, whose coordinates visualItemRect uses, selects the entry and
    // loads its still empty width into the box.
    QTest::mouseClick(frm->lvwColunas->viewport(), Qt::LeftButton, {}, r0.center());
    EXPECT_EQ(frm->txtTamanho->text(), "");
    struct Caso {
        const char* digitado;
        const char* largura;
    };
    // The cases run in order on the same entry, so a refused text leaves the width of the case
    // before: "abc" and "-1" both keep "2,5". Blank text counts as "0", and an unfinished "1," is
    // taken as typed so that the user can go on to the decimals.
    const Caso casos[] = {{"2,5", "2,5"}, {"abc", "2,5"}, {"-1", "2,5"}, {"3.5", "3.5"},
                          {"  ", "0"},    {"1,", "1,"},   {"", "0"}};
    for (const Caso& c : casos) {
        frm->txtTamanho->setText(QString::fromUtf8(c.digitado));
        EXPECT_EQ(Item(*frm, 0)->text(1), c.largura) << c.digitado;
    }
    // Keys typed on the list edit the box.
    frm->lvwColunas->setFocus();
    frm->txtTamanho->setText("1");
    // The focus is on the list, yet the keys must end up after the "1" already in the box.
    QTest::keyClicks(frm->lvwColunas, ",5");
    EXPECT_EQ(frm->txtTamanho->text(), "1,5");
    EXPECT_EQ(Item(*frm, 0)->text(1), "1,5");
    // The first backspace leaves "1," and the second "1"; the entry follows the box through both.
    QTest::keyClick(frm->lvwColunas, Qt::Key_Backspace);
    QTest::keyClick(frm->lvwColunas, Qt::Key_Backspace);
    EXPECT_EQ(frm->txtTamanho->text(), "1");
    EXPECT_EQ(Item(*frm, 0)->text(1), "1");
    frm->txtTamanho->setText("2,5");
    frm->barra.salvar->trigger();
    // The width is stored although the entry is not ticked, so ticking it later does not need the
    // number again.
    EXPECT_EQ(Gravadas(), (QStringList{"101|101|2.5|false", "102|102|0|false"}));
}

TEST_F(PrintResultadosEditor, OrientationIsStoredAndThePreviewUsesTheComboBeforeSaving) {
    Estudo(1, {"esco0001", "esco0013"});
    auto frm = Abre();
    // Index 0 is "Retrato" and index 1 "Paisagem".
    frm->cboOrientacao->setCurrentIndex(1);
    Marca(*frm, {{0, "4"}});
    AmostraVisualizada a;
    Captura(a);
    frm->barra.visualizar->trigger();
    // The sample is landscape while the stored section is still portrait, so the orientation was
    // taken from the combo.
    EXPECT_EQ(a.orientacao, 1);
    // Nothing is stored by the preview.
    EXPECT_TRUE(Retrato());
    EXPECT_TRUE(Gravadas().isEmpty());
    frm->barra.salvar->trigger();
    EXPECT_FALSE(Retrato());
    // The new editor is built and shown before the assignment destroys the old one, so it can only
    // know the orientation from the database.
    frm = Abre();
    EXPECT_EQ(frm->cboOrientacao->currentText(), "Paisagem");
    frm->cboOrientacao->setCurrentIndex(0);
    frm->barra.salvar->trigger();
    EXPECT_TRUE(Retrato());
    // Esc and "Fechar" keep what is stored.
    frm = Abre();
    frm->cboOrientacao->setCurrentIndex(1);
    // Sent to a text box, so the key has to travel from the child widget up to the dialog to close
    // it.
    QTest::keyClick(frm->txtDescricao, Qt::Key_Escape);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_TRUE(Retrato());
}

TEST_F(PrintResultadosEditor, SampleWidthsHeaderAndWarning) {
    Estudo(1, {"esco0001", "esco0002", "esco0013"});
    auto frm = Abre();

    // No ticked width: the window opens without a sample.
    Marca(*frm, {{0, "0"}});
    AmostraVisualizada vazia;
    Captura(vazia);
    frm->barra.visualizar->trigger();
    EXPECT_TRUE(vazia.mostrada);
    EXPECT_TRUE(vazia.linhas.isEmpty());

    // 10 cm or less: the header's second column takes what is left of the printable width.
    Marca(*frm, {{0, "2,5"}, {2, "4"}});
    AmostraVisualizada a;
    Captura(a);
    frm->barra.visualizar->trigger();
    // Three header rows, one row of captions and one of sample values. The ticked widths add up to
    // 2.5 + 4 = 6.5 cm, under the 10 cm limit.
    ASSERT_EQ(a.linhas.size(), 5);
    EXPECT_EQ(a.linhas[0], (QStringList{"SETOR:", "xxx"}));
    EXPECT_EQ(a.linhas[2], (QStringList{"DOC. REFERÊNCIA:", "xxx"}));
    EXPECT_EQ(a.linhas[3], (QStringList{"Coluna esco0001", "Coluna esco0013"}));
    EXPECT_EQ(a.linhas[4], (QStringList{"xxx", "xxx"}));
    // The first header column is 10 cm wide, about 5669 twips; the tolerance of 1 allows for
    // rounding to whole twips.
    EXPECT_NEAR(a.larguras[0][0], 10 * kTwipsCm, 1);
    EXPECT_GT(a.larguras[0][1], 5 * kTwipsCm);
    EXPECT_NEAR(a.larguras[4][0], 2.5 * kTwipsCm, 1);
    EXPECT_NEAR(a.larguras[4][1], 4 * kTwipsCm, 1);
    EXPECT_TRUE(ui.messages.isEmpty());

    // 15,5 cm: the second column gets 5.5 cm, read with a point.
    Marca(*frm, {{1, "9"}});
    AmostraVisualizada b;
    Captura(b);
    frm->barra.visualizar->trigger();
    ASSERT_EQ(b.linhas.size(), 5);
    // 2.5 + 9 + 4 = 15.5 cm, and less the 10 cm of the first header column that leaves 5.5 cm,
    // about 3118 twips.
    EXPECT_NEAR(b.larguras[0][1], 5.5 * kTwipsCm, 1);
    EXPECT_TRUE(ui.messages.isEmpty());

    // Past the portrait page: the warning as written, and the sample all the same.
    Marca(*frm, {{1, "15"}});
    AmostraVisualizada c;
    Captura(c);
    frm->barra.visualizar->trigger();
    // The widths now add up to 2.5 + 15 + 4 = 21.5 cm. The two previews before gave no message, so
    // this is the only one.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, "Atenção,\rO tamanho das colunas ultrapassou o tamanho da "
                                     "página, alguns dados não serão exibidos.");
    EXPECT_EQ(ui.messages[0].style, zk::ui::vbInformation);
    EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
    ASSERT_EQ(c.linhas.size(), 5);
    // All three columns are still in the sample row, including the part that goes past the page.
    EXPECT_EQ(c.linhas[4].size(), 3);
    EXPECT_TRUE(frm->isVisible());
}

TEST_F(PrintResultadosEditor, AFailedSaveStoresNothingAndKeepsTheEditorOpen) {
    Estudo(1, {"esco0001", "esco0013"});
    auto frm = Abre();
    Marca(*frm, {{0, "3"}});
    frm->txtDescricao->setText("Antes");
    // This save also creates the description's row in print_configure. The next one therefore
    // updates it and sets off the trigger below, which an insert would not do.
    frm->barra.salvar->trigger();
    const QStringList antes = Gravadas();

    // The last statement of the save fails: the deleted rows and the new ones go back.
    ASSERT_TRUE(PrintFixture::Estudo().Connection().execScript(
        "CREATE TRIGGER recusa BEFORE UPDATE ON print_configure BEGIN SELECT RAISE(ABORT, "
        "'recusada'); END"));
    frm = Abre();
    Marca(*frm, {{1, "5"}});
    frm->txtDescricao->setText("Depois");
    frm->cboOrientacao->setCurrentIndex(1);
    frm->barra.salvar->trigger();
    // The failed save reports a single error, and the editor stays open with what the user typed.
    EXPECT_EQ(erros, QList<int>{-5});
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(frm->txtDescricao->text(), "Depois");
    EXPECT_EQ(Item(*frm, 1)->text(1), "5");
    EXPECT_EQ(Gravadas(), antes);
    EXPECT_EQ(print.GetConfigure(kResultados, 29, 1), "Antes");
    // The change to landscape is undone together with the column rows, so the save is one unit
    // over the three tables.
    EXPECT_TRUE(Retrato());
}

TEST_F(PrintResultadosEditor, FontButtonsOpenTheirAreasWithEveryTool) {
    Estudo(1, {"esco0001"});
    auto frm = Abre();
    const std::pair<QPushButton*, int> botoes[] = {
        {frm->SSCommand1, 30}, {frm->SSCommand2, 31}, {frm->SSCommand3, 32}};
    for (const auto& [cmd, area] : botoes) {
        // Starting values that no button expects, so the checks fail if the format window never
        // opens.
        int psecao = -1;
        bool todas = false;
        ui.dialogScripts.push_back([&](QDialog& d) {
            auto& f = dynamic_cast<frmPrintFormat&>(d);
            psecao = f.psecao;
            todas = f.btnFonte->isEnabled() && f.btnAlinhamento->isEnabled() &&
                    f.btnCorDeFundo->isEnabled();
            // Rejecting closes the format window without accepting any change, so the next button
            // starts from the same state.
            return int(QDialog::Rejected);
        });
        cmd->click();
        EXPECT_EQ(psecao, area);
        EXPECT_TRUE(todas) << area;
    }
}

} // namespace
} // namespace zk::test
