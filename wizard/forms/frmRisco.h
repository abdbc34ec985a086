#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// "Informações da Matriz de Risco": the open study's frequency, severity and risk categories as
// a tree and its risk matrix as a grid, read only. A study with neither a frequency nor a
// severity column gets the notice tab alone.
class frmRisco : public QDialog {
    Q_OBJECT
public:
    explicit frmRisco(QWidget* parent = nullptr);

    // Shows the viewer of the open study modally.
    static void Mostra(QWidget* parent = nullptr);

    // Fills the tree and the grid from the open study; False, with nothing filled, when it has
    // neither a frequency nor a severity column.
    bool CarregaMatrizRisco();

    // Tab indexes of tabMatriz.
    static constexpr int kTabInformacoes = 0;
    static constexpr int kTabMatriz = 1;

    QTabWidget* tabMatriz;
    QLabel* lblAviso;
    QTableWidget* flxRisco;
    QTreeWidget* trvCategorias;
    QLabel* panDesc;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PoeRiscoNaCelula(const QString& sRisco, int iLinha, int iColuna);
    QTreeWidgetItem* NovaRaiz(const QString& sChave, const QString& sTexto);

    bool carregado_ = false;
};
