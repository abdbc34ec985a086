/*
 * Checks the worksheet commands that fill a cell from a guide picker, a wizard or the critical
 * control point dialog. Callbacks held in shared registries take the place of the dialogs, so a
 * test can record what a command passes in and choose what comes back. A test builds a worksheet,
 * registers its callback, moves to a cell and runs a command code, then reads the grid, the
 * captured messages and the saved flag. The last test takes the written texts through undo and
 * redo.
 */
#include "commands/SeletorGuia.h"
#include "data/cls_Database.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "tests/commands/PlanilhaComando.h"

#include <QAction>
#include <QDateTime>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace zk;

// The log pedidos is a member because the callbacks write to it while a command runs. Expected
// values rely on the worksheet's starting pattern: row 1, column 2 has the text "r1c2" and the
// hidden value "h1c2".
class GuideCommands : public zk::test::PlanilhaComando {
protected:
    void SetUp() override {
        PlanilhaComando::SetUp();
        // Kept so that TearDown can put back the picker registered before the test; the other
        // three names are simply removed.
        guiasHazop = SeletoresGuia().value("frmGuias");
    }
    // The registries are reset before the base TearDown, so no callback that captures the fixture
    // or a test's locals is still registered while the worksheet is taken down.
    void TearDown() override {
        SeletoresGuia().insert("frmGuias", guiasHazop);
        SeletoresGuia().remove("frmGuiasPHA");
        SeletoresGuia().remove("frmGuiasFMEA");
        SeletoresGuia().remove("frmGuiasWHATIF");
        DefinePCCHACCP() = nullptr;
        mod_HazopPalavraGuia::InstalaAssistenteDesvio({});
        PlanilhaComando::TearDown();
    }
    // A worksheet of methodology estudo whose columns 1 and 2 are the study columns of field
    // numbers campo1 and campo2.
    void PlanilhaCampos(int estudo, int campo1, int campo2, int revisoes = 2) {
        PlanilhaCampos(estudo, QList<int>{campo1, campo2}, revisoes);
    }
    // The same, columns 1 on being the study columns of the field numbers campos.
    void PlanilhaCampos(int estudo, const QList<int>& campos, int revisoes = 2) {
        // Planilha needs one type per column: campos {3, 12, 8} gives "a", "b", "c".
        QStringList tipos;
        for (int n = 0; n < campos.size(); ++n)
            tipos << QString(QChar('a' + n));
        Planilha(estudo, tipos, revisoes);
        int n = 0;
        for (int campo : campos) {
            ++n;
            // The current methodology turns a field number into a type key, so Planilha has to run
            // first to make the right one current.
            const QString tipo = MetodologiaAtual()->RetornaPkeyTipoCampo(campo);
            const QString chave = QStringLiteral("coluna%1").arg(n);
            // The type may already be in the table, and "or ignore" lets the insert succeed then.
            // A failed ASSERT leaves this helper but not the calling test.
            ASSERT_TRUE(gEstudo->Database->sqlExec(
                "insert or ignore into Tipo (tipo_Pkey) values (?)", {tipo}));
            ASSERT_TRUE(gEstudo->Database->sqlExec(
                "insert into EstudoColuna (esco_pkey, esco_tipo_fkey) values (?, ?)",
                {chave, tipo}));
            // Row 0 is the header. Its hidden value ties the grid column to its EstudoColuna
            // record, and this key, such as "coluna2", is what a picker receives.
            flx->jvk_SetHideValue(0, n, chave);
        }
        // Drops what was captured during the build, so a test counts just the messages of its own
        // command.
        ui.clear();
    }
    // A picker that records its pCampo and answers resposta.
    void Seletor(const char* nome, std::optional<QString> resposta) {
        SeletoresGuia().insert(nome,
                               [this, resposta](int pCampo, const QString&, const QString& t) {
                                   // Joins the field number the picker was given and the cell's
                                   // text: 2 on cell r1c2 is logged as "2:r1c2".
                                   pedidos << QStringLiteral("%1:%2").arg(pCampo).arg(t);
                                   return resposta;
                               });
    }
    QStringList pedidos;
    SeletorGuia guiasHazop;
};

