#include "methodologies/hazop/mod_HazopPlanilha.h"

#include "data/cls_Estudo.h"
#include "methodologies/hazop/PlanilhaHazop.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "platform/db/Recordset.h"

using CelvixLib::Celvix;

// HAZOP's sheets are the shared road over HAZOP's column table (PlanilhaHazop); these are its
// entry points under the module's names.
namespace mod_Hazop {

namespace {

QString PkeyCampo(int campo) {
    cls_Hazop* h = gEstudo->Estudo_HAZOP.get();
    return h ? h->RetornaPkeyCampo(campo) : QString();
}

} // namespace

const QString& SelectItens() {
    return PlanilhaPadrao::SelectItens();
}

void CarregaCategorias(QStringList& vCategorias, int Tipo) {
    if (!gEstudo || !gEstudo->Database)
        return;
    QString sql = QStringLiteral("select coca_cate from ColunaCategorias ");
    QVariantList params;
    if (Tipo == 2 || Tipo == 3) {
        // The codes of the study's own frequency or severity column, whatever their first letter.
        sql += QStringLiteral("where coca_esco_fkey = ? ");
        params << PkeyCampo(Tipo == 2 ? TipoCampoHazop::Frequencia : TipoCampoHazop::Severidade);
    }
    sql += QStringLiteral("order by coca_cate");
    Recordset rst;
    if (!gEstudo->Database->OpenRst(rst, sql, params))
        return;
    const qsizetype antes = vCategorias.size();
    for (; !rst->eof(); rst->moveNext())
        vCategorias << rst->value(0).toString();
    // With no category there is nothing to leave undetermined either.
    if (vCategorias.size() > antes)
        vCategorias << QStringLiteral("ND");
}

void MontaPlanilhaItens(Celvix& flx, const QString& sPkeySetor) {
    PlanilhaHazop().MontaPlanilhaItens(flx, sPkeySetor);
}

bool CarregaItens(Celvix& flx, const QString& sPkeySetor) {
    return PlanilhaHazop().CarregaItens(flx, sPkeySetor);
}

bool SalvaItens(const Celvix& flx, const QString& sPkeySetor) {
    return PlanilhaHazop().SalvaItens(flx, sPkeySetor);
}

void MontaPlanilhaResultados(Celvix& flx, const QString& sPkeySetor) {
    PlanilhaHazop().MontaPlanilhaResultados(flx, sPkeySetor);
}

} // namespace mod_Hazop
