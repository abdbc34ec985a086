#pragma once

#include "reports/config/forms/BarraOpcoes.h"

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace zk::reportprinter {
class ReportDocument;
}

// "Capa": the cover section's title and two subtitles (areas 1 to 3), their formats and a
// sample page.
class frmPrintConfigureCapa : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureCapa(QWidget* parent = nullptr);

    // The cover section edited; set before the dialog is shown.
    QString psPkeySecao;

    // The cover sample: the three texts in a borderless table of one column and three rows,
    // each formatted as the area of the study's first cover section.
    static void VisualizaCapa(zk::reportprinter::ReportDocument& vp, const QString& sTitulo,
                              const QString& sSub1, const QString& sSub2);

    QTextEdit* txtCapa1;
    QTextEdit* txtCapa2;
    QTextEdit* txtCapa3;
    QPushButton* cmdConfigureTitulo;
    QPushButton* cmdConfigureSub1;
    QPushButton* cmdConfigureSub2;
    BarraOpcoes barra;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Carrega();
    // Writes the three texts; True when all were stored.
    bool SalvaTextos();
    void Visualizar();

    bool m_bCarregado = false;
};
