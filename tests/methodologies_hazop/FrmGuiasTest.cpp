/*
 * Checks the window that fills a study cell from guide entries, covering which banks it offers,
 * where a double-clicked entry lands in the text, and what the caller gets back. Abre sets the
 * cell's fields on a new form, queues the test's action as the dialog script and shows the form
 * modally, so the action runs before Abre returns. The result is then read from psTexto and
 * pbEfetuouOperacao on the closed form.
 */
#include "methodologies/hazop/forms/frmGuias.h"
#include "tests/methodologies_hazop/GuiasHazopEstudo.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>

namespace {

using zk::test::DuploClique;
using zk::test::Entradas;

class StudyGuidePicker : public zk::test::GuiasHazopEstudo {
protected:
    // Opens the picker on a cell as the dispatcher does; acao drives it.
    frmGuias& Abre(int pCampo, int tipoCampo, const QString& texto,
                   const std::function<void(frmGuias&)>& acao) {
        // The form is kept in a member so that the returned reference outlives the window. The
        // next call replaces it and leaves earlier references dangling.
        form_ = std::make_unique<frmGuias>();
        form_->pCampo = pCampo;
        form_->psPkeyCampo = Coluna(tipoCampo);
        form_->psTexto = texto;
        ui.dialogScripts.push_back([acao](QDialog& dlg) {
            acao(static_cast<frmGuias&>(dlg));
            // Returns the result the form itself set, so the button or key used in the action
            // decides how the dialog ends.
            return dlg.result();
        });
        zk::ui::ShowModal(*form_);
        return *form_;
    }
    static void Caret(frmGuias& f, int inicio, int selecao = 0) {
        QTextCursor c = f.txtDescricao->textCursor();
        // The first call sets the anchor and the second moves only the caret. On "abcd", start 1
        // and length 2 select "bc".
        c.setPosition(inicio);
        c.setPosition(inicio + selecao, QTextCursor::KeepAnchor);
        f.txtDescricao->setTextCursor(c);
    }

