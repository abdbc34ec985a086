/*
 * Sets up the shared guide-template editor for What-If. Tabela() describes the window and its
 * single list with its three buttons, and the constructor hands that description to the base
 * together with a newly made cls_WhatIf.
 */
#include "methodologies/whatif_checklist/forms/frmCadGuiasWhatIf.h"

#include "methodologies/whatif_checklist/cls_WhatIf.h"
#include "methodologies/whatif_checklist/mod_WHATIF.h"

namespace {

using E = EditorGuiasTemplate;

// The one list, always shown.
E::Definicao Tabela() {
    return {"frmCadGuiasWhatIf",
            "Guias para What-If",
            {"Eventos / Conseqüências"},
            {{"lvwBancoEventosConsequencias",
              0,
              "Banco de Eventos e Conseqüências",
              "Novo Evento e Conseqüencia",
              {"cmdInsereEvento", "&Inserir"},
              {"cmdAlteraEvento", "&Alterar"},
              {"cmdRemoveEvento", "&Remover"},
              true}},
            {{0, 0}},
            mod_WHATIF::kChaveMetodologia,
            false,
            true};
}

} // namespace

frmCadGuiasWhatIf::frmCadGuiasWhatIf(QWidget* parent)
    : EditorGuiasTemplate(Tabela(), std::make_unique<cls_WhatIf>(), parent) {
    // The lookup goes by text, so this name must stay equal to the one in Tabela().
    lvwBancoEventosConsequencias = ListaDe("lvwBancoEventosConsequencias");
}
