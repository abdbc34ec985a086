#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of Check-List studies, held by gEstudo->Estudo_CHECKLIST.
class cls_CheckList : public cls_Metodologia {
public:
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;

    // True when the study uses the results sheet (its Setting row "02" holds "1").
    bool UtilizarResultados();
};
