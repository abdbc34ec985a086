// The What-If road as a user walks it: a study made with the wizard and the shipped events
// template, an events cell filled from the events picker, saved, closed and opened again; and
// the What-If commands of the main window.
#include "commands/SeletorGuia.h"
#include "commands/clsMenu.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/whatif_checklist/TipoCampoWhatIf.h"
#include "methodologies/whatif_checklist/cls_WhatIf.h"
#include "methodologies/whatif_checklist/forms/JanelasWhatIfCheckList.h"
#include "methodologies/whatif_checklist/forms/frmCadGuiasWhatIf.h"
#include "methodologies/whatif_checklist/forms/frmEstudoGuiasWHATIF.h"
#include "methodologies/whatif_checklist/forms/frmGuiasWHATIF.h"
#include "methodologies/whatif_checklist/mod_WHATIF.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "shell/mdiPrincipal.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/methodologies_hazop/GuiasHazopEstudo.h"
#include "tests/support/EstradaPrincipal.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmConfirmaAlteracaoGuias.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

namespace twi = TipoCampoWhatIf;
using zk::test::DuploClique;

// A What-If study made with the wizard and the shipped events template, opened in the main
// window with the What-If windows installed.
class WhatIfRoad : public zk::test::EstradaPrincipal {
protected:
    // Prepara receives the steps through the wizard as a lambda. When it returns, the study
    // carries an events list that differs from the template by one added and one removed entry,
    // and the tests below start from there.
    void SetUp() override {
        EstradaPrincipal::SetUp();
        path = folder.file("tanques.whf");
        Prepara(
            6,
            [this](frmHAZOPCadEstudo& f) {
                f.cmdProximo->click();
                f.txtEmpresa->setText("Refinaria d'Oeste");
                f.txtPlanta->setText("Tancagem");
                f.cmdProximo->click();
                f.cboTemplates->setCurrentIndex(0);
                f.cmdProximo->click();
                // The events page is tab 14. Its combo starts with nothing chosen and its list
                // empty, so the count taken after index 0 is chosen comes from the template alone.
                EXPECT_EQ(f.tabCriaEstudo->currentIndex(), 14);
                EXPECT_EQ(f.cboGuiasTemplateWhatIf->currentIndex(), -1);
                EXPECT_EQ(f.lvwEventosWhatIf->topLevelItemCount(), 0);
                f.cboGuiasTemplateWhatIf->setCurrentIndex(0);
                const int doModelo = f.lvwEventosWhatIf->topLevelItemCount();
                // The page's own pair of buttons edits its list; the changed list is used
                // without touching the template.
                ui.dialogScripts.push_back([](QDialog& dlg) {
                    auto& p = static_cast<frmCadEstudoNovoCampo&>(dlg);
                    EXPECT_EQ(p.windowTitle(), "Novo Evento e Conseqüencia");
                    p.txtNovoCampo->setText("E se faltar água de resfriamento?");
                    p.cmdOK->click();
                    return p.result();
                });
                // Both scripts are queued before the click because the windows open inside it. The
                // casts are unchecked static_casts, so the scripts have to stand in the order in
                // which the windows appear: first the new event, then the question about the
                // changed list.
                ui.dialogScripts.push_back([](QDialog& dlg) {
                    auto& p = static_cast<frmConfirmaAlteracaoGuias&>(dlg);
                    p.Option1[2]->setChecked(true);
                    p.cmdOK->click();
                    return p.result();
                });
                EXPECT_TRUE(f.cmdAdicionar[13]->isEnabled());
                f.cmdAdicionar[13]->click();
                // The count goes up by one for the added event and down by one for the removed
                // one, so it ends where the template started: 10 entries would give 11 and then
                // 10.
                eventos = f.lvwEventosWhatIf->topLevelItemCount();
                EXPECT_EQ(eventos, doModelo + 1);
                // The entry to remove is made current first. Index 1 must be neither the added
                // event nor "E se a bomba parar?", because the tests look for both afterwards.
                f.lvwEventosWhatIf->setCurrentItem(f.lvwEventosWhatIf->topLevelItem(1));
                f.cmdRemover[13]->click();
                --eventos;
                EXPECT_EQ(f.lvwEventosWhatIf->topLevelItemCount(), eventos);
            },
            InstalaJanelasWhatIfCheckList);
    }
    void TearDown() override {
        // The selector is registered outside the fixture and would outlive it, so it is taken out
        // by name before the base class tears down the rest.
        SeletoresGuia().remove("frmGuiasWHATIF");
        EstradaPrincipal::TearDown();
    }
    // Goes from the field number to the key that column has in the open study, and from that key
    // to its position on the sheet. The position depends on the columns the study was made with,
    // so the tests ask for it instead of writing a number, and check that it is above 0 before
    // they write to the cell.
    int Coluna(frmCadItens& itens, int tipo) {
        return itens.RetornaColunaCampo(gEstudo->Estudo_WHATIF->RetornaPkeyCampo(tipo));
    }

