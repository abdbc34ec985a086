/*
 * Binds the shared guide-template functions of mod_Metodologia to HAZOP by supplying its
 * methodology key and its four guide types. TiposTemplate fixes the order in which the lists are
 * loaded and saved, so the lists land in the right fields only while that order matches the fields
 * of GuiasHazop.
 */
#include "methodologies/hazop/mod_Hazop.h"

// The HAZOP guide templates of the models database.
namespace mod_Hazop {

namespace {

// The template lists in the order of GuiasHazop.
const QStringList& TiposTemplate() {
    static const QStringList kTipos{kDeguParametros, kDeguPalavrasGuia, kDeguCausas, kDeguEventos};
    return kTipos;
}

} // namespace

QList<mod_Metodologia::TemplateGuias> CarregaTemplates() {
    return mod_Metodologia::CarregaTemplates(kChaveMetodologia);
}

GuiasHazop CarregaGuiasTemplate(const QString& sChaveTemplate) {
    const QList<QStringList> vListas =
        mod_Metodologia::CarregaGuiasTemplate(sChaveTemplate, TiposTemplate());
    // The four indexes exist even for a blank key or a failed query, because the shared loader
    // sizes its result by the types requested.
    return {vListas[0], vListas[1], vListas[2], vListas[3]};
}

QString CriaGuiaTemplate(const QString& sDescricao) {
    return mod_Metodologia::CriaGuiaTemplate(kChaveMetodologia, sDescricao);
}

bool SalvaGuiasTemplate(const QString& sChaveTemplate, const GuiasHazop& guias) {
    return mod_Metodologia::SalvaGuiasTemplate(
        sChaveTemplate, {guias.parametros, guias.palavrasGuia, guias.causas, guias.eventos},
        TiposTemplate());
}

bool SalvaDefaultGuias(const QStringList& vLista, const QString& sTipo,
                       const QString& sChaveTemplate) {
    return mod_Metodologia::SalvaDefaultGuias(vLista, sTipo, sChaveTemplate);
}

} // namespace mod_Hazop
