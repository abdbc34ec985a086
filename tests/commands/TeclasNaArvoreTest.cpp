// The study tree and the revision list take the keys from a click whenever no cell is being
// typed in, however the last edit ended: the next keys move their selection and reach no cell.
// A node that opens a sheet leaves the keys with that sheet through every press of a double
// click; a double click on a folder node still opens or closes it.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

#include <QComboBox>

namespace {

using namespace zk;
using namespace zk::test;

enum class FimDaEdicao { Direita, Abaixo, Enter, Tab, CliqueEmOutraCelula, Salvar, Esc, Nenhum };

struct ComoTermina {
    FimDaEdicao fim;
    const char* nome;
};

const ComoTermina kFins[] = {
    {FimDaEdicao::Direita, "Right"},
    {FimDaEdicao::Abaixo, "Down"},
    // Enter in a text cell types a line break: a list cell's choice is what it ends.
    {FimDaEdicao::Enter, "Enter on a list cell"},
    // An items or results sheet swallows Tab: the edit stays open, and the click leaves the
    // typing where it stood.
    {FimDaEdicao::Tab, "Tab"},
    {FimDaEdicao::CliqueEmOutraCelula, "a click on another cell"},
    {FimDaEdicao::Salvar, "the save"},
    {FimDaEdicao::Esc, "Esc"},
    {FimDaEdicao::Nenhum, "no edit at all"},
};

class TheTreesKeys : public FolhaNaFrente, public testing::WithParamInterface<int> {
protected:
    static QPoint CentroDaCelula(Celvix& g, int r, int c) {
        g.jvk_oFlexGrid->flushView();
        QTableView* v = g.jvk_oFlexGrid->view();
        return v->visualRect(v->model()->index(r, c)).center();
    }
    // Every cell's text, to tell that nothing typed reached one.
    static QStringList Celulas(Celvix& g) {
        QStringList textos;
        for (int r = g.jvk_FixedRows(); r < g.jvk_Rows(); ++r)
            for (int c = 0; c < g.jvk_Cols(); ++c)
                textos << g.jvk_GetValue(r, c);
        return textos;
    }
    QTreeWidgetItem* No(const QString& chave) const {
        for (QTreeWidgetItemIterator it(w->trvEstudo); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == chave)
                return *it;
        return nullptr;
    }
    QPoint NoNaTela(QTreeWidgetItem* no) const {
        for (QTreeWidgetItem* pai = no->parent(); pai; pai = pai->parent())
            pai->setExpanded(true);
        w->trvEstudo->scrollToItem(no);
        return w->trvEstudo->visualItemRect(no).center();
    }

