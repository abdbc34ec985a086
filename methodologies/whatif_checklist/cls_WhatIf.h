#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of What-If studies, held by gEstudo->Estudo_WHATIF.
class cls_WhatIf : public cls_Metodologia {
public:
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;
};
