#include "methodologies/pha/forms/frmEstudoGuiasPHA.h"
#include "methodologies/pha/forms/frmGuiasPHA.h"
#include "tests/methodologies_hazop/GuiasHazopEstudo.h"
#include "tests/methodologies_pha/PhaStudy.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace tc = TipoCampoPHA;
using zk::test::DuploClique;
using zk::test::Entradas;

// A PHA study with the combined hazard / event column, causes and consequences, whose banks
// were typed in no particular order.
class PhaGuidePicker : public zk::test::PhaStudy {
protected:
    void SetUp() override {
        PhaStudy::SetUp();
        Cria({tc::Numero, tc::PerigoEvento, tc::Causas, tc::Consequencias});
    }
    void Cria(const QList<int>& tipos) {
        DefinicaoEstudo def = Definicao(tipos);
        def.guias[tc::GuiaCausas] = {"Zinco", "água", "Bomba"};
        def.guias[tc::GuiaConsequencias] = {"Y", "X"};
        ASSERT_TRUE(mod_PHA::CriaEstudo(def, false, false, false, 3));
        gEstudo->SetEstudoAtual(3);
    }
    // Opens the picker on a cell as the dispatcher does; acao drives it.
    frmGuiasPHA& Abre(int pCampo, const QString& texto,
                      const std::function<void(frmGuiasPHA&)>& acao) {
        form_ = std::make_unique<frmGuiasPHA>();
        form_->pCampo = pCampo;
        form_->psTexto = texto;
        ui.dialogScripts.push_back([acao](QDialog& dlg) {
            acao(static_cast<frmGuiasPHA&>(dlg));
            return dlg.result();
        });
        zk::ui::ShowModal(*form_);
        return *form_;
    }
    static void Caret(frmGuiasPHA& f, int inicio, int selecao = 0) {
        QTextCursor c = f.txtDescricao->textCursor();
        c.setPosition(inicio);
        c.setPosition(inicio + selecao, QTextCursor::KeepAnchor);
        f.txtDescricao->setTextCursor(c);
    }
    // What the viewer of a bank lists.
    QStringList Visor(int peTipoGuia) {
        frmEstudoGuiasPHA form;
        form.peTipoGuia = peTipoGuia;
        QStringList lista;
        ui.dialogScripts.push_back([&lista](QDialog& dlg) {
            lista = Entradas(*static_cast<frmEstudoGuiasPHA&>(dlg).lvwGuia);
            return int(QDialog::Rejected);
        });
        zk::ui::ShowModal(form);
        EXPECT_EQ(form.windowTitle(), "Guias Presentes no Estudo");
        return lista;
    }

    std::unique_ptr<frmGuiasPHA> form_;
};

TEST_F(PhaGuidePicker, InsertsEachEntryFollowedByAnEmptyLine) {
    const struct {
        const char* nome;
        const char* texto;
        int inicio; // -1: the caret never placed
        int selecao;
        QStringList entradas;
        const char* esperado;
    } casos[] = {
        {"caret at 0", "abc", 0, 0, {"X"}, "abcX\r\n\r\n"},
        {"X then Y on an empty text", "", -1, 0, {"X", "Y"}, "X\r\n\r\nY\r\n\r\n"},
        {"caret after ab", "abcd", 2, 0, {"X"}, "abXcd\r\n\r\n"},
        {"bc selected", "abcd", 1, 2, {"X"}, "aXd\r\n\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        frmGuiasPHA& f = Abre(tc::GuiaConsequencias, c.texto, [&](frmGuiasPHA& f) {
            EXPECT_EQ(f.panGuia1->text(), "Consequências");
            if (c.inicio >= 0)
                Caret(f, c.inicio, c.selecao);
            for (const QString& e : c.entradas)
                DuploClique(*f.lvwGuia1, e);
            EXPECT_EQ(f.txtDescricao->textCursor().position(),
                      f.txtDescricao->toPlainText().size());
            EXPECT_EQ(f.focusWidget(), f.txtDescricao);
            QTest::mouseClick(f.cmdRetorna, Qt::LeftButton);
        });
        EXPECT_TRUE(f.pbEfetuouOperacao);
        EXPECT_EQ(f.psTexto, QString::fromUtf8(c.esperado));
    }
}

TEST_F(PhaGuidePicker, CancelarAndEscKeepTheCallersText) {
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancelar");
        frmGuiasPHA& f = Abre(tc::GuiaConsequencias, "Texto\r\nda célula", [&](frmGuiasPHA& f) {
            DuploClique(*f.lvwGuia1, "X");
            if (esc)
                QTest::keyClick(f.txtDescricao, Qt::Key_Escape);
            else
                QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_FALSE(f.pbEfetuouOperacao);
        EXPECT_EQ(f.psTexto, "Texto\r\nda célula");
    }
    EXPECT_EQ(frmGuiasPHA::Mostra(tc::GuiaCausas, "x"), std::nullopt);
}

TEST_F(PhaGuidePicker, ListsEachBankByItsTextInPortugueseOrder) {
    const struct {
        int pCampo;
        const char* titulo;
        QStringList esperado;
    } casos[] = {
        {tc::GuiaPerigoEvento, "Perigo / Evento Indesejável", {"Liberação de GLP"}},
        {tc::GuiaCausas, "Causas", {"água", "Bomba", "Zinco"}},
        {tc::GuiaConsequencias, "Consequências", {"X", "Y"}},
        // The study has neither the hazard nor the event column.
        {tc::GuiaPerigo, "Perigo", {}},
        {tc::GuiaEvento, "Evento Indesejável", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        Abre(c.pCampo, "", [&](frmGuiasPHA& f) {
            EXPECT_EQ(f.windowTitle(), "Guias para PHA");
            EXPECT_EQ(f.panGuia1->text(), QString::fromUtf8(c.titulo));
            EXPECT_EQ(Entradas(*f.lvwGuia1), c.esperado);
            f.reject();
        });
    }
    EXPECT_EQ(Visor(1), QStringList{"Liberação de GLP"});
    EXPECT_EQ(Visor(2), QStringList({"água", "Bomba", "Zinco"}));
    EXPECT_EQ(Visor(3), QStringList({"X", "Y"}));
    EXPECT_EQ(Visor(4), QStringList{});
}

class PhaStudyGuideViewer : public PhaGuidePicker {
protected:
    void SetUp() override { PhaStudy::SetUp(); }
};

TEST_F(PhaStudyGuideViewer, ListsNothingForTheCombinedBankWhenTheStudyHasSeparateColumns) {
    Cria({tc::Numero, tc::Perigo, tc::Evento, tc::Causas});
    EXPECT_EQ(Visor(1), QStringList{});
    EXPECT_EQ(Visor(2), QStringList({"água", "Bomba", "Zinco"}));
    // The picker still reaches the separate banks.
    Abre(tc::GuiaEvento, "", [&](frmGuiasPHA& f) {
        EXPECT_EQ(Entradas(*f.lvwGuia1), QStringList({"Explosão", "Vazamento"}));
        f.reject();
    });
    // A click shows the whole entry below the list.
    frmEstudoGuiasPHA form;
    form.peTipoGuia = 2;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmEstudoGuiasPHA&>(dlg);
        const QPoint p = f.lvwGuia->visualItemRect(f.lvwGuia->topLevelItem(2)).center();
        QTest::mouseClick(f.lvwGuia->viewport(), Qt::LeftButton, {}, p);
        EXPECT_EQ(f.panDesc->text(), "Zinco");
        f.cmdOK->click();
        return dlg.result();
    });
    zk::ui::ShowModal(form);
}

} // namespace
