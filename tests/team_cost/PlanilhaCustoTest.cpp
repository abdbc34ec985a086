/*
 * Exercises the cost sheet with no window: text goes into cells through Altera, which accepts it,
 * refuses it or reports no change, and the computed cells and the Sub-Total row follow. Rows count
 * from 1, and the Sub-Total row lies just after the last one, at Linhas() + 1. SalvaCusto and
 * Carrega take the rows through the database under the cost analysis 0001, which the fixture
 * inserts. Both sheets, persons and organization, share the class and differ by the definition
 * they are given.
 */
#include "team_cost/PlanilhaCusto.h"
#include "data/cls_Database.h"
#include "shell/cls_Zuv.h"
#include "tests/data/LocaleGuard.h"
#include "tests/support/ZuvFixture.h"
#include "tests/team_cost/TextoVisto.h"

namespace {

using R = PlanilhaCusto::Resultado;

class CustoPlanilha : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        ASSERT_TRUE(gZuv->Database.sqlExec(
            QStringLiteral("INSERT INTO Custos VALUES ('0001', 'ACME', 'Planta', '')")));
    }
    // Altera may rewrite the text it is given, as when a blank becomes "0". That rewritten text is
    // lost here, so tests that need it call Altera themselves.
    static R Digita(PlanilhaCusto& p, int r, int c, const char* texto) {
        QString s = QString::fromUtf8(texto);
        return p.Altera(r, c, s);
    }
    // Each AddRow is itself a step that can be undone, so a test that looks at the history must
    // allow for these rows or call ApagaRedoUndo first.
    static PlanilhaCusto ComLinhas(const DefinicaoPlanilhaCusto& def, int n) {
        PlanilhaCusto p(def);
        for (int i = 0; i < n; ++i)
            p.AddRow(true);
        return p;
    }
    // Amounts are typed and shown the Brazilian way, with a comma for decimals and points for
    // thousands. As a member, the guard is in force before SetUp and for the whole test.
    LocaleGuard guard{LocaleGuard::Brasil()};
};

