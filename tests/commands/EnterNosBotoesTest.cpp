// Enter and Esc in the program's dialogs. Enter on a button moves the focus on and never presses
// the button that has it, so a button reached by one Enter is not pressed by the next; only the
// default button a dialog declares is pressed by Enter, and Esc presses its cancel button,
// closes it, or does nothing, as each dialog says. The destructive buttons first. A window of
// one button is the exception: Enter on it presses it. A grid in a dialog keeps Enter for its
// cells.
#include "data/forms/mod_GenericForms.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/fmea/forms/frmCadCatFalhasDefault.h"
#include "methodologies/fmea/forms/frmCadModosFalha.h"
#include "methodologies/fmea/forms/frmCategoriasFalhas.h"
#include "methodologies/hazop/forms/frmCadGuias.h"
#include "methodologies/hazop/forms/frmGuiasHazopPalavraGuia.h"
#include "methodologies/hazop/forms/frmInformaParametrosPalavraGuia.h"
#include "platform/shell/Shell.h"
#include "reports/config/forms/frmPrint.h"
#include "reports/config/forms/frmPrintConfigure.h"
#include "reports/config/forms/frmPrintConfigureAnexos.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/frmPrintInformaTemplate.h"
#include "shell/FrmNovoEstudo.h"
#include "shell/cls_Zuv.h"
#include "shell/frmAbout.h"
#include "shell/frmCompacta.h"
#include "shell/frmDadosUsuario.h"
#include "shell/frmExibeErros.h"
#include "shell/frmFindReplace.h"
#include "shell/frmInitMessage.h"
#include "shell/frmIrItem.h"
#include "shell/frmSplash.h"
#include "shell/frmSuporteTecnico.h"
#include "team_cost/forms/frmListaMembros.h"
#include "tests/reports_config/PrintFixture.h"
#include "tests/shell/PlanilhaFalsa.h"
#include "wizard/forms/frmCadCampos.h"
#include "wizard/forms/frmConfirmaAlteracaoGuias.h"
#include "wizard/forms/frmDadosEstudo.h"
#include "worksheet/forms/frmCadItensCorrespondencia.h"
#include "worksheet/forms/frmExcluirSetor.h"
#include "worksheet/forms/frmFolhaRosto.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace zk::test {
namespace {

// The items worksheet the find, replace, go-to and comparison windows act on.
PlanilhaFalsa* gPlanilha = nullptr;

// A HAZOP study open, and besides the built-in print template one of the user's, "Cliente A";
// an items worksheet of five rows; nothing handed to the desktop.
class EnterNosBotoes : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        Exec(Modelos(), "INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, "
                        "prte_desc, prte_padrao) VALUES ('mtdo000001', 'mtdo0000', '01', "
                        "'Cliente A', 0)");
        Exec(Estudo(), "INSERT INTO Estudo (estu_Pkey, estu_empresa, estu_planta, estu_tipo_fkey) "
                       "VALUES ('1', 'Refinaria', 'U-100', 'mtdo0000')");
        planilha = std::make_unique<PlanilhaFalsa>(QStringLiteral("frmCadItens"));
        planilha->Preenche(
            3, {{"abc", "Abc"}, {"abc", "x"}, {"y", "abc"}, {"abc", "z"}, {"w", "abc"}});
        planilha->Posiciona(1, 1);
        gPlanilha = planilha.get();
        zk::shell::setOpener([this](const QUrl& url) {
            abertos << url.toString();
            return true;
        });
        frmFindReplace::SetTextFind({});
        frmFindReplace::SetTextReplace({});
    }

    void TearDown() override {
        zk::shell::setOpener({});
        gPlanilha = nullptr;
        planilha.reset();
        PrintFixture::TearDown();
    }

    // What a pressed button could have changed: the HAZOP print templates, the settings and
    // user data of the models database (and whether it was closed for compaction), the study's
    // identification, the worksheet's texts and current cell, and what went to the desktop.
    QString Guardado() {
        QStringList partes;
        partes << ModelosImpressao();
        partes << Linhas(Modelos(), "select * from Setting order by sett_descri").join(u'|');
        partes << Linhas(Modelos(), "select * from dadosusuario").join(u'|');
        partes << QString::number(quintptr(gZuv.get()));
        partes << Linhas(Estudo(), "select * from Estudo").join(u'|');
        for (int r = 1; r < planilha->flxItem->jvk_Rows(); ++r)
            partes << planilha->Linha(r).join(u'|');
        qint16 linha = 0, coluna = 0;
        planilha->flxItem->jvk_ReturnPosition(linha, coluna);
        partes << QStringLiteral("%1,%2").arg(linha).arg(coluna);
        partes << abertos;
        return partes.join(u'\n');
    }

    // The HAZOP print templates.
    QString ModelosImpressao() {
        return Linhas(Modelos(), "select prte_desc from Print_Templates where prte_tipo_fkey = "
                                 "'mtdo0000' order by prte_pkey")
            .join(u'|');
    }

    std::unique_ptr<PlanilhaFalsa> planilha;
    QStringList abertos;
};

