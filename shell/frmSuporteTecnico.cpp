/*
 * Collects contact data and a problem description and hands them to the desktop as a mailto
 * address. The show event fills in the stored contact fields, and Enviar builds the address with
 * UrlSuporte and passes it to AbreNoDesktop, whose answer comes back through a callback. A
 * single-shot timer runs beside that request, so the dialog closes on a positive answer or when
 * the wait ends, and stays open when a refusal comes first.
 */
#include "shell/frmSuporteTecnico.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/TextoDigitado.h"
#include "shell/AbreNoDesktop.h"
#include "shell/JanelaPequena.h"
#include "shell/cls_Zuv.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmSuporteTecnico::frmSuporteTecnico(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmSuporteTecnico", QStringLiteral("Suporte Técnico"));

    auto* aviso = new QLabel(
        QStringLiteral("Para ser possível o envio de informações para o Suporte Técnico, você "
                       "precisa ter um cliente de email padrão instalado em seu "
                       "micro-computador."),
        this);
    aviso->setWordWrap(true);

    auto* contato = new QGroupBox(QStringLiteral("Dados para Contato"), this);
    txtNome = new QLineEdit(contato);
    txtNome->setObjectName(QStringLiteral("txtNome"));
    txtTel = new QLineEdit(contato);
    txtTel->setObjectName(QStringLiteral("txtTel"));
    txtFax = new QLineEdit(contato);
    txtFax->setObjectName(QStringLiteral("txtFax"));
    txtEmail = new QLineEdit(contato);
    txtEmail->setObjectName(QStringLiteral("txtEmail"));
    // The limit holds for text set by the program too: a longer stored address is cut to 150
    // characters when the show event loads it.
    txtEmail->setMaxLength(150);
    auto* campos = new QFormLayout(contato);
    campos->addRow(QStringLiteral("Nome"), txtNome);
    campos->addRow(QStringLiteral("Telefone"), txtTel);
    campos->addRow(QStringLiteral("Fax"), txtFax);
    campos->addRow(QStringLiteral("E-mail"), txtEmail);

    auto* problema = new QGroupBox(QStringLiteral("Descrição do Problema"), this);
    txtProblema = new QPlainTextEdit(problema);
    txtProblema->setObjectName(QStringLiteral("txtProblema"));
    txtProblema->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* problemaLayout = new QVBoxLayout(problema);
    problemaLayout->addWidget(txtProblema);

    cmdEnviar = new QPushButton(QStringLiteral("&Enviar"), this);
    cmdEnviar->setObjectName(QStringLiteral("cmdEnviar"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdEnviar, &QPushButton::clicked, this, &frmSuporteTecnico::cmdEnviar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    esperaDesktop_ = new QTimer(this);
    esperaDesktop_->setSingleShot(true);
    esperaDesktop_->setInterval(kEsperaDesktopMs);
    // No answer within the wait counts as success, so the timeout accepts the dialog just as a
    // positive answer does.
    connect(esperaDesktop_, &QTimer::timeout, this, &QDialog::accept);

    auto* botoes = JanelaPequena::LinhaBotoes({cmdEnviar, cmdCancelar});
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(aviso);
    raiz->addWidget(contato);
    raiz->addWidget(problema, 1);
    raiz->addLayout(botoes);
    resize(480, 460);
    // Enter breaks the problem's lines and presses neither button.
    FiltroEnterEsc::Instalar(*this);
}

QString frmSuporteTecnico::EnderecoSuporte() {
    return QStringLiteral("suporte@zuv-kel.com.br");
}

// Builds the body as plain text with one labelled line per field, then encodes the subject and the
// body separately before joining them. A typed "Fax & Tel" becomes "Fax%20%26%20Tel"; left bare,
// the "&" would end the body and start another mailto field. The "@" of the support address is
// exempt from encoding and stays literal.
QUrl frmSuporteTecnico::UrlSuporte(const QString& sNome, const QString& sTelefone,
                                   const QString& sFax, const QString& sEmail,
                                   const QString& sProblema, const QDate& dEnvio) {
    // Line breaks in a mailto body are written as CR LF, which the encoding turns into %0D%0A.
    const QString quebra = QStringLiteral("\r\n");
    const QString tracos(34, u'-');
    const QString corpo =
        QStringLiteral("Dados do Suporte Técnico:") + quebra + tracos + quebra +
        QStringLiteral("Nome: ") + sNome + quebra + QStringLiteral("Telefone: ") + sTelefone +
        quebra + QStringLiteral("Fax: ") + sFax + quebra + QStringLiteral("E-Mail: ") + sEmail +
        quebra + QStringLiteral("Data de Envio: ") + dEnvio.toString(QStringLiteral("dd/MM/yyyy")) +
        quebra + quebra + QStringLiteral("Descrição do Problema:") + quebra + tracos + quebra +
        sProblema;
    // Every value is percent-encoded, so no typed text can add a recipient or a header.
    const QByteArray endereco =
        "mailto:" + QUrl::toPercentEncoding(EnderecoSuporte(), "@") +
        "?subject=" + QUrl::toPercentEncoding(QStringLiteral("Suporte Técnico")) +
        "&body=" + QUrl::toPercentEncoding(corpo);
    // The bytes are already percent-encoded, so they are parsed as such. In strict mode a
    // malformed address gives an invalid QUrl instead of being silently corrected.
    return QUrl::fromEncoded(endereco, QUrl::StrictMode);
}

// Telephone, fax and e-mail are read again at each show and replace what those boxes held, while
// the name and the problem text are left alone. Without gZuv no box is changed.
void frmSuporteTecnico::showEvent(QShowEvent* event) {
    if (gZuv) {
        const QString tabela = QStringLiteral("dadosusuario");
        txtTel->setText(
            gZuv->Database.GetField(QStringLiteral("daus_telefone"), tabela, QString()));
        txtFax->setText(gZuv->Database.GetField(QStringLiteral("daus_fax"), tabela, QString()));
        txtEmail->setText(gZuv->Database.GetField(QStringLiteral("daus_email"), tabela, QString()));
    }
    JanelaPequena::Centraliza(*this, false);
    QDialog::showEvent(event);
}

void frmSuporteTecnico::cmdEnviar_Click() {
    // The problem text keeps its own line breaks, as the mail program expects them.
    QString problema = zk::ui::TextoDe(*txtProblema->document());
    // Breaks are first reduced to LF and then all widened to CR LF. "a\r\nb\nc" becomes "a\nb\nc"
    // and then "a\r\nb\r\nc"; without the first step the existing CR LF would turn into "\r\r\n".
    problema.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    problema.replace(u'\n', QStringLiteral("\r\n"));
    // The window closes once the mail program has the request. When the desktop cannot hand it
    // over, that is said and the window stays with what was typed, to try again or copy it.
    cmdEnviar->setEnabled(false);
    // Started before the request goes out, so that even an answer given at once finds a running
    // timer to stop.
    esperaDesktop_->start();
    // The answer may come after the dialog has been destroyed. The QPointer is then null and the
    // callback returns without touching it.
    const QPointer<frmSuporteTecnico> janela(this);
    AbreNoDesktop(UrlSuporte(txtNome->text(), txtTel->text(), txtFax->text(), txtEmail->text(),
                             problema, QDate::currentDate()),
                  QStringLiteral("a mensagem para o Suporte Técnico"), [janela](bool abriu) {
                      if (!janela)
                          return;
                      // Stopped for either answer: after a refusal, a timer still running would
                      // close the window and lose the typed text. The refusal also enables Enviar
                      // again, which was disabled to keep a second click from sending the request
                      // twice.
                      janela->esperaDesktop_->stop();
                      if (abriu)
                          janela->accept();
                      else
                          janela->cmdEnviar->setEnabled(true);
                  });
}
