#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of HACCP studies, held by gEstudo->Estudo_HACCP.
class cls_HACCP : public cls_Metodologia {
public:
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;
};
