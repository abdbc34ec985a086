// The guide windows every methodology builds on one road (picker, study-guide viewer, template
// editor): how each takes Enter and Esc, and the captions and bold buttons each one shows.
#include "methodologies/fmea/forms/frmCadGuiasFMEA.h"
#include "methodologies/fmea/forms/frmEstudoGuiasFMEA.h"
#include "methodologies/fmea/forms/frmGuiasFMEA.h"
#include "methodologies/fmea/forms/frmModosFalha.h"
#include "methodologies/forms/ListaGuias.h"
#include "methodologies/haccp/forms/frmCadGuiasHACCP.h"
#include "methodologies/haccp/forms/frmEstudoGuiasHACCP.h"
#include "methodologies/haccp/forms/frmGuiasHACCP.h"
#include "methodologies/haccp/forms/frmHACCP.h"
#include "methodologies/hazop/forms/frmCadGuias.h"
#include "methodologies/hazop/forms/frmEstudoGuias.h"
#include "methodologies/hazop/forms/frmGuias.h"
#include "methodologies/pha/forms/frmCadGuiasPHA.h"
#include "methodologies/pha/forms/frmEstudoGuiasPHA.h"
#include "methodologies/pha/forms/frmGuiasPHA.h"
#include "methodologies/whatif_checklist/forms/frmCadGuiasCHECKLIST.h"
#include "methodologies/whatif_checklist/forms/frmCadGuiasWhatIf.h"
#include "methodologies/whatif_checklist/forms/frmEstudoGuiasCHECKLIST.h"
#include "methodologies/whatif_checklist/forms/frmEstudoGuiasWHATIF.h"
#include "methodologies/whatif_checklist/forms/frmGuiasWHATIF.h"
#include "platform/ui/UiHandler.h"
#include "tests/support/TextoVisivel.h"
#include "tests/support/ZuvFixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

class GuideWindows : public zk::test::ZuvFixture {
protected:
    // Shows dlg modally, active, and runs acao on it.
    void Mostra(QDialog& dlg, const std::function<void()>& acao) {
        ui.dialogScripts.push_back([acao](QDialog& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            acao();
            return d.result();
        });
        zk::ui::ShowModal(dlg);
    }
};

// A window of type T as its table's rows make it.
template <class Base, class T> std::unique_ptr<Base> Nova() {
    return std::make_unique<T>();
}

// A picker of type T for the bank pCampo.
template <class T, int pCampo> std::unique_ptr<SeletorGuias> NovoSeletor() {
    auto f = std::make_unique<T>();
    f->pCampo = pCampo;
    return f;
}

// What a key did to a picker: "cancelado" when it closed as Cancelar, otherwise the control
// that has the focus, with "+linha" when the text box took a new line.
QString Efeito(const SeletorGuias& f, const QString& sAntes) {
    if (!f.isVisible())
        return f.pbEfetuouOperacao ? "confirmado" : "cancelado";
    QString s = "foco:" + (f.focusWidget() ? f.focusWidget()->objectName() : QString());
    if (f.txtDescricao->toPlainText() != sAntes)
        s += "+linha";
    return s;
}

TEST_F(GuideWindows, EachPickerTakesEnterAndEscAsItsWindowSays) {
    struct Caso {
        const char* picker;
        std::function<std::unique_ptr<SeletorGuias>()> cria;
        const char* escNaCaixa;
        const char* escEmInserir;
        const char* enterNaCaixa;
    };
    const Caso casos[] = {
        {"frmGuias", NovoSeletor<frmGuias, 3>, "cancelado", "cancelado", "foco:txtDescricao+linha"},
        {"frmGuiasHACCP", Nova<SeletorGuias, frmGuiasHACCP>, "cancelado", "cancelado",
         "foco:txtDescricao+linha"},
        // Esc cancels wherever the focus is; Enter moves on from the text box as well.
        {"frmGuiasWHATIF", Nova<SeletorGuias, frmGuiasWHATIF>, "cancelado", "cancelado",
         "foco:cmdRetorna"},
        // Esc cancels from the text box and moves back elsewhere; Enter moves on everywhere.
        {"frmGuiasPHA", NovoSeletor<frmGuiasPHA, 1>, "cancelado", "foco:txtDescricao",
         "foco:cmdRetorna"},
        {"frmGuiasFMEA", NovoSeletor<frmGuiasFMEA, 1>, "cancelado", "foco:txtDescricao",
         "foco:cmdRetorna"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.picker);
        const struct {
            const char* onde;
            Qt::Key tecla;
            const char* esperado;
        } teclas[] = {{"txtDescricao", Qt::Key_Escape, c.escNaCaixa},
                      {"cmdRetorna", Qt::Key_Escape, c.escEmInserir},
                      {"txtDescricao", Qt::Key_Return, c.enterNaCaixa}};
        for (const auto& t : teclas) {
            SCOPED_TRACE(t.onde);
            SCOPED_TRACE(t.tecla == Qt::Key_Escape ? "Esc" : "Enter");
            std::unique_ptr<SeletorGuias> f = c.cria();
            EXPECT_EQ(f->objectName(), c.picker);
            f->psTexto = "abc";
            QString efeito;
            Mostra(*f, [&] {
                auto* alvo = f->findChild<QWidget*>(t.onde);
                ASSERT_NE(alvo, nullptr);
                alvo->setFocus();
                f->txtDescricao->moveCursor(QTextCursor::End);
                QTest::keyClick(alvo, t.tecla);
                efeito = Efeito(*f, "abc");
            });
            EXPECT_EQ(efeito.toStdString(), t.esperado);
            if (efeito == "cancelado")
                EXPECT_EQ(f->psTexto, "abc");
        }
    }
}

