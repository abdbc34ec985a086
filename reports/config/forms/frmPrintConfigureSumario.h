#pragma once

#include "reports/config/forms/frmPrintConfigureTextosSecao.h"

// "Sumário": the summary section's title and closing line (areas 4 and 6) and the fonts of its
// five printed parts (areas 4 to 8), with a sample of the summary.
class frmPrintConfigureSumario : public frmPrintConfigureTextosSecao {
    Q_OBJECT
public:
    explicit frmPrintConfigureSumario(QWidget* parent = nullptr);

    QLineEdit* txtTitulo;
    QLineEdit* txtData;
};
