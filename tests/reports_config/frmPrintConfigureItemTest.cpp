/*
 * Tests the editor that chooses which study columns are printed and how wide, from typing a width
 * to the stored rows and the sample. A test first builds a study with its own columns, then opens
 * the editor, ticks entries and triggers Salvar or Visualizar. Results are read from the list,
 * from print_colunas and from the captured sample. Studies with repeated risk columns get separate
 * tests, because the list shows such a group once while storage and sample hold all its copies.
 */
#include "reports/config/forms/frmPrintConfigureItem.h"
#include "data/MethodologyFactory.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/AmostraVisualizada.h"
#include "tests/reports_config/PrintFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

namespace zk::test {
namespace {

using zk::reportprinter::ReportDocument;
using zk::reportprinter::TableRowBox;

const QString kPlanilhas = QStringLiteral("mtdo000301prin000401");

// Adds study building to the print fixture. The Estudo declared here hides the base function of
// the same name, which is why the database is reached as PrintFixture::Estudo().
class PrintItemEditor : public PrintFixture {
protected:
    void Estudo(int codigo, std::initializer_list<std::pair<const char*, const char*>> colunas) {
        // The counter gives each study of a test its own file, item1.zuv, item2.zuv and so on, so
        // one test can open several.
        AbreEstudo(codigo, QStringLiteral("item%1.zuv").arg(++m_iEstudos));
        // A failed ASSERT returns from this function only, and needs it to return void.
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, codigo));
        int n = 0;
        for (const auto& [tipo, descricao] : colunas) {
            // The sequence is padded to two digits and the key puts "1" before it: the first
            // column is "01" with key "101", the twelfth "12" with key "112". The tests look for
            // these keys in print_colunas.
            const QString sequen = QString::number(++n).rightJustified(2, u'0');
            Exec(PrintFixture::Estudo(),
                 "INSERT INTO EstudoColuna (esco_pkey, esco_estu_Fkey, esco_sequen, esco_Descri, "
                 "esco_tipo_fkey) VALUES (?, '1', ?, ?, ?)",
                 {"1" + sequen, sequen, QString::fromUtf8(descricao), QString::fromLatin1(tipo)});
        }
    }

    // Builds twelve columns: a cause, the frequency, severity and risk trio three times over, and
    // two closing columns. The three titles are parameters because the group row of the sample
    // depends on them.
    void EstudoPha(const char* f = "Frequência dos Eventos",
                   const char* s = "Severidade das Consequências", const char* r = "Risco") {
        Estudo(3, {{"esco0101", "Causa"},
                   {"esco0106", f},
                   {"esco0107", s},
                   {"esco0108", r},
                   {"esco0106", f},
                   {"esco0107", s},
                   {"esco0108", r},
                   {"esco0106", f},
                   {"esco0107", s},
                   {"esco0108", r},
                   {"esco0112", "Observações"},
                   {"esco0113", "Responsável"}});
    }

    std::unique_ptr<frmPrintConfigureItem> Abre() {
        auto frm = std::make_unique<frmPrintConfigureItem>();
        frm->psPkeySecao = kPlanilhas;
        frm->show();
        return frm;
    }

    // Indexes the entries as listed, not the study's columns; the two differ when columns are left
    // out or groups are shown once. Gives null past the end.
    static QTreeWidgetItem* Item(frmPrintConfigureItem& frm, int i) {
        return frm.lvwColunas->topLevelItem(i);
    }

    // Marks entries printed with their widths.
    static void Marca(frmPrintConfigureItem& frm,
                      std::initializer_list<std::pair<int, const char*>> e) {
        MarcaColunas(*frm.lvwColunas, e);
    }

    void Captura(AmostraVisualizada& a) { CapturaAmostra(ui, a); }

    // One "key|width|printed" text per row, sorted by key so that the order of writing does not
    // matter.
    QStringList Gravadas() {
        return Linhas(PrintFixture::Estudo(), "select prco_pkey, prco_tama, prco_imprime from "
                                              "print_colunas order by 1");
    }

    LocaleGuard brasil{LocaleGuard::Brasil()};
    int m_iEstudos = 0;
};

