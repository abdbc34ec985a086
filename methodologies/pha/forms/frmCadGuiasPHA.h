#pragma once

#include "methodologies/forms/EditorGuiasTemplate.h"

class QTreeWidget;

// "Guias para PHA": edits the PHA guide templates of the models database. peTipoCadastroGuia
// (a TipoGuiaPHA) decides which of the five lists is seen; all five are loaded and saved.
class frmCadGuiasPHA : public EditorGuiasTemplate {
    Q_OBJECT
public:
    explicit frmCadGuiasPHA(QWidget* parent = nullptr);

    QTreeWidget* lvwPerigoEvento;
    QTreeWidget* lvwConsequencias;
    QTreeWidget* lvwCausas;
    QTreeWidget* lvwPerigo;
    QTreeWidget* lvwEvento;
};
