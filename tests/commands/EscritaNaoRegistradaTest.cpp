// The writes into the items worksheet that no undo step records (the guide pickers of each
// methodology, the deviation wizard, the critical-control-point decision, the FMEA band's
// pickers, find and replace, a symbol) after an earlier edit: whatever undo and redo do next,
// the sheet only ever shows states it had, the written texts stay, and the study saves what the
// sheet shows.
#include "commands/SeletorGuia.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/fmea/PlanilhaFMEA.h"
#include "methodologies/haccp/PlanilhaHACCP.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/frmFindReplace.h"
#include "tests/commands/PlanilhaCompleta.h"
#include "worksheet/PlanilhaItens.h"
#include "worksheet/forms/frmResultados.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using namespace zk;
namespace hpg = mod_HazopPalavraGuia;

class UnrecordedWrites : public zk::test::PlanilhaCompleta {
protected:
    void SetUp() override {
        PlanilhaCompleta::SetUp();
        frmFindReplace::SetTextFind({});
        frmFindReplace::SetTextReplace({});
    }
    // The grid column of the open study's field number n; 0 when it has none.
    int Campo(int n) const {
        return itens->RetornaColunaCampo(MetodologiaAtual()->RetornaPkeyCampo(n));
    }
    bool Digitavel(int col) const {
        return col > 0 && flx->jvk_GetControl(col) == CelvixLib::Control_TextBox &&
               flx->jvk_GetColWidth(col) > 0;
    }
    // The first text column the user types in that is none of colunas.
    int OutraColuna(const QList<int>& colunas) const {
        for (int c = 1; c < flx->jvk_Cols(); ++c)
            if (Digitavel(c) && !SomenteResultado(c) && !colunas.contains(c))
                return c;
        return -1;
    }
    // Makes (row, col) the current cell, as a click would, unless it is already: an edit open
    // there stays open.
    void Vai(int row, int col) {
        qint16 r = 0, c = 0;
        flx->jvk_ReturnPosition(r, c);
        if (r != row || c != col)
            flx->jvk_GoTo(row, col);
    }
    void Clica(int row, int col) {
        Vai(row, col);
        qint16 r = row, c = col;
        QString s;
        emit flx->jvkClickFlx(r, c, s);
    }
    // Pickers that add a text to what the cell holds.
    void Seletores() {
        DialogosDoClique();
        for (const char* nome : {"frmGuiasPHA", "frmGuiasHACCP", "frmGuiasWHATIF", "frmGuiasFMEA",
                                 "frmModosFalha", "frmCategoriasFalhas"})
            SeletoresGuia().insert(
                nome, [](int, const QString&, const QString& t) { return Acrescenta(t); });
        Janelas().ModosFalha = &Acrescenta;
        Janelas().CategoriasFalha = &Acrescenta;
    }
    // A road that writes cells no undo step records: in methodology metodologia, the fields
    // it writes in the row, the one it acts on first; faz writes them in (row, that field's
    // column).
    struct Caminho {
        const char* nome;
        int metodologia;
        QList<int> campos;
        std::function<void(int row, int col)> faz;
    };
    std::vector<Caminho> Caminhos() {
        const auto comando = [this](int codigo) {
            return [this, codigo](int row, int col) {
                Vai(row, col);
                Faz(codigo);
            };
        };
        const auto botao = [this](const char* chave) {
            return [this, chave](int row, int col) {
                Vai(row, col);
                w->Botao("tbarFMEA", chave)->trigger();
            };
        };
        const auto clique = [this](int row, int col) { Clica(row, col); };
        return {
            {"Substituir, deste ponto em diante",
             6,
             {5},
             [this](int row, int col) {
                 Vai(row, col);
                 Substitui(QStringLiteral("Dois %1").arg(col), "Cinco", false);
             }},
            {"Substituir, em todo o documento",
             7,
             {3},
             [this](int, int col) {
                 Substitui(QStringLiteral("Dois %1").arg(col), "Cinco", true);
             }},
            {"Inserir Símbolo",
             1,
             {4},
             [this](int row, int col) {
                 Vai(row, col);
                 // From the cell's editor when one is open, as the menu finds the focus there.
                 Simbolo(flx->IsEditing() ? static_cast<QWidget*>(flx->jvk_oTextBox)
                                          : flx->jvk_oFlexGrid->view());
             }},
            {"Guias HAZOP - Causas", 1, {4}, comando(100)},
            {"Guias PHA - Causas", 3, {3}, comando(103)},
            {"Guias HACCP", 5, {3}, comando(118)},
            {"Guias What-If", 6, {5}, comando(120)},
            {"Guias FMEA", 4, {8}, comando(126)},
            {"Guias FMEA - Modos de Falha", 4, {5}, comando(112)},
            {"Guias FMEA - Categorias de Falha", 4, {6}, comando(113)},
            {"Modos de Falha of the FMEA band", 4, {5}, botao("MODOS")},
            {"Categorias de Falha of the FMEA band", 4, {6}, botao("CATFALHA")},
            {"A click on Categoria de Falha", 4, {6}, clique},
            {"Definir PCC", 5, {7, 8}, comando(116)},
            {"A click on PCC", 5, {7, 8}, clique},
            {"Guias HAZOP - Desvio/Perigo", 2, {3, 12, 8}, comando(99)},
            {"A click on Desvio/Perigo", 2, {3, 12, 8}, clique},
        };
    }
    // The columns of the fields of a road.
    QList<int> Colunas(const Caminho& caminho) const {
        QList<int> colunas;
        for (int campo : caminho.campos)
            colunas << Campo(campo);
        return colunas;
    }
};

