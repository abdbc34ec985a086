#include "methodologies/fmea/cls_FMEA.h"

QString cls_FMEA::RetornaPkeyTipoCampo(int TipoCampo) const {
    return ChaveTipoCampoDoGrupo(QStringLiteral("02"), TipoCampo, 18);
}
