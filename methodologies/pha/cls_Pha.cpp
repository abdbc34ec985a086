#include "methodologies/pha/cls_Pha.h"

QString cls_Pha::RetornaPkeyTipoCampo(int TipoCampo) const {
    return ChaveTipoCampoDoGrupo(QStringLiteral("01"), TipoCampo, 14);
}
