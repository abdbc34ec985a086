// The whole-item paste ("Colar Todo o Item") and the duplicates that run it, on the items
// worksheet of a study of each methodology open in the main window: what a pasted row holds and
// saves, where the current cell is left, and what undo and redo can still do after it.
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/CamposResultado.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/support/EstudoCompleto.h"
#include "tests/support/OutputFiles.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using CelvixLib::Celvix;
using namespace zk;
namespace hpg = mod_HazopPalavraGuia;

// The field type of the "HAZOP tradicional" deviation cell.
const QString kDesvio = QStringLiteral("esco0003");

// A study of a methodology with every field, and its items worksheet open in the main window
// with two saved items: item 1 "Um <column>" and item 2 "Dois <column>" in every column the
// sheet shows. In "HAZOP tradicional" their deviations come through the wizard: item 1
// "Pressão Mais", item 2 "Nível Menos".
class WholeItemPaste : public zk::test::ComandoFixture {
protected:
    void SetUp() override {
        ComandoFixture::SetUp();
        InstalaJanelasPlanilha(); // the save command saves the sheet
    }
    void TearDown() override {
        Fecha();
        hpg::InstalaAssistenteDesvio({});
        ComandoFixture::TearDown();
    }
    // With revisao2 the study's revision "101" is closed and the sheet opened in the next one,
    // whose items link each cell to the cell of the item they continue.
    void Prepara(int iTipo, bool revisao2) {
        tipo = iTipo;
        path = folder.file(QStringLiteral("colar%1.zuv").arg(++estudos));
        ASSERT_NO_FATAL_FAILURE(zk::test::CriaEstudoCompleto(path, tipo, setor));
        gEstudo->FecharEstudo();
        ComandoFixture::Abre(path);
        AbrePlanilha();
        for (const char* nome : {"Um", "Dois"}) {
            qint16 row = 0;
            ASSERT_TRUE(itens->NovoItem(row, false));
            for (qint16 c = 1; c < flx->jvk_Cols(); ++c)
                if (!SomenteResultado(c))
                    flx->jvk_SetValue(row, c, QStringLiteral("%1 %2").arg(nome).arg(c));
        }
        if (tipo == 2) {
            Desvio(1, "Pressão", "Mais");
            Desvio(2, "Nível", "Menos");
        }
        ASSERT_TRUE(itens->SalvaItens());
        if (revisao2) {
            ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "fim"));
            ASSERT_TRUE(gEstudo->AbrirRevisao());
        }
        Fecha();
        ComandoFixture::Abre(path);
        ASSERT_EQ(gEstudo->PkeyRevisao(), revisao2 ? "102" : "101");
        AbrePlanilha();
        ASSERT_EQ(flx->jvk_Rows(), 3);
    }
    void AbrePlanilha() {
        itens = AbrePlanilhaItens(setor);
        flx = itens->flxItem;
        w->show();
        ui.clear();
    }
    // Closes the main window with the sheet, unsaved changes dropped, and the study; opens the
    // window again empty.
    void Fecha() {
        if (itens)
            itens->SetItensSalvos(true);
        itens = nullptr;
        flx = nullptr;
        w.reset();
        if (gEstudo->EstudoAtual() != 0)
            gEstudo->FecharEstudo();
        w = std::make_unique<mdiPrincipal>();
        w->Carrega();
        zk::test::KeepOutput(path);
    }
    // Gives row a deviation through the wizard, as a click on its Desvio cell does.
    void Desvio(int row, const QString& parametro, const QString& palavra) {
        hpg::InstalaAssistenteDesvio([parametro, palavra](Celvix&, hpg::DadosDesvio& d) {
            d.psParametro = parametro;
            d.psPalavraGuia = palavra;
            d.psDesvioPerigoDesc = parametro + ' ' + palavra;
            d.pbEfetuouOperacao = true;
        });
        const int col = Coluna(kDesvio);
        ASSERT_GT(col, 0);
        ASSERT_TRUE(hpg::EditaDesvioPerigo(*flx, row, col, flx->jvk_GetValue(row, col), 3));
    }
    bool SomenteResultado(int c) const {
        return TipoSomenteResultado(tipo, flx->jvk_GetHideValue2(0, c));
    }
    int Coluna(const QString& sTipo) const {
        for (int c = 1; c < flx->jvk_Cols(); ++c)
            if (flx->jvk_GetHideValue2(0, c) == sTipo)
                return c;
        return -1;
    }
    // A text column the user types in, past column 1 so that a move to it shows.
    int ColunaDeTexto() const {
        for (int c = 2; c < flx->jvk_Cols(); ++c)
            if (!SomenteResultado(c) && flx->jvk_GetControl(c) == CelvixLib::Control_TextBox &&
                flx->jvk_GetColWidth(c) > 0)
                return c;
        return -1;
    }
    void Entrada(const char* chave) {
        for (QAction* a : w->Botao("tbarItens", "NOVO")->menu()->actions())
            if (a->property("Key").toString() == QLatin1String(chave))
                a->trigger();
    }
    // Types sTexto into (row, col) and leaves the editor open.
    void Digita(int row, int col, const QString& sTexto) {
        flx->jvk_GoTo(row, col);
        QTest::keyClick(flx->jvk_oFlexGrid->view(), Qt::Key_Return);
        ASSERT_TRUE(flx->IsEditing());
        QTest::keyClicks(flx->jvk_oTextBox, sTexto);
    }
    // Every cell's text, row by row.
    std::string Folha() const {
        QStringList linhas;
        for (int r = 1; r < flx->jvk_Rows(); ++r) {
            QStringList celulas;
            for (int c = 0; c < flx->jvk_Cols(); ++c)
                celulas << flx->jvk_GetValue(r, c);
            linhas << celulas.join('/');
        }
        return linhas.join('|').toStdString();
    }
    // The saved cells of item number n, by field type: text, whether the cell links to the cell
    // of the same column of the item it continues, and its key.
    struct Celula {
        QString texto;
        bool ligada = false;
        QString chave;
    };
    QHash<QString, Celula> Salvas(int n) {
        QHash<QString, Celula> celulas;
        Recordset rst;
        EXPECT_TRUE(gEstudo->Database->OpenRst(
            rst,
            "select e.esco_tipo_fkey, c.itco_descri, c.itco_pkey, "
            "c.itco_revi_itco_fkey = i.item_revi_item_fkey || c.itco_esco_fkey "
            "from Item i join ItemConteudo c on c.itco_item_fkey = i.item_pkey "
            "join EstudoColuna e on e.esco_pkey = c.itco_esco_fkey "
            "where i.item_revi_fkey = ? and i.item_descri = ?",
            {gEstudo->PkeyRevisao(), QString::number(n)}));
        for (; rst && !rst->eof(); rst->moveNext())
            celulas.insert(
                rst->value(0).toString(),
                {rst->value(1).toString(), rst->value(3).toInt() == 1, rst->value(2).toString()});
        return celulas;
    }
    // The parameter and guide word stored for a deviation cell, as "parâmetro|palavra".
    QString Guia(const QString& chaveCelula) {
        Recordset rst;
        EXPECT_TRUE(gEstudo->Database->OpenRst(
            rst,
            "select ifnull(gudp_guia_parametro, '') || '|' || ifnull(gudp_guia_PalavraGuia, '') "
            "from GuiaDesvioPerigo where gudp_itco_fkey = ?",
            {chaveCelula}));
        return rst && !rst->eof() ? rst->value(0).toString() : QStringLiteral("(none)");
    }

    int tipo = 0;
    int estudos = 0;
    QString path;
    QString setor;
    frmCadItens* itens = nullptr;
    Celvix* flx = nullptr;
};