    // "k1" typed into the first row's first text cell of sheet f (a list cell's "a" for Enter)
    // and the edit ended by fim.
    void Termina(Celvix& g, FimDaEdicao fim) {
        const int c = fim == FimDaEdicao::Enter ? PrimeiraColunaDo(g, CelvixLib::Control_ComboBox)
                                                : PrimeiraColunaDo(g, CelvixLib::Control_TextBox);
        ASSERT_LT(c, g.jvk_Cols()) << "no column to type in";
        g.jvk_GoTo(1, c);
        g.jvk_oFlexGrid->showCurrent();
        if (fim == FimDaEdicao::Nenhum)
            return;
        DigitaNaFila(w.get(),
                     fim == FimDaEdicao::Enter ? QStringLiteral("a") : QStringLiteral("k1"));
        ASSERT_TRUE(g.IsEditing()) << "typing opened no editor";
        switch (fim) {
        case FimDaEdicao::Direita:
            TeclaNaFila(w.get(), Qt::Key_Right);
            break;
        case FimDaEdicao::Abaixo:
            TeclaNaFila(w.get(), Qt::Key_Down);
            break;
        case FimDaEdicao::Enter:
            TeclaNaFila(w.get(), Qt::Key_Return);
            break;
        case FimDaEdicao::Tab:
            TeclaNaFila(w.get(), Qt::Key_Tab);
            break;
        case FimDaEdicao::CliqueEmOutraCelula: {
            int outra = g.jvk_FixedCols();
            while (outra < g.jvk_Cols() && (outra == c || !g.jvk_oFlexGrid->ColShown(outra) ||
                                            g.jvk_GetControl(outra) != CelvixLib::Control_TextBox))
                ++outra;
            ASSERT_LT(outra, g.jvk_Cols()) << "no other cell";
            CliqueRapido(g.jvk_oFlexGrid->view()->viewport(), CentroDaCelula(g, 1, outra));
        } break;
        case FimDaEdicao::Salvar:
            Faz(3);
            break;
        case FimDaEdicao::Esc:
            TeclaNaFila(w.get(), Qt::Key_Escape);
            break;
        case FimDaEdicao::Nenhum:
            break;
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void Percorre(const ComoTermina& t, bool arvore, Tela f) {
        SCOPED_TRACE(NomeDa(f) + ", " + t.nome + (arvore ? ", the tree" : ", the revision list"));
        ASSERT_NO_FATAL_FAILURE(FolhaComPainel(GetParam(), f));
        Celvix* g = Grade(f);
        ASSERT_NE(g, nullptr) << "no sheet";
        if (t.fim == FimDaEdicao::Enter &&
            PrimeiraColunaDo(*g, CelvixLib::Control_ComboBox) >= g->jvk_Cols())
            return;
        ASSERT_NO_FATAL_FAILURE(Termina(*g, t.fim));
        // Tab and a click on a cell may leave an editor open, as the sheet has it.
        const bool aberta = g->IsEditing();
        if (t.fim != FimDaEdicao::Tab && t.fim != FimDaEdicao::CliqueEmOutraCelula)
            ASSERT_FALSE(aberta) << "the edit stayed open";
        QWidget* editor = QApplication::focusWidget();
        const QStringList antes = Celulas(*g);

        QWidget* controle = arvore ? static_cast<QWidget*>(w->trvEstudo) : w->cboRevisao;
        if (arvore) {
            // The first node, the study's own, opens nothing.
            QTreeWidgetItem* raiz = w->trvEstudo->topLevelItem(0);
            ASSERT_NE(raiz, nullptr);
            CliqueRapido(w->trvEstudo->viewport(), NoNaTela(raiz));
            QCoreApplication::processEvents();
        } else {
            CliqueRapido(w->cboRevisao, w->cboRevisao->rect().center());
            QCoreApplication::processEvents();
            QWidget* lista = QApplication::activePopupWidget();
            ASSERT_NE(lista, nullptr) << "the click opened no list";
            TeclaNaFila(lista, Qt::Key_Escape);
            // The window system gives the main window its activation back once the list's
            // window is gone, a moment later on a real display.
            QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
        }
        EXPECT_EQ(QApplication::focusWidget(), aberta ? editor : controle)
            << "the keys went to " << NomeDe(QApplication::focusWidget());
        if (aberta) {
            DigitaNaFila(w.get(), QStringLiteral("qq"));
            EXPECT_TRUE(g->IsEditing()) << "the edit closed";
            EXPECT_TRUE(g->jvk_oTextBox->toPlainText().endsWith(QStringLiteral("qq")))
                << g->jvk_oTextBox->toPlainText().toStdString();
            return;
        }
        if (arvore) {
            QTreeWidgetItem* clicado = w->trvEstudo->currentItem();
            EXPECT_EQ(clicado, w->trvEstudo->topLevelItem(0));
            TeclaNaFila(w.get(), Qt::Key_Down);
            EXPECT_NE(w->trvEstudo->currentItem(), clicado) << "Down did not move the tree";
        }
        DigitaNaFila(w.get(), QStringLiteral("qq"));
        QCoreApplication::processEvents();
        EXPECT_FALSE(g->IsEditing()) << "the letters opened a cell";
        EXPECT_EQ(Celulas(*g), antes) << "the letters reached a cell";
    }
};

TEST_P(TheTreesKeys, GoToTheTreeOrTheRevisionListAfterAnyEndOfAnEdit) {
    for (const bool arvore : {true, false})
        for (const ComoTermina& t : kFins)
            for (const Tela f : {Tela::Itens, Tela::Resultados, Tela::CustoOrganizacao}) {
                if (Custo(f) && GetParam() != 4)
                    continue;
                ASSERT_NO_FATAL_FAILURE(Percorre(t, arvore, f));
                DescartaCustos();
                DescartaPlanilhas();
                Fecha();
            }
}

// A double click on the node of a sheet: the sheet takes the keys and the typing lands in its
// current cell, as after a single click.
TEST_P(TheTreesKeys, StayWithTheSheetADoubleClickOnItsNodeOpens) {
    for (const Tela f : {Tela::Itens, Tela::Resultados}) {
        SCOPED_TRACE(NomeDa(f));
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(GetParam(), false));
        w->MostraPainel(true);
        QCoreApplication::processEvents();
        const QString chave =
            (f == Tela::Itens ? QStringLiteral("DE") : QStringLiteral("RS")) + setor;
        QTreeWidgetItem* no = No(chave);
        ASSERT_NE(no, nullptr) << "no node " << chave.toStdString();
        EnfileiraClique(w->trvEstudo->viewport(), NoNaTela(no), 2);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        Celvix* g = Grade(f);
        ASSERT_NE(g, nullptr) << "the double click opened no sheet";
        EXPECT_TRUE(g->isAncestorOf(QApplication::focusWidget()))
            << "the keys went to " << NomeDe(QApplication::focusWidget());
        const int r = g->jvk_oFlexGrid->Row();
        const int c = g->jvk_oFlexGrid->Col();
        DigitaNaFila(w.get(), QStringLiteral("dd"));
        Faz(3);
        if (g->jvk_GetControl(c) == CelvixLib::Control_TextBox)
            EXPECT_EQ(Guardado(f, r, c).toStdString(), "dd");
        else
            EXPECT_TRUE(g->IsEditing() || !Guardado(f, r, c).isEmpty())
                << "the typing went nowhere";
        DescartaPlanilhas();
        Fecha();
    }
}

TEST_P(TheTreesKeys, ADoubleClickOnAFolderNodeStillOpensAndClosesIt) {
    ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(GetParam(), false));
    w->MostraPainel(true);
    QCoreApplication::processEvents();
    QTreeWidgetItem* pasta = No(QStringLiteral("SS") + setor);
    ASSERT_NE(pasta, nullptr);
    ASSERT_GT(pasta->childCount(), 0);
    const QPoint onde = NoNaTela(pasta);
    const bool aberta = pasta->isExpanded();
    EnfileiraClique(w->trvEstudo->viewport(), onde, 2);
    QCoreApplication::processEvents();
    EXPECT_NE(pasta->isExpanded(), aberta);
    EXPECT_EQ(QApplication::focusWidget(), w->trvEstudo);
    CliquesSegurados(w->trvEstudo->viewport(), w->trvEstudo->visualItemRect(pasta).center(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(pasta->isExpanded(), aberta);
}

// FMEA (with its cost sheets) and What-If.
INSTANTIATE_TEST_SUITE_P(Methodologies, TheTreesKeys, testing::Values(4, 6),
                         [](const testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 4 ? "Fmea" : "WhatIf");
                         });

} // namespace