    // Number of entries in the wizard's list after the add and the remove. The study's GuiaItem
    // table must hold as many rows.
    int eventos = 0;
};

// Follows one event from the wizard's list into the study file, through the picker into a cell,
// and through a save, a close and a reopening.
TEST_F(WhatIfRoad, CommandsOpenTheirWindowsAndAPickedEventSurvivesReopening) {
    ASSERT_GT(eventos, 0);
    // An empty condition counts the whole table, so an entry written twice or left out shows up
    // here.
    EXPECT_EQ(gEstudo->Database->GetField("count(*)", "GuiaItem", QString()).toInt(), eventos);
    // The event typed in the wizard must have reached the study, and just once. The count comes
    // back as text and is compared as text.
    EXPECT_EQ(gEstudo->Database->GetField("count(*)", "GuiaItem", "guit_Descri = ?",
                                          {QStringLiteral("E se faltar água de resfriamento?")}),
              "1");
    QStringList vistas;
    for (int codigo : {119, 171}) {
        // The script has to be queued before the command runs, because the window is answered
        // while FazOperacao is still executing. Returning Rejected leaves each window without
        // confirming anything.
        ui.dialogScripts.push_back([&vistas](QDialog& dlg) {
            QString s = dlg.objectName();
            // The events window adds its guide type, title and entry count to its name, so 12
            // events give "frmEstudoGuiasWHATIF:1:Eventos / Conseqüências:12". Another window is
            // recorded by its name alone.
            if (auto* f = qobject_cast<frmEstudoGuiasWHATIF*>(&dlg))
                s += QString(":%1:%2:%3")
                         .arg(f->peTipoGuia)
                         .arg(f->psTitulo)
                         .arg(f->lvwGuia->topLevelItemCount());
            vistas << s;
            return int(QDialog::Rejected);
        });
        gMenu->FazOperacao(codigo);
    }
    // Comparing the whole list also checks that each code opened one window and that 119 came
    // before 171.
    EXPECT_EQ(vistas, (QStringList{
                          QString("frmEstudoGuiasWHATIF:1:Eventos / Conseqüências:%1").arg(eventos),
                          "frmCadGuiasWhatIf"}));

    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    CelvixLib::Celvix* flx = itens->flxItem;
    qint16 row = 0;
    ASSERT_TRUE(itens->NovoItem(row, false));
    const int colEventos = Coluna(*itens, twi::Eventos);
    ASSERT_GT(colEventos, 0);
    // Command 120 is given no cell, so the target has to be the current cell before it is run.
    flx->jvk_GoTo(row, colEventos);
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmGuiasWHATIF&>(dlg);
        // The double-click puts the entry in the picker's text box, and cmdRetorna then takes the
        // text back to the cell.
        DuploClique(*f.lvwGuia1, "E se a bomba parar?");
        f.cmdRetorna->click();
        return dlg.result();
    });
    gMenu->FazOperacao(120);
    // The text comes back followed by two CR LF pairs, which are part of the value the reopened
    // study must show.
    EXPECT_EQ(flx->jvk_GetValue(row, colEventos), "E se a bomba parar?\r\n\r\n");
    // The reopened sheet is a new window and replaces the pointer. flx was taken from the closed
    // one, so the lines below go through itens->flxItem again.
    itens = SalvaFechaReabre(*itens);
    ASSERT_NE(itens, nullptr);
    // Row 0 is the heading and the saved item is row 1, so at least two rows are needed before row
    // 1 is read.
    ASSERT_GE(itens->flxItem->jvk_Rows(), 2);
    EXPECT_EQ(itens->flxItem->jvk_GetValue(1, Coluna(*itens, twi::Eventos)),
              "E se a bomba parar?\r\n\r\n");
}

