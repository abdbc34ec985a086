#pragma once

#include <QDialog>

namespace CelvixLib {
class Celvix;
}
class QPushButton;

// "Categorias de Falha do Estudo": the open study's failure categories, read only.
class frmCadCatFalhasEstudo : public QDialog {
    Q_OBJECT
public:
    explicit frmCadCatFalhasEstudo(QWidget* parent = nullptr);

    CelvixLib::Celvix* flxCatFalha;
    QPushButton* cmdFechar;
};
