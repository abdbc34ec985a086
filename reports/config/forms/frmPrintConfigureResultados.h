#pragma once

#include "reports/config/forms/BarraOpcoes.h"
#include "reports/config/forms/cls_PrintColunasResultados.h"

#include <QDialog>

class ListaColunasLargura;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace zk::reportprinter {
class ReportDocument;
}

// "Configuração da Planilha de Resultados": which results columns the results sheets print and
// how wide, the section's orientation and description, the formats of the description (area
// 30), column titles (31) and content (32), and a sample.
class frmPrintConfigureResultados : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureResultados(QWidget* parent = nullptr);

    // The results section edited; set before the dialog is shown.
    QString psPkeySecao;

    // The list from the study (cls_PrintColunasResultados::CarregaColunas).
    void CarregaColunas();
    // Stores the list, the description and the orientation; True on success.
    bool SalvaConfiguracao();
    // The sample from what the dialog shows now.
    void VisualizaPlanilhaResultados(zk::reportprinter::ReportDocument& vp);

    QLineEdit* txtDescricao;
    QPushButton* SSCommand1;
    QComboBox* cboOrientacao;
    QTreeWidget* lvwColunas;
    QLineEdit* txtTamanho;
    QPushButton* SSCommand2;
    QPushButton* SSCommand3;
    BarraOpcoes barra;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PreencheLista();
    void LeDialogo();

    cls_PrintColunasResultados m_resultados;
    ListaColunasLargura* m_lista;
    bool m_bCarregado = false;
};
