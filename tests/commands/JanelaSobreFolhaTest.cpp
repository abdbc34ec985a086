// The keys come back to the sheet in front once a window over it closes (Inserir Símbolo,
// Localizar, Substituir over the whole sheet) and the main window has the activation back, and
// once its own frame took them (a click on its title bar): the next keys typed reach its open
// editor, or its current cell when none is open, the study panel shown or hidden.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

namespace {

using namespace zk;
using namespace zk::test;

class KeysBackToTheSheet : public FolhaNaFrente {
protected:
    // The main window active again, as the window manager gives it back once a window over it
    // closed.
    void Devolve() {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();
    }
    // A window over the sheet active, as the window manager makes it when it comes up.
    static void AtivaJanela(QDialog& dlg) {
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
};

// What takes the keys from the sheet and gives them back.
struct Interrupcao {
    const char* nome;
    std::function<void()> faz;
    // The cell's text once "ab" was typed in its editor, then the road, then "cd": a write over
    // the whole sheet commits the edit first; the frame taking the keys for a press on its title
    // bar keeps it open, as a press there begins a move or a resize.
    const char* comEdicao;
    bool restaurada = false; // the sheets' windows restored from maximised first
};

TEST_F(KeysBackToTheSheet, TheNextKeysReachTheOpenEditOrTheCurrentCell) {
    const auto simbolo = [this] {
        ui.dialogScripts.push_back([](QDialog& d) {
            auto& f = static_cast<frmSimbolos&>(d);
            AtivaJanela(f);
            f.lvwSimbolos->setCurrentRow(169 - 123);
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
            return f.result();
        });
        w->Menu(QStringLiteral("mnuEditarInserirSimbolo"))->trigger();
    };
    const auto localizar = [this] {
        ui.dialogScripts.push_back([](QDialog& d) {
            auto& f = static_cast<frmFindReplace&>(d);
            AtivaJanela(f);
            f.txtSearch->setText(QStringLiteral("Dois"));
            QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
            return f.result();
        });
        w->Menu(QStringLiteral("mnuEditarLocalizar"))->trigger();
    };
    const auto substituir = [this] {
        ui.dialogScripts.push_back([](QDialog& d) {
            auto& f = static_cast<frmFindReplace&>(d);
            AtivaJanela(f);
            f.txtTextoProcurar->setText(QStringLiteral("Um"));
            f.txtTextoSubstituir->setText(QStringLiteral("Uma"));
            f.optTodoDocSubst->click();
            QTest::mouseClick(f.cmdSubstituir, Qt::LeftButton);
            QTest::mouseClick(f.cmdCancelaSubstituir, Qt::LeftButton);
            return f.result();
        });
        w->Menu(QStringLiteral("mnuEditarSubstituir"))->trigger();
    };
    const auto barraDeTitulo = [this] {
        Celvix* g = Grade(Tela::Itens);
        QMdiSubWindow* sub = Moldura(g);
        ASSERT_NE(sub, nullptr);
        // Above the sheet, on its frame's title bar.
        CliqueSegurado(sub, QPoint(sub->width() / 2, sub->widget()->y() / 2));
    };
    const Interrupcao interrupcoes[] = {
        {"a symbol chosen in Inserir Símbolo", simbolo, "ab©cd"},
        {"Localizar closed", localizar, "abcd"},
        {"Substituir over the whole sheet, then closed", substituir, "cd"},
        {"a click on the title bar of the restored sheet", barraDeTitulo, "abcd", true},
    };
    for (const Interrupcao& j : interrupcoes)
        for (const bool painel : {true, false})
            for (const bool editando : {false, true}) {
                SCOPED_TRACE(std::string(j.nome) + (painel ? ", study panel shown" : ", no panel") +
                             (editando ? ", an edit open" : ", no edit open"));
                ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
                ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
                w->MostraPainel(painel);
                if (j.restaurada)
                    Restaura();
                QCoreApplication::processEvents();
                Celvix* g = Grade(Tela::Itens);
                ASSERT_NE(g, nullptr);
                const int r = 1;
                const int c = g->jvk_FixedCols();
                ASSERT_EQ(g->jvk_GetControl(c), CelvixLib::Control_TextBox);
                g->jvk_GoTo(r, c);
                ASSERT_EQ(QApplication::focusWidget(), g->jvk_oFlexGrid->view());
                if (editando) {
                    DigitaNaFila(w.get(), QStringLiteral("ab"));
                    ASSERT_EQ(QApplication::focusWidget(), g->jvk_oTextBox);
                }
                ASSERT_NO_FATAL_FAILURE(j.faz());
                ASSERT_NO_FATAL_FAILURE(Devolve());

                DigitaNaFila(w.get(), QStringLiteral("cd"));
                EXPECT_TRUE(g->IsEditing())
                    << "the keys went to " << NomeDe(QApplication::focusWidget());
                EXPECT_EQ(QApplication::focusWidget(), g->jvk_oTextBox)
                    << "the keys went to " << NomeDe(QApplication::focusWidget());
                qint16 er = 0, ec = 0;
                if (g->openEditorCell(er, ec)) {
                    EXPECT_EQ(er, r);
                    EXPECT_EQ(ec, c);
                }
                TeclaNaFila(w.get(), Qt::Key_Right);
                EXPECT_FALSE(g->IsEditing());
                EXPECT_EQ(g->jvk_GetValue(r, c).toStdString(), editando ? j.comEdicao : "cd");
                DescartaPlanilhas();
                Fecha();
            }
}

} // namespace
