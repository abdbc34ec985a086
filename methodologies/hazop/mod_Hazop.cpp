/*
 * Writes the definition of a new HAZOP study as a chain of steps that stops at the first failure.
 * CriaEstudo hands the chain to the shared study writer as a callback, and the callback's result
 * tells it whether the steps succeeded. The order matters: the columns written first decide which
 * guide banks follow.
 */
#include "methodologies/hazop/mod_Hazop.h"

#include "data/CStr.h"
#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/EscritaEstudo.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/cls_Hazop.h"

#include <QSet>

namespace mod_Hazop {

namespace {

// The study writer's steps after the transaction began; False at the first refused write.
bool EscreveEstudo(cls_Hazop& hazop, const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade,
                   bool bRisco, int Tipo) {
    QStringList vTipos;
    if (!mod_EscritaEstudo::SalvaEstudoECampos(hazop, def, Tipo, vTipos))
        return false;
    QSet<int> vEscritos; // the field types written
    // Works from the columns actually written, so a column left out gets no guides.
    for (const QString& sTipo : vTipos)
        vEscritos.insert(TipoCampoHazop::TipoDaChave(sTipo));
    const bool bDesvio = vEscritos.contains(TipoCampoHazop::DesvioPerigo);
    const bool bCausas = vEscritos.contains(TipoCampoHazop::Causas);
    const bool bEventos = vEscritos.contains(TipoCampoHazop::Eventos);

    if ((bDesvio || bCausas || bEventos) && !hazop.CriaGuias())
        return false;

    // The deviation column feeds two banks, the other two columns one each.
    QList<int> vBancos;
    if (bDesvio)
        vBancos << GuiaPalavraGuia << GuiaParametro;
    if (bCausas)
        vBancos << GuiaCausas;
    if (bEventos)
        vBancos << GuiaEventos;
    for (int iBanco : vBancos)
        for (const QString& sItem : def.guias.value(iBanco))
            if (!hazop.SalvaGuiaItem(sItem, iBanco))
                return false;

    // Pairs each category number with the flag that says its column is used.
    const std::pair<int, bool> vCategorias[] = {{1, bFrequencia}, {2, bSeveridade}, {3, bRisco}};
    for (const auto& [iCampo, bUsado] : vCategorias)
        if (bUsado && !mod_EscritaEstudo::SalvaCategoriasDoTipo(hazop, def, iCampo))
            return false;
    // Without a risk column there is no matrix to write, and that counts as success.
    return !bRisco || mod_EscritaEstudo::SalvaMatriz(hazop, def);
}

} // namespace

bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo) {
    cls_Hazop* hazop = gEstudo ? gEstudo->Estudo_HAZOP.get() : nullptr;
    return mod_EscritaEstudo::EscreveEstudo([&] {
        // A missing study yields False here, like a refused write.
        return hazop && EscreveEstudo(*hazop, def, bFrequencia, bSeveridade, bRisco, Tipo);
    });
}

} // namespace mod_Hazop