TEST_F(CustoPlanilha, ComputesTheRowTotalsAndTheSubTotal) {
    struct Caso {
        const char* nome;
        const DefinicaoPlanilhaCusto& def;
        std::vector<std::pair<int, const char*>> celulas; // on row 1
        std::vector<std::pair<int, const char*>> esperado;
    };
    // Persons: 10 days at 150 give 1.500, and 200 of food make 1.700. Without a cost per day the
    // product is 0, and 35,5 + 1.000 remain. Organization: 1.000 + 1,5 = 1.001,50.
    const Caso casos[] = {
        {"days times cost plus food",
         DefinicaoCustoPessoas(),
         {{2, "10"}, {3, "150"}, {5, "200"}},
         {{4, "R$ 1.500,00"}, {13, "R$ 1.700,00"}}},
        {"days without a cost per day",
         DefinicaoCustoPessoas(),
         {{2, "10"}, {8, "35,5"}, {12, "1.000"}},
         {{4, "R$ 0,00"}, {13, "R$ 1.035,50"}}},
        {"cost plus taxes",
         DefinicaoCustoOrganizacao(),
         {{2, "1.000"}, {3, "1,5"}},
         {{4, "R$ 1.001,50"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PlanilhaCusto p = ComLinhas(c.def, 1);
        for (const auto& [col, texto] : c.celulas)
            ASSERT_EQ(Digita(p, 1, col, texto), R::Aceito);
        for (const auto& [col, texto] : c.esperado)
            EXPECT_EQ(Visto(p.Texto(1, col)), QString::fromUtf8(texto)) << "column " << col;
        EXPECT_EQ(p.Texto(2, c.def.colSubTotal), "Sub-Total");
        // With a single row, the Sub-Total must read the same as that row's partial total.
        EXPECT_EQ(p.Texto(2, c.def.colParcial), p.Texto(1, c.def.colParcial));
    }
}

TEST_F(CustoPlanilha, SubTotalAddsUnroundedPartialTotalsAfterALoadAndAfterAnEdit) {
    PlanilhaCusto p = ComLinhas(DefinicaoCustoOrganizacao(), 3);
    // Three times 0,3333 is 0,9999, shown as 1,00. Adding the displayed 0,33 three times would
    // give 0,99.
    for (int r = 1; r <= 3; ++r)
        ASSERT_EQ(Digita(p, r, 2, "0,3333"), R::Aceito);
    EXPECT_EQ(Visto(p.Texto(1, 4)), "R$ 0,33");
    EXPECT_EQ(Visto(p.Texto(4, 4)), "R$ 1,00") << "after an edit";
    ASSERT_TRUE(p.SalvaCusto(gZuv->Database, QStringLiteral("0001")));

    // A second sheet, so that its values can come from nowhere but the database.
    PlanilhaCusto lida(DefinicaoCustoOrganizacao());
    lida.Carrega(gZuv->Database, QStringLiteral("0001"));
    ASSERT_EQ(lida.Linhas(), 3);
    EXPECT_EQ(lida.Texto(2, 2), "0,3333");
    EXPECT_EQ(Visto(lida.Texto(4, 4)), "R$ 1,00") << "after a load";
    // Computing the totals during a load must not mark the sheet as changed.
    EXPECT_FALSE(lida.Alterada());
}

TEST_F(CustoPlanilha, TakesBlankAsZeroRefusesNonNumbersAndLeavesTheSubTotalRowAlone) {
    PlanilhaCusto p = ComLinhas(DefinicaoCustoPessoas(), 1);
    // The cell needs an amount first: a blank typed over 7 is a change to zero, while over a blank
    // cell it would be none.
    ASSERT_EQ(Digita(p, 1, 3, "7"), R::Aceito);
    QString s = QStringLiteral("   ");
    EXPECT_EQ(p.Altera(1, 3, s), R::Aceito);
    // The caller's own text is rewritten too, so an editor can show what the cell now holds.
    EXPECT_EQ(s, "0");
    EXPECT_EQ(Digita(p, 1, 3, "abc"), R::Recusado);
    EXPECT_EQ(Digita(p, 1, 3, "R$ 1,00"), R::Recusado) << "a currency text is not an amount";
    EXPECT_EQ(p.Texto(1, 3), "0");
    EXPECT_EQ(Digita(p, 1, 1, "Eng. D'Ávila"), R::Aceito) << "descriptions are free text";
    EXPECT_EQ(Digita(p, 2, 2, "5"), R::Recusado) << "the Sub-Total row is never edited";
    EXPECT_EQ(Digita(p, 1, 4, "5"), R::Recusado) << "computed cells are never edited";
    EXPECT_EQ(Digita(p, 1, 1, "Eng. D'Ávila"), R::SemMudanca);
}

// An amount left blank on a new row is no change: nothing turns it into "0" behind a cell that
// shows it blank, and the history gains no step an undo and a redo would then replay.
TEST_F(CustoPlanilha, AnAmountLeftBlankWhereItWasBlankChangesNothing) {
    PlanilhaCusto p = ComLinhas(DefinicaoCustoPessoas(), 1);
    // Drops the step left by AddRow; otherwise PodeVoltar would be true whatever Altera did.
    p.ApagaRedoUndo();
    for (const char* branco : {"", "  "}) {
        QString s = QString::fromLatin1(branco);
        EXPECT_EQ(p.Altera(1, 10, s), R::SemMudanca);
        EXPECT_EQ(p.Texto(1, 10), "");
        EXPECT_FALSE(p.PodeVoltar());
    }
    ASSERT_EQ(Digita(p, 1, 10, "2,5"), R::Aceito);
    int r = 0, c = 0;
    ASSERT_TRUE(p.OperacaoVoltar(r, c));
    EXPECT_EQ(c, 10);
    // Undoing restores the blank itself, not a "0".
    EXPECT_EQ(p.Texto(1, 10), "");
    ASSERT_TRUE(p.operacaoAvancar(r, c));
    EXPECT_EQ(p.Texto(1, 10), "2,5");
}

// The stored number keeps 15 significant digits, 4 of them decimals: a longer amount would be
// saved and shown with other digits ("R$ 100.000.000.000.000.992,00").
TEST_F(CustoPlanilha, RefusesAnAmountItsColumnCannotHoldExactlyAsItRefusesANonNumber) {
    struct Caso {
        const char* texto;
        bool aceito;
    };
    // Eleven digits before the comma and four after it use up the fifteen, so 99999999999,9999 is
    // the largest amount; the sign and the thousands points do not count. The limit applies after
    // rounding to four decimals: 12345678901,12344 becomes 12345678901,1234 and fits.
    const Caso casos[] = {
        {"99999999999999999", false},
        {"99.999.999.999.999.999", false},
        {"-99999999999999999", false},
        {"100000000000", false},
        {"99999999999,99995", false}, // 4 decimals make it 100000000000
        {"1e20", false},
        {"99999999999,9999", true},
        {"-99.999.999.999,9999", true},
        {"12345678901,12344", true}, // the fifth decimal is rounded away, as always
    };
    for (const DefinicaoPlanilhaCusto* def :
         {&DefinicaoCustoOrganizacao(), &DefinicaoCustoPessoas()}) {
        for (int col = 0; col < static_cast<int>(def->colunas.size()); ++col) {
            // Descriptions are free text and computed cells refuse typing, so the limit concerns
            // the amount columns alone.
            if (def->colunas[col].tipo != TipoColunaCusto::Valor)
                continue;
            SCOPED_TRACE(std::string(def->nomeForm) + " " + def->colunas[col].cabecalho);
            PlanilhaCusto p = ComLinhas(*def, 1);
            ASSERT_EQ(Digita(p, 1, col, "7"), R::Aceito);
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.texto);
                if (!c.aceito) {
                    EXPECT_EQ(Digita(p, 1, col, c.texto), R::Recusado);
                    EXPECT_EQ(p.Texto(1, col), "7") << "the cell keeps its text";
                    EXPECT_DOUBLE_EQ(p.Valor(1, col), 7);
                    continue;
                }
                EXPECT_EQ(Digita(p, 1, col, c.texto), R::Aceito);
                // Puts the 7 back for the next case. Aceito, and not SemMudanca, also shows that
                // the large amount had really replaced it.
                ASSERT_EQ(Digita(p, 1, col, "7"), R::Aceito);
            }
            EXPECT_TRUE(ui.messages.isEmpty()) << "refused without a message";
        }
    }

    // The largest amount is saved and read back digit for digit.
    PlanilhaCusto p = ComLinhas(DefinicaoCustoOrganizacao(), 1);
    ASSERT_EQ(Digita(p, 1, 2, "99999999999,9999"), R::Aceito);
    // The opposite of the first amount, so the row's total is exactly zero and any digit lost on
    // the way would show in it.
    ASSERT_EQ(Digita(p, 1, 3, "-99999999999,9999"), R::Aceito);
    ASSERT_TRUE(p.SalvaCusto(gZuv->Database, QStringLiteral("0001")));
    PlanilhaCusto lida(DefinicaoCustoOrganizacao());
    lida.Carrega(gZuv->Database, QStringLiteral("0001"));
    ASSERT_EQ(lida.Linhas(), 1);
    EXPECT_EQ(lida.Texto(1, 2), "99999999999,9999");
    EXPECT_EQ(lida.Texto(1, 3), "-99999999999,9999");
    EXPECT_EQ(Visto(lida.Texto(1, 4)), "R$ 0,00");
}

TEST_F(CustoPlanilha, RefusesAHundredthRow) {
    // One row below the limit: the 99th must enter without a message and the next one must be
    // refused.
    PlanilhaCusto p = ComLinhas(DefinicaoCustoPessoas(), 98);
    EXPECT_TRUE(p.AddRow(true));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(p.AddRow(true));
    EXPECT_EQ(p.Linhas(), 99);
    EXPECT_EQ(ui.lastPrompt(),
              QString::fromUtf8("Não é permitido a inclusão de mais de 99 itens."));
    EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
}

TEST_F(CustoPlanilha, KeepsFourOperationsToUndoAndRedoAndARemovalClearsThem) {
    PlanilhaCusto p = ComLinhas(DefinicaoCustoOrganizacao(), 1);
    const char* textos[] = {"1", "2", "3", "4", "5"};
    // With the row's insertion these make six operations, and the four latest are kept. Undoing 5,
    // 4, 3 and 2 leaves "1", with neither that edit nor the insertion left to undo.
    for (const char* t : textos)
        ASSERT_EQ(Digita(p, 1, 2, t), R::Aceito);
    int r = 0, c = 0, desfeitas = 0;
    while (p.OperacaoVoltar(r, c))
        ++desfeitas;
    EXPECT_EQ(desfeitas, 4);
    EXPECT_EQ(p.Texto(1, 2), "1") << "the first edit stays";
    EXPECT_EQ(Visto(p.Texto(2, 4)), "R$ 1,00");
    ASSERT_TRUE(p.operacaoAvancar(r, c));
    // Undo and redo report the cell they touched through r and c, here row 1, column 2.
    EXPECT_EQ(std::pair(r, c), std::pair(1, 2));
    EXPECT_EQ(Visto(p.Texto(2, 4)), "R$ 2,00");

    ASSERT_TRUE(p.AddRow(true));
    ASSERT_TRUE(p.OperacaoVoltar(r, c));
    EXPECT_EQ(p.Linhas(), 1) << "undoing an insertion removes the row";
    ASSERT_TRUE(p.operacaoAvancar(r, c));
    EXPECT_EQ(p.Linhas(), 2);
    // An operation on a whole row has no column and reports -1.
    EXPECT_EQ(c, -1);

    // The insertion just redone could still be undone, so the false below comes from the removal
    // clearing the history.
    ASSERT_TRUE(p.RemoveRow(1));
    EXPECT_FALSE(p.PodeVoltar());
    EXPECT_FALSE(p.PodeAvancar());
}

TEST_F(CustoPlanilha, RenumbersAfterARemovalOnBothSheets) {
    for (const DefinicaoPlanilhaCusto* def :
         {&DefinicaoCustoOrganizacao(), &DefinicaoCustoPessoas()}) {
        SCOPED_TRACE(def->nomeForm);
        PlanilhaCusto p = ComLinhas(*def, 3);
        // Each description holds its row's first number, which tells afterwards which row moved
        // where.
        for (int r = 1; r <= 3; ++r)
            ASSERT_EQ(Digita(p, r, 1, QByteArray::number(r).constData()), R::Aceito);
        ASSERT_TRUE(p.RemoveRow(2));
        // The old third row is now second: its number changed from 3 to 2, while its description
        // still says 3.
        EXPECT_EQ(p.Texto(2, 0), "2");
        EXPECT_EQ(p.Texto(2, 1), "3");
        ASSERT_TRUE(p.AddRow(true));
        EXPECT_EQ(p.Texto(3, 0), "3");
        EXPECT_EQ(p.Texto(4, def->colSubTotal), "Sub-Total");
        // Negative when the sheet has no such column.
        if (def->colProduto >= 0)
            EXPECT_EQ(p.Texto(4, def->colProduto), "") << "the Sub-Total row shows no product";
    }
}

TEST_F(CustoPlanilha, SavesEveryAmountAndRollsBackAtTheFirstFailedInsert) {
    PlanilhaCusto p = ComLinhas(DefinicaoCustoPessoas(), 2);
    ASSERT_EQ(Digita(p, 1, 1, "Eng'a"), R::Aceito);
    ASSERT_EQ(Digita(p, 1, 2, "2,5"), R::Aceito);
    ASSERT_EQ(Digita(p, 2, 11, "1.000"), R::Aceito);
    ASSERT_TRUE(p.SalvaCusto(gZuv->Database, QStringLiteral("0001")));
    EXPECT_FALSE(p.Alterada());
    // Puts the row count, two sums, the greatest description and the greatest key into one text,
    // so a partly done save would show as a difference.
    auto stored = [] {
        return gZuv->Database.GetField(
            QStringLiteral("count(*) & '/' & Sum(cupe_Periodo) & '/' & Sum(cupe_Hospedagem) & '/' "
                           "& Max(cupe_desc) & '/' & Max(cupe_pkey)"),
            QStringLiteral("custos_pessoas"), QStringLiteral("cupe_cuto_fkey = '0001'"));
    };
    const QString antes = stored();
    // Two rows, 2,5 in one and 1.000 in the other. The last key is the analysis 0001 followed by
    // the row number 02.
    EXPECT_EQ(antes, "2/2.5/1000.0/Eng'a/000102");

    ASSERT_TRUE(gZuv->Database.sqlExec(QStringLiteral(
        "CREATE TRIGGER falha BEFORE INSERT ON custos_pessoas WHEN NEW.cupe_desc = 'Erro' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END")));
    // Row 1 can be inserted and row 2 aborts, so a missing rollback would leave changed rows
    // behind.
    ASSERT_EQ(Digita(p, 2, 1, "Erro"), R::Aceito);
    ASSERT_TRUE(p.AddRow(true));
    ui.clear();
    EXPECT_FALSE(p.SalvaCusto(gZuv->Database, QStringLiteral("0001")));
    EXPECT_EQ(stored(), antes);
    // After a failed save the sheet still counts as changed, so the edits are not taken for stored
    // ones.
    EXPECT_TRUE(p.Alterada());
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_EQ(ui.lastPrompt(), QString::fromUtf8("Não foi possível salvar a Análise de Custo."));
}

} // namespace
