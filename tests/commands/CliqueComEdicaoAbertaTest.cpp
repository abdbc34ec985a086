// A click on another row while a cell's editor is open, with a real mouse press on the sheet:
// the click commits the editor, whose long text grows its row, before the press is placed. What
// the click opens (a text editor, the deviation wizard, the failure-category checklist, the
// critical control point, a picker run next, the list a double click shows) writes into the row
// clicked, on the items worksheet, the results sheet and the cost sheets, and the study saves it
// there. A drag, or a release past the cell's border, ends where the pointer is over the sheet
// as it shows by then.
#include "shell/cls_Zuv.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "tests/commands/PlanilhaCompleta.h"
#include "worksheet/forms/frmResultados.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSplitter>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace zk;

// Long enough to take several lines in any column of the sheets.
const QString kLongo = QStringLiteral(
    " texto longo que toma muitas linhas da coluna quando confirmado e faz a linha crescer "
    "bem mais que a altura de uma linha inteira da planilha, muito mais, e mais ainda");

enum class Aba { Itens, Resultados, CustoPessoas, CustoOrganizacao };
// A click, or a double click as a display sends it (through the window, where Qt makes a
// double click of the second press).
enum class Gesto { Clique, Duplo };

struct Caso {
    const char* nome;
    int metodologia;
    Aba folha;
    int campo; // the field of the column clicked; 0 for a text column
    // What the user does after the click, on (row 2, col).
    std::function<void(CelvixLib::Celvix&, int col)> depois;
    Gesto gesto = Gesto::Clique;
};