TEST_F(PrintItemEditor, WidthBoxFollowsTheTypingRules) {
    Estudo(1, {{"esco0000", "Desvio"}, {"esco0001", "Causa"}, {"esco0013", "Recomendações"}});
    auto frm = Abre();
    EXPECT_EQ(frm->windowTitle(), "Configuração da Planilha de Itens");
    // The results-only column is left out; columns without rows have empty widths.
    ASSERT_EQ(frm->lvwColunas->topLevelItemCount(), 2);
    EXPECT_EQ(Item(*frm, 0)->text(0), "Desvio");
    EXPECT_EQ(Item(*frm, 1)->text(1), "");
    EXPECT_EQ(frm->txtTamanho->maxLength(), 5);

    // An entry has to be current first, since the width box writes to the current entry.
    frm->lvwColunas->setCurrentItem(Item(*frm, 0));
    struct Passo {
        const char* nome;
        QString texto;
        QString largura;
    } passos[] = {
        {"decimal comma", "2,5", "2,5"},           {"letters change nothing", "2,5a", "2,5"},
        {"negative changes nothing", "-1", "2,5"}, {"point", "1.25", "1.25"},
        {"cleared box gives 0", "", "0"},          {"blanks are cleared too", "  ", "0"},
    };
    // The steps build on each other: "2,5a" and "-1" are refused and leave the "2,5" of the first
    // step. "1.25" keeps its point in the list, as accepted text is not rewritten.
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        frm->txtTamanho->setText(p.texto);
        EXPECT_EQ(Item(*frm, 0)->text(1), p.largura);
    }
    // Typing in the list goes to the width box; Backspace takes the last character.
    frm->txtTamanho->setText("1");
    // The key goes to the list, not to the box, and is appended to the "1" already there.
    QTest::keyClicks(frm->lvwColunas, "5");
    EXPECT_EQ(frm->txtTamanho->text(), "15");
    EXPECT_EQ(Item(*frm, 0)->text(1), "15");
    QTest::keyClick(frm->lvwColunas, Qt::Key_Backspace);
    EXPECT_EQ(Item(*frm, 0)->text(1), "1");

    // Clicking an entry with an empty width while the box shows another value gives it "0".
    const QRect r = frm->lvwColunas->visualItemRect(Item(*frm, 1));
    // The row's centre is clicked, away from the check box, so this only changes the current
    // entry. The box still holds "1" and the entry's width is empty.
    QTest::mouseClick(frm->lvwColunas->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(frm->lvwColunas->currentItem(), Item(*frm, 1));
    EXPECT_EQ(Item(*frm, 1)->text(1), "0");
}

// Moving to another entry by its check box changes the current entry and the tick in one click;
// the width box must not write over the entry being left.
TEST_F(PrintItemEditor, TickingAnotherEntryKeepsTheWidthTypedForTheCurrentOne) {
    Estudo(1, {{"esco0000", "Desvio"}, {"esco0001", "Causa"}});
    auto frm = Abre();
    const QRect r0 = frm->lvwColunas->visualItemRect(Item(*frm, 0));
    QTest::mouseClick(frm->lvwColunas->viewport(), Qt::LeftButton, {}, r0.center());
    frm->txtTamanho->setText("2,5");
    ASSERT_EQ(Item(*frm, 0)->text(1), "2,5");

    // A click on the second entry's check box, as a user ticks the columns one by one.
    const QRect r1 = frm->lvwColunas->visualItemRect(Item(*frm, 1));
    // The check box has no widget of its own, so its place is asked of the style, with the row's
    // rectangle as the frame.
    QStyleOptionViewItem opcao;
    opcao.initFrom(frm->lvwColunas->viewport());
    opcao.rect = r1;
    // Without this feature the style lays the row out with no check box, and there would be no
    // rectangle to click.
    opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect caixa = frm->lvwColunas->style()->subElementRect(
        QStyle::SE_ItemViewItemCheckIndicator, &opcao, frm->lvwColunas);
    QTest::mouseClick(frm->lvwColunas->viewport(), Qt::LeftButton, {}, caixa.center());
    EXPECT_EQ(Item(*frm, 1)->checkState(0), Qt::Checked);
    EXPECT_EQ(Item(*frm, 0)->text(1), "2,5");
    EXPECT_EQ(frm->lvwColunas->currentItem(), Item(*frm, 1));
}

