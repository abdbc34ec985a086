// Enter on a dialog's buttons: it moves the focus on and never presses the button that has it,
// so a button reached by one Enter is not pressed by the next. The destructive buttons first.
#include "methodologies/fmea/forms/frmCadCatFalhasDefault.h"
#include "methodologies/fmea/forms/frmCadModosFalha.h"
#include "methodologies/hazop/forms/frmCadGuias.h"
#include "reports/config/forms/frmPrint.h"
#include "reports/config/forms/frmPrintConfigureAnexos.h"
#include "reports/config/forms/frmPrintInformaTemplate.h"
#include "shell/frmDadosUsuario.h"
#include "team_cost/forms/frmListaMembros.h"
#include "tests/reports_config/PrintFixture.h"
#include "wizard/forms/frmCadCampos.h"
#include "worksheet/forms/frmExcluirSetor.h"
#include "worksheet/forms/frmFolhaRosto.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace zk::test {
namespace {

// A HAZOP study open, and besides the built-in print template one of the user's, "Cliente A".
class EnterNosBotoes : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        Exec(Modelos(), "INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, "
                        "prte_desc, prte_padrao) VALUES ('mtdo000001', 'mtdo0000', '01', "
                        "'Cliente A', 0)");
    }

    // The HAZOP print templates: what a pressed button could have deleted.
    QString Guardado() {
        return Linhas(Modelos(), "select prte_desc from Print_Templates where prte_tipo_fkey = "
                                 "'mtdo0000' order by prte_pkey")
            .join(u'|');
    }
};

struct Dialogo {
    const char* nome;
    std::function<std::unique_ptr<QDialog>()> cria;
    QStringList destrutivos; // its Excluir, Remover, Apagar and Limpar buttons
    // Chooses what a destructive button would act on; may be empty.
    std::function<void(QDialog&)> prepara;
};

template <class T> std::unique_ptr<QDialog> Novo() {
    return std::make_unique<T>();
}

void EscolheClienteA(QDialog& d) {
    auto* cbo = d.findChild<QComboBox*>("cboTemplates");
    cbo->setCurrentIndex(cbo->findText("Cliente A"));
}

const Dialogo kDialogos[] = {
    {"print templates", Novo<frmPrintInformaTemplate>, {"cmdExcluirTemplate"}, EscolheClienteA},
    {"annex list", Novo<frmPrintConfigureAnexos>, {"cmdExcluiAnexo"}, nullptr},
    {"sector deletion", Novo<frmExcluirSetor>, {"cmdOK"}, nullptr},
    {"sector cover sheet", Novo<frmFolhaRosto>, {"cmdRemover"}, nullptr},
    {"team list", Novo<frmListaMembros>, {"cmdRemover"}, nullptr},
    {"FMEA failure modes", Novo<frmCadModosFalha>, {"Command2", "cmdRemove"}, nullptr},
    {"FMEA failure categories", Novo<frmCadCatFalhasDefault>, {"cmdRemove"}, nullptr},
    {"HAZOP guide templates",
     [] {
         auto f = std::make_unique<frmCadGuias>();
         f->peTipoCadastroGuia = 3; // parameters and guide words
         return std::unique_ptr<QDialog>(std::move(f));
     },
     {"cmdExcluirModelo", "cmdRemoveParametro", "cmdRemovePalavraGuia"},
     nullptr},
    {"field templates",
     [] {
         auto f = std::make_unique<frmCadCampos>();
         f->Metodologia = 1;
         return std::unique_ptr<QDialog>(std::move(f));
     },
     {"cmdExcluirModelo"},
     nullptr},
    {"user data", Novo<frmDadosUsuario>, {"cmdLimpaLogo"}, nullptr},
};

