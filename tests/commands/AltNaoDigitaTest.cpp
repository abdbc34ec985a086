// A key held with Alt types nothing: an X display gives Alt+S the text "s", and a box or a grid
// that no mnemonic took the key from stored it. AltGr and the dead keys type as before, and the
// mnemonics of buttons and menus still take their Alt+letter.
#include "methodologies/fmea/forms/JanelasFmea.h"
#include "methodologies/fmea/forms/frmModosFalha.h"
#include "platform/ui/MsgBox.h"
#include "team_cost/forms/frmListaMembrosCadastro.h"
#include "tests/commands/PlanilhaCompleta.h"
#include "tests/support/TecladoAbnt2.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/forms/frmDataFinalRevisao.h"
#include "worksheet/forms/frmFolhaRosto.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>

namespace zk::test {
namespace {

// A dialog over the main window shares its activation: wait until it is the active window
// itself, which the shortcuts of its mnemonics need.
bool Ativa(QWidget& janela) {
    janela.activateWindow();
    return QTest::qWaitFor([&janela] { return QApplication::activeWindow() == &janela; });
}

// Sends a stroke to the widget that has the focus, as the desktop does.
void Tecla(Qt::Key key, const QString& texto, Qt::KeyboardModifiers mods) {
    QWidget* alvo = QApplication::focusWidget();
    ASSERT_NE(alvo, nullptr);
    QTest::sendKeyEvent(QTest::Click, alvo, key, texto, mods);
}

// Alt with each letter, as an X display gives them: the letter's key with its text.
void AltLetras(const char* letras) {
    for (const char* p = letras; *p; ++p)
        Tecla(Qt::Key(Qt::Key_A + (*p - 'a')), QString(QChar::fromLatin1(*p)), Qt::AltModifier);
}

void DigitaTexto(const QString& texto) {
    DigitaAbnt2(texto, Composicao::Teclas);
}

// What a road stored, and what it should have stored.
struct Guardado {
    QString texto;
    QString esperado;
};

class AltNaoDigita : public PlanilhaCompleta {
public:
    // Estudo › Revisão › Fechar Revisão Atual › Sim; Enter from the closing date to the
    // description, then Alt+S, Alt+X and Alt+Z.
    Guardado FechaRevisao() {
        Prepara(1, false);
        const QString revisao = gEstudo->PkeyRevisao();
        QString antes;
        ui.messageAnswers.push_back(ui::vbYes);
        ui.dialogScripts.push_back([&antes](QDialog& dlg) {
            auto& f = static_cast<frmDataFinalRevisao&>(dlg);
            EXPECT_TRUE(Ativa(f));
            f.dtpData->setFocus();
            QTest::keyClick(f.dtpData, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), f.txtDescri);
            antes = f.txtDescri->text();
            AltLetras("sxz");
            f.cmdOK->click();
            return f.result();
        });
        Faz(86);
        // The command closed the sheets.
        itens = nullptr;
        flx = nullptr;
        return {gEstudo->Database->GetField("revi_descri", "revisao", "revi_pkey = ?", {revisao}),
                antes};
    }

    // A cell of the items worksheet: Alt+Q on the closed cell, then "abc" opens its editor,
    // Alt+Q and Alt+W, Enter; Arquivo › Salvar.
    Guardado CelulaDaGrade() {
        Prepara(1, false);
        const int col = ColunaDeTexto();
        EXPECT_TRUE(Ativa(*w));
        flx->jvk_GoTo(1, qint16(col));
        flx->jvk_oFlexGrid->view()->setFocus();
        AltLetras("q");
        EXPECT_FALSE(flx->IsEditing());
        DigitaTexto("abc");
        EXPECT_TRUE(flx->IsEditing());
        AltLetras("qw");
        Tecla(Qt::Key_Right, QString(), Qt::NoModifier);
        EXPECT_FALSE(flx->IsEditing());
        Faz(3);
        return {Salvas(1).value(flx->jvk_GetHideValue2(0, qint16(col))).texto, "abc"};
    }

