#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Identificação do Estudo": company, plant, report number, observations and logo of the open
// study. A refused or failed save keeps the window open with what was typed.
class frmDadosEstudo : public QDialog {
    Q_OBJECT
public:
    explicit frmDadosEstudo(QWidget* parent = nullptr);

    // Shows the identification of the open study modally.
    static void Mostra(QWidget* parent = nullptr);

    // Checks, then stores the texts and the logo in one transaction.
    bool SalvaDadosEstudo();
    // False, after the message listing them, when company or plant is blank.
    bool Verifica();

    // The bytes the next save stores as the logo; empty for none.
    const QByteArray& Logotipo() const { return m_Logotipo; }

    QLineEdit* txtEmpresa;
    QLineEdit* txtPlanta;
    QLineEdit* txtNumRel;
    QPlainTextEdit* txtObs;
    QLabel* panMetodologia;
    QLabel* imgLogo;
    QPushButton* cmdAbreFoto;
    QPushButton* cmdCancelaFoto;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

public slots:
    // The window has no cancel key: Esc does nothing.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Carrega();
    void MostraLogo();
    void cmdAbreFoto_Click();
    void cmdCancelaFoto_Click();
    void cmdSalvar_Click();

    // The file the shown logo came from; empty for the stored logo or none.
    QString sArquivoLogo;
    QByteArray m_Logotipo;
    bool carregado_ = false;
};
