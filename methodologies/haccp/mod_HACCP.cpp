/*
 * Writes a new HACCP study and reads and stores its hazard templates, adding the HACCP key and
 * kinds to the shared routines. CriaEstudo runs its steps inside the shared writer, and the first
 * step that fails makes the whole creation report failure. Those steps go through the open study's
 * cls_HACCP, which carries the hazard column's key from one step to the next.
 */
#include "methodologies/haccp/mod_HACCP.h"

#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/EscritaEstudo.h"
#include "methodologies/haccp/TipoCampoHACCP.h"
#include "methodologies/haccp/cls_HACCP.h"

namespace mod_HACCP {

namespace tc = TipoCampoHACCP;

namespace {

// The order, biological to other, ties each kind to the list at the same position in the template
// calls.
QStringList TiposDefaultGuias() {
    QStringList tipos;
    for (int i = 1; i <= tc::kGuias; ++i)
        tipos << tc::TipoDefaultGuias(i);
    return tipos;
}

// The study writer's steps after the transaction began; False at the first refused write.
bool EscreveEstudo(cls_HACCP& haccp, const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade,
                   bool bRisco, int Tipo) {
    QStringList vTipos;
    if (!mod_EscritaEstudo::SalvaEstudoECampos(haccp, def, Tipo, vTipos))
        return false;
    // Must follow the columns, whose writing supplies the hazard key, and come before the entries,
    // which need their banks.
    if (!haccp.CriaGuias())
        return false;
    // An entry that cannot be written fails the creation: a study never lacks what was chosen.
    for (int iGuia = 1; iGuia <= tc::kGuias; ++iGuia)
        for (const QString& sItem : def.guias.value(iGuia))
            if (!haccp.SalvaGuiaItem(sItem, iGuia))
                return false;
    // With bFrequencia and bRisco set but not bSeveridade, categories 1 and 3 are written, then
    // the matrix.
    const std::pair<int, bool> vCategorias[] = {{1, bFrequencia}, {2, bSeveridade}, {3, bRisco}};
    for (const auto& [iCampo, bUsado] : vCategorias)
        if (bUsado && !mod_EscritaEstudo::SalvaCategoriasDoTipo(haccp, def, iCampo))
            return false;
    // Without risk there is no matrix to write, and that counts as success.
    return !bRisco || mod_EscritaEstudo::SalvaMatriz(haccp, def);
}

} // namespace

bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo) {
    cls_HACCP* haccp = gEstudo ? gEstudo->Estudo_HACCP.get() : nullptr;
    return mod_EscritaEstudo::EscreveEstudo([&] {
        return haccp && EscreveEstudo(*haccp, def, bFrequencia, bSeveridade, bRisco, Tipo);
    });
}

QList<mod_Metodologia::TemplateGuias> CarregaTemplates() {
    return mod_Metodologia::CarregaTemplates(kChaveMetodologia);
}

QList<QStringList> CarregaGuiasTemplate(const QString& sChaveTemplate) {
    return mod_Metodologia::CarregaGuiasTemplate(sChaveTemplate, TiposDefaultGuias());
}

QString CriaGuiaTemplate(const QString& sDescricao) {
    return mod_Metodologia::CriaGuiaTemplate(kChaveMetodologia, sDescricao);
}

bool SalvaGuiasTemplate(const QString& sChaveTemplate, const QList<QStringList>& vListas) {
    QList<QStringList> vQuatro = vListas;
    // Makes the count match the four kinds: two lists gain two empty ones, and a fifth is dropped.
    vQuatro.resize(tc::kGuias);
    return mod_Metodologia::SalvaGuiasTemplate(sChaveTemplate, vQuatro, TiposDefaultGuias());
}

bool SalvaDefaultGuias(const QStringList& vLista, const QString& sTipo,
                       const QString& sChaveTemplate) {
    return mod_Metodologia::SalvaDefaultGuias(vLista, sTipo, sChaveTemplate);
}

} // namespace mod_HACCP
