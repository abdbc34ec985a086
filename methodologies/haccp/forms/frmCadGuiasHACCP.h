#pragma once

#include "methodologies/forms/EditorGuiasTemplate.h"

class QTreeWidget;

// "Guias para HACCP": edits the HACCP hazard-guide templates of the models database.
// peTipoCadastroGuia (a TipoGuiaHACCP) decides which of the four lists is seen; all four are
// loaded and saved.
class frmCadGuiasHACCP : public EditorGuiasTemplate {
    Q_OBJECT
public:
    explicit frmCadGuiasHACCP(QWidget* parent = nullptr);

    QTreeWidget* lvwPerigoBiologico;
    QTreeWidget* lvwPerigoFisico;
    QTreeWidget* lvwPerigoQuimico;
    QTreeWidget* lvwPerigoOutros;
};
