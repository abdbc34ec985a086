/*
 * Checks what the dialogs share: moving the focus by Enter, Esc and Tab, laying out the side
 * panel, swapping list entries, filling a combo with templates and saving column widths. The focus
 * tests build a real window, install FiltroEnterEsc on it, wait until it is active, send keys to
 * the focused widget and compare object names, so every widget involved needs a name. The order in
 * which widgets are added is their tab order, and the expected results depend on it. The template
 * and column tests work on databases instead and read back what was stored there.
 */
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/mod_GenericForms.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "tests/support/ZuvFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace mod_Generic;

// A dialog whose tab order is txtA, lblB, txtDesligado, txtOculto, spnC, txtD, cmdOk.
class Dialogo : public QDialog {
public:
    // Builds, shows and activates the dialog in one go, so a test can send keys right after
    // construction. The last argument says whether a text box reached by Enter has its text
    // selected.
    explicit Dialogo(FiltroEnterEsc::EscAcao esc, bool selecionar = true) {
        setObjectName("frmTeste");
        auto* layout = new QVBoxLayout(this);
        // Adding a widget to the layout makes it a child of the dialog, which then owns it and
        // puts it at the end of the tab order.
        const auto adiciona = [&](QWidget* w, const char* nome) {
            w->setObjectName(nome);
            layout->addWidget(w);
            return w;
        };
        txtA = static_cast<QLineEdit*>(adiciona(new QLineEdit("primeiro"), "txtA"));
        adiciona(new QLabel("rótulo"), "lblB");
        adiciona(new QLineEdit("desligado"), "txtDesligado")->setEnabled(false);
        // Hidden explicitly, so showing the dialog later does not bring it up.
        adiciona(new QLineEdit("oculto"), "txtOculto")->setVisible(false);
        spnC = static_cast<QSpinBox*>(adiciona(new QSpinBox, "spnC"));
        txtD = static_cast<QLineEdit*>(adiciona(new QLineEdit("último texto"), "txtD"));
        cmdOk = static_cast<QPushButton*>(adiciona(new QPushButton("OK"), "cmdOk"));
        // A push button in a QDialog is auto-default unless told otherwise, and Qt would then let
        // Enter press it.
        cmdOk->setAutoDefault(false);
        FiltroEnterEsc::Instalar(*this, esc, selecionar);
        show();
        activateWindow();
        // Only an active window gives its widgets the keyboard focus. A constructor cannot use
        // ASSERT_TRUE, which returns from the function, so a failure here is recorded and the test
        // goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }
    // Gives an empty name when no widget has the focus, so comparing it fails plainly and does not
    // crash.
    QString Foco() const { return focusWidget() ? focusWidget()->objectName() : QString(); }
    // The spin box's focus goes to its inner editor.
    QString Controle() const { return spnC->isAncestorOf(focusWidget()) ? "spnC" : Foco(); }
    void Tecla(Qt::Key key) { QTest::keyClick(focusWidget(), key); }

    QLineEdit* txtA;
    QSpinBox* spnC;
    QLineEdit* txtD;
    QPushButton* cmdOk;
};

// Both Enter keys, the main one and the keypad's, take the same path: txtA, spnC, txtD, cmdOk.
TEST(GenericFocus, EnterWalksTheTabOrderPastWhatCannotTakeTheFocus) {
    Dialogo dlg(FiltroEnterEsc::EscCancela);
    dlg.txtA->setFocus();
    dlg.Tecla(Qt::Key_Return);
    EXPECT_EQ(dlg.Controle(), "spnC") << "label, disabled and hidden boxes are passed over";
    dlg.Tecla(Qt::Key_Enter);
    EXPECT_EQ(dlg.Foco(), "txtD");
    EXPECT_EQ(dlg.txtD->selectedText(), "último texto");
    dlg.Tecla(Qt::Key_Return);
    EXPECT_EQ(dlg.Foco(), "cmdOk");
    // The last control keeps the focus: no wrapping around.
    EXPECT_EQ(MoveFocoControle(dlg, dlg.cmdOk, kFocoAvancar, true), nullptr);
    EXPECT_EQ(dlg.Foco(), "cmdOk");
    EXPECT_TRUE(dlg.isVisible());
}

// The same step from spnC to txtD as in the test above, but with selecionar false, so only the
// selection differs.
TEST(GenericFocus, EnterWithoutSelectingLeavesTheTextUnselected) {
    Dialogo dlg(FiltroEnterEsc::EscCancela, false);
    dlg.spnC->setFocus();
    dlg.Tecla(Qt::Key_Return);
    EXPECT_EQ(dlg.Foco(), "txtD");
    EXPECT_FALSE(dlg.txtD->hasSelectedText());
}

// Enter on a button moves the focus on and presses nothing, whether the button presses itself
// on Enter elsewhere (auto-default) or not; the last control keeps the focus. Where the dialog
// declares a default button, Enter presses it from every control but the other buttons.
TEST(GenericFocus, EnterMovesOnFromEveryButtonAndPressesOnlyTheDeclaredDefault) {
    struct Caso {
        const char* padrao; // the declared default button, empty when none
        const char* foco;
        // Where the focus stands afterwards; empty when the press closed the dialog.
        const char* depois;
        const char* pressionado; // the button Enter pressed, empty when none
    };
    const Caso casos[] = {
        {"", "txtA", "chkB", ""},
        {"", "chkB", "cmdSemEnter", ""},
        {"", "cmdSemEnter", "cmdAutomatico", ""},
        {"", "cmdAutomatico", "cmdFim", ""},
        {"", "cmdFim", "cmdFim", ""},
        {"cmdFim", "txtA", "", "cmdFim"},
        {"cmdFim", "chkB", "cmdSemEnter", ""},
        {"cmdFim", "cmdAutomatico", "cmdFim", ""},
        {"cmdFim", "cmdFim", "", "cmdFim"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.foco << ", default " << c.padrao);
        QDialog dlg;
        auto* layout = new QVBoxLayout(&dlg);
        // Filled by the click handlers, so it stays empty when Enter only moved the focus.
        QString pressionado;
        const auto botao = [&](QAbstractButton* b, const char* nome) {
            b->setObjectName(nome);
            layout->addWidget(b);
            QObject::connect(b, &QAbstractButton::clicked, &dlg, [&pressionado, &dlg, nome] {
                pressionado = nome;
                // Only cmdFim closes the dialog, so its visibility tells a press of the default
                // button from a mere move.
                if (QString(nome) == "cmdFim")
                    dlg.accept();
            });
            return b;
        };
        auto* txtA = new QLineEdit("texto");
        txtA->setObjectName("txtA");
        layout->addWidget(txtA);
        auto* chkB = botao(new QCheckBox("opção"), "chkB");
        static_cast<QPushButton*>(botao(new QPushButton("Sem Enter"), "cmdSemEnter"))
            ->setAutoDefault(false);
        static_cast<QPushButton*>(botao(new QPushButton("Automático"), "cmdAutomatico"))
            ->setAutoDefault(true);
        auto* cmdFim = static_cast<QPushButton*>(botao(new QPushButton("Fim"), "cmdFim"));
        // The filter is installed first and told of its default button afterwards. Without that
        // second call no button counts as the default, not even the auto-default one.
        FiltroEnterEsc* filtro = FiltroEnterEsc::Instalar(dlg, FiltroEnterEsc::EscVolta);
        if (*c.padrao)
            filtro->DefinePadrao(cmdFim);
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        // Sets the start of each case by name, after the window has become active.
        dlg.findChild<QWidget*>(c.foco)->setFocus();
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(pressionado.toStdString(), c.pressionado);
        EXPECT_EQ(dlg.isVisible(), *c.depois != 0);
        if (*c.depois)
            EXPECT_EQ(dlg.focusWidget()->objectName().toStdString(), c.depois);
        // Moving on from a check box must not toggle it either.
        EXPECT_FALSE(chkB->isChecked());
    }
}

TEST(GenericFocus, EscMovesBackOrCancelsAsTheDialogChooses) {
    struct Caso {
        const char* nome;
        FiltroEnterEsc::EscAcao esc;
        const char* foco;   // where the focus stands before Esc
        const char* depois; // where it stands after; empty when the dialog was cancelled
    };
    // EscVolta goes back one control and cancels the dialog from the first one. EscVoltaSemFechar
    // also goes back but stays on the first. EscCancela cancels from anywhere, and EscIgnora
    // changes neither focus nor window.
    const Caso casos[] = {
        {"back from the last text", FiltroEnterEsc::EscVolta, "txtD", "spnC"},
        {"back past the skipped boxes", FiltroEnterEsc::EscVolta, "spnC", "txtA"},
        {"cancel on the first field", FiltroEnterEsc::EscVolta, "txtA", ""},
        {"cancelling dialog", FiltroEnterEsc::EscCancela, "txtD", ""},
        {"window without a cancel button", FiltroEnterEsc::EscIgnora, "txtD", "txtD"},
        {"not even from the first field", FiltroEnterEsc::EscIgnora, "txtA", "txtA"},
        {"back, in a window Esc never closes", FiltroEnterEsc::EscVoltaSemFechar, "spnC", "txtA"},
        {"stops on the first field", FiltroEnterEsc::EscVoltaSemFechar, "txtA", "txtA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Dialogo dlg(c.esc);
        dlg.findChild<QWidget*>(c.foco)->setFocus();
        dlg.Tecla(Qt::Key_Escape);
        if (*c.depois) {
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(dlg.Controle(), c.depois);
        } else {
            EXPECT_FALSE(dlg.isVisible());
            // Closing by Esc has to count as cancelling, so that a caller of the dialog does not
            // take it for an OK.
            EXPECT_EQ(dlg.result(), QDialog::Rejected);
        }
    }
}

// A tab control hands its focus to its tab bar: Enter goes through the tab bar into the page,
// and Esc from the tab bar goes on to the control before the tab control.
TEST(GenericFocus, EnterAndEscCrossATabControlBothWays) {
    QDialog dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* txtA = new QLineEdit("primeiro");
    txtA->setObjectName("txtA");
    layout->addWidget(txtA);
    auto* tab = new QTabWidget;
    tab->setObjectName("tabGuias");
    auto* pagina = new QWidget;
    auto* txtPagina = new QLineEdit("na página", pagina);
    txtPagina->setObjectName("txtPagina");
    (new QVBoxLayout(pagina))->addWidget(txtPagina);
    tab->addTab(pagina, "Página");
    layout->addWidget(tab);
    auto* cmdFim = new QPushButton("Fim");
    cmdFim->setObjectName("cmdFim");
    cmdFim->setAutoDefault(false);
    layout->addWidget(cmdFim);
    FiltroEnterEsc::Instalar(dlg, FiltroEnterEsc::EscVoltaSemFechar);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // Qt names the tab bar itself, so the name is read from the widget and not written out here.
    const QString sAbas = tab->tabBar()->objectName();

    txtA->setFocus();
    // The steps form one walk, each starting where the last one ended: three Enters go from txtA
    // through the tab bar and the page to cmdFim, three Escs come back the same way, and a fourth
    // stays on txtA. Their order matters.
    const struct {
        Qt::Key tecla;
        QString depois;
    } passos[] = {
        {Qt::Key_Return, sAbas},       {Qt::Key_Return, "txtPagina"}, {Qt::Key_Return, "cmdFim"},
        {Qt::Key_Escape, "txtPagina"}, {Qt::Key_Escape, sAbas},       {Qt::Key_Escape, "txtA"},
        {Qt::Key_Escape, "txtA"},
    };
    int n = 0;
    for (const auto& p : passos) {
        // The step number tells which part of the walk failed, since several steps expect the same
        // control.
        SCOPED_TRACE(++n);
        QTest::keyClick(dlg.focusWidget(), p.tecla);
        EXPECT_EQ(dlg.focusWidget() ? dlg.focusWidget()->objectName() : QString(), p.depois);
    }
    EXPECT_TRUE(dlg.isVisible());
}

// A dialog of a line box, a multi-line box holding "CausaA" and a button, in that tab order.
struct DialogoCaixa {
    // The box comes without a parent and becomes a child of dlg through the layout, so the dialog
    // deletes it and the caller must not.
    explicit DialogoCaixa(QWidget* caixa) : caixa(caixa) {
        auto* layout = new QVBoxLayout(&dlg);
        txtA = new QLineEdit("primeiro");
        txtA->setObjectName("txtA");
        layout->addWidget(txtA);
        caixa->setObjectName("txtCaixa");
        layout->addWidget(caixa);
        cmdFim = new QPushButton("Fim");
        cmdFim->setObjectName("cmdFim");
        cmdFim->setAutoDefault(false);
        layout->addWidget(cmdFim);
        // Installed with the default arguments. The filter is kept so that a test can still change
        // its behaviour for single controls before the window is shown.
        filtro = FiltroEnterEsc::Instalar(dlg);
    }
    // Apart from the constructor, so a test can finish its setup first. It has to be called before
    // keys are sent, as an inactive window has no keyboard focus.
    void Mostra() {
        dlg.show();
        dlg.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    QString Foco() const { return dlg.focusWidget() ? dlg.focusWidget()->objectName() : ""; }
    // The plain and the rich box have no common base class with toPlainText, hence the cast.
    // Whatever is not a QPlainTextEdit is taken for a QTextEdit, so neither this nor Selecionado
    // may be called when the box is a table.
    QString Texto() const {
        if (auto* t = qobject_cast<QPlainTextEdit*>(caixa))
            return t->toPlainText();
        return static_cast<QTextEdit*>(caixa)->toPlainText();
    }
    QString Selecionado() const {
        if (auto* t = qobject_cast<QPlainTextEdit*>(caixa))
            return t->textCursor().selectedText();
        return static_cast<QTextEdit*>(caixa)->textCursor().selectedText();
    }

    QDialog dlg;
    QLineEdit* txtA;
    QWidget* caixa;
    QPushButton* cmdFim;
    FiltroEnterEsc* filtro;
};

// Returns a box without a parent, to be handed to DialogoCaixa, which makes the dialog its owner.
// Both kinds hold the same text, so one expected result serves for both.
QWidget* NovaCaixa(bool bRica) {
    if (bRica)
        return new QTextEdit("CausaA");
    return new QPlainTextEdit("CausaA");
}

// Enter into a multi-line box selects its whole text, as into any text box; one Enter more
// breaks the line after that selection (or moves on, where the dialog says so): it never types
// the line break over the text, with Shift or Ctrl held or from the keypad either, and each of
// them breaks the line as Enter does.
TEST(GenericFocus, EnterIntoAMultiLineBoxNeverErasesItsText) {
    struct Caso {
        bool bRica;
        bool bAvanca; // the dialog makes Enter move on from the box
        const char* texto;
        const char* foco;
    };
    // Where Enter breaks the line the focus stays in the box and the text grows by one line break;
    // where it moves on the text is untouched and the button gets the focus. Plain and rich boxes
    // have to agree.
    const Caso casos[] = {
        {false, false, "CausaA\n", "txtCaixa"},
        {true, false, "CausaA\n", "txtCaixa"},
        {false, true, "CausaA", "cmdFim"},
        {true, true, "CausaA", "cmdFim"},
    };
    // Qt's text boxes do not treat all of these combinations alike by themselves, so each one is
    // tried on both kinds of box, in both modes: 6 keys times 4 cases.
    const struct {
        const char* nome;
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
    } teclas[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
        {"Ctrl+Shift+Enter", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
    };
    for (const auto& t : teclas)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message()
                         << t.nome << ", " << (c.bRica ? "rich" : "plain") << " box, "
                         << (c.bAvanca ? "Enter moves on" : "Enter breaks"));
            DialogoCaixa d(NovaCaixa(c.bRica));
            if (c.bAvanca)
                d.filtro->AvancaEm(d.caixa);
            d.Mostra();
            d.txtA->setFocus();
            QTest::keyClick(d.txtA, Qt::Key_Return);
            // If the first Enter did not reach the box, the checks after it would mean nothing, so
            // the test stops here.
            ASSERT_EQ(d.Foco(), "txtCaixa");
            // The whole text is selected at this point, which is what makes the next key risky:
            // typed over a selection, a line break would replace "CausaA".
            EXPECT_EQ(d.Selecionado(), "CausaA");
            QTest::keyClick(d.caixa, t.tecla, t.mods);
            EXPECT_EQ(d.Texto().toStdString(), c.texto);
            EXPECT_EQ(d.Foco().toStdString(), c.foco);
            if (!c.bAvanca) {
                // The caret stands on the new line: what is typed next goes there.
                QTest::keyClicks(d.caixa, "B");
                EXPECT_EQ(d.Texto().toStdString(), "CausaA\nB");
            }
            // From a line box it moves on as Enter does.
            d.txtA->setFocus();
            QTest::keyClick(d.txtA, t.tecla, t.mods);
            EXPECT_EQ(d.Foco(), "txtCaixa");
        }
}

// Tab moves on from a multi-line box, as from every other control of a dialog; the text stays.
TEST(GenericFocus, TabMovesOnFromAMultiLineBox) {
    // Left to themselves, both kinds of box take Tab as a character to insert, so the text is
    // checked along with the focus.
    for (bool bRica : {false, true}) {
        SCOPED_TRACE(bRica ? "rich" : "plain");
        DialogoCaixa d(NovaCaixa(bRica));
        d.Mostra();
        d.caixa->setFocus();
        QTest::keyClick(d.caixa, Qt::Key_Tab);
        EXPECT_EQ(d.Foco().toStdString(), "cmdFim");
        EXPECT_EQ(d.Texto().toStdString(), "CausaA");
    }
}

// Tab and Shift+Tab leave a table from any of its cells, as they leave every other control;
// the table's current cell stays where it was.
TEST(GenericFocus, TabAndShiftTabLeaveATableFromAnyCell) {
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so the second case sends that and not
    // Key_Tab. By default a table widget uses both keys to step from cell to cell.
    for (const auto& [tecla, mods, destino] :
         {std::tuple{Qt::Key_Tab, Qt::NoModifier, "cmdFim"},
          std::tuple{Qt::Key_Backtab, Qt::ShiftModifier, "txtA"}}) {
        // Numbers the four cells row by row: 0 is row 0, column 0, and 3 is row 3 / 2 = 1, column
        // 3 % 2 = 1. The last check turns row and column back into that number.
        for (int celula = 0; celula < 4; ++celula) {
            SCOPED_TRACE(std::string(destino) + " " + std::to_string(celula));
            auto* tabela = new QTableWidget(2, 2);
            DialogoCaixa d(tabela);
            d.Mostra();
            // The current cell is chosen before the table gets the focus, so the key meets the
            // table already standing on it.
            tabela->setCurrentCell(celula / 2, celula % 2);
            tabela->setFocus();
            QTest::keyClick(tabela, tecla, mods);
            EXPECT_EQ(d.Foco().toStdString(), destino);
            EXPECT_EQ(tabela->currentRow() * 2 + tabela->currentColumn(), celula);
        }
    }
}

// A read-only multi-line box has no Enter of its own: Enter moves on from it.
TEST(GenericFocus, EnterMovesOnFromAReadOnlyMultiLineBox) {
    for (bool bRica : {false, true}) {
        SCOPED_TRACE(bRica ? "rich" : "plain");
        // The box is made read-only before it goes into the dialog, so the filter sees it in that
        // state from its first key.
        QWidget* caixa = NovaCaixa(bRica);
        if (auto* t = qobject_cast<QPlainTextEdit*>(caixa))
            t->setReadOnly(true);
        else
            static_cast<QTextEdit*>(caixa)->setReadOnly(true);
        DialogoCaixa d(caixa);
        d.Mostra();
        d.caixa->setFocus();
        QTest::keyClick(d.caixa, Qt::Key_Return);
        EXPECT_EQ(d.Foco().toStdString(), "cmdFim");
        EXPECT_EQ(d.Texto().toStdString(), "CausaA");
        EXPECT_TRUE(d.dlg.isVisible());
    }
}

// A button Enter or Esc moves to shows its focus frame, as one reached by Tab: the user sees
// where the next Enter goes.
TEST(GenericFocus, AButtonReachedByEnterOrEscShowsItsFocusAsAfterTab) {
    // Opens a new dialog, moves the focus from the named control with one key and takes a picture
    // of cmdOk, which has to be where it lands. cmdFim is added after cmdOk so that Esc has
    // somewhere to come back from.
    const auto imagem = [](Qt::Key tecla, const char* de) {
        Dialogo dlg(FiltroEnterEsc::EscVolta);
        dlg.cmdOk->setAutoDefault(false);
        auto* cmdFim = new QPushButton("OK");
        cmdFim->setObjectName("cmdFim");
        cmdFim->setAutoDefault(false);
        dlg.layout()->addWidget(cmdFim);
        // The window is already on screen, so the new button is shown explicitly; it could not
        // take the focus in the next step while hidden.
        cmdFim->show();
        dlg.findChild<QWidget*>(de)->setFocus();
        dlg.Tecla(tecla);
        EXPECT_EQ(dlg.Foco(), "cmdOk");
        return dlg.cmdOk->grab().toImage();
    };
    // The Tab picture is the reference the two others are compared with.
    const QImage tab = imagem(Qt::Key_Tab, "txtD");
    // The same button without the focus, for contrast.
    const QImage semFoco = [] {
        Dialogo dlg(FiltroEnterEsc::EscVolta);
        dlg.txtD->setFocus();
        return dlg.cmdOk->grab().toImage();
    }();
    // If the style drew both states alike, the two comparisons below would hold without proving
    // anything, so the test stops.
    ASSERT_TRUE(tab != semFoco) << "the style draws a focus frame after Tab";
    EXPECT_TRUE(imagem(Qt::Key_Return, "txtD") == tab);
    EXPECT_TRUE(imagem(Qt::Key_Escape, "cmdFim") == tab);
}

// The filter acts on the window's controls as they are when a key arrives, not on a list made when
// it was installed. txtNovo is last in the tab order, so Esc goes back to cmdOk.
TEST(GenericFocus, ControlsAddedAfterInstallingAreHandledToo) {
    Dialogo dlg(FiltroEnterEsc::EscVolta);
    auto* txtNovo = new QLineEdit("novo", &dlg);
    txtNovo->setObjectName("txtNovo");
    dlg.layout()->addWidget(txtNovo);
    txtNovo->show();
    txtNovo->setFocus();
    dlg.Tecla(Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Foco(), "cmdOk");
}

TEST(GenericFocus, FindsWithoutFocusingAndTriesAGivenIndexFirst) {
    Dialogo dlg(FiltroEnterEsc::EscCancela);
    dlg.txtA->setFocus();
    // Found only: the hidden box is enabled, so it is the next control found.
    QWidget* achado = MoveFocoControle(dlg, dlg.txtA, kFocoAvancar, true, -1, true);
    ASSERT_NE(achado, nullptr);
    EXPECT_EQ(achado->objectName(), "lblB");
    EXPECT_EQ(dlg.Foco(), "txtA");
    // Tab index 0 is txtA itself: tried first.
    EXPECT_EQ(MoveFocoControle(dlg, dlg.txtD, kFocoAvancar, false, 0), dlg.txtA);
    EXPECT_EQ(dlg.Foco(), "txtA");
    // Going back from the first control finds nothing, just as going on from the last one does:
    // neither direction wraps around.
    EXPECT_EQ(MoveFocoControle(dlg, dlg.txtA, kFocoVoltar, true), nullptr);
}

TEST(GenericFocus, FocaControleSelectsATextBoxAndIgnoresWhatCannotTakeIt) {
    Dialogo dlg(FiltroEnterEsc::EscCancela);
    // Gives the focus a known place; the null, disabled and hidden targets that follow must all
    // leave it there.
    dlg.cmdOk->setFocus();
    FocaControle(nullptr);
    FocaControle(dlg.findChild<QWidget*>("txtDesligado"));
    FocaControle(dlg.findChild<QWidget*>("txtOculto"));
    EXPECT_EQ(dlg.Foco(), "cmdOk");
    FocaControle(dlg.txtA);
    EXPECT_EQ(dlg.Foco(), "txtA");
    // The whole text is selected, so typing replaces it.
    EXPECT_EQ(dlg.txtA->selectedText(), "primeiro");
}

// The panel function finds its parts by object name and works in twips, of which 1440 make an
// inch, while widgets are measured in pixels. Each check therefore converts the expected twips the
// same way.
TEST(GenericPanel, LaysOutTheLeftPanelForANewWidth) {
    QWidget janela;
    const auto filho = [&](const char* nome, int largura) {
        auto* w = new QWidget(&janela);
        w->setObjectName(nome);
        // Every part starts at x 5 and y 5, so a part that was not moved still shows 5.
        w->setGeometry(5, 5, largura, 20);
        return w;
    };
    QWidget* pan = filho("panZUV", 10);
    QWidget* trv = filho("trvEstudo", 10);
    QWidget* cbo = filho("cboRevisao", 10);
    QWidget* titulo = filho("panTituloArvore", 10);
    QWidget* splitter = filho("picSplitter", 3);
    QWidget* fechar = filho("cmdFecharArvoreEstudo", 20);
    // At 96 dots per inch this is 96 / 1440, one pixel for 15 twips, so 3000 twips are 200 pixels.
    const double twip = janela.logicalDpiX() / 1440.0; // pixels per twip
    const auto px = [&](double twips) { return qRound(twips * twip); };
    // The close button is 20 pixels wide, which is 300 twips at 96 dots per inch.
    const double fecharTwips = 20 / twip;

    // At 100 twips the tree and the combo, 150 narrower than the panel, would get a negative
    // width, so they keep theirs. The splitter sits 45 twips before the edge, at 55. The button
    // would need 300 + 30 twips at 96 dots per inch and stays where it is.
    AjustaLarguraPainel(janela, 100);
    EXPECT_EQ(pan->width(), px(100));
    EXPECT_EQ(titulo->width(), px(100));
    EXPECT_EQ(trv->width(), 10) << "too narrow for the tree";
    EXPECT_EQ(cbo->width(), 10);
    EXPECT_EQ(splitter->x(), px(55));
    EXPECT_EQ(fechar->x(), 5) << "the close button does not fit";

    // With room for everything, the tree gets 3000 - 150 = 2850 twips and the splitter goes to
    // 3000 - 45 = 2955. At 96 dots per inch the button lands at 3000 - 300 - 30 = 2670 twips,
    // pixel 178.
    AjustaLarguraPainel(janela, 3000);
    EXPECT_EQ(pan->width(), px(3000));
    EXPECT_EQ(trv->width(), px(2850));
    EXPECT_EQ(cbo->width(), px(2850));
    EXPECT_EQ(splitter->x(), px(2955));
    EXPECT_EQ(fechar->x(), px(3000 - fecharTwips - 30));
    // Only the horizontal place follows the width.
    EXPECT_EQ(fechar->y(), 5);
}

TEST(GenericList, MovesTheNeighbourAndKeepsWhatTheEntryCarries) {
    QTreeWidget lista;
    lista.setColumnCount(2);
    for (const char* texto : {"A", "B", "C"}) {
        auto* item = new QTreeWidgetItem(&lista, {texto, QString("sub ") + texto});
        // Key, check mark and colour differ between A and the others, so a move that carried over
        // only the text would show.
        item->setData(0, Qt::UserRole, QString("chave") + texto);
        item->setCheckState(0, *texto == 'A' ? Qt::Checked : Qt::Unchecked);
        item->setForeground(0, *texto == 'A' ? Qt::red : Qt::black);
    }
    QTreeWidgetItem* selecionado = lista.topLevelItem(1); // B
    lista.setCurrentItem(selecionado);
    // "Up": the entry above the selection goes to the selection's place.
    MoveItemListView(lista, 2, 1);
    const auto textos = [&] {
        QStringList t;
        for (int i = 0; i < lista.topLevelItemCount(); ++i)
            t << lista.topLevelItem(i)->text(0);
        return t;
    };
    EXPECT_EQ(textos(), QStringList({"B", "A", "C"}));
    // The selection stays with the entry and not with its place: B is still current after going
    // from second to first.
    EXPECT_EQ(lista.currentItem(), selecionado);
    // The widget counts from 0, while MoveItemListView counts from 1, so this is the place called
    // 2 in the call above.
    const QTreeWidgetItem* a = lista.topLevelItem(1);
    EXPECT_EQ(a->data(0, Qt::UserRole).toString(), "chaveA");
    EXPECT_EQ(a->checkState(0), Qt::Checked);
    EXPECT_EQ(a->foreground(0).color(), QColor(Qt::red));
    EXPECT_EQ(a->text(1), "sub A");
    // "Down" from the first entry, and indexes outside the list change nothing.
    MoveItemListView(lista, 1, 2);
    EXPECT_EQ(textos(), QStringList({"A", "B", "C"}));
    // With three entries, 4 lies past the end and 0 before the start; either argument out of range
    // leaves the order alone.
    MoveItemListView(lista, 4, 1);
    MoveItemListView(lista, 1, 0);
    EXPECT_EQ(textos(), QStringList({"A", "B", "C"}));
}

class GenericFormsTemplates : public zk::test::ZuvFixture {};

TEST_F(GenericFormsTemplates, FillsTheComboWithKeysAndSelectsOnlyAnExistingEntry) {
    // Only the templates below: the shipped ones are left out.
    ASSERT_TRUE(ModelsDatabase()->sqlExec("delete from CamposTemplate"));
    // "Primeiro" is inserted last but has the lower key and sequence, so finding it at index 0
    // below shows that the entries are sorted and not taken in the order of insertion.
    ASSERT_TRUE(ModelsDatabase()->sqlExec(
        "insert into CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, cate_descri) "
        "values ('camp0002', 'mtdo0000', '01', 'Segundo'), "
        "('camp0001', 'mtdo0000', '00', 'Primeiro')"));
    QComboBox cbo;
    // The old entry has to be gone after the first load, which is why two entries are expected and
    // not three.
    cbo.addItem("velho");
    struct Caso {
        const char* tipo;
        int indice;
        int selecionado;
        int entradas;
    };
    // With two entries, index 2 is out of range and selects nothing, as -1 does. The cases run on
    // one combo in this order: the last finds no templates, so it relies on the entries loaded
    // before it, and only the selection changes.
    const Caso casos[] = {
        {"mtdo0000", 1, 1, 2},
        {"mtdo0000", 2, -1, 2},
        {"mtdo0000", -1, -1, 2},
        {"mtdo0900", 0, 0, 2}, // no templates: the entries stay
    };
    for (const Caso& c : casos) {
        CarregaCamposTemplate(cbo, c.tipo, c.indice);
        EXPECT_EQ(cbo.currentIndex(), c.selecionado) << c.tipo << " " << c.indice;
        EXPECT_EQ(cbo.count(), c.entradas);
    }
    EXPECT_EQ(cbo.itemText(0), "Primeiro");
    // The visible text carries its template key as item data, so a selected entry leads back to
    // its row.
    EXPECT_EQ(cbo.itemData(0).toString(), "camp0001");
    EXPECT_EQ(cbo.itemData(1).toString(), "camp0002");
}

TEST_F(GenericFormsTemplates, SavesTheGridsColumnWidthsAndHeaderHeight) {
    cls_Database estudo;
    ASSERT_TRUE(estudo.OpenDB(CopyModel("zuv.cfg", "estudo.zuv")));
    CelvixLib::Celvix grid;
    for (int c = 0; c < 3; ++c)
        grid.jvk_AddCol(QString("C%1").arg(c));
    ASSERT_EQ(grid.jvk_Cols(), 3);
    // Three different widths, so a width saved under the wrong column would be noticed.
    const qint32 larguras[] = {500, 1440, 2000};
    for (qint16 c = 0; c < 3; ++c) {
        // The hidden value of a header cell carries the column's key, and the save identifies each
        // column by it.
        grid.jvk_SetHideValue(0, c, QString("esco000%1").arg(c));
        grid.jvk_oFlexGrid->setColWidth(c, larguras[c]);
    }
    // Row 0 is the header. Its height is one value for the grid but is stored with every column,
    // so 615 is expected in all three rows.
    grid.jvk_oFlexGrid->setRowHeight(0, 615);

    // The 2 ends up in the key of each saved row, padded to four digits: column esco0000 gives
    // "esco0000plan0002".
    ASSERT_TRUE(SalvaTamanhoColunas(estudo, 2, grid));
    Recordset rst;
    ASSERT_TRUE(estudo.OpenRst(rst, "select * from EstudoColunaTamanhos order by esct_pkey"));
    // Sorting by key gives the rows in column order, so the counter and the recordset advance
    // together.
    for (int c = 0; c < 3; ++c, rst->moveNext()) {
        // Stops the test if a row is missing, before values are read past the end.
        ASSERT_FALSE(rst->eof());
        EXPECT_EQ(rst->value("esct_pkey").toString(), QString("esco000%1plan0002").arg(c));
        EXPECT_EQ(rst->value("esct_Width_Value").toDouble(), larguras[c]);
        EXPECT_EQ(rst->value("esct_Height_Value").toDouble(), 615);
    }
    // One row for each column and none beyond that.
    EXPECT_TRUE(rst->eof());
}

} // namespace
