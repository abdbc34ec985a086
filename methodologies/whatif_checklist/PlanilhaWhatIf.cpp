/*
 * Describes the What-If sheets as a column table and gives it to PlanilhaPadrao at construction;
 * nothing in it depends on the open study.
 */
#include "methodologies/whatif_checklist/PlanilhaWhatIf.h"

#include "methodologies/whatif_checklist/TipoCampoWhatIf.h"

namespace twi = TipoCampoWhatIf;

TabelaPlanilha TabelaPlanilhaWhatIf() {
    using C = ColunaPlanilha;
    const TabelaTipoCampo& t = twi::Tabela();
    TabelaPlanilha tabela;
    tabela.tipoNumero = twi::Chave(twi::Numero);
    // The results columns must ask for sheet 2: their sheet 1 width is 0, while sheet 2 gives 2000
    // and 1200. The other widths are fixed here.
    tabela.colunas = {
        {twi::Chave(twi::Frequencia), C::Lista, 550, true},
        {twi::Chave(twi::Severidade), C::Lista, 550, true},
        {twi::Chave(twi::Risco), C::Nenhum, 550, true},
        {twi::Chave(twi::Resultado1), C::Texto, 2000, false, true,
         t.LarguraPadrao(twi::Chave(twi::Resultado1), 2)},
        {twi::Chave(twi::Resultado2), C::Texto, 2000, false, true,
         t.LarguraPadrao(twi::Chave(twi::Resultado2), 2)},
    };
    // Fields 2, 3 and 10 when the study has them.
    tabela.resultados = {
        {{twi::Chave(twi::Texto1)}, 1700},
        {{twi::Chave(twi::Texto2)}, 2850},
        {{twi::Chave(twi::Texto4)}, 3500},
    };
    return tabela;
}

PlanilhaWhatIf::PlanilhaWhatIf() : PlanilhaPadrao(TabelaPlanilhaWhatIf()) {}
