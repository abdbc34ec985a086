/*
 * Tests the cover sheet of a sector: creating one with its team, altering one, and cleaning typed
 * text before it is stored. The fixture replaces the form's static CadastroMembro callback with
 * one that hands out members from proximos. A test therefore has to fill proximos before it clicks
 * the add or alter button. Outcomes are read back from the database, with Equipe giving the stored
 * names in order.
 */
#include "tests/worksheet/HazopSheet.h"

#include "platform/ui/MsgBox.h"
#include "worksheet/forms/frmFolhaRosto.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using zk::test::HazopSheet;

class SectorCoverSheet : public HazopSheet {
protected:
    void SetUp() override {
        HazopSheet::SetUp();
        Cria(1); // holds sector "101" with no team
        // takeFirst must not be called on an empty list, so an exhausted queue answers with
        // nullopt, meaning that no member was supplied.
        frmFolhaRosto::CadastroMembro = [this](const Membro*) -> std::optional<Membro> {
            if (proximos.isEmpty())
                return std::nullopt;
            return proximos.takeFirst();
        };
    }
    void TearDown() override {
        // The callback captures this but lives in a static member, so it would outlast the fixture
        // object and point to a destroyed one if it were not cleared here.
        frmFolhaRosto::CadastroMembro = nullptr;
        HazopSheet::TearDown();
    }
    // Loads the team again through CarregaEquipe, so a comparison sees what was stored and in
    // which order, not what the form's list shows.
    QStringList Equipe(const QString& sSetor) {
        QStringList nomes;
        for (const Membro& m : FolhaRosto::CarregaEquipe(sSetor))
            nomes << m.nome;
        return nomes;
    }
    QList<Membro> proximos;
};

