#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The cost analyses: lists them, shows the chosen one's total, edits the headers and opens
// either cost sheet for the chosen analysis. A window of its own beside the main window.
class frmCusto : public QWidget {
    Q_OBJECT
public:
    explicit frmCusto(QWidget* parent = nullptr);

    // Shows the window, one at a time (an open one comes to the front), with the sheet that
    // "Configurar Custo" opens chosen: the people sheet or the organisation sheet. A sheet
    // always opens from here, for the analysis chosen in the list.
    static frmCusto* Mostra(bool bPessoas = true);

    void CarregaAnalises();
    // The analysis's total from its stored rows, as number text.
    QString CustoTotal(const QString& sPkey);

    QComboBox* cboAnalises;
    QLabel* panTotal;
    QGroupBox* fraCusto;
    QRadioButton* optCustoPessoas;
    QRadioButton* optCustoOrganizacao;
    QPushButton* cmdNova;
    QPushButton* cmdEditar;
    QPushButton* cmdExcluir;
    QPushButton* cmdConfigurar;
    QPushButton* cmdSair;

private:
    QString ChaveEscolhida() const;
    void MostraTotal();
    void Nova();
    void Editar();
    void Excluir();
    void Configurar();
};
