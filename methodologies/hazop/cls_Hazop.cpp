/*
 * Ties the common methodology interface to HAZOP's field table, guide banks and templates. While a
 * study is written through this object, the order matters: GuardaChaveCampo keeps the column keys,
 * CriaGuias uses them and receives the bank keys, and SalvaGuiaItem adds entries under those bank
 * keys. CriaEstudo and the template methods go to mod_Hazop instead and do not touch the kept
 * keys.
 */
#include "methodologies/hazop/cls_Hazop.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/RuntimeError.h"
#include "data/cls_Estudo.h"
#include "methodologies/EscritaEstudo.h"
#include "methodologies/TabelaTipoCampo.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/mod_Hazop.h"
#include "platform/db/Connection.h"

namespace mm = mod_Metodologia;

const TabelaTipoCampo* cls_Hazop::TabelaCampos() const {
    return &TipoCampoHazop::Tabela();
}

CamposRisco cls_Hazop::CamposDeRisco() const {
    return CamposRiscoDaMetodologia(1);
}

// Only the three columns that own guide banks are kept: type 4 sets PkeyCampoCausas, while type 9
// matches no row and is ignored. A second call for the same type replaces the key.
void cls_Hazop::GuardaChaveCampo(int iTipo, const QString& sChave) {
    // The keys the later writes of this creation refer to.
    const std::pair<int, QString cls_Hazop::*> kChavesGuardadas[] = {
        {TipoCampoHazop::Causas, &cls_Hazop::PkeyCampoCausas},
        {TipoCampoHazop::DesvioPerigo, &cls_Hazop::PkeyCampoDesvioPerigo},
        {TipoCampoHazop::Eventos, &cls_Hazop::PkeyCampoEventos},
    };
    for (const auto& [iGuardado, pChave] : kChavesGuardadas)
        if (iGuardado == iTipo)
            this->*pChave = sChave;
}

// The deviation column owns two banks, told apart by the numbers 1 and 2. frmEstudoGuias and
// frmGuias build a bank's key from the column key and this number, so the numbers must stay the
// same in all three places. The addresses let the call hand back the new bank keys.
bool cls_Hazop::CriaGuias() {
    cls_Database* db = Db();
    return db &&
           mod_EscritaEstudo::CriaGuias(
               *db, {{PkeyCampoCausas, "1", "Banco de Causas", &PkeyGuiaCausas},
                     {PkeyCampoEventos, "1", "Banco de Eventos e Consequências", &PkeyGuiaEventos},
                     {PkeyCampoDesvioPerigo, "1", "Parametro", &PkeyGuiaParametro},
                     {PkeyCampoDesvioPerigo, "2", "PalavraGuia", &PkeyGuiaPalavraGuia}});
}

bool cls_Hazop::SalvaGuiaItem(const QString& sDescri, int TipoGuia) {
    cls_Database* db = Db();
    if (!db)
        return false;
    // The keys are the ones CriaGuias left in this same object, so it has to run first. A TipoGuia
    // outside the four passes on an empty key.
    const QString sChaveGuia = TipoGuia == mod_Hazop::GuiaPalavraGuia ? PkeyGuiaPalavraGuia
                               : TipoGuia == mod_Hazop::GuiaParametro ? PkeyGuiaParametro
                               : TipoGuia == mod_Hazop::GuiaCausas    ? PkeyGuiaCausas
                               : TipoGuia == mod_Hazop::GuiaEventos   ? PkeyGuiaEventos
                                                                      : QString();
    return mm::SalvaGuiaItem(*db, sChaveGuia, sDescri);
}

QString cls_Hazop::RetornaPkeyTipoCampo(int TipoCampo) const {
    return TipoCampoHazop::Chave(TipoCampo);
}

QString cls_Hazop::RetornaDescTipoCampo(const QString& TipoCampo) {
    return TipoCampoHazop::Dica(TipoCampo);
}

bool cls_Hazop::SalvaGuiaDesvioPerigo(const QString& sPkeyItem, const QString& sPkeyEstudoColuna,
                                      const QString& sDescParametro,
                                      const QString& sDescPalavraGuia) {
    cls_Database* db = Db();
    if (!db)
        return false;
    // Item key followed by column key, in that order, is also the key of the cell's content row:
    // item "A1" and column "B2" give "A1B2". PlanilhaHazop::PreparaCarga relies on this when it
    // joins the two tables.
    const QString sChave = sPkeyItem + sPkeyEstudoColuna;
    // Deleting before inserting serves both a first save and a change, and leaves one row per
    // cell. The transaction holds the two together, so that a failed insert does not cost the cell
    // its former pair.
    return mm::EmTransacao(*db, [&] {
        db->sqlExec("delete from GuiaDesvioPerigo where gudp_pkey = ?", {sChave});
        Cls_Record& rec = db->Record;
        rec.AddNew("GuiaDesvioPerigo");
        rec.Fd("gudp_Pkey", sChave, tcTexto, 1, false);
        rec.Fd("gudp_itco_fkey", sChave, tcTexto, 1, false);
        rec.Fd("gudp_guia_parametro", TrimEspacos(sDescParametro), tcTexto, 1, false);
        rec.Fd("gudp_guia_Palavraguia", TrimEspacos(sDescPalavraGuia), tcTexto, 1, false);
        rec.CreateSQL();
        return db->sqlExec(rec.Sql());
    });
}

bool cls_Hazop::CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade,
                           bool bRisco, int Tipo) {
    return mod_Hazop::CriaEstudo(def, bFrequencia, bSeveridade, bRisco, Tipo);
}

QList<cls_Metodologia::TemplateGuias> cls_Hazop::CarregaTemplates() {
    return mod_Hazop::CarregaTemplates();
}

QList<QStringList> cls_Hazop::CarregaGuiasTemplate(const QString& sChaveTemplate) {
    const GuiasHazop g = mod_Hazop::CarregaGuiasTemplate(sChaveTemplate);
    // The position is the only label the lists have: parameters, guide words, causes, events.
    // SalvaGuiasTemplate and the table in frmCadGuias count on the same order.
    return {g.parametros, g.palavrasGuia, g.causas, g.eventos};
}

QString cls_Hazop::CriaGuiaTemplate(const QString& sDescricao) {
    return mod_Hazop::CriaGuiaTemplate(sDescricao);
}

bool cls_Hazop::SalvaGuiasTemplate(const QString& sChaveTemplate,
                                   const QList<QStringList>& vListas) {
    // value() gives an empty list for a missing position, so two lists alone would pass causes and
    // events on as empty rather than read past the end.
    return mod_Hazop::SalvaGuiasTemplate(
        sChaveTemplate, {vListas.value(0), vListas.value(1), vListas.value(2), vListas.value(3)});
}
