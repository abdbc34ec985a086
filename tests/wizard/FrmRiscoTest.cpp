/*
 * Checks the read-only view of a study's risk matrix: a grid of risks by frequency and severity, a
 * tree of the categories, and a notice shown in their place when the study has neither frequency
 * nor severity. DefinicaoRisco supplies the categories and the matrix, Cria turns them into the
 * current study, and Abre shows the window while a lambda inspects it. Grade and Arvore flatten
 * the grid and the tree into texts, so that whole contents are compared at once. The study has to
 * be current before the window opens.
 */
#include "wizard/forms/frmRisco.h"
#include "tests/wizard/EstudoCriado.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The suggested 4 x 4 matrix: risks by frequency (rows) and severity (columns).
const QList<QStringList> kSugerida{{"R1", "R1", "R1", "R2"},
                                   {"R1", "R2", "R2", "R3"},
                                   {"R1", "R2", "R3", "R4"},
                                   {"R2", "R3", "R4", "R4"}};

// The viewer's grid of the suggested matrix, headings included.
const QList<QStringList> kGradeSugerida{{"", "S1", "S2", "S3", "S4"},
                                        {"F1", "R1", "R1", "R1", "R2"},
                                        {"F2", "R1", "R2", "R2", "R3"},
                                        {"F3", "R1", "R2", "R3", "R4"},
                                        {"F4", "R2", "R3", "R4", "R4"}};

const QString kAviso =
    "Não existem informações de Frequência e/ou Severidade e/ou Risco para este estudo";

// Four categories of each kind, typed out of order, and the suggested matrix.
DefinicaoEstudo DefinicaoRisco(const QStringList& ticked = zk::test::kCamposHazop) {
    DefinicaoEstudo def = zk::test::DefinicaoHazop(ticked);
    const char* nomes[] = {"Frequência", "Severidade", "Risco"};
    // The index picks both the letter and the name: tipo 2 with i 3 appends code S3 and
    // description "Severidade 3". The order 3, 1, 4, 2 means the sorted lists the tests expect
    // cannot come from the order of entry.
    for (int tipo = 1; tipo <= 3; ++tipo)
        for (int i : {3, 1, 4, 2})
            def.categorias[tipo].append({QString("%1%2").arg("FSR"[tipo - 1]).arg(i), "Nome",
                                         QString("%1 %2").arg(nomes[tipo - 1]).arg(i)});
    // These lists name the rows and columns of kSugerida in order: its row 1, column 3 holds R3,
    // the risk of F2 with S4.
    def.matrizFrequencias = {"F1", "F2", "F3", "F4"};
    def.matrizSeveridades = {"S1", "S2", "S3", "S4"};
    def.matrizRiscos = kSugerida;
    return def;
}

// A cell without an item reads as empty text, so blank cells compare equal whether or not the grid
// created an item for them.
QString Celula(const QTableWidget& grade, int r, int c) {
    const QTableWidgetItem* item = grade.item(r, c);
    return item ? item->text() : QString();
}

// There is no SetUp here that creates a study: the tests need different definitions, so each makes
// its own study current before calling Abre.
class RiskMatrixViewer : public zk::test::EstudoCriado {
protected:
    frmRisco& Abre(const std::function<void(frmRisco&)>& acao) {
        return EstudoCriado::Abre(form_, acao);
    }
    // The grid's rows as texts, headings included.
    static QList<QStringList> Grade(const frmRisco& f) {
        QList<QStringList> linhas;
        for (int r = 0; r < f.flxRisco->rowCount(); ++r) {
            QStringList linha;
            for (int c = 0; c < f.flxRisco->columnCount(); ++c)
                linha << Celula(*f.flxRisco, r, c);
            linhas << linha;
        }
        return linhas;
    }
    // Each root's text followed by its children's.
    static QStringList Arvore(const frmRisco& f) {
        // The key held in UserRole is put before each text, so a comparison covers keys as well as
        // labels, as in "F=Frequência: F1=F1 - Frequência 1 | ...". A root without children ends
        // in ": ".
        QStringList textos;
        for (int i = 0; i < f.trvCategorias->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* raiz = f.trvCategorias->topLevelItem(i);
            QStringList filhos;
            for (int j = 0; j < raiz->childCount(); ++j)
                filhos << raiz->child(j)->data(0, Qt::UserRole).toString() + "=" +
                              raiz->child(j)->text(0);
            textos << raiz->data(0, Qt::UserRole).toString() + "=" + raiz->text(0) + ": " +
                          filhos.join(" | ");
        }
        return textos;
    }
    // Searches roots and children alike by their UserRole key. The iterator yields null past the
    // last node, which ends the loop; an unknown key gives nullptr, so callers must check.
    static QTreeWidgetItem* No(const frmRisco& f, const QString& chave) {
        QTreeWidgetItemIterator it(f.trvCategorias);
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == chave)
                return *it;
        return nullptr;
    }

    std::unique_ptr<frmRisco> form_;
};

