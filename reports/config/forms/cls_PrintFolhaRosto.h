#pragma once

#include "reports/config/PrintVocabulary.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zk::reportprinter {
class ReportDocument;
}

// The face-sheet section editor without its window: its 18 text areas in the order they are
// loaded and saved, the widths checked before a save, and the sample.
class cls_PrintFolhaRosto {
public:
    using AreaImpressao = PrintVocabulary::AreaImpressao;

    struct AreaTexto {
        AreaImpressao area;
        const char* caixa;
        const char* botao;  // null for the widths
        const char* coluna; // the team column a width belongs to; null for a caption
    };
    static constexpr int kAreas = 18;
    static const std::array<AreaTexto, kAreas>& Areas();
    // The format-only area of every printed value and its button.
    static constexpr AreaImpressao kAreaConteudo = 48;

    // The stored texts, in the order of Areas().
    static QStringList Carrega(const QString& sPkeySecao);

    // The first width among the texts that is neither blank nor a number at or above 0, as the
    // message that refuses it; empty when every width can be stored.
    static QString LarguraRecusada(const QStringList& textos);

    // Checks the widths, then writes the 18 texts in one transaction (portrait flag False).
    // A refused width is shown and nothing stored; a failed write stores nothing and is
    // reported (-5).
    static bool SalvaFolhaRosto(const QString& sPkeySecao, const QStringList& textos);

    // The face sheet of the study's first face-sheet section in landscape with sample values
    // and one team row, warning once when the team columns pass the page.
    static void VisualizaFolhaRosto(zk::reportprinter::ReportDocument& vp);
};
