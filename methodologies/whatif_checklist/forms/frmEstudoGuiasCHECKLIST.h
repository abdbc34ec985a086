#pragma once

#include "methodologies/forms/VisorGuiasEstudo.h"

// "Conformidades Presentes no Estudo": the open Check-List study's conformity values, by
// description, read only; a click shows a value and its description below the list.
class frmEstudoGuiasCHECKLIST : public VisorGuiasEstudo {
    Q_OBJECT
public:
    explicit frmEstudoGuiasCHECKLIST(QWidget* parent = nullptr);

    void CarregaPalavras() override;

protected:
    // The key of the study's one conformity template.
    QString ChaveGuia() const override;
    QString TextoPainel(const QTreeWidgetItem& item) const override;
};