struct Dialogo {
    const char* nome;
    std::function<std::unique_ptr<QDialog>()> cria;
    QStringList destrutivos; // its Excluir, Remover, Apagar and Limpar buttons
    // Chooses what a destructive button would act on; may be empty.
    std::function<void(QDialog&)> prepara;
    // The default button the dialog declares, which Enter presses from a box or a list.
    const char* padrao = nullptr;
    // What Esc does from the first control: presses this button, or none; closes the dialog
    // or leaves it open.
    const char* cancelar = nullptr;
    bool escFecha = true;
    // The only controls Enter presses the default button from; none: every box and list.
    QStringList padraoEm;
    // The window's only button, which Enter on it presses.
    const char* unico = nullptr;
};

template <class T> std::unique_ptr<QDialog> Novo() {
    return std::make_unique<T>();
}

template <class T> std::unique_ptr<QDialog> NovoFind(int pSearch) {
    auto f = std::make_unique<T>();
    f->frm = gPlanilha;
    f->pSearch = pSearch;
    return f;
}

// Types texts into the dialog's boxes, by name.
std::function<void(QDialog&)> Digita(std::initializer_list<std::pair<const char*, const char*>> t) {
    const std::vector<std::pair<const char*, const char*>> textos(t);
    return [textos](QDialog& d) {
        for (const auto& [nome, texto] : textos)
            d.findChild<QLineEdit*>(QLatin1String(nome))->setText(QString::fromUtf8(texto));
    };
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
     nullptr,
     nullptr,
     nullptr,
     false},
    {"field templates",
     [] {
         auto f = std::make_unique<frmCadCampos>();
         f->Metodologia = 1;
         return std::unique_ptr<QDialog>(std::move(f));
     },
     {"cmdExcluirModelo"},
     nullptr},
    {"user data", Novo<frmDadosUsuario>, {"cmdLimpaLogo"}, nullptr, nullptr, nullptr, false},
    {"find",
     [] { return NovoFind<frmFindReplace>(1); },
     {},
     Digita({{"txtSearch", "abc"}}),
     "cmdLocalizar",
     "cmdCancelar"},
    {"replace",
     [] { return NovoFind<frmFindReplace>(2); },
     {},
     Digita({{"txtTextoProcurar", "abc"}, {"txtTextoSubstituir", "X"}}),
     "cmdSubstituir",
     "cmdCancelaSubstituir"},
    {"go to item",
     [] {
         auto f = std::make_unique<frmIrItem>();
         f->frmCadItens = gPlanilha;
         return std::unique_ptr<QDialog>(std::move(f));
     },
     {},
     Digita({{"txtItem", "4"}}),
     "cmdOK",
     "cmdCancelar"},
    {"compaction", Novo<frmCompacta>, {}, nullptr, nullptr, nullptr, true, {}, "cmdCompacta"},
    {"about", Novo<frmAbout>, {}, nullptr, nullptr, "cmdOK"},
    {"splash", Novo<frmSplash>, {}, nullptr, nullptr, nullptr, true, {}, "cmdOK"},
    {"welcome", Novo<frmInitMessage>, {}, nullptr, nullptr, nullptr, true, {}, "cmdOK"},
    {"new-study notice", Novo<FrmNovoEstudo>, {}, nullptr},
    {"error window",
     [] {
         auto f = std::make_unique<frmExibeErros>();
         f->ErrDesc = QStringLiteral("Erro");
         return std::unique_ptr<QDialog>(std::move(f));
     },
     {},
     nullptr,
     nullptr,
     nullptr,
     true,
     {},
     "Command1"},
    {"deviation information",
     [] {
         return std::unique_ptr<QDialog>(
             std::make_unique<frmInformaParametrosPalavraGuia>(*gPlanilha->flxItem));
     },
     {},
     nullptr,
     nullptr,
     "cmdFechar",
     true,
     {},
     "cmdFechar"},
    {"guide-word deviation",
     Novo<frmGuiasHazopPalavraGuia>,
     {},
     nullptr,
     "cmdProximo",
     "cmdAnterior",
     true,
     {"lvwParametro", "lvwPalavraGuia"}},
    {"item comparison",
     [] {
         auto f = std::make_unique<frmCadItensCorrespondencia>(gPlanilha->flxItem);
         f->piRow = 2;
         return std::unique_ptr<QDialog>(std::move(f));
     },
     {},
     nullptr,
     nullptr,
     nullptr,
     false},
    {"study identification",
     Novo<frmDadosEstudo>,
     {"cmdCancelaFoto"},
     Digita({{"txtEmpresa", "Outra"}}),
     nullptr,
     nullptr,
     false},
    {"support", Novo<frmSuporteTecnico>, {}, Digita({{"txtNome", "Ana"}})},
    {"guide change confirmation",
     Novo<frmConfirmaAlteracaoGuias>,
     {},
     nullptr,
     nullptr,
     "cmdCancelar"},
    {"FMEA failure category checklist",
     Novo<frmCategoriasFalhas>,
     {},
     nullptr,
     nullptr,
     "cmdCancelar"},
    {"annex view", Novo<frmPrintConfigureAnexosView>, {}, nullptr},
    {"report preview", Novo<frmPrintConfigure>, {}, nullptr},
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

