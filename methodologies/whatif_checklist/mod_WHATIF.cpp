/*
 * Writes new What-If studies and serves the events-guide templates of the models database. The
 * study writer runs its steps inside one callback and stops at the first refused write, so that
 * mod_EscritaEstudo can keep or drop the study as a whole. The template functions pass on to
 * mod_Metodologia, mostly with this methodology's key or its one guide type filled in.
 */
#include "methodologies/whatif_checklist/mod_WHATIF.h"

#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/EscritaEstudo.h"
#include "methodologies/whatif_checklist/TipoCampoWhatIf.h"
#include "methodologies/whatif_checklist/cls_WhatIf.h"

namespace mod_WHATIF {

namespace twi = TipoCampoWhatIf;

namespace {

// The study writer's steps after the transaction began; False at the first refused write.
bool EscreveEstudo(cls_WhatIf& whatif, const DefinicaoEstudo& def, bool bFrequencia,
                   bool bSeveridade, bool bRisco, int Tipo) {
    QStringList vTipos;
    if (!mod_EscritaEstudo::SalvaEstudoECampos(whatif, def, Tipo, vTipos))
        return false;
    // The guides are created before the loop below saves entries into them.
    if (!whatif.CriaGuias())
        return false;
    for (const QString& sItem : def.guias.value(twi::kGuiaEventos))
        if (!whatif.SalvaGuiaItem(sItem, twi::kGuiaEventos))
            return false;
    // Each number selects a category set of the definition: 1 frequency, 2 severity, 3 risk. A set
    // whose column is not used is skipped and does not count as a failure.
    const std::pair<int, bool> vCategorias[] = {{1, bFrequencia}, {2, bSeveridade}, {3, bRisco}};
    for (const auto& [iCampo, bUsado] : vCategorias)
        if (bUsado && !mod_EscritaEstudo::SalvaCategoriasDoTipo(whatif, def, iCampo))
            return false;
    // Without a risk column there is no matrix to save, and the result is True at once.
    return !bRisco || mod_EscritaEstudo::SalvaMatriz(whatif, def);
}

} // namespace

bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo) {
    cls_WhatIf* whatif = gEstudo ? gEstudo->Estudo_WHATIF.get() : nullptr;
    return mod_EscritaEstudo::EscreveEstudo([&] {
        return whatif && EscreveEstudo(*whatif, def, bFrequencia, bSeveridade, bRisco, Tipo);
    });
}

QList<mod_Metodologia::TemplateGuias> CarregaTemplates() {
    return mod_Metodologia::CarregaTemplates(kChaveMetodologia);
}

QList<mod_Metodologia::TemplateGuias> CarregaTemplatesCadastro() {
    return CarregaTemplates();
}

QStringList CarregaGuiasTemplate(const QString& sChaveTemplate) {
    const QString sChave = sChaveTemplate.trimmed();
    if (sChave.isEmpty())
        return {};
    // The wizard names a template by its sequence alone.
    const QString sCompleta = sChave.size() == 2 ? kChaveMetodologia + sChave : sChave;
    // The sequence "03" is looked up as "mtdo000603". One guide type is asked for, so its list is
    // at index 0, and value(0) gives an empty list if nothing came back.
    return mod_Metodologia::CarregaGuiasTemplate(sCompleta, {twi::kTipoDefaultGuias}).value(0);
}

QString CriaGuiaTemplate(const QString& sDescricao) {
    return mod_Metodologia::CriaGuiaTemplate(kChaveMetodologia, sDescricao);
}

bool SalvaGuiasTemplate(const QString& sChaveTemplate, const QStringList& vLista) {
    return mod_Metodologia::SalvaGuiasTemplate(sChaveTemplate, {vLista}, {twi::kTipoDefaultGuias});
}

bool SalvaDefaultGuias(const QStringList& vLista, const QString& sTipo,
                       const QString& sChaveTemplate) {
    return mod_Metodologia::SalvaDefaultGuias(vLista, sTipo, sChaveTemplate);
}

} // namespace mod_WHATIF
