/*
 * Drives the summary window with key and mouse events and compares it with the estu_sumario
 * column. Each test runs on a study freshly made in SetUp. The lambda given to Abre acts while the
 * window is open, and the column is read after ShowModal returns.
 */
#include "wizard/forms/frmCadSumario.h"
#include "tests/wizard/EstudoCriado.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class StudySummary : public zk::test::EstudoCriado {
protected:
    void SetUp() override {
        EstudoCriado::SetUp();
        Cria(zk::test::DefinicaoHazop());
    }
    frmCadSumario& Abre(const std::function<void(frmCadSumario&)>& acao) {
        return EstudoCriado::Abre(form_, acao);
    }
    std::unique_ptr<frmCadSumario> form_;
};

TEST_F(StudySummary, SavesTheTextAndStoresABlankOneAsNull) {
    QString longo;
    while (longo.size() < 10000)
        longo += "Sumário d'estudo; 'citação'\n";
    // The text has 28 characters, so 358 copies reach 10,024 and the cut leaves 10,000, ending in
    // "Sumá".
    longo.truncate(10000);
    const struct {
        const char* nome;
        QString texto;
        QVariant guardado;
    } casos[] = {
        {"apostrophes and 10,000 characters", longo, longo},
        {"short", "Resumo", "Resumo"},
        {"blanked", "   ", QVariant()},
        {"emptied", "", QVariant()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Abre([&](frmCadSumario& f) {
            f.txtSumario->setPlainText(c.texto);
            QTest::mouseClick(f.cmdSalvar, Qt::LeftButton);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(Coluna("estu_sumario"), c.guardado);
        // A Null reads back as an invalid QVariant, whose toString() is empty, so the reopened box
        // must be empty for both blank cases.
        Abre([&](frmCadSumario& f) {
            EXPECT_EQ(f.txtSumario->toPlainText(), c.guardado.toString());
            QTest::keyClick(f.txtSumario, Qt::Key_Escape);
            EXPECT_FALSE(f.isVisible());
        });
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(StudySummary, AFailedSaveKeepsTheTextAndTheStoredSummary) {
    ASSERT_TRUE(Db().sqlExec("update Estudo set estu_sumario = 'Anterior'"));
    // The trigger comes after the update above, because it would abort that one too. From here on
    // every update of estu_sumario fails.
    ASSERT_TRUE(Db().sqlExec("create trigger somente_leitura before update of estu_sumario on "
                             "Estudo begin select raise(abort, 'somente leitura'); end"));
    Abre([](frmCadSumario& f) {
        f.txtSumario->setPlainText("Novo sumário");
        QTest::mouseClick(f.cmdSalvar, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.txtSumario->toPlainText(), "Novo sumário");
        QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
    });
    EXPECT_EQ(ui.messages.size(), 1); // the data layer's box
    EXPECT_EQ(Coluna("estu_sumario"), "Anterior");
}

TEST_F(StudySummary, FecharDiscardsTheTyping) {
    Abre([](frmCadSumario& f) {
        f.txtSumario->setPlainText("Descartado");
        QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
    });
    EXPECT_FALSE(Coluna("estu_sumario").isValid());
}

} // namespace