    // Editar › Localizar on the worksheet: "abc", Alt+Q and Alt+W into its box.
    Guardado Localizar() {
        Prepara(1, false);
        QString texto;
        ui.dialogScripts.push_back([&texto](QDialog& dlg) {
            auto& f = static_cast<frmFindReplace&>(dlg);
            EXPECT_TRUE(Ativa(f));
            f.txtSearch->setFocus();
            f.txtSearch->clear();
            DigitaTexto("abc");
            AltLetras("qw");
            texto = f.txtSearch->text();
            return int(QDialog::Rejected);
        });
        Faz(25);
        return {texto, "abc"};
    }

    // The sector's cover sheet from the study tree, its document given; resposta works in it
    // before Salvar.
    void FolhaDeRosto(const std::function<void(frmFolhaRosto&)>& resposta) {
        Prepara(1, false);
        ui.dialogScripts.push_back([resposta](QDialog& dlg) {
            auto& f = static_cast<frmFolhaRosto&>(dlg);
            EXPECT_TRUE(Ativa(f));
            f.txtDocumento->setText("P&ID-01");
            resposta(f);
            f.cmdSalvar->click();
            return f.result();
        });
        ClicaNo("FR" + setor);
    }

    // The sector's Observação: "obs", Alt+Q and Alt+X; Salvar.
    Guardado Observacao() {
        QString antes;
        FolhaDeRosto([&antes](frmFolhaRosto& f) {
            f.txtObs->setFocus();
            f.txtObs->moveCursor(QTextCursor::End);
            antes = f.txtObs->toPlainText();
            DigitaTexto("obs");
            AltLetras("qx");
        });
        return {gEstudo->Database->GetField("seto_obs", "Setor", "seto_pkey = ?", {setor}),
                antes + "obs"};
    }

    // A new member of the cover sheet's team: Telefone "123", Alt+W and Alt+Z; Ok, Salvar.
    Guardado Telefone() {
        FolhaDeRosto([this](frmFolhaRosto& f) {
            ui.dialogScripts.push_front([](QDialog& dlg) {
                auto& m = static_cast<frmListaMembrosCadastro&>(dlg);
                EXPECT_TRUE(Ativa(m));
                m.txtNome->setText("Ana Alt");
                m.txtTelefone->setFocus();
                DigitaTexto("123");
                AltLetras("wz");
                m.cmdOk->click();
                return m.result();
            });
            f.cmdAdicionar->click();
        });
        for (const Membro& m : FolhaRosto::CarregaEquipe(setor))
            if (m.nome == "Ana Alt")
                return {m.telefone, "123"};
        return {"(no member)", "123"};
    }

    // The failure-mode bank of an FMEA cell: " abc", Alt+Q and Alt+W at the end of its text;
    // Retornar, Arquivo › Salvar.
    Guardado BancoModosFalha() {
        Prepara(4, false);
        InstalaJanelasFmea();
        const QString tipoModos = MetodologiaAtual()->RetornaPkeyTipoCampo(5);
        const int col = Coluna(tipoModos);
        const QString antes = flx->jvk_GetValue(1, qint16(col));
        flx->jvk_GoTo(1, qint16(col));
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& f = static_cast<frmModosFalha&>(dlg);
            EXPECT_TRUE(Ativa(f));
            f.txtDescricao->setFocus();
            f.txtDescricao->moveCursor(QTextCursor::End);
            DigitaTexto(" abc");
            AltLetras("qw");
            f.cmdRetorna->click();
            return f.result();
        });
        Faz(112);
        Faz(3);
        return {Salvas(1).value(tipoModos).texto, antes + " abc"};
    }
};

