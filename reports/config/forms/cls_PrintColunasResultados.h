#pragma once

#include "reports/config/cls_PrintColunas.h"

#include <QList>
#include <QString>

namespace zk::reportprinter {
class ReportDocument;
}

// The results-sheet section editor without its window: the results columns of the open study
// with their printed flags and widths (table print_ColunasResultados), the section's
// orientation and description, their save and the sample table.
class cls_PrintColunasResultados {
public:
    // Orientation, columns and description of the section.
    void Carrega(const QString& sPkeySecao);

    // Rebuilds the list from the study's columns: those of the study's methodology that its
    // results sheet may print, in column order. A column without a stored row comes unticked
    // with an empty width; a query that returns nothing leaves the list empty.
    void CarregaColunas();

    // Rewrites print_ColunasResultados whole from the list, then the description (area 29) and
    // the orientation, in one transaction. On failure nothing is stored and -5 is reported.
    bool SalvaConfiguracao(const QString& sPkeySecao);

    // The sample from the current values (nothing needs saving first): "SETOR:" and
    // "DOC. REFERÊNCIA:" above one row of the ticked columns at their widths, warning when they
    // pass the page. No ticked width, no sample.
    void VisualizaPlanilhaResultados(zk::reportprinter::ReportDocument& vp) const;

    // The total of the ticked columns' widths, in centimetres.
    double LarguraTotal() const;

    QList<ColunaImpressa> Colunas;
    QString sDescricao;
    bool bPaisagem = false;
};