class ClickOnAnotherRow : public test::PlanilhaCompleta {
protected:
    void SetUp() override {
        PlanilhaCompleta::SetUp();
        ASSERT_TRUE(gZuv->Database.sqlExec("INSERT INTO Custos VALUES ('0001','A','x','')"));
    }
    void TearDown() override {
        for (const char* nome : {"frmCustoPessoas", "frmCustoOrganizacao"})
            if (frmCustoPlanilha* p = frmCustoPlanilha::Aberta(QString::fromLatin1(nome)))
                p->Descarta();
        frmCustoPlanilha::SetMostra(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PlanilhaCompleta::TearDown();
    }
    // The sheet of the open study, or a cost sheet with two rows "Um" and "Dois", shown in an
    // active window.
    CelvixLib::Celvix* AbreFolha(Aba f) {
        QWidget* janela = nullptr;
        if (f == Aba::Itens) {
            janela = itens;
        } else if (f == Aba::Resultados) {
            auto* resultados = new frmResultados;
            resultados->psPkeySetor = setor;
            resultados->Carrega();
            w->MostraFilha(resultados);
            gEstudo->SetTelaAtiva("frmResultados");
            janela = resultados;
        } else {
            const bool pessoas = f == Aba::CustoPessoas;
            frmCusto* escolha = frmCusto::Mostra(pessoas);
            escolha->cboAnalises->setCurrentIndex(0);
            QTest::mouseClick(escolha->cmdConfigurar, Qt::LeftButton);
            auto* custo = frmCustoPlanilha::Aberta(pessoas ? QStringLiteral("frmCustoPessoas")
                                                           : QStringLiteral("frmCustoOrganizacao"));
            if (!custo)
                return nullptr;
            for (const char* texto : {"Um", "Dois"}) {
                Banda("tBarCusto", "NOVO");
                custo->flxItem->jvk_SetValue(custo->flxItem->jvk_Rows() - 2, 1,
                                             QString::fromLatin1(texto));
            }
            custo->resize(1200, 700);
            janela = custo;
        }
        // Room for both rows, unscrolled, under the tallest caption row.
        janela->window()->resize(1600, 1000);
        if (auto* divisao = janela->window()->findChild<QSplitter*>("picSplitter"))
            divisao->setSizes({200, 1400});
        if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
            sub->showMaximized();
        janela->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(janela->window()));
        janela->window()->activateWindow();
        QApplication::setActiveWindow(janela->window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela->window()));
        QCoreApplication::processEvents(); // the layout the window owes
        return mod_Planilha::GradeDe(janela);
    }
    // The rectangle of (row, col) in the view of g's cells as the sheet shows it now, scrolled
    // into sight.
    static QRect Celula(CelvixLib::Celvix& g, int row, int col) {
        QTableView* v = g.jvk_oFlexGrid->view();
        g.jvk_oFlexGrid->flushView();
        v->scrollTo(v->model()->index(row, col));
        return v->visualRect(v->model()->index(row, col)) & v->viewport()->rect();
    }
    // Where p of the view of g's cells lies in its window.
    static QPoint NaJanela(CelvixLib::Celvix& g, QPoint p) {
        QWidget* viewport = g.jvk_oFlexGrid->view()->viewport();
        return viewport->mapTo(viewport->window(), p);
    }
    static QWindow* Janela(CelvixLib::Celvix& g) { return g.window()->windowHandle(); }
    // A real click near the top of (row, col) as the sheet shows it now, the button held over
    // a turn of the event loop; or a double click there.
    static void Clica(CelvixLib::Celvix& g, int row, int col, Gesto gesto = Gesto::Clique) {
        const QRect celula = Celula(g, row, col);
        ASSERT_FALSE(celula.isEmpty());
        const QPoint p(celula.center().x(), celula.top() + 2);
        if (gesto == Gesto::Duplo) {
            QTest::mouseDClick(Janela(g), Qt::LeftButton, {}, NaJanela(g, p));
            return;
        }
        QWidget* viewport = g.jvk_oFlexGrid->view()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, p);
        // What a display lets through before the release comes.
        QCoreApplication::processEvents();
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, p);
    }
    // The texts of column col in rows 1 and 2.
    static QStringList Coluna(const CelvixLib::Celvix& g, int col) {
        return {g.jvk_GetValue(1, col), g.jvk_GetValue(2, col)};
    }
    // The first text column the user types in, past skip.
    static int Texto(const CelvixLib::Celvix& g, int skip = 0) {
        for (int c = 1; c < g.jvk_Cols(); ++c)
            if (c != skip && g.jvk_GetControl(c) == CelvixLib::Control_TextBox &&
                g.jvk_GetColWidth(c) > 0)
                return c;
        return -1;
    }

    // Item 3 added, long text typed in item 1, a drag from item 2 (or a slip past its bottom),
    // "Z" typed where it ended; the sheet and the file read back.
    void Arrasta(int metodologia, bool escorrega) {
        ASSERT_NO_FATAL_FAILURE(Prepara(metodologia, false));
        DialogosDoClique();
        CelvixLib::Celvix* g = AbreFolha(Aba::Itens);
        ASSERT_NE(g, nullptr);
        qint16 nova = 0;
        ASSERT_TRUE(itens->NovoItem(nova, false));
        const int longa = Texto(*g);
        const int col = Texto(*g, longa);
        ASSERT_GT(col, 0);
        g->jvk_SetValue(nova, col, TextoModelo("Tres", col));
        QStringList antes;
        for (int r = 1; r <= 3; ++r)
            antes << g->jvk_GetValue(r, col);
        const QString primeira = g->jvk_GetValue(1, longa) + kLongo;
        ASSERT_NO_FATAL_FAILURE(Digita(*g, 1, longa, kLongo));
        const qint32 altura = g->jvk_oFlexGrid->RowHeight(1);
        QTableView* v = g->jvk_oFlexGrid->view();
        const QRect item2 = Celula(*g, 2, col);
        ASSERT_FALSE(item2.isEmpty());
        const QPoint de =
            escorrega ? QPoint(item2.center().x(), item2.bottom() - 2) : item2.center();
        QTest::mousePress(Janela(*g), Qt::LeftButton, {}, NaJanela(*g, de));
        ASSERT_GT(g->jvk_oFlexGrid->RowHeight(1), altura) << "the commit grew no row";
        const QPoint ate = escorrega ? QPoint(de.x(), item2.bottom() + 3)
                                     : v->visualRect(v->model()->index(3, col)).center();
        EXPECT_FALSE(item2.contains(ate));
        const QModelIndex sob = v->indexAt(ate);
        ASSERT_TRUE(sob.isValid());
        QTest::mouseMove(Janela(*g), NaJanela(*g, ate));
        QTest::mouseRelease(Janela(*g), Qt::LeftButton, {}, NaJanela(*g, ate));
        EXPECT_FALSE(g->IsEditing()) << "the drag clicked a cell";
        ASSERT_EQ(std::make_pair(g->jvk_oFlexGrid->Row(), g->jvk_oFlexGrid->Col()),
                  std::make_pair(sob.row(), sob.column()));
        QTest::keyClicks(v, QStringLiteral("Z"));
        ASSERT_TRUE(g->IsEditing());
        QTest::keyClick(g->jvk_oTextBox, Qt::Key_Tab);
        QStringList depois = antes;
        depois[sob.row() - 1] = QStringLiteral("Z");

        gMenu->FazOperacao(3);
        Fecha();
        ComandoFixture::Abre(path);
        AbrePlanilha();
        EXPECT_EQ((QStringList{flx->jvk_GetValue(1, col), flx->jvk_GetValue(2, col),
                               flx->jvk_GetValue(3, col)}),
                  depois);
        EXPECT_EQ(flx->jvk_GetValue(1, longa), primeira);
        Fecha();
    }

    // Long text typed in row 1, a click on row 2, what the case does next; the sheet and the
    // file read back.
    void Corre(const Caso& caso) {
        ASSERT_NO_FATAL_FAILURE(Prepara(caso.metodologia, false));
        DialogosDoClique();
        CelvixLib::Celvix* g = AbreFolha(caso.folha);
        ASSERT_NE(g, nullptr);
        const bool custo = caso.folha == Aba::CustoPessoas || caso.folha == Aba::CustoOrganizacao;
        const int col =
            caso.campo > 0
                ? itens->RetornaColunaCampo(MetodologiaAtual()->RetornaPkeyCampo(caso.campo))
                : Texto(*g);
        ASSERT_GT(col, 0);
        // The long text goes into row 1 of another column, or of the same one for a text cell.
        const int longa = caso.campo > 0 ? Texto(*g, col) : col;
        ASSERT_GT(longa, 0);
        const QStringList antes = Coluna(*g, col);
        const QString primeira = g->jvk_GetValue(1, longa) + kLongo;
        ASSERT_NO_FATAL_FAILURE(Digita(*g, 1, longa, kLongo));
        const qint32 altura = g->jvk_oFlexGrid->RowHeight(1);
        ASSERT_NO_FATAL_FAILURE(Clica(*g, 2, col, caso.gesto));
        ASSERT_GT(g->jvk_oFlexGrid->RowHeight(1), altura) << "the commit grew no row";
        ASSERT_NO_FATAL_FAILURE(caso.depois(*g, col));
        if (g->IsEditing())
            QTest::keyClick(g->jvk_oTextBox, Qt::Key_Tab);
        const QStringList depois = Coluna(*g, col);
        EXPECT_EQ(depois.at(0), col == longa ? primeira : antes.at(0)) << "row 1 was written";
        EXPECT_NE(depois.at(1), antes.at(1)) << "row 2 was not written";
        EXPECT_EQ(g->jvk_GetValue(1, longa), primeira);

        // Saved and read back.
        if (custo) {
            auto* folha = static_cast<frmCustoPlanilha*>(mod_Planilha::PlanilhaDe(g));
            ASSERT_TRUE(folha->SalvaCusto());
            const bool pessoas = caso.folha == Aba::CustoPessoas;
            Recordset rst;
            gZuv->Database.OpenRst(rst,
                                   QStringLiteral("select %1_desc from %2 order by %1_pkey")
                                       .arg(pessoas ? "cupe" : "cuor",
                                            pessoas ? "custos_pessoas" : "custos_organizacao"));
            QStringList guardado;
            for (; rst && !rst->eof(); rst->moveNext())
                guardado << rst->value(0).toString();
            EXPECT_EQ(guardado, depois);
            folha->Descarta();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (const char* tabela : {"custos_pessoas", "custos_organizacao"})
                ASSERT_TRUE(gZuv->Database.sqlExec(QStringLiteral("delete from ") + tabela));
            Fecha();
            return;
        }
        gMenu->FazOperacao(3);
        const QString chave = g->jvk_GetHideValue(0, col);
        Fecha();
        ComandoFixture::Abre(path);
        AbrePlanilha();
        CelvixLib::Celvix* lido = flx;
        if (caso.folha == Aba::Resultados)
            lido = AbreFolha(Aba::Resultados);
        ASSERT_NE(lido, nullptr);
        ASSERT_EQ(lido->jvk_GetHideValue(0, col), chave);
        EXPECT_EQ(Coluna(*lido, col), depois);
        EXPECT_EQ(lido->jvk_GetValue(1, longa), primeira);
        Fecha();
    }
};