// A check box or option button, which in a window of one button Enter finishes as that button.
bool Opcao(const QWidget* w) {
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

// The buttons Enter can reach but the default one, the destructive ones first: those of the
// table and any other whose caption or tip begins with Excluir, Remover, Apagar or Limpar. The
// options of a window of one button press that button.
QStringList Botoes(QDialog& dlg, const Dialogo& d) {
    static const QRegularExpression destrutivo(QStringLiteral("^(Excluir|Remover|Apagar|Limpar)"));
    QStringList primeiros = d.destrutivos, outros;
    for (const QAbstractButton* b : dlg.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus) ||
            b->objectName().isEmpty() || primeiros.contains(b->objectName()) ||
            b->objectName() == QLatin1String(d.padrao) ||
            b->objectName() == QLatin1String(d.unico) || (d.unico && Opcao(b)))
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
            // Shift and Ctrl, or the keypad, make no other key of it.
            for (const auto& [tecla, mods] : {std::pair{Qt::Key_Return, Qt::ShiftModifier},
                                              std::pair{Qt::Key_Return, Qt::ControlModifier},
                                              std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
                botao->setFocus();
                QTest::keyClick(botao, tecla, mods);
            }
            EXPECT_EQ(pressionados.join(u' ').toStdString(), "");
            EXPECT_TRUE(dlg->isVisible());
        }
    }
}

// Runs corpo on each dialog of the table, shown and prepared, the focus on its first control in
// tab order (none when nothing takes the focus).
void NoPrimeiroControleDeCada(
    const std::function<void(const Dialogo&, QDialog&, QWidget*, const QStringList&)>& corpo) {
    for (const Dialogo& d : kDialogos) {
        SCOPED_TRACE(d.nome);
        std::unique_ptr<QDialog> dlg = d.cria();
        QStringList pressionados;
        Mostra(*dlg, d, pressionados);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        mod_Generic::MoveFocoControle(*dlg, nullptr, mod_Generic::kFocoAvancar, true);
        corpo(d, *dlg, dlg->focusWidget(), pressionados);
    }
}

