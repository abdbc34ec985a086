/*
 * Describes the HACCP worksheet to the common sheet class, which receives the column table on
 * construction, and adds a click action to the PCC column.
 */
#include "methodologies/haccp/PlanilhaHACCP.h"

#include "gridcontrol/Celvix.h"
#include "methodologies/haccp/TipoCampoHACCP.h"

namespace tc = TipoCampoHACCP;

TabelaPlanilha TabelaPlanilhaHACCP() {
    using C = ColunaPlanilha;
    const TabelaTipoCampo& t = tc::Tabela();
    TabelaPlanilha tabela;
    tabela.tipoNumero = t.Chave(tc::Numero);
    tabela.colunas = {
        {t.Chave(tc::PCC), C::Nenhum, 550, true},
        {t.Chave(tc::Frequencia), C::Lista, 550, true},
        {t.Chave(tc::Severidade), C::Lista, 550, true},
        {t.Chave(tc::Risco), C::Nenhum, 550, true},
        {t.Chave(tc::Resultado1), C::Texto, 2000, false, true,
         t.LarguraPadrao(t.Chave(tc::Resultado1), 2)},
        {t.Chave(tc::Resultado2), C::Texto, 2000, false, true,
         t.LarguraPadrao(t.Chave(tc::Resultado2), 2)},
    };
    // The reference columns the study has.
    tabela.resultados = {
        {{t.Chave(tc::Etapa)}, 1700},
        {{t.Chave(tc::Medidas)}, 3500},
        {{t.Chave(tc::PCC)}, 550},
    };
    return tabela;
}

PlanilhaHACCP::PlanilhaHACCP() : PlanilhaPadrao(TabelaPlanilhaHACCP()) {}

// One function shared by every HACCP sheet. It is returned by reference so that it can be assigned
// from outside, and while it is empty ClicaCelula handles no click.
std::function<bool()>& PlanilhaHACCP::DefinePCCNaCelula() {
    static std::function<bool()> define;
    return define;
}

bool PlanilhaHACCP::ClicaCelula(CelvixLib::Celvix& flx, int iRow, int iCol) {
    if (!DefinePCCNaCelula() || iRow < 1 || iRow >= flx.jvk_Rows() || iCol < 1)
        return false;
    // Row 0 holds each column's type key as a hidden value, so the PCC column is found wherever it
    // stands.
    if (tc::Tabela().TipoDaChave(flx.jvk_GetHideValue2(0, iCol).trimmed()) != tc::PCC)
        return false;
    return DefinePCCNaCelula()();
}
