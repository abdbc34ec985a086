/*
 * Drives the deviation wizard with clicks and keys, first on its own and then from the worksheet
 * window. Step 1 chooses a parameter, step 2 a guide word and step 3 the wording; pCampo and the
 * texts received decide which step comes first and where the wizard finishes. Input goes into
 * public fields before Carrega, and the result comes back in the same fields together with
 * pbEfetuouOperacao. The last fixture opens the wizard through the grid's click signal and answers
 * it from a queued script, which also covers the write-back to the row and the save.
 */
#include "methodologies/hazop/forms/frmGuiasHazopPalavraGuia.h"
#include "methodologies/hazop/forms/JanelasHazop.h"
#include "platform/ui/MsgBox.h"
#include "tests/methodologies_hazop/DeviationSheet.h"
#include "worksheet/forms/frmCadItens.h"

#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

using zk::test::DeviationSheet;

// Clicks the list entry with this text, as the user would.
void Clica(QTreeWidget* lista, const QString& texto) {
    const QList<QTreeWidgetItem*> achados = lista->findItems(texto, Qt::MatchExactly, 0);
    // The exact count guards the first() calls below. A failed assertion leaves this helper alone,
    // so the calling test carries on and may report further failures.
    ASSERT_EQ(achados.size(), 1) << texto.toStdString();
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget. The list has to be on screen for this, which is why the wizard is shown first.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(achados.first()).center());
    // Checking the selection here reports a missed click at its source and not as a wrong step
    // later on.
    ASSERT_TRUE(achados.first()->isSelected()) << texto.toStdString();
}

// Gives the indexes of the visible tabs, counted from 0. The wizard is expected to show one step
// at a time, so {1} means that step 2 is open.
QList<int> AbasVisiveis(const frmGuiasHazopPalavraGuia& f) {
    QList<int> abas;
    for (int i = 0; i < f.tabGuias->count(); ++i)
        if (f.tabGuias->isTabVisible(i))
            abas << i;
    return abas;
}

QColor Cor(QTreeWidget* lista, const QString& texto, int coluna = 0) {
    const QList<QTreeWidgetItem*> achados = lista->findItems(texto, Qt::MatchExactly, 0);
    // A missing or repeated entry gives an invalid colour, which equals neither black nor red, so
    // the comparison in the test fails without touching an empty list.
    return achados.size() == 1 ? achados.first()->foreground(coluna).color() : QColor();
}

class DeviationWizard : public DeviationSheet {
protected:
    void SetUp() override {
        DeviationSheet::SetUp();
        if (HasFatalFailure())
            return;
        // "Bomba" has already used "Mais" and "Menos" under "Pressão", while "Válvula" has a row
        // with no deviation yet. The tests on used guide words, counts and colours rest on these
        // rows.
        Linha("Bomba", "Pressão", "Mais", "Pressão alta");
        Linha("Bomba", "Pressão", "Menos", "Pressão baixa");
        Linha("Válvula", QString(), QString(), "");
    }
    std::unique_ptr<frmGuiasHazopPalavraGuia> Abre(int campo, const QString& item,
                                                   const QString& parametro = "",
                                                   const QString& palavra = "",
                                                   const QString& desvio = "") {
        auto f = std::make_unique<frmGuiasHazopPalavraGuia>();
        // The wizard gets a plain pointer to the fixture's grid, so it has to be gone before the
        // grid is released.
        f->flxItem = flx.get();
        f->psItemDesc = item;
        f->pCampo = campo;
        f->psParametro = parametro;
        f->psPalavraGuia = palavra;
        f->psDesvioPerigoDesc = desvio;
        // Carrega runs after the fields are set because it prepares the steps from them. Showing
        // the window comes last and is needed for mouse clicks, focus and the visibility checks.
        f->Carrega();
        f->show();
        return f;
    }
};

