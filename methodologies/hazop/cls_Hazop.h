#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of both HAZOP kinds, held by gEstudo->Estudo_HAZOP.
class cls_Hazop : public cls_Metodologia {
public:
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;
};
