// The one-line prompts under Enter: the item position prompt and the report template's name
// prompt confirm on it, the others move the focus to their Ok, where it shows.
#include "data/forms/frmSenhaArquivo.h"
#include "methodologies/fmea/forms/frmCadEquipamento.h"
#include "reports/config/forms/frmPrintNovoTemplate.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmNovoTemplate.h"
#include "worksheet/forms/frmCadItensInserir.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

class Prompts : public zk::test::ZuvFixture {};

std::unique_ptr<QDialog> Posicao(int piPosicaoAtual) {
    auto f = std::make_unique<frmCadItensInserir>();
    f->psTitle = piPosicaoAtual ? "Posição Atual: 7" : "Posição do Item";
    f->piPosicaoAtual = piPosicaoAtual;
    return f;
}

template <class T> std::unique_ptr<QDialog> Novo() {
    return std::make_unique<T>();
}

// What Enter did: "confirmado" when the prompt closed confirmed, otherwise where the focus is.
QString Efeito(const QDialog& f) {
    if (!f.isVisible())
        return f.result() == QDialog::Accepted ? "confirmado" : "cancelado";
    return "foco:" + (f.focusWidget() ? f.focusWidget()->objectName() : QString());
}

struct Prompt {
    const char* nome;
    std::function<std::unique_ptr<QDialog>()> cria;
    const char* caixa;
    const char* digitado;
    const char* efeito; // of one Enter in the box
    const char* aviso;  // the message it showed, empty when none
};

const Prompt kPrompts[] = {
    // "Remanejar Itens" and the insert at a position: OK is the button or Enter.
    {"move to a position", [] { return Posicao(7); }, "txtPosicao", "2", "confirmado", ""},
    {"insert at a position", [] { return Posicao(0); }, "txtPosicao", "2", "confirmado", ""},
    {"the same position", [] { return Posicao(7); }, "txtPosicao", "7", "foco:txtPosicao",
     "Posição Inválida."},
    // Its Ok is the default button.
    {"report template name", Novo<frmPrintNovoTemplate>, "txtNovoTemplate", "Modelo X",
     "confirmado", ""},
    // Enter moves the focus on.
    {"wizard's new entry", Novo<frmCadEstudoNovoCampo>, "txtNovoCampo", "Vazao", "foco:cmdOK", ""},
    {"wizard's new template", Novo<frmNovoTemplate>, "txtNovoTemplate", "Modelo X", "foco:cmdOK",
     ""},
    {"FMEA equipment", Novo<frmCadEquipamento>, "txtNovoTemplate", "Bomba", "foco:cmdOK", ""},
    {"study password", Novo<frmSenhaArquivo>, "txtSenha", "segredo", "foco:cmdOK", ""},
};

// Shows f active with typed in its box, the box focused.
void Prepara(QDialog& f, const Prompt& p) {
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* caixa = f.findChild<QLineEdit*>(p.caixa);
    ASSERT_NE(caixa, nullptr);
    caixa->setFocus();
    caixa->selectAll();
    QTest::keyClicks(caixa, p.digitado);
}

TEST_F(Prompts, EnterConfirmsWhereOkIsTheEnterAndOtherwiseMovesToOk) {
    for (const Prompt& p : kPrompts) {
        SCOPED_TRACE(p.nome);
        ui.messages.clear();
        std::unique_ptr<QDialog> f = p.cria();
        Prepara(*f, p);
        QTest::keyClick(f->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Efeito(*f).toStdString(), p.efeito);
        if (*p.aviso) {
            EXPECT_EQ(ui.messages.size(), 1) << "one Enter, one message";
            EXPECT_EQ(ui.lastPrompt().toStdString(), p.aviso);
        } else {
            EXPECT_TRUE(ui.messages.isEmpty());
        }
    }
    // What the confirming prompts hand back.
    auto posicao = Posicao(7);
    Prepara(*posicao, kPrompts[0]);
    QTest::keyClick(posicao->focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(static_cast<frmCadItensInserir&>(*posicao).piNovaPosicao, 2);
    frmPrintNovoTemplate modelo;
    Prepara(modelo, kPrompts[3]);
    QTest::keyClick(modelo.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(modelo.pbEfetuouOperacao);
    EXPECT_EQ(modelo.psDescricao, "Modelo X");
}

// Where Enter moves to Ok, Ok shows its focus frame as after Tab, so the user sees that Space
// now presses Ok and not Cancelar.
TEST_F(Prompts, OkReachedByEnterShowsItsFocusAsAfterTab) {
    for (const Prompt& p : kPrompts) {
        if (QString(p.efeito) != "foco:cmdOK")
            continue;
        SCOPED_TRACE(p.nome);
        const auto imagemDoOk = [&p](Qt::Key tecla) {
            std::unique_ptr<QDialog> f = p.cria();
            Prepara(*f, p);
            QTest::keyClick(f->focusWidget(), tecla);
            EXPECT_EQ(Efeito(*f).toStdString(), "foco:cmdOK");
            return f->findChild<QPushButton*>("cmdOK")->grab().toImage();
        };
        EXPECT_TRUE(imagemDoOk(Qt::Key_Return) == imagemDoOk(Qt::Key_Tab));
    }
}

} // namespace
