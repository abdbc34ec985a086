#include "methodologies/haccp/cls_HACCP.h"

QString cls_HACCP::RetornaPkeyTipoCampo(int TipoCampo) const {
    return ChaveTipoCampoDoGrupo(QStringLiteral("03"), TipoCampo, 16);
}
