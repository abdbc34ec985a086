/*
 * Turns a study definition into the rows of a new FMEA study and offers the guide-template calls
 * bound to the FMEA methodology key. CriaEstudo passes the steps of the local EscreveEstudo to the
 * shared study writer as one callback, and a False from any step ends the sequence there. The
 * study and its columns come first, because the field types they report decide which of the later
 * parts are written.
 */
#include "methodologies/fmea/mod_FMEA.h"

#include "data/CStr.h"
#include "data/cls_Estudo.h"
#include "methodologies/EscritaEstudo.h"
#include "methodologies/fmea/TipoCampoFMEA.h"
#include "methodologies/fmea/cls_FMEA.h"

#include <QSet>

namespace mod_FMEA {

namespace {

// The study writer's steps after the transaction began; False at the first refused write.
bool EscreveEstudo(cls_FMEA& fmea, const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade,
                   bool bRisco, int Tipo) {
    QStringList vTipos;
    if (!mod_EscritaEstudo::SalvaEstudoECampos(fmea, def, Tipo, vTipos))
        return false;
    QSet<int> vEscritos; // the field types written
    for (const QString& sTipo : vTipos)
        vEscritos.insert(TipoCampoFMEA::Tabela().TipoDaChave(sTipo));
    if (!fmea.CriaGuias())
        return false;

    // The events entries go wherever the bank exists, a guide template chosen or not.
    if (vEscritos.contains(TipoCampoFMEA::Eventos))
        for (const QString& sItem : def.guias.value(kGuiaEventos))
            if (!fmea.SalvaGuiaItem(sItem, kGuiaEventos))
                return false;

    // A study without a chosen template skips the copy and still succeeds. Only the last two
    // characters are passed on, the length of a library template key: a text ending in "07" gives
    // "07".
    if (vEscritos.contains(TipoCampoFMEA::ModosFalha) &&
        !TrimEspacos(def.modosFalhaTemplate).isEmpty() &&
        !fmea.SalvaModosFalha(def.modosFalhaTemplate.right(2)))
        return false;

    // Category 4 follows the columns really written, while 1 to 3 follow the caller's flags.
    const std::pair<int, bool> vCategorias[] = {
        {4, vEscritos.contains(TipoCampoFMEA::CategoriaFalha)},
        {1, bFrequencia},
        {2, bSeveridade},
        {3, bRisco}};
    for (const auto& [iCampo, bUsado] : vCategorias)
        if (bUsado && !mod_EscritaEstudo::SalvaCategoriasDoTipo(fmea, def, iCampo))
            return false;
    return !bRisco || mod_EscritaEstudo::SalvaMatriz(fmea, def);
}

} // namespace

bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo) {
    // Without an open study this stays null, and the callback then returns False instead of
    // touching it.
    cls_FMEA* fmea = gEstudo ? gEstudo->Estudo_FMEA.get() : nullptr;
    return mod_EscritaEstudo::EscreveEstudo(
        [&] { return fmea && EscreveEstudo(*fmea, def, bFrequencia, bSeveridade, bRisco, Tipo); });
}

void VerificaCategoriaFalhaSelecionada(const QList<DefinicaoEstudo::Campo>& vCampos,
                                       bool& bCategoriaFalha) {
    const QString sTipo = TipoCampoFMEA::Tabela().Chave(TipoCampoFMEA::CategoriaFalha);
    for (const DefinicaoEstudo::Campo& campo : vCampos)
        if (campo.tipo == sTipo)
            bCategoriaFalha = campo.utilizado;
}

// ---- FMEA guide templates ----

QList<mod_Metodologia::TemplateGuias> CarregaTemplates() {
    return mod_Metodologia::CarregaTemplates(kChaveMetodologia);
}

QStringList CarregaGuiasTemplate(const QString& sChaveTemplate) {
    // One list type is asked for, so the entries are list 0; value(0) gives an empty list when
    // nothing came back.
    return mod_Metodologia::CarregaGuiasTemplate(sChaveTemplate, {kDeguEventos}).value(0);
}

QString CriaGuiaTemplate(const QString& sDescricao) {
    return mod_Metodologia::CriaGuiaTemplate(kChaveMetodologia, sDescricao);
}

} // namespace mod_FMEA
