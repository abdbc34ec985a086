/*
 * Implements the FMEA methodology object: field keys, widths and hints come from the TipoCampoFMEA
 * table, study and template creation go to mod_FMEA, and guide, category and failure-mode writes
 * are done here. Column keys pass between these writes through members: GuardaChaveCampo or a
 * setter stores them, then CriaGuias and SalvaCategorias use them. Those two therefore need the
 * keys stored first on the same object, while SalvaGuiaItem looks its column up in the open study.
 */
#include "methodologies/fmea/cls_FMEA.h"

#include "data/CStr.h"
#include "data/ModelsDatabase.h"
#include "data/RuntimeError.h"
#include "data/cls_Estudo.h"
#include "methodologies/EscritaEstudo.h"
#include "methodologies/fmea/TipoCampoFMEA.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "platform/db/Recordset.h"

namespace mm = mod_Metodologia;

QString cls_FMEA::RetornaPkeyTipoCampo(int TipoCampo) const {
    return TipoCampoFMEA::Tabela().Chave(TipoCampo);
}

QString cls_FMEA::RetornaDescTipoCampo(const QString& TipoCampo) {
    return TipoCampoFMEA::Tabela().Dica(TipoCampo);
}

int cls_FMEA::RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha) {
    return TipoCampoFMEA::Tabela().LarguraPadrao(sTipoCampo, iPlanilha);
}

const TabelaTipoCampo* cls_FMEA::TabelaCampos() const {
    return &TipoCampoFMEA::Tabela();
}

CamposRisco cls_FMEA::CamposDeRisco() const {
    return CamposRiscoDaMetodologia(4);
}

// Pairs each field type that later writes need with the member that keeps its key. Other types
// match no pair and are ignored, so a new kept key needs only a new line in the table.
void cls_FMEA::GuardaChaveCampo(int iTipo, const QString& sChave) {
    const std::pair<int, QString cls_FMEA::*> kChavesGuardadas[] = {
        {TipoCampoFMEA::ModosFalha, &cls_FMEA::sPkeyCampoModosDeFalha},
        {TipoCampoFMEA::CategoriaFalha, &cls_FMEA::sPkeyCampoCategoriaFalha},
        {TipoCampoFMEA::Eventos, &cls_FMEA::sPkeyCampoEventosConsequencias},
    };
    for (const auto& [iGuardado, pChave] : kChavesGuardadas)
        if (iGuardado == iTipo)
            this->*pChave = sChave;
}

// Each entry joins a column key, the bank's suffix and title, and the member that keeps the new
// bank's key. The events bank keeps none, because SalvaGuiaItem rebuilds it from the column key;
// its "1" here and the one there must stay equal.
bool cls_FMEA::CriaGuias() {
    cls_Database* db = Db();
    return db &&
           mod_EscritaEstudo::CriaGuias(
               *db,
               {{sPkeyCampoModosDeFalha, "1", "Modos de Falha", &sPkeyGuiaModosDeFalha},
                {sPkeyCampoCategoriaFalha, "1", "Categoria da Falha", &sPkeyGuiaCategoriaFalha},
                {sPkeyCampoEventosConsequencias, "1", "Banco de Eventos / Efeitos / Conseqüências",
                 nullptr}});
}

bool cls_FMEA::SalvaGuiaItem(const QString& sDescri, int TipoGuia) {
    cls_Database* db = Db();
    if (!db || TipoGuia != mod_FMEA::kGuiaEventos)
        return false;
    // The bank's key is the column's key followed by "1": a column "X" has the bank "X1". Without
    // the empty test, a study lacking the events column would write to a bank called just "1".
    const QString sColuna = RetornaPkeyCampo(TipoCampoFMEA::Eventos);
    return !sColuna.isEmpty() && mm::SalvaGuiaItem(*db, sColuna + "1", sDescri);
}

bool cls_FMEA::SalvaCategorias(const QString& sCategoria, const QString& sDenominacao,
                               const QString& sDescricao, int Campo) {
    // The shared categories are left to the base class; only column 4 is FMEA's own, and it relies
    // on the key kept in sPkeyCampoCategoriaFalha.
    if (Campo != 4)
        return cls_Metodologia::SalvaCategorias(sCategoria, sDenominacao, sDescricao, Campo);
    return SalvaCategoriaNaColuna(sPkeyCampoCategoriaFalha, sCategoria, sDenominacao, sDescricao);
}

