#include "methodologies/whatif_checklist/cls_CheckList.h"

#include "data/cls_Estudo.h"

QString cls_CheckList::RetornaPkeyTipoCampo(int TipoCampo) const {
    return ChaveTipoCampoDoGrupo(QStringLiteral("05"), TipoCampo, 10);
}

bool cls_CheckList::UtilizarResultados() {
    if (!gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return false;
    return gEstudo->Database->GetField(QStringLiteral("sett_value"), QStringLiteral("Setting"),
                                       QStringLiteral("sett_pkey = '02'")) == QLatin1String("1");
}
