#pragma once

#include <QDateTime>
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks the closing date and the final description of the current revision; writes nothing.
class frmDataFinalRevisao : public QDialog {
    Q_OBJECT
    // Commands read the outputs by name once the dialog has closed.
    Q_PROPERTY(bool pbEfetuouOperacao MEMBER pbEfetuouOperacao)
    Q_PROPERTY(QDateTime pdDataEncerramento MEMBER pdDataEncerramento)
    Q_PROPERTY(QString psDescricao MEMBER psDescricao)
public:
    explicit frmDataFinalRevisao(QWidget* parent = nullptr);

    // Outputs, read after the dialog closes.
    bool pbEfetuouOperacao = false;
    QDateTime pdDataEncerramento; // set only on Ok
    QString psDescricao;          // set only on Ok

    QLabel* imgFigura;
    QLabel* panData;
    QDateEdit* dtpData;
    QLabel* panDescricao;
    QLineEdit* txtDescri;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

    void cmdOK_Click();

    // Shows the dialog modally; True with the date and description when the user confirmed.
    static bool Mostra(QDateTime& dDataEncerramento, QString& sDescricao);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;
};
