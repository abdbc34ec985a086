#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The start-up splash: closes itself after six seconds, or at once on Ok.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* panTitulo;
    QTimer* Timer1;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the splash modally: returns when its timer or Ok closed it.
void MostraSplash();
