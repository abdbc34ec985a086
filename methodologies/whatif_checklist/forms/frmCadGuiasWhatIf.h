#pragma once

#include "methodologies/forms/EditorGuiasTemplate.h"

class QTreeWidget;

// "Guias para What-If": edits the What-If events-guide templates of the models database.
class frmCadGuiasWhatIf : public EditorGuiasTemplate {
    Q_OBJECT
public:
    explicit frmCadGuiasWhatIf(QWidget* parent = nullptr);

    QTreeWidget* lvwBancoEventosConsequencias;
};
