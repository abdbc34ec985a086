#include "methodologies/whatif_checklist/PlanilhaWhatIf.h"

#include "methodologies/whatif_checklist/TipoCampoWhatIf.h"

namespace tc = TipoCampoWhatIf;

TabelaPlanilha TabelaPlanilhaWhatIf() {
    using C = ColunaPlanilha;
    const TabelaTipoCampo& t = tc::Tabela();
    TabelaPlanilha tabela;
    tabela.tipoNumero = tc::Chave(tc::Numero);
    tabela.colunas = {
        {tc::Chave(tc::Frequencia), C::Lista, 550, true},
        {tc::Chave(tc::Severidade), C::Lista, 550, true},
        {tc::Chave(tc::Risco), C::Nenhum, 550, true},
        {tc::Chave(tc::Resultado1), C::Texto, 2000, false, true,
         t.LarguraPadrao(tc::Chave(tc::Resultado1), 2)},
        {tc::Chave(tc::Resultado2), C::Texto, 2000, false, true,
         t.LarguraPadrao(tc::Chave(tc::Resultado2), 2)},
    };
    // Field 2 only when the study has it; fields 3 and 10 always stand.
    tabela.resultados = {
        {{tc::Chave(tc::Texto1)}, false, 1700},
        {{tc::Chave(tc::Texto2)}, true, 2850},
        {{tc::Chave(tc::Texto4)}, true, 3500},
    };
    return tabela;
}

PlanilhaWhatIf::PlanilhaWhatIf() : PlanilhaPadrao(TabelaPlanilhaWhatIf()) {}
