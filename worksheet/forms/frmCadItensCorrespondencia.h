#pragma once

#include <QDialog>

class QLabel;
namespace CelvixLib {
class Celvix;
}

// One row of the open items worksheet above the previous revision's item it was carried over
// from, with the cells whose text differs marked.
class frmCadItensCorrespondencia : public QDialog {
    Q_OBJECT
public:
    // planilha: the worksheet grid to read; null reads the open items worksheet's.
    explicit frmCadItensCorrespondencia(CelvixLib::Celvix* planilha = nullptr,
                                        QWidget* parent = nullptr);

    // Inputs, set before the window is shown.
    QString psPkeyItem; // the previous revision's item
    int piRow = 0;      // the worksheet row
    // The worksheet's sector, for a methodology that lays its own sheet out; empty takes the
    // open worksheet's.
    QString psPkeySetor;

    QLabel* SSPanel1;
    CelvixLib::Celvix* flxItemOriginal;
    QLabel* SSPanel2;
    CelvixLib::Celvix* flxItem;

    // Compares row iRow of the open items worksheet with the previous item sPkeyItem.
    static void Mostra(const QString& sPkeyItem, int iRow);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CelvixLib::Celvix* planilha_;
    bool bCarregado_ = false;
};
