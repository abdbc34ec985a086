#pragma once

#include "reports/config/PrintVocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace zk::reportprinter {
class ReportDocument;
}

// The summary and index section editors: mock-ups of the printed section whose captions are
// text boxes, each with a font button beside it. Their places, load, save and sample, without
// the window.
namespace EditorTextosSecao {

using PrintVocabulary::AreaImpressao;

enum class Lugar {
    Caixa,   // an editable text box of the area
    Fixo,    // a disabled box showing what prints there, with the area's font button
    Amostra, // a sample label of the printed layout, no area
    Painel,  // a panel caption with the area's font button
};

// One place of the mock-up, at a row and column of its grid.
struct LugarEditor {
    Lugar tipo;
    int linha;
    int coluna;
    AreaImpressao area; // 0 for a sample
    const char* nome;   // box or label; null for a panel
    const char* botao;  // font button; null for none
    const char* texto;  // fixed or sample text, panel caption
    bool oculto = false;
};

struct Editor {
    const char* nomeForm;
    const char* titulo;
    bool alinhamento; // the format dialog's Alinhamento tool; Fonte always, Cor de Fundo never
    std::vector<LugarEditor> lugares;
    // The sample: document started, the section's renderer, document ended.
    void (*amostra)(zk::reportprinter::ReportDocument& vs);
};

const Editor& Sumario();
const Editor& Indice();

// The areas of the editable boxes, in the order they are loaded and saved.
QList<AreaImpressao> AreasTexto(const Editor& editor);
// The box names of those areas, in the same order.
QStringList CaixasTexto(const Editor& editor);

// The stored texts of AreasTexto; empty for an area without one.
QStringList Carrega(const Editor& editor, const QString& sPkeySecao);
// The texts of AreasTexto in one transaction (portrait flag False); a failure stores nothing
// and is reported (-5).
bool Salva(const Editor& editor, const QString& sPkeySecao, const QStringList& textos);

} // namespace EditorTextosSecao
