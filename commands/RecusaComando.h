#pragma once

#include <array>
#include <span>

// The states in which a command refuses to run.
enum class CondicaoRecusa {
    SemEstudo,           // no study open
    SemSetor,            // no current sector
    TelaNaoItens,        // the active sheet is not an open items worksheet
    JanelaNaoItens,      // the active window is not the items worksheet
    RevisaoNaoAberta,    // current revision not open
    RevisaoFechada,      // current revision closed
    RevisaoZeroFechada,  // a revision of the study is closed
    RevisaoAbertaExiste, // the study has an open revision
    SemRevisao,          // no current revision
    RevisaoJaFechada,    // current revision already closed
    RevisaoZero,         // current revision is revision 0, or none is chosen
    LinhaExcluida,       // the current row is an item deleted from the previous revision
    CelulaNaoAlterada,   // the current cell is not coloured as changed
    CelulaItemNovo,      // the current cell is coloured as a new item
    ColunaSemGuia,       // the current column has no guide picker
    ComSenha,            // the study has a password
    SemSenha,            // the study has no password
    Sempre,              // always
};

// One refusal: when condicao holds for one of codigos, the message is shown (one OK button, the
// icon flags of zk::ui, title "ZUV - KEL" or the program's own title when titulo is null) and
// the command stops.
struct RecusaDef {
    CondicaoRecusa condicao;
    const char* texto;
    int icone;
    const char* titulo;
    std::array<int, 8> codigos; // unused places hold 0
    // True when the command judges the condition itself (it needs the worksheet's current
    // cell); the dispatcher checks the others before the command runs.
    bool peloComando;
};

// Every refusal, in the order a command checks them.
std::span<const RecusaDef> RecusasComando();
bool RecusaTemCodigo(const RecusaDef& recusa, int codigo);