// A write over item 2 after an edit on a cell it writes (committed, or still open after an edit
// on item 1), on another cell of the item, or on item 1: no undo or redo writes an older text
// beside or over the written ones. The write cannot be undone, nor anything before it.
TEST_F(UnrecordedWrites, AWriteOverAnItemCannotBeUndoneNorAnythingBeforeIt) {
    enum Antes { MesmaCelula, MesmaCelulaAberta, OutraCelula, OutroItem };
    const char* const nomes[] = {"a cell it writes",
                                 "the other item and on a cell it writes, left open",
                                 "another cell of the item", "a cell of the other item"};
    for (const Caminho& caminho : Caminhos()) {
        for (Antes antes : {MesmaCelula, MesmaCelulaAberta, OutraCelula, OutroItem}) {
            SCOPED_TRACE(testing::Message()
                         << caminho.nome << " after an edit on " << nomes[antes]);
            ASSERT_NO_FATAL_FAILURE(Prepara(caminho.metodologia, false));
            Seletores();
            const QList<int> colunas = Colunas(caminho);
            ASSERT_GT(colunas.first(), 0);
            // The first cell it writes that the user types in (not PCC: its measures).
            int digitada = -1;
            for (int c : colunas)
                if (digitada < 0 && Digitavel(c))
                    digitada = c;
            switch (antes) {
            case MesmaCelula:
            case MesmaCelulaAberta:
                if (digitada < 0)
                    continue; // the road writes only cells that code alone writes
                break;
            case OutraCelula:
            case OutroItem:
                digitada = OutraColuna(colunas);
                break;
            }
            std::set<std::string> houve{Folha()}; // every state the sheet was in
            if (antes == MesmaCelulaAberta) {
                ASSERT_NO_FATAL_FAILURE(Digita(1, OutraColuna(colunas), " Mais"));
                itens->Planilha().ConfirmaEdicao();
                houve.insert(Folha());
            }
            ASSERT_NO_FATAL_FAILURE(Digita(antes == OutroItem ? 1 : 2, digitada, " Menos"));
            if (antes != MesmaCelulaAberta)
                itens->Planilha().ConfirmaEdicao();
            const std::string editada = Folha();
            houve.insert(editada);
            caminho.faz(2, colunas.first());
            ASSERT_NE(Folha(), editada) << "nothing written";
            DesfazRefaz(houve, false);
        }
    }
}

