// The FMEA pickers and viewers of an open study: failure modes, failure categories and the
// events bank.
#include "gridcontrol/Celvix.h"
#include "methodologies/GuiasEstudo.h"
#include "methodologies/fmea/forms/frmCadCatFalhasEstudo.h"
#include "methodologies/fmea/forms/frmCategoriasFalhas.h"
#include "methodologies/fmea/forms/frmEstudoGuiasFMEA.h"
#include "methodologies/fmea/forms/frmEstudoModosFalha.h"
#include "methodologies/fmea/forms/frmGuiasFMEA.h"
#include "methodologies/fmea/forms/frmModosFalha.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "tests/methodologies_fmea/FmeaStudy.h"
#include "tests/methodologies_hazop/GuiasHazopEstudo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using zk::test::DuploClique;
using zk::test::Entradas;

const QString kQuebra = QStringLiteral("\r\n");

// ⏎ in the tables stands for CR LF.
QString Celula(const char* s) {
    // Decoded before the replacement, since the mark takes several bytes in UTF-8.
    return QString::fromUtf8(s).replace(QStringLiteral("⏎"), kQuebra);
}

// The inserted mode goes to the caret or replaces the selection, but the space goes to the end of
// the whole text: "abc" with the caret at 2 becomes "abXc ". A caret at the end of a text that is
// not empty first gets two line breaks. At position 0 the mode is appended without them and the
// selection is ignored.
TEST(FmeaInsercaoModoFalha, PutsTheModeAndASpaceWithAParagraphAtTheEnd) {
    const struct {
        const char* nome;
        const char* texto;
        // Caret position counted from 0, and the number of characters selected from there on; 1
        // and 2 in "abc" select "bc".
        int inicio, selecao;
        const char* esperado;
    } casos[] = {
        {"caret after b", "abc", 2, 0, "abXc "},
        {"b selected", "abc", 1, 1, "aXc "},
        {"caret at the end", "abc", 3, 0, "abc⏎⏎X "},
        {"empty", "", 0, 0, "X "},
        {"caret at the start, whatever is selected", "abc", 0, 2, "abcX "},
        {"a selection reaching the end is replaced", "abc", 1, 2, "aX "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(GuiasEstudo::InsereModoFalha(Celula(c.texto), c.inicio, c.selecao, "X"),
                  Celula(c.esperado))
            << c.nome;
}

// A code must match a whole line of the cell, so "C10" does not tick C1. Blanks around a code are
// ignored, and free text matches nothing and is dropped from the returned text. The result follows
// the order and spelling of the code list: "c2" comes back as "C2", and C3 before C1 comes back as
// C1, an empty line, C3.
TEST(FmeaChecklistCategorias, TicksWholeCodesOfTheCellIgnoringCase) {
    const QStringList codigos{"C1", "C10", "C2", "C3"};
    const struct {
        const char* celula;
        // One flag for each entry of codigos, at the same index.
        QList<bool> marcados;
        const char* retorno; // the cell text Ok gives back unchanged
    } casos[] = {
        {"C10", {false, true, false, false}, "C10"},
        {"c2", {false, false, true, false}, "C2"},
        {"C3⏎⏎C1", {true, false, false, true}, "C1⏎⏎C3"},
        {" C1 ⏎texto livre", {true, false, false, false}, "C1"},
        {"", {false, false, false, false}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.celula);
        const QList<bool> marcados = GuiasEstudo::CategoriasMarcadas(Celula(c.celula), codigos);
        EXPECT_EQ(marcados, c.marcados);
        EXPECT_EQ(GuiasEstudo::MontaTextoRetorno(codigos, marcados), Celula(c.retorno));
    }
}

// An FMEA study made from the shipped library template, with failure categories and an events
// bank typed in no particular order.
class FmeaPickers : public zk::test::FmeaStudy {
protected:
    void SetUp() override {
        FmeaStudy::SetUp();
        Cria(zk::test::kCamposFmea);
    }
    // Creates the study with the given fields and makes it current. Template "00" of the library
    // supplies the failure modes. The events and categories are given unsorted, so the sorted
    // lists expected by the tests cannot come from the order of entry.
    void Cria(const QStringList& campos) {
        DefinicaoEstudo def = zk::test::DefinicaoFmea(campos);
        def.guias[mod_FMEA::kGuiaEventos] = {"Vazamento d'água", "Parada da unidade", "Incêndio"};
        def.modosFalhaTemplate = "00";
        def.categorias[4] = {{"C2", "", "Parcial"}, {"C1", "", "Total"}, {"C10", "", "Outra"}};
        ASSERT_TRUE(mod_FMEA::CriaEstudo(def, false, false, false, 4));
        gEstudo->SetEstudoAtual(4);
    }
    // Shows a modal window; acao drives it.
    template <typename Form> void Mostra(Form& form, const std::function<void(Form&)>& acao) {
        // Queued before ShowModal, which runs the script while the window is open. The cast relies
        // on Form being the type of the window shown, and acao has to press the button that sets
        // the result returned here.
        ui.dialogScripts.push_back([acao](QDialog& dlg) {
            acao(static_cast<Form&>(dlg));
            return dlg.result();
        });
        zk::ui::ShowModal(form);
    }
    // The second setPosition keeps the anchor at inicio, so selecao characters are selected; with
    // 0 it only places the caret. textCursor returns a copy, hence the setTextCursor at the end.
    static void Caret(QPlainTextEdit& txt, int inicio, int selecao = 0) {
        QTextCursor c = txt.textCursor();
        c.setPosition(inicio);
        c.setPosition(inicio + selecao, QTextCursor::KeepAnchor);
        txt.setTextCursor(c);
    }
    // Takes the first item with exactly this text, so it cannot tell apart two items of one name.
    // Setting the current item does not send itemClicked, which is therefore emitted by hand.
    static void Clica(QTreeWidget& lista, const QString& texto) {
        const auto itens = lista.findItems(texto, Qt::MatchExactly, 0);
        ASSERT_FALSE(itens.isEmpty()) << texto.toStdString();
        lista.setCurrentItem(itens.first());
        emit lista.itemClicked(itens.first(), 0);
    }
};

TEST_F(FmeaPickers, TheFailureModePickerInsertsModesOfTheStudysOwnCopy) {
    // The library changes after the study was made: the picker keeps the study's copy.
    Models().sqlExec("UPDATE ModosFalha SET mofa_Desc = 'Editado' WHERE mofa_moeq_fkey = '00000'");
    frmModosFalha form;
    form.txtDescricao->setPlainText("abc");
    Mostra<frmModosFalha>(form, [&](frmModosFalha& f) {
        EXPECT_EQ(f.windowTitle(), "Banco de Modos de Falha");
        EXPECT_FALSE(f.pbEfetuouOperacao);
        ASSERT_TRUE(Entradas(*f.lvwEquipamentos).contains("Bomba centrífuga"));
        Clica(*f.lvwEquipamentos, "Bomba centrífuga");
        EXPECT_EQ(f.panItemDesc->text(), "Item / Componente: Bomba centrífuga");
        QStringList modos = Entradas(*f.lvwGuia1);
        EXPECT_TRUE(modos.contains("Vazamento externo"));
        EXPECT_FALSE(modos.contains("Editado"));
        // By text.
        QStringList ordenados = modos;
        // Sorted as the user's language orders words, so that accented letters fall into place; a
        // plain comparison would use character codes.
        std::sort(ordenados.begin(), ordenados.end(), [](const QString& a, const QString& b) {
            return QString::localeAwareCompare(a, b) < 0;
        });
        EXPECT_EQ(modos, ordenados);
        // With the caret after "ab", the first pick lands inside the word and the closing space
        // goes after the "c".
        Caret(*f.txtDescricao, 2);
        DuploClique(*f.lvwGuia1, "Vazamento externo");
        // The caret is left at the end of the text, so the next pick starts a new paragraph
        // instead of following the first mode.
        EXPECT_EQ(f.txtDescricao->textCursor().position(), f.txtDescricao->toPlainText().size());
        DuploClique(*f.lvwGuia1, "Falha ao partir");
        QTest::mouseClick(f.cmdRetorna, Qt::LeftButton);
    });
    EXPECT_TRUE(form.pbEfetuouOperacao);
    // The text handed back has CR LF line breaks, although the editor itself works with single
    // line feeds.
    EXPECT_EQ(form.psTexto, "abVazamento externoc \r\n\r\nFalha ao partir ");
}

TEST_F(FmeaPickers, TwoItemsOfOneNameKeepTheirOwnModesAndCancelKeepsTheText) {
    // A second item named like the first, with an apostrophe in the name.
    for (const char* sql :
         {"UPDATE ModosFalha_Equipamento SET moeq_Desc = 'Bomba d''água' "
          "WHERE moeq_Pkey IN ('00000', '00001')",
          "DELETE FROM ModosFalha WHERE mofa_moeq_fkey = '00001'",
          "INSERT INTO ModosFalha VALUES ('00001001', '00001', '001', 'Travamento')"})
        ASSERT_TRUE(Db().sqlExec(sql));
    // The window is left in two ways, by the Esc key and by its button, and both must count as a
    // cancel.
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancelar");
        ui.clear();
        frmModosFalha form;
        form.txtDescricao->setPlainText("Texto");
        Mostra<frmModosFalha>(form, [&](frmModosFalha& f) {
            const QList<QTreeWidgetItem*> bombas =
                f.lvwEquipamentos->findItems("Bomba d'água", Qt::MatchExactly, 0);
            // The name cannot tell these two apart, so the modes have to be looked up by the
            // item's key.
            ASSERT_EQ(bombas.size(), 2);
            QList<QStringList> vistos;
            for (QTreeWidgetItem* item : bombas) {
                f.lvwEquipamentos->setCurrentItem(item);
                emit f.lvwEquipamentos->itemClicked(item, 0);
                vistos << Entradas(*f.lvwGuia1);
            }
            // One list must be exactly the single mode of '00001', and the two sizes must add up
            // to the rows of both items. A lookup by name would show the modes of both under each.
            EXPECT_TRUE(vistos.contains(QStringList{"Travamento"}));
            EXPECT_EQ(vistos[0].size() + vistos[1].size(),
                      Count("ModosFalha", "mofa_moeq_fkey IN ('00000', '00001')"));
            // A mode is inserted before leaving, so the cancel happens with a changed text in the
            // editor.
            DuploClique(*f.lvwGuia1, f.lvwGuia1->topLevelItem(0)->text(0));
            if (esc)
                QTest::keyClick(f.txtDescricao, Qt::Key_Escape);
            else
                QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
        });
        EXPECT_FALSE(form.pbEfetuouOperacao);
        // Leaving with a changed text asks no question.
        EXPECT_TRUE(ui.messages.isEmpty());
    }
    // No action is queued to press the return button, so the call gives back no value rather than
    // the text passed in.
    EXPECT_EQ(frmModosFalha::Mostra("x"), std::nullopt);
}

TEST_F(FmeaPickers, TheViewerShowsTheStudysCopyWhateverTheLibraryBecame) {
    // Read before the library is edited below, so these are the item names as they were when the
    // study was made; their order is compared too.
    const QStringList itens = [&] {
        QStringList v;
        for (const auto& e : mod_FMEA::CarregaEquipamentosTemplate("00"))
            v << e.descricao;
        return v;
    }();
    // The library's template edited, then gone.
    Models().sqlExec("UPDATE ModosFalha_Equipamento SET moeq_Desc = 'Renomeado'");
    Models().sqlExec("DELETE FROM ModosFalha_Template");
    frmEstudoModosFalha form;
    Mostra<frmEstudoModosFalha>(form, [&](frmEstudoModosFalha& f) {
        EXPECT_EQ(f.windowTitle(), "Modos de Falha Presentes no Estudo");
        EXPECT_EQ(Entradas(*f.lvwEquipamentos), itens);
        Clica(*f.lvwEquipamentos, "Bomba centrífuga");
        // In position order.
        ASSERT_GE(f.lvwModosFalha->topLevelItemCount(), 3);
        // The picker sorts by text and would put "Falha ao partir" before "Vazamento externo"; the
        // viewer keeps the order of their positions.
        EXPECT_EQ(
            Entradas(*f.lvwModosFalha).mid(0, 3),
            QStringList({"Vazamento externo", "Falha ao partir", "Parada durante a operação"}));
        Clica(*f.lvwModosFalha, "Falha ao partir");
        EXPECT_EQ(f.panDesc->text(), "Falha ao partir");
        f.cmdOK->click();
    });
}

// The cell's text goes in through psTexto and comes back through it. After Ok it is rebuilt from
// the ticked codes, so C2 before C1 returns with C1 first; after a cancel it is the text that went
// in.
TEST_F(FmeaPickers, TheChecklistTicksTheCellsCodesAndReturnsThemInCodeOrder) {
    const struct {
        const char* celula;
        QStringList marcados;
        const char* retorno;
        bool ok;
    } casos[] = {
        {"C10", {"C10"}, "C10", true},
        {"c2", {"C2"}, "C2", true},
        {"C2⏎⏎C1", {"C1", "C2"}, "C1⏎⏎C2", true},
        {"C1", {"C1"}, "C1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.celula);
        frmCategoriasFalhas form;
        form.psTexto = Celula(c.celula);
        Mostra<frmCategoriasFalhas>(form, [&](frmCategoriasFalhas& f) {
            EXPECT_EQ(f.windowTitle(), "Categorias de Falha");
            EXPECT_EQ(Entradas(*f.lvwCatFalhas), QStringList({"C1", "C10", "C2"}));
            // C10 was entered third and is listed second, so this checks that the description
            // moved along with its code.
            EXPECT_EQ(f.lvwCatFalhas->topLevelItem(1)->text(1), "Outra");
            QStringList marcados;
            for (int i = 0; i < f.lvwCatFalhas->topLevelItemCount(); ++i)
                if (f.lvwCatFalhas->topLevelItem(i)->checkState(0) == Qt::Checked)
                    marcados << f.lvwCatFalhas->topLevelItem(i)->text(0);
            // Collected from top to bottom, so the expected codes are in list order and not in the
            // cell's order.
            EXPECT_EQ(marcados, c.marcados);
            (c.ok ? f.cmdOK : f.cmdCancelar)->click();
        });
        EXPECT_EQ(form.pbEfetuouOperacao, c.ok);
        EXPECT_EQ(form.psTexto, c.ok ? Celula(c.retorno) : Celula(c.celula));
    }
    // Nothing ticked empties the cell.
    frmCategoriasFalhas form;
    form.psTexto = "C1";
    Mostra<frmCategoriasFalhas>(form, [](frmCategoriasFalhas& f) {
        // The first entry is C1, the only one ticked by this cell.
        f.lvwCatFalhas->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        f.cmdOK->click();
    });
    EXPECT_TRUE(form.pbEfetuouOperacao);
    EXPECT_EQ(form.psTexto, "");
}

// The form is not shown: its grid is already filled once the form is constructed.
TEST_F(FmeaPickers, TheStudyCategoriesViewerListsThemReadOnly) {
    frmCadCatFalhasEstudo form;
    EXPECT_EQ(form.windowTitle(), "Categorias de Falha do Estudo");
    CelvixLib::Celvix& flx = *form.flxCatFalha;
    // The header and the three categories.
    ASSERT_EQ(flx.jvk_Rows(), 4);
    // The trailing blanks are part of the header text and are compared too.
    EXPECT_EQ(flx.jvk_GetValue(0, 0), "CATEGORIA        ");
    EXPECT_EQ(flx.jvk_GetValue(0, 1), "DESCRIÇÃO");
    const QStringList codigos{"C1", "C10", "C2"};
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(flx.jvk_GetValue(qint16(r), 0), codigos[r - 1]);
    EXPECT_EQ(flx.jvk_GetValue(1, 1), "Total");
    EXPECT_EQ(flx.jvk_GetControl(0), CelvixLib::Control_None);
    EXPECT_EQ(flx.jvk_GetControl(1), CelvixLib::Control_None);
}

// The event goes to the caret or replaces the selection, and the two line breaks go to the end of
// the whole text: "abcd" with the caret at 2 becomes "abIncêndiocd" and an empty line. A caret at
// 0 counts as the end. After a first pick the second follows the breaks already there, so the
// events end up as separate paragraphs.
TEST_F(FmeaPickers, TheEventsPickerEndsTheWholeTextWithAnEmptyLine) {
    const struct {
        const char* nome;
        const char* texto;
        int inicio; // -1: the caret never placed
        int selecao;
        QStringList entradas;
        const char* esperado;
    } casos[] = {
        {"caret at 0", "abc", 0, 0, {"Incêndio"}, "abcIncêndio⏎⏎"},
        {"two picks on an empty text",
         "",
         -1,
         0,
         {"Incêndio", "Parada da unidade"},
         "Incêndio⏎⏎Parada da unidade⏎⏎"},
        {"caret after ab", "abcd", 2, 0, {"Incêndio"}, "abIncêndiocd⏎⏎"},
        {"bc selected", "abcd", 1, 2, {"Incêndio"}, "aIncêndiod⏎⏎"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        frmGuiasFMEA form;
        // The field and the text are set before the window is shown, and the result is read from
        // psTexto after it closes.
        form.pCampo = 1;
        form.psTexto = c.texto;
        Mostra<frmGuiasFMEA>(form, [&](frmGuiasFMEA& f) {
            EXPECT_EQ(f.windowTitle(), "Guias para FMEA");
            EXPECT_EQ(f.panGuia1->text(), "Banco de Eventos / Efeitos / Conseqüências");
            EXPECT_EQ(Entradas(*f.lvwGuia1),
                      QStringList({"Incêndio", "Parada da unidade", "Vazamento d'água"}));
            // With -1 the caret stays where the window itself put it.
            if (c.inicio >= 0)
                Caret(*f.txtDescricao, c.inicio, c.selecao);
            for (const QString& e : c.entradas)
                DuploClique(*f.lvwGuia1, e);
            QTest::mouseClick(f.cmdRetorna, Qt::LeftButton);
        });
        EXPECT_TRUE(form.pbEfetuouOperacao);
        EXPECT_EQ(form.psTexto, Celula(c.esperado));
    }
    EXPECT_EQ(frmGuiasFMEA::Mostra(1, "x"), std::nullopt);

    // The viewer lists the same events in the same order as the picker.
    frmEstudoGuiasFMEA visor;
    visor.peTipoGuia = 1;
    Mostra<frmEstudoGuiasFMEA>(visor, [](frmEstudoGuiasFMEA& f) {
        EXPECT_EQ(f.windowTitle(), "Guias Presentes no Estudo");
        EXPECT_EQ(Entradas(*f.lvwGuia),
                  QStringList({"Incêndio", "Parada da unidade", "Vazamento d'água"}));
        f.cmdOK->click();
    });
}

TEST_F(FmeaPickers, AStudyWithoutTheEventsColumnOpensBothWithEmptyLists) {
    // Removes the events column from the study's fields. The guide's key is found through that
    // column, so ChaveGuia then gives an empty text and both windows must still open.
    ASSERT_TRUE(Db().sqlExec("DELETE FROM EstudoColuna WHERE esco_tipo_fkey = 'esco0207'"));
    EXPECT_EQ(frmGuiasFMEA::ChaveGuia(1), "");
    frmGuiasFMEA form;
    form.pCampo = 1;
    form.psTexto = "Texto";
    Mostra<frmGuiasFMEA>(form, [](frmGuiasFMEA& f) {
        EXPECT_EQ(f.lvwGuia1->topLevelItemCount(), 0);
        f.cmdRetorna->click();
    });
    // Without a pick the text comes back as it was; the empty line at the end is added by a pick,
    // not by the return button.
    EXPECT_EQ(form.psTexto, "Texto");
    frmEstudoGuiasFMEA visor;
    visor.peTipoGuia = 1;
    Mostra<frmEstudoGuiasFMEA>(visor, [](frmEstudoGuiasFMEA& f) {
        EXPECT_EQ(f.lvwGuia->topLevelItemCount(), 0);
        f.cmdOK->click();
    });
}

} // namespace
