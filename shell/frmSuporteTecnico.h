#pragma once

#include <QDate>
#include <QDialog>
#include <QUrl>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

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
    // How long Enviar waits for the desktop's answer before the window closes: a launcher that
    // has not refused the request by then has started the mail program, and may wait for it as
    // long as it runs.
    static constexpr int kEsperaDesktopMs = 5000;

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

    QTimer* esperaDesktop_;
};
