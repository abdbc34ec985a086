#pragma once

#include "methodologies/forms/EditorGuiasTemplate.h"

class QTreeWidget;

// "Guias para FMEA": edits the FMEA guide templates of the models database, whose one list is
// the bank of events, effects and consequences. It shows a template's entries of every kind and
// saves the list as that bank's, replacing them all.
class frmCadGuiasFMEA : public EditorGuiasTemplate {
    Q_OBJECT
public:
    explicit frmCadGuiasFMEA(QWidget* parent = nullptr);

    QTreeWidget* lvwBancoEventosConsequencias;
};
