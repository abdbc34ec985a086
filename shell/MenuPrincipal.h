#pragma once

#include <span>

// The main window's menus and tool bands as data: one row per menu item, tool band and button.
// The window builds its controls from these tables; each command ends in its operation code.

enum FlagsItemMenu : unsigned {
    kSeparadorAntes = 1u << 0, // a separator line in front of the item
    kDesabilitado = 1u << 1,   // disabled when the window is created
    kOculto = 1u << 2,         // hidden when the window is created
    kMarcado = 1u << 3,        // ticked when the window is created
    kSubmenu = 1u << 4,        // opens a menu of its own
};

struct ItemMenuDef {
    const char* nome;    // control name (objectName)
    const char* pai;     // the menu it belongs to; nullptr for the menu bar
    const char* caption; // with its "&" access key
    int codigo;          // operation code passed on a click; 0 passes none
    const char* tag;     // nullptr: the item has no Tag
    const char* atalho;  // key sequence ("Ctrl+N", "F2"), nullptr for none
    unsigned flags;
};

// In menu order; a parent always comes before its items.
std::span<const ItemMenuDef> ItensMenuPrincipal();
const ItemMenuDef* ItemMenuPorNome(const char* nome);

// What a tool-band button does beyond passing a code.
enum class AcaoBotao {
    Codigo,         // passes codigo to the dispatcher
    EnviarEmail,    // the main window's EnviarEmail
    Estrutura,      // shows or hides the study panel
    Voltar,         // undo on the active sheet
    Avancar,        // redo on the active sheet
    ModosFalha,     // FMEA failure-mode picker
    CategoriaFalha, // FMEA failure-category picker
    CustoNovo,      // new cost row
    CustoRemover,   // remove a cost row
};

struct BandaDef {
    const char* toolbar;    // child toolbar name
    const char* chave;      // band key ("ITENS"); empty for the first two bands
    int largura;            // design width, twips
    bool visivel;           // visible when the window is created
    int largura2, largura3; // widths for icon sizes 2 and 3; 0: not set
    int altura2, altura3;   // minimum heights for icon sizes 2 and 3; 0: not set
    bool guardaRevisao;     // refuses to act on a closed revision
    bool chaveExata;        // button keys compared as written, not in upper case
};

// The ten bands of the main cool bar, in order.
std::span<const BandaDef> BandasPrincipais();
const BandaDef* BandaPorToolbar(const char* toolbar);

struct BotaoDef {
    const char* toolbar;
    const char* chave;
    const char* dica;
    const char* imagem; // key of the image lists
    AcaoBotao acao;
    int codigo;
};

std::span<const BotaoDef> BotoesBandas();

// The drop-down of the items band's NOVO button; chave nullptr is a separator.
struct EntradaMenuDef {
    const char* caption;
    const char* chave;
};
std::span<const EntradaMenuDef> EntradasNovoItem();

// Image keys of the 24-pixel list; the 32-pixel list lacks CLOSE, CONTEUDO and OPENICO.
std::span<const char* const> ChavesImagens24();
bool ChaveImagem32(const char* chave);

// Revision legend: colour (BGR) and label, left to right.
struct LegendaDef {
    int cor;
    const char* rotulo;
};
std::span<const LegendaDef> LegendaRevisao();