TEST_F(PrintItemEditor, SalvarStoresEveryListedColumnAndCloses) {
    Estudo(1, {{"esco0000", "Desvio"}, {"esco0001", "Causa"}, {"esco0002", "Consequência"}});
    auto frm = Abre();
    Marca(*frm, {{0, "2,5"}, {2, "3"}});
    frm->barra.salvar->trigger();
    EXPECT_FALSE(frm->isVisible());
    // Unticked columns get a row too, with 0 for a blank width. "2,5" is stored as the number 2.5,
    // unlike the face sheet, which keeps the typed text.
    EXPECT_EQ(Gravadas(), (QStringList{"101|2.5|true", "102|0|false", "103|3|true"}));
    frm = Abre();
    // The stored 2.5 is shown with the decimal comma of the locale again.
    EXPECT_EQ(Item(*frm, 0)->text(1), "2,5");
    EXPECT_EQ(Item(*frm, 0)->checkState(0), Qt::Checked);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PrintItemEditor, AFailedSaveReportsAndKeepsTheDialogOpen) {
    Estudo(1, {{"esco0000", "Desvio"}, {"esco0001", "Causa"}});
    auto frm = Abre();
    Marca(*frm, {{0, "2"}});
    // The table is still empty, so the save inserts and the trigger must be on INSERT. It refuses
    // only key 102, the second column; the empty table checked below shows that 101 is not left
    // behind alone.
    ASSERT_TRUE(PrintFixture::Estudo().Connection().execScript(
        "CREATE TRIGGER recusa BEFORE INSERT ON print_colunas WHEN new.prco_pkey = '102' BEGIN "
        "SELECT RAISE(ABORT, 'recusada'); END"));
    frm->barra.salvar->trigger();
    EXPECT_EQ(erros, QList<int>{-5});
    EXPECT_TRUE(frm->isVisible());
    // The width survives in the list, so the user can try again.
    EXPECT_EQ(Item(*frm, 0)->text(1), "2");
    EXPECT_TRUE(Gravadas().isEmpty());

    // "Visualizar" still shows the window, without a sample.
    AmostraVisualizada a;
    Captura(a);
    frm->barra.visualizar->trigger();
    // The window and the sample are told apart: mostrada says that the window opened, and no rows
    // that nothing was drawn in it.
    EXPECT_TRUE(a.mostrada);
    EXPECT_TRUE(a.linhas.isEmpty());
}

TEST_F(PrintItemEditor, SampleGivesTypedWidthsInCentimetresAndWarnsPastThePage) {
    Estudo(1, {{"esco0000", "Desvio"}, {"esco0001", "Causa"}, {"esco0002", "Consequência"}});
    auto frm = Abre();
    Marca(*frm, {{0, "2,5"}, {2, "4"}});
    AmostraVisualizada a;
    Captura(a);
    frm->barra.visualizar->trigger();
    ASSERT_EQ(a.linhas.size(), 2);
    // Only ticked columns are drawn, so "Causa" is missing and "Consequência" moves up to the
    // second place.
    EXPECT_EQ(a.linhas[0], (QStringList{"Desvio", "Consequência"}));
    EXPECT_EQ(a.linhas[1], (QStringList{"xxx", "xxx"}));
    ASSERT_EQ(a.larguras.last().size(), 2);
    // 2.5 cm is about 1417.3 twips, and 4 cm below about 2267.7.
    EXPECT_NEAR(a.larguras.last()[0], 2.5 * 1440 / 2.54, 1);
    EXPECT_NEAR(a.larguras.last()[1], 4 * 1440 / 2.54, 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(frm->isVisible());

    // Past the landscape page: the warning, and the sample all the same.
    Marca(*frm, {{0, "15"}, {1, "10"}, {2, "9"}});
    // A second record keeps the rows of the two samples apart.
    AmostraVisualizada b;
    Captura(b);
    frm->barra.visualizar->trigger();
    // The widths now add up to 34 cm, against 6.5 cm before. As the first sample gave no message,
    // the single one here belongs to this sample.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, "Atenção,\rO tamanho das colunas ultrapassou o tamanho da "
                                     "página, alguns dados não serão exibidos.");
    EXPECT_EQ(ui.messages[0].style, zk::ui::vbInformation);
    EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
    ASSERT_EQ(b.linhas.size(), 2);
    EXPECT_EQ(b.linhas[1].size(), 3);
}