TEST_F(SectorCoverSheet, CreatesASectorWithItsTeamWholeOrNotAtAll) {
    frmFolhaRosto form;
    // Operation 1 creates a sector and leaves its key in psPkeySetor; operation 2, used in the
    // next test, alters the sector whose key is set there beforehand.
    form.pOperacao = 1;
    form.show();
    EXPECT_EQ(form.panEmpresa->text(), "Refinaria d'Oeste");
    // The leading blanks must survive storage, and the apostrophe shows that a quote within a
    // value does not break the write.
    form.txtSetor->setText("  Tanque d'água");
    form.txtDocumento->setText("P&ID-01");
    QTest::mouseClick(form.cmdSalvar, Qt::LeftButton);
    EXPECT_EQ(ui.lastPrompt(), "Preencha corretamente os campos:\n-Nenhum Membro especificado\n");
    proximos = {{"Ana", "Eng.", "ACME", "1", "a@x"}, {"Rui", "", "", "", ""}};
    QTest::mouseClick(form.cmdAdicionar, Qt::LeftButton);
    QTest::mouseClick(form.cmdAdicionar, Qt::LeftButton);

    // A team row that cannot be written takes the sector with it, and says why.
    ASSERT_TRUE(Db().sqlExec("create trigger falha before insert on setorequipe "
                             "when new.seeq_nome = 'Rui' begin select raise(abort, 'x'); end"));
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    QTest::mouseClick(form.cmdSalvar, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    // Only the sector made by Cria may remain. The trigger stops Rui alone, so whatever was
    // written before his row has to be rolled back.
    EXPECT_EQ(Count("Setor"), 1);
    EXPECT_TRUE(errors.contains("Não foi possível salvar a folha de rosto do arquivo."));
    EXPECT_NE(ui.lastPrompt(),
              "Não é possível adicionar mais setores ao estudo. O limite máximo foi alcançado.");
    // The study must still point to the earlier sector, not to the one whose save failed.
    EXPECT_EQ(gEstudo->PkeySetor(), setor);

    ASSERT_TRUE(Db().sqlExec("drop trigger falha"));
    // The form stayed open with its texts and both members, so the same click succeeds once the
    // trigger is gone.
    QTest::mouseClick(form.cmdSalvar, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    // The first sector is "101" and the failed attempt uses up no key, so the new one gets "102".
    EXPECT_EQ(form.psPkeySetor, "102");
    EXPECT_EQ(Db().GetField("seto_descri", "Setor", "seto_pkey = '102'"), "  Tanque d'água");
    EXPECT_EQ(Equipe("102"), QStringList({"Ana", "Rui"}));
    EXPECT_TRUE(Db().GetField("seto_dataend", "Setor", "seto_pkey = '102'").isEmpty());

    // The next sector starts with the team of the latest one.
    frmFolhaRosto next;
    next.pOperacao = 1;
    next.show();
    EXPECT_EQ(next.lvwMembros->topLevelItemCount(), 2);
}

TEST_F(SectorCoverSheet, AltersTheSectorAndReplacesItsTeam) {
    // No sector is passed here: the members go to the study's current sector, which is the one the
    // form opens below.
    ASSERT_TRUE(gEstudo->SalvaSetorEquipe("Ana", "", "", "", ""));
    ASSERT_TRUE(gEstudo->SalvaSetorEquipe("Rui", "", "", "", ""));
    frmFolhaRosto form;
    form.pOperacao = 2;
    form.psPkeySetor = setor;
    form.show();
    EXPECT_EQ(form.txtSetor->text(), "Setor 1");
    EXPECT_FALSE(form.dtpData->isEnabled());
    // A lone blank counts as an empty field, so the save is refused and the message names it.
    form.txtDocumento->setText(" ");
    QTest::mouseClick(form.cmdSalvar, Qt::LeftButton);
    EXPECT_EQ(ui.lastPrompt(), "Preencha corretamente os campos: \n\n- Doc. Referência");
    form.txtDocumento->setText("Rev. B");
    // Editing the first member moves it to the end.
    proximos = {{"Ana Maria", "", "", "", ""}};
    // The alter button works on the list's current row, so the row has to be chosen before the
    // click.
    form.lvwMembros->setCurrentItem(form.lvwMembros->topLevelItem(0));
    QTest::mouseClick(form.cmdAlterar, Qt::LeftButton);
    QTest::mouseClick(form.cmdSalvar, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Db().GetField("seto_docrefe", "Setor", "seto_pkey = ?", {setor}), "Rev. B");
    EXPECT_EQ(Equipe(setor), QStringList({"Rui", "Ana Maria"}));
}

TEST_F(SectorCoverSheet, InvisibleCharactersTypedIntoTheSectorOrATeamMemberAreDropped) {
    // NUL, escape, DEL, a C1 control and a lone surrogate; tab and line breaks stay.
    const QString sujo = QString("Tan") + QChar(0) + "que" + QChar(0x1B) + QChar(0x7F) +
                         QChar(0x85) + " " + QChar(0xD800) + "x";
    // The control characters vanish without leaving a gap, which gives "Tanque" and the typed
    // blank. The lone surrogate is no valid character by itself and comes back as the replacement
    // character U+FFFD.
    const QString limpo = QString("Tanque ") + QChar(0xFFFD) + "x";
    frmFolhaRosto form;
    form.pOperacao = 1;
    form.show();
    form.txtSetor->setText(sujo);
    form.txtDocumento->setText(sujo);
    form.txtObs->setPlainText(QString("linha 1\r\nlinha") + QChar(0) + "\t2");
    proximos = {{sujo, sujo, "ACME", QString("1") + QChar(0x01), "a@x"}};
    QTest::mouseClick(form.cmdAdicionar, Qt::LeftButton);
    QTest::mouseClick(form.cmdSalvar, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible()) << ui.lastPrompt().toStdString();
    const QString novo = form.psPkeySetor;
    EXPECT_EQ(Db().GetField("seto_descri", "Setor", "seto_pkey = ?", {novo}), limpo);
    EXPECT_EQ(Db().GetField("seto_docrefe", "Setor", "seto_pkey = ?", {novo}), limpo);
    // Carriage returns are removed before comparing, so either form of line break passes; the NUL
    // must be gone and the tab kept.
    EXPECT_EQ(Db().GetField("seto_obs", "Setor", "seto_pkey = ?", {novo}).remove('\r'),
              "linha 1\nlinha\t2");
    ASSERT_EQ(FolhaRosto::CarregaEquipe(novo).size(), 1);
    const Membro m = FolhaRosto::CarregaEquipe(novo).first();
    EXPECT_EQ(m.nome, limpo);
    EXPECT_EQ(m.funcao, limpo);
    EXPECT_EQ(m.telefone, "1");
}

} // namespace
