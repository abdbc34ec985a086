/*
 * Carries out the shared steps of writing a new study: the study row and its columns, guide banks,
 * categories and risk matrix. EscreveEstudo checks the connection and wraps the caller's steps in
 * a transaction. The other functions stop at the first refused write and return False, leaving the
 * undoing of earlier writes to the transaction around them.
 */
#include "methodologies/EscritaEstudo.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/cls_Estudo.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/mod_Metodologia.h"

namespace mod_EscritaEstudo {

bool EscreveEstudo(const std::function<bool()>& passos) {
    if (!gEstudo || !gEstudo->Database || !gEstudo->Database->Connected()) {
        ReportError(-100, QString());
        return false;
    }
    return mod_Metodologia::EscreveEmTransacao(*gEstudo->Database, -100, passos);
}

// gEstudo is used without a test, so it must be set; EscreveEstudo has checked it when this runs
// among its steps.
bool SalvaEstudoECampos(cls_Metodologia& metodologia, const DefinicaoEstudo& def, int Tipo,
                        QStringList& vTipos) {
    if (!gEstudo->SalvaDadosEstudo(def.empresa, def.planta, def.descricao, Tipo))
        return false;
    for (const DefinicaoEstudo::Campo& campo : def.campos) {
        if (!campo.utilizado)
            continue;
        // A longer key loses its front, so "xesco0013" gives "esco0013"; one of 8 characters or
        // fewer is taken whole.
        const QString sTipo = campo.tipo.right(8);
        if (!metodologia.SalvaCampos(campo.descricao, sTipo))
            return false;
        vTipos << sTipo;
    }
    return true;
}

bool CriaGuias(cls_Database& db, const QList<BancoGuia>& vBancos) {
    return mod_Metodologia::EscreveEmTransacao(db, -8, [&] {
        for (const BancoGuia& banco : vBancos) {
            if (TrimEspacos(banco.sChaveColuna).isEmpty())
                continue;
            // Fresh for each bank, so a key never carries over from the one before.
            QString sChave;
            if (!mod_Metodologia::SalvaGuia(db, banco.sChaveColuna, banco.sSequen, banco.sDescricao,
                                            sChave))
                return false;
            // Keys are handed out as banks are made, so they count only if the whole call returns
            // True; a later refusal undoes banks whose keys were already given.
            if (banco.pChaveGuia)
                *banco.pChaveGuia = sChave;
        }
        return true;
    });
}

bool SalvaCategoriasDoTipo(cls_Metodologia& metodologia, const DefinicaoEstudo& def, int Campo) {
    // A kind absent from the map yields an empty list, so nothing is written and the result is
    // True.
    for (const DefinicaoEstudo::Categoria& cat : def.categorias.value(Campo)) {
        if (TrimEspacos(cat.codigo).isEmpty())
            continue;
        if (!metodologia.SalvaCategorias(cat.codigo, cat.denominacao, cat.descricao, Campo))
            return false;
    }
    return true;
}

bool SalvaMatriz(cls_Metodologia& metodologia, const DefinicaoEstudo& def) {
    for (int r = 0; r < def.matrizFrequencias.size(); ++r) {
        // value() gives an empty row or text where the risk grid is shorter than its headings, so
        // such cells are still written, with an empty risk code. Two frequencies and three
        // severities make six writes.
        const QStringList vLinha = def.matrizRiscos.value(r);
        for (int c = 0; c < def.matrizSeveridades.size(); ++c)
            if (!metodologia.SalvaMatrizRisco(def.matrizFrequencias[r], def.matrizSeveridades[c],
                                              vLinha.value(c)))
                return false;
    }
    return true;
}

} // namespace mod_EscritaEstudo
