/*
 * Checks the dialogs that edit a revision and that ask for its closing date, against the database
 * of a freshly created study. Each test starts with revision 101 open; Fecha closes it where a
 * closed one is needed, and Campo reads the stored row so that checks see what was written, not
 * what the form holds. The information dialog is shown with show() and driven directly. The
 * closing dialog runs through ShowModal with a script playing the user, so the script has to be
 * queued before the call.
 */
#include "tests/worksheet/HazopSheet.h"

#include "platform/ui/MsgBox.h"
#include "worksheet/RevisaoAtual.h"
#include "worksheet/forms/frmDataFinalRevisao.h"
#include "worksheet/forms/frmRevisaoInformacoes.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using zk::test::HazopSheet;

class RevisionDialogs : public HazopSheet {
protected:
    void SetUp() override {
        HazopSheet::SetUp();
        Cria(1);
    }
    // Closes the open revision with the given date and then makes 101 the current one, so that a
    // form created afterwards works on the closed row.
    void Fecha(const QDateTime& data) {
        ASSERT_TRUE(gEstudo->FecharRevisao(data, "Emitida"));
        gEstudo->SetPkeyRevisao("101");
    }
    // Reads one column of revision 101. The column name is pasted into the statement because SQL
    // parameters can stand only for values. If the query does not open, the result is an invalid
    // QVariant, for which isNull() is also true; the expectation on OpenRst keeps such a failure
    // from passing as a stored Null.
    QVariant Campo(const char* campo) {
        Recordset rst;
        EXPECT_TRUE(Db().OpenRst(rst, QStringLiteral("select %1 from revisao where revi_pkey = "
                                                     "'101'")
                                          .arg(campo)));
        return rst ? rst->value(0) : QVariant();
    }
};

TEST_F(RevisionDialogs, TheRevisionNumberIsTheKeyLessOne) {
    // The number is the key minus 101: 101 gives 0 and 103 gives 2. Key 112 gives 11, which shows
    // that more than the last digit counts.
    const std::pair<const char*, int> casos[] = {{"101", 0}, {"103", 2}, {"112", 11}};
    for (const auto& [chave, numero] : casos)
        EXPECT_EQ(RevisaoAtual::Numero(chave), numero) << chave;
}

