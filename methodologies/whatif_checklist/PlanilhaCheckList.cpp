#include "methodologies/whatif_checklist/PlanilhaCheckList.h"

#include "data/cls_Estudo.h"
#include "methodologies/whatif_checklist/TipoCampoCheckList.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "methodologies/whatif_checklist/mod_CHECKLIST.h"

namespace tc = TipoCampoCheckList;

TabelaPlanilha TabelaPlanilhaCheckList() {
    using C = ColunaPlanilha;
    const TabelaTipoCampo& t = tc::Tabela();
    TabelaPlanilha tabela;
    tabela.tipoNumero = tc::Chave(tc::Numero);
    tabela.colunas = {
        {tc::Chave(tc::Conformidade), C::Lista, t.LarguraPadrao(tc::Chave(tc::Conformidade), 1)},
        {tc::Chave(tc::Resultado1), C::Texto, 2000, false, true,
         t.LarguraPadrao(tc::Chave(tc::Resultado1), 2)},
        {tc::Chave(tc::Resultado2), C::Texto, 2000, false, true,
         t.LarguraPadrao(tc::Chave(tc::Resultado2), 2)},
    };
    // Fields 2 and 6 only when the study has them; the columns after an absent one shift left.
    tabela.resultados = {
        {{tc::Chave(tc::Texto1)}, false, t.LarguraPadrao(tc::Chave(tc::Texto1), 2)},
        {{tc::Chave(tc::Texto4)}, false, t.LarguraPadrao(tc::Chave(tc::Texto4), 2)},
    };
    // A deleted item's row is merged and its number cell left empty.
    tabela.numeroDoExcluido = false;
    return tabela;
}

PlanilhaCheckList::PlanilhaCheckList() : PlanilhaPadrao(TabelaPlanilhaCheckList()) {}

QStringList PlanilhaCheckList::ValoresLista(const QString& sTipo, const QString& sChaveColuna) {
    if (sTipo.compare(tc::Chave(tc::Conformidade), Qt::CaseInsensitive) == 0)
        return mod_CHECKLIST::CarregaValoresConformidade();
    return PlanilhaPadrao::ValoresLista(sTipo, sChaveColuna);
}

bool PlanilhaCheckList::OcultaNosItens(const ColunaPlanilha& coluna) {
    cls_CheckList* checkList = gEstudo ? gEstudo->Estudo_CHECKLIST.get() : nullptr;
    return coluna.somenteResultados && checkList && checkList->UtilizarResultados();
}