// Colar Todo o Item over an item and "Duplicar último Item (Todo o conteúdo)" after item 2: the
// row takes the copied item's texts and, in "HAZOP tradicional", its deviation's parameter and
// guide word (none when the copied item has none); a cell that continues an item of the
// previous revision keeps that link; the current cell stays where the user left it (the
// duplicate goes to its new row's column 1); the study saves what the sheet shows.
TEST_F(WholeItemPaste, TheRowTakesTheCopiedItemAndKeepsItsLinksAndTheCurrentCell) {
    struct Caminho {
        const char* nome;
        QList<int> metodologias;
        std::function<void(int col)> faz;
        int origem, destino; // item numbers
        bool colunaMantida;  // the current cell is left in the column of the paste, or column 1
        const char* guia;    // the deviation both items save in "HAZOP tradicional"
    };
    const Caminho caminhos[] = {
        {"Colar Todo o Item",
         {1, 2, 3, 4, 5, 6, 7},
         [&](int col) {
             flx->jvk_GoTo(1, 1);
             Faz(23);
             flx->jvk_GoTo(2, col);
             Faz(24);
         },
         1,
         2,
         true,
         "Pressão|Mais"},
        {"Colar Todo o Item of a new item with no deviation",
         {1, 2, 7},
         [&](int col) {
             ui.messageAnswers.push_back(ui::vbNo); // "HAZOP tradicional": not the same item
             Entrada("NOVO");
             flx->jvk_SetValue(3, 1, QStringLiteral("Três"));
             Faz(23);
             flx->jvk_GoTo(1, col);
             Faz(24);
         },
         3,
         1,
         true,
         "|"},
        {"Duplicar último Item (Todo o conteúdo)",
         {1, 2, 3},
         [&](int col) {
             flx->jvk_GoTo(1, col);
             Entrada("NOVOCOPIA");
         },
         2,
         3,
         false,
         "Nível|Menos"},
    };
    for (const Caminho& caminho : caminhos) {
        for (int metodologia : caminho.metodologias) {
            for (bool revisao2 : {false, true}) {
                SCOPED_TRACE(testing::Message() << caminho.nome << " in " << metodologia
                                                << (revisao2 ? ", revision 2" : ""));
                ASSERT_NO_FATAL_FAILURE(Prepara(metodologia, revisao2));
                const int col = ColunaDeTexto();
                ASSERT_GT(col, 1);
                caminho.faz(col);

                qint16 r = 0, c = 0;
                flx->jvk_ReturnPosition(r, c);
                EXPECT_EQ(r, caminho.destino);
                EXPECT_EQ(c, caminho.colunaMantida ? col : 1);
                EXPECT_FALSE(flx->IsEditing());

                const std::string mostrada = Folha();
                gMenu->FazOperacao(3);
                ASSERT_TRUE(itens->bItensSalvos());
                const QHash<QString, Celula> origem = Salvas(caminho.origem);
                const QHash<QString, Celula> destino = Salvas(caminho.destino);
                ASSERT_FALSE(destino.isEmpty());
                for (auto it = destino.cbegin(); it != destino.cend(); ++it) {
                    SCOPED_TRACE(it.key().toStdString());
                    if (TipoSomenteResultado(metodologia, it.key()))
                        continue;
                    EXPECT_EQ(it->texto, origem.value(it.key()).texto);
                    // Items 1 and 2 continue their items of revision "101"; a new item none.
                    EXPECT_EQ(it->ligada, revisao2 && caminho.destino <= 2);
                }
                if (metodologia == 2) {
                    EXPECT_EQ(Guia(destino.value(kDesvio).chave).toStdString(), caminho.guia);
                    EXPECT_EQ(Guia(origem.value(kDesvio).chave).toStdString(), caminho.guia);
                }
                // Read back, the sheet shows what it showed.
                Fecha();
                ComandoFixture::Abre(path);
                AbrePlanilha();
                EXPECT_EQ(Folha(), mostrada);
            }
        }
    }
}

