#include "methodologies/whatif_checklist/forms/frmCadGuiasWhatIf.h"

#include "methodologies/whatif_checklist/cls_WhatIf.h"
#include "methodologies/whatif_checklist/mod_WHATIF.h"

namespace {

using E = EditorGuiasTemplate;

// The one list, always shown.
E::Definicao Tabela() {
    return {"frmCadGuiasWhatIf",
            "Guias para WHAT-IF",
            {"Eventos / Conseqüências"},
            {{"lvwEventos",
              0,
              "Banco de Eventos / Conseqüências",
              "Novo Evento e Conseqüencia",
              {"cmdInserir", "&Inserir"},
              {"cmdAlterar", "&Alterar"},
              {"cmdRemover", "&Remover"},
              false}},
            {{0, 0}},
            mod_WHATIF::kChaveMetodologia,
            false};
}

} // namespace

frmCadGuiasWhatIf::frmCadGuiasWhatIf(QWidget* parent)
    : EditorGuiasTemplate(Tabela(), std::make_unique<cls_WhatIf>(), parent) {
    lvwEventos = ListaDe("lvwEventos");
}
