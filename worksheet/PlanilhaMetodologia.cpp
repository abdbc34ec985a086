#include "worksheet/PlanilhaMetodologia.h"

#include <QHash>

namespace {

QHash<int, std::shared_ptr<PlanilhaMetodologia>>& Registro() {
    static QHash<int, std::shared_ptr<PlanilhaMetodologia>> registro;
    return registro;
}

} // namespace

void RegistraPlanilhaMetodologia(int CodigoMetodologia,
                                 std::shared_ptr<PlanilhaMetodologia> planilha) {
    Registro().insert(CodigoMetodologia, std::move(planilha));
}

PlanilhaMetodologia* PlanilhaDaMetodologia(int CodigoMetodologia) {
    return Registro().value(CodigoMetodologia).get();
}
