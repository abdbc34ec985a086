#pragma once

#include <QString>

// The new-study wizard's page state machine, without a window: given the page being left, the
// direction and what the field page holds, the page to show next and the work that leaving the
// page calls for. The form runs that work and shows the page.
namespace mod_NavegacaoAssistente {

// Pages of the wizard by their index on its tab control.
enum Pagina : int {
    PagApresentacao = 0,
    PagDadosEstudo = 1,
    PagCampos = 2,
    PagGuiasHazop = 3,
    PagFrequencia = 4,
    PagSeveridade = 5,
    PagRisco = 6,
    PagMatriz = 7,
    PagSalvar = 8,
    PagQtdCategorias = 9,
    PagGuiasPHA = 10,
    PagFatores = 11,
    PagModosFalha = 12,
    PagCategoriaFalha = 13,
    PagGuiaWhatIf = 14,
    PagGuiasHACCP = 15,
    PagConformidades = 16,
    PagGuiasFMEA = 17,
};

// Results that are not pages.
inline constexpr int kEstudoCriado = -1;
inline constexpr int kVoltouEscolha = -2;

enum Direcao : int { Avancar = 1, Voltar = 2 };

// Work that belongs to leaving a page, as bits of PassoNavegacao::acoes.
enum Acao : unsigned {
    SugereDefaults = 1u << 0,      // propose the default categories of the ticked kinds
    CarregaGuias = 1u << 1,        // refill the guide lists from the chosen template
    FocaQtdCategorias = 1u << 2,   // focus the category count with its text selected
    PerguntaGuias = 1u << 3,       // ask what to do with the changed guide template
    PerguntaFatores = 1u << 4,     // ask what to do with the changed factor template
    AlteraQtdCategorias = 1u << 5, // trim and grow the category grids to the count
    CriaMatriz = 1u << 6,          // build the risk-matrix grid from the categories
    CriaEstudo = 1u << 7,          // create the study file; on failure the page stays
    FechaAssistente = 1u << 8,     // close the wizard, back to the chooser
    MostraMensagem = 1u << 9,      // show PassoNavegacao::mensagem (information icon)
    VerificaCamposPHA = 1u << 10,  // the PHA field rules decide whether page 2 is left
};

// What the field page and the wizard hold when a page is left.
struct EstadoNavegacao {
    int pagina = 0;
    int navegacao = Avancar;
    int metodologia = 0; // CodigoMetodologia 1 to 7
    bool bFrequencia = false;
    bool bSeveridade = false;
    bool bRisco = false;
    bool bCategoriaFalha = false; // FMEA: the failure-category field is ticked
    bool bConformidade = false;   // Check-List: the conformity field is ticked
    int iCamposMarcados = 0;      // ticked entries of the field list
    bool pbGuiaAlterada = false;
    bool pbFatorAlterado = false;
};

struct PassoNavegacao {
    int pagina = 0; // next page, kEstudoCriado or kVoltouEscolha
    unsigned acoes = 0;
    QString mensagem;
    bool tem(Acao a) const { return (acoes & a) != 0; }
};

// The page after the categories: PHA factors, FMEA failure categories when ticked, else the
// closing page.
int AlvoPosCategorias(const EstadoNavegacao& e);

// The transition from e.pagina in e.navegacao. A refused forward step returns e.pagina.
PassoNavegacao FazNavegacao(const EstadoNavegacao& e);

// The guide page of a methodology (the page whose lists the template prompt stores).
bool PaginaDeGuias(int pagina);

} // namespace mod_NavegacaoAssistente