TEST_F(RevisionDialogs, InformationOfAnOpenRevisionSavesTextsButNeverTheDate) {
    frmRevisaoInformacoes form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Informações sobre a Revisão");
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    EXPECT_EQ(form.lblrevisao->text(), "Revisão: 0");
    EXPECT_EQ(form.lblSituacao->text(), "Revisão Aberta");
    EXPECT_EQ(form.lblSituacao->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_FALSE(form.dtpDataEncerramento->isEnabled());
    EXPECT_EQ(form.dtpDataEncerramento->displayFormat(), "dd/MM/yyyy");
    EXPECT_EQ(form.txtDescri->toPlainText(), "Revisão 0");
    EXPECT_EQ(form.txtObs->toPlainText(), "");
    // The apostrophe would end an SQL string literal early, so this text survives only if the save
    // binds or escapes it.
    form.txtDescri->setPlainText("Tanque d'água");
    form.txtObs->setPlainText("Linha 1\nLinha 2");
    QTest::mouseClick(form.cmdSalvar, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Campo("revi_descri").toString(), "Tanque d'água");
    EXPECT_EQ(Campo("revi_obs").toString(), "Linha 1\nLinha 2");
    // A date editor holds some date even while disabled, so a Null here proves that the save
    // skipped the editor's value for an open revision.
    EXPECT_TRUE(Campo("revi_dtfechado").isNull());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(RevisionDialogs, InformationOfAClosedRevisionShowsAndWritesItsDate) {
    // The closing date differs from the one set below, so the stored value shows whether the edit
    // was written.
    Fecha(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    frmRevisaoInformacoes form;
    form.show();
    EXPECT_EQ(form.lblSituacao->text(), "Revisão Fechada");
    EXPECT_EQ(form.lblSituacao->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(form.dtpDataEncerramento->isEnabled());
    EXPECT_EQ(form.dtpDataEncerramento->date(), QDate(2026, 3, 5));
    form.dtpDataEncerramento->setDate(QDate(2026, 4, 10));
    form.txtDescri->setPlainText("   ");
    QTest::mouseClick(form.cmdSalvar, Qt::LeftButton);
    const QVariant data = Campo("revi_dtfechado");
    // The type is checked before the value because toDateTime() would also convert a date held as
    // ISO text.
    EXPECT_EQ(data.typeId(), QMetaType::QDateTime);
    EXPECT_EQ(data.toDateTime(), QDateTime(QDate(2026, 4, 10), QTime(0, 0)));
    // A blank description is stored as Null and shows empty again.
    EXPECT_TRUE(Campo("revi_descri").isNull());
    EXPECT_TRUE(Campo("revi_fechado").toBool());
    // A second form has to load its texts from the row, so this covers reading the Null back as
    // well as writing it.
    frmRevisaoInformacoes again;
    again.show();
    EXPECT_EQ(again.txtDescri->toPlainText(), "");
}

TEST_F(RevisionDialogs, InformationClosedWithoutSavingLeavesTheRow) {
    // Each entry leaves the dialog by another route. Esc is sent to the description box, not to
    // the dialog, so it has to pass through the text editor first.
    const struct {
        const char* nome;
        std::function<void(frmRevisaoInformacoes&)> sai;
    } saidas[] = {
        {"Fechar",
         [](frmRevisaoInformacoes& f) { QTest::mouseClick(f.cmdFechar, Qt::LeftButton); }},
        {"Esc", [](frmRevisaoInformacoes& f) { QTest::keyClick(f.txtDescri, Qt::Key_Escape); }},
        {"close box", [](frmRevisaoInformacoes& f) { f.close(); }},
    };
    for (const auto& saida : saidas) {
        SCOPED_TRACE(saida.nome);
        frmRevisaoInformacoes form;
        form.show();
        form.txtDescri->setPlainText("Outra");
        form.txtObs->setPlainText("Nota");
        saida.sai(form);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(Campo("revi_descri").toString(), "Revisão 0");
        // The note was Null before the dialog opened and must still be Null, not an empty string.
        EXPECT_TRUE(Campo("revi_obs").isNull());
    }
}

TEST_F(RevisionDialogs, AFailedInformationSaveKeepsTheDialogAsTyped) {
    // The trigger aborts each update of the table, which makes the save fail inside the database
    // while reading the row still works.
    ASSERT_TRUE(Db().sqlExec("create trigger falha before update on revisao "
                             "begin select raise(abort, 'x'); end"));
    frmRevisaoInformacoes form;
    form.show();
    form.txtDescri->setPlainText("Nova descrição");
    QTest::mouseClick(form.cmdSalvar, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].title, "ERRO INESPERADO");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.txtDescri->toPlainText(), "Nova descrição");
    EXPECT_EQ(Campo("revi_descri").toString(), "Revisão 0");
}

TEST_F(RevisionDialogs, ClosingDialogOffersTodayAndTheStoredDescription) {
    Fecha(QDateTime(QDate(2020, 1, 2), QTime(0, 0)));
    // The doubled quote is SQL escaping, so the stored text has a single apostrophe. The revision
    // was closed in 2020, so a dialog that offered the stored date instead of today would fail
    // below.
    ASSERT_TRUE(Db().sqlExec("update revisao set revi_descri = 'Emissão d''projeto'"));
    frmDataFinalRevisao form;
    EXPECT_EQ(form.windowTitle(), "Data de encerramento da Revisão");
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmDataFinalRevisao&>(dlg);
        EXPECT_EQ(f.dtpData->date(), QDate::currentDate());
        EXPECT_EQ(f.dtpData->displayFormat(), "dd/MM/yyyy");
        EXPECT_EQ(f.txtDescri->text(), "Emissão d'projeto");
        EXPECT_EQ(f.txtDescri->maxLength(), 255);
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        return f.result();
    });
    zk::ui::ShowModal(form);
    EXPECT_TRUE(form.pbEfetuouOperacao);
    // The date comes back at midnight, without the time of day at which the dialog was confirmed.
    EXPECT_EQ(form.pdDataEncerramento, QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(form.psDescricao, "Emissão d'projeto");
}

TEST_F(RevisionDialogs, ClosingDialogAcceptsAnyDateAndReturnsNothingUnlessConfirmed) {
    frmDataFinalRevisao form;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmDataFinalRevisao&>(dlg);
        f.dtpData->setDate(QDate(1990, 12, 31));
        f.txtDescri->clear();
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        return f.result();
    });
    zk::ui::ShowModal(form);
    EXPECT_TRUE(form.pbEfetuouOperacao);
    EXPECT_EQ(form.pdDataEncerramento.date(), QDate(1990, 12, 31));
    EXPECT_EQ(form.psDescricao, "");

    const struct {
        const char* nome;
        std::function<void(frmDataFinalRevisao&)> sai;
    } saidas[] = {
        {"close box", [](frmDataFinalRevisao& f) { f.close(); }},
        {"Cancelar",
         [](frmDataFinalRevisao& f) { QTest::mouseClick(f.cmdCancelar, Qt::LeftButton); }},
        {"Esc", [](frmDataFinalRevisao& f) { QTest::keyClick(f.txtDescri, Qt::Key_Escape); }},
    };
    // The form confirmed above is shown again, so its flag is still true when the first exit is
    // tried. A showing that ends without OK has to leave it false, or a caller would act on the
    // earlier confirmation.
    for (const auto& saida : saidas) {
        SCOPED_TRACE(saida.nome);
        // The script captures the loop variable by reference, which holds because ShowModal runs
        // it within the same pass.
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            auto& f = static_cast<frmDataFinalRevisao&>(dlg);
            saida.sai(f);
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
        zk::ui::ShowModal(form);
        EXPECT_FALSE(form.pbEfetuouOperacao);
    }
}

} // namespace
