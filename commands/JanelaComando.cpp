/*
 * Maps operation codes to the windows they open, with one constant row per code. A caller finds
 * the row by code, builds the window's inputs from it, and reads the form name, the modal flag and
 * the sector condition from the row itself, since the inputs don't carry them. Only 130, 131 and
 * 167 are shown non-modal, and only 94 depends on the worksheet's sector description. Nothing is
 * opened or checked here, so honouring those two flags is left to the caller.
 */
#include "commands/JanelaComando.h"

#include <algorithm>

namespace {

// Code, window, input and its value, title, modal, needs the worksheet's sector description.
constexpr JanelaComandoDef kJanelas[] = {
    {80, "frmDadosEstudo", nullptr, 0, nullptr, true, false},
    {81, "frmCadSumario", nullptr, 0, nullptr, true, false},
    {82, "frmRisco", nullptr, 0, nullptr, true, false},
    {83, "frmCadEstudoMembros", nullptr, 0, nullptr, true, false},
    {84, "frmRevisaoInformacoes", nullptr, 0, nullptr, true, false},
    {87, "frmEstudoGuias", "peTipoGuia", 2, "Parâmetros", true, false},
    {88, "frmEstudoGuias", "peTipoGuia", 1, "Palavras-Guia", true, false},
    {89, "frmEstudoGuias", "peTipoGuia", 3, "Causas", true, false},
    {90, "frmEstudoGuias", "peTipoGuia", 4, "Eventos / Consequências", true, false},
    {91, "frmEstudoGuiasPHA", "peTipoGuia", 1, "Perigo / Evento", true, false},
    {92, "frmEstudoGuiasPHA", "peTipoGuia", 2, "Causas", true, false},
    {93, "frmEstudoGuiasPHA", "peTipoGuia", 3, "Consequências", true, false},
    {94, "frmSetorFatores", nullptr, 0, nullptr, true, true},
    {109, "frmInformaParametrosPalavraGuia", nullptr, 0, nullptr, true, false},
    {110, "frmEstudoModosFalha", nullptr, 0, nullptr, true, false},
    {111, "frmCadCatFalhasEstudo", nullptr, 0, nullptr, true, false},
    {114, "frmDadosUsuario", "DadosExibir", 2, nullptr, true, false},
    {117, "frmEstudoGuiasHACCP", "peTipoGuia", 1, "Perigos Biológicos", true, false},
    {119, "frmEstudoGuiasWHATIF", "peTipoGuia", 1, "Eventos / Conseqüências", true, false},
    {121, "frmEstudoGuiasHACCP", "peTipoGuia", 2, "Perigos Físicos", true, false},
    {122, "frmEstudoGuiasHACCP", "peTipoGuia", 3, "Perigos Químicos", true, false},
    {123, "frmEstudoGuiasHACCP", "peTipoGuia", 4, "Outros Perigos", true, false},
    {124, "frmEstudoGuiasCHECKLIST", nullptr, 0, "Conformidades", true, false},
    {125, "frmEstudoGuiasFMEA", "peTipoGuia", 1, "Eventos / Efeitos / Conseqüências", true, false},
    {130, "frmCustoPessoas", nullptr, 0, nullptr, false, false},
    {131, "frmCustoOrganizacao", nullptr, 0, nullptr, false, false},
    {150, "frmDadosUsuario", "DadosExibir", 1, nullptr, true, false},
    {152, "frmListaMembros", nullptr, 0, nullptr, true, false},
    {153, "frmCadGuias", "peTipoCadastroGuia", 3, nullptr, true, false},
    {154, "frmCadGuias", "peTipoCadastroGuia", 1, nullptr, true, false},
    {155, "frmCadGuias", "peTipoCadastroGuia", 2, nullptr, true, false},
    {156, "frmCadCampos", "Metodologia", 1, nullptr, true, false},
    {157, "frmCadGuiasPHA", "peTipoCadastroGuia", 1, nullptr, true, false},
    {158, "frmCadGuiasPHA", "peTipoCadastroGuia", 4, nullptr, true, false},
    {159, "frmCadGuiasPHA", "peTipoCadastroGuia", 5, nullptr, true, false},
    {160, "frmCadGuiasPHA", "peTipoCadastroGuia", 2, nullptr, true, false},
    {161, "frmCadGuiasPHA", "peTipoCadastroGuia", 3, nullptr, true, false},
    {162, "frmCadCampos", "Metodologia", 3, nullptr, true, false},
    {163, "frmCadFatoresPHA", nullptr, 0, nullptr, true, false},
    {164, "frmCadModosFalha", nullptr, 0, nullptr, true, false},
    {165, "frmCadCatFalhasDefault", nullptr, 0, nullptr, true, false},
    {166, "frmCadCampos", "Metodologia", 4, nullptr, true, false},
    {167, "frmCusto", nullptr, 0, nullptr, false, false},
    {170, "frmCadCampos", "Metodologia", 5, nullptr, true, false},
    {171, "frmCadGuiasWhatIf", nullptr, 0, nullptr, true, false},
    {172, "frmCadCampos", "Metodologia", 6, nullptr, true, false},
    {173, "frmCadGuiasHACCP", "peTipoCadastroGuia", 1, nullptr, true, false},
    {174, "frmCadGuiasHACCP", "peTipoCadastroGuia", 2, nullptr, true, false},
    {175, "frmCadGuiasHACCP", "peTipoCadastroGuia", 3, nullptr, true, false},
    {176, "frmCadGuiasHACCP", "peTipoCadastroGuia", 4, nullptr, true, false},
    {177, "frmCadCampos", "Metodologia", 7, nullptr, true, false},
    {178, "frmCadGuiasCHECKLIST", nullptr, 0, nullptr, true, false},
    {179, "frmCadGuiasFMEA", nullptr, 0, nullptr, true, false},
};

} // namespace

// The span views a constant static table, so it stays valid for the whole run and nobody has to
// free it.
std::span<const JanelaComandoDef> JanelasComando() {
    return kJanelas;
}

// Scans from the top and returns the first match. Codes are unique in the table, and a repeated
// one would leave its second row unreachable. The pointer refers to the static row itself, so it
// can be kept but must not be deleted.
const JanelaComandoDef* JanelaPorCodigo(int codigo) {
    const auto it =
        std::find_if(std::begin(kJanelas), std::end(kJanelas),
                     [codigo](const JanelaComandoDef& j) { return j.codigo == codigo; });
    // The end iterator points past the last row and must not be dereferenced, so a code with no
    // row, such as 85 or 112, becomes null. Callers have to test for that before building inputs.
    return it != std::end(kJanelas) ? &*it : nullptr;
}

// Code 87 gives peTipoGuia = 2 and psTitulo = "Parâmetros"; code 124 gives only psTitulo; code 80
// gives an empty set.
EntradasJanela EntradasDe(const JanelaComandoDef& def) {
    EntradasJanela entradas;
    // The null name, not the number, decides whether there is an input: valor is 0 in rows without
    // one and is ignored there.
    if (def.entrada)
        entradas.insert(QString::fromLatin1(def.entrada), def.valor);
    // Titles hold accented letters, which take two bytes each in UTF-8; read as Latin-1, the "â"
    // of "Parâmetros" would turn into two wrong characters. The input names above are plain ASCII,
    // so Latin-1 is enough for them.
    if (def.psTitulo)
        entradas.insert(QStringLiteral("psTitulo"), QString::fromUtf8(def.psTitulo));
    return entradas;
}