TEST_F(DeviationWizard, WalksTheThreeStepsFromARowWithoutADeviation) {
    auto f = Abre(3, "Válvula");
    EXPECT_EQ(f->windowTitle(), "Desvio / Perigo");
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{0});
    EXPECT_EQ(f->cmdProximo->text(), "&Próximo");
    EXPECT_EQ(f->findChild<QLabel*>("panItem_0")->text(), "Válvula");
    Clica(f->lvwParametro, "Pressão");
    f->cmdProximo->click();
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{1});
    EXPECT_EQ(f->panParametro[0]->text(), "Pressão");
    // "Mais" is black here because "Válvula" has not used it; the same word is red for "Bomba".
    EXPECT_EQ(Cor(f->lvwPalavraGuia, "Mais"), QColor(Qt::black));
    Clica(f->lvwPalavraGuia, "Mais");
    f->cmdProximo->click();
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{2});
    EXPECT_EQ(f->panPalavraGuia->text(), "Mais");
    EXPECT_EQ(f->txtDesvioPerigo->toPlainText(), "Pressão Mais");
    // Back to step 2 and forward again: the default text is written anew.
    f->txtDesvioPerigo->setPlainText("outro");
    f->cmdAnterior->click();
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{1});
    f->cmdProximo->click();
    EXPECT_EQ(f->txtDesvioPerigo->toPlainText(), "Pressão Mais");
    // Reaching step 3 does not finish anything. The flag is set by Próximo on the last step, and a
    // caller may take the texts over once it is set.
    EXPECT_FALSE(f->pbEfetuouOperacao);
    f->cmdProximo->click();
    EXPECT_TRUE(f->pbEfetuouOperacao);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->psParametro, "Pressão");
    EXPECT_EQ(f->psPalavraGuia, "Mais");
    EXPECT_EQ(f->psDesvioPerigoDesc, "Pressão Mais");
}

TEST_F(DeviationWizard, StartsAtTheWordingForARowWithADeviation) {
    auto f = Abre(3, "Bomba", "Pressão", "Mais", "Pressão alta");
    // With a parameter, guide word and wording received, the wizard opens directly on step 3 and
    // keeps the wording of the row where it could have composed "Pressão Mais".
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{2});
    EXPECT_EQ(f->txtDesvioPerigo->toPlainText(), "Pressão alta");
    EXPECT_EQ(f->panParametro[0]->text(), "Pressão");
    EXPECT_EQ(f->panParametro[1]->text(), "Pressão");
    EXPECT_EQ(f->panPalavraGuia->text(), "Mais");
    f->txtDesvioPerigo->setPlainText(" Pressão alta na descarga ");
    f->cmdProximo->click();
    EXPECT_TRUE(f->pbEfetuouOperacao);
    // The wording goes back with its outer blanks, unlike the parameter and guide word, which are
    // trimmed when they are compared or stored.
    EXPECT_EQ(f->psDesvioPerigoDesc, " Pressão alta na descarga ");
}

TEST_F(DeviationWizard, ParameterColumnFinishesAtTheFirstStepWithTheParameter) {
    auto f = Abre(12, "Bomba", "Pressão", "Mais", "Pressão alta");
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{0});
    EXPECT_EQ(f->cmdProximo->text(), "Concluir");
    Clica(f->lvwParametro, "Temperatura");
    f->cmdProximo->click();
    EXPECT_TRUE(f->pbEfetuouOperacao);
    EXPECT_EQ(f->psParametro, "Temperatura");
    // The wording handed back is the bare parameter. The guide word stays as received, so the
    // worksheet side can join the two when it writes the row.
    EXPECT_EQ(f->psDesvioPerigoDesc, "Temperatura");
    EXPECT_EQ(f->psPalavraGuia, "Mais");

    // Nothing chosen and nothing received: on to step 2, without finishing.
    auto g = Abre(12, "Válvula");
    g->cmdProximo->click();
    EXPECT_EQ(AbasVisiveis(*g), QList<int>{1});
    EXPECT_FALSE(g->pbEfetuouOperacao);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->panParametro[0]->text(), "");
}