// Wherever the picker puts an entry (the caret at the start, in the middle of a line, over a
// selection across a line break, at the end), every line break the study stores is CR LF.
TEST_F(WhatIfRoad, APickedEventIsStoredWithCrLfBreaksWhereverItGoes) {
    // Positions count a line break as one character, while the cell text has two. In "abc\r\ndef"
    // the box holds seven characters, and position 2 with a selection of 3 covers "c", the break
    // and "d", which leaves "ab" and "ef" around the event. The end of "Linha 1\r\n" is likewise
    // 8, not 9.
    const struct {
        const char* caso;
        const char* celula;
        int inicio, selecao; // in the picker's box, whose breaks are single characters
        const char* guardado;
    } casos[] = {
        {"caret at the start", "Vazamento", 0, 0, "VazamentoE se a bomba parar?\r\n\r\n"},
        {"middle of a line", "Linha 1\r\nLinha 2", 5, 0,
         "LinhaE se a bomba parar? 1\r\nLinha 2\r\n\r\n"},
        {"selection over a break", "abc\r\ndef", 2, 3, "abE se a bomba parar?ef\r\n\r\n"},
        {"end", "Linha 1\r\n", 8, 0, "Linha 1\r\nE se a bomba parar?\r\n\r\n"},
    };
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    const int colEventos = Coluna(*itens, twi::Eventos);
    ASSERT_GT(colEventos, 0);
    // Each case gets an item of its own, so one save and reopening serves them all and the item
    // order is the case order.
    for (const auto& c : casos) {
        qint16 row = 0;
        ASSERT_TRUE(itens->NovoItem(row, false));
        // The cell is filled before the picker opens, because the caret positions refer to this
        // text once it is shown in the box.
        itens->flxItem->jvk_SetValue(row, colEventos, QString::fromUtf8(c.celula));
        itens->flxItem->jvk_GoTo(row, colEventos);
        ui.dialogScripts.push_back([&c](QDialog& dlg) {
            auto& f = static_cast<frmGuiasWHATIF&>(dlg);
            // textCursor returns a copy, so the moved cursor takes effect only when setTextCursor
            // hands it back. The first setPosition places caret and anchor together, and the
            // second moves the caret alone; a selection of 0 leaves a plain caret.
            QTextCursor cursor = f.txtDescricao->textCursor();
            cursor.setPosition(c.inicio);
            cursor.setPosition(c.inicio + c.selecao, QTextCursor::KeepAnchor);
            f.txtDescricao->setTextCursor(cursor);
            DuploClique(*f.lvwGuia1, "E se a bomba parar?");
            f.cmdRetorna->click();
            return dlg.result();
        });
        gMenu->FazOperacao(120);
    }
    ASSERT_NE(SalvaFechaReabre(*itens), nullptr);
    // The stored bytes, item by item in sheet order.
    QStringList guardados;
    Recordset rst;
    // Reads the table directly, so nothing the grid does to line breaks on display can hide what
    // was stored. The key of the events column keeps the items' other cells out, and the order by
    // item key lines the rows up with the cases.
    ASSERT_TRUE(gEstudo->Database->OpenRst(
        rst,
        "select c.itco_descri from ItemConteudo c join Item i on i.item_pkey = c.itco_item_fkey "
        "where c.itco_esco_fkey = ? order by i.item_pkey",
        {gEstudo->Estudo_WHATIF->RetornaPkeyCampo(twi::Eventos)}));
    for (; !rst->eof(); rst->moveNext())
        guardados << rst->value("itco_descri").toString();
    // The sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(guardados.size(), qsizetype(std::size(casos)));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].caso);
        // Compared as hexadecimal so that a failure shows the breaks, 0d 0a for CR LF, which would
        // be invisible in printed text.
        EXPECT_EQ(guardados[i].toUtf8().toHex(' ').toStdString(),
                  QString::fromUtf8(casos[i].guardado).toUtf8().toHex(' ').toStdString());
    }
}

// Needs no study, because the templates are kept in the database of gZuv.
class WhatIfGuideEditor : public zk::test::ZuvFixture {};

