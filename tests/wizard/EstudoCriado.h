#pragma once

#include "methodologies/hazop/mod_Hazop.h"
#include "tests/methodologies_hazop/DefinicaoHazop.h"
#include "tests/methodologies_hazop/HazopStudy.h"

#include <QTest>

#include <functional>
#include <memory>

namespace zk::test {

// A HAZOP study as the wizard leaves it, open as the current study.
class EstudoCriado : public HazopStudy {
protected:
    void Cria(const DefinicaoEstudo& def, bool bFrequencia = true, bool bSeveridade = true,
              bool bRisco = true) {
        ASSERT_TRUE(mod_Hazop::CriaEstudo(def, bFrequencia, bSeveridade, bRisco, 2));
        gEstudo->SetEstudoAtual(2);
    }

    // Shows form modally through the ui handler, driven by acao while it is open.
    template <class Form>
    Form& Abre(std::unique_ptr<Form>& form, const std::function<void(Form&)>& acao) {
        form = std::make_unique<Form>();
        ui.dialogScripts.push_back([acao](QDialog& dlg) {
            acao(static_cast<Form&>(dlg));
            return dlg.result();
        });
        zk::ui::ShowModal(*form);
        return *form;
    }

    // A column of the study row; an invalid QVariant for Null.
    QVariant Coluna(const QString& coluna) {
        Recordset rst;
        if (!Db().OpenRst(rst, "select " + coluna + " from Estudo where estu_Pkey = '1'"))
            return QVariant(QMetaType(QMetaType::QString));
        const QVariant v = rst->value(coluna);
        return v.isNull() ? QVariant() : v;
    }
};

} // namespace zk::test
