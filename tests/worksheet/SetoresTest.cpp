/*
 * Checks the dialogs that choose and delete sectors, including what a deletion does to the
 * database, the open worksheet, the current sector and the study tree. The fixture builds studies
 * through the same gEstudo calls for sectors, team members and items, and its helpers count rows
 * directly in the tables, so results do not depend on the forms under test. Deletion tests follow
 * one order: fill the study, open a worksheet where one matters, reset the recorded messages and
 * tree count, queue the answer, then click. The answer must be queued first because the question
 * is asked during the click.
 */
#include "tests/worksheet/SecondRevision.h"

#include "data/ArvoreEstudo.h"
#include "data/MainWindowHook.h"
#include "platform/ui/MsgBox.h"
#include "worksheet/Setores.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmExcluirSetor.h"
#include "worksheet/forms/frmSetor.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <map>

namespace {

using zk::test::SecondRevision;

// The main window as the deletion sees it: counts the tree rebuilds.
class JanelaPrincipal final : public MainWindowHook {
public:
    void ControlaMenu(int) override {}
    void SetToolBandVisible(const QString&, bool) override {}
    void ClearCustomToolbar() override {}
    void MontaArvoreEstudo() override { ++arvores; }
    // Building a study may count here too, so the tests that expect an exact figure after filling
    // one set it back to 0 just before the deletion.
    int arvores = 0;
};

// Registers its own main window for the length of each test and offers helpers to fill a study,
// pick a list row by key and read back what is stored.
class SectorLists : public SecondRevision {
protected:
    void SetUp() override {
        SecondRevision::SetUp();
        Cria(1); // sector "101", "Setor 1"
        SetMainWindow(&principal);
    }
    // The hook points to a member of this fixture, so it is released before the fixture goes away;
    // otherwise a later call would reach a destroyed object.
    void TearDown() override {
        ReleaseMainWindow(&principal);
        SecondRevision::TearDown();
    }
    // Adds a sector to the current study and returns the key that SalvaSetor writes into its
    // output argument.
    QString NovoSetor(const QString& descricao) {
        QString chave;
        EXPECT_TRUE(gEstudo->SalvaSetor(descricao, "", QDateTime::currentDateTime(), "", chave,
                                        QDateTime(QDate(1001, 1, 1), QTime())));
        return chave;
    }
    static QStringList Textos(const QTreeWidget& lista) {
        QStringList t;
        for (int i = 0; i < lista.topLevelItemCount(); ++i)
            t << lista.topLevelItem(i)->text(0);
        return t;
    }
    // Finds the row by the sector key kept in the user data of its first column, since
    // descriptions may repeat. A key that is not listed leaves the selection as it was.
    static void Seleciona(QTreeWidget& lista, const QString& chave) {
        for (int i = 0; i < lista.topLevelItemCount(); ++i)
            if (lista.topLevelItem(i)->data(0, Qt::UserRole).toString() == chave)
                lista.setCurrentItem(lista.topLevelItem(i));
    }
    // Item numbers of the current revision by sector, in key order.
    std::map<QString, QStringList> Numeros() {
        // A sector without items gets no entry at all, which is why the expected maps below simply
        // leave out the deleted sector.
        std::map<QString, QStringList> n;
        Recordset rst;
        if (Db().OpenRst(rst, "select item_seto_fkey, item_descri from item order by item_pkey"))
            for (; !rst->eof(); rst->moveNext())
                n[rst->value(0).toString()] << rst->value(1).toString();
        return n;
    }
    // The table and condition are pasted in as text, and the condition must hold exactly one
    // placeholder, which takes the sector key.
    int Linhas(const QString& tabela, const QString& condicao, const QString& setorChave) {
        return Db().GetField("count(*)", tabela, condicao, {setorChave}).toInt();
    }
    // Every row a sector owns, by table.
    std::map<QString, int> LinhasDoSetor(const QString& chave) {
        // Cells and guide-word rows are found by key prefix instead of a sector column: for sector
        // 102, the keys that begin with 101102.
        return {
            {"setor", Linhas("setor", "seto_pkey = ?", chave)},
            {"setorequipe", Linhas("setorequipe", "seeq_seto_fkey = ?", chave)},
            {"item", Linhas("item", "item_seto_fkey = ?", chave)},
            {"itemconteudo", Linhas("itemconteudo", "itco_item_fkey like ? || '%'", "101" + chave)},
            {"guiadesvioperigo",
             Linhas("guiadesvioperigo", "gudp_itco_fkey like ? || '%'", "101" + chave)},
        };
    }
    // Sectors "101" (items 1 to 3), "102" (4 to 6) and "103" (7 and 8), each with a team member,
    // cells and a guide-word row.
    void TresSetores() {
        const QString s2 = NovoSetor("Setor 2");
        const QString s3 = NovoSetor("Setor 3");
        // The helpers and the expected results below rely on these exact keys, so the test stops
        // here if they differ.
        ASSERT_EQ(s2, "102");
        ASSERT_EQ(s3, "103");
        // Runs on across the sectors while the position restarts at 1 in each, so the first item
        // of sector 102 has position 1 and number 4.
        int numero = 0;
        const std::pair<QString, int> setores[] = {{"101", 3}, {"102", 3}, {"103", 2}};
        for (const auto& [chave, itens] : setores) {
            // SalvaSetorEquipe takes no sector argument, so the current sector has to be set
            // first. The loop leaves 103 as the current one.
            gEstudo->SetPkeySetor(chave);
            ASSERT_TRUE(gEstudo->SalvaSetorEquipe("Ana " + chave, "", "", "", ""));
            for (int p = 1; p <= itens; ++p) {
                const QString item =
                    NovoItem(p, QString::number(++numero), {{"esco0002", "Nó " + chave}}, chave);
                // The row refers to the cell NovoItem has just saved, whose key is the item key
                // followed by the column key.
                ASSERT_TRUE(Db().sqlExec("insert into guiadesvioperigo (gudp_pkey, "
                                         "gudp_itco_fkey) values (?, ?)",
                                         {item + "g", item + ChaveColuna("esco0002")}));
            }
        }
    }
    JanelaPrincipal principal;
};

TEST_F(SectorLists, ListSectorsInPortugueseOrderWithTheirKeys) {
    // Together with the fixture's Setor 1 this makes eight rows. In plain character code order
    // Água and Éter would come after Zeta, so the expected list holds only if accents and case do
    // not decide the main order.
    for (const char* d : {"Zeta", "Água", "abóbora", "água", "Bomba", "Éter", "etano"})
        NovoSetor(d);
    frmSetor form;
    const QStringList textos = Textos(*form.lvwSetores);
    ASSERT_EQ(textos.size(), 8);
    EXPECT_EQ(textos[0], "abóbora");
    // Equal descriptions but for case are both listed, each with its own key.
    EXPECT_EQ(QSet<QString>({textos[1], textos[2]}), QSet<QString>({"Água", "água"}));
    EXPECT_NE(form.lvwSetores->topLevelItem(1)->data(0, Qt::UserRole),
              form.lvwSetores->topLevelItem(2)->data(0, Qt::UserRole));
    EXPECT_EQ(textos.mid(3), QStringList({"Bomba", "etano", "Éter", "Setor 1", "Zeta"}));
    // Setor 1 was created first but is listed seventh, so its key must travel with the row and
    // cannot be taken from the position.
    EXPECT_EQ(form.lvwSetores->topLevelItem(6)->data(0, Qt::UserRole).toString(), "101");
    frmExcluirSetor exclusao;
    EXPECT_EQ(Textos(*exclusao.lvwSetores), textos);
}

TEST_F(SectorLists, ChooserReturnsAChoiceOnlyFromAConfirmedShowing) {
    NovoSetor("Bomba");
    frmSetor form;
    EXPECT_EQ(form.windowTitle(), "Setores Disponíveis");
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmSetor&>(dlg);
        QTest::mouseClick(f.cmdOK, Qt::LeftButton); // nothing selected: stays open
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(f.pbEfetuouOperacao);
        Seleciona(*f.lvwSetores, "102");
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        return f.result();
    });
    zk::ui::ShowModal(form);
    EXPECT_TRUE(form.pbEfetuouOperacao);
    EXPECT_EQ(form.psPkeySetor, "102");

    const struct {
        const char* nome;
        std::function<void(frmSetor&)> fecha;
    } saidas[] = {
        {"close box", [](frmSetor& f) { f.close(); }},
        {"Cancelar", [](frmSetor& f) { QTest::mouseClick(f.cmdCancelar, Qt::LeftButton); }},
        {"Esc", [](frmSetor& f) { QTest::keyClick(f.lvwSetores, Qt::Key_Escape); }},
    };
    // The same form was confirmed with 102 just before. Each pass selects a row and then leaves
    // without OK, so neither the selection nor the earlier confirmation may count as a choice.
    for (const auto& saida : saidas) {
        SCOPED_TRACE(saida.nome);
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            auto& f = static_cast<frmSetor&>(dlg);
            Seleciona(*f.lvwSetores, "101");
            saida.fecha(f);
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
        zk::ui::ShowModal(form);
        EXPECT_FALSE(form.pbEfetuouOperacao);
    }
}

