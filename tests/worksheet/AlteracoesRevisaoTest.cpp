/*
 * Checks how a worksheet's cell colours are turned into a list of changes since the previous
 * revision. Each case builds a fresh sheet with Planilha, colours or merges cells, and passes it
 * through GradeCelvix to AnalisaPlanilha, which returns the groups NEW, ALT and EXC in that order.
 * TextoAreaTransferencia then joins those groups into one text. Reading the sheet must not move
 * its current cell.
 */
#include "worksheet/AlteracoesRevisao.h"
#include "data/CorRevisao.h"
#include "data/forms/GradeCelvix.h"
#include "gridcontrol/Celvix.h"
#include "tests/support/ZuvFixture.h"

#include <functional>

namespace {

using CelvixLib::Celvix;
using mod_Generic::CorConteudoAlterado;
using mod_Generic::CorItemNovo;

class RevisionChangeList : public zk::test::ZuvFixture {
protected:
    // A sheet of three items numbered " 1", "02" and "3" under the captions of a worksheet.
    static std::unique_ptr<Celvix> Planilha() {
        auto flx = std::make_unique<Celvix>();
        // Column 0 holds the item number; the other captions are the field names quoted in the
        // change entries.
        for (const char* caption : {"Nº", "Nó", "Causas", "Risco"})
            flx->jvk_AddCol(caption);
        // The numbers are uneven on purpose: a leading blank and a leading zero show which entries
        // tidy the number and which copy it.
        for (const char* numero : {" 1", "02", "3"}) {
            qint16 row = 0;
            // Row 0 is the heading, and the call writes the new row's index into row, so the items
            // land in rows 1 to 3.
            flx->jvk_AddRow(row);
            flx->jvk_SetValue(row, 0, numero);
            for (qint16 c = 1; c < flx->jvk_Cols(); ++c)
                flx->jvk_SetValue(row, c, QStringLiteral("texto %1").arg(c));
        }
        return flx;
    }
    // Colours the given columns of one row and leaves its other cells as they are.
    static void Pinta(Celvix& flx, qint16 row, std::initializer_list<qint16> cols,
                      const QString& cor) {
        for (qint16 c : cols)
            flx.jvk_CellBackColor(row, c, cor);
    }
};

struct Caso {
    const char* nome;
    std::function<void(Celvix&)> prepara;
    QStringList novos;
    QStringList alterados;
    QStringList excluidos;
};

TEST_F(RevisionChangeList, ListsNewChangedAndDeletedItemsFromTheGridColours) {
    const Caso casos[] = {
        {"nothing coloured", [](Celvix&) {}, {}, {}, {}},
        {"three yellow cells",
         [](Celvix& flx) {
             // One entry per yellow cell, in column order, with the number copied as written: "02"
             // stays "02".
             Pinta(flx, 2, {1, 2, 3}, CorConteudoAlterado);
         },
         {},
         {"Alterado Conteúdo do Item Número 02 no Campo Nó.",
          "Alterado Conteúdo do Item Número 02 no Campo Causas.",
          "Alterado Conteúdo do Item Número 02 no Campo Risco."},
         {}},
        {"an all-green new row, number without blanks or zeros",
         [](Celvix& flx) {
             // A new item gives one entry however many cells are green, and its number is tidied:
             // " 1" becomes "1" and "02" becomes "2".
             Pinta(flx, 1, {1, 2, 3}, CorItemNovo);
             Pinta(flx, 2, {1, 2, 3}, CorItemNovo);
         },
         {"Item Número 1", "Item Número 2"},
         {},
         {}},
        {"a green cell ends the row's scan; a yellow one before it still counts",
         [](Celvix& flx) {
             // Column 1 is reported as changed, column 2 makes the item new and stops the scan, so
             // the yellow in column 3 is never listed.
             Pinta(flx, 3, {1}, CorConteudoAlterado);
             Pinta(flx, 3, {2}, CorItemNovo);
             Pinta(flx, 3, {3}, CorConteudoAlterado);
         },
         {"Item Número 3"},
         {"Alterado Conteúdo do Item Número 3 no Campo Nó."},
         {}},
        {"a merged row is a deleted item, whatever its colours",
         [](Celvix& flx) {
             // The row's own number is "02", yet the entry says 7: it comes from the merged text,
             // not from column 0.
             QString texto = mod_Generic::TextoItemExcluido("7");
             flx.jvk_MergeCells(2, texto, true, mod_Generic::CorItemExcluido);
             Pinta(flx, 2, {1}, CorItemNovo);
             // A deleted row does not end the analysis of the others. The two blanks in the
             // expected "Número  1" come from the untidied " 1".
             Pinta(flx, 1, {3}, CorConteudoAlterado);
         },
         {},
         {"Alterado Conteúdo do Item Número  1 no Campo Risco."},
         {"Excluído item número 7 da revisão anterior."}},
        {"other colours add nothing",
         [](Celvix& flx) {
             Pinta(flx, 1, {1, 2}, mod_Generic::CorBranco);
         },
         {},
         {},
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto flx = Planilha();
        caso.prepara(*flx);
        const auto grupos = AlteracoesRevisao::AnalisaPlanilha(GradeCelvix(*flx));
        // Stops the test here if a group is missing, since the lines below index all three; empty
        // groups are returned too.
        ASSERT_EQ(grupos.size(), 3);
        EXPECT_EQ(grupos[0].chave, "NEW");
        EXPECT_EQ(grupos[1].chave, "ALT");
        EXPECT_EQ(grupos[2].chave, "EXC");
        EXPECT_EQ(grupos[0].itens, caso.novos);
        EXPECT_EQ(grupos[1].itens, caso.alterados);
        EXPECT_EQ(grupos[2].itens, caso.excluidos);
        EXPECT_EQ(grupos[0].Texto(), QStringLiteral("Novos Itens (%1)").arg(caso.novos.size()));
        EXPECT_EQ(grupos[1].Texto(),
                  QStringLiteral("Conteúdo Alterado (%1)").arg(caso.alterados.size()));
        EXPECT_EQ(grupos[2].Texto(),
                  QStringLiteral("Itens Excluídos (%1)").arg(caso.excluidos.size()));
    }
}

TEST_F(RevisionChangeList, ReadingTheColoursLeavesTheCurrentCellWhereItWas) {
    auto flx = Planilha();
    Pinta(*flx, 3, {3}, CorConteudoAlterado);
    // Parks the cursor away from the coloured cell at row 3, column 3, so a scan that moved it
    // without restoring it would be noticed.
    flx->jvk_GoTo(1, 2);
    AlteracoesRevisao::AnalisaPlanilha(GradeCelvix(*flx));
    qint16 row = 0, col = 0;
    flx->jvk_ReturnPosition(row, col);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 2);
}

TEST_F(RevisionChangeList, CopiesEachGroupWithItsEntriesIndentedBySevenBlanks) {
    const struct {
        const char* nome;
        std::function<void(Celvix&)> prepara;
        QString texto;
    } casos[] = {
        {"nothing changed: three lines", [](Celvix&) {},
         "Novos Itens (0)\r\nConteúdo Alterado (0)\r\nItens Excluídos (0)"},
        {"an entry in every group, no final break",
         [](Celvix& flx) {
             // A single green cell is enough to make the whole row a new item.
             Pinta(flx, 1, {1}, CorItemNovo);
             Pinta(flx, 2, {2}, CorConteudoAlterado);
             QString texto = mod_Generic::TextoItemExcluido("4");
             flx.jvk_MergeCells(3, texto, true, mod_Generic::CorItemExcluido);
         },
         "Novos Itens (1)\r\n       Item Número 1\r\n"
         "Conteúdo Alterado (1)\r\n       Alterado Conteúdo do Item Número 02 no Campo Causas."
         "\r\nItens Excluídos (1)\r\n       Excluído item número 4 da revisão anterior."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto flx = Planilha();
        caso.prepara(*flx);
        // Lines are joined by CR LF with none after the last, and a group without entries still
        // contributes its heading with a count of 0.
        EXPECT_EQ(AlteracoesRevisao::TextoAreaTransferencia(
                      AlteracoesRevisao::AnalisaPlanilha(GradeCelvix(*flx))),
                  caso.texto);
    }
}

} // namespace
