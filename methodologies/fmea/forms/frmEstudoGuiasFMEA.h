#pragma once

#include "methodologies/forms/VisorGuiasEstudo.h"

// "Guias Presentes no Estudo" for an FMEA study: peTipoGuia 1, the bank of events, effects and
// consequences, is the only one with entries.
class frmEstudoGuiasFMEA : public VisorGuiasEstudo {
    Q_OBJECT
public:
    explicit frmEstudoGuiasFMEA(QWidget* parent = nullptr);

protected:
    QString ChaveGuia() const override;
};
