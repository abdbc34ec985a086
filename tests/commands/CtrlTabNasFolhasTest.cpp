// Ctrl+Tab and Ctrl+Shift+Tab choose the work area's next or previous window from wherever the
// keys are in a sheet: a cell, an open editor, a list dropped from a cell, the sheet after a click
// on its title strip, a sheet minimised to an icon, a cost sheet. The window chosen comes back
// restored when it was an icon, and what is typed next goes there. Tab and Shift+Tab alone stay
// swallowed in the items and results sheets.
#include "tests/commands/FolhaNaFrente.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QLabel>

namespace {

using namespace zk;
using namespace zk::test;

// Where the keys are in the sheet Ctrl+Tab is pressed from.
enum class OrigemDaTecla {
    Celula,
    EditorTexto,
    EditorLista,
    // A list editor's list dropped by Alt+Down, a window of its own over the sheet.
    ListaAberta,
    // The keys left where they were by a click on the sheet's sector strip.
    FaixaDoSetor,
    // The sheet minimised to an icon, still the active window.
    Icone,
};

struct CasoCtrlTab {
    const char* nome;
    Tela folha;
    OrigemDaTecla origem;
    // Ctrl+Shift+Tab, the previous window; else Ctrl+Tab, the next.
    bool anterior;
    // The window chosen is an icon before the keys.
    bool alvoIcone = false;
};

class CtrlTabFromASheet : public FolhaNaFrente {
protected:
    QMdiSubWindow* Sub(Tela f) const { return Moldura(Grade(f)); }
    QWidget* FolhaDe(Tela f) const { return Grade(f)->parentWidget(); }

    // The first column of grade the user types text into, current on the first item.
    static void CelulaDeTexto(Celvix& g) {
        int c = g.jvk_FixedCols();
        while (c < g.jvk_Cols() &&
               (g.jvk_GetControl(c) != CelvixLib::Control_TextBox || !g.jvk_oFlexGrid->ColShown(c)))
            ++c;
        ASSERT_LT(c, g.jvk_Cols()) << "no text column";
        g.jvk_GoTo(1, c);
    }
    // Every text sheet f holds, its open editor's included.
    std::string Textos(Tela f) const {
        Celvix* g = Grade(f);
        std::string textos = PlanilhaCompleta::Folha(*g);
        if (g->IsEditing())
            textos += " / editing " + g->jvk_oTextBox->toPlainText().toStdString() + " " +
                      g->jvk_oComboBox->currentText().toStdString();
        return textos;
    }
    // The key to whatever has the focus, Ctrl and Shift pressed around it as keys of their own.
    static void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mods) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr) << "no focus at all";
        QTest::keyClick(foco, tecla, mods);
        QCoreApplication::processEvents();
    }

    // The case k on an FMEA study with its items, results and people cost sheets open, in that
    // order, each with a text cell current.
    void Roda(const CasoCtrlTab& k) {
        ASSERT_NO_FATAL_FAILURE(Analises());
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(4, false));
        const Tela folhas[] = {Tela::Itens, Tela::Resultados, Tela::CustoPessoas};
        for (const Tela f : folhas) {
            ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
            ASSERT_NE(Grade(f), nullptr) << NomeDa(f) << " did not open";
            ASSERT_NO_FATAL_FAILURE(CelulaDeTexto(*Grade(f)));
        }
        const QList<QMdiSubWindow*> janelas = w->mdiArea->subWindowList();
        ASSERT_EQ(janelas.size(), 3);
        QMdiSubWindow* origem = Sub(k.folha);
        const auto i = janelas.indexOf(origem);
        QMdiSubWindow* alvo = janelas[(i + (k.anterior ? 2 : 1)) % 3];
        Tela tAlvo = Tela::Itens;
        for (const Tela f : folhas)
            if (Sub(f) == alvo)
                tAlvo = f;

        if (k.alvoIcone)
            alvo->showMinimized();
        Janela(FolhaDe(k.folha));
        Celvix* g = Grade(k.folha);
        g->jvk_oFlexGrid->view()->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        switch (k.origem) {
        case OrigemDaTecla::Celula:
            break;
        case OrigemDaTecla::EditorTexto:
            ASSERT_NO_FATAL_FAILURE(Edita(k.folha, CelvixLib::Control_TextBox));
            break;
        case OrigemDaTecla::EditorLista:
            ASSERT_NO_FATAL_FAILURE(Edita(k.folha, CelvixLib::Control_ComboBox));
            break;
        case OrigemDaTecla::ListaAberta:
            ASSERT_NO_FATAL_FAILURE(Edita(k.folha, CelvixLib::Control_ComboBox));
            ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Down, Qt::AltModifier));
            ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+Down dropped no list";
            break;
        case OrigemDaTecla::FaixaDoSetor: {
            QLabel* faixa = k.folha == Tela::Itens ? frmCadItens::Aberta()->panSetor
                                                   : frmResultados::Aberta()->panSetor;
            CliqueRapido(faixa, faixa->rect().center());
            QCoreApplication::processEvents();
            break;
        }
        case OrigemDaTecla::Icone:
            origem->showMinimized();
            Janela(FolhaDe(k.folha));
            ASSERT_TRUE(origem->isMinimized());
            break;
        }
        ASSERT_EQ(w->mdiArea->activeSubWindow(), origem) << "the sheet is not in front";
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr) << "no focus at all";

        // Tab and Shift+Tab alone stay where they are pressed in the items and results sheets.
        if (!Custo(k.folha) && k.origem != OrigemDaTecla::ListaAberta) {
            for (const auto& [tecla, mods] :
                 {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers()},
                  std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
                ASSERT_NO_FATAL_FAILURE(Tecla(tecla, mods));
                EXPECT_EQ(QApplication::focusWidget(), foco)
                    << (mods ? "Shift+Tab" : "Tab") << " moved the keys to "
                    << NomeDe(QApplication::focusWidget());
                EXPECT_EQ(w->mdiArea->activeSubWindow(), origem);
            }
        }

        // The edit left open on the sheet left keeps its text, in its editor or in its cell.
        qint16 er = 0, ec = 0;
        const bool editando = g->openEditorCell(er, ec);
        const QString editado = editando ? g->jvk_oTextBox->toPlainText() : QString();
        ASSERT_NO_FATAL_FAILURE(
            k.anterior ? Tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier)
                       : Tecla(Qt::Key_Tab, Qt::ControlModifier));
        ASSERT_EQ(w->mdiArea->activeSubWindow(), alvo)
            << "the window in front is " << NomeDe(w->mdiArea->activeSubWindow()->widget())
            << ", not the " << NomeDa(tAlvo);
        EXPECT_FALSE(alvo->isMinimized()) << "the window chosen stayed an icon";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the dropped list stayed open";
        EXPECT_TRUE(alvo->isAncestorOf(QApplication::focusWidget()))
            << "the keys go to " << NomeDe(QApplication::focusWidget());

        // What is typed next goes to the window chosen.
        ASSERT_NO_FATAL_FAILURE(Digita(QStringLiteral("ctab")));
        Celvix* novo = Grade(tAlvo);
        EXPECT_TRUE(novo->IsEditing() && novo->jvk_oTextBox->toPlainText().contains("ctab"))
            << "the " << NomeDa(tAlvo) << " holds " << Textos(tAlvo);
        EXPECT_EQ(Textos(k.folha).find("ctab"), std::string::npos)
            << "the typing reached the sheet left: " << Textos(k.folha);
        if (editando && k.origem == OrigemDaTecla::EditorTexto)
            EXPECT_TRUE(g->jvk_GetValue(er, ec) == editado ||
                        (g->IsEditing() && g->jvk_oTextBox->toPlainText() == editado))
                << "the edit left open lost its text: " << Textos(k.folha);
    }
};

