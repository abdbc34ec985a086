/*
 * Builds the column table of the Check-List sheets and gives it to PlanilhaPadrao at construction.
 * Two answers are worked out only when asked, because they depend on the study: the codes offered
 * in the conformity list, and whether a results column is hidden among the items.
 */
#include "methodologies/whatif_checklist/PlanilhaCheckList.h"

#include "data/cls_Estudo.h"
#include "methodologies/whatif_checklist/TipoCampoCheckList.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "methodologies/whatif_checklist/mod_CHECKLIST.h"

namespace tcl = TipoCampoCheckList;

TabelaPlanilha TabelaPlanilhaCheckList() {
    using C = ColunaPlanilha;
    const TabelaTipoCampo& t = tcl::Tabela();
    TabelaPlanilha tabela;
    tabela.tipoNumero = tcl::Chave(tcl::Numero);
    // Conformity takes its sheet 1 width, 900; the two results columns take their sheet 2 widths,
    // 2000 and 1200.
    tabela.colunas = {
        {tcl::Chave(tcl::Conformidade), C::Lista,
         t.LarguraPadrao(tcl::Chave(tcl::Conformidade), 1)},
        {tcl::Chave(tcl::Resultado1), C::Texto, 2000, false, true,
         t.LarguraPadrao(tcl::Chave(tcl::Resultado1), 2)},
        {tcl::Chave(tcl::Resultado2), C::Texto, 2000, false, true,
         t.LarguraPadrao(tcl::Chave(tcl::Resultado2), 2)},
    };
    // Fields 2 and 6 when the study has them; the columns after an absent one shift left.
    tabela.resultados = {
        {{tcl::Chave(tcl::Texto1)}, t.LarguraPadrao(tcl::Chave(tcl::Texto1), 2)},
        {{tcl::Chave(tcl::Texto4)}, t.LarguraPadrao(tcl::Chave(tcl::Texto4), 2)},
    };
    // A deleted item's row is merged and its number cell left empty.
    tabela.numeroDoExcluido = false;
    return tabela;
}

PlanilhaCheckList::PlanilhaCheckList() : PlanilhaPadrao(TabelaPlanilhaCheckList()) {}

QStringList PlanilhaCheckList::ValoresLista(const QString& sTipo, const QString& sChaveColuna) {
    if (sTipo.compare(tcl::Chave(tcl::Conformidade), Qt::CaseInsensitive) == 0)
        return mod_CHECKLIST::CarregaValoresConformidade();
    return PlanilhaPadrao::ValoresLista(sTipo, sChaveColuna);
}

bool PlanilhaCheckList::OcultaNosItens(const ColunaPlanilha& coluna) {
    cls_CheckList* checkList = gEstudo ? gEstudo->Estudo_CHECKLIST.get() : nullptr;
    // The tests run from cheap to costly: the Setting row is read only for a results-only column
    // of an open Check-List study. Without a study the column stays visible.
    return coluna.somenteResultados && checkList && checkList->UtilizarResultados();
}
