// The FMEA road as a user walks it: a study made with the wizard (library template, failure
// categories), two items typed on its worksheet, saved, and the study opened again.
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/cls_CboValues.h"
#include "methodologies/fmea/TipoCampoFMEA.h"
#include "platform/ui/UiHandler.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/forms/frmCadItens.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using CelvixLib::Celvix;
namespace tc = TipoCampoFMEA;

int Coluna(const Celvix& flx, int tipo) {
    for (int c = 0; c < flx.jvk_Cols(); ++c)
        if (flx.jvk_GetHideValue2(0, c) == tc::Tabela().Chave(tipo))
            return c;
    return -1;
}

class FmeaRoad : public zk::test::ZuvFixture {
protected:
    // Walks the wizard with the shipped field template plus the failure category and the risk
    // fields, the first library template and the suggested categories.
    bool CriaComAssistente() {
        frmHAZOPCadEstudo frm;
        ConfiguraAssistente(frm);
        // As the main window does with the new study.
        frm.MostraEstudo = [](const QString& sArquivo) { gEstudo->AbrirEstudo(sArquivo); };
        frm.peTipoEstudo = 4;
        ui.fileAnswers.push_back(path);
        ui.dialogScripts.push_front([](QDialog& dlg) {
            QApplication::setActiveWindow(&dlg);
            auto& f = static_cast<frmHAZOPCadEstudo&>(dlg);
            f.cmdProximo->click();
            f.txtEmpresa->setText("Petroquímica d'Oeste");
            f.txtPlanta->setText("Utilidades");
            f.cmdProximo->click();
            f.cboTemplates->setCurrentIndex(0);
            for (int i = 0; i < f.lvwCamposUtilizados->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = f.lvwCamposUtilizados->topLevelItem(i);
                const QString tipo = item->data(0, Qt::UserRole).toString().right(8);
                if (QStringList{"esco0205", "esco0210", "esco0209", "esco0211"}.contains(tipo))
                    item->setCheckState(0, Qt::Checked);
            }
            f.cmdProximo->click(); // to the events
            f.cmdProximo->click(); // to the library
            f.cboModosFalha->setCurrentIndex(0);
            // Category levels, frequency, severity, risk, matrix, failure categories, file.
            for (int i = 0; i < 8 && f.isVisible(); ++i)
                f.cmdProximo->click();
            return dlg.result();
        });
        return zk::ui::ShowModal(frm) == QDialog::Accepted;
    }

    QString path = folder.file("bombas.fme");
};

TEST_F(FmeaRoad, AWizardStudyTakesTwoItemsAndOpensAgainWithThem) {
    ASSERT_TRUE(CriaComAssistente());
    ASSERT_EQ(gEstudo->EstudoAtual(), 4);
    // The main window's revision list picks the study's only revision.
    gEstudo->SetPkeyRevisao("101");
    FolhaRosto::Setor s;
    s.descri = "Bombas de resfriamento";
    s.data = QDateTime::currentDateTime();
    QString setor;
    ASSERT_EQ(FolhaRosto::CriaSetor(s, {}, setor), FolhaRosto::Resultado::Ok);
    {
        frmCadItens form;
        form.psPkeySetor = setor;
        form.Carrega();
        Celvix& flx = *form.flxItem;
        ASSERT_GE(Coluna(flx, tc::ModosFalha), 1);
        ASSERT_GE(Coluna(flx, tc::CategoriaFalha), 1);
        EXPECT_EQ(flx.jvk_GetControl(Coluna(flx, tc::CategoriaFalha)), CelvixLib::Control_None);
        const QStringList componentes{"Bomba centrífuga", "Válvula d'água"};
        for (const QString& componente : componentes) {
            qint16 row = 0;
            ASSERT_TRUE(form.NovoItem(row, true));
            flx.jvk_SetValue(row, qint16(Coluna(flx, tc::Componente1)), componente);
            flx.jvk_SetValue(row, qint16(Coluna(flx, tc::ModosFalha)), "Vazamento externo");
            flx.jvk_SetValue(row, qint16(Coluna(flx, tc::CategoriaFalha)), "C1");
        }
        ASSERT_TRUE(form.SalvaItens());
    }
    zk::test::KeepOutput(path);
    gEstudo->FecharEstudo();

    ASSERT_TRUE(gEstudo->AbrirEstudo(path));
    ASSERT_EQ(gEstudo->EstudoAtual(), 4);
    gEstudo->SetPkeyRevisao("101");
    frmCadItens form;
    form.psPkeySetor = setor;
    form.Carrega();
    const Celvix& flx = *form.flxItem;
    ASSERT_EQ(flx.jvk_Rows(), 3);
    EXPECT_EQ(flx.jvk_GetValue(1, qint16(Coluna(flx, tc::Componente1))), "Bomba centrífuga");
    EXPECT_EQ(flx.jvk_GetValue(2, qint16(Coluna(flx, tc::Componente1))), "Válvula d'água");
    EXPECT_EQ(flx.jvk_GetValue(2, qint16(Coluna(flx, tc::CategoriaFalha))), "C1");
    EXPECT_EQ(flx.jvk_GetValue(2, 0), "2");
    // The wizard's suggested frequencies reach the worksheet's list.
    const QStringList frequencias = flx.cboValues(Coluna(flx, tc::Frequencia))->values();
    EXPECT_GT(frequencias.size(), 1);
    EXPECT_EQ(frequencias.last(), "ND");
    EXPECT_EQ(gEstudo->Database->GetField("count(*)", "ModosFalha_Template", QString()), "1");
}

} // namespace