// A box that Enter breaks the line of.
bool QuebraLinha(const QWidget* w) {
    const auto* caixa = qobject_cast<const QPlainTextEdit*>(w);
    const auto* rica = qobject_cast<const QTextEdit*>(w);
    return (caixa && !caixa->isReadOnly()) || (rica && !rica->isReadOnly());
}

// Enter in the first control presses the declared default button, unless that control is
// another button, a box that takes line breaks or one the dialog does not press it from; in a
// dialog without one it presses nothing, unless the first control is the window's only button
// or a check box or option beside it.
TEST_F(EnterNosBotoes, EnterInTheFirstControlPressesOnlyTheDefaultButton) {
    NoPrimeiroControleDeCada(
        [](const Dialogo& d, QDialog&, QWidget* primeiro, const QStringList& pressionados) {
            if (!primeiro)
                return;
            SCOPED_TRACE(primeiro->objectName().toStdString());
            const auto* botao = qobject_cast<QAbstractButton*>(primeiro);
            const bool pressiona =
                d.padrao && !QuebraLinha(primeiro) &&
                (botao ? primeiro->objectName() == QLatin1String(d.padrao)
                       : d.padraoEm.isEmpty() || d.padraoEm.contains(primeiro->objectName()));
            const bool unico =
                primeiro->objectName() == QLatin1String(d.unico) || (d.unico && Opcao(primeiro));
            QTest::keyClick(primeiro, Qt::Key_Return);
            EXPECT_EQ(pressionados.join(u' ').toStdString(), unico       ? d.unico
                                                             : pressiona ? d.padrao
                                                                         : "");
        });
}

// Compaction, the splash, the welcome, the error window and the deviation information have one
// button each, and Enter on it presses it (the compaction twice: Iniciar, then the Fechar it leaves
// in its place), with Shift or from the keypad as well; the welcome's Enter presses it from its
// check box too.
TEST_F(EnterNosBotoes, EnterOnTheOnlyButtonOfAWindowPressesIt) {
    for (const Dialogo& d : kDialogos) {
        if (!d.unico)
            continue;
        for (const auto& [tecla, mods] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                          std::pair{Qt::Key_Return, Qt::ShiftModifier},
                                          std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
            SCOPED_TRACE(std::string(d.nome) + " " + std::to_string(int(mods)));
            std::unique_ptr<QDialog> dlg = d.cria();
            QStringList pressionados;
            Mostra(*dlg, d, pressionados);
            mod_Generic::MoveFocoControle(*dlg, nullptr, mod_Generic::kFocoAvancar, true);
            for (int i = 0; i < 4 && dlg->isVisible() && dlg->focusWidget(); ++i)
                QTest::keyClick(dlg->focusWidget(), tecla, mods);
            EXPECT_FALSE(dlg->isVisible());
            const QString esperado = QLatin1String(d.unico) == u"cmdCompacta"
                                         ? QStringLiteral("cmdCompacta cmdFechar")
                                         : QString::fromLatin1(d.unico);
            EXPECT_EQ(pressionados.join(u' ').toStdString(), esperado.toStdString());
        }
    }
}