TEST_F(RiskMatrixViewer, ShowsTheCategoriesAndTheSuggestedMatrixCellByCell) {
    Cria(DefinicaoRisco());
    Abre([](frmRisco& f) {
        EXPECT_TRUE(f.tabMatriz->isTabVisible(frmRisco::kTabMatriz));
        EXPECT_FALSE(f.tabMatriz->isTabVisible(frmRisco::kTabInformacoes));
        EXPECT_EQ(f.tabMatriz->currentIndex(), frmRisco::kTabMatriz);
        EXPECT_EQ(Grade(f), kGradeSugerida);
        EXPECT_EQ(Arvore(f),
                  QStringList({"F=Frequência: F1=F1 - Frequência 1 | F2=F2 - Frequência 2 | "
                               "F3=F3 - Frequência 3 | F4=F4 - Frequência 4",
                               "S=Severidade: S1=S1 - Severidade 1 | S2=S2 - Severidade 2 | "
                               "S3=S3 - Severidade 3 | S4=S4 - Severidade 4",
                               "R=Risco: R1=R1 - Risco 1 | R2=R2 - Risco 2 | R3=R3 - Risco 3 | "
                               "R4=R4 - Risco 4"}));
        for (int i = 0; i < 3; ++i) {
            const QTreeWidgetItem* raiz = f.trvCategorias->topLevelItem(i);
            EXPECT_TRUE(raiz->font(0).bold());
            EXPECT_EQ(raiz->foreground(0).color(), QColor(0, 0, 255));
            EXPECT_TRUE(raiz->isExpanded());
        }
        for (int r = 0; r < 5; ++r) {
            // Integer division, so 33 pixels. The grid is 5 x 5 with its headings, which lets r
            // serve for rows and columns alike.
            EXPECT_EQ(f.flxRisco->rowHeight(r), 500 / 15);
            EXPECT_EQ(f.flxRisco->columnWidth(r), 500 / 15);
        }
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Estudo › Classificação de Risco by keys: Tab from the matrix reaches the categories and Ok,
// and Shift+Tab comes back; the matrix no longer keeps Tab going round its cells.
TEST_F(RiskMatrixViewer, TabLeavesTheMatrixForTheCategoriesAndOk) {
    Cria(DefinicaoRisco());
    Abre([](frmRisco& f) {
        // The last cell is where a table that handles Tab itself would wrap round to its first
        // cell instead of letting the focus go.
        f.flxRisco->setCurrentCell(4, 4);
        f.flxRisco->setFocus();
        QStringList focos;
        for (Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
            // The focused widget is asked for again at each step, because the previous key has
            // moved the focus. Two steps forward reach cmdOK, and two back return to the matrix.
            QTest::keyClick(f.focusWidget(), tecla,
                            tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            focos << f.focusWidget()->objectName();
        }
        EXPECT_EQ(focos.join(u' ').toStdString(), "trvCategorias cmdOK trvCategorias flxRisco");
        QTest::keyClick(f.focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
}

TEST_F(RiskMatrixViewer, ShowsWhatAStudyWithoutSomeColumnsHas) {
    QStringList semRisco = zk::test::kCamposHazop;
    semRisco.removeAll("esco0011");
    // Built from semRisco, so it lacks the risk column as well as the frequency one.
    QStringList soSeveridade = semRisco;
    soSeveridade.removeAll("esco0010");
    const struct {
        const char* nome;
        QStringList ticked;
        bool f, s, r;
        QList<QStringList> grade;
        int riscos;
    } casos[] = {
        {"no risk column",
         semRisco,
         true,
         true,
         false,
         {{"", "S1", "S2", "S3", "S4"},
          {"F1", "", "", "", ""},
          {"F2", "", "", "", ""},
          {"F3", "", "", "", ""},
          {"F4", "", "", "", ""}},
         0},
        {"severity only", soSeveridade, false, true, false, {{"", "S1", "S2", "S3", "S4"}}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case needs a fresh study, because Cria always works with study 2. Calling SetUp
        // last also leaves the fixture ready for the TearDown that GoogleTest runs after the test
        // body.
        TearDown();
        SetUp();
        // The ticked columns and the three flags describe the same study and have to agree in each
        // case.
        Cria(DefinicaoRisco(c.ticked), c.f, c.s, c.r);
        Abre([&](frmRisco& f) {
            EXPECT_TRUE(f.tabMatriz->isTabVisible(frmRisco::kTabMatriz));
            // Without risks the headings stay and the cells are blank, although the definition
            // still carries kSugerida. Without frequencies only the heading row is left.
            EXPECT_EQ(Grade(f), c.grade);
            // The three roots remain even when a kind is absent, so they can be indexed safely
            // here; the missing kind just has no children.
            EXPECT_EQ(f.trvCategorias->topLevelItem(0)->childCount(), c.f ? 4 : 0);
            EXPECT_EQ(f.trvCategorias->topLevelItem(2)->childCount(), c.riscos);
        });
    }
}

TEST_F(RiskMatrixViewer, ShowsOnlyTheNoticeWithoutFrequencyAndSeverity) {
    QStringList semCategorias = zk::test::kCamposHazop;
    for (const char* tipo : {"esco0009", "esco0010", "esco0011"})
        semCategorias.removeAll(tipo);
    for (const bool checkList : {false, true}) {
        SCOPED_TRACE(checkList ? "Check-List" : "HAZOP without the columns");
        // The second pass creates nothing: it makes study 7 current and expects the same notice.
        if (checkList)
            gEstudo->SetEstudoAtual(7);
        else
            Cria(DefinicaoRisco(semCategorias), false, false, false);
        Abre([](frmRisco& f) {
            EXPECT_TRUE(f.tabMatriz->isTabVisible(frmRisco::kTabInformacoes));
            EXPECT_FALSE(f.tabMatriz->isTabVisible(frmRisco::kTabMatriz));
            EXPECT_EQ(f.lblAviso->text(), kAviso);
            EXPECT_EQ(f.trvCategorias->topLevelItemCount(), 0);
            QTest::keyClick(&f, Qt::Key_Escape);
            EXPECT_FALSE(f.isVisible());
        });
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(RiskMatrixViewer, ANodeClickShowsItsText) {
    Cria(DefinicaoRisco());
    Abre([](frmRisco& f) {
        const struct {
            const char* chave;
            const char* texto;
        } casos[] = {{"F2", "F2 - Frequência 2"}, {"R", "Risco"}, {"S4", "S4 - Severidade 4"}};
        for (const auto& c : casos) {
            QTreeWidgetItem* no = No(f, c.chave);
            ASSERT_NE(no, nullptr) << c.chave;
            // The click goes to viewport coordinates, and a node scrolled out of view has its
            // rectangle outside the viewport, so it is brought into view first.
            f.trvCategorias->scrollToItem(no);
            QTest::mouseClick(f.trvCategorias->viewport(), Qt::LeftButton, {},
                              f.trvCategorias->visualItemRect(no).center());
            // A category shows its code and description, while a root such as R shows just its
            // name.
            EXPECT_EQ(f.panDesc->text(), QString::fromUtf8(c.texto));
        }
    });
}

TEST_F(RiskMatrixViewer, SkipsAnEntryWhoseCodeHasNoHeading) {
    Cria(DefinicaoRisco());
    // Turns a category code into its coca_pkey, since MatrizRisco refers to categories by key and
    // not by code.
    auto chave = [this](const char* codigo) {
        return Field("coca_pkey", "ColunaCategorias", "coca_cate = ?", {codigo});
    };
    // A risk code standing as frequency, and a frequency code standing as severity.
    ASSERT_TRUE(Db().sqlExec(
        "insert into MatrizRisco (mari_Pkey, mari_freq_coca_fkey, "
        "mari_seve_coca_fkey, mari_risc_coca_fkey) values "
        "('901', ?, ?, ?), ('902', ?, ?, ?)",
        {chave("R1"), chave("S1"), chave("R4"), chave("F1"), chave("F2"), chave("R4")}));
    // Entry 901 asks for a row R1 and 902 for a column F2. The grid has neither heading, so their
    // R4 must not land in any cell and the suggested matrix stays as it was.
    Abre([](frmRisco& f) { EXPECT_EQ(Grade(f), kGradeSugerida); });
}

} // namespace
