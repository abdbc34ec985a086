#pragma once

#include <QDate>
#include <QDialog>
#include <QUrl>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// A support request, handed to the user's mail program.
class frmSuporteTecnico : public QDialog {
    Q_OBJECT
public:
    explicit frmSuporteTecnico(QWidget* parent = nullptr);

    // The support address.
    static QString EnderecoSuporte();
    // The mail address of the request, every typed value percent-encoded.
    static QUrl UrlSuporte(const QString& sNome, const QString& sTelefone, const QString& sFax,
                           const QString& sEmail, const QString& sProblema, const QDate& dEnvio);

    QLineEdit* txtNome;
    QLineEdit* txtTel;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QPlainTextEdit* txtProblema;
    QPushButton* cmdEnviar;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdEnviar_Click();
};