TEST_F(AltNaoDigita, NoBoxOrGridOfARoadStoresTheLetterOfAnAltKey) {
    const struct {
        const char* nome;
        Guardado (AltNaoDigita::*estrada)();
    } estradas[] = {
        {"closing the revision", &AltNaoDigita::FechaRevisao},
        {"a cell of the items worksheet", &AltNaoDigita::CelulaDaGrade},
        {"Localizar", &AltNaoDigita::Localizar},
        {"the sector's Observação", &AltNaoDigita::Observacao},
        {"a new member's Telefone", &AltNaoDigita::Telefone},
        {"the failure-mode bank", &AltNaoDigita::BancoModosFalha},
    };
    for (const auto& e : estradas) {
        SCOPED_TRACE(e.nome);
        const Guardado g = (this->*e.estrada)();
        EXPECT_EQ(g.texto, g.esperado) << ui.lastPrompt().toStdString();
        Fecha();
        ui.clear();
    }
}

// One stroke of a table: a key, its text and its modifiers.
struct Toque {
    Qt::Key key;
    const char16_t* texto;
    Qt::KeyboardModifiers mods;
};

// Every kind of box, the grid's editors aside: Alt with a letter or a digit types nothing; AltGr
// (its own modifier on an X display, Ctrl with Alt elsewhere) types its character, and so do the
// dead keys and an input method's commit.
TEST(AltNaoDigitaCaixas, AltTypesNothingWhileAltGrAndTheDeadKeysType) {
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers altShift = Qt::AltModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers altGr = Qt::GroupSwitchModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // "a", Alt+S, Alt+Shift+X, AltGr's "@", "€", "ª" and "º", Ctrl+Alt's "ª", a dead tilde and
    // "a", Alt+1, and a commit of "ç".
    const QList<Toque> texto = {
        {Qt::Key_A, u"a", {}},
        {Qt::Key_S, u"s", alt},
        {Qt::Key_X, u"X", altShift},
        {Qt::Key_2, u"@", altGr},
        {Qt::Key_E, u"€", altGr},
        {Qt::Key_BracketLeft, u"ª", altGr},
        {Qt::Key_BracketRight, u"º", altGr},
        {Qt::Key_BracketLeft, u"ª", ctrlAlt},
        {Qt::Key_Dead_Tilde, u"", {}},
        {Qt::Key_A, u"ã", {}},
        {Qt::Key_1, u"1", alt},
        {Qt::Key_unknown, u"ç", {}},
    };
    const QString digitado = QStringLiteral("a@€ªºªãç");
    // Digits: "4", Alt+2, "7".
    const QList<Toque> digitos = {
        {Qt::Key_4, u"4", {}}, {Qt::Key_2, u"2", alt}, {Qt::Key_7, u"7", {}}};

    struct Caixa {
        const char* nome;
        std::function<QWidget*(QWidget&)> cria;
        std::function<QString(QWidget&)> le;
        QList<Toque> toques;
        QString esperado;
    };
    const Caixa caixas[] = {
        {"one-line box", [](QWidget& p) { return new QLineEdit(&p); },
         [](QWidget& w) { return static_cast<QLineEdit&>(w).text(); }, texto, digitado},
        {"rich text box", [](QWidget& p) { return new QTextEdit(&p); },
         [](QWidget& w) { return static_cast<QTextEdit&>(w).toPlainText(); }, texto, digitado},
        {"plain text box", [](QWidget& p) { return new QPlainTextEdit(&p); },
         [](QWidget& w) { return static_cast<QPlainTextEdit&>(w).toPlainText(); }, texto, digitado},
        {"combo's edit field",
         [](QWidget& p) {
             auto* c = new QComboBox(&p);
             c->setEditable(true);
             return c;
         },
         [](QWidget& w) { return static_cast<QComboBox&>(w).currentText(); }, texto, digitado},
        {"combo without an edit field",
         [](QWidget& p) {
             auto* c = new QComboBox(&p);
             c->addItems({"Alfa", "Sim", "Xis"});
             return c;
         },
         [](QWidget& w) { return static_cast<QComboBox&>(w).currentText(); },
         {{Qt::Key_S, u"s", alt}, {Qt::Key_X, u"x", alt}},
         "Alfa"},
        {"spin box",
         [](QWidget& p) {
             auto* s = new QSpinBox(&p);
             s->setRange(0, 9999);
             s->clear();
             return s;
         },
         [](QWidget& w) { return QString::number(static_cast<QSpinBox&>(w).value()); }, digitos,
         "47"},
        {"date box",
         [](QWidget& p) {
             auto* d = new QDateEdit(QDate(2024, 5, 17), &p);
             d->setDisplayFormat("dd/MM/yyyy");
             return d;
         },
         [](QWidget& w) { return static_cast<QDateEdit&>(w).date().toString(Qt::ISODate); },
         {{Qt::Key_2, u"2", alt}, {Qt::Key_1, u"1", alt}},
         "2024-05-17"},
    };
    for (const Caixa& c : caixas) {
        SCOPED_TRACE(c.nome);
        QWidget janela;
        auto* layout = new QVBoxLayout(&janela);
        QWidget* caixa = c.cria(janela);
        layout->addWidget(caixa);
        janela.show();
        ASSERT_TRUE(Ativa(janela));
        caixa->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([caixa] { return caixa->hasFocus(); }));
        for (const Toque& t : c.toques) {
            const QString s = QString::fromUtf16(t.texto);
            if (t.key == Qt::Key_unknown) {
                QInputMethodEvent commit;
                commit.setCommitString(s);
                QApplication::sendEvent(QApplication::focusWidget(), &commit);
            } else {
                ASSERT_NO_FATAL_FAILURE(Tecla(t.key, s, t.mods));
            }
        }
        EXPECT_EQ(c.le(*caixa), c.esperado);
    }
}

