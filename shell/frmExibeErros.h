/*
 * A modal error dialog whose two public texts are set by the caller and reach the labels when it
 * is shown.
 */
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

// The error window of the error reporter.
class frmExibeErros : public QDialog {
    Q_OBJECT
public:
    explicit frmExibeErros(QWidget* parent = nullptr);

    QString ErrDesc;
    QString VBErrDesc;

    QLabel* lblMsgErro;
    QGroupBox* fraErros;
    QLabel* lblErroVB;
    QPushButton* Command1;

protected:
    void showEvent(QShowEvent* event) override;
};
