#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of FMEA studies, held by gEstudo->Estudo_FMEA.
class cls_FMEA : public cls_Metodologia {
public:
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;
};
