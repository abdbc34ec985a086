#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SetasUpDown;

// "Configuração do Logotipo": the printed size of one of the two report logos, in centimetres;
// 0 and 0 print the picture at its own size. Opened by the header and footer editor with
// pTipoLogotipo set (1 the study's logo, 2 the user company's).
class frmPrintConfigureCabecalhoRodapePicture : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureCabecalhoRodapePicture(QWidget* parent = nullptr);

    int pTipoLogotipo = 1;

    QLabel* lblBanner;
    QLabel* imgLogotipo;
    QLabel* panAltura;
    QLineEdit* txtAltura;
    SetasUpDown* UpDown1;
    QLabel* panLargura;
    QLineEdit* txtLargura;
    SetasUpDown* UpDown2;
    QCheckBox* chkTamanhoOriginal;
    QPushButton* cmdOk;
    QPushButton* cmdCancelar;

    // Shows the logo and its stored size; runs when the dialog is first shown.
    void Carrega();
    // Stores the size of the kind: True when stored. A refused value or a failed save is said
    // to the user and leaves the dialog as it is.
    bool SalvaConfLogotipo();

    // The text an arrow gives: up adds 1, down takes 1 but never below 0; a text that is not a
    // number is kept.
    static QString PassoSeta(const QString& sTexto, int iPasso);

    void cmdOk_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void Seta(QLineEdit* caixa, int iPasso);
    bool m_carregado = false;
    bool m_preenchendo = false;
    bool m_avisando = false;
};
