/*
 * Describes the PHA guide editor as one table of data and leaves the working of the window to
 * EditorGuiasTemplate. Tabela names the window, its lists, their captions and buttons, and the
 * constructor passes it to the base together with a cls_Pha that the base takes over. The public
 * list pointers are then looked up by object name.
 */
#include "methodologies/pha/forms/frmCadGuiasPHA.h"

#include "methodologies/pha/cls_Pha.h"
#include "methodologies/pha/mod_PHA.h"

namespace {

using E = EditorGuiasTemplate;

// The five lists in the store's order (TipoGuiaPHA). The buttons' names are those of the
// designed window, whatever list they serve.
E::Definicao Tabela() {
    // Two orders meet here. The lists stand in the store's order, while the number after each
    // list's name is its place among the five titles above: lvwCausas is second in the store but
    // carries 2, the place of "Causas". The pairs near the end link guide type to that place, so
    // {3, 1} leads type 3, consequences, to "Conseqüências". Moving a title means changing both.
    return {"frmCadGuiasPHA",
            "Guias para PHA",
            {"Perigo / Evento", "Conseqüências", "Causas", "Perigo", "Evento"},
            {{"lvwPerigoEvento",
              0,
              "Banco de Perigo / Evento indesejáveis",
              "Novo Perigo / Evento Indesejável",
              {"cmdInsereParametro", "&Inserir"},
              {"cmdAlteraParametros", "&Alterar"},
              {"cmdRemoveParametro", "&Remover"},
              true},
             {"lvwCausas",
              2,
              "Banco de Causas",
              "Nova Causa",
              {"cmdInsereEventosConsequencias", "&Inserir"},
              {"cmdAlteraBancoEventoConsequencia", "&Alterar"},
              {"cmdRemoveEventosConsequencias", "&Remover"},
              true},
             {"lvwConsequencias",
              1,
              "Banco de Conseqüências",
              "Nova Conseqüencia",
              {"cmdInsereBancoCausas", "&Inserir"},
              {"cmdAlteraBancoCausas", "&Alterar"},
              {"cmdRemoveBancoCausas", "&Remover"},
              true},
             {"lvwPerigo",
              3,
              "Banco de Perigos",
              "Novo Perigo",
              {"cmdInserePerigo", "&Inserir"},
              {"cmdAlteraPerigo", "&Alterar"},
              {"cmdRemovePerigo", "&Remover"},
              false},
             {"lvwEvento",
              4,
              "Banco de Eventos",
              "Novo Evento",
              {"cmdInsereEvento", "&Inserir"},
              {"cmdAlteraEvento", "&Alterar"},
              {"cmdRemoveEvento", "&Remover"},
              false}},
            {{1, 0}, {3, 1}, {2, 2}, {4, 3}, {5, 4}},
            mod_PHA::kChaveMetodologia,
            true,
            true,
            true};
}

} // namespace

frmCadGuiasPHA::frmCadGuiasPHA(QWidget* parent)
    : EditorGuiasTemplate(Tabela(), std::make_unique<cls_Pha>(), parent) {
    // The base has already built the lists from Tabela, so they can be found by now. Each name
    // must match its entry there letter for letter.
    lvwPerigoEvento = ListaDe("lvwPerigoEvento");
    lvwConsequencias = ListaDe("lvwConsequencias");
    lvwCausas = ListaDe("lvwCausas");
    lvwPerigo = ListaDe("lvwPerigo");
    lvwEvento = ListaDe("lvwEvento");
}