TEST_F(DeviationWizard, GuideWordColumnKeepsTheRowsParameterEvenAfterGoingBack) {
    auto f = Abre(8, "Bomba", "Pressão", "Mais", "Pressão alta");
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{1});
    EXPECT_EQ(f->cmdProximo->text(), "Concluir");
    EXPECT_EQ(f->panParametro[0]->text(), "Pressão");
    // Red marks a guide word already used with this item and parameter, here by the two "Bomba"
    // rows; "Nenhum" is still free and stays black.
    EXPECT_EQ(Cor(f->lvwPalavraGuia, "Mais"), QColor(Qt::red));
    EXPECT_EQ(Cor(f->lvwPalavraGuia, "Menos"), QColor(Qt::red));
    EXPECT_EQ(Cor(f->lvwPalavraGuia, "Nenhum"), QColor(Qt::black));
    Clica(f->lvwPalavraGuia, "Nenhum");
    f->cmdProximo->click();
    EXPECT_TRUE(f->pbEfetuouOperacao);
    EXPECT_EQ(f->psParametro, "Pressão");
    EXPECT_EQ(f->psPalavraGuia, "Nenhum");
    // Finishing at step 2 returns the guide word alone as the wording, just as the parameter
    // column returns the parameter alone.
    EXPECT_EQ(f->psDesvioPerigoDesc, "Nenhum");

    // Back on step 1 another parameter may be clicked, but "Concluir" there finishes with the
    // row's own parameter.
    auto g = Abre(8, "Bomba", "Pressão", "Mais", "Pressão alta");
    g->cmdAnterior->click();
    EXPECT_EQ(AbasVisiveis(*g), QList<int>{0});
    Clica(g->lvwParametro, "Fluxo");
    g->cmdProximo->click();
    EXPECT_TRUE(g->pbEfetuouOperacao);
    EXPECT_EQ(g->psParametro, "Pressão");
    EXPECT_EQ(g->psPalavraGuia, "Mais");
    // Finishing on step 1 takes the wording from the row's own parameter, so the clicked "Fluxo"
    // shows up in none of the three results.
    EXPECT_EQ(g->psDesvioPerigoDesc, "Pressão");
}

TEST_F(DeviationWizard, RefusesAUsedGuideWordAndABlankWording) {
    // No parameter or guide word is passed in, so the wizard starts at step 1 although the item
    // already has rows.
    auto f = Abre(3, "Bomba");
    Clica(f->lvwParametro, "Pressão");
    f->cmdProximo->click();
    Clica(f->lvwPalavraGuia, "Mais");
    f->cmdProximo->click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "Palavra-Guia já utilizada para o mesmo parâmetro e item.");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbInformation);
    EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
    // The refusal keeps step 2 open, so another guide word can be chosen without starting again.
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{1});

    Clica(f->lvwPalavraGuia, "Nenhum");
    f->cmdProximo->click();
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{2});
    // Blanks alone count as no wording; the wizard stays on step 3 and the flag stays unset.
    f->txtDesvioPerigo->setPlainText("   ");
    f->cmdProximo->click();
    EXPECT_EQ(ui.lastPrompt(), "Especifique o Desvio/Perigo.");
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{2});
    EXPECT_FALSE(f->pbEfetuouOperacao);

    // The two buttons of step 3 go back to the parameter and to the guide word.
    f->cmdEspecificarPalavraGuia->click();
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{1});
    EXPECT_EQ(Cor(f->lvwPalavraGuia, "Mais"), QColor(Qt::red));
    // "Nenhum" is still the chosen guide word, so this leads back to step 3, where the next button
    // belongs.
    f->cmdProximo->click();
    f->cmdEspecificarParametro->click();
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{0});
}

// The second column shows how many rows of the item use the parameter, whatever their guide word.
// "Pressão" has 2, from "Mais" and "Menos", and turns blue in both columns; a count of 0 stays
// black.
TEST_F(DeviationWizard, CountsTheItemsRowsPerParameterInBlueAboveZero) {
    auto f = Abre(3, "Bomba");
    const struct {
        const char* parametro;
        const char* n;
        Qt::GlobalColor cor;
    } casos[] = {
        {"Fluxo", "0", Qt::black}, {"Pressão", "2", Qt::blue}, {"Temperatura", "0", Qt::black}};
    ASSERT_EQ(f->lvwParametro->topLevelItemCount(), 3);
    // Entries are compared by position, so the order of the parameters in the list is checked as
    // well.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(casos[i].parametro);
        QTreeWidgetItem* item = f->lvwParametro->topLevelItem(i);
        EXPECT_EQ(item->text(0), QString::fromUtf8(casos[i].parametro));
        EXPECT_EQ(item->text(1), casos[i].n);
        EXPECT_EQ(item->foreground(0).color(), QColor(casos[i].cor));
        EXPECT_EQ(item->foreground(1).color(), QColor(casos[i].cor));
    }
}