TEST_F(ClickOnAnotherRow, WhatTheClickOpensWritesIntoTheRowClicked) {
    const auto digita = [](CelvixLib::Celvix& g, int) {
        ASSERT_TRUE(g.IsEditing()) << "no editor opened";
        QTest::keyClicks(g.jvk_oTextBox, QStringLiteral(" texto H"));
        QTest::keyClick(g.jvk_oTextBox, Qt::Key_Tab);
    };
    const auto nada = [](CelvixLib::Celvix&, int) {};
    // The first click opened the cell's list, the second shows its entries: another is chosen.
    const auto escolhe = [](CelvixLib::Celvix& g, int) {
        QComboBox* lista = g.jvk_oComboBox;
        ASSERT_TRUE(lista->isVisible()) << "no list opened";
        ASSERT_TRUE(lista->view()->isVisible()) << "the list shows no entries";
        QTest::keyClick(lista->view(), Qt::Key_Escape);
        lista->setCurrentIndex(lista->currentIndex() == 1 ? 2 : 1);
        QTest::keyClick(lista, Qt::Key_Return);
    };
    const Caso casos[] = {
        {"a text cell of the items worksheet", 2, Aba::Itens, 0, digita},
        {"a text cell of the results sheet", 1, Aba::Resultados, 0, digita},
        {"a text cell of the people cost sheet", 1, Aba::CustoPessoas, 0, digita},
        {"a text cell of the organisation cost sheet", 1, Aba::CustoOrganizacao, 0, digita},
        {"Desvio/Perigo: the deviation wizard", 2, Aba::Itens, 3, nada},
        {"Categoria de Falha: the checklist", 4, Aba::Itens, 6, nada},
        {"PCC: the critical control point", 5, Aba::Itens, 7, nada},
        {"Causas, then Guias HAZOP - Causas", 1, Aba::Itens, 4,
         [this](CelvixLib::Celvix&, int) { Faz(100); }},
        {"Conformidade of a Check-List, double click: its list", 7, Aba::Itens, 5, escolhe,
         Gesto::Duplo},
        {"Frequência of a HAZOP tradicional, double click: its list", 2, Aba::Itens, 10, escolhe,
         Gesto::Duplo},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Corre(caso);
    }
}

// A drag from item 2, or a click on it whose pointer slips past its bottom border, after a
// commit that grew item 1: the pointer ends over the sheet as it shows by then, and what is
// typed next goes into the cell it let go over, and into the study.
TEST_F(ClickOnAnotherRow, ADragOrASlipEndsOnTheCellUnderThePointer) {
    struct Arrasto {
        const char* nome;
        int metodologia;
        bool escorrega; // released just below item 2 rather than dragged to item 3
    };
    const Arrasto casos[] = {
        {"Check-List, a drag from item 2 to item 3", 7, false},
        {"HAZOP tradicional, a drag from item 2 to item 3", 2, false},
        {"Check-List, released just below item 2", 7, true},
        {"HAZOP tradicional, released just below item 2", 2, true},
    };
    for (const Arrasto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Arrasta(caso.metodologia, caso.escorrega);
    }
}

} // namespace