// The number sent to the picker is not the study's field number: command 103 on field 3 asks for
// 2, and command 102 on field 13 asks for 4. On a column it does not serve, command 103 answers
// with a message while command 126 stays silent.
TEST_F(GuideCommands, APickerServesOnlyItsColumnAndWritesItsConfirmedText) {
    struct Caso {
        int estudo, codigo, campo1, campo2;
        const char* seletor;
        int coluna;
        const char* pedido;   // what the picker got; null when it is not shown
        const char* mensagem; // the refusal, when shown
        const char* escrito;  // the cell's text afterwards
    };
    const Caso casos[] = {
        {3, 103, 2, 3, "frmGuiasPHA", 1, nullptr, "Esta campo não possui guias atreladas.", "r1c1"},
        {3, 103, 2, 3, "frmGuiasPHA", 2, "2:r1c2", nullptr, "novo"},
        {3, 102, 13, 14, "frmGuiasPHA", 1, "4:r1c1", nullptr, "novo"},
        {3, 102, 13, 14, "frmGuiasPHA", 2, "5:r1c2", nullptr, "novo"},
        {3, 102, 2, 14, "frmGuiasPHA", 1, "1:r1c1", nullptr, "novo"},
        {4, 126, 5, 8, "frmGuiasFMEA", 1, nullptr, nullptr, "r1c1"},
        {4, 126, 5, 8, "frmGuiasFMEA", 2, "1:r1c2", nullptr, "novo"},
    };
    for (const Caso& caso : casos) {
        // Identifies the case in a failure: command 103, first field 2, column 1 gives 10321.
        SCOPED_TRACE(caso.codigo * 100 + caso.campo1 * 10 + caso.coluna);
        PlanilhaCampos(caso.estudo, caso.campo1, caso.campo2);
        Seletor(caso.seletor, QString("novo"));
        // The log belongs to the fixture, so entries of the previous case would still be in it.
        pedidos.clear();
        flx->jvk_GoTo(1, caso.coluna);
        Faz(caso.codigo);
        EXPECT_EQ(pedidos, caso.pedido ? QStringList{caso.pedido} : QStringList{});
        if (caso.mensagem) {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].prompt, QString::fromUtf8(caso.mensagem));
            EXPECT_EQ(ui.messages[0].style, ui::vbOKOnly | ui::vbInformation);
        } else {
            EXPECT_TRUE(ui.messages.isEmpty());
        }
        EXPECT_EQ(flx->jvk_GetValue(1, caso.coluna), caso.escrito);
        // Each picker shown here confirms a new text, so the sheet must count as unsaved exactly
        // when one was shown.
        EXPECT_EQ(itens->bItensSalvos(), caso.pedido == nullptr);
        Recomeca();
    }
}