// Every road that writes by code, with the cell editor open on the cell it writes, open on
// another cell, or closed: the text typed so far is kept and the write is kept (a writer that
// starts from the cell's text starts from what was typed); where the editor was open on the
// written cell it is open there again on the written text, and what is typed next goes on after
// it. The study saves what the sheet shows.
TEST_F(UnrecordedWrites, AWriteKeepsWhatWasTypedAndTypingGoesOnInTheWrittenCell) {
    enum Editor { NaCelula, EmOutraCelula, Fechado };
    const char* const nomes[] = {"the editor open on the cell it writes",
                                 "the editor open on another cell", "no editor open"};
    for (const Caminho& caminho : Caminhos()) {
        const bool substitui = QString(caminho.nome).startsWith("Substituir");
        const bool clique = QString(caminho.nome).startsWith("A click");
        for (Editor editor : {NaCelula, EmOutraCelula, Fechado}) {
            SCOPED_TRACE(testing::Message() << caminho.nome << " with " << nomes[editor]);
            ASSERT_NO_FATAL_FAILURE(Prepara(caminho.metodologia, false));
            Seletores();
            const QList<int> colunas = Colunas(caminho);
            const int alvo = colunas.first();
            // A click on a cell whose editor is open reaches the editor, not the grid.
            if (editor == NaCelula && (!Digitavel(alvo) || clique))
                continue;
            const int outra = OutraColuna(colunas);
            if (editor == NaCelula)
                ASSERT_NO_FATAL_FAILURE(Digita(2, alvo, " Antes"));
            else if (editor == EmOutraCelula) {
                ASSERT_NO_FATAL_FAILURE(Digita(2, outra, " Outra"));
                // The writer's cell is the current one, the editor still open beside it.
                flx->jvk_oFlexGrid->setCol(alvo);
                ASSERT_TRUE(flx->IsEditing());
            } else
                Vai(2, alvo);
            const QString digitado = flx->jvk_GetValue(2, editor == NaCelula ? alvo : outra);
            caminho.faz(2, alvo);
            const QString escrito = flx->jvk_GetValue(2, alvo);
            if (editor == EmOutraCelula)
                EXPECT_EQ(flx->jvk_GetValue(2, outra), digitado);
            if (editor == NaCelula && !substitui) {
                qint16 r = 0, c = 0;
                ASSERT_TRUE(flx->openEditorCell(r, c)) << "the editor is closed";
                EXPECT_EQ(std::make_pair(int(r), int(c)), std::make_pair(2, alvo));
                EXPECT_EQ(flx->jvk_oTextBox->toPlainText().replace('\n', "\r\n"), escrito);
                QTest::keyClicks(flx->jvk_oTextBox, " Depois");
            } else {
                EXPECT_FALSE(flx->IsEditing());
            }
            if (editor == NaCelula)
                EXPECT_NE(escrito, digitado) << "nothing written";
            const QString final = escrito + (editor == NaCelula && !substitui ? " Depois" : "");
            gMenu->FazOperacao(3);
            ASSERT_TRUE(itens->bItensSalvos());
            EXPECT_EQ(flx->jvk_GetValue(2, alvo), final);
            const std::string salva = Folha();
            Fecha();
            ComandoFixture::Abre(path);
            AbrePlanilha();
            EXPECT_EQ(Folha(), salva);
            EXPECT_EQ(flx->jvk_GetValue(2, alvo), final);
            if (editor == EmOutraCelula)
                EXPECT_EQ(flx->jvk_GetValue(2, outra), digitado);
        }
    }
}

// A write into an item just added: undo takes it away with the item, and what came before
// stays undoable; after an edit in the new item, undone or not, nothing may be undone or
// redone over the written texts.
TEST_F(UnrecordedWrites, AWriteIntoANewItemGoesBackWithItAndNothingIsRedoneOverIt) {
    const std::set<std::string> nomes{"Inserir Símbolo", "Guias What-If", "Definir PCC",
                                      "Modos de Falha of the FMEA band",
                                      "A click on Desvio/Perigo"};
    enum Antes { OutroItem, NoItemNovo, NoItemNovoDesfeita };
    const char* const antes[] = {"an edit on another item", "an edit in the new item",
                                 "an edit in the new item, undone"};
    auto novo = [this] {
        // "HAZOP tradicional" and FMEA ask whether the new item continues the one above.
        if (tipo == 2 || tipo == 4)
            ui.messageAnswers.push_back(ui::vbNo);
        Faz(96);
        ASSERT_EQ(flx->jvk_Rows(), 4);
    };
    for (const Caminho& caminho : Caminhos()) {
        if (!nomes.count(caminho.nome))
            continue;
        for (Antes a : {OutroItem, NoItemNovo, NoItemNovoDesfeita}) {
            SCOPED_TRACE(testing::Message() << caminho.nome << " after " << antes[a]);
            ASSERT_NO_FATAL_FAILURE(Prepara(caminho.metodologia, false));
            Seletores();
            const QList<int> colunas = Colunas(caminho);
            const int outra = OutraColuna(colunas);
            std::set<std::string> houve{Folha()};
            if (a == OutroItem) {
                ASSERT_NO_FATAL_FAILURE(Digita(1, outra, " Menos"));
                itens->Planilha().ConfirmaEdicao();
                houve.insert(Folha());
            }
            ASSERT_NO_FATAL_FAILURE(novo());
            houve.insert(Folha());
            if (a != OutroItem) {
                ASSERT_NO_FATAL_FAILURE(Digita(3, outra, "Menos"));
                itens->Planilha().ConfirmaEdicao();
                houve.insert(Folha());
            }
            if (a == NoItemNovoDesfeita) {
                itens->OperacaoVoltar();
                houve.insert(Folha());
            }
            const std::string antesDaEscrita = Folha();
            caminho.faz(3, colunas.first());
            ASSERT_NE(Folha(), antesDaEscrita) << "nothing written";
            DesfazRefaz(houve, a == OutroItem);
        }
    }
    // The continuation of the item above writes into the item as it adds it.
    for (int metodologia : {2, 4}) {
        SCOPED_TRACE(testing::Message() << "continuation in " << metodologia);
        ASSERT_NO_FATAL_FAILURE(Prepara(metodologia, false));
        std::set<std::string> houve{Folha()};
        ASSERT_NO_FATAL_FAILURE(Digita(1, ColunaDeTexto(), " Menos"));
        itens->Planilha().ConfirmaEdicao();
        houve.insert(Folha());
        ui.messageAnswers.push_back(ui::vbYes);
        Faz(96);
        ASSERT_EQ(flx->jvk_Rows(), 4);
        DesfazRefaz(houve, true);
    }
}