// An edit left open, then a paste or a duplicate: whatever undo and redo do afterwards, the
// sheet only ever shows rows it had, and saves what it shows. A paste over an item cannot be
// undone, nor anything before it; a paste into the item just added goes back with that item.
TEST_F(WholeItemPaste, UndoAndRedoNeverMakeARowThatNeverWas) {
    std::set<std::string> houve; // every state the sheet was in
    struct Caminho {
        const char* nome;
        QList<int> metodologias;
        std::function<void()> faz;
        bool desfazivel; // undo takes the operation back
    };
    const Caminho caminhos[] = {
        {"Colar Todo o Item over the edited item", {1, 2, 3, 4, 5, 6, 7}, [&] { Faz(24); }, false},
        {"Colar Todo o Item into a new item",
         {1, 3, 5},
         [&] {
             Entrada("NOVO");
             Faz(24);
         },
         true},
        // What could be redone goes too: a redo would type over the pasted item.
        {"Colar Todo o Item into a new item after an undone edit",
         {1, 5},
         [&] {
             Entrada("NOVO");
             houve.insert(Folha());
             ASSERT_NO_FATAL_FAILURE(Digita(3, ColunaDeTexto(), "Cinco"));
             houve.insert(Folha());
             itens->OperacaoVoltar();
             houve.insert(Folha());
             flx->jvk_GoTo(3, 1);
             Faz(24);
         },
         false},
        {"Duplicar último Item (Todo o conteúdo)", {1, 2, 3}, [&] { Entrada("NOVOCOPIA"); }, true},
    };
    for (const Caminho& caminho : caminhos) {
        for (int metodologia : caminho.metodologias) {
            SCOPED_TRACE(testing::Message() << caminho.nome << " in " << metodologia);
            ASSERT_NO_FATAL_FAILURE(Prepara(metodologia, false));
            const int col = ColunaDeTexto();
            ASSERT_GT(col, 1);
            flx->jvk_GoTo(1, 1);
            Faz(23);
            houve = {Folha()};
            ASSERT_NO_FATAL_FAILURE(Digita(2, col, "Menos"));
            houve.insert(Folha());
            caminho.faz();
            EXPECT_FALSE(flx->IsEditing());
            const std::string feita = Folha();
            houve.insert(feita);
            for (int i = 1; i <= 4; ++i) {
                itens->OperacaoVoltar();
                EXPECT_TRUE(houve.count(Folha())) << "undo " << i << ": " << Folha();
            }
            if (!caminho.desfazivel)
                EXPECT_EQ(Folha(), feita);
            else
                EXPECT_NE(Folha(), feita);
            for (int i = 1; i <= 4; ++i) {
                itens->operacaoAvancar();
                EXPECT_TRUE(houve.count(Folha())) << "redo " << i << ": " << Folha();
            }
            EXPECT_EQ(Folha(), feita);
            const std::string mostrada = Folha();
            gMenu->FazOperacao(3);
            ASSERT_TRUE(itens->bItensSalvos());
            Fecha();
            ComandoFixture::Abre(path);
            AbrePlanilha();
            EXPECT_EQ(Folha(), mostrada);
        }
    }
}

} // namespace