// Covers two ways of writing nothing: the picker opens and is cancelled, or the row is deleted and
// the picker does not open at all.
TEST_F(GuideCommands, ACancelledPickerOrADeletedRowLeavesTheCellAsItWas) {
    PlanilhaCampos(3, 3, 4);
    Seletor("frmGuiasPHA", std::nullopt);
    const QString cor = flx->jvk_GetCellBackColor(1, 1);
    flx->jvk_GoTo(1, 1);
    Faz(103);
    // One entry proves that the picker did open, so the unchanged cell comes from the cancel and
    // not from a refusal.
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "r1c1");
    EXPECT_EQ(flx->jvk_GetHideValue(1, 1), "h1c1");
    EXPECT_EQ(flx->jvk_GetCellBackColor(1, 1), cor);
    EXPECT_TRUE(itens->bItensSalvos());

    // Merging the row under this text marks it as deleted. The command must then stop before the
    // picker, and without a message.
    QString texto = "Item excluído";
    flx->jvk_MergeCells(2, texto, true);
    pedidos.clear();
    flx->jvk_GoTo(2, 1);
    Faz(103);
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A confirmed text replaces the visible one, while the hidden value stays and the back colour
// marks the difference. With a single revision there is nothing to compare with, so command 101
// writes "novo" and leaves the colour alone.
TEST_F(GuideCommands, ConfirmedTextIsColouredAgainstThePreviousRevision) {
    struct Caso {
        int estudo, codigo, campo1, campo2, revisoes;
        const char* seletor;
        int coluna;
        const char* pedido; // what the picker got; null when it is not shown
        bool recusa;        // "Esta campo não possui guias atreladas." shown
        bool colore;        // the written cell changed colour
    };
    const Caso casos[] = {
        {1, 99, 3, 4, 2, "frmGuias", 1, "1:r1c1", false, true},
        {1, 100, 3, 4, 2, "frmGuias", 1, nullptr, true, false},
        {1, 100, 3, 4, 2, "frmGuias", 2, "3:r1c2", false, true},
        {1, 101, 4, 5, 2, "frmGuias", 2, "4:r1c2", false, true},
        {1, 101, 4, 5, 1, "frmGuias", 2, "4:r1c2", false, false}, // revision 0
        {3, 104, 3, 4, 2, "frmGuiasPHA", 2, "3:r1c2", false, true},
        {4, 126, 5, 8, 2, "frmGuiasFMEA", 2, "1:r1c2", false, true},
    };
    for (const Caso& caso : casos) {
        // The revision count is part of the number because two cases differ in nothing else:
        // command 101 gives 10122 and 10112.
        SCOPED_TRACE(caso.codigo * 100 + caso.revisoes * 10 + caso.coluna);
        PlanilhaCampos(caso.estudo, caso.campo1, caso.campo2, caso.revisoes);
        QStringList chaves;
        // Registered directly instead of through Seletor because the column key is logged too. It
        // holds chaves by reference, so it is valid just for this iteration.
        SeletoresGuia().insert(
            caso.seletor,
            [&](int pCampo, const QString& chave, const QString& t) -> std::optional<QString> {
                pedidos << QStringLiteral("%1:%2").arg(pCampo).arg(t);
                chaves << chave;
                return QString("novo");
            });
        pedidos.clear();
        // Taken before the command, since the colour is judged by whether it changes and not by a
        // fixed value.
        const QString cor = flx->jvk_GetCellBackColor(1, caso.coluna);
        flx->jvk_GoTo(1, caso.coluna);
        Faz(caso.codigo);
        EXPECT_EQ(pedidos, caso.pedido ? QStringList{caso.pedido} : QStringList{});
        if (caso.pedido)
            EXPECT_EQ(chaves, QStringList{QStringLiteral("coluna%1").arg(caso.coluna)});
        ASSERT_EQ(ui.messages.size(), caso.recusa ? 1 : 0);
        if (caso.recusa)
            EXPECT_EQ(ui.messages[0].prompt, "Esta campo não possui guias atreladas.");
        EXPECT_EQ(flx->jvk_GetValue(1, caso.coluna),
                  caso.pedido ? QString("novo") : QStringLiteral("r1c%1").arg(caso.coluna));
        EXPECT_EQ(flx->jvk_GetHideValue(1, caso.coluna), QStringLiteral("h1c%1").arg(caso.coluna));
        EXPECT_EQ(flx->jvk_GetCellBackColor(1, caso.coluna) != cor, caso.colore);
        Recomeca();
    }
}

// The callback would accept at once, so a call would show in chamado. Both the control point
// column and the measures column are tried.
TEST_F(GuideCommands, CriticalControlPointDoesNothingInAClosedRevision) {
    PlanilhaCampos(5, 7, 8);
    bool chamado = false;
    DefinePCCHACCP() = [&](const QString&) -> std::optional<DecisaoPCC> {
        chamado = true;
        return DecisaoPCC{"", true};
    };
    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "fim"));
    // The key is set again after closing, and the assert makes sure the study reports status 2
    // before the command is tried.
    gEstudo->SetPkeyRevisao(gEstudo->PkeyRevisao());
    ASSERT_EQ(gEstudo->StatusRevisao(), 2);
    for (int coluna : {1, 2}) {
        flx->jvk_GoTo(1, coluna);
        Faz(116);
    }
    EXPECT_FALSE(chamado);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "r1c1");
}

