#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace CelvixLib {
class Celvix;
}

// "Informações de Desvio / Perigo": the deviations of the open worksheet as a tree of item,
// parameter, guide word and deviation text, built from the grid's live rows when it loads.
// "Ir para o Item" moves the grid to the row of the deviation clicked last.
class frmInformaParametrosPalavraGuia : public QDialog {
    Q_OBJECT
public:
    explicit frmInformaParametrosPalavraGuia(CelvixLib::Celvix& flxItem, QWidget* parent = nullptr);

    QTreeWidget* trvItem;
    QPlainTextEdit* txtDesc;
    QLabel* panNumItem;
    QPushButton* cmdIr;
    QPushButton* cmdFechar;

    // Rebuilds the tree from the grid's live rows.
    void CarregaInformacoes();
    // Adds what one row needs: its item node, and below it the parameter, guide-word and
    // deviation nodes when the deviation text is not blank.
    void InsereArvore(const QString& sItem, const QString& sParametro, const QString& sPalavraGuia,
                      const QString& sDesvio, const QString& sNumeroItem);

    // The window over the worksheet grid, loaded and shown modally.
    static void Mostra(CelvixLib::Celvix& flxItem);

private:
    void ClicaNo(QTreeWidgetItem* no);
    void IrParaItem();

    CelvixLib::Celvix& flx_;
};
