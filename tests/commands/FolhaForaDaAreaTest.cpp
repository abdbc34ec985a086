// A sheet whose window lies beyond a narrowed work area: the items and results sheets restored
// side by side in a main window as wide as the screen, the main window then narrowed. The work
// area scrolls to it, and whichever road brings it to the front brings it into sight, its title
// bar and the cell the keys go to; what the user types then is stored in the sheet they see.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <functional>

namespace {

using namespace zk;
using namespace zk::test;

enum class ViaAteAFolha {
    JanelaPorTeclas,
    JanelaPorMouse,
    JanelaNaFrente,
    CtrlTab,
    Arvore,
    PerguntaAoSair,
    Estreitada,
    Localizar,
    DigitaAposRolar,
    BarraDaArea,
};

struct EstradaAteAFolha {
    ViaAteAFolha via;
    const char* nome;
    // The sheet the road brings forward, and the one that stands beside it in front.
    Tela alvo;
    Tela outra;
};

class ASheetOutOfSight : public FolhaNaFrente {
protected:
    QWidget* Folha(Tela f) const { return Grade(f) ? Grade(f)->parentWidget() : nullptr; }
    QMdiSubWindow* Sub(Tela f) const { return Moldura(Grade(f)); }
    QWidget* Area() const { return w->mdiArea->viewport(); }

    // The study of kind tipo with two sheets restored side by side in a main window of
    // 1600 x 1000, outra at the left in front and alvo at the right, beyond the part of the work
    // area a narrowed main window keeps; then the main window narrowed to tamanho.
    void LadoALado(int tipo, Tela alvo, Tela outra, bool alvoNaFrente, QSize tamanho) {
        if (Custo(outra))
            ASSERT_NO_FATAL_FAILURE(Analises());
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(tipo, false));
        // Janela lists the items sheet first, the results second, a cost sheet last.
        for (const Tela f : {Tela::Itens, Tela::Resultados, Tela::CustoPessoas})
            if (f == alvo || f == outra)
                ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
        const QSize area = Area()->size();
        ASSERT_GE(area.width(), 1300) << "the work area is " << Medida(area);
        for (QMdiSubWindow* sub : w->mdiArea->subWindowList())
            sub->showNormal();
        Sub(outra)->setGeometry(0, 0, 560, area.height() - 10);
        Sub(alvo)->setGeometry(820, 0, area.width() - 830, area.height() - 10);
        // The first typing column of the first item current and in sight, whatever column the
        // sheet left current; the second item's cell there holds a text Localizar finds.
        Janela(Folha(alvo));
        Celvix* g = Grade(alvo);
        int c = g->jvk_FixedCols();
        while (c < g->jvk_Cols() && (g->jvk_GetControl(c) != CelvixLib::Control_TextBox ||
                                     !g->jvk_oFlexGrid->ColShown(c)))
            ++c;
        ASSERT_LT(c, g->jvk_Cols()) << "no text column";
        g->jvk_SetValue(2, c, QStringLiteral("achado"));
        g->jvk_GoTo(1, c);
        g->jvk_oFlexGrid->showCurrent();
        Janela(Folha(alvoNaFrente ? alvo : outra));
        w->resize(tamanho);
        QCoreApplication::processEvents();
        ASSERT_EQ(Medida(w->size()), Medida(tamanho));
    }