TEST_F(SectorLists, DeletingASectorTakesAllItsRowsAndClosesUpTheNumbers) {
    // The expected numbers close the gap across sectors: without 102, items 7 and 8 of sector 103
    // become 4 and 5; without 101, items 4 to 6 become 1 to 3. Deleting 103 removes the end of the
    // sequence, so nothing moves.
    const struct {
        const char* excluido;
        std::map<QString, QStringList> numeros;
    } casos[] = {
        {"102", {{"101", {"1", "2", "3"}}, {"103", {"4", "5"}}}},
        {"101", {{"102", {"1", "2", "3"}}, {"103", {"4", "5"}}}},
        {"103", {{"101", {"1", "2", "3"}}, {"102", {"4", "5", "6"}}}},
    };
    // Sector 103 has to stay the last case, because the checks after the loop use the study it
    // leaves, in which 103 is the next key to be given.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.excluido);
        // Each case gets a study file of its own, so a deletion never starts from the result of
        // the one before.
        Cria(1, QStringLiteral("exclusao%1.hzp").arg(caso.excluido));
        TresSetores();
        const int itens = QString(caso.excluido) == "103" ? 2 : 3;
        // Proves that the sector has rows in each table before the deletion, so the zeros expected
        // later mean something. There is one cell per item and study column, because NovoItem
        // fills them all.
        ASSERT_EQ(LinhasDoSetor(caso.excluido),
                  (std::map<QString, int>{{"setor", 1},
                                          {"setorequipe", 1},
                                          {"item", itens},
                                          {"itemconteudo", itens * Count("estudocoluna")},
                                          {"guiadesvioperigo", itens}}));
        gEstudo->SetPkeySetor(caso.excluido);
        auto planilha = std::make_unique<frmCadItens>();
        planilha->psPkeySetor = caso.excluido;
        planilha->Carrega();
        // Marks the worksheet as having unsaved items. Closing it must still raise no question of
        // its own, which the count of one message below confirms.
        planilha->SetItensSalvos(false);
        planilha->show();
        principal.arvores = 0;
        ui.clear();

        frmExcluirSetor form;
        form.show();
        Seleciona(*form.lvwSetores, caso.excluido);
        ui.messageAnswers.push_back(zk::ui::vbYes);
        QTest::mouseClick(form.cmdOK, Qt::LeftButton);

        ASSERT_EQ(ui.messages.size(), 1);
        // The last digit of the key is the number in the description: 102 gives Setor 2.
        EXPECT_EQ(ui.messages[0].prompt,
                  QStringLiteral("Todas as informações e dados do estudo do setor Setor %1 "
                                 "serão apagadas.\n\nDeseja continuar?")
                      .arg(QString(caso.excluido).right(1)));
        EXPECT_EQ(ui.messages[0].style, zk::ui::vbYesNo | zk::ui::vbQuestion);
        EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
        EXPECT_FALSE(form.isVisible());
        for (const auto& [tabela, n] : LinhasDoSetor(caso.excluido))
            EXPECT_EQ(n, 0) << tabela.toStdString();
        EXPECT_EQ(Numeros(), caso.numeros);
        // Its worksheet closed unasked, the current sector is cleared, the tree rebuilt and
        // holding no node of it.
        EXPECT_FALSE(planilha->isVisible());
        EXPECT_TRUE(gEstudo->PkeySetor().isEmpty());
        EXPECT_EQ(principal.arvores, 1);
        // Only keys of five characters are compared, so a longer key that happens to end in the
        // same digits does not count as a node of the sector.
        for (const auto& no : mod_Generic::NosArvoreEstudo(Db(), true, true))
            EXPECT_FALSE(no.chave.endsWith(caso.excluido) && no.chave.size() == 5)
                << no.chave.toStdString();
    }
    // The freed last code goes to the next new sector, which starts empty.
    EXPECT_EQ(NovoSetor("Novo"), "103");
    // The new sector reuses the deleted key, so a row left behind by the deletion would now turn
    // up as its own.
    EXPECT_EQ(LinhasDoSetor("103"), (std::map<QString, int>{{"setor", 1},
                                                            {"setorequipe", 0},
                                                            {"item", 0},
                                                            {"itemconteudo", 0},
                                                            {"guiadesvioperigo", 0}}));
}