// Field 7 is the control point column and field 8 the measures column. From column 1 the command
// hands the measures text to the dialog and writes two cells: "S" or "N" for the decision, and the
// returned text for the measures.
TEST_F(GuideCommands, CriticalControlPointWritesTheDecisionOnThePccColumnOnly) {
    PlanilhaCampos(5, 7, 8);
    QStringList medidas;
    bool pcc = true;
    // pcc is captured by reference, so changing it further down makes the same callback answer no
    // on the second run.
    DefinePCCHACCP() = [&](const QString& m) -> std::optional<DecisaoPCC> {
        medidas << m;
        return DecisaoPCC{m + " revistas", pcc};
    };
    flx->jvk_GoTo(1, 2); // the measures column: nothing
    Faz(116);
    EXPECT_TRUE(medidas.isEmpty());

    flx->jvk_GoTo(1, 1);
    Faz(116);
    EXPECT_EQ(medidas, QStringList{"r1c2"});
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "S");
    EXPECT_EQ(flx->jvk_GetValue(1, 2), "r1c2 revistas");
    EXPECT_FALSE(itens->bItensSalvos());
    pcc = false;
    Faz(116);
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "N");
}

// Without a measures column the dialog gets an empty text, and the measures it returns are
// dropped.
TEST_F(GuideCommands, CriticalControlPointWithoutAMeasuresColumnWritesThePccCellAlone) {
    PlanilhaCampos(5, 7, 2); // the second column is not the measures column
    QStringList medidas;
    DefinePCCHACCP() = [&](const QString& m) -> std::optional<DecisaoPCC> {
        medidas << m;
        return DecisaoPCC{"novas medidas", true};
    };
    flx->jvk_GoTo(1, 1);
    Faz(116);
    EXPECT_EQ(medidas, QStringList{""});
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "S");
    EXPECT_EQ(flx->jvk_GetValue(1, 2), "r1c2");
    // Column 0 holds the item number. It must survive, so a measures column that was not found
    // cannot end up as a write to column 0.
    EXPECT_EQ(flx->jvk_GetValue(1, 0), "1");
    EXPECT_FALSE(itens->bItensSalvos());
}

