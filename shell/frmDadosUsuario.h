#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class cls_Database;

// The user's company data: mode 1 edits the models database's row, mode 2 shows the open
// study's copy with nothing to store.
class frmDadosUsuario : public QDialog {
    Q_OBJECT
public:
    explicit frmDadosUsuario(QWidget* parent = nullptr);

    // 1 models database (editable), 2 the open study's copy; set before showing.
    int DadosExibir = 1;
    // The study database read in mode 2; when left null, the open study's.
    cls_Database* BancoEstudo = nullptr;
    bool pbEfetuouOperacao = false;

    void CarregaInformacoes();
    bool ValidaInformacoes();
    // Path of the logo the next save stores, empty when none.
    QString ArquivoLogo() const { return m_sArquivoLogo; }

    // Masks as the stored data writes them: '#' a digit, '9' an optional digit, 'C' an optional
    // character, anything else shown as it stands. Empty positions hold '_'.
    static QString MascaraQt(const QString& sMascara);
    // True when sTexto holds nothing but the mask's literals and placeholders.
    static bool MascaraVazia(const QString& sTexto, const QString& sMascara);

    QLabel* lblEmpresa;
    QLineEdit* txtEmpresa;
    QLabel* lblAlias;
    QLineEdit* txtAlias;
    std::array<QPushButton*, 2> optTipoPessoa{};
    QLabel* lblDocu01;
    QLineEdit* mskDocu01;
    QLabel* lblDocu02;
    QLineEdit* mskDocu02;
    QLabel* lblDocu03;
    QLineEdit* txtDocu03;
    QLineEdit* txtEndereco;
    QLineEdit* txtBairro;
    QLineEdit* txtCidade;
    QComboBox* cboUF;
    QLineEdit* txtPais;
    QLineEdit* txtCep;
    QLineEdit* txtTel;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QLineEdit* txtInternet;
    QLabel* imgLogo;
    QPushButton* cmdCarregaLogo;
    QPushButton* cmdLimpaLogo;
    QPushButton* cmdOK;
    QPushButton* cmdCancela;

public slots:
    // Esc only moves the focus back: the form closes by Fechar, Salvar or its close box.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AplicaTipoPessoa(int index);
    void optTipoPessoa_Click(int index);
    void DefineMascara(QLineEdit* box, const QString& sMascara, const QString& sTexto);
    bool MostraLogo(const QString& sArquivo);
    void cmdCarregaLogo_Click();
    void cmdLimpaLogo_Click();
    void cmdOK_Click();
    cls_Database* BancoDoModo() const;

    QButtonGroup* grupoTipo_;
    QString m_sArquivoLogo;
    // The stored logo's bytes while the form could not put them in a file: never dropped by a
    // save that did not clear the logo.
    QByteArray m_logoPendente;
    bool carregado_ = false;
};