// The results sheet after an edit on the result cell a replace or a symbol writes (committed, or
// still open), on another result of the item, or on a result of the other item: no undo or redo
// writes an older result beside or over the written one, and the study saves what it shows.
TEST_F(UnrecordedWrites, OnTheResultsSheetAReplaceOrASymbolCannotBeUndoneNorAnythingBeforeIt) {
    struct CaminhoResultado {
        const char* nome;
        int metodologia;
        std::function<void(CelvixLib::Celvix& res, int col)> faz; // on item 2's result col
    };
    const CaminhoResultado caminhos[] = {
        {"Substituir, deste ponto em diante", 1,
         [this](CelvixLib::Celvix& res, int col) {
             res.jvk_GoTo(2, col);
             Substitui("Feito", "Pronto", false);
         }},
        {"Substituir, em todo o documento", 3,
         [this](CelvixLib::Celvix&, int) { Substitui("Feito", "Pronto", true); }},
        {"Inserir Símbolo", 5,
         [this](CelvixLib::Celvix& res, int col) {
             res.jvk_GoTo(2, col);
             Simbolo(res.jvk_oFlexGrid->view());
         }},
    };
    enum Antes { MesmaCelula, MesmaCelulaAberta, OutraCelula, OutroItem };
    const char* const nomes[] = {"the result it writes", "the result it writes, left open",
                                 "another result of the item", "a result of the other item"};
    frmResultados* resultados = nullptr;
    const auto abre = [&] { resultados = AbreResultados(); };
    for (const CaminhoResultado& caminho : caminhos) {
        for (Antes antes : {MesmaCelula, MesmaCelulaAberta, OutraCelula, OutroItem}) {
            SCOPED_TRACE(testing::Message()
                         << caminho.nome << " after an edit on " << nomes[antes]);
            ASSERT_NO_FATAL_FAILURE(Prepara(caminho.metodologia, false));
            abre();
            CelvixLib::Celvix& res = *resultados->flxItem;
            QList<int> editaveis;
            for (int c = 1; c < res.jvk_Cols(); ++c)
                if (res.jvk_GetControl(c) != CelvixLib::Control_None && res.jvk_GetColWidth(c) > 0)
                    editaveis << c;
            ASSERT_GE(editaveis.size(), 2);
            const int col = editaveis[0];
            std::set<std::string> houve{Folha(res)};
            // Item 2's result, saved.
            ASSERT_NO_FATAL_FAILURE(Digita(res, 2, col, "Feito"));
            res.commitOpenEditor();
            houve.insert(Folha(res));
            gMenu->FazOperacao(3);
            ASSERT_TRUE(resultados->bResultadosSalvos);
            ASSERT_NO_FATAL_FAILURE(Digita(res, antes == OutroItem ? 1 : 2,
                                           antes == OutraCelula ? editaveis[1] : col, " Menos"));
            if (antes != MesmaCelulaAberta)
                res.commitOpenEditor();
            const std::string editada = Folha(res);
            houve.insert(editada);
            caminho.faz(res, col);
            const std::string feita = Folha(res);
            ASSERT_NE(feita, editada) << "nothing written";
            houve.insert(feita);
            for (int i = 1; i <= 4; ++i) {
                resultados->OperacaoVoltar();
                EXPECT_TRUE(houve.count(Folha(res))) << "undo " << i << ": " << Folha(res);
            }
            EXPECT_EQ(Folha(res), feita);
            for (int i = 1; i <= 4; ++i) {
                resultados->operacaoAvancar();
                EXPECT_TRUE(houve.count(Folha(res))) << "redo " << i << ": " << Folha(res);
            }
            EXPECT_EQ(Folha(res), feita);
            EXPECT_FALSE(resultados->bResultadosSalvos);
            gMenu->FazOperacao(3);
            ASSERT_TRUE(resultados->bResultadosSalvos);
            Fecha();
            ComandoFixture::Abre(path);
            abre();
            EXPECT_EQ(Folha(*resultados->flxItem), feita);
            resultados = nullptr;
        }
    }
}

