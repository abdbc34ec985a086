/*
 * Tests the worksheet side of the deviation columns: scanning rows for guide words in use, writing
 * a wizard's answer into a row, deciding which cells open the wizard, and offering to continue the
 * previous item on a new row. The hidden values of header row 0 tell the code which column has
 * which field type, so a test makes a column disappear by changing that value. The hidden value of
 * a deviation cell carries a packed key with the row's parameter and guide word. A callback stands
 * in for the wizard, and the answers to message boxes are queued in ui before the call that asks.
 */
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "platform/ui/MsgBox.h"
#include "tests/methodologies_hazop/DeviationSheet.h"

#include <optional>

namespace {

using namespace mod_HazopPalavraGuia;
using zk::test::DeviationSheet;

// The worksheet of every scan case: one item written in several ways.
class DeviationScan : public DeviationSheet {
protected:
    void SetUp() override {
        DeviationSheet::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // tested here before the grid is used.
        if (HasFatalFailure())
            return;
        // Rows 1 and 2 are the same item once trimmed, while row 3 differs in case and counts as
        // another item.
        Linha("Bomba", "Pressão", "Mais", "Pressão alta");
        Linha("  Bomba ", "Pressão", "Menos", "Pressão baixa");
        Linha("bomba", "Pressão", "Nenhum", "Sem pressão");
        Linha("Bomba", "Temperatura", "", "Temperatura");
        LinhaMesclada("Bomba", "Fluxo", "Mais");
        Linha("Bomba", QString(), QString(), "Sem chave"); // added, never through the wizard
    }
};

TEST_F(DeviationScan, FindsAUsedGuideWordByTrimmedCaseSensitiveTexts) {
    const struct {
        const char* item;
        const char* parametro;
        const char* palavra;
        bool usada;
    } casos[] = {
        {"Bomba", "Pressão", "Mais", true},
        {" Bomba  ", "Pressão ", "  Mais", true}, // outer blanks
        {"Bomba", "Pressão", "Menos", true},      // the row whose item has blanks around it
        {"Bomba", "Pressão", "Nenhum", false},    // only under "bomba"
        {"bomba", "Pressão", "Nenhum", true},
        {"Bomba", "pressão", "Mais", false}, // case counts
        {"BOMBA", "Pressão", "Mais", false},
        {"Bomba", "Fluxo", "Mais", true},   // a merged row takes part
        {"Bomba", "Temperatura", "", true}, // an empty guide word is a value
        {"Bomba", "", "", true},            // the row with an empty hidden value
        {"Válvula", "Pressão", "Mais", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.item) + "/" + c.parametro + "/" + c.palavra);
        EXPECT_EQ(VerificaPalavraGuiaUtilizada(*flx, QString::fromUtf8(c.item),
                                               QString::fromUtf8(c.parametro),
                                               QString::fromUtf8(c.palavra)),
                  c.usada);
    }
}

// The expected numbers follow from trimmed, case-sensitive comparison: "Bomba" with "Pressão"
// finds rows 1 and 2, and "bomba" finds row 3 alone. An empty parameter is a value too and matches
// the one row without a key.
TEST_F(DeviationScan, CountsTheItemsRowsOfAParameterWhateverTheirGuideWord) {
    const struct {
        const char* item;
        const char* parametro;
        int n;
    } casos[] = {
        {"Bomba", "Pressão", 2},     {" Bomba", " Pressão ", 2}, {"bomba", "Pressão", 1},
        {"Bomba", "Temperatura", 1}, {"Bomba", "Fluxo", 1},      {"Bomba", "", 1},
        {"Bomba", "Nível", 0},       {"BOMBA", "Pressão", 0},    {"Válvula", "Pressão", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.item) + "/" + c.parametro);
        EXPECT_EQ(ContaPalavrasGuiaPorParametro(*flx, QString::fromUtf8(c.item),
                                                QString::fromUtf8(c.parametro)),
                  c.n);
    }
}