    // The road's own steps.
    // A click on the menu bar's menu nome, then on the entry escolhe picks of it.
    void PeloMenu(const char* nome, const std::function<QAction*(QMenu&)>& escolhe) {
        QMenuBar* barra = w->menuBar();
        const QRect titulo = barra->actionGeometry(w->Menu(QString::fromLatin1(nome)));
        ASSERT_FALSE(titulo.isEmpty()) << nome << " is not on the menu bar";
        CliqueRapido(barra, titulo.center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the click opened no menu";
        QAction* entrada = escolhe(*menu);
        ASSERT_NE(entrada, nullptr);
        ASSERT_FALSE(menu->actionGeometry(entrada).isEmpty());
        CliqueRapido(menu, menu->actionGeometry(entrada).center());
        QCoreApplication::processEvents();
    }
    void JanelaPorMouse(Tela f) {
        PeloMenu("mnuJanela", [&](QMenu& menu) -> QAction* {
            const auto subs = w->mdiArea->subWindowList();
            const auto entradas = menu.actions();
            EXPECT_EQ(entradas.size(), subs.size());
            const auto i = subs.indexOf(Sub(f));
            return i >= 0 && i < entradas.size() ? entradas[i] : nullptr;
        });
    }
    // A click on the work area's horizontal scroll bar beside its handle, towards its start or
    // its end, until it gets there.
    void RolaArea(bool fim) {
        QScrollBar* barra = w->mdiArea->horizontalScrollBar();
        ASSERT_TRUE(barra->isVisible()) << "the work area has no scroll bar";
        for (int i = 0; i < 20 && barra->value() != (fim ? barra->maximum() : barra->minimum());
             ++i) {
            QStyleOptionSlider opcao;
            opcao.initFrom(barra);
            opcao.orientation = barra->orientation();
            opcao.minimum = barra->minimum();
            opcao.maximum = barra->maximum();
            opcao.sliderPosition = barra->sliderPosition();
            opcao.sliderValue = barra->value();
            opcao.pageStep = barra->pageStep();
            opcao.singleStep = barra->singleStep();
            const QRect pagina = barra->style()->subControlRect(
                QStyle::CC_ScrollBar, &opcao,
                fim ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage, barra);
            ASSERT_FALSE(pagina.isEmpty());
            CliqueRapido(barra, pagina.center());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(barra->value(), fim ? barra->maximum() : barra->minimum());
    }
    // Editar › Localizar by the mouse over the sheet in front: the text of its second item's
    // cell in the current column, from its first cell.
    void Localiza() {
        ui.dialogScripts.push_back([](QDialog& d) {
            auto& f = static_cast<frmFindReplace&>(d);
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            f.txtSearch->setText(QStringLiteral("achado"));
            f.optTodoDoc->setChecked(true);
            QTest::mouseClick(f.cmdLocalizar, Qt::LeftButton);
            return f.result();
        });
        ASSERT_NO_FATAL_FAILURE(PeloMenu(
            "mnuEditar", [this](QMenu&) { return w->Menu(QStringLiteral("mnuEditarLocalizar")); }));
        EXPECT_TRUE(ui.dialogScripts.empty()) << "no Localizar opened";
        ui.dialogScripts.clear();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();
    }

    // The cell the keys of sheet f go to: its open editor's, else its current cell.
    void Celula(Tela f, int& r, int& c) const {
        Celvix* g = Grade(f);
        qint16 er = 0, ec = 0;
        if (g->openEditorCell(er, ec)) {
            r = er;
            c = ec;
        } else {
            r = g->jvk_oFlexGrid->Row();
            c = g->jvk_oFlexGrid->Col();
        }
    }
    // Sheet f is in front with the keys, and the user sees it: the part of the cell its keys go
    // to that its grid shows lies whole inside the work area's visible part, no other window
    // over it, and its title bar is in sight.
    void EmVista(Tela f) {
        QMdiSubWindow* sub = Sub(f);
        ASSERT_NE(sub, nullptr) << "no sheet";
        ASSERT_EQ(w->mdiArea->activeSubWindow(), sub) << "the sheet is not in front";
        EXPECT_TRUE(sub->isAncestorOf(QApplication::focusWidget()))
            << "the keys go to " << NomeDe(QApplication::focusWidget());
        int r = 0, c = 0;
        Celula(f, r, c);
        CelvixLib::FlexGrid* grade = Grade(f)->jvk_oFlexGrid;
        QTableView* v = grade->view();
        grade->flushView();
        const QRect naGrade = v->visualRect(v->model()->index(r, c)) & v->viewport()->rect();
        ASSERT_FALSE(naGrade.isEmpty())
            << "the grid does not show its current cell (" << r << ", " << c << ") at "
            << Retangulo(v->visualRect(v->model()->index(r, c))) << " in a view of "
            << Medida(v->viewport()->size());
        const QRect celula(v->viewport()->mapTo(Area(), naGrade.topLeft()), naGrade.size());
        const QRect area = Area()->rect();
        EXPECT_TRUE(area.contains(celula))
            << "the cell the keys go to lies at " << Retangulo(celula) << " in a work area of "
            << Medida(area.size()) << "; the window at " << Retangulo(sub->geometry());
        if (area.contains(celula.center())) {
            QWidget* acima = Area()->childAt(celula.center());
            EXPECT_TRUE(acima && sub->isAncestorOf(acima))
                << "another window lies over the cell: " << NomeDe(acima);
        }
        const QRect titulo(sub->pos(), QSize(sub->width(), sub->widget()->y()));
        // A maximised window's title bar is the main window's.
        if (!sub->isMaximized())
            EXPECT_TRUE(area.intersects(titulo)) << "the title bar lies at " << Retangulo(titulo)
                                                 << " in a work area of " << Medida(area.size());
    }

    // The road e to sheet e.alvo of a study of kind tipo in a main window narrowed to tamanho,
    // then `oculto` typed and saved.
    void Segue(int tipo, QSize tamanho, const EstradaAteAFolha& e) {
        const bool naFrente =
            e.via == ViaAteAFolha::JanelaNaFrente || e.via == ViaAteAFolha::Estreitada ||
            e.via == ViaAteAFolha::Localizar || e.via == ViaAteAFolha::DigitaAposRolar;
        ASSERT_NO_FATAL_FAILURE(LadoALado(tipo, e.alvo, e.outra, naFrente, tamanho));
        if (!naFrente)
            ASSERT_FALSE(Area()->rect().intersects(Sub(e.alvo)->geometry()))
                << "the sheet is in sight before the road: " << Retangulo(Sub(e.alvo)->geometry());
        ui.clear();
        bool digitou = false;
        switch (e.via) {
        case ViaAteAFolha::JanelaPorTeclas:
            ASSERT_NO_FATAL_FAILURE(JanelaPelasTeclas(Folha(e.alvo)));
            break;
        case ViaAteAFolha::JanelaPorMouse:
            ASSERT_NO_FATAL_FAILURE(JanelaPorMouse(e.alvo));
            break;
        case ViaAteAFolha::JanelaNaFrente:
            if (w->mdiArea->horizontalScrollBar()->isVisible())
                ASSERT_NO_FATAL_FAILURE(RolaArea(false));
            ASSERT_NO_FATAL_FAILURE(JanelaPorMouse(e.alvo));
            break;
        case ViaAteAFolha::CtrlTab:
            TeclaNaFila(w.get(), Qt::Key_Tab, Qt::ControlModifier);
            break;
        case ViaAteAFolha::Arvore:
            w->MostraPainel(true);
            ASSERT_NO_FATAL_FAILURE(ClicaNaArvore(QStringLiteral("RS") + setor));
            break;
        case ViaAteAFolha::PerguntaAoSair:
            frmCadItens::Aberta()->SetItensSalvos(false);
            ui.messageAnswers.push_back(ui::vbNo);
            w->MostraPainel(true);
            ASSERT_NO_FATAL_FAILURE(ClicaNaArvore(QStringLiteral("DE") + setor));
            EXPECT_FALSE(ui.messages.isEmpty()) << "nothing was asked";
            frmCadItens::Aberta()->SetItensSalvos(true);
            break;
        case ViaAteAFolha::Estreitada:
            break;
        case ViaAteAFolha::Localizar:
            if (w->mdiArea->horizontalScrollBar()->isVisible())
                ASSERT_NO_FATAL_FAILURE(RolaArea(false));
            ASSERT_NO_FATAL_FAILURE(Localiza());
            ASSERT_TRUE(Grade(e.alvo)->IsEditing()) << "Localizar found nothing";
            break;
        case ViaAteAFolha::DigitaAposRolar:
            if (w->mdiArea->horizontalScrollBar()->isVisible())
                ASSERT_NO_FATAL_FAILURE(RolaArea(false));
            DigitaNaFila(w.get(), QStringLiteral("oculto"));
            digitou = true;
            break;
        case ViaAteAFolha::BarraDaArea: {
            ASSERT_NO_FATAL_FAILURE(RolaArea(true));
            Celvix* g = Grade(e.alvo);
            QTableView* v = g->jvk_oFlexGrid->view();
            g->jvk_oFlexGrid->flushView();
            const QRect celula = v->visualRect(v->model()->index(1, g->jvk_oFlexGrid->Col())) &
                                 v->viewport()->rect();
            ASSERT_FALSE(celula.isEmpty());
            CliqueRapido(v->viewport(), celula.center());
            QCoreApplication::processEvents();
            break;
        }
        }
        if (!digitou) {
            ASSERT_NO_FATAL_FAILURE(EmVista(e.alvo));
            DigitaNaFila(w.get(), QStringLiteral("oculto"));
        }
        ASSERT_TRUE(Grade(e.alvo)->IsEditing()) << "typing opened no editor";
        int r = 0, c = 0;
        Celula(e.alvo, r, c);
        ASSERT_NO_FATAL_FAILURE(EmVista(e.alvo));
        Faz(3);
        const QString guardado = Guardado(e.alvo, r, c);
        EXPECT_TRUE(guardado.endsWith(QStringLiteral("oculto")))
            << "the cell in sight holds " << guardado.toStdString();
    }
};

// Each road × FMEA and What-If × a main window of 800 x 520 and 1024 x 600: the sheet comes
// into sight, and `oculto` typed and saved is stored in the cell the user saw.
TEST_F(ASheetOutOfSight, ComesIntoSightByEveryRoadAndTakesTheTypingThere) {
    const EstradaAteAFolha estradas[] = {
        {ViaAteAFolha::JanelaPorTeclas, "Janela by its keys, Alt+J and the sheet's number",
         Tela::Resultados, Tela::Itens},
        {ViaAteAFolha::JanelaPorMouse, "Janela and the sheet's entry, by the mouse",
         Tela::Resultados, Tela::Itens},
        {ViaAteAFolha::JanelaNaFrente,
         "Janela by the mouse, the sheet in front, the work area scrolled away", Tela::Resultados,
         Tela::Itens},
        // The work area's own keys; the items and results sheets keep Tab from their windows.
        {ViaAteAFolha::CtrlTab, "Ctrl+Tab from a cost sheet", Tela::Resultados, Tela::CustoPessoas},
        {ViaAteAFolha::Arvore, "the tree's Resultados node", Tela::Resultados, Tela::Itens},
        {ViaAteAFolha::PerguntaAoSair, "kept by its question as the tree's node would replace it",
         Tela::Itens, Tela::Resultados},
        {ViaAteAFolha::Estreitada, "in front as the main window narrowed", Tela::Resultados,
         Tela::Itens},
        {ViaAteAFolha::Localizar, "Localizar by the mouse, the work area scrolled away",
         Tela::Resultados, Tela::Itens},
        {ViaAteAFolha::DigitaAposRolar, "typing, the work area scrolled away from it",
         Tela::Resultados, Tela::Itens},
        {ViaAteAFolha::BarraDaArea, "the work area's scroll bar, then a click on its cell",
         Tela::Resultados, Tela::Itens},
    };
    for (const int tipo : {4, 6})
        for (const QSize tamanho : {QSize(800, 520), QSize(1024, 600)})
            for (const EstradaAteAFolha& e : estradas) {
                SCOPED_TRACE(std::string(tipo == 4 ? "FMEA, " : "What-If, ") + Medida(tamanho) +
                             ", " + e.nome);
                Segue(tipo, tamanho, e);
                ui.dialogScripts.clear();
                DescartaCustos();
                DescartaPlanilhas();
                Fecha();
            }
}

} // namespace