namespace {

// Copies the library rows of one query into a study table, column by column as listed.
// False when the read or an insert failed; the data layer has shown why.
bool CopiaLinhas(cls_Database& modelos, cls_Database& estudo, const QString& sConsulta,
                 const QString& sChave, const QString& sTabela, const QStringList& vColunas,
                 int& iLinhas) {
    // Counts the rows inserted, so that the caller can tell an empty result from a copied one;
    // both return true.
    iLinhas = 0;
    Recordset rst;
    const bool bAchou = modelos.OpenRst(rst, sConsulta, {sChave});
    // The order of the two tests matters: a missing recordset means the read failed, while a
    // recordset without a match is just an empty result and counts as success.
    if (!rst)
        return false;
    if (!bAchou)
        return true;
    // One placeholder per column: the three template columns give "VALUES (?,?,?)". Values are
    // bound in the order of vColunas, so that list fixes both the names and the values.
    QStringList vMarcas;
    for (int i = 0; i < vColunas.size(); ++i)
        vMarcas << QStringLiteral("?");
    const QString sInsert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(sTabela, vColunas.join(','), vMarcas.join(','));
    for (; !rst->eof(); rst->moveNext()) {
        QVariantList vValores;
        for (const QString& sColuna : vColunas) {
            const QVariant v = rst->value(sColuna);
            // Booleans are bound as the numbers 1 and 0; other values pass unchanged.
            vValores << (v.typeId() == QMetaType::Bool ? QVariant(v.toBool() ? 1 : 0) : v);
        }
        // Stops at the first refused row. Rows already inserted are not removed here; undoing them
        // is left to the caller's transaction.
        if (!estudo.sqlExec(sInsert, vValores)) {
            rst->close();
            return false;
        }
        ++iLinhas;
    }
    rst->close();
    return true;
}

} // namespace

bool cls_FMEA::SalvaModosFalha(const QString& sPkeyTemplate) {
    cls_Database* db = Db();
    cls_Database* modelos = ModelsDatabase();
    if (!db || !modelos)
        return false;
    // The lambda's result decides the transaction: false from any copy undoes the delete as well,
    // so the study keeps its earlier copy.
    return mm::EmTransacao(*db, [&] {
        // The relations take the items and modes of an earlier copy with the template row.
        db->sqlExec("DELETE FROM ModosFalha_Template WHERE mote_pkey = ?", {sPkeyTemplate});
        int iTemplates = 0;
        // Shared by the item and mode copies and never tested, since a template without items, or
        // items without modes, is still a valid copy.
        int iLinhas = 0;
        // Parents go in before children: template, then items, then modes, because the rows refer
        // to each other by key. The && chain stops at the first failure. A key the library lacks
        // copies 0 rows without an error, so the test for exactly 1 template is what turns it into
        // a failure.
        return CopiaLinhas(*modelos, *db, "SELECT * FROM ModosFalha_Template WHERE mote_pkey = ?",
                           sPkeyTemplate, "ModosFalha_Template",
                           {"mote_pkey", "mote_desc", "mote_padrao"}, iTemplates) &&
               iTemplates == 1 &&
               CopiaLinhas(*modelos, *db,
                           "SELECT * FROM ModosFalha_Equipamento WHERE moeq_mote_fkey = ? "
                           "ORDER BY moeq_pkey",
                           sPkeyTemplate, "ModosFalha_Equipamento",
                           {"moeq_pkey", "moeq_mote_fkey", "moeq_Sequen", "moeq_Desc"}, iLinhas) &&
               // One read for the modes of every item of the template.
               CopiaLinhas(*modelos, *db,
                           "SELECT ModosFalha.* FROM ModosFalha INNER JOIN ModosFalha_Equipamento "
                           "ON ModosFalha.mofa_moeq_fkey = ModosFalha_Equipamento.moeq_pkey "
                           "WHERE ModosFalha_Equipamento.moeq_mote_fkey = ? "
                           "ORDER BY ModosFalha.mofa_moeq_fkey, ModosFalha.mofa_Sequen",
                           sPkeyTemplate, "ModosFalha",
                           {"mofa_pkey", "mofa_moeq_fkey", "mofa_sequen", "mofa_desc"}, iLinhas);
    });
}

bool cls_FMEA::CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade,
                          bool bRisco, int Tipo) {
    return mod_FMEA::CriaEstudo(def, bFrequencia, bSeveridade, bRisco, Tipo);
}

QList<cls_Metodologia::TemplateGuias> cls_FMEA::CarregaTemplates() {
    return mod_FMEA::CarregaTemplates();
}

QList<QStringList> cls_FMEA::CarregaGuiasTemplate(const QString& sChaveTemplate) {
    return {mod_FMEA::CarregaGuiasTemplate(sChaveTemplate)};
}

QString cls_FMEA::CriaGuiaTemplate(const QString& sDescricao) {
    return mod_FMEA::CriaGuiaTemplate(sDescricao);
}

// Only the first list is stored, under the events kind. With an empty vListas, value(0) yields an
// empty list instead of reading out of range.
bool cls_FMEA::SalvaGuiasTemplate(const QString& sChaveTemplate,
                                  const QList<QStringList>& vListas) {
    return mod_Metodologia::SalvaGuiasTemplate(sChaveTemplate, {vListas.value(0)},
                                               {mod_FMEA::kDeguEventos});
}