// A picker opens with the keys on the first list the user sees, so the arrows choose an entry
// at once: never on a list hidden under another tab, where keys went nowhere in sight.
TEST_F(GuideWindows, EveryPickerOpensWithTheKeysOnItsFirstShownList) {
    const struct {
        const char* picker;
        std::function<std::unique_ptr<QDialog>()> cria;
        const char* lista;
    } casos[] = {
        {"frmGuias", [] { return std::unique_ptr<QDialog>(NovoSeletor<frmGuias, 1>()); },
         "lvwGuia1"},
        {"frmGuiasHACCP",
         [] { return std::unique_ptr<QDialog>(std::make_unique<frmGuiasHACCP>()); },
         "lvwPerigosBiologicos"},
        {"frmGuiasWHATIF",
         [] { return std::unique_ptr<QDialog>(std::make_unique<frmGuiasWHATIF>()); }, "lvwGuia1"},
        {"frmGuiasPHA", [] { return std::unique_ptr<QDialog>(NovoSeletor<frmGuiasPHA, 2>()); },
         "lvwGuia1"},
        {"frmGuiasFMEA", [] { return std::unique_ptr<QDialog>(NovoSeletor<frmGuiasFMEA, 1>()); },
         "lvwGuia1"},
        {"frmModosFalha",
         [] { return std::unique_ptr<QDialog>(std::make_unique<frmModosFalha>()); },
         "lvwEquipamentos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.picker);
        std::unique_ptr<QDialog> f = c.cria();
        QString foco;
        bool visivel = false;
        Mostra(*f, [&] {
            QWidget* w = f->focusWidget();
            foco = w ? w->objectName() : QStringLiteral("(nothing)");
            visivel = w && w->isVisible();
            f->reject();
        });
        EXPECT_EQ(foco.toStdString(), c.lista);
        EXPECT_TRUE(visivel) << "the keys go to a control out of sight";
    }
}

// Enter as a user may press it: with Shift or Ctrl held, or from the keypad.
struct TeclaEnter {
    const char* nome;
    Qt::Key tecla;
    Qt::KeyboardModifiers mods;
};

const TeclaEnter kEnters[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
    {"Ctrl+Shift+Enter", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
};

// Enter on the lists and buttons of a picker moves the focus to the next control, with Shift or
// Ctrl held or from the keypad too; the last control keeps it. Neither button is pressed. (The
// text box: the test above.)
TEST_F(GuideWindows, EnterMovesOnFromEveryListAndButtonOfAPicker) {
    struct Caso {
        const char* picker;
        std::function<std::unique_ptr<SeletorGuias>()> cria;
        QStringList ordem; // the controls shown, in tab order
    };
    const Caso casos[] = {
        {"frmGuias",
         NovoSeletor<frmGuias, 1>,
         {"lvwGuia1", "lvwGuia2", "txtDescricao", "cmdRetorna", "cmdFechar"}},
        {"frmGuiasHACCP",
         Nova<SeletorGuias, frmGuiasHACCP>,
         {"lvwPerigosBiologicos", "txtDescricao", "cmdRetorna", "cmdFechar"}},
        {"frmGuiasWHATIF",
         Nova<SeletorGuias, frmGuiasWHATIF>,
         {"lvwGuia1", "txtDescricao", "cmdRetorna", "cmdFechar"}},
        {"frmGuiasPHA",
         NovoSeletor<frmGuiasPHA, 2>,
         {"lvwGuia1", "txtDescricao", "cmdRetorna", "cmdFechar"}},
        {"frmGuiasFMEA",
         NovoSeletor<frmGuiasFMEA, 1>,
         {"lvwGuia1", "txtDescricao", "cmdRetorna", "cmdFechar"}},
    };
    for (const TeclaEnter& e : kEnters)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << e.nome << " in " << c.picker);
            for (qsizetype i = 0; i < c.ordem.size(); ++i) {
                const QString onde = c.ordem.at(i);
                if (onde == "txtDescricao")
                    continue;
                SCOPED_TRACE(onde.toStdString());
                std::unique_ptr<SeletorGuias> f = c.cria();
                f->psTexto = "abc";
                QString efeito;
                Mostra(*f, [&] {
                    auto* alvo = f->findChild<QWidget*>(onde);
                    ASSERT_NE(alvo, nullptr);
                    alvo->setFocus();
                    QTest::keyClick(alvo, e.tecla, e.mods);
                    efeito = Efeito(*f, "abc");
                    f->reject();
                });
                const QString depois = c.ordem.at(std::min(i + 1, c.ordem.size() - 1));
                EXPECT_EQ(efeito.toStdString(), ("foco:" + depois).toStdString());
                EXPECT_EQ(f->psTexto, "abc");
            }
        }
}

