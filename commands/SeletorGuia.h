#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <span>

// A guide picker of a methodology, shown modally on a worksheet cell: given pCampo, the column
// key and the cell's text, the edited text, nothing when it was cancelled.
using SeletorGuia = std::function<std::optional<QString>(int pCampo, const QString& psPkeyCampo,
                                                         const QString& psTexto)>;

// The pickers by form name ("frmGuias", "frmGuiasPHA" ...). Each methodology adds its own at
// start; a command whose picker is missing does nothing beyond its refusal.
QHash<QString, SeletorGuia>& SeletoresGuia();

// The critical-control-point decision of a HACCP item, given the additional protective
// measures: the measures as the user left them and whether the item is a critical control point;
// nothing when it was abandoned. Empty until the HACCP windows set it.
struct DecisaoPCC {
    QString medidas;
    bool bPCC = false;
};
using DefinePCC = std::function<std::optional<DecisaoPCC>(const QString& sMedidas)>;
DefinePCC& DefinePCCHACCP();

// One guide command: the methodology codes it serves, the field numbers whose column it accepts
// in order (0 ends), the pCampo given for each, its picker, whether a wrong column is refused
// with a message (else nothing), and whether the write makes the cell the current one.
struct GuiaComandoDef {
    int codigo;
    std::array<int, 2> estudos;
    std::array<int, 3> campos;
    std::array<int, 3> pCampos;
    const char* seletor;
    bool recusaColuna;
    bool posiciona;
};

std::span<const GuiaComandoDef> GuiasComando();
const GuiaComandoDef* GuiaPorCodigo(int codigo);
