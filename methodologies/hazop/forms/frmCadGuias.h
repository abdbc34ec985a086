#pragma once

#include "methodologies/forms/EditorGuiasTemplate.h"
#include "methodologies/hazop/mod_Hazop.h"

class QTreeWidget;

// Edits the HAZOP guide templates of the models database: the four lists of the chosen template,
// new templates and deletion. peTipoCadastroGuia decides which lists can be seen and edited; all
// four are always loaded and saved.
class frmCadGuias : public EditorGuiasTemplate {
    Q_OBJECT
public:
    explicit frmCadGuias(QWidget* parent = nullptr);

    // Opens the editor modally on the lists of a kind: 1 causes, 2 events and consequences,
    // 3 parameters and guide words.
    static void Abre(int peTipoCadastroGuia);
    // The kind a menu operation opens (153 → 3, 154 → 1, 155 → 2); 0 for any other code.
    static int TipoCadastroDaOperacao(int iCodigo);
    // Opens the editor for a menu operation; False for a code that is not one of the editor's.
    static bool AbrePorOperacao(int iCodigo);

    // The four lists as they stand on screen.
    GuiasHazop Guias() const;

    QTreeWidget* lvwParametros;
    QTreeWidget* lvwPalavrasGuias;
    QTreeWidget* lvwBancoCausas;
    QTreeWidget* lvwBancoEventosConsequencias;
    QPushButton* cmdInsereParametro;
    QPushButton* cmdAlteraParametros;
    QPushButton* cmdRemoveParametro;
    QPushButton* cmdInserePalavraGuia;
    QPushButton* cmdAlteraPalavraGuia;
    QPushButton* cmdRemovePalavraGuia;
    QPushButton* cmdInsereBancoCausas;
    QPushButton* cmdAlteraBancoCausas;
    QPushButton* cmdRemoveBancoCausas;
    QPushButton* cmdInsereEventosConsequencias;
    QPushButton* cmdAlteraBancoEventoConsequencia;
    QPushButton* cmdRemoveEventosConsequencias;
};
