#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of PHA studies, held by gEstudo->Estudo_PHA.
class cls_Pha : public cls_Metodologia {
public:
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;
};
