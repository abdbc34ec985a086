/*
 * Exercises the undo and redo history that editing windows keep. Recording hands out an entry that
 * the caller fills in, undo steps a cursor back over the entries and gives them out, and redo
 * steps it forward again. The helpers tell entries apart by row number, so a test can state the
 * expected history as a short list of rows. The tests fix the size limit, the loss of redo entries
 * after a new edit, and the order of mixed kinds.
 */
#include "data/cls_AvancarVoltar.h"

#include <gtest/gtest.h>

namespace {

constexpr int kVoltar = 1;
constexpr int kAvancar = 2;

// A history as every owning window sets it up.
cls_AvancarVoltar NovaHistoria() {
    cls_AvancarVoltar h;
    h.setLimiteOperacoes(4);
    return h;
}

// Records a content change whose row tells the records apart.
void Registra(cls_AvancarVoltar& h, qint16 iRow) {
    // The entry is already part of the history when it is returned, so filling it in is all that
    // is left to do.
    h.Operacao_AlteracaoConteudo()->Especificar(iRow, 1, QStringLiteral("antes"),
                                                QStringLiteral("depois"));
}

// Undoes one content change and gives its row, or -1 when there was none to undo.
int Desfaz(cls_AvancarVoltar& h) {
    // Must be asked first: with nothing to undo the next call gives null, and reading through it
    // would crash.
    if (!h.VerificaOperacoes(kVoltar))
        return -1;
    qint16 row = 0, col = 0;
    QString antes, depois;
    h.AvancarVoltar_AlteracaoConteudo(kVoltar)->Resgatar(row, col, antes, depois);
    // The tests record positive rows, so -1 cannot be mistaken for one of them.
    return row;
}

TEST(AvancarVoltar, NewHistoryHasNothingToUndoOrRedo) {
    const cls_AvancarVoltar h = NovaHistoria();
    EXPECT_FALSE(h.VerificaOperacoes(kVoltar));
    EXPECT_FALSE(h.VerificaOperacoes(kAvancar));
    EXPECT_EQ(h.TipoOperacao(kVoltar), 0);
    EXPECT_EQ(h.TipoOperacao(kAvancar), 0);
}

TEST(AvancarVoltar, KeepsOnlyTheLastFourEdits) {
    cls_AvancarVoltar h = NovaHistoria();
    // Five edits against a limit of four push out the oldest, so row 1 can no longer be undone.
    for (qint16 row = 1; row <= 5; ++row)
        Registra(h, row);
    EXPECT_EQ(Desfaz(h), 5);
    EXPECT_EQ(Desfaz(h), 4);
    EXPECT_EQ(Desfaz(h), 3);
    EXPECT_EQ(Desfaz(h), 2);
    EXPECT_FALSE(h.VerificaOperacoes(kVoltar));
    // Everything undone can be redone, oldest first.
    qint16 row = 0, col = 0;
    QString antes, depois;
    // After four undos the cursor stands before the oldest entry still kept, so the first redo
    // gives row 2, not row 5.
    ASSERT_TRUE(h.VerificaOperacoes(kAvancar));
    h.AvancarVoltar_AlteracaoConteudo(kAvancar)->Resgatar(row, col, antes, depois);
    EXPECT_EQ(row, 2);
}

TEST(AvancarVoltar, RecordingAfterAnUndoDiscardsWhatCouldBeRedone) {
    struct Caso {
        const char* nome;
        int desfazer;            // undos after recording rows 1, 2 and 3
        std::vector<int> restam; // rows undone after recording row 9, newest first
    };
    // With two undos, rows 3 and 2 are taken back and row 1 stays. Recording 9 drops the undone
    // pair, which leaves 9 and 1. Without an undo the history holds 1, 2, 3 and 9, just within the
    // limit of four.
    const Caso casos[] = {
        {"two undos", 2, {9, 1}},
        {"undo everything", 3, {9}},
        {"no undo", 0, {9, 3, 2, 1}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        cls_AvancarVoltar h = NovaHistoria();
        for (qint16 row = 1; row <= 3; ++row)
            Registra(h, row);
        for (int i = 0; i < caso.desfazer; ++i)
            Desfaz(h);
        Registra(h, 9);
        EXPECT_FALSE(h.VerificaOperacoes(kAvancar));
        std::vector<int> desfeitas;
        for (int row; (row = Desfaz(h)) != -1;)
            desfeitas.push_back(row);
        EXPECT_EQ(desfeitas, caso.restam);
    }
}

TEST(AvancarVoltar, UndoThenRedoGivesTheSameRecordOfEachKind) {
    cls_AvancarVoltar h = NovaHistoria();
    // The returned pointers are kept so that undo and redo can be checked for giving back the same
    // entry, not an equal copy.
    auto alteracao = h.Operacao_AlteracaoConteudo();
    alteracao->Especificar(3, 4, QStringLiteral("a'b"), QStringLiteral("c"));
    auto insercao = h.Operacao_InsercaoItem();
    insercao->Especificar(7);
    auto remanejar = h.Operacao_RemanejarItem();
    remanejar->Especificar(2, 5);

    // Newest first: a move (2), an insertion (3), a content change (1).
    EXPECT_EQ(h.TipoOperacao(kVoltar), 2);
    EXPECT_EQ(h.AvancarVoltar_RemanejarItem(kVoltar), remanejar);
    EXPECT_EQ(h.TipoOperacao(kAvancar), 2) << "redo names the kind just undone";
    EXPECT_EQ(h.TipoOperacao(kVoltar), 3);
    EXPECT_EQ(h.AvancarVoltar_InsercaoItem(kVoltar), insercao);
    EXPECT_EQ(h.TipoOperacao(kVoltar), 1);
    EXPECT_EQ(h.AvancarVoltar_AlteracaoConteudo(kVoltar), alteracao);

    // Redo runs in the order of recording, the reverse of the undos above.
    EXPECT_EQ(h.AvancarVoltar_AlteracaoConteudo(kAvancar), alteracao);
    EXPECT_EQ(h.AvancarVoltar_InsercaoItem(kAvancar), insercao);
    auto refeito = h.AvancarVoltar_RemanejarItem(kAvancar);
    ASSERT_EQ(refeito, remanejar);
    qint16 de = 0, para = 0;
    refeito->Resgatar(de, para);
    EXPECT_EQ(de, 2);
    EXPECT_EQ(para, 5);
    qint16 row = 0, col = 0;
    QString antes, depois;
    alteracao->Resgatar(row, col, antes, depois);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(antes, QStringLiteral("a'b"));
    EXPECT_EQ(depois, QStringLiteral("c"));
    EXPECT_FALSE(h.VerificaOperacoes(kAvancar));
}

// A request for the wrong kind gives null and does not move the cursor. Otherwise the insertion
// would already be passed over when it is finally asked for with the right call.
TEST(AvancarVoltar, ReadingTheWrongKindLeavesTheCursorWhereItIs) {
    cls_AvancarVoltar h = NovaHistoria();
    h.Operacao_InsercaoItem()->Especificar(1);
    EXPECT_EQ(h.AvancarVoltar_AlteracaoConteudo(kVoltar), nullptr);
    EXPECT_EQ(h.AvancarVoltar_RemanejarItem(kVoltar), nullptr);
    EXPECT_EQ(h.AvancarVoltar_InsercaoItem(kAvancar), nullptr) << "nothing to redo";
    EXPECT_NE(h.AvancarVoltar_InsercaoItem(kVoltar), nullptr);
    EXPECT_EQ(h.AvancarVoltar_InsercaoItem(kVoltar), nullptr) << "nothing left to undo";
}

} // namespace
