// The Check-List road as a user walks it: a study made with the wizard, with or without the
// results sheet, a code picked from the conformity combo of its worksheet, saved, closed and
// opened again; the study tree offers the results nodes only with the option.
#include "gridcontrol/Celvix.h"
#include "gridcontrol/cls_CboValues.h"
#include "methodologies/whatif_checklist/TipoCampoCheckList.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "tests/support/EstradaPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

namespace tcl = TipoCampoCheckList;

class CheckListRoad : public zk::test::EstradaPrincipal {
protected:
    // Walks the wizard's pages in order, since each click on cmdProximo leaves the page whose
    // fields were just filled. The path is set first because the study is made in this call. The
    // option is captured by value for the lambda that drives the form.
    void Cria(bool bResultados) {
        path = folder.file("caldeiras.chl");
        Prepara(
            7,
            [bResultados](frmHAZOPCadEstudo& f) {
                f.cmdProximo->click();
                f.txtEmpresa->setText("Refinaria d'Oeste");
                f.txtPlanta->setText("Caldeiras");
                f.cmdProximo->click();
                f.cboTemplates->setCurrentIndex(0);
                // All the fields are ticked so that the worksheet has a column for each type the
                // tests look up, the two result fields among them.
                for (int i = 0; i < f.lvwCamposUtilizados->topLevelItemCount(); ++i)
                    f.lvwCamposUtilizados->topLevelItem(i)->setCheckState(0, Qt::Checked);
                f.chkUsarResultados->setChecked(bResultados);
                f.cmdProximo->click();
                EXPECT_EQ(f.tabCriaEstudo->currentIndex(), 16);
            },
            [] {});
    }
    // Walks the whole tree and keeps the nodes whose hidden key starts with "RS", each as
    // key:text. The root's key is "RS" alone and a sector's adds the sector key, so one sector
    // gives two entries.
    QStringList NosResultados() {
        QStringList nos;
        for (QTreeWidgetItemIterator it(w->trvEstudo); *it; ++it) {
            const QString chave = (*it)->data(0, Qt::UserRole).toString();
            if (chave.startsWith("RS"))
                nos << chave + ':' + (*it)->text(0);
        }
        return nos;
    }
    // The form looks columns up by the study's own field key, so the type is first turned into
    // that key by the open study.
    int Coluna(frmCadItens& itens, int tipo) {
        return itens.RetornaColunaCampo(gEstudo->Estudo_CHECKLIST->RetornaPkeyCampo(tipo));
    }
};

TEST_F(CheckListRoad, WithTheResultsSheetShowsItsNodesHidesItsColumnsAndKeepsAPickedCode) {
    Cria(true);
    EXPECT_EQ(NosResultados(), (QStringList{"RS:Resultados", "RS" + setor + ":Setor da estrada"}));
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    CelvixLib::Celvix* flx = itens->flxItem;
    const int conformidade = Coluna(*itens, tcl::Conformidade);
    ASSERT_GT(conformidade, 0);
    EXPECT_EQ(flx->cboValues(qint16(conformidade))->values(), (QStringList{"C", "NA", "NC"}));
    // With a results sheet these columns still exist on the worksheet, at width 0, so the index is
    // checked before the width.
    for (int tipo : {tcl::Resultado1, tcl::Resultado2}) {
        const int col = Coluna(*itens, tipo);
        ASSERT_GT(col, 0) << tipo;
        EXPECT_EQ(flx->jvk_GetColWidth(qint16(col)), 0) << tipo;
    }
    qint16 row = 0;
    ASSERT_TRUE(itens->NovoItem(row, false));
    flx->jvk_SetValue(row, qint16(conformidade), "NC");
    flx->jvk_SetValue(row, qint16(Coluna(*itens, tcl::Texto1)), "Válvula de alívio calibrada?");
    // The cells were written straight into the grid, so the form is told that it has unsaved items
    // before it is saved and closed.
    itens->SetItensSalvos(false);
    // The form is closed and another opened, so from here on the grid is reached through the new
    // itens and no longer through flx.
    itens = SalvaFechaReabre(*itens);
    ASSERT_NE(itens, nullptr);
    ASSERT_GE(itens->flxItem->jvk_Rows(), 2);
    EXPECT_EQ(itens->flxItem->jvk_GetValue(1, qint16(Coluna(*itens, tcl::Conformidade))), "NC");
    EXPECT_EQ(NosResultados().size(), 2);
}

// With no results sheet to hold them, the same two columns must be visible here, each with its own
// width.
TEST_F(CheckListRoad, WithoutTheResultsSheetShowsNoResultsNodeAndItsColumnsOnTheWorksheet) {
    Cria(false);
    EXPECT_TRUE(NosResultados().isEmpty());
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    EXPECT_EQ(itens->flxItem->jvk_GetColWidth(qint16(Coluna(*itens, tcl::Resultado1))), 2000);
    EXPECT_EQ(itens->flxItem->jvk_GetColWidth(qint16(Coluna(*itens, tcl::Resultado2))), 1200);
}

} // namespace