TEST_F(DeviationWizard, EnterChoosesInTheListsAndBreaksTheLineInTheWordingEscGoesBack) {
    auto f = Abre(3, "Válvula");
    Clica(f->lvwParametro, "Fluxo");
    // Return and the keypad's Enter are separate keys in Qt, so both are tried on the lists.
    QTest::keyClick(f->lvwParametro, Qt::Key_Return);
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{1});
    QTest::keyClick(f->lvwPalavraGuia, Qt::Key_Escape);
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{0});
    QTest::keyClick(f->lvwParametro, Qt::Key_Enter);
    Clica(f->lvwPalavraGuia, "Menos");
    QTest::keyClick(f->lvwPalavraGuia, Qt::Key_Return);
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{2});
    // The new text has to follow the default wording; with the cursor elsewhere the line break
    // would split it.
    f->txtDesvioPerigo->moveCursor(QTextCursor::End);
    QTest::keyClick(f->txtDesvioPerigo, Qt::Key_Return);
    QTest::keyClicks(f->txtDesvioPerigo, "na linha");
    EXPECT_EQ(f->txtDesvioPerigo->toPlainText(), "Fluxo Menos\nna linha");
    EXPECT_FALSE(f->pbEfetuouOperacao);
    EXPECT_TRUE(f->isVisible());
    // Escape steps back from 3 to 2 and from 2 to 1, and on step 1 it closes the wizard as
    // rejected. The typed wording is dropped without setting the flag.
    QTest::keyClick(f->txtDesvioPerigo, Qt::Key_Escape);
    EXPECT_EQ(AbasVisiveis(*f), QList<int>{1});
    QTest::keyClick(f->lvwPalavraGuia, Qt::Key_Escape);
    QTest::keyClick(f->lvwParametro, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(f->pbEfetuouOperacao);
}

// The wording box works with bare line feeds; the cell's text keeps CR LF, as every other cell
// text and as the worksheet's own editor writes it, so a deviation gone through the wizard
// unchanged reads back the same.
TEST_F(DeviationWizard, TheWordingGoesBackWithTheCellsLineBreaks) {
    auto f = Abre(3, "Bomba", "Pressão", "Mais", "Pressão alta\r\nna descarga");
    f->activateWindow();
    // Keyboard focus is settled once the window is active, so the test waits for that before it
    // looks at the focused control.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    ASSERT_EQ(f->focusWidget(), f->txtDesvioPerigo);
    EXPECT_EQ(f->txtDesvioPerigo->toPlainText(), "Pressão alta\nna descarga");
    f->txtDesvioPerigo->moveCursor(QTextCursor::End);
    QTest::keyClick(f->txtDesvioPerigo, Qt::Key_Return);
    QTest::keyClicks(f->txtDesvioPerigo, "e na bomba");
    f->cmdProximo->click();
    EXPECT_TRUE(f->pbEfetuouOperacao);
    // The break that was already in the cell and the one just typed both come back as CR LF.
    // Comparing as std::string makes the control characters visible in a failure message.
    EXPECT_EQ(f->psDesvioPerigoDesc.toStdString(), "Pressão alta\r\nna descarga\r\ne na bomba");

    // The second wizard is confirmed without typing, so the conversion to bare line feeds and back
    // has to cancel out.
    auto g = Abre(3, "Bomba", "Pressão", "Mais", "Pressão alta\r\nna descarga");
    g->cmdProximo->click();
    EXPECT_EQ(g->psDesvioPerigoDesc.toStdString(), "Pressão alta\r\nna descarga");
}

// What the wizard shows after a key: the step and the control with the focus ("abas": the tab
// strip), the entry selected in the step's list, or "aceito"/"cancelado" once it has closed.
QString Estado(const frmGuiasHazopPalavraGuia& f) {
    if (!f.isVisible())
        return f.result() == QDialog::Accepted ? "aceito" : "cancelado";
    // The tab index counts from 0 and the steps from 1, hence the added 1 in the text below.
    const int passo = f.tabGuias->currentIndex();
    QString foco = f.focusWidget() ? f.focusWidget()->objectName() : QString("nenhum");
    // QTabWidget creates its tab strip itself, so the strip is recognised by its pointer and given
    // a readable name here.
    if (f.focusWidget() == f.tabGuias->tabBar())
        foco = "abas";
    QString s = QString("%1 %2").arg(passo + 1).arg(foco);
    // Step 3 has no list, so its state ends after the control, as in "3 txtDesvioPerigo".
    if (passo < 2) {
        const QTreeWidget* lista = passo == 0 ? f.lvwParametro : f.lvwPalavraGuia;
        const QList<QTreeWidgetItem*> sel = lista->selectedItems();
        s += " [" + (sel.isEmpty() ? QString() : sel.first()->text(0)) + "]";
    }
    return s;
}