// The template is created and saved through mod_WHATIF first, so the window has known entries to
// load when its key is chosen in the combo.
TEST_F(WhatIfGuideEditor, ADoubleClickChangesTheEntryAndSalvarKeepsTheNewText) {
    const QString key = mod_WHATIF::CriaGuiaTemplate("Tanques");
    ASSERT_TRUE(
        mod_WHATIF::SalvaGuiasTemplate(key, {"E se a bomba parar?", "E se faltar energia?"}));
    frmCadGuiasWhatIf frm;
    frm.show();
    EXPECT_EQ(frm.windowTitle(), "Guias para What-If");
    auto* lista = frm.findChild<QTreeWidget*>("lvwBancoEventosConsequencias");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->headerItem()->text(0), "Banco de Eventos e Conseqüências");
    frm.cboTemplates->setCurrentIndex(frm.cboTemplates->findData(key));
    ASSERT_EQ(lista->topLevelItemCount(), 2);

    // Where no entry is selected a double-click asks nothing.
    lista->clearSelection();
    // The point lies 4 pixels above the bottom edge of the list, below its two entries, so the
    // double-click hits no item.
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                       QPoint(4, lista->viewport()->height() - 4));
    EXPECT_TRUE(ui.dialogs.isEmpty());

    QString sPedido;
    // Records the title and the text the window opened with before changing it, which shows that
    // the chosen entry was offered for editing.
    ui.dialogScripts.push_back([&sPedido](QDialog& dlg) {
        auto& p = static_cast<frmCadEstudoNovoCampo&>(dlg);
        sPedido = p.windowTitle() + ":" + p.txtNovoCampo->text();
        p.txtNovoCampo->setText("E se a bomba parar de vez?");
        p.cmdOK->click();
        return p.result();
    });
    zk::test::DuploClique(*lista, "E se a bomba parar?");
    EXPECT_EQ(ui.dialogs.size(), 1);
    EXPECT_EQ(sPedido, "Alterar:E se a bomba parar?");
    frm.cmdSalvar->click();
    EXPECT_EQ(ui.lastPrompt(), "Guias Salvas com sucesso.");
    // Read back from the database and not from the list, so it proves that the new text was stored
    // and the other entry kept.
    EXPECT_EQ(mod_WHATIF::CarregaGuiasTemplate(key),
              (QStringList{"E se a bomba parar de vez?", "E se faltar energia?"}));
}

TEST_F(WhatIfGuideEditor, AFailedDeleteKeepsTheTemplateInTheCombo) {
    const QString key = mod_WHATIF::CriaGuiaTemplate("Tanques");
    ASSERT_TRUE(mod_WHATIF::SalvaGuiasTemplate(key, {"E se a bomba parar?"}));
    frmCadGuiasWhatIf frm;
    frm.show();
    const int i = frm.cboTemplates->findData(key);
    ASSERT_GE(i, 0);
    frm.cboTemplates->setCurrentIndex(i);
    const int modelos = frm.cboTemplates->count();
    // The trigger makes any delete from GuiaTemplate fail. Being TEMP, it belongs to this
    // connection and is not written to the database file.
    ASSERT_TRUE(gZuv->Database.sqlExec("CREATE TEMP TRIGGER recusa BEFORE DELETE ON GuiaTemplate "
                                       "BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros);
    // The answer to the confirmation is queued before the click that asks for it.
    ui.messageAnswers.push_back(zk::ui::vbYes);
    frm.cmdExcluirModelo->click();
    // Both the number of entries and the current one must be unchanged, so the combo may not drop
    // the template before the delete has succeeded.
    EXPECT_EQ(frm.cboTemplates->count(), modelos);
    EXPECT_EQ(frm.cboTemplates->currentData().toString(), key);
    ASSERT_FALSE(erros.isEmpty());
    // Only the last error window is compared, so a message about the database error may come
    // before it.
    EXPECT_EQ(erros.last(), "Não foi possível excluir o modelo atual.");
    // The template's events must survive along with its own row.
    EXPECT_EQ(mod_WHATIF::CarregaGuiasTemplate(key), QStringList{"E se a bomba parar?"});

    // Once the delete goes, so does the entry.
    ASSERT_TRUE(gZuv->Database.sqlExec("DROP TRIGGER recusa"));
    // The first answer was used up by the failed attempt, so the second question needs another.
    ui.messageAnswers.push_back(zk::ui::vbYes);
    frm.cmdExcluirModelo->click();
    EXPECT_EQ(frm.cboTemplates->count(), modelos - 1);
    EXPECT_EQ(frm.cboTemplates->findData(key), -1);
}

} // namespace