// Replace all on the results sheet of each methodology changes the results and never the item
// columns before them, which the results save does not store (What-If shows three): what the
// sheet shows after the replace is what the study holds.
TEST_F(UnrecordedWrites, ReplaceOnTheResultsSheetChangesOnlyTheResults) {
    for (int metodologia = 1; metodologia <= 7; ++metodologia) {
        SCOPED_TRACE(testing::Message() << "methodology " << metodologia);
        ASSERT_NO_FATAL_FAILURE(Prepara(metodologia, false));
        frmResultados* resultados = AbreResultados();
        CelvixLib::Celvix& res = *resultados->flxItem;
        int primeira = 0; // the first results column
        while (primeira < res.jvk_Cols() && res.jvk_GetControl(primeira) == CelvixLib::Control_None)
            ++primeira;
        ASSERT_LT(primeira, res.jvk_Cols());
        ASSERT_NO_FATAL_FAILURE(Digita(res, 1, primeira, "Um resultado"));
        res.commitOpenEditor();
        const std::string antes = Folha(res);
        Substitui("Um", "Xy", true);
        for (int r = 1; r < res.jvk_Rows(); ++r)
            for (int c = 0; c < res.jvk_Cols(); ++c) {
                const QString esperado =
                    c < primeira || r > 1 || c > primeira
                        ? QString::fromStdString(antes).split('|')[r - 1].split('/')[c]
                        : QStringLiteral("Xy resultado");
                EXPECT_EQ(res.jvk_GetValue(r, c), esperado) << "row " << r << ", column " << c;
            }
        gMenu->FazOperacao(3);
        ASSERT_TRUE(resultados->bResultadosSalvos);
        const std::string feita = Folha(res);
        Fecha();
        ComandoFixture::Abre(path);
        auto* recarregada = new frmResultados;
        recarregada->psPkeySetor = setor;
        recarregada->Carrega();
        EXPECT_EQ(Folha(*recarregada->flxItem), feita);
        delete recarregada;
    }
}

// After a symbol and a pick on a cell whose text wraps, the editor opened there again shows the
// whole text, the pick and the caret's line included, in the row the sheet fitted to it.
TEST_F(UnrecordedWrites, TheEditorReopenedAfterAPickShowsTheWholeWrappedText) {
    ASSERT_NO_FATAL_FAILURE(Prepara(1, false));
    Seletores();
    SeletoresGuia().insert("frmGuias", [](int, const QString&, const QString& t) {
        return std::optional<QString>(t + QStringLiteral("Parada da bomba"));
    });
    const int col = Campo(4);
    flx->jvk_ColWidth(col, 1995);
    ASSERT_NO_FATAL_FAILURE(
        Digita(2, col,
               QStringLiteral(" Falha da bomba de alimentacao por cavitacao "
                              "na succao com baixa pressao do tanque de carga")));
    itens->Planilha().ConfirmaEdicao();
    // Opened again by a click, a symbol typed at its end, then the pick.
    flx->jvk_GoTo(1, 1);
    QTableView* v = flx->jvk_oFlexGrid->view();
    flx->jvk_oFlexGrid->flushView();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                      v->visualRect(v->model()->index(2, col)).center());
    ASSERT_TRUE(flx->IsEditing());
    ASSERT_NO_FATAL_FAILURE(Simbolo(flx->jvk_oTextBox));
    Faz(100);
    ASSERT_TRUE(flx->IsEditing());
    QCoreApplication::processEvents(); // shown as the user sees it
    QPlainTextEdit* box = flx->jvk_oTextBox;
    ASSERT_TRUE(box->toPlainText().endsWith(QStringLiteral("carga©Parada da bomba")));
    const auto shows = [box](const QRect& line) {
        return line.top() >= 0 && line.bottom() < box->viewport()->height();
    };
    EXPECT_TRUE(shows(box->cursorRect())) << "the caret's line is out of sight";
    EXPECT_TRUE(shows(box->cursorRect(QTextCursor(box->document()))))
        << "the first line is out of sight";
}

} // namespace
