#pragma once

#include "reports/config/cls_PrintColunas.h"
#include "reports/config/forms/BarraOpcoes.h"

#include <QDialog>

class ListaColunasLargura;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zk::reportprinter {
class ReportDocument;
}

// "Configuração da Planilha de Itens": which worksheet columns the item worksheets print and
// how wide, the formats of the column titles (area 23) and contents (area 24), and a sample.
class frmPrintConfigureItem : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureItem(QWidget* parent = nullptr);

    // The worksheet section edited; set before the dialog is shown.
    QString psPkeySecao;

    // The list from the study (cls_PrintColunas::CarregaColunas).
    void CarregaColunas(bool CarregaTodosFSR);
    // Stores the list; True when print_colunas was rewritten.
    bool SalvaConfiguracaoItem();
    // The sample table of the printed columns on a landscape page, with the PHA risk-group row
    // and the warning when the widths pass the page.
    void VisualizaPlanilhaItens(zk::reportprinter::ReportDocument& vp);

    QTreeWidget* lvwColunas;
    QLineEdit* txtTamanho;
    QPushButton* SSCommand2;
    QPushButton* SSCommand3;
    BarraOpcoes barra;

private:
    void PreencheLista();
    void LeLista();
    void Salvar();
    void Visualizar();

    cls_PrintColunas m_colunas;
    ListaColunasLargura* m_lista;
};
