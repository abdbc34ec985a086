/*
 * Declares the settings page whose boxes mirror the grid control's jvk_ properties, loaded by fill
 * and stored by apply.
 */
#pragma once

#include "gridcontrol/CelvixPropertyPage.h"

class QCheckBox;
class QLineEdit;

namespace CelvixLib {

// "Configuração": navigation, editing colour, fixed row height, automatic sizing and zoom.
class prpConfig : public CelvixPropertyPage {
    Q_OBJECT

public:
    explicit prpConfig(QWidget* parent = nullptr);

    QCheckBox* chkjvk_NavegacaoAutomatica;
    QLineEdit* txtjvk_NavegacaoAutomatica_Key;
    QLineEdit* txtjvk_EditColor;
    // Derived from txtjvk_FixedRowHeight: ticked while that text is not blank, and unticking it
    // clears the text.
    QCheckBox* chk_TamanhoFixo;
    QLineEdit* txtjvk_FixedRowHeight;
    QCheckBox* chkjvk_AutoSize;
    QLineEdit* txtjvk_ZoomFontSize;
    QLineEdit* txtjvk_ZoomColWidth;
    QLineEdit* txtjvk_ZoomRowHeight;

protected:
    void fill() override;
    void apply() override;
};

} // namespace CelvixLib
