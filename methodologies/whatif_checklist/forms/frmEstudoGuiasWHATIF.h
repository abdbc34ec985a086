#pragma once

#include "methodologies/forms/VisorGuiasEstudo.h"

// "Guias Presentes no Estudo" for a What-If study: peTipoGuia 1, the events bank.
class frmEstudoGuiasWHATIF : public VisorGuiasEstudo {
    Q_OBJECT
public:
    explicit frmEstudoGuiasWHATIF(QWidget* parent = nullptr);

protected:
    QString ChaveGuia() const override;
};