// The dialog shown active and prepared, each button's press recorded in pressionados.
void Mostra(QDialog& dlg, const Dialogo& d, QStringList& pressionados) {
    for (QAbstractButton* b : dlg.findChildren<QAbstractButton*>())
        QObject::connect(b, &QAbstractButton::clicked, &dlg,
                         [b, &pressionados] { pressionados << b->objectName(); });
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    if (d.prepara)
        d.prepara(dlg);
}

// The buttons Enter can reach, the destructive ones first: those of the table and any other
// whose caption or tip begins with Excluir, Remover, Apagar or Limpar.
QStringList Botoes(QDialog& dlg, const Dialogo& d) {
    static const QRegularExpression destrutivo(QStringLiteral("^(Excluir|Remover|Apagar|Limpar)"));
    QStringList primeiros = d.destrutivos, outros;
    for (const QAbstractButton* b : dlg.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus) ||
            b->objectName().isEmpty() || primeiros.contains(b->objectName()))
            continue;
        const QString texto = b->text().remove(u'&');
        if (destrutivo.match(texto).hasMatch() || destrutivo.match(b->toolTip()).hasMatch())
            primeiros << b->objectName();
        else
            outros << b->objectName();
    }
    return primeiros + outros;
}

TEST_F(EnterNosBotoes, EnterOnAFocusedButtonNeverPressesIt) {
    for (const Dialogo& d : kDialogos) {
        SCOPED_TRACE(d.nome);
        QStringList botoes;
        {
            std::unique_ptr<QDialog> dlg = d.cria();
            QStringList pressionados;
            Mostra(*dlg, d, pressionados);
            botoes = Botoes(*dlg, d);
        }
        for (const QString& nome : botoes) {
            SCOPED_TRACE(nome.toStdString());
            const QString antes = Guardado();
            std::unique_ptr<QDialog> dlg = d.cria();
            QStringList pressionados;
            Mostra(*dlg, d, pressionados);
            auto* botao = dlg->findChild<QAbstractButton*>(nome);
            ASSERT_NE(botao, nullptr);
            ASSERT_TRUE(botao->isVisible() && botao->isEnabled());
            botao->setFocus();
            ASSERT_EQ(dlg->focusWidget(), botao);
            QTest::keyClick(botao, Qt::Key_Return);
            EXPECT_EQ(pressionados.join(u' ').toStdString(), "");
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(Guardado().toStdString(), antes.toStdString());
            // Shift and Ctrl make no other key of it.
            botao->setFocus();
            QTest::keyClick(botao, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClick(dlg->focusWidget(), Qt::Key_Return, Qt::ControlModifier);
            EXPECT_EQ(pressionados.join(u' ').toStdString(), "");
            EXPECT_TRUE(dlg->isVisible());
        }
    }
}

// "Carregar um modelo de impressão": the template chosen in the list, Enter (the focus goes to
// "Excluir Modelo"), Enter again. The template is still there, nothing was asked, and the
// chooser is still open.
TEST_F(EnterNosBotoes, TwoEntersFromAChosenTemplateDeleteNothing) {
    QStringList focos, pressionados;
    bool bAberto = false;
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& frm = dynamic_cast<frmPrintInformaTemplate&>(d);
        Mostra(frm, kDialogos[0], pressionados);
        frm.cboTemplates->setFocus();
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(frm.focusWidget(), Qt::Key_Return);
            focos << (frm.focusWidget() ? frm.focusWidget()->objectName() : QString());
        }
        bAberto = frm.isVisible();
        frm.cmdCancelar->click();
        return frm.result();
    });
    EXPECT_FALSE(frmPrint::EscolheModelo()(false).has_value());
    EXPECT_EQ(focos.join(' ').toStdString(), "cmdExcluirTemplate cmdOK");
    EXPECT_EQ(pressionados.join(' ').toStdString(), "cmdCancelar");
    EXPECT_TRUE(bAberto);
    EXPECT_EQ(Guardado().toStdString(), "Modelo Padrão|Cliente A");
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(erros.isEmpty());
}

} // namespace
} // namespace zk::test
