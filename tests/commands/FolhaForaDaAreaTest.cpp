// A sheet out of the user's sight: its window beyond a narrowed work area (the sheets restored side
// by side in a main window as wide as the screen, the main window then narrowed), or minimised to
// an icon. The work area scrolls to a window beyond it; whichever road the user takes to the sheet
// brings it into sight, restored when minimised, its title bar and the cell the keys go to, and so
// do the commands that change its cells or items before they act. What the user types then is
// stored in the sheet they see; what they type while it is an icon goes nowhere.
#include "shell/JanelaEmVista.h"
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

#include <QClipboard>
#include <QInputMethodEvent>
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
    Colar,
    Substituir,
    Remover,
    Comando,
    NovoItem,
};

// How the sheet is out of sight before the road.
enum class Oculta { AlemDaArea, Minimizada };

// How the user types: keys (the accents by dead keys), or an input method's text.
enum class Escrita { Teclas, MetodoEntrada };

struct EstradaAteAFolha {
    ViaAteAFolha via;
    const char* nome;
    // The sheet the road brings forward, and the one that stands beside it in front.
    Tela alvo;
    Tela outra;
    // Minimised from maximised: the road brings it back maximised.
    bool maximizada = false;
};

class ASheetOutOfSight : public FolhaNaFrente, public testing::WithParamInterface<int> {
protected:
    QWidget* Folha(Tela f) const { return Grade(f) ? Grade(f)->parentWidget() : nullptr; }
    QMdiSubWindow* Sub(Tela f) const { return Moldura(Grade(f)); }
    QWidget* Area() const { return w->mdiArea->viewport(); }