TEST_F(SectorLists, DeletingTheOnlySectorLeavesTheTreeWithoutSectorNodes) {
    // Gives the sector an item, so that the empty item table below is a result of the deletion.
    NovoItem(1, "1", {{"esco0002", "Bomba"}});
    frmExcluirSetor form;
    EXPECT_EQ(form.windowTitle(), "Excluir Setores Existentes");
    EXPECT_EQ(form.cmdOK->text(), "Excluir");
    EXPECT_EQ(form.cmdCancelar->text(), "Cancelar");
    EXPECT_EQ(form.lvwSetores->headerItem()->text(0), "Setor");
    Seleciona(*form.lvwSetores, "101");
    ui.messageAnswers.push_back(zk::ui::vbYes);
    QTest::mouseClick(form.cmdOK, Qt::LeftButton);
    EXPECT_EQ(Count("setor"), 0);
    EXPECT_EQ(Count("item"), 0);
    const auto nos = mod_Generic::NosArvoreEstudo(Db(), true, true);
    // The tree must still have other nodes; with an empty one the loop below would pass without
    // checking anything.
    EXPECT_FALSE(nos.empty());
    for (const auto& no : nos)
        EXPECT_FALSE(no.chave.startsWith("SS")) << no.chave.toStdString();
}

TEST_F(SectorLists, NoOrNothingSelectedKeepsTheListAndTheStudy) {
    frmExcluirSetor form;
    form.show();
    // With no row selected the click must stop before the question, which is why no answer has
    // been queued yet.
    QTest::mouseClick(form.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(ui.messages.isEmpty());
    Seleciona(*form.lvwSetores, "101");
    ui.messageAnswers.push_back(zk::ui::vbNo);
    QTest::mouseClick(form.cmdOK, Qt::LeftButton);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Textos(*form.lvwSetores), QStringList{"Setor 1"});
    EXPECT_EQ(Count("setor"), 1);
    EXPECT_EQ(principal.arvores, 0);
}

