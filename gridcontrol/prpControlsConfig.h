#pragma once

#include "gridcontrol/CelvixPropertyPage.h"

class QComboBox;
class QTabWidget;

namespace CelvixLib {

// "Configuração dos Controles": the text alignment of the two cell editors.
class prpControlsConfig : public CelvixPropertyPage {
    Q_OBJECT

public:
    explicit prpControlsConfig(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    QComboBox* cbo_txtAlinhamento;
    QComboBox* cbo_cboAlinhamento;

protected:
    void fill() override;
    void apply() override;
};

} // namespace CelvixLib