// Every picker that composes a cell's text in a box, with the cell's text "CausaA".
struct Compositor {
    const char* nome;
    std::function<std::unique_ptr<QDialog>()> cria;
    const char* primeira;  // its first list
    const char* enterDuas; // the cell's text after Enter onto the box, Enter again, Inserir
};

template <class T> std::unique_ptr<QDialog> ComTexto(std::unique_ptr<T> f) {
    f->psTexto = "CausaA";
    return f;
}

QString Devolvido(QDialog& f) {
    if (auto* s = qobject_cast<SeletorGuias*>(&f))
        return s->psTexto;
    return static_cast<frmModosFalha&>(f).psTexto;
}

const Compositor kCompositores[] = {
    // The boxes that break the line on Enter.
    {"frmGuias causes", [] { return ComTexto(NovoSeletor<frmGuias, 3>()); }, "lvwGuia1",
     "CausaA\r\n"},
    {"frmGuias deviation", [] { return ComTexto(NovoSeletor<frmGuias, 1>()); }, "lvwGuia1",
     "CausaA\r\n"},
    {"frmGuiasHACCP", [] { return ComTexto(std::make_unique<frmGuiasHACCP>()); },
     "lvwPerigosBiologicos", "CausaA\r\n"},
    {"frmModosFalha",
     [] {
         auto f = std::make_unique<frmModosFalha>();
         f->txtDescricao->setPlainText("CausaA");
         return std::unique_ptr<QDialog>(std::move(f));
     },
     "lvwEquipamentos", "CausaA\r\n"},
    // The boxes Enter moves on from.
    {"frmGuiasPHA", [] { return ComTexto(NovoSeletor<frmGuiasPHA, 2>()); }, "lvwGuia1", "CausaA"},
    {"frmGuiasFMEA", [] { return ComTexto(NovoSeletor<frmGuiasFMEA, 1>()); }, "lvwGuia1", "CausaA"},
    {"frmGuiasWHATIF", [] { return ComTexto(std::make_unique<frmGuiasWHATIF>()); }, "lvwGuia1",
     "CausaA"},
};

