/*
 * Describes the HAZOP guide editor as a table and leaves the editing to EditorGuiasTemplate, which
 * also receives a cls_Hazop of its own to work with. The order of the lists in the table is a
 * contract: Guias and cls_Hazop tell them apart by position alone. From the menu, AbrePorOperacao
 * turns the code into a kind and Abre shows the editor for it.
 */
#include "methodologies/hazop/forms/frmCadGuias.h"

#include "methodologies/hazop/cls_Hazop.h"
#include "platform/ui/UiHandler.h"

namespace {

using E = EditorGuiasTemplate;

// The four lists in the store's order: page, header, the title Inserir gives the prompt, and
// their three buttons.
E::Definicao Tabela() {
    // The number after each list's name is its page, counted from 0, so parameters and guide words
    // share the first page. Their buttons are on screen together and therefore need different
    // access keys, I, A, R against N, L, E; the lists alone on a page can reuse the first set. The
    // closing pairs lead from peTipoCadastroGuia to the page: kind 3 opens page 0, kind 1 page 1
    // and kind 2 page 2.
    return {"frmCadGuias",
            "Guias para HAZOP",
            {"Parâmetros e Palavras-Guias", "Causas", "Eventos / Conseqüências"},
            {{"lvwParametros",
              0,
              "Parâmetros",
              "Novo Parâmetro",
              {"cmdInsereParametro", "&Inserir"},
              {"cmdAlteraParametros", "&Alterar"},
              {"cmdRemoveParametro", "&Remover"},
              true},
             {"lvwPalavrasGuias",
              0,
              "Palavras - Guias",
              "Nova Palavra-guia",
              {"cmdInserePalavraGuia", "I&nserir"},
              {"cmdAlteraPalavraGuia", "A&lterar"},
              {"cmdRemovePalavraGuia", "R&emover"},
              true},
             {"lvwBancoCausas",
              1,
              "Banco de Causas",
              "Nova Causa",
              {"cmdInsereBancoCausas", "&Inserir"},
              {"cmdAlteraBancoCausas", "&Alterar"},
              {"cmdRemoveBancoCausas", "&Remover"},
              true},
             {"lvwBancoEventosConsequencias",
              2,
              "Banco de Eventos e Conseqüências",
              "Novo Evento e Conseqüencia",
              {"cmdInsereEventosConsequencias", "&Inserir"},
              {"cmdAlteraBancoEventoConsequencia", "&Alterar"},
              {"cmdRemoveEventosConsequencias", "&Remover"},
              true}},
            {{3, 0}, {1, 1}, {2, 2}},
            mod_Hazop::kChaveMetodologia};
}

// Menu operation → peTipoCadastroGuia.
struct CadastroOperacao {
    int codigo;
    int tipo;
};
// Operation 154 gives kind 1, which Tabela leads to page 1, "Causas". No kind may be 0, since
// TipoCadastroDaOperacao returns that for an unknown code.
constexpr CadastroOperacao kCadastros[] = {{153, 3}, {154, 1}, {155, 2}};

} // namespace

frmCadGuias::frmCadGuias(QWidget* parent)
    : EditorGuiasTemplate(Tabela(), std::make_unique<cls_Hazop>(), parent) {
    // The base class has already built the widgets from Tabela; these members only give them names
    // in code. Each text must match the table's spelling, including uneven ones such as
    // cmdAlteraParametros beside cmdInsereParametro.
    lvwParametros = ListaDe("lvwParametros");
    lvwPalavrasGuias = ListaDe("lvwPalavrasGuias");
    lvwBancoCausas = ListaDe("lvwBancoCausas");
    lvwBancoEventosConsequencias = ListaDe("lvwBancoEventosConsequencias");
    cmdInsereParametro = BotaoDe("cmdInsereParametro");
    cmdAlteraParametros = BotaoDe("cmdAlteraParametros");
    cmdRemoveParametro = BotaoDe("cmdRemoveParametro");
    cmdInserePalavraGuia = BotaoDe("cmdInserePalavraGuia");
    cmdAlteraPalavraGuia = BotaoDe("cmdAlteraPalavraGuia");
    cmdRemovePalavraGuia = BotaoDe("cmdRemovePalavraGuia");
    cmdInsereBancoCausas = BotaoDe("cmdInsereBancoCausas");
    cmdAlteraBancoCausas = BotaoDe("cmdAlteraBancoCausas");
    cmdRemoveBancoCausas = BotaoDe("cmdRemoveBancoCausas");
    cmdInsereEventosConsequencias = BotaoDe("cmdInsereEventosConsequencias");
    cmdAlteraBancoEventoConsequencia = BotaoDe("cmdAlteraBancoEventoConsequencia");
    cmdRemoveEventosConsequencias = BotaoDe("cmdRemoveEventosConsequencias");
}

int frmCadGuias::TipoCadastroDaOperacao(int iCodigo) {
    for (const CadastroOperacao& c : kCadastros)
        if (c.codigo == iCodigo)
            return c.tipo;
    return 0;
}

void frmCadGuias::Abre(int iTipo) {
    frmCadGuias frm;
    // Set before the form is shown, as the kind decides which lists can be seen. The form is local
    // and is gone once the modal call returns.
    frm.peTipoCadastroGuia = iTipo;
    zk::ui::ShowModal(frm);
}

bool frmCadGuias::AbrePorOperacao(int iCodigo) {
    const int iTipo = TipoCadastroDaOperacao(iCodigo);
    if (iTipo == 0)
        return false;
    Abre(iTipo);
    return true;
}

GuiasHazop frmCadGuias::Guias() const {
    const QList<QStringList> v = Listas();
    // Same order as in Tabela; a list that is missing reads as empty.
    return {v.value(0), v.value(1), v.value(2), v.value(3)};
}
