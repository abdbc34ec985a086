/*
 * Answers the methodology calls for Check-List studies by passing them to mod_CHECKLIST or to the
 * field table. The one setting handled here, the use of the results sheet, is read from the
 * study's database at each question and so changes the default widths at once. Template values
 * leave as two parallel lists and are joined again by position on saving.
 */
#include "methodologies/whatif_checklist/cls_CheckList.h"

#include "data/cls_Estudo.h"
#include "methodologies/whatif_checklist/TipoCampoCheckList.h"
#include "methodologies/whatif_checklist/mod_CHECKLIST.h"

namespace tcl = TipoCampoCheckList;

QString cls_CheckList::RetornaPkeyTipoCampo(int TipoCampo) const {
    return tcl::Chave(TipoCampo);
}

const TabelaTipoCampo* cls_CheckList::TabelaCampos() const {
    return &tcl::Tabela();
}

bool cls_CheckList::UtilizarResultados() {
    cls_Database* db = Db();
    return db && db->GetField(QStringLiteral("sett_value"), QStringLiteral("Setting"),
                              QStringLiteral("sett_pkey = '02'")) == QLatin1String("1");
}

bool cls_CheckList::SetUtilizarResultados(bool bUtilizar) {
    cls_Database* db = Db();
    // An update only: row "02" must already exist in Setting for the option to be kept.
    return db &&
           db->sqlExec(QStringLiteral("UPDATE Setting SET sett_value = ? WHERE sett_pkey = '02'"),
                       {bUtilizar ? QStringLiteral("1") : QStringLiteral("0")});
}

int cls_CheckList::RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha) {
    return LarguraPadrao(sTipoCampo, iPlanilha);
}

int cls_CheckList::LarguraPadrao(const QString& sTipoCampo, int iPlanilha) {
    // The setting is tested last, so the database is read only for a results column on sheet 1.
    // With the option on, "esco0507" gives 0 there instead of 2000; on sheet 2 it keeps 2000.
    if (iPlanilha == 1 &&
        (sTipoCampo.compare(tcl::Chave(tcl::Resultado1), Qt::CaseInsensitive) == 0 ||
         sTipoCampo.compare(tcl::Chave(tcl::Resultado2), Qt::CaseInsensitive) == 0) &&
        UtilizarResultados())
        return 0;
    return tcl::Tabela().LarguraPadrao(sTipoCampo, iPlanilha);
}

// The three unnamed flags, for frequency, severity and risk, are ignored because Check-List has
// none of these.
bool cls_CheckList::CriaEstudo(const DefinicaoEstudo& def, bool, bool, bool, int Tipo) {
    return mod_CHECKLIST::CriaEstudo(def, Tipo);
}

QList<cls_Metodologia::TemplateGuias> cls_CheckList::CarregaTemplates() {
    QList<TemplateGuias> vTemplates;
    for (const auto& t : mod_CHECKLIST::CarregaTemplates())
        vTemplates.append({t.descricao, t.chave});
    return vTemplates;
}

QList<QStringList> cls_CheckList::CarregaGuiasTemplate(const QString& sChaveTemplate) {
    QStringList vValores, vDescricoes;
    for (const auto& c : mod_CHECKLIST::CarregaConformidadesTemplate(sChaveTemplate)) {
        vValores << c.valor;
        vDescricoes << c.descricao;
    }
    return {vValores, vDescricoes};
}

QString cls_CheckList::CriaGuiaTemplate(const QString& sDescricao) {
    return mod_CHECKLIST::CriaConformidadeTemplate(sDescricao);
}

bool cls_CheckList::SalvaGuiasTemplate(const QString& sChaveTemplate,
                                       const QList<QStringList>& vListas) {
    // A missing list reads as empty instead of failing, so an empty vListas passes on no values at
    // all.
    const QStringList vValores = vListas.value(0);
    const QStringList vDescricoes = vListas.value(1);
    QList<mod_CHECKLIST::Conformidade> vLista;
    // The codes set the length: with codes A and B and a single description, B is saved with a
    // blank one, and descriptions beyond the last code are dropped.
    for (int i = 0; i < vValores.size(); ++i)
        vLista.append({vValores[i], vDescricoes.value(i)});
    return mod_CHECKLIST::SalvaConformidadesTemplate(sChaveTemplate, vLista);
}