TEST_F(DeviationScan, AWorksheetWithoutTheItemOrDeviationColumnMatchesNothing) {
    // Column 0 holds "1" and row 1 carries Pressão/Mais: a missing column must not become 0.
    for (int coluna : {cItem, cDesvio}) {
        SCOPED_TRACE(coluna);
        const QString chave = Oculto(0, coluna);
        // Overwriting the header's hidden value makes the column impossible to find while its
        // cells stay filled. The old value is put back at the end of the pass, so the next pass
        // misses one column and not two.
        flx->jvk_SetHideValue(0, qint16(coluna), "x");
        EXPECT_FALSE(VerificaPalavraGuiaUtilizada(*flx, "1", "Pressão", "Mais"));
        EXPECT_FALSE(VerificaPalavraGuiaUtilizada(*flx, "Bomba", "Pressão", "Mais"));
        EXPECT_EQ(ContaPalavrasGuiaPorParametro(*flx, "Bomba", "Pressão"), 0);
        flx->jvk_SetHideValue(0, qint16(coluna), chave);
    }
    // With both headers restored the same question is answered with yes, which shows that the
    // refusals above came from the missing column and not from a damaged sheet.
    EXPECT_TRUE(VerificaPalavraGuiaUtilizada(*flx, "Bomba", "Pressão", "Mais"));
}

// EditaDesvioPerigo with a wizard that records what it was given and answers from the case.
class DeviationWriteBack : public DeviationSheet {
protected:
    void SetUp() override {
        DeviationSheet::SetUp();
        InstalaAssistenteDesvio([this](CelvixLib::Celvix& grade, DadosDesvio& dados) {
            EXPECT_EQ(&grade, flx.get());
            // The structure is both input and output, so the input is copied before an answer
            // overwrites it.
            recebido = dados;
            if (resposta) {
                // The assignment replaces the whole structure, flag included, so the flag has to
                // be set after it. With no answer the structure goes back untouched, which stands
                // for a cancelled wizard.
                dados = *resposta;
                dados.pbEfetuouOperacao = true;
            }
        });
    }
    void TearDown() override {
        // The installed callback captures this fixture, so it is removed before the fixture goes
        // away; otherwise a later call would reach a destroyed object.
        InstalaAssistenteDesvio({});
        DeviationSheet::TearDown();
    }
    // Fills in the three texts and leaves the item and field type at their defaults, so a test
    // also notices if the write-back took those from the answer.
    static DadosDesvio Resposta(const QString& p, const QString& g, const QString& d) {
        DadosDesvio r;
        r.psParametro = p;
        r.psPalavraGuia = g;
        r.psDesvioPerigoDesc = d;
        return r;
    }

    // What the wizard was handed on its latest run; it keeps the old contents if the wizard does
    // not open.
    DadosDesvio recebido;
    // The answer for the next runs; it stays in place until a test changes it, and an unset value
    // means cancel.
    std::optional<DadosDesvio> resposta;
};

