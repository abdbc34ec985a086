// An edit left open stays open, with its text, caret and selection, when the user does what
// leaves the sheet as it is: a control of the main window's frame that acts on no cell (the study
// panel's close button, the tree's empty space, the revision list opened and closed by Esc), a
// command's question answered Não (the band's "−", the tree's node of the sheet in front) and a
// command that finds nothing to do (Avançar with nothing to redo, Recortar with nothing chosen).
// The keys typed next go on in it, and the save stores both typings. FMEA and What-If, their
// items and results sheets and the organisation cost sheet. The roads that kept the edit already
// (the panel hidden by its menu or the tool bar's button, a dialog closed, the splitter, the
// status bar) stand beside them.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

#include <QClipboard>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

namespace {

using namespace zk;
using namespace zk::test;

enum class ViaDaMoldura {
    PainelX,
    PainelMenu,
    PainelBotao,
    ArvoreVazia,
    ArvoreNo,
    ListaRevisoes,
    Remover,
    Refazer,
    Recortar,
    Localizar,
    Divisoria,
    Status,
};

struct EstradaDaMoldura {
    ViaDaMoldura via;
    const char* nome;
    // The sheets the road reaches: items, results, the organisation cost sheet.
    bool itens;
    bool resultados;
    bool custo;
    // Typed over a selection: "abc", the caret moved back one place and "b" chosen, then "def"
    // typed in its place. Without one, "def" goes in where the caret stood, between "b" and "c".
    bool selecao = true;
};

const EstradaDaMoldura kEstradas[] = {
    {ViaDaMoldura::PainelX, "the study panel's close button", true, true, true},
    {ViaDaMoldura::PainelMenu, "Exibir › Estrutura do Estudo", true, true, true},
    {ViaDaMoldura::PainelBotao, "the tool bar's panel button", true, true, true},
    {ViaDaMoldura::ArvoreVazia, "the tree's empty space", true, true, true},
    {ViaDaMoldura::ArvoreNo, "the tree's node of the sheet in front, answered Não", true, true,
     false},
    {ViaDaMoldura::ListaRevisoes, "the revision list opened and closed by Esc", true, true, true},
    {ViaDaMoldura::Remover, "the band's \"−\", answered Não", true, false, true},
    {ViaDaMoldura::Refazer, "Avançar with nothing to redo", true, true, true},
    {ViaDaMoldura::Recortar, "Recortar with nothing chosen", true, true, true, false},
    {ViaDaMoldura::Localizar, "Localizar closed", true, true, true},
    {ViaDaMoldura::Divisoria, "the panel's splitter", true, true, true},
    {ViaDaMoldura::Status, "the status bar", true, true, true},
};

class AnEditThatStays : public FolhaNaFrente, public testing::WithParamInterface<int> {
protected:
    // The main window active again, as the window manager gives it back once a window over it
    // closed.
    void Devolve() {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();
    }
    // Each question of the road shown over the main window and answered Não, the main window
    // then active again, as a message box does it.
    void RespondeNao() {
        ui.messageAnswerer = [this](const ui::MessageRequest& pedido) {
            QMessageBox caixa(QMessageBox::Question, pedido.title, pedido.prompt,
                              QMessageBox::Yes | QMessageBox::No, w.get());
            caixa.show();
            caixa.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&caixa));
            caixa.hide();
            EXPECT_NO_FATAL_FAILURE(Devolve());
            return int(ui::vbNo);
        };
    }
    // A click on the widget, at its centre unless told, as a mouse gives it.
    static void Clica(QWidget* alvo, std::optional<QPoint> onde = std::nullopt) {
        ASSERT_TRUE(alvo && alvo->isVisible()) << "nothing to click";
        CliqueRapido(alvo, onde.value_or(alvo->rect().center()));
        QCoreApplication::processEvents();
    }
    // A click on the button chave of the band banda.
    void ClicaBotao(const char* banda, const char* chave) {
        QAction* a = w->Botao(QString::fromLatin1(banda), QString::fromLatin1(chave));
        auto* barra = w->findChild<QToolBar*>(QString::fromLatin1(banda));
        QWidget* b = a && barra ? barra->widgetForAction(a) : nullptr;
        ASSERT_TRUE(b && b->isVisible()) << "no button " << chave;
        // Left of a drop-down button's arrow.
        Clica(b, QPoint(b->width() / 3, b->height() / 2));
    }

    // The road's own steps, on sheet f.
    void Segue(const EstradaDaMoldura& e, Tela f) {
        ui.clear();
        switch (e.via) {
        case ViaDaMoldura::PainelX:
            ASSERT_NO_FATAL_FAILURE(Clica(w->cmdFecharArvoreEstudo));
            EXPECT_TRUE(w->panZUV->isHidden()) << "the panel stayed";
            break;
        case ViaDaMoldura::PainelMenu:
            w->Menu(QStringLiteral("mnuExibirEstrutura"))->trigger();
            EXPECT_TRUE(w->panZUV->isHidden()) << "the panel stayed";
            break;
        case ViaDaMoldura::PainelBotao:
            ASSERT_NO_FATAL_FAILURE(ClicaBotao("tBarFile", "TreeView"));
            EXPECT_TRUE(w->panZUV->isHidden()) << "the panel stayed";
            break;
        case ViaDaMoldura::ArvoreVazia: {
            QWidget* vista = w->trvEstudo->viewport();
            ASSERT_FALSE(w->trvEstudo->itemAt(QPoint(8, vista->height() - 4)))
                << "no empty space below the nodes";
            ASSERT_NO_FATAL_FAILURE(Clica(vista, QPoint(8, vista->height() - 4)));
            break;
        }
        case ViaDaMoldura::ArvoreNo:
            RespondeNao();
            ASSERT_NO_FATAL_FAILURE(ClicaNaArvore(
                (f == Tela::Itens ? QStringLiteral("DE") : QStringLiteral("RS")) + setor));
            EXPECT_EQ(ui.messages.size(), 1) << "the sheet's question was not asked";
            break;
        case ViaDaMoldura::ListaRevisoes: {
            ASSERT_NO_FATAL_FAILURE(Clica(w->cboRevisao));
            QWidget* lista = QApplication::activePopupWidget();
            ASSERT_NE(lista, nullptr) << "the click opened no list";
            TeclaNaFila(lista, Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list stayed open";
            break;
        }
        case ViaDaMoldura::Remover:
            RespondeNao();
            ASSERT_NO_FATAL_FAILURE(Custo(f) ? ClicaBotao("tBarCusto", "REMOVER")
                                             : ClicaBotao("tbarItens", "REMOVER"));
            EXPECT_TRUE(ui.lastPrompt().startsWith(QStringLiteral("Voce deseja Remover o item ")))
                << "asked " << ui.lastPrompt().toStdString();
            break;
        case ViaDaMoldura::Refazer:
            ASSERT_NO_FATAL_FAILURE(ClicaBotao("tbarRedoUndo", "REDO"));
            break;
        case ViaDaMoldura::Recortar:
            ASSERT_NO_FATAL_FAILURE(ClicaBotao("tBarFile", "Cut"));
            break;
        case ViaDaMoldura::Localizar:
            ui.dialogScripts.push_back([](QDialog& d) {
                d.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
                return int(QDialog::Rejected);
            });
            ASSERT_NO_FATAL_FAILURE(ClicaBotao("tBarFile", "Search"));
            ASSERT_NO_FATAL_FAILURE(Devolve());
            break;
        case ViaDaMoldura::Divisoria:
            ASSERT_NO_FATAL_FAILURE(Clica(w->splitter->handle(1)));
            break;
        case ViaDaMoldura::Status:
            ASSERT_NO_FATAL_FAILURE(Clica(w->statusBar()));
            break;
        }
        // What the road left for the event loop.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // "abc" typed into the first text cell of the first row of sheet f and left open, "b" chosen
    // when asked; the road; "def" typed; the save. The file holds both typings where the caret
    // and the selection put them.
    void Percorre(const EstradaDaMoldura& e, Tela f) {
        SCOPED_TRACE(NomeDa(f) + ", " + e.nome);
        ASSERT_NO_FATAL_FAILURE(FolhaComPainel(GetParam(), f));
        Celvix* g = Grade(f);
        ASSERT_NE(g, nullptr) << "no sheet";
        const int c = PrimeiraColunaDo(*g, CelvixLib::Control_TextBox);
        ASSERT_LT(c, g->jvk_Cols()) << "no text column";
        g->jvk_GoTo(1, c);
        g->jvk_oFlexGrid->showCurrent();
        DigitaNaFila(w.get(), QStringLiteral("abc"));
        ASSERT_TRUE(g->IsEditing()) << "typing opened no editor";
        TeclaNaFila(w.get(), Qt::Key_Left);
        if (e.selecao)
            TeclaNaFila(w.get(), Qt::Key_Left, Qt::ShiftModifier);
        QPlainTextEdit* caixa = g->jvk_oTextBox;
        ASSERT_EQ(caixa->toPlainText().toStdString(), "abc");
        const int caret = caixa->textCursor().position();
        const int ancora = caixa->textCursor().anchor();
        ASSERT_EQ(caret, e.selecao ? 1 : 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("guardado"));

        ASSERT_NO_FATAL_FAILURE(Segue(e, f));

        EXPECT_TRUE(g->IsEditing()) << "the edit closed";
        EXPECT_EQ(QApplication::focusWidget(), caixa)
            << "the keys go to " << NomeDe(QApplication::focusWidget());
        EXPECT_EQ(caixa->toPlainText().toStdString(), "abc") << "the edit's text changed";
        EXPECT_EQ(caixa->textCursor().position(), caret) << "the caret moved";
        EXPECT_EQ(caixa->textCursor().anchor(), ancora) << "the selection changed";
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "guardado");
        DigitaNaFila(w.get(), QStringLiteral("def"));
        Faz(3);
        EXPECT_EQ(Guardado(f, 1, c).toStdString(), e.selecao ? "adefc" : "abdefc");
    }
};

TEST_P(AnEditThatStays, KeepsTheKeysThroughWhatLeavesTheSheetAsItIs) {
    for (const EstradaDaMoldura& e : kEstradas)
        for (const Tela f : {Tela::Itens, Tela::Resultados, Tela::CustoOrganizacao}) {
            const bool vai = f == Tela::Itens        ? e.itens
                             : f == Tela::Resultados ? e.resultados
                                                     : e.custo && GetParam() == 4;
            if (!vai)
                continue;
            ASSERT_NO_FATAL_FAILURE(Percorre(e, f));
            ui.dialogScripts.clear();
            ui.messageAnswerer = nullptr;
            DescartaCustos();
            DescartaPlanilhas();
            Fecha();
        }
}

// FMEA and What-If.
INSTANTIATE_TEST_SUITE_P(Methodologies, AnEditThatStays, testing::Values(4, 6),
                         [](const testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 4 ? "Fmea" : "WhatIf");
                         });

} // namespace