TEST_F(SectorLists, ADeletionThatFailsChangesNothing) {
    // Each trigger breaks the deletion at another stage, so that work already done has to be
    // rolled back whichever step fails.
    const struct {
        const char* nome;
        const char* gatilho;
    } falhas[] = {
        {"the sector row", "create trigger falha before delete on setor "
                           "begin select raise(abort, 'x'); end"},
        {"a cascaded cell", "create trigger falha before delete on itemconteudo "
                            "begin select raise(abort, 'x'); end"},
        {"the renumbering", "create trigger falha before update on item "
                            "begin select raise(abort, 'x'); end"},
    };
    for (const auto& falha : falhas) {
        SCOPED_TRACE(falha.nome);
        Cria(1, QStringLiteral("falha-%1.hzp").arg(falha.nome));
        TresSetores();
        // The trigger is added only after the study is filled, so it cannot disturb the setup.
        ASSERT_TRUE(Db().sqlExec(falha.gatilho));
        const auto antes = Numeros();
        // The current sector and the open worksheet are 102 while 101 is deleted. Removing 101
        // would shift items 4 to 8, which gives the update trigger something to stop.
        gEstudo->SetPkeySetor("102");
        auto planilha = std::make_unique<frmCadItens>();
        planilha->psPkeySetor = "102";
        planilha->Carrega();
        planilha->show();
        principal.arvores = 0;
        ui.clear();

        frmExcluirSetor form;
        Seleciona(*form.lvwSetores, "101");
        ui.messageAnswers.push_back(zk::ui::vbYes);
        QTest::mouseClick(form.cmdOK, Qt::LeftButton);

        // The first message is the confirmation and the second reports the failure.
        ASSERT_EQ(ui.messages.size(), 2);
        EXPECT_EQ(ui.messages[1].title, "ERRO INESPERADO");
        EXPECT_EQ(Numeros(), antes);
        EXPECT_EQ(LinhasDoSetor("101").at("setorequipe"), 1);
        EXPECT_EQ(Count("setor"), 3);
        // Eight items, 3 + 3 + 2 over the sectors, each with one cell per study column.
        EXPECT_EQ(Count("itemconteudo"), 8 * Count("estudocoluna"));
        EXPECT_EQ(gEstudo->PkeySetor(), "102");
        EXPECT_TRUE(planilha->isVisible());
        EXPECT_EQ(principal.arvores, 0);
    }
}

} // namespace
