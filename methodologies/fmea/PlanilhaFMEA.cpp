#include "methodologies/fmea/PlanilhaFMEA.h"

#include "methodologies/fmea/TipoCampoFMEA.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"

namespace tc = TipoCampoFMEA;

TabelaPlanilha TabelaPlanilhaFMEA() {
    using C = ColunaPlanilha;
    const TabelaTipoCampo& t = tc::Tabela();
    TabelaPlanilha tabela;
    tabela.tipoNumero = t.Chave(tc::Numero);
    tabela.colunas = {
        {t.Chave(tc::Frequencia), C::Lista, 550, true},
        {t.Chave(tc::Severidade), C::Lista, 550, true},
        {t.Chave(tc::Risco), C::Nenhum, 550, true},
        {t.Chave(tc::CategoriaFalha), C::Nenhum, 750},
        {t.Chave(tc::Acompanhamento1), C::Texto, 2000, false, true,
         t.LarguraPadrao(t.Chave(tc::Acompanhamento1), 2)},
        {t.Chave(tc::Acompanhamento2), C::Texto, 2000, false, true,
         t.LarguraPadrao(t.Chave(tc::Acompanhamento2), 2)},
    };
    // The component and the text the results sheet shows too: always a column each.
    tabela.resultados = {
        {{t.Chave(tc::Componente1)}, true, 1700},
        {{t.Chave(tc::Resultado)}, true, 3500},
    };
    return tabela;
}

PlanilhaFMEA::PlanilhaFMEA() : PlanilhaPadrao(TabelaPlanilhaFMEA()) {}

void PlanilhaFMEA::ContinuaItemAnterior(CelvixLib::Celvix& flxItem, int iRow) {
    mod_HazopPalavraGuia::CopiaItemAnterior(flxItem, iRow);
}