// The field type decides what happens to the deviation text. Type 3 takes the wizard's wording,
// while types 12 and 8 join the row's new parameter and guide word with a blank, ignoring the
// wording in the answer. If the guide word is empty there is nothing to join and the old wording
// stays. The join does not trim: "Fluxo " and "Mais" give "Fluxo  Mais" with two blanks.
TEST_F(DeviationWriteBack, WritesTheRowByFieldTypeAndPacksTheKeyAfterEveryConfirmedRun) {
    const struct {
        const char* nome;
        int tipo;
        const char* palavraDaLinha;
        DadosDesvio resposta;
        const char* parametro; // texts of the row afterwards
        const char* palavra;
        const char* desvio;
    } casos[] = {
        {"deviation", 3, "Mais", Resposta("Temperatura", "Menos", "Temperatura baixa demais"),
         "Temperatura", "Menos", "Temperatura baixa demais"},
        {"parameter with a guide word", 12, "Mais", Resposta("Fluxo", "Mais", "Fluxo"), "Fluxo",
         "Mais", "Fluxo Mais"},
        {"parameter without a guide word", 12, "", Resposta("Fluxo", "", "Fluxo"), "Fluxo", "",
         "Pressão alta"},
        {"guide word", 8, "Mais", Resposta("Pressão", "Nenhum", "Nenhum"), "Pressão", "Nenhum",
         "Pressão Nenhum"},
        {"untrimmed texts joined as they are", 12, "Mais", Resposta("Fluxo ", "Mais", ""), "Fluxo ",
         "Mais", "Fluxo  Mais"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new row per case keeps the texts written by one case out of the input of the next.
        const int row = Linha("Bomba", "Pressão", QString::fromUtf8(c.palavraDaLinha),
                              "Pressão alta", "101010011004");
        resposta = c.resposta;
        const int col = c.tipo == 3 ? cDesvio : c.tipo == 12 ? cParametro : cPalavra;
        ASSERT_TRUE(EditaDesvioPerigo(*flx, row, col, Texto(row, col), c.tipo));
        EXPECT_EQ(recebido.psItemDesc, "Bomba");
        EXPECT_EQ(recebido.pCampo, c.tipo);
        EXPECT_EQ(recebido.psParametro, "Pressão");
        EXPECT_EQ(recebido.psPalavraGuia, QString::fromUtf8(c.palavraDaLinha));
        EXPECT_EQ(recebido.psDesvioPerigoDesc, "Pressão alta");
        EXPECT_EQ(Texto(row, cParametro), QString::fromUtf8(c.parametro));
        EXPECT_EQ(Texto(row, cPalavra), QString::fromUtf8(c.palavra));
        EXPECT_EQ(Texto(row, cDesvio), QString::fromUtf8(c.desvio));
        EXPECT_EQ(Texto(row, cItem), "Bomba");
        // The expected key combines the row's own 101010011004 with the texts of the answer, so
        // the first part has to survive while the parameter and guide word are renewed.
        EXPECT_EQ(Oculto(row, cDesvio),
                  Chave("101010011004", c.resposta.psParametro, c.resposta.psPalavraGuia));
    }
}

TEST_F(DeviationWriteBack, ACancelledWizardOrARefusedTextChangesNothing) {
    const int row = Linha("Bomba", "Pressão", "Mais", "Pressão alta", "101010011004");
    const QString chave = Oculto(row, cDesvio);
    // Without an answer the callback leaves the flag alone, and the edit reports false without
    // showing a message.
    resposta.reset();
    EXPECT_FALSE(EditaDesvioPerigo(*flx, row, cDesvio, "", 3));
    EXPECT_TRUE(ui.messages.isEmpty());

    // One pass makes the parameter 256 characters long and the other the guide word. The refusal
    // covers the whole answer: the acceptable text beside the long one must not reach the row
    // either.
    for (const auto& r :
         {Resposta(QString(256, 'p'), "Mais", "x"), Resposta("Pressão", QString(256, 'g'), "x")}) {
        // Clearing the messages lets the count of one hold for this pass alone.
        ui.clear();
        resposta = r;
        EXPECT_FALSE(EditaDesvioPerigo(*flx, row, cParametro, "", 12));
        EXPECT_EQ(ui.messages.size(), 1);
    }
    EXPECT_EQ(Texto(row, cParametro), "Pressão");
    EXPECT_EQ(Texto(row, cPalavra), "Mais");
    EXPECT_EQ(Texto(row, cDesvio), "Pressão alta");
    EXPECT_EQ(Oculto(row, cDesvio), chave);
}

TEST_F(DeviationWriteBack, AMissingColumnGivesAnEmptyInputAndNeverColumnZero) {
    const int row = Linha("Bomba", "Pressão", "Mais", "Pressão alta");
    // Without the Parâmetro and Item columns the wizard is given empty texts.
    flx->jvk_SetHideValue(0, qint16(cParametro), "");
    flx->jvk_SetHideValue(0, qint16(cItem), "");
    resposta = Resposta("", "Nenhum", "Nenhum");
    ASSERT_TRUE(EditaDesvioPerigo(*flx, row, cPalavra, "", 8));
    EXPECT_TRUE(recebido.psItemDesc.isEmpty());
    EXPECT_TRUE(recebido.psParametro.isEmpty());
    EXPECT_EQ(recebido.psPalavraGuia, "Mais");
    EXPECT_EQ(Texto(row, cPalavra), "Nenhum");
    // With no parameter text there is nothing to join, so the wording stays although the guide
    // word has changed.
    EXPECT_EQ(Texto(row, cDesvio), "Pressão alta");
    // Column 0 still shows the row number, which proves that no text meant for a missing column
    // was written there.
    EXPECT_EQ(Texto(row, 0), QString::number(row));

    // Without the Desvio/Perigo column the texts are written and no key lands anywhere.
    const QString chave = Oculto(row, cDesvio);
    flx->jvk_SetHideValue(0, qint16(cDesvio), "");
    resposta = Resposta("", "Menos", "Menos");
    ASSERT_TRUE(EditaDesvioPerigo(*flx, row, cPalavra, "", 8));
    EXPECT_EQ(Texto(row, cPalavra), "Menos");
    EXPECT_TRUE(recebido.psDesvioPerigoDesc.isEmpty());
    EXPECT_EQ(Oculto(row, cDesvio), chave);
    EXPECT_EQ(Oculto(row, 0), "");
}

// TipoCampoClicado answers 3, 12 or 8 for the three deviation columns and 0 for a cell that must
// not open the wizard. The cell, its row, the methodology and the state of the revision all take
// part in that answer.
TEST_F(DeviationWriteBack, OnlyALiveRowsDeviationColumnsOpenTheWizardInAnOpenRevision) {
    const int viva = Linha("Bomba", "Pressão", "Mais", "Pressão alta");
    const int mesclada = LinhaMesclada("Bomba", "Fluxo", "Mais");
    const struct {
        const char* nome;
        int metodologia;
        int row;
        int col;
        int tipo;
    } casos[] = {
        {"deviation", 2, viva, cDesvio, 3},      {"parameter", 2, viva, cParametro, 12},
        {"guide word", 2, viva, cPalavra, 8},    {"item", 2, viva, cItem, 0},
        {"item number", 2, viva, 0, 0},          {"header", 2, 0, cDesvio, 0},
        {"merged row", 2, mesclada, cDesvio, 0}, {"knowledge-based HAZOP", 1, viva, cDesvio, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        gEstudo->SetEstudoAtual(c.metodologia);
        EXPECT_EQ(TipoCampoClicado(*flx, c.row, c.col), c.tipo);
    }
    // The last case left methodology 1 selected, under which no click would open the wizard.
    gEstudo->SetEstudoAtual(2);
    resposta = Resposta("Fluxo", "Mais", "Fluxo Mais");
    EXPECT_FALSE(ClicaCelula(*flx, viva, cItem));
    EXPECT_TRUE(ClicaCelula(*flx, viva, cParametro));
    EXPECT_EQ(recebido.pCampo, 12);
    // The click came from the parameter column, so this text is the join of "Fluxo" and "Mais" and
    // not the wording of the answer.
    EXPECT_EQ(Texto(viva, cDesvio), "Fluxo Mais");

    // The insert-guide command takes the current cell, and only a deviation cell.
    flx->jvk_GoTo(qint16(viva), qint16(cPalavra));
    EXPECT_FALSE(InsereGuiaCelulaAtual(*flx));
    flx->jvk_GoTo(qint16(viva), qint16(cDesvio));
    EXPECT_TRUE(InsereGuiaCelulaAtual(*flx));
    EXPECT_EQ(recebido.pCampo, 3);

    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Rev 0"));
    gEstudo->SetPkeyRevisao("101");
    // Status 2 is what the study reports after closing; the deviation cell that answered 3 above
    // now answers 0.
    ASSERT_EQ(gEstudo->StatusRevisao(), 2);
    EXPECT_EQ(TipoCampoClicado(*flx, viva, cDesvio), 0);
}

// Covers the question asked on a new row. It builds its own grids where the column order matters,
// and it fills the study's copy buffer with old values to show that these do not leak into a
// paste.
class ItemContinuation : public DeviationSheet {
protected:
    // A hand-made grid whose header names field-type keys in the given order (column 0 first).
    void Grade(const QStringList& tipos) {
        // The new grid replaces the one from the fixture, so row numbers taken earlier no longer
        // mean anything.
        flx = std::make_unique<CelvixLib::Celvix>();
        for (const QString& tipo : tipos) {
            qint16 col = 0;
            // The call reports the index of the new column through its second argument, and the
            // header values below go to that index.
            flx->jvk_AddCol(tipo, col);
            flx->jvk_SetHideValue(0, col, tipo);
            flx->jvk_SetHideValue2(0, col, tipo);
        }
    }
    // Appends an empty row and numbers it in column 0, leaving the other columns for the test to
    // inspect.
    int Nova() {
        qint16 row = 0;
        flx->jvk_AddRow(row);
        flx->jvk_SetValue(row, 0, QString::number(row));
        return row;
    }
    // Cell texts and hidden values carry their column number, such as "t2" and "h2", so a pasted
    // cell tells which column it came from.
    int Cheia(int n) {
        const int row = Nova();
        for (int c = 1; c <= n; ++c)
            flx->jvk_SetValue(qint16(row), qint16(c), QStringLiteral("t%1").arg(c),
                              QStringLiteral("h%1").arg(c));
        return row;
    }
    // Puts an old copied item into columns 1 to colunas of the study's buffer; if "velho" turned
    // up in a row, the paste would have used stale data.
    void Antiga(int colunas) {
        for (int c = 1; c <= colunas; ++c)
            gEstudo->CopyItem("velho", "velho", c);
    }
    static constexpr auto kPergunta =
        "Existem mais parâmetros e/ou palavras-guia para o item anterior ?";
    static constexpr auto kPerguntaFmea =
        "Existem mais modos de falha para este componente ou sub-componente ?";
};

TEST_F(ItemContinuation, AsksFromTheSecondDataRowAndPastesTheItemCellOnYes) {
    Linha("Bomba", "Pressão", "Mais", "Pressão alta", "101010011004");
    // The item cell gets a hidden value by hand because the paste has to carry it along with the
    // text.
    flx->jvk_SetHideValue(1, qint16(cItem), "101010011002");
    int row = Nova();
    ASSERT_EQ(flx->jvk_Rows(), 3);
    const struct {
        int resposta;
        const char* item;
        const char* oculto;
    } casos[] = {{zk::ui::vbNo, "", ""}, {zk::ui::vbYes, "Bomba", "101010011002"}};
    // No has to come before Yes, since both cases use the same row and Yes fills its item cell.
    for (const auto& c : casos) {
        ui.clear();
        Antiga(12); // an older copy of a whole item
        ui.messageAnswers.push_back(c.resposta);
        CopiaItemAnterior(*flx, row);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.lastPrompt(), QString::fromUtf8(kPergunta));
        EXPECT_EQ(ui.messages.last().style, zk::ui::vbYesNo | zk::ui::vbQuestion);
        EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
        EXPECT_EQ(Texto(row, cItem), QString::fromUtf8(c.item));
        EXPECT_EQ(Oculto(row, cItem), QString::fromUtf8(c.oculto));
        // The cells after the item must stay empty: neither the previous row's deviation nor the
        // old copy may appear there.
        for (int col = cItem + 1; col < flx->jvk_Cols(); ++col)
            EXPECT_EQ(Texto(row, col), "") << col;
    }
}

TEST_F(ItemContinuation, NeitherAsksOnTheFirstDataRowNorPastesUnderADeletedItem) {
    const int primeira = Nova();
    CopiaItemAnterior(*flx, primeira);
    EXPECT_TRUE(ui.messages.isEmpty());

    // Methodology 1 asks nothing, even though a filled row now lies above the new one.
    gEstudo->SetEstudoAtual(1);
    Linha("Bomba", "Pressão", "Mais", "x");
    CopiaItemAnterior(*flx, Nova());
    EXPECT_TRUE(ui.messages.isEmpty());

    gEstudo->SetEstudoAtual(2);
    LinhaMesclada("Bomba", "Fluxo", "Mais");
    const int row = Nova();
    Antiga(12);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    CopiaItemAnterior(*flx, row);
    // The question is still asked under a merged row, but a Yes pastes nothing, not even the older
    // copy waiting in the buffer.
    EXPECT_EQ(ui.messages.size(), 1);
    for (int col = 1; col < flx->jvk_Cols(); ++col)
        EXPECT_EQ(Texto(row, col), "") << col;
}

TEST_F(ItemContinuation, PastesOnlyTheItemCellWhenTheItemColumnIsNotFirst) {
    // The item type esco0002 sits in column 2 here, so a paste that assumed column 1 would put
    // "t1" in the wrong place.
    Grade({"esco0001", "esco0003", "esco0002", "esco0004"});
    Cheia(3);
    const int row = Nova();
    Antiga(3);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    CopiaItemAnterior(*flx, row);
    EXPECT_EQ(Texto(row, 1), "");
    EXPECT_EQ(Texto(row, 2), "t2");
    EXPECT_EQ(Oculto(row, 2), "h2");
    EXPECT_EQ(Texto(row, 3), "");
}

// The columns to copy are found by the keys esco0201, esco0202 and esco0203, wherever they stand.
// In the first layout esco0204 lies between them at column 3, so columns 1, 2 and 4 are copied and
// column 3 stays empty.
TEST_F(ItemContinuation, FmeaCopiesTheComponentColumnsItHas) {
    gEstudo->SetEstudoAtual(4);
    const struct {
        const char* nome;
        QStringList tipos;
        QList<int> copiadas;
    } casos[] = {
        {"all three", {"esco0001", "esco0201", "esco0202", "esco0204", "esco0203"}, {1, 2, 4}},
        {"one missing", {"esco0001", "esco0204", "esco0203", "esco0201"}, {2, 3}},
        {"none", {"esco0001", "esco0204", "esco0205"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ui.clear();
        Grade(c.tipos);
        // Column 0 holds the row number, so a grid of five columns has four to fill.
        Cheia(flx->jvk_Cols() - 1);
        const int row = Nova();
        Antiga(flx->jvk_Cols() - 1);
        ui.messageAnswers.push_back(zk::ui::vbYes);
        CopiaItemAnterior(*flx, row);
        EXPECT_EQ(ui.lastPrompt(), QString::fromUtf8(kPerguntaFmea));
        for (int col = 1; col < flx->jvk_Cols(); ++col) {
            const bool copiada = c.copiadas.contains(col);
            EXPECT_EQ(Texto(row, col), copiada ? QStringLiteral("t%1").arg(col) : "") << col;
            EXPECT_EQ(Oculto(row, col), copiada ? QStringLiteral("h%1").arg(col) : "") << col;
        }
    }
    // No, or a deleted component above: nothing.
    for (int resposta : {int(zk::ui::vbNo), int(zk::ui::vbYes)}) {
        Grade({"esco0001", "esco0201"});
        Cheia(1);
        // For the No case the row above stays whole, so the empty cell can be explained by the
        // answer alone; for Yes the row is merged in the colour of a deleted item.
        if (resposta == zk::ui::vbYes) {
            QString texto = "Excluído";
            flx->jvk_MergeCells(1, texto, true, mod_Generic::CorItemExcluido);
        }
        const int row = Nova();
        ui.messageAnswers.push_back(resposta);
        CopiaItemAnterior(*flx, row);
        EXPECT_EQ(Texto(row, 1), "");
    }
}

} // namespace