// Each place the keys can be in a sheet × Ctrl+Tab and Ctrl+Shift+Tab.
TEST_F(CtrlTabFromASheet, ChoosesTheNextOrPreviousWindowAndTheTypingGoesThere) {
    const CasoCtrlTab casos[] = {
        {"an items cell", Tela::Itens, OrigemDaTecla::Celula, false},
        {"an items cell", Tela::Itens, OrigemDaTecla::Celula, true},
        {"a results cell", Tela::Resultados, OrigemDaTecla::Celula, false},
        {"a results cell", Tela::Resultados, OrigemDaTecla::Celula, true},
        {"a text editor open on the items sheet", Tela::Itens, OrigemDaTecla::EditorTexto, false},
        {"a text editor open on the results sheet", Tela::Resultados, OrigemDaTecla::EditorTexto,
         true},
        {"a list editor open on the items sheet", Tela::Itens, OrigemDaTecla::EditorLista, true},
        {"a list editor open on the items sheet", Tela::Itens, OrigemDaTecla::EditorLista, false},
        {"a list dropped on the items sheet", Tela::Itens, OrigemDaTecla::ListaAberta, false},
        {"a list dropped on the items sheet", Tela::Itens, OrigemDaTecla::ListaAberta, true},
        {"a list dropped on the items sheet, the results sheet an icon", Tela::Itens,
         OrigemDaTecla::ListaAberta, false, true},
        {"the items sheet's sector strip clicked", Tela::Itens, OrigemDaTecla::FaixaDoSetor, false},
        {"the results sheet's sector strip clicked", Tela::Resultados, OrigemDaTecla::FaixaDoSetor,
         true},
        {"the items sheet an icon in front", Tela::Itens, OrigemDaTecla::Icone, false},
        {"the results sheet an icon in front", Tela::Resultados, OrigemDaTecla::Icone, true},
        {"a cost cell", Tela::CustoPessoas, OrigemDaTecla::Celula, false},
        {"a cost cell", Tela::CustoPessoas, OrigemDaTecla::Celula, true},
        {"a results cell, the items sheet an icon", Tela::Resultados, OrigemDaTecla::Celula, true,
         true},
        {"a cost cell, the items sheet an icon", Tela::CustoPessoas, OrigemDaTecla::Celula, false,
         true},
        {"a text editor open on the items sheet, the results sheet an icon", Tela::Itens,
         OrigemDaTecla::EditorTexto, false, true},
    };
    for (const CasoCtrlTab& k : casos) {
        SCOPED_TRACE(std::string(k.nome) + (k.anterior ? ", Ctrl+Shift+Tab" : ", Ctrl+Tab") +
                     (k.alvoIcone ? " to an icon" : ""));
        Roda(k);
        DescartaCustos();
        DescartaPlanilhas();
        Fecha();
    }
}

} // namespace