TEST_F(PrintItemEditor, PhaGroupsAreCopiedBySalvarNotByVisualizar) {
    EstudoPha();
    auto frm = Abre();
    // Twelve columns are listed as six: the cause, one frequency, severity and risk trio for all
    // three groups, and the two closing columns.
    ASSERT_EQ(frm->lvwColunas->topLevelItemCount(), 6);
    // Ticks the cause and the trio; the two closing columns stay unticked.
    Marca(*frm, {{0, "2"}, {1, "1,5"}, {2, "1"}, {3, "1"}});

    AmostraVisualizada a;
    Captura(a);
    frm->barra.visualizar->trigger();
    // Visualizar stores the short list; the later groups keep no row of their own.
    EXPECT_EQ(
        Valor(PrintFixture::Estudo(), "select count(*) from print_colunas where prco_imprime <> 0")
            .toInt(),
        4);
    // Storing must not make the repeated groups appear in the list.
    EXPECT_EQ(frm->lvwColunas->topLevelItemCount(), 6);
    // The sample printed every group and labelled the risk groups.
    ASSERT_EQ(a.linhas.size(), 3);
    // The group row has one cell for the cause and one for each trio. The row of titles under it
    // has 1 + 3 x 3 = 10 cells.
    EXPECT_EQ(a.linhas[0], (QStringList{"", "Risco Interno", "Risco Externo", "Risco Ambiental"}));
    EXPECT_EQ(a.linhas[1].size(), 10);

    frm->barra.salvar->trigger();
    EXPECT_FALSE(frm->isVisible());
    // Grouping by code, width and flag folds equal copies together. Three rows for nine columns
    // therefore mean that the copies of each code agree; one differing copy would add a fourth
    // row.
    EXPECT_EQ(Linhas(PrintFixture::Estudo(),
                     "select esco_tipo_fkey, prco_tama, prco_imprime from print_colunas join "
                     "EstudoColuna on esco_pkey = prco_esco_fkey where esco_tipo_fkey in "
                     "('esco0106', 'esco0107', 'esco0108') group by 1, 2, 3 order by 1"),
              (QStringList{"esco0106|1.5|true", "esco0107|1|true", "esco0108|1|true"}));
    // All twelve columns have a row now, the unticked closing ones included.
    EXPECT_EQ(Gravadas().size(), 12);
}

// Uses the same twelve columns with other titles, and shows that the group row hangs on the titles
// and not only on the column codes.
TEST_F(PrintItemEditor, RiskGroupRowFollowsTheColumnTitles) {
    struct Caso {
        const char* nome;
        const char *f, *s, *r;
        QStringList grupo; // empty: no group row
    } casos[] = {
        {"default titles",
         "Frequência dos Eventos",
         "Severidade das Consequências",
         "Risco",
         {"", "Risco Interno", "Risco Externo", "Risco Ambiental", "", ""}},
        {"no risk title",
         "Frequência dos Eventos",
         "Severidade das Consequências",
         "R",
         {"", "Risco Interno", "Risco Externo", "Risco Ambiental", "", "", "", "", ""}},
        {"renamed", "F", "S", "R", {}},
    };
    // With every entry ticked, the default titles give 1 + 3 + 2 = 6 cells. With "R" as the risk
    // title there are nine, three more, and the labels still fill cells 1 to 3. With all three
    // renamed the row is gone.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new study for each case, since the titles are fixed when the columns are inserted.
        EstudoPha(c.f, c.s, c.r);
        auto frm = Abre();
        for (int i = 0; i < frm->lvwColunas->topLevelItemCount(); ++i)
            Marca(*frm, {{i, "1"}});
        AmostraVisualizada a;
        Captura(a);
        frm->barra.visualizar->trigger();
        // Titles and "xxx" make two rows, and the group row on top makes a third.
        ASSERT_EQ(a.linhas.size(), c.grupo.isEmpty() ? 2 : 3);
        if (!c.grupo.isEmpty()) {
            EXPECT_EQ(a.linhas[0], c.grupo);
        }
    }
}

} // namespace
} // namespace zk::test
