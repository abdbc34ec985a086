#include "methodologies/hazop/mod_Hazop.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/RuntimeError.h"
#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "platform/db/Connection.h"

#include <QSet>

#include <exception>

namespace mod_Hazop {

namespace {

// The study writer's steps after the transaction began; False at the first refused write.
bool EscreveEstudo(cls_Hazop& hazop, const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade,
                   bool bRisco, int Tipo) {
    if (!gEstudo->SalvaDadosEstudo(def.empresa, def.planta, def.descricao, Tipo))
        return false;

    QSet<int> vEscritos; // the field types written
    for (const DefinicaoEstudo::Campo& campo : def.campos) {
        if (!campo.utilizado)
            continue;
        const QString sTipo = campo.tipo.right(8);
        if (!hazop.SalvaCampos(campo.descricao, sTipo))
            return false;
        vEscritos.insert(TipoCampoHazop::TipoDaChave(sTipo));
    }
    const bool bDesvio = vEscritos.contains(TipoCampoHazop::DesvioPerigo);
    const bool bCausas = vEscritos.contains(TipoCampoHazop::Causas);
    const bool bEventos = vEscritos.contains(TipoCampoHazop::Eventos);

    if ((bDesvio || bCausas || bEventos) && !hazop.CriaGuias())
        return false;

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

    const std::pair<int, bool> vCategorias[] = {{1, bFrequencia}, {2, bSeveridade}, {3, bRisco}};
    for (const auto& [iCampo, bUsado] : vCategorias) {
        if (!bUsado)
            continue;
        for (const DefinicaoEstudo::Categoria& cat : def.categorias.value(iCampo)) {
            if (TrimEspacos(cat.codigo).isEmpty())
                continue;
            if (!hazop.SalvaCategorias(cat.codigo, cat.denominacao, cat.descricao, iCampo))
                return false;
        }
    }

    if (bRisco) {
        for (int r = 0; r < def.matrizFrequencias.size(); ++r) {
            const QStringList vLinha = def.matrizRiscos.value(r);
            for (int c = 0; c < def.matrizSeveridades.size(); ++c)
                if (!hazop.SalvaMatrizRisco(def.matrizFrequencias[r], def.matrizSeveridades[c],
                                            vLinha.value(c)))
                    return false;
        }
    }
    return true;
}

} // namespace

bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo) {
    if (!gEstudo || !gEstudo->Database || !gEstudo->Estudo_HAZOP) {
        ReportError(-100, QString());
        return false;
    }
    cls_Database& db = *gEstudo->Database;
    if (!db.SetTransation(1)) {
        ReportError(-100, db.Connection().lastError());
        return false;
    }
    QString sErro;
    bool bOk = false;
    try {
        bOk = EscreveEstudo(*gEstudo->Estudo_HAZOP, def, bFrequencia, bSeveridade, bRisco, Tipo);
    } catch (const RuntimeError& e) {
        sErro = e.Description;
    } catch (const std::exception& e) {
        sErro = QString::fromUtf8(e.what());
    }
    if (bOk && db.SetTransation(2))
        return true;
    db.SetTransation(3);
    ReportError(-100, sErro);
    return false;
}

} // namespace mod_Hazop
