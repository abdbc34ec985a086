#include "methodologies/whatif_checklist/cls_WhatIf.h"

QString cls_WhatIf::RetornaPkeyTipoCampo(int TipoCampo) const {
    // Field numbers 9 and 10 carry each other's type.
    if (TipoCampo == 9)
        return QStringLiteral("esco0409");
    if (TipoCampo == 10)
        return QStringLiteral("esco0408");
    return ChaveTipoCampoDoGrupo(QStringLiteral("04"), TipoCampo, 13);
}
