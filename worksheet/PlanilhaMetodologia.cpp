/*
 * Keeps one process-wide table from methodology code to the object that builds that methodology's
 * sheets, and hands out raw pointers that the table goes on owning.
 */
#include "worksheet/PlanilhaMetodologia.h"

#include "worksheet/mod_Planilha.h"

#include <QHash>

namespace {

QHash<int, std::shared_ptr<PlanilhaMetodologia>>& Registro() {
    static QHash<int, std::shared_ptr<PlanilhaMetodologia>> registro;
    return registro;
}

} // namespace

bool PlanilhaMetodologia::CalculaRisco(CelvixLib::Celvix& flxItem, int iRow, int iCol,
                                       const QString& sValue) {
    return mod_Planilha::VerificaAtualizacaoFSR(flxItem, iRow, iCol, sValue);
}

void RegistraPlanilhaMetodologia(int CodigoMetodologia,
                                 std::shared_ptr<PlanilhaMetodologia> planilha) {
    // Registering a code a second time replaces its entry and drops the table's hold on the
    // earlier object.
    Registro().insert(CodigoMetodologia, std::move(planilha));
}

PlanilhaMetodologia* PlanilhaDaMetodologia(int CodigoMetodologia) {
    return Registro().value(CodigoMetodologia).get();
}
