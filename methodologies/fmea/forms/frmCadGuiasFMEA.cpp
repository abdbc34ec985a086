/*
 * Sets up the shared template editor for FMEA: Tabela describes its single events list and
 * buttons, and LojaGuiasFMEA is the object it loads and saves through.
 */
#include "methodologies/fmea/forms/frmCadGuiasFMEA.h"

#include "methodologies/fmea/cls_FMEA.h"
#include "methodologies/fmea/mod_FMEA.h"

namespace {

using E = EditorGuiasTemplate;

E::Definicao Tabela() {
    return {"frmCadGuiasFMEA",
            "Guias para FMEA",
            {"Eventos / Efeitos / Conseqüências"},
            {{"lvwBancoEventosConsequencias",
              0,
              "Banco de Eventos e Conseqüências",
              "Novo Evento e Conseqüencia",
              {"cmdInsereEvento", "&Inserir"},
              {"cmdAlteraEvento", "&Alterar"},
              {"cmdRemoveEvento", "&Remover"},
              true}},
            {{0, 0}},
            mod_FMEA::kChaveMetodologia};
}

// The editor lists a template's rows of every kind: saving replaces them all.
class LojaGuiasFMEA : public cls_FMEA {
public:
    // The empty list sets no filter on the kind. Saving uses the inherited cls_FMEA method, which
    // stores the edited list under the events kind.
    QList<QStringList> CarregaGuiasTemplate(const QString& sChaveTemplate) override {
        return mod_Metodologia::CarregaGuiasTemplate(sChaveTemplate, {});
    }
};

} // namespace

frmCadGuiasFMEA::frmCadGuiasFMEA(QWidget* parent)
    : EditorGuiasTemplate(Tabela(), std::make_unique<LojaGuiasFMEA>(), parent) {
    // Found by name in the lists the base class has built, so the text must match the one in
    // Tabela.
    lvwBancoEventosConsequencias = ListaDe("lvwBancoEventosConsequencias");
}