// Enter from the first list until the text box has the focus (its whole text selected on the
// way in), one Enter more, then Inserir: the cell keeps its text, whether that Enter broke the
// line or moved on, and whichever Enter it was: Shift, Ctrl or the keypad's, each doing what
// Enter does. A picker's write cannot be undone on the sheet.
TEST_F(GuideWindows, EnterIntoAPickersTextBoxNeverErasesTheCellsText) {
    for (const TeclaEnter& e : kEnters) {
        SCOPED_TRACE(e.nome);
        for (const Compositor& c : kCompositores) {
            SCOPED_TRACE(c.nome);
            const bool bQuebra = QString(c.enterDuas).endsWith("\r\n");
            std::unique_ptr<QDialog> f = c.cria();
            QString foco;
            Mostra(*f, [&] {
                auto* caixa = f->findChild<QPlainTextEdit*>("txtDescricao");
                f->findChild<QWidget*>(c.primeira)->setFocus();
                for (int i = 0; i < 5 && f->focusWidget() != caixa; ++i)
                    QTest::keyClick(f->focusWidget(), Qt::Key_Return);
                ASSERT_EQ(f->focusWidget(), caixa);
                EXPECT_EQ(caixa->textCursor().selectedText(), "CausaA");
                QTest::keyClick(caixa, e.tecla, e.mods);
                foco = f->focusWidget() ? f->focusWidget()->objectName() : QString();
                f->findChild<QPushButton*>("cmdRetorna")->click();
            });
            EXPECT_EQ(f->result(), QDialog::Accepted);
            EXPECT_EQ(Devolvido(*f).toStdString(), c.enterDuas);
            EXPECT_EQ(foco.toStdString(), bQuebra ? "txtDescricao" : "cmdRetorna");
        }
    }
}

// A cell's text with non-breaking spaces (Inserir Símbolo's code 160), a tab and CR LF line
// breaks comes back from every picker as it went in, or with what was typed at its end: the box
// gives back every character it holds.
TEST_F(GuideWindows, EveryPickerGivesTheCellsTextBackAsItWas) {
    const QString celula = QStringLiteral("\u00A0Causa\u00A0A\tB\r\nlinha\u00A02\r\nfim\u00A0");
    for (const Compositor& c : kCompositores)
        for (const bool digita : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.nome << (digita ? ", x typed at the end" : ""));
            std::unique_ptr<QDialog> f = c.cria();
            if (auto* s = qobject_cast<SeletorGuias*>(f.get()))
                s->psTexto = celula;
            else
                static_cast<frmModosFalha&>(*f).txtDescricao->setPlainText(
                    ListaGuias::ParaCaixa(celula));
            Mostra(*f, [&] {
                auto* caixa = f->findChild<QPlainTextEdit*>("txtDescricao");
                if (digita) {
                    caixa->setFocus();
                    caixa->moveCursor(QTextCursor::End);
                    QTest::keyClicks(caixa, "x");
                }
                f->findChild<QPushButton*>("cmdRetorna")->click();
            });
            EXPECT_EQ(zk::test::Visivel(Devolvido(*f)),
                      zk::test::Visivel(digita ? celula + "x" : celula));
        }
}

// Tab moves on from every picker's text box to Inserir, as from its other controls.
TEST_F(GuideWindows, TabMovesOnFromEveryPickersTextBox) {
    for (const Compositor& c : kCompositores) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<QDialog> f = c.cria();
        QString foco;
        Mostra(*f, [&] {
            auto* caixa = f->findChild<QPlainTextEdit*>("txtDescricao");
            caixa->setFocus();
            caixa->moveCursor(QTextCursor::End);
            QTest::keyClick(caixa, Qt::Key_Tab);
            foco = f->focusWidget() ? f->focusWidget()->objectName() : QString();
            f->findChild<QPushButton*>("cmdRetorna")->click();
        });
        EXPECT_EQ(foco.toStdString(), "cmdRetorna");
        EXPECT_EQ(Devolvido(*f).toStdString(), "CausaA");
    }
}

TEST_F(GuideWindows, EscClosesEveryStudyGuideViewerButTheWhatIfEventsList) {
    struct Caso {
        const char* viewer;
        std::function<std::unique_ptr<VisorGuiasEstudo>()> cria;
        bool escFecha;
    };
    const Caso casos[] = {
        {"frmEstudoGuias", Nova<VisorGuiasEstudo, frmEstudoGuias>, true},
        {"frmEstudoGuiasPHA", Nova<VisorGuiasEstudo, frmEstudoGuiasPHA>, true},
        {"frmEstudoGuiasFMEA", Nova<VisorGuiasEstudo, frmEstudoGuiasFMEA>, true},
        {"frmEstudoGuiasHACCP", Nova<VisorGuiasEstudo, frmEstudoGuiasHACCP>, true},
        {"frmEstudoGuiasCHECKLIST", Nova<VisorGuiasEstudo, frmEstudoGuiasCHECKLIST>, true},
        // No cancel button: only Ok and the close box close it.
        {"frmEstudoGuiasWHATIF", Nova<VisorGuiasEstudo, frmEstudoGuiasWHATIF>, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.viewer);
        for (const char* onde : {"lvwGuia", "cmdOK"}) {
            SCOPED_TRACE(onde);
            std::unique_ptr<VisorGuiasEstudo> f = c.cria();
            EXPECT_EQ(f->objectName(), c.viewer);
            f->peTipoGuia = 1;
            bool aberta = false;
            Mostra(*f, [&] {
                auto* alvo = f->findChild<QWidget*>(onde);
                alvo->setFocus();
                QTest::keyClick(alvo, Qt::Key_Escape);
                aberta = f->isVisible();
                if (aberta) {
                    f->cmdOK->click();
                    EXPECT_FALSE(f->isVisible()) << "Ok closes it";
                }
            });
            EXPECT_EQ(aberta, !c.escFecha);
        }
    }
}