// Alt+letter still reaches what takes it: a dialog's button by its mnemonic, a label's box, the
// main window's menu bar and, with a menu open, the entries of that menu; none of them types.
TEST_F(AltNaoDigita, MnemonicsAndMenusStillTakeTheirAltLetter) {
    {
        SCOPED_TRACE("a button and a label of a dialog");
        QDialog dlg;
        auto* layout = new QVBoxLayout(&dlg);
        auto* rotulo = new QLabel("&Nome", &dlg);
        auto* nome = new QLineEdit(&dlg);
        rotulo->setBuddy(nome);
        auto* outra = new QLineEdit(&dlg);
        auto* salvar = new QPushButton("&Salvar", &dlg);
        for (QWidget* c : {static_cast<QWidget*>(rotulo), static_cast<QWidget*>(nome),
                           static_cast<QWidget*>(outra), static_cast<QWidget*>(salvar)})
            layout->addWidget(c);
        int salvos = 0;
        QObject::connect(salvar, &QPushButton::clicked, [&salvos] { ++salvos; });
        dlg.show();
        ASSERT_TRUE(Ativa(dlg));
        outra->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([outra] { return outra->hasFocus(); }));
        AltLetras("s");
        EXPECT_TRUE(QTest::qWaitFor([&salvos] { return salvos == 1; }));
        AltLetras("n");
        EXPECT_EQ(QApplication::focusWidget(), nome);
        EXPECT_EQ(outra->text() + nome->text(), "");
    }
    SCOPED_TRACE("the main window's menus over an open cell");
    ASSERT_NO_FATAL_FAILURE(Prepara(1, false));
    const int col = ColunaDeTexto();
    ASSERT_TRUE(Ativa(*w));
    const QString texto = flx->jvk_GetValue(1, qint16(col)) + "abc";
    ASSERT_NO_FATAL_FAILURE(Digita(*flx, 1, col, "abc"));
    AltLetras("e");
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "&Editar");
    // Alt still held: its entry Localizar opens.
    ui.dialogScripts.push_back([](QDialog& dlg) { return dlg.result(); });
    QTest::simulateEvent(menu, true, Qt::Key_L, Qt::AltModifier, "l", false);
    EXPECT_EQ(ui.dialogs, QList<QString>({"frmFindReplace"}));
    EXPECT_EQ(flx->jvk_GetValue(1, qint16(col)), texto);
    Fecha();
}

} // namespace
} // namespace zk::test
