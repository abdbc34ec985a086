#pragma once

#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "tests/commands/ComandoFixture.h"
#include "worksheet/forms/frmCadItens.h"

#include <QStringList>

namespace zk::test {

class PlanilhaComando : public ComandoFixture {
protected:
    // An items worksheet, active in the main window, whose columns 1 to 4 have the field types
    // given, with a source item in row 1 and a target item in row 2.
    void Planilha(int estudo, const QStringList& tipos, int revisoes = 1, int linhas = 2) {
        Abre(CreateStudy(QStringLiteral("planilha%1.zuv").arg(++estudos), estudo, {"Setor A"},
                         revisoes));
        itens = new frmCadItens;
        itens->setObjectName("frmCadItens");
        flx = itens->flxItem;
        qint16 numero = 0; // column 0: the item number
        flx->jvk_AddCol(QStringLiteral("Nº"), numero, QStringLiteral("500"));
        for (const QString& tipo : tipos) {
            qint16 col = 0;
            flx->jvk_AddCol(tipo, col, QStringLiteral("1000"));
            flx->jvk_SetHideValue2(0, col, tipo);
        }
        for (int r = 1; r <= linhas; ++r) {
            qint16 row = 0;
            flx->jvk_AddRow(row);
            flx->jvk_SetValue(row, 0, QString::number(r));
            for (int c = 1; c < flx->jvk_Cols(); ++c)
                flx->jvk_SetValue(row, c, QStringLiteral("r%1c%2").arg(r).arg(c),
                                  QStringLiteral("h%1c%2").arg(r).arg(c));
        }
        w->MostraFilha(itens);
        gEstudo->SetTelaAtiva("frmCadItens");
        itens->SetItensSalvos(true);
        ui.clear();
    }
    void TearDown() override {
        if (itens)
            itens->SetItensSalvos(true);
        ComandoFixture::TearDown();
    }
    // Reopens the main window empty, for the next case of a loop.
    void Recomeca() {
        if (itens)
            itens->SetItensSalvos(true);
        w.reset();
        itens = nullptr;
        w = std::make_unique<mdiPrincipal>();
        w->Carrega();
    }
    void CopiaLinha(int row) {
        flx->jvk_GoTo(row, 1);
        Faz(23);
    }
    void ColaLinha(int row) {
        flx->jvk_GoTo(row, 1);
        Faz(24);
    }

    int estudos = 0;
    frmCadItens* itens = nullptr;
    CelvixLib::Celvix* flx = nullptr;
};

} // namespace zk::test
