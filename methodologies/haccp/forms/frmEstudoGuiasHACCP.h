#pragma once

#include "methodologies/forms/VisorGuiasEstudo.h"

// "Guias Presentes no Estudo" for a HACCP study: peTipoGuia 1 biological, 2 physical,
// 3 chemical, 4 other hazards.
class frmEstudoGuiasHACCP : public VisorGuiasEstudo {
    Q_OBJECT
public:
    explicit frmEstudoGuiasHACCP(QWidget* parent = nullptr);

protected:
    QString ChaveGuia() const override;
};
