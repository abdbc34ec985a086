#pragma once

#include "gridcontrol/CelvixPropertyPage.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QPushButton;
class QTabWidget;

namespace CelvixLib {

// The standard font page: edits jvk_Font of the first selected control.
class CelvixFontPage : public CelvixPropertyPage {
    Q_OBJECT

public:
    explicit CelvixFontPage(QWidget* parent = nullptr);

    QFontComboBox* cboFonte;
    QDoubleSpinBox* txtTamanho;
    QCheckBox* chkNegrito;
    QCheckBox* chkItalico;
    QCheckBox* chkSublinhado;
    QCheckBox* chkTachado;

protected:
    void fill() override;
    void apply() override;
};

// The control's property pages in one dialog, in the order the control names them. OK applies
// the changed pages and closes, Aplicar applies them and stays; a value a control refuses is
// shown with its error and the dialog stays open.
class CelvixPropertyPages : public QDialog {
    Q_OBJECT

public:
    explicit CelvixPropertyPages(const QList<QObject*>& controls, QWidget* parent = nullptr);

    QList<CelvixPropertyPage*> pages() const { return pages_; }
    QTabWidget* tabs;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;
    QPushButton* cmdAplicar;

    // Applies every changed page; false when a control refused a value.
    bool applyChanged();

private:
    QList<CelvixPropertyPage*> pages_;
};

} // namespace CelvixLib
