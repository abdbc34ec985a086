#pragma once

#include "methodologies/forms/VisorGuiasEstudo.h"

// "Guias Presentes no Estudo" for a PHA study: peTipoGuia 1 hazard / undesired event, 2
// causes, 3 consequences.
class frmEstudoGuiasPHA : public VisorGuiasEstudo {
    Q_OBJECT
public:
    explicit frmEstudoGuiasPHA(QWidget* parent = nullptr);

protected:
    QString ChaveGuia() const override;
};