// The Inserir, Alterar and Remover of the page an editor shows, and the caption of its tab.
struct Pagina {
    QString aba;
    QStringList cabecalhos;
    QList<bool> negrito;
};

Pagina PaginaVisivel(EditorGuiasTemplate& f) {
    Pagina p;
    p.aba = f.tabGuias->tabText(f.tabGuias->currentIndex());
    QWidget* pagina = f.tabGuias->currentWidget();
    for (QTreeWidget* l : pagina->findChildren<QTreeWidget*>())
        p.cabecalhos << l->headerItem()->text(0);
    for (QPushButton* b : pagina->findChildren<QPushButton*>())
        if (b->isVisible())
            p.negrito << b->font().bold();
    return p;
}

TEST_F(GuideWindows, TemplateEditorsShowTheirCaptionsAndBoldButtons) {
    struct Caso {
        std::function<std::unique_ptr<EditorGuiasTemplate>()> cria;
        int tipo;
        const char* titulo;
        const char* aba;
        const char* cabecalho;
        bool negrito;
    };
    const Caso casos[] = {
        {Nova<EditorGuiasTemplate, frmCadGuiasWhatIf>, 0, "Guias para What-If",
         "Eventos / Conseqüências", "Banco de Eventos e Conseqüências", true},
        // The one tab shown has no caption: the list's header names the bank.
        {Nova<EditorGuiasTemplate, frmCadGuiasPHA>, 2, "Guias para PHA", "", "Banco de Causas",
         true},
        {Nova<EditorGuiasTemplate, frmCadGuiasHACCP>, 3, "Guias para HACCP", "Perigos Químicos",
         "Banco de Perigos Químicos", true},
        {Nova<EditorGuiasTemplate, frmCadGuias>, 1, "Guias para HAZOP", "Causas", "Banco de Causas",
         false},
        {Nova<EditorGuiasTemplate, frmCadGuiasFMEA>, 0, "Guias para FMEA",
         "Eventos / Efeitos / Conseqüências", "Banco de Eventos e Conseqüências", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        std::unique_ptr<EditorGuiasTemplate> f = c.cria();
        f->peTipoCadastroGuia = c.tipo;
        f->show();
        EXPECT_EQ(f->windowTitle(), c.titulo);
        for (QPushButton* b : {f->cmdNovoTemplate, f->cmdSalvar})
            EXPECT_TRUE(b->font().bold()) << b->objectName().toStdString();
        for (QPushButton* b : {f->cmdExcluirModelo, f->cmdFechar})
            EXPECT_FALSE(b->font().bold()) << b->objectName().toStdString();
        const Pagina p = PaginaVisivel(*f);
        EXPECT_EQ(p.aba, c.aba);
        EXPECT_EQ(p.cabecalhos, QStringList{c.cabecalho});
        EXPECT_EQ(p.negrito, QList<bool>(3, c.negrito));
    }
}

// An editor of type T showing the page of peTipoCadastroGuia tipo.
template <class T, int tipo> std::unique_ptr<QDialog> NovoEditor() {
    auto f = std::make_unique<T>();
    f->peTipoCadastroGuia = tipo;
    return f;
}

// The guide-template editors have no default and no cancel button: Enter and Esc only move the
// focus, stopping at the first and the last control, and never save or close; an entry inserted
// and not saved stays in the list.
TEST_F(GuideWindows, TemplateEditorsKeepUnsavedEntriesUnderEnterAndEsc) {
    struct Caso {
        const char* titulo;
        std::function<std::unique_ptr<QDialog>()> cria;
        const char* inserir; // the Inserir of the list shown
        const char* lista;
        const char* antesSalvar; // the control before Salvar: the list's Remover
    };
    const Caso casos[] = {
        {"Guias para What-If", NovoEditor<frmCadGuiasWhatIf, 0>, "cmdInsereEvento",
         "lvwBancoEventosConsequencias", "cmdRemoveEvento"},
        {"Guias para HAZOP", NovoEditor<frmCadGuias, 1>, "cmdInsereBancoCausas", "lvwBancoCausas",
         "cmdRemoveBancoCausas"},
        {"Guias para PHA", NovoEditor<frmCadGuiasPHA, 2>, "cmdInsereEventosConsequencias",
         "lvwCausas", "cmdRemoveEventosConsequencias"},
        {"Guias para FMEA", NovoEditor<frmCadGuiasFMEA, 0>, "cmdInsereEvento",
         "lvwBancoEventosConsequencias", "cmdRemoveEvento"},
        {"Guias para HACCP", NovoEditor<frmCadGuiasHACCP, 3>, "cmdInserir3", "lvwPerigoQuimico",
         "cmdRemover3"},
        {"Guias para CHECK-LIST", Nova<QDialog, frmCadGuiasCHECKLIST>, "cmdInserir",
         "lvwConformidade", "cmdRemover"},
    };
    const struct {
        const char* onde;
        Qt::Key tecla;
        int vezes;
        const char* depois; // empty: the list's Remover
    } teclas[] = {
        {"cboTemplates", Qt::Key_Escape, 1, "cboTemplates"},
        {"cboTemplates", Qt::Key_Return, 1, "cmdNovoTemplate"},
        {"cmdSalvar", Qt::Key_Escape, 1, ""},
        {"cmdSalvar", Qt::Key_Return, 1, "cmdFechar"},
        {"cmdFechar", Qt::Key_Escape, 1, "cmdSalvar"},
        {"cmdFechar", Qt::Key_Return, 1, "cmdFechar"},
        // The whole way through, past the tab control, and no further.
        {"cmdFechar", Qt::Key_Escape, 15, "cboTemplates"},
        {"cboTemplates", Qt::Key_Return, 15, "cmdFechar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        for (const auto& t : teclas) {
            SCOPED_TRACE(t.onde);
            SCOPED_TRACE(t.tecla == Qt::Key_Escape ? "Esc" : "Enter");
            SCOPED_TRACE(t.vezes);
            std::unique_ptr<QDialog> f = c.cria();
            EXPECT_EQ(f->windowTitle(), c.titulo);
            bool aberta = false;
            QString foco;
            QString inserida;
            QStringList entradas;
            Mostra(*f, [&] {
                auto* lista = f->findChild<QTreeWidget*>(c.lista);
                ASSERT_NE(lista, nullptr);
                // The prompt of Inserir answers with a new entry.
                ui.dialogScripts.push_back([](QDialog& prompt) {
                    for (QLineEdit* txt : prompt.findChildren<QLineEdit*>())
                        txt->setText("Entrada nova");
                    prompt.findChild<QPushButton*>("cmdOK")->click();
                    return prompt.result();
                });
                f->findChild<QPushButton*>(c.inserir)->click();
                ASSERT_EQ(lista->topLevelItemCount(), 1);
                inserida = lista->topLevelItem(0)->text(0);
                ui.messages.clear();
                f->findChild<QWidget*>(t.onde)->setFocus();
                for (int i = 0; i < t.vezes && f->isVisible(); ++i)
                    QTest::keyClick(f->focusWidget(), t.tecla);
                aberta = f->isVisible();
                foco = f->focusWidget() ? f->focusWidget()->objectName() : QString();
                for (int i = 0; i < lista->topLevelItemCount(); ++i)
                    entradas << lista->topLevelItem(i)->text(0);
                f->reject();
            });
            EXPECT_TRUE(aberta);
            EXPECT_EQ(foco, *t.depois ? t.depois : c.antesSalvar);
            EXPECT_FALSE(inserida.isEmpty());
            EXPECT_EQ(entradas, QStringList{inserida});
            EXPECT_TRUE(ui.messages.isEmpty())
                << "neither key saves: " << ui.lastPrompt().toStdString();
        }
    }
}

TEST_F(GuideWindows, TheDecisionDialogsAnswersAreBold) {
    frmHACCP f;
    f.show();
    EXPECT_TRUE(f.cmdSim->font().bold());
    EXPECT_TRUE(f.cmdNao->font().bold());
    EXPECT_FALSE(f.cmdCancelar->font().bold());
    EXPECT_EQ(f.cmdSim->text(), "&Sim");
    EXPECT_EQ(f.cmdNao->text(), "&Não");
}

} // namespace
