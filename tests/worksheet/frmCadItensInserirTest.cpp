/*
 * Tests the prompt that asks for an item's new position and the viewer that shows a field's
 * previous and new text. Each test sets the form's public fields, calls show, sends input to the
 * controls and then reads the outcome from the form. Every table row or key gets a fresh form, so
 * no result carries over to the next.
 */
#include "worksheet/forms/frmCadItensInserir.h"
#include "data/cls_Estudo.h"
#include "tests/support/ZuvFixture.h"
#include "worksheet/forms/frmCadItensInfoConteudoRevisao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using zk::test::ZuvFixture;

class ItemPositionPrompt : public ZuvFixture {};

TEST_F(ItemPositionPrompt, AcceptsOnlyAPositiveNumberOtherThanTheCurrentPosition) {
    // The current position is 7, so "7" is refused although it is a positive number. Blanks around
    // " 12 " are ignored, and "40000", above the signed 16-bit maximum of 32767, is refused as
    // well.
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"3", true},    {" 12 ", true}, {"7", false},  {"", false},
        {"abc", false}, {"0", false},   {"-2", false}, {"40000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.messages.clear();
        frmCadItensInserir form;
        form.psTitle = "Posição Atual: 7";
        form.piPosicaoAtual = 7;
        form.show();
        EXPECT_EQ(form.windowTitle(), "Posição Atual: 7");
        EXPECT_EQ(form.txtPosicao->text(), "7");
        // The caption is shown whole.
        EXPECT_GE(form.SSPanel4->width(), form.SSPanel4->sizeHint().width());
        EXPECT_GE(form.SSPanel4->height(), form.SSPanel4->sizeHint().height());
        form.txtPosicao->setText(c.typed);
        QTest::mouseClick(form.cmdOK, Qt::LeftButton);
        EXPECT_EQ(form.pbEfetuouOperacao, c.accepted);
        // Acceptance closes the window and refusal keeps it open for another try, so visibility is
        // the opposite of the result.
        EXPECT_EQ(form.isVisible(), !c.accepted);
        if (c.accepted)
            EXPECT_EQ(form.piNovaPosicao, QString(c.typed).trimmed().toInt());
        else
            EXPECT_EQ(ui.lastPrompt(), "Posição Inválida.");
    }
    frmCadItensInserir form;
    form.show();
    // A number is typed before cancelling, to show that Cancel does not count as a completed
    // operation even with the box filled.
    form.txtPosicao->setText("2");
    QTest::mouseClick(form.cmdCancelar, Qt::LeftButton);
    EXPECT_FALSE(form.pbEfetuouOperacao);
}

TEST_F(ItemPositionPrompt, RevisionViewerShowsThePreviousTextOrNothing) {
    frmCadItensInfoConteudoRevisao form;
    form.psCampo = "Causas";
    form.psItemConteudo = "novo";
    // No stored content has this key, so the previous text must come out empty.
    form.psPkeyItemConteudoRevisaoAnterior = "inexistente";
    form.show();
    EXPECT_EQ(form.panCampo->text(), "Causas");
    EXPECT_EQ(form.txtConteudoNovo->toPlainText(), "novo");
    EXPECT_TRUE(form.txtConteudoAnterior->toPlainText().isEmpty());
    EXPECT_TRUE(form.txtConteudoAnterior->isReadOnly());
}

// The viewer only shows: Enter and Esc close it from whichever control holds the focus.
TEST_F(ItemPositionPrompt, RevisionViewerClosesOnEnterAndEscFromEveryControl) {
    // Return is the main key and Enter the one on the keypad; Qt reports them as different keys,
    // so both are tried.
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << tecla << " control " << i);
            frmCadItensInfoConteudoRevisao form;
            form.psItemConteudo = "novo";
            form.show();
            form.activateWindow();
            QWidget* controles[] = {form.txtConteudoNovo, form.txtConteudoAnterior, form.cmdOK};
            controles[i]->setFocus();
            // Makes sure the control really took the focus, or the run would not cover the case
            // named in its trace.
            ASSERT_EQ(form.focusWidget(), controles[i]);
            QTest::keyClick(controles[i], tecla);
            EXPECT_FALSE(form.isVisible());
            // Enter must close the window without first adding a line break to the text box.
            EXPECT_EQ(form.txtConteudoNovo->toPlainText(), "novo");
        }
}

} // namespace