// The field-template editor and the FMEA failure-category editor: Enter on a cell of their grid
// opens its editor; Esc in it gives the cell its text back; Enter in it keeps what was typed
// where Enter is the grid's key to move on (the field templates), and types nothing where it is
// not; the focus stays in the grid throughout and the dialog open. Only Esc on a closed cell is
// the dialog's.
TEST_F(EnterNosBotoes, EnterInADialogsGridOpensItsCellAndStaysInTheGrid) {
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<QDialog>()> cria;
        const char* grade;
        qint16 coluna;
        bool enterConfirma;
    };
    const Caso casos[] = {
        {"field templates",
         [] {
             auto f = std::make_unique<frmCadCampos>();
             f->Metodologia = 1;
             return std::unique_ptr<QDialog>(std::move(f));
         },
         "flxCampos", 0, true},
        {"FMEA failure categories", Novo<frmCadCatFalhasDefault>, "flxCatFalha", 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<QDialog> dlg = c.cria();
        QStringList pressionados;
        Mostra(*dlg, Dialogo{c.nome, c.cria, {}, nullptr}, pressionados);
        if (auto* cbo = dlg->findChild<QComboBox*>("cboTemplates"))
            cbo->setCurrentIndex(0);
        auto* grade = dlg->findChild<CelvixLib::Celvix*>(QLatin1String(c.grade));
        ASSERT_NE(grade, nullptr);
        ASSERT_GT(grade->jvk_Rows(), 1);
        const QString antes = grade->jvk_GetValue(1, c.coluna);
        const QString digitado = antes + QStringLiteral(" Z");
        grade->jvk_GoTo(1, c.coluna);
        grade->jvk_oFlexGrid->view()->setFocus();
        const auto naGrade = [&] { return grade->isAncestorOf(dlg->focusWidget()); };
        const auto abre = [&] {
            QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(grade->IsEditing());
            EXPECT_TRUE(naGrade());
            QTest::keyClick(dlg->focusWidget(), Qt::Key_End);
            QTest::keyClicks(dlg->focusWidget(), QStringLiteral(" Z"));
        };

        abre();
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(grade->IsEditing());
        EXPECT_EQ(grade->jvk_GetValue(1, c.coluna).toStdString(), antes.toStdString());
        EXPECT_TRUE(naGrade());
        EXPECT_TRUE(dlg->isVisible());

        abre();
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(naGrade());
        EXPECT_TRUE(dlg->isVisible());
        if (c.enterConfirma) {
            EXPECT_EQ(grade->jvk_GetValue(1, c.coluna).toStdString(), digitado.toStdString());
        } else {
            EXPECT_TRUE(grade->IsEditing());
            EXPECT_EQ(grade->jvk_GetEditValue().toStdString(), digitado.toStdString());
        }
        EXPECT_EQ(pressionados.join(u' ').toStdString(), "");
    }
}

// Tab from the first control goes round every dialog of the table and back, always to a
// control the user sees, reaching each button that can be pressed on the way. Localizar and
// Substituir stopped on Cancelar.
TEST_F(EnterNosBotoes, TabGoesRoundEachDialogThroughWhatItShows) {
    NoPrimeiroControleDeCada(
        [](const Dialogo&, QDialog& dlg, QWidget* primeiro, const QStringList&) {
            if (!primeiro)
                return;
            // A pair of exclusive buttons is one stop, its other button a key away.
            QStringList botoes;
            for (const QPushButton* b : dlg.findChildren<QPushButton*>())
                if (b->window() == &dlg && b->isVisibleTo(&dlg) && b->isEnabled() &&
                    (b->focusPolicy() & Qt::TabFocus) &&
                    !(b->isCheckable() && (b->autoExclusive() || b->group())))
                    botoes << b->objectName();
            QStringList passos;
            bool voltou = false;
            for (int i = 0; i < 80 && !voltou; ++i) {
                QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
                QWidget* foco = dlg.focusWidget();
                ASSERT_NE(foco, nullptr);
                ASSERT_TRUE(foco->isVisible()) << foco->objectName().toStdString();
                passos << foco->objectName();
                botoes.removeAll(foco->objectName());
                voltou = foco == primeiro || primeiro->isAncestorOf(foco);
            }
            EXPECT_TRUE(voltou) << passos.join(u' ').toStdString();
            EXPECT_EQ(botoes.join(u' ').toStdString(), "");
        });
}

// Esc from the first control presses the dialog's cancel button, closes the dialog, or leaves
// it open, as the dialog says.
TEST_F(EnterNosBotoes, EscFromTheFirstControlCancelsAsTheDialogSays) {
    NoPrimeiroControleDeCada(
        [](const Dialogo& d, QDialog& dlg, QWidget* primeiro, const QStringList& pressionados) {
            QTest::keyClick(primeiro ? primeiro : &dlg, Qt::Key_Escape);
            EXPECT_EQ(pressionados.join(u' ').toStdString(), d.cancelar ? d.cancelar : "");
            EXPECT_EQ(dlg.isVisible(), !d.escFecha);
        });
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
    EXPECT_EQ(ModelosImpressao().toStdString(), "Modelo Padrão|Cliente A");
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(erros.isEmpty());
}

} // namespace
} // namespace zk::test
