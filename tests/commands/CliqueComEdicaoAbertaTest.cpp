// A click on another row while a cell's editor is open, with a real mouse press on the sheet:
// the click commits the editor, whose long text grows its row, before the press is placed. What
// the click opens (a text editor, the deviation wizard, the failure-category checklist, the
// critical control point, a picker run next) writes into the row clicked, on the items
// worksheet, the results sheet and the cost sheets, and the study saves it there.
#include "shell/cls_Zuv.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "tests/commands/PlanilhaCompleta.h"
#include "worksheet/forms/frmResultados.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSplitter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace zk;

// Long enough to take several lines in any column of the sheets.
const QString kLongo = QStringLiteral(
    " texto longo que toma muitas linhas da coluna quando confirmado e faz a linha crescer "
    "bem mais que a altura de uma linha inteira da planilha, muito mais, e mais ainda");

enum class Aba { Itens, Resultados, CustoPessoas, CustoOrganizacao };

struct Caso {
    const char* nome;
    int metodologia;
    Aba folha;
    int campo; // the field of the column clicked; 0 for a text column
    // What the user does after the click, on (row 2, col).
    std::function<void(CelvixLib::Celvix&, int col)> depois;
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
    // A real click near the top of (row, col) as the sheet shows it now, the button held over
    // a turn of the event loop.
    static void Clica(CelvixLib::Celvix& g, int row, int col) {
        QTableView* v = g.jvk_oFlexGrid->view();
        g.jvk_oFlexGrid->flushView();
        v->scrollTo(v->model()->index(row, col));
        const QRect celula = v->visualRect(v->model()->index(row, col)) & v->viewport()->rect();
        ASSERT_FALSE(celula.isEmpty());
        const QPoint p(celula.center().x(), celula.top() + 2);
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, p);
        // What a display lets through before the release comes.
        QCoreApplication::processEvents();
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, p);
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
        ASSERT_NO_FATAL_FAILURE(Clica(*g, 2, col));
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
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Corre(caso);
    }
}

} // namespace