    // The study of kind tipo with two sheets restored side by side in a main window of
    // 1600 x 1000, outra at the left in front and alvo at the right, beyond the part of the work
    // area a narrowed main window keeps; then the main window narrowed to tamanho.
    void LadoALado(int tipo, Tela alvo, Tela outra, bool alvoNaFrente, QSize tamanho) {
        if (Custo(outra) || Custo(alvo))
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
        coluna = c;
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
    // cell in the current column, from its first cell. Substituir: that text replaced by para.
    void Localiza(const QString& para = {}) {
        const bool substitui = !para.isEmpty();
        ui.dialogScripts.push_back([this, para, substitui](QDialog& d) {
            auto& f = static_cast<frmFindReplace&>(d);
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            // The user sees the sheet the dialog searches.
            vistaNoDialogo = Vista();
            if (substitui) {
                f.txtTextoProcurar->setText(QStringLiteral("achado"));
                f.txtTextoSubstituir->setText(para);
                f.optTodoDocSubst->setChecked(true);
                QTest::mouseClick(f.cmdSubstituir, Qt::LeftButton);
                QTest::mouseClick(f.cmdCancelaSubstituir, Qt::LeftButton);
            } else {
                f.txtSearch->setText(QStringLiteral("achado"));
                f.optTodoDoc->setChecked(true);
                QTest::mouseClick(f.cmdLocalizar, Qt::LeftButton);
            }
            return f.result();
        });
        const char* entrada = substitui ? "mnuEditarSubstituir" : "mnuEditarLocalizar";
        ASSERT_NO_FATAL_FAILURE(PeloMenu("mnuEditar", [this, entrada](QMenu&) {
            return w->Menu(QString::fromLatin1(entrada));
        }));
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
    // Whether the user sees something of the sheet the road goes to, now.
    bool Vista() const {
        QMdiSubWindow* sub = Sub(alvo);
        return sub && !sub->isMinimized() && Area()->rect().intersects(sub->geometry());
    }
    // Sheet f is in front with the keys, and the user sees it: the part of the cell its keys go
    // to that its grid shows lies whole inside the work area's visible part, no other window
    // over it, and its title bar is in sight.
    void EmVista(Tela f) {
        QMdiSubWindow* sub = Sub(f);
        ASSERT_NE(sub, nullptr) << "no sheet";
        ASSERT_EQ(w->mdiArea->activeSubWindow(), sub) << "the sheet is not in front";
        ASSERT_FALSE(sub->isMinimized()) << "the sheet is an icon";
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

    // What the user types, by keys or through the input method; the text each way types.
    static QString Texto(Escrita escrita) {
        return escrita == Escrita::Teclas ? QStringLiteral("oculto é") : QStringLiteral("mín é");
    }
    void Escreve(const QString& texto, Escrita escrita) {
        if (escrita == Escrita::Teclas) {
            DigitaNaFila(w.get(), texto);
            return;
        }
        // An input method commits each letter to whatever has the keys once the events before
        // it are taken.
        for (const QChar ch : texto) {
            QCoreApplication::processEvents();
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr) << "no focus at all";
            QInputMethodEvent e;
            e.setCommitString(ch);
            QApplication::sendEvent(foco, &e);
            QCoreApplication::processEvents();
        }
    }
    // The band's "−" on the sheet in front, answered Não: the user saw the sheet as it asked.
    void PedeRemocao() {
        bool vista = false;
        ui.messageAnswerer = [this, &vista](const ui::MessageRequest&) {
            vista = Vista();
            return ui::vbNo;
        };
        if (Custo(alvo))
            Banda("tBarCusto", "REMOVER");
        else
            Banda("tbarItens", "REMOVER");
        ui.messageAnswerer = nullptr;
        ASSERT_TRUE(ui.lastPrompt().startsWith(QStringLiteral("Voce deseja Remover o item ")))
            << "asked " << ui.lastPrompt().toStdString();
        EXPECT_TRUE(vista) << "the question named an item of a sheet out of sight";
    }

    // The road e followed as Segue does, named in the failures after onde, then all it left
    // open closed for the next.
    void Percorre(const std::string& onde, QSize tamanho, const EstradaAteAFolha& e, Oculta oculta,
                  Escrita escrita) {
        SCOPED_TRACE(onde + (escrita == Escrita::Teclas ? " by keys, " : " by input method, ") +
                     e.nome);
        Segue(GetParam(), tamanho, e, oculta, escrita);
        ui.dialogScripts.clear();
        DescartaCustos();
        DescartaPlanilhas();
        Fecha();
    }

    // The road e to sheet e.alvo of a study of kind tipo in a main window narrowed to tamanho,
    // the sheet out of sight as oculta says, then a text typed as escrita says, and saved.
    void Segue(int tipo, QSize tamanho, const EstradaAteAFolha& e, Oculta oculta, Escrita escrita) {
        alvo = e.alvo;
        const bool naFrente =
            e.via == ViaAteAFolha::JanelaNaFrente || e.via == ViaAteAFolha::Estreitada ||
            e.via == ViaAteAFolha::Localizar || e.via == ViaAteAFolha::DigitaAposRolar ||
            e.via == ViaAteAFolha::Colar || e.via == ViaAteAFolha::Substituir ||
            e.via == ViaAteAFolha::Remover || e.via == ViaAteAFolha::NovoItem;
        ASSERT_NO_FATAL_FAILURE(LadoALado(tipo, e.alvo, e.outra, naFrente, tamanho));
        const QString texto = Texto(escrita);
        // The text Colar brings, put into an edit left open on the sheet.
        if (e.via == ViaAteAFolha::Colar) {
            ASSERT_NO_FATAL_FAILURE(Escreve(QStringLiteral("ab"), Escrita::Teclas));
            ASSERT_TRUE(Grade(e.alvo)->IsEditing()) << "typing opened no editor";
            QGuiApplication::clipboard()->setText(texto);
        }
        if (oculta == Oculta::Minimizada) {
            // As its own button or the one at the right of the menu bar does; the sheet that was
            // in front stays there.
            if (e.maximizada)
                Sub(e.alvo)->showMaximized();
            Sub(e.alvo)->showMinimized();
            Janela(Folha(naFrente ? e.alvo : e.outra));
            ASSERT_TRUE(Sub(e.alvo)->isMinimized());
        } else if (!naFrente) {
            ASSERT_FALSE(Area()->rect().intersects(Sub(e.alvo)->geometry()))
                << "the sheet is in sight before the road: " << Retangulo(Sub(e.alvo)->geometry());
        }
        const bool rolaAntes = oculta == Oculta::AlemDaArea &&
                               w->mdiArea->horizontalScrollBar()->isVisible() && naFrente &&
                               e.via != ViaAteAFolha::Estreitada;
        if (rolaAntes)
            ASSERT_NO_FATAL_FAILURE(RolaArea(false));
        ui.clear();
        vistaNoDialogo.reset();
        bool digitou = false;
        int linha = -1;
        switch (e.via) {
        case ViaAteAFolha::JanelaPorTeclas:
            ASSERT_NO_FATAL_FAILURE(JanelaPelasTeclas(Folha(e.alvo)));
            break;
        case ViaAteAFolha::JanelaPorMouse:
        case ViaAteAFolha::JanelaNaFrente:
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
            ASSERT_NO_FATAL_FAILURE(Localiza());
            EXPECT_EQ(vistaNoDialogo, true) << "Localizar searched a sheet out of sight";
            ASSERT_TRUE(Grade(e.alvo)->IsEditing()) << "Localizar found nothing";
            break;
        case ViaAteAFolha::DigitaAposRolar:
            if (oculta == Oculta::Minimizada) {
                // An icon takes nothing typed, Enter included; Janela then brings it back.
                const int r = Grade(e.alvo)->jvk_oFlexGrid->Row();
                const QString antes = Guardado(e.alvo, r, coluna);
                ASSERT_NO_FATAL_FAILURE(Escreve(texto, escrita));
                TeclaNaFila(w.get(), Qt::Key_Return);
                EXPECT_TRUE(Sub(e.alvo)->isMinimized()) << "the typing restored the icon";
                EXPECT_FALSE(Grade(e.alvo)->IsEditing()) << "the typing opened an editor unseen";
                Faz(3);
                EXPECT_EQ(Guardado(e.alvo, r, coluna), antes) << "the icon took the typing";
                ASSERT_NO_FATAL_FAILURE(JanelaPelasTeclas(Folha(e.alvo)));
                break;
            }
            ASSERT_NO_FATAL_FAILURE(Escreve(texto, escrita));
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
        case ViaAteAFolha::Colar:
            ASSERT_NO_FATAL_FAILURE(PeloMenu("mnuEditar", [this](QMenu&) {
                return w->Menu(QStringLiteral("mnuEditarColar1"));
            }));
            digitou = true;
            break;
        case ViaAteAFolha::Substituir:
            ASSERT_NO_FATAL_FAILURE(Localiza(texto));
            EXPECT_EQ(vistaNoDialogo, true) << "Substituir wrote into a sheet out of sight";
            digitou = true;
            linha = 2;
            break;
        case ViaAteAFolha::Remover:
            ASSERT_NO_FATAL_FAILURE(PedeRemocao());
            break;
        case ViaAteAFolha::Comando:
            ASSERT_NO_FATAL_FAILURE(AbreCusto(e.alvo));
            break;
        case ViaAteAFolha::NovoItem:
            Entrada("NOVO");
            ASSERT_EQ(Grade(e.alvo)->jvk_oFlexGrid->Row(), 3) << "no new item";
            break;
        }
        if (oculta == Oculta::Minimizada)
            EXPECT_EQ(Sub(e.alvo)->isMaximized(), e.maximizada || e.via == ViaAteAFolha::Arvore)
                << "the sheet came back otherwise than it was";
        if (!digitou) {
            ASSERT_NO_FATAL_FAILURE(EmVista(e.alvo));
            ASSERT_NO_FATAL_FAILURE(Escreve(texto, escrita));
        }
        int r = linha, c = coluna;
        if (linha < 0) {
            ASSERT_TRUE(Grade(e.alvo)->IsEditing()) << "typing opened no editor";
            Celula(e.alvo, r, c);
        }
        ASSERT_NO_FATAL_FAILURE(EmVista(e.alvo));
        Faz(3);
        const QString guardado = Guardado(e.alvo, r, c);
        EXPECT_TRUE(guardado.endsWith(texto))
            << "the cell in sight holds " << guardado.toStdString();
    }

    // The sheet the road goes to, the typing column of its current cell before the road, and
    // whether the user saw the sheet as the last Localizar or Substituir opened.
    Tela alvo = Tela::Itens;
    int coluna = 0;
    std::optional<bool> vistaNoDialogo;
};

// Each road × a main window of 800 x 520 (typed by keys) and 1024 x 600 (through the input
// method): the sheet comes into sight, and what is typed and saved is stored in the cell the user
// saw.
TEST_P(ASheetOutOfSight, ComesIntoSightByEveryRoadAndTakesTheTypingThere) {
    const EstradaAteAFolha estradas[] = {
        {ViaAteAFolha::JanelaPorTeclas, "Janela by its keys, Alt+J and the sheet's number",
         Tela::Resultados, Tela::Itens},
        {ViaAteAFolha::JanelaPorMouse, "Janela and the sheet's entry, by the mouse",
         Tela::Resultados, Tela::Itens},
        {ViaAteAFolha::JanelaNaFrente,
         "Janela by the mouse, the sheet in front, the work area scrolled away", Tela::Resultados,
         Tela::Itens},
        // The work area's own keys, here from a cost sheet; from the other places of the keys in
        // a sheet, CtrlTabFromASheet.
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
        {ViaAteAFolha::Colar, "Editar › Colar by the mouse into an edit left open",
         Tela::Resultados, Tela::Itens},
        {ViaAteAFolha::Substituir, "Editar › Substituir by the mouse", Tela::Itens,
         Tela::Resultados},
        {ViaAteAFolha::Remover, "the band's \"−\", answered Não", Tela::Itens, Tela::Resultados},
    };
    for (const QSize tamanho : {QSize(800, 520), QSize(1024, 600)})
        for (const EstradaAteAFolha& e : estradas)
            Percorre(Medida(tamanho), tamanho, e, Oculta::AlemDaArea,
                     tamanho.width() == 800 ? Escrita::Teclas : Escrita::MetodoEntrada);
}

// Each road to a minimised sheet × the items, results and people cost sheets × keys and the input
// method, in a main window of 800 x 520: the sheet comes back restored as it was and in sight,
// and what is typed and saved is stored in the cell the user saw. Typed while it is an icon,
// nothing reaches it.
TEST_P(ASheetOutOfSight, MinimisedTakesNoTypingAndComesBackByEveryRoad) {
    const EstradaAteAFolha estradas[] = {
        {ViaAteAFolha::JanelaPorTeclas, "Janela by its keys", Tela::Itens, Tela::Resultados},
        {ViaAteAFolha::JanelaPorTeclas, "Janela by its keys, the sheet maximised before",
         Tela::Itens, Tela::Resultados, true},
        {ViaAteAFolha::JanelaPorMouse, "Janela by the mouse", Tela::Resultados, Tela::Itens},
        {ViaAteAFolha::JanelaNaFrente, "Janela by the mouse, the icon in front", Tela::CustoPessoas,
         Tela::Itens},
        {ViaAteAFolha::CtrlTab, "Ctrl+Tab from a cost sheet", Tela::Resultados, Tela::CustoPessoas},
        {ViaAteAFolha::Arvore, "the tree's Resultados node", Tela::Resultados, Tela::Itens},
        {ViaAteAFolha::PerguntaAoSair, "kept by its question as the tree's node would replace it",
         Tela::Itens, Tela::Resultados},
        {ViaAteAFolha::Localizar, "Localizar by the mouse, the icon in front", Tela::Resultados,
         Tela::Itens},
        {ViaAteAFolha::DigitaAposRolar, "typing and Enter, the icon in front, then Janela",
         Tela::Itens, Tela::Resultados},
        {ViaAteAFolha::DigitaAposRolar, "typing and Enter, the icon in front, then Janela",
         Tela::CustoPessoas, Tela::Resultados},
        {ViaAteAFolha::Substituir, "Editar › Substituir, the icon in front", Tela::Resultados,
         Tela::Itens},
        {ViaAteAFolha::Remover, "the band's \"−\", the icon in front", Tela::Itens,
         Tela::Resultados},
        {ViaAteAFolha::Remover, "the band's \"−\", the icon in front", Tela::CustoPessoas,
         Tela::Itens},
        {ViaAteAFolha::Comando, "Ferramentas › Análise de Custo do Estudo", Tela::CustoPessoas,
         Tela::Resultados},
        {ViaAteAFolha::NovoItem, "the band's list of new items, the icon in front", Tela::Itens,
         Tela::Resultados},
    };
    for (const Escrita escrita : {Escrita::Teclas, Escrita::MetodoEntrada})
        for (const EstradaAteAFolha& e : estradas)
            Percorre(NomeDa(e.alvo), QSize(800, 520), e, Oculta::Minimizada, escrita);
}

// Tab and Shift+Tab, which the items and results sheets swallow, do nothing there: a sheet in
// front beyond the part of the work area the user scrolled to stays out of sight, the keys where
// they were. A letter then brings it into sight.
TEST_P(ASheetOutOfSight, TakesTabAsNothingAndStaysWhereTheAreaWasScrolled) {
    for (const Tela alvo : {Tela::Itens, Tela::Resultados}) {
        SCOPED_TRACE(NomeDa(alvo));
        const Tela outra = alvo == Tela::Itens ? Tela::Resultados : Tela::Itens;
        ASSERT_NO_FATAL_FAILURE(LadoALado(GetParam(), alvo, outra, true, QSize(800, 520)));
        ASSERT_NO_FATAL_FAILURE(RolaArea(false));
        QScrollBar* barra = w->mdiArea->horizontalScrollBar();
        const int antes = barra->value();
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(Sub(alvo)->isAncestorOf(foco)) << "the keys go to " << NomeDe(foco);
        TeclaNaFila(w.get(), Qt::Key_Tab);
        TeclaNaFila(w.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(barra->value(), antes) << "Tab moved the work area";
        EXPECT_EQ(QApplication::focusWidget(), foco)
            << "the keys went to " << NomeDe(QApplication::focusWidget());
        DigitaNaFila(w.get(), QStringLiteral("t"));
        ASSERT_NO_FATAL_FAILURE(EmVista(alvo));
        DescartaPlanilhas();
        Fecha();
    }
}

// FMEA and What-If.
INSTANTIATE_TEST_SUITE_P(Methodologies, ASheetOutOfSight, testing::Values(4, 6),
                         [](const testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 4 ? "Fmea" : "WhatIf");
                         });

} // namespace
