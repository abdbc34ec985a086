#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/FlexGridModel.h"
#include "methodologies/CamposResultado.h"
#include "platform/ui/MsgBox.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/support/EstudoCompleto.h"
#include "worksheet/PlanilhaMetodologia.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/mod_Planilha.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>

namespace {

using CelvixLib::Celvix;
using namespace zk;

// The alignment a cell is shown with.
int Alinhamento(const Celvix& flx, int r, int c) {
    const CelvixLib::FlexGridModel* m = flx.jvk_oFlexGrid->model();
    const int a = m->cell(r, c).alignment;
    return a >= 0 ? a : m->column(c).alignment;
}

// The items worksheet of a study of each methodology with every field (as the wizard writes it),
// open in the main window, with a saved first item holding a text in every column it shows.
class RowsWrittenBack : public zk::test::ComandoFixture {
protected:
    void Abre(int tipo) {
        const QString path = folder.file(QStringLiteral("linhas%1.zuv").arg(++estudos));
        ASSERT_NO_FATAL_FAILURE(zk::test::CriaEstudoCompleto(path, tipo, setor));
        gEstudo->FecharEstudo();
        ComandoFixture::Abre(path);
        itens = AbrePlanilhaItens(setor);
        flx = itens->flxItem;
        qint16 row = 0;
        ASSERT_TRUE(itens->NovoItem(row, true));
        for (qint16 c = 1; c < flx->jvk_Cols(); ++c) {
            if (TipoSomenteResultado(tipo, flx->jvk_GetHideValue2(0, c)))
                ocultas << c;
            else
                flx->jvk_SetValue(row, c, QStringLiteral("S"));
        }
        ASSERT_EQ(ocultas.size(), 2);
        ASSERT_TRUE(itens->SalvaItens());
        // The saved item as the sheet loads it.
        carregada = std::make_unique<Celvix>();
        mod_Planilha::AjustaGradePlanilha(*carregada);
        PlanilhaDaMetodologia(tipo)->MontaPlanilhaItens(*carregada, setor);
        ASSERT_EQ(carregada->jvk_Rows(), 2);
    }
    void TearDown() override {
        if (itens)
            itens->SetItensSalvos(true);
        carregada.reset();
        ComandoFixture::TearDown();
    }
    void Novo(int entrada) { w->Botao("tbarItens", "NOVO")->menu()->actions()[entrada]->trigger(); }

    int estudos = 0;
    QString setor;
    frmCadItens* itens = nullptr;
    Celvix* flx = nullptr;
    std::unique_ptr<Celvix> carregada;
    QList<qint16> ocultas;
};

// Redo, a whole-item paste, "Duplicar último Item" and the continuation of the item above write
// a row back: each cell they write is aligned as the sheet loads it (HACCP's critical control
// point and PHA's risk centred), their hidden columns stay hidden and the current cell is where
// the user sees it.
TEST_F(RowsWrittenBack, EachCellTakesTheAlignmentTheSheetLoadsItWith) {
    const struct {
        const char* nome;
        std::function<void()> faz;
        QList<int> metodologias;
    } caminhos[] = {
        {"redo of a new item",
         [this] {
             qint16 row = 0;
             ASSERT_TRUE(itens->NovoItem(row, true));
             for (qint16 c = 1; c < flx->jvk_Cols(); ++c)
                 flx->jvk_SetValue(row, c, flx->jvk_GetValue(1, c));
             itens->OperacaoVoltar();
             itens->operacaoAvancar();
         },
         {1, 2, 3, 4, 5, 6, 7}},
        {"whole-item paste",
         [this] {
             flx->jvk_GoTo(1, 1);
             Faz(23);
             qint16 row = 0;
             ASSERT_TRUE(itens->NovoItem(row, true));
             flx->jvk_GoTo(row, 1);
             Faz(24);
         },
         {1, 2, 3, 4, 5, 6, 7}},
        {"Duplicar último Item", [this] { Novo(3); }, {1, 2, 3, 4, 5, 6, 7}},
        {"continuation of the item above",
         [this] {
             // Moving down past the last row adds the item and asks.
             ui.messageAnswers = {ui::vbYes};
             qint16 r = 1, c = 1;
             bool bContinua = true;
             emit flx->jvkLastRow(r, c, bContinua);
         },
         {2, 4}},
    };
    for (const auto& caminho : caminhos) {
        for (int tipo : caminho.metodologias) {
            SCOPED_TRACE(std::to_string(tipo) + " " + caminho.nome);
            Abre(tipo);
            caminho.faz();
            const qint16 row = flx->jvk_Rows() - 1;
            ASSERT_GE(row, 2);
            int escritas = 0;
            for (qint16 c = 1; c < flx->jvk_Cols(); ++c) {
                if (ocultas.contains(c) || flx->jvk_GetValue(row, c).isEmpty())
                    continue;
                SCOPED_TRACE(flx->jvk_GetHideValue2(0, c).toStdString());
                ++escritas;
                EXPECT_EQ(Alinhamento(*flx, row, c), Alinhamento(*carregada, 1, c));
            }
            EXPECT_GT(escritas, 0);
            for (qint16 c : ocultas)
                EXPECT_EQ(flx->jvk_GetColWidth(c), 0);
            qint16 r = 0, c = 0;
            flx->jvk_ReturnPosition(r, c);
            EXPECT_FALSE(ocultas.contains(c)) << c;
            EXPECT_EQ(flx->jvk_oFlexGrid->RowHeight(row), flx->jvk_oFlexGrid->RowHeight(1));
            itens->SetItensSalvos(true);
            w.reset();
            itens = nullptr;
            w = std::make_unique<mdiPrincipal>();
            w->Carrega();
            ocultas.clear();
        }
    }
}

} // namespace
