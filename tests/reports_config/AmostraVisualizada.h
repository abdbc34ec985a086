#pragma once

#include "platform/reportprinter/ReportPrinter.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "tests/support/RecordingUiHandler.h"

#include <QList>
#include <QStringList>

namespace zk::test {

// What an editor's preview window showed on its first page: each table row's cell texts and
// widths, and the orientation.
struct AmostraVisualizada {
    bool mostrada = false;
    int orientacao = -1;
    QList<QStringList> linhas;
    QList<QList<double>> larguras;
};

// Answers the next modal window, the preview, after reading its sample into a.
inline void CapturaAmostra(RecordingUiHandler& ui, AmostraVisualizada& a) {
    ui.dialogScripts.push_back([&a](QDialog& dlg) {
        auto& view = dynamic_cast<frmPrintConfigureAnexosView&>(dlg);
        a.mostrada = true;
        if (view.vs->PageCount() == 0)
            return int(QDialog::Rejected);
        a.orientacao = view.vs->page(1).orientation;
        for (const auto& item : view.vs->page(1).items) {
            const auto* row = std::get_if<zk::reportprinter::TableRowBox>(&item);
            if (!row)
                continue;
            QStringList textos;
            QList<double> larguras;
            for (const auto& cel : row->cells) {
                textos << cel.lines.join(u' ');
                larguras << cel.rect.width();
            }
            a.linhas << textos;
            a.larguras << larguras;
        }
        return int(QDialog::Rejected);
    });
}

} // namespace zk::test
