/*
 * Describes the hazard template editor as a table of four lists and leaves the editing to
 * EditorGuiasTemplate. The constructor gives that base the table and a cls_HACCP of its own, then
 * picks up the finished lists by name.
 */
#include "methodologies/haccp/forms/frmCadGuiasHACCP.h"

#include "methodologies/haccp/cls_HACCP.h"
#include "methodologies/haccp/mod_HACCP.h"

namespace {

using E = EditorGuiasTemplate;

// The four lists in the store's order (TipoGuiaHACCP), one page each; each list has its own
// Inserir, Alterar and Remover, named after its class.
E::Definicao Tabela() {
    // The lists must stay in the order biological, physical, chemical, other, the order in which
    // mod_HACCP lists the template kinds; otherwise hazards would be stored under another class.
    // The number pairs after the lists lead from a class to its position: class 3 goes to position
    // 2, the chemical list.
    return {"frmCadGuiasHACCP",
            "Guias para HACCP",
            {"Perigos Biológicos", "Perigos Físicos", "Perigos Químicos", "Outros Perigos"},
            {{"lvwPerigoBiologico",
              0,
              "Banco de Perigo Biológico",
              "Novo Perigo Biológico",
              {"cmdInserir1", "&Inserir"},
              {"cmdAlterar1", "&Alterar"},
              {"cmdRemover1", "&Remover"},
              false},
             {"lvwPerigoFisico",
              1,
              "Banco de Perigos Físicos",
              "Novo Perigo Físico",
              {"cmdInserir2", "&Inserir"},
              {"cmdAlterar2", "&Alterar"},
              {"cmdRemover2", "&Remover"},
              false},
             {"lvwPerigoQuimico",
              2,
              "Banco de Perigos Químicos",
              "Novo Perigo Químico",
              {"cmdInserir3", "&Inserir"},
              {"cmdAlterar3", "&Alterar"},
              {"cmdRemover3", "&Remover"},
              false},
             {"lvwPerigoOutros",
              3,
              "Banco de Outros Perigos",
              "Novo Perigo",
              {"cmdInserir4", "&Inserir"},
              {"cmdAlterar4", "&Alterar"},
              {"cmdRemover4", "&Remover"},
              false}},
            {{1, 0}, {2, 1}, {3, 2}, {4, 3}},
            mod_HACCP::kChaveMetodologia,
            false,
            true};
}

} // namespace

frmCadGuiasHACCP::frmCadGuiasHACCP(QWidget* parent)
    : EditorGuiasTemplate(Tabela(), std::make_unique<cls_HACCP>(), parent) {
    // These names must match the ones in Tabela exactly, as they are what finds each list.
    lvwPerigoBiologico = ListaDe("lvwPerigoBiologico");
    lvwPerigoFisico = ListaDe("lvwPerigoFisico");
    lvwPerigoQuimico = ListaDe("lvwPerigoQuimico");
    lvwPerigoOutros = ListaDe("lvwPerigoOutros");
}