    std::unique_ptr<frmGuias> form_;
};

TEST(StudyGuidePickerOperations, NameTheColumnEachMenuOperationServes) {
    // pCampo goes from 1 to 3, so it cannot be worked out from the operation number. Numbers just
    // outside the range give no value.
    const struct {
        int operacao;
        int pCampo;
        int tipoCampo;
    } casos[] = {{99, 1, 3}, {100, 3, 4}, {101, 4, 5}};
    for (const auto& c : casos) {
        const auto op = frmGuias::DaOperacao(c.operacao);
        ASSERT_TRUE(op.has_value()) << c.operacao;
        EXPECT_EQ(op->pCampo, c.pCampo);
        EXPECT_EQ(op->tipoCampo, c.tipoCampo);
    }
    EXPECT_FALSE(frmGuias::DaOperacao(98).has_value());
    EXPECT_FALSE(frmGuias::DaOperacao(102).has_value());
}

TEST_F(StudyGuidePicker, OffersParametersAndGuideWordsForTheDeviationColumn) {
    // The f inside the action is the parameter; the outer reference is not bound until Abre
    // returns.
    frmGuias& f = Abre(1, TipoCampoHazop::DesvioPerigo, "", [&](frmGuias& f) {
        EXPECT_EQ(f.panGuia1->text(), "Parâmetro");
        EXPECT_EQ(f.panGuia2->text(), "Palavra - Guia");
        EXPECT_TRUE(f.fraGuia2->isVisible());
        EXPECT_EQ(Entradas(*f.lvwGuia1), parametros);
        EXPECT_EQ(Entradas(*f.lvwGuia2), palavrasGuia);
        DuploClique(*f.lvwGuia1, "Pressão");
        DuploClique(*f.lvwGuia2, "Mais");
        // After an insertion the caret stands at the end and the text has the focus, so the user
        // can go on typing.
        EXPECT_EQ(f.txtDescricao->textCursor().position(), f.txtDescricao->toPlainText().size());
        EXPECT_EQ(f.focusWidget(), f.txtDescricao);
        QTest::mouseClick(f.cmdRetorna, Qt::LeftButton);
    });
    EXPECT_TRUE(f.pbEfetuouOperacao);
    EXPECT_EQ(f.psTexto, "Pressão Mais ");
}

TEST_F(StudyGuidePicker, EndsEachCauseOrEventWithItsOwnParagraph) {
    // An entry taken from the list is followed by a space and a blank line, so two causes stay
    // apart. Text typed by hand comes back exactly as typed, which shows that the ending belongs
    // to the insertion and not to the return.
    const struct {
        int pCampo;
        int tipoCampo;
        const char* titulo;
    } casos[] = {{3, TipoCampoHazop::Causas, "Banco de Causas"},
                 {4, TipoCampoHazop::Eventos, "Banco de Eventos e Consequências"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        frmGuias& f = Abre(c.pCampo, c.tipoCampo, "", [&](frmGuias& f) {
            EXPECT_EQ(f.panGuia1->text(), QString::fromUtf8(c.titulo));
            EXPECT_FALSE(f.fraGuia2->isVisible());
            if (c.pCampo == 3) {
                EXPECT_EQ(Entradas(*f.lvwGuia1), causas);
                DuploClique(*f.lvwGuia1, "Falha da bomba");
                DuploClique(*f.lvwGuia1, "Erro d'operação");
            } else { // no event in the study: the text is typed by hand
                EXPECT_EQ(f.lvwGuia1->topLevelItemCount(), 0);
                f.txtDescricao->insertPlainText("Incêndio");
            }
            QTest::mouseClick(f.cmdRetorna, Qt::LeftButton);
        });
        EXPECT_TRUE(f.pbEfetuouOperacao);
        EXPECT_EQ(f.psTexto,
                  c.pCampo == 3 ? "Falha da bomba \r\n\r\nErro d'operação \r\n\r\n" : "Incêndio");
    }
}

TEST_F(StudyGuidePicker, InsertsAtTheCaretTheUserPlaced) {
    // The entry goes in at the caret or replaces the selection, but the space is added at the end
    // of the whole text: "abcd" with the caret at 2 gives "abMaiscd ". A start of -1 leaves the
    // caret alone, and the entry is then appended. In the last case position 7 is the end of
    // "Linha 1", and the line break must come back as \r\n.
    const struct {
        const char* nome;
        const char* texto;
        int inicio;
        int selecao;
        const char* esperado;
    } casos[] = {
        {"caret never placed", "abcd", -1, 0, "abcdMais "},
        {"caret after two characters", "abcd", 2, 0, "abMaiscd "},
        {"middle two selected", "abcd", 1, 2, "aMaisd "},
        {"caret at the end", "abcd", 4, 0, "abcdMais "},
        {"cell text over two lines", "Linha 1\r\nLinha 2", 7, 0, "Linha 1Mais\r\nLinha 2 "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        frmGuias& f =
            Abre(1, TipoCampoHazop::DesvioPerigo, QString::fromUtf8(c.texto), [&](frmGuias& f) {
                if (c.inicio >= 0)
                    Caret(f, c.inicio, c.selecao);
                DuploClique(*f.lvwGuia2, "Mais");
                QTest::mouseClick(f.cmdRetorna, Qt::LeftButton);
            });
        EXPECT_EQ(f.psTexto, QString::fromUtf8(c.esperado));
    }
}

TEST_F(StudyGuidePicker, CancelAfterInsertionsLeavesTheCallersText) {
    // Both ways out must drop the two insertions. Esc is sent to the text box, so it has to close
    // the window from there too.
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancelar");
        frmGuias& f = Abre(3, TipoCampoHazop::Causas, "Texto\r\nda célula", [&](frmGuias& f) {
            DuploClique(*f.lvwGuia1, "entupimento");
            DuploClique(*f.lvwGuia1, "Válvula fechada");
            if (esc)
                QTest::keyClick(f.txtDescricao, Qt::Key_Escape);
            else
                QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_FALSE(f.pbEfetuouOperacao);
        EXPECT_EQ(f.psTexto, "Texto\r\nda célula");
    }
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmGuias&>(dlg);
        DuploClique(*f.lvwGuia1, "entupimento");
        QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
        return dlg.result();
    });
    // The static call reports a cancel as no value, which a caller can tell apart from an accepted
    // text that is empty or unchanged.
    EXPECT_EQ(frmGuias::Mostra(3, Coluna(TipoCampoHazop::Causas), "x"), std::nullopt);
}

} // namespace
