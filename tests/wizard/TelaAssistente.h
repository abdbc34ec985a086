#pragma once

#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "gridcontrol/Celvix.h"
#include "platform/ui/UiHandler.h"
#include "tests/support/RecordingUiHandler.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include <QApplication>
#include <QStringList>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

namespace zk::test {

// The wizard's field-list row whose key ends in the field type's eight characters.
inline QTreeWidgetItem* CampoDoTipo(frmHAZOPCadEstudo& f, const QString& tipo) {
    for (int i = 0; i < f.lvwCamposUtilizados->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = f.lvwCamposUtilizados->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString().right(8) == tipo)
            return item;
    }
    return nullptr;
}

// A user's field template of the methodology sMetodologia ("mtdo0003"), listed after the
// built-in one: its fields, ticked only where the methodology fixes them, so a test can untick
// what the built-in template ticks. Gives back its key.
inline QString ModeloSoComOsFixos(const QString& sMetodologia) {
    const QString padrao = sMetodologia + "00";
    const QString modelo = sMetodologia + "01";
    cls_Database& db = *ModelsDatabase();
    EXPECT_TRUE(db.sqlExec("insert into CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, "
                           "cate_descri) values (?, ?, '01', 'Só os campos fixos')",
                           {modelo, sMetodologia}));
    EXPECT_TRUE(db.sqlExec(
        "insert into Campos (camp_pkey, camp_cate_fkey, camp_tipo_fkey, camp_sequen, camp_descri, "
        "camp_utilizado) select ? || camp_tipo_fkey || camp_sequen, ?, camp_tipo_fkey, "
        "camp_sequen, camp_descri, meca_utilizado from Campos inner join "
        "MetodologiaCamposDefault on meca_tipo_mtdo_fkey = ? and meca_tipo_camp_fkey = "
        "camp_tipo_fkey where camp_cate_fkey = ?",
        {modelo, modelo, sMetodologia, padrao}));
    return modelo;
}

inline QStringList Textos(const QTreeWidget& lista) {
    QStringList t;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        t << lista.topLevelItem(i)->text(0);
    return t;
}

// A grid column's texts below its heading row.
inline QStringList Coluna(CelvixLib::Celvix& grade, int col) {
    QStringList t;
    for (int r = 1; r < grade.jvk_Rows(); ++r)
        t << grade.jvk_GetValue(qint16(r), qint16(col));
    return t;
}

inline int Pagina(frmHAZOPCadEstudo& f) {
    return f.tabCriaEstudo->currentIndex();
}

// A HAZOP study's every page with the study data and the shipped templates, then Próximo on
// the last page.
inline void CaminhaAteCriar(frmHAZOPCadEstudo& f) {
    f.cmdProximo->click();
    f.txtEmpresa->setText("Refinaria");
    f.txtPlanta->setText("U-200");
    f.cmdProximo->click();
    f.cboTemplates->setCurrentIndex(0);
    f.cmdProximo->click();
    f.cboGuiasTemplate->setCurrentIndex(0);
    f.cmdProximo->click();
    EXPECT_EQ(f.tabCriaEstudo->currentIndex(), 8);
    f.cmdProximo->click();
}

// Shows the wizard modally and runs script on it once it is up; gives back its result.
inline int MostraAssistente(RecordingUiHandler& ui, frmHAZOPCadEstudo& frm,
                            std::function<void(frmHAZOPCadEstudo&)> script) {
    ui.dialogScripts.push_front([script](QDialog& dlg) {
        QApplication::setActiveWindow(&dlg);
        script(static_cast<frmHAZOPCadEstudo&>(dlg));
        return dlg.result();
    });
    return zk::ui::ShowModal(frm);
}

} // namespace zk::test