// Keys as a user presses them, one after another on the control that has the focus; each step
// gives its list (its text box at the last step) the focus, and Enter runs Próximo only from
// the lists: from the tab strip and Anterior it moves on, from Próximo it presses it.
TEST_F(DeviationWizard, EachStepFocusesItsListAndOnlyEnterInAListMovesOn) {
    const QStringList semDesvio{"3", "Válvula", "", "", ""};
    const QStringList comDesvio{"3", "Bomba", "Pressão", "Mais", "Pressão alta"};
    const QStringList parametro{"12", "Válvula", "", "", ""};
    const QStringList palavra{"8", "Bomba", "Pressão", "Mais", "Pressão alta"};
    // A case reads as start, first focus, keys, expected state. "End Up Enter" selects
    // "Temperatura", moves up to "Pressão" and goes on to step 2, where nothing is selected yet:
    // "2 lvwPalavraGuia []". "Home Tab Tab Enter" reaches the same state through the button, since
    // the focus passes Anterior and lands on Próximo, which Enter presses. "Home Tab Enter" stops
    // at "1 cmdProximo [Fluxo]", because Enter on Anterior just moves the focus on.
    const struct {
        QStringList abre; // pCampo, item, parameter, guide word, deviation
        const char* onde; // the control focused first; none: as the wizard opens
        const char* teclas;
        const char* esperado;
    } casos[] = {
        // Step 1.
        {semDesvio, "", "", "1 lvwParametro []"},
        {semDesvio, "", "Home", "1 lvwParametro [Fluxo]"},
        {semDesvio, "", "Down", "1 lvwParametro [Fluxo]"},
        {semDesvio, "", "Home Down", "1 lvwParametro [Pressão]"},
        {semDesvio, "", "End", "1 lvwParametro [Temperatura]"},
        {semDesvio, "", "End Up Enter", "2 lvwPalavraGuia []"},
        {semDesvio, "", "Home Tab", "1 cmdAnterior [Fluxo]"},
        {semDesvio, "", "Home Tab Enter", "1 cmdProximo [Fluxo]"},
        {semDesvio, "", "Home Tab Tab Tab", "1 abas [Fluxo]"},
        {semDesvio, "", "Home Tab Tab Tab Enter", "1 lvwParametro [Fluxo]"},
        {semDesvio, "", "Home Backtab Enter Enter", "2 lvwPalavraGuia []"},
        {semDesvio, "abas", "Enter", "1 lvwParametro []"},
        {semDesvio, "abas", "Enter Down", "1 lvwParametro [Fluxo]"},
        {semDesvio, "cmdAnterior", "Enter", "1 cmdProximo []"},
        {semDesvio, "", "Home Tab Tab Enter", "2 lvwPalavraGuia []"},
        // Step 2, reached by keys.
        {semDesvio, "", "Home Enter Home", "2 lvwPalavraGuia [Mais]"},
        {semDesvio, "", "Home Enter Down", "2 lvwPalavraGuia [Mais]"},
        {semDesvio, "", "Home Enter Down Down", "2 lvwPalavraGuia [Menos]"},
        {semDesvio, "", "Home Enter Tab", "2 cmdAnterior []"},
        {semDesvio, "", "Home Enter Home Backtab", "2 abas [Mais]"},
        {semDesvio, "", "Home Enter Home Backtab Enter", "2 lvwPalavraGuia [Mais]"},
        {semDesvio, "", "Home Enter Home Tab Enter", "2 cmdProximo [Mais]"},
        {semDesvio, "", "Home Enter Esc", "1 lvwParametro [Fluxo]"},
        {semDesvio, "", "Home Enter Home Enter", "3 txtDesvioPerigo"},
        // Step 3: the text box; Especificar... and Anterior are not pressed by Enter.
        {semDesvio, "", "Home Enter Home Enter Tab", "3 cmdAnterior"},
        {semDesvio, "", "Home Enter Home Enter Tab Enter", "3 cmdProximo"},
        {semDesvio, "", "Home Enter Home Enter Backtab", "3 cmdEspecificarPalavraGuia"},
        {semDesvio, "", "Home Enter Home Enter Backtab Enter", "3 txtDesvioPerigo"},
        {semDesvio, "", "Home Enter Home Enter Esc", "2 lvwPalavraGuia [Mais]"},
        {comDesvio, "", "", "3 txtDesvioPerigo"},
        {comDesvio, "", "Tab Tab Tab Enter", "3 cmdEspecificarParametro"},
        {comDesvio, "cmdEspecificarParametro", "Enter", "3 cmdEspecificarPalavraGuia"},
        {comDesvio, "", "Esc", "2 lvwPalavraGuia []"},
        {comDesvio, "", "Esc Esc Home Enter", "2 lvwPalavraGuia []"},
        // The Parâmetro column: step 1 alone, finished from its list.
        {parametro, "", "", "1 lvwParametro []"},
        {parametro, "", "End", "1 lvwParametro [Temperatura]"},
        {parametro, "abas", "Enter", "1 lvwParametro []"},
        {parametro, "", "End Tab Enter", "1 cmdProximo [Temperatura]"},
        {parametro, "", "End Enter", "aceito"},
        // The Palavra-Guia column: step 2 alone.
        {palavra, "", "", "2 lvwPalavraGuia []"},
        {palavra, "", "End", "2 lvwPalavraGuia [Nenhum]"},
        {palavra, "abas", "Enter", "2 lvwPalavraGuia []"},
        {palavra, "", "End Backtab Enter", "2 lvwPalavraGuia [Nenhum]"},
        {palavra, "", "End Enter", "aceito"},
        {palavra, "", "Esc Esc", "cancelado"},
    };
    // Qt reports Shift+Tab as its own key with the Shift modifier set, so Backtab carries both.
    const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> teclas{
        {"Home", {Qt::Key_Home, {}}},  {"End", {Qt::Key_End, {}}},
        {"Down", {Qt::Key_Down, {}}},  {"Up", {Qt::Key_Up, {}}},
        {"Tab", {Qt::Key_Tab, {}}},    {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Esc", {Qt::Key_Escape, {}}}, {"Enter", {Qt::Key_Return, {}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << c.abre.join('/').toStdString() << " " << c.onde << ": " << c.teclas);
        // Each case opens its own wizard, so neither focus nor selection carries over from the one
        // before.
        auto f = Abre(c.abre[0].toInt(), c.abre[1], c.abre[2], c.abre[3], c.abre[4]);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        // An empty name leaves the focus where the opening wizard put it, which is itself what
        // several cases check.
        if (*c.onde) {
            QWidget* alvo =
                QString(c.onde) == "abas" ? f->tabGuias->tabBar() : f->findChild<QWidget*>(c.onde);
            ASSERT_NE(alvo, nullptr);
            alvo->setFocus();
        }
        // Skipping empty parts turns an empty key list into no key presses, so the state right
        // after opening is compared.
        for (const QString& t : QString(c.teclas).split(' ', Qt::SkipEmptyParts)) {
            // A key sent after the wizard has closed would prove nothing, so the case stops if one
            // is left over.
            ASSERT_TRUE(f->isVisible()) << t.toStdString();
            ASSERT_NE(f->focusWidget(), nullptr) << t.toStdString();
            // The focused control is looked up again for each key because the key before may have
            // moved the focus or changed the step.
            QTest::keyClick(f->focusWidget(), teclas[t].first, teclas[t].second);
        }
        EXPECT_EQ(Estado(*f).toStdString(), c.esperado);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.lastPrompt().toStdString();
        // A stray message is reported for its own case and then removed, so that the following
        // cases do not fail because of it.
        ui.messages.clear();
    }
}

// The wizard reached from the worksheet window, as the user clicks its cells.
class DeviationWizardOnTheWorksheet : public DeviationSheet {
protected:
    void SetUp() override {
        DeviationSheet::SetUp();
        if (HasFatalFailure())
            return;
        // Installs the real wizard window as the deviation wizard, so a click on the sheet opens
        // the form itself; TearDown removes it again.
        InstalaJanelasHazop();
        form = std::make_unique<frmCadItens>();
        form->psPkeySetor = setor;
        form->Carrega();
        qint16 row = 0;
        ASSERT_TRUE(form->NovoItem(row, true));
        grade = form->flxItem;
        grade->jvk_SetValue(row, qint16(cItem), "Bomba");
        // Saving here makes the sheet start out as saved, which the test of a cancelled wizard
        // depends on.
        ASSERT_TRUE(form->SalvaItens());
    }
    void TearDown() override {
        mod_HazopPalavraGuia::InstalaAssistenteDesvio({});
        // The form goes before the base fixture is torn down. The grid pointer was borrowed from
        // the form and must not be used after this.
        form.reset();
        DeviationSheet::TearDown();
    }
    void Clique(int row, int col) {
        qint16 r = qint16(row);
        qint16 c = qint16(col);
        QString texto = grade->jvk_GetValue(r, c);
        // Sends the grid's click signal with the cell's current text, so the whole route from the
        // window to the wizard runs without needing the cell's position on screen.
        emit grade->jvkClickFlx(r, c, texto);
    }

    std::unique_ptr<frmCadItens> form;
    CelvixLib::Celvix* grade = nullptr;
};

TEST_F(DeviationWizardOnTheWorksheet, AFinishedWizardFillsTheRowAndLeavesTheSheetUnsaved) {
    // The script has to be queued before the click, because it runs when the dialog opens. The
    // cast to a reference throws if some other dialog appears.
    ui.dialogScripts.push_back([](QDialog& d) {
        auto& f = dynamic_cast<frmGuiasHazopPalavraGuia&>(d);
        f.cmdAnterior->click(); // cancelled
        return f.result();
    });
    Clique(1, cDesvio);
    EXPECT_EQ(ui.dialogs, QList<QString>{"frmGuiasHazopPalavraGuia"});
    // A cancelled wizard must not mark the sheet as changed, and the deviation cell still has no
    // key.
    EXPECT_TRUE(form->bItensSalvos());
    EXPECT_EQ(grade->jvk_GetHideValue(1, qint16(cDesvio)), "");

    ui.dialogScripts.push_back([](QDialog& d) {
        auto& f = dynamic_cast<frmGuiasHazopPalavraGuia&>(d);
        EXPECT_EQ(f.psItemDesc, "Bomba");
        Clica(f.lvwParametro, "Pressão");
        f.cmdProximo->click();
        Clica(f.lvwPalavraGuia, "Mais");
        f.cmdProximo->click();
        // The third click confirms the default wording on step 3, after the clicks that left steps
        // 1 and 2.
        f.cmdProximo->click();
        return f.result();
    });
    Clique(1, cDesvio);
    EXPECT_FALSE(form->bItensSalvos());
    EXPECT_EQ(grade->jvk_GetValue(1, qint16(cParametro)), "Pressão");
    EXPECT_EQ(grade->jvk_GetValue(1, qint16(cPalavra)), "Mais");
    EXPECT_EQ(grade->jvk_GetValue(1, qint16(cDesvio)), "Pressão Mais");
    // The first argument is empty because the cell had no hidden value before the wizard ran; the
    // key holds just the chosen parameter and guide word.
    EXPECT_EQ(grade->jvk_GetHideValue(1, qint16(cDesvio)), Chave("", "Pressão", "Mais"));
    ASSERT_TRUE(form->SalvaItens());
    // Saving the sheet carries the two texts from the cell's hidden key into their own table,
    // where exactly one row is expected.
    EXPECT_EQ(Db().GetField("count(*)", "GuiaDesvioPerigo",
                            "gudp_guia_parametro = 'Pressão' and gudp_guia_PalavraGuia = 'Mais'"),
              "1");

    // A click outside the three columns opens nothing.
    ui.dialogs.clear();
    Clique(1, cItem);
    EXPECT_TRUE(ui.dialogs.isEmpty());
}

TEST_F(DeviationWizardOnTheWorksheet, ANewLastRowOffersToContinueTheItem) {
    ui.messageAnswers.push_back(zk::ui::vbYes);
    qint16 r = 1;
    qint16 c = 1;
    // Starts as true so that the false below can only come from the handler, which adds the row
    // itself and tells the grid not to go on.
    bool continua = true;
    emit grade->jvkLastRow(r, c, continua);
    EXPECT_FALSE(continua);
    // The three rows are the header, the saved item and the row just added.
    ASSERT_EQ(grade->jvk_Rows(), 3);
    EXPECT_EQ(ui.lastPrompt(), "Existem mais parâmetros e/ou palavras-guia para o item anterior ?");
    EXPECT_EQ(grade->jvk_GetValue(2, qint16(cItem)), "Bomba");
    EXPECT_EQ(grade->jvk_GetValue(2, 0), "2");
    qint16 row = 0;
    qint16 col = 0;
    grade->jvk_ReturnPosition(row, col);
    // The cursor ends on the new row in the first column after the row number, ready for typing.
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 1);
}

} // namespace