// Each case must make exactly two undo steps: the added item together with the text written into
// it, then the typing. A written text with a step of its own would upset the row counts below.
TEST_F(GuideCommands, TextsWrittenIntoANewItemComeBackWithItOnRedo) {
    // Each methodology's road that writes into an item just added: the continuation of the
    // item above (HAZOP, FMEA), its duplicate (PHA), a pick (PHA, What-If), the critical
    // control point (HACCP), a pasted item (Check-List). Undone with the item and redone, the
    // row is the one the user had, hidden values included.
    using namespace zk::ui;
    const auto novo = [this] { Faz(96); };
    // The answer is queued first because command 96 asks its question during the call.
    const auto continua = [this] {
        ui.messageAnswers.push_back(vbYes);
        Faz(96);
    };
    // Items fill rows 1 and 2 at the start, so the added one is row 3, and the cursor must be
    // there before the picker command runs.
    const auto escolhe = [this](int codigo) {
        Faz(96);
        flx->jvk_GoTo(3, 1);
        Faz(codigo);
    };
    struct Caso {
        const char* nome;
        std::function<void()> planilha;
        std::function<void()> escreve; // adds item row 3 and writes into it
        int coluna;                    // a column written
        const char* texto;             // and its text
    };
    const Caso casos[] = {
        {"ContinuacaoHazop",
         [&] {
             Planilha(2, {"esco0002", "esco0004"});
         },
         continua, 1, "r2c1"},
        {"ContinuacaoFmea",
         [&] {
             Planilha(4, {"esco0201", "esco0204"});
         },
         continua, 1, "r2c1"},
        {"ParametroPalavraGuiaHazop",
         [&] {
             PlanilhaCampos(2, {3, 12, 8}); // Desvio/Perigo, Parâmetro, Palavra-Guia
             // Plays the wizard: it fills in the three texts and sets pbEfetuouOperacao to report
             // that the operation was carried out.
             mod_HazopPalavraGuia::InstalaAssistenteDesvio(
                 [](CelvixLib::Celvix&, mod_HazopPalavraGuia::DadosDesvio& d) {
                     d.psParametro = "Pressão";
                     d.psPalavraGuia = "Mais";
                     d.psDesvioPerigoDesc = "Pressão alta";
                     d.pbEfetuouOperacao = true;
                 });
         },
         [&] {
             ui.messageAnswers.push_back(vbNo); // not a continuation of the item above
             Faz(96);
             // A click on column 1 of the new row starts the wizard, so the signal is emitted by
             // hand. The text checked afterwards is the parameter, in column 2.
             qint16 r = 3, c = 1;
             QString s;
             emit flx->jvkClickFlx(r, c, s);
         },
         2, "Pressão"},
        {"DuplicataPha",
         [&] {
             Planilha(3, {"a", "b"});
         },
         [&] { w->Menu("mnuEstudoDadosDadosNovoItemCopia")->trigger(); }, 2, "r2c2"},
        {"GuiaPha",
         [&] {
             PlanilhaCampos(3, 3, 4);
             Seletor("frmGuiasPHA", QString("Perigo escolhido"));
         },
         [&] { escolhe(103); }, 1, "Perigo escolhido"},
        {"GuiaWhatIf",
         [&] {
             PlanilhaCampos(6, 5, 2);
             Seletor("frmGuiasWHATIF", QString("E se faltar energia?"));
         },
         [&] { escolhe(120); }, 1, "E se faltar energia?"},
        {"PontoCriticoHaccp",
         [&] {
             PlanilhaCampos(5, 7, 8);
             DefinePCCHACCP() = [](const QString&) -> std::optional<DecisaoPCC> {
                 return DecisaoPCC{"Medidas de controle", true};
             };
         },
         [&] { escolhe(116); }, 2, "Medidas de controle"},
        {"ItemColadoCheckList",
         [&] {
             Planilha(7, {"a", "b"});
         },
         [&] {
             // Pasting row 2 over the new row brings "r2c2" into column 2, and must still be
             // undone in one step with the insertion.
             novo();
             CopiaLinha(2);
             ColaLinha(3);
         },
         2, "r2c2"},
    };
    // Every text and hidden value of a row.
    const auto linha = [this](int r) {
        // Column 0 is included, so a wrong item number shows up too.
        QStringList out;
        for (int c = 0; c < flx->jvk_Cols(); ++c)
            out << flx->jvk_GetValue(r, c) + "/" + flx->jvk_GetHideValue(r, c) + "/" +
                       flx->jvk_GetHideValue2(r, c);
        return out.join(QLatin1Char('|')).toStdString();
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.planilha();
        caso.escreve();
        ASSERT_EQ(flx->jvk_Rows(), 4);
        EXPECT_EQ(flx->jvk_GetValue(3, caso.coluna), caso.texto);
        // The user then types into the new item's other column, as the worksheet records it.
        const qint16 outra = caso.coluna == 1 ? 2 : 1;
        qint16 r = 3, c = outra;
        QString texto = flx->jvk_GetValue(r, c);
        bool ok = true;
        // The two signals give the sheet the text before and after the edit. No real editor is
        // open, so the test sets the cell itself.
        emit flx->jvkBeforeEditTextBox(r, c, texto, ok);
        texto = "digitado";
        emit flx->jvkValidateTextBox(r, c, texto, ok);
        flx->jvk_SetValue(r, c, texto);
        const std::string antes = linha(3);

        // The first undo takes back the typing and the second the item with its texts, so 4 rows
        // become 3.
        itens->OperacaoVoltar();
        EXPECT_NE(flx->jvk_GetValue(3, outra), "digitado");
        itens->OperacaoVoltar();
        EXPECT_EQ(flx->jvk_Rows(), 3);
        // Redo runs forward in the same order, item first and typing second, and must rebuild the
        // row exactly as antes recorded it.
        itens->operacaoAvancar();
        itens->operacaoAvancar();
        ASSERT_EQ(flx->jvk_Rows(), 4);
        EXPECT_EQ(linha(3), antes);
        EXPECT_EQ(flx->jvk_GetValue(3, 0), "3");
        Recomeca();
    }
}

} // namespace
