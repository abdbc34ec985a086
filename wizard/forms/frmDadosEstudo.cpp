/*
 * Form for the identification data and the logo of the study in gEstudo. Carrega fills the boxes
 * at the first showing, the two picture buttons change only m_Logotipo and the preview, and
 * nothing reaches the database before Salvar. SalvaDadosEstudo then runs Verifica and hands the
 * texts and the logo bytes over together. Since reject() is empty, the ways out of the window call
 * done() directly.
 */
#include "wizard/forms/frmDadosEstudo.h"

#include "data/ErrorReporter.h"
#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"
#include "wizard/mod_DadosEstudo.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton* NovoBotao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// A limit of 0 sets none and leaves the box at Qt's own maximum length.
QLineEdit* NovaCaixa(QWidget* pai, const char* nome, int limite) {
    auto* box = new QLineEdit(pai);
    box->setObjectName(QString::fromLatin1(nome));
    if (limite > 0)
        box->setMaxLength(limite);
    return box;
}

QString Titulo() {
    return QString::fromUtf8(zk::ui::kAppTitle);
}

} // namespace

frmDadosEstudo::frmDadosEstudo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDadosEstudo"));
    setWindowTitle(QStringLiteral("Identificação do Estudo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    txtEmpresa = NovaCaixa(this, "txtEmpresa", 0);
    txtPlanta = NovaCaixa(this, "txtPlanta", 0);
    txtNumRel = NovaCaixa(this, "txtNumRel", 100);
    txtObs = new QPlainTextEdit(this);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtObs->setMinimumHeight(90);
    panMetodologia = new QLabel(this);
    panMetodologia->setObjectName(QStringLiteral("panMetodologia"));
    panMetodologia->setFrameShape(QFrame::StyledPanel);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(160, 100);
    imgLogo->setFrameShape(QFrame::Box);
    // The picture is stretched to the fixed 160 x 100 label without keeping its proportions. This
    // affects the preview only, as m_Logotipo holds the original bytes.
    imgLogo->setScaledContents(true);
    cmdAbreFoto = NovoBotao(this, "cmdAbreFoto", QString());
    cmdAbreFoto->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    cmdAbreFoto->setToolTip(QStringLiteral("Escolher figura"));
    cmdCancelaFoto = NovoBotao(this, "cmdCancelaFoto", QString());
    cmdCancelaFoto->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    cmdCancelaFoto->setToolTip(QStringLiteral("Remover figura"));
    cmdSalvar = NovoBotao(this, "cmdSalvar", QStringLiteral("&Salvar"));
    cmdFechar = NovoBotao(this, "cmdFechar", QStringLiteral("&Fechar"));

    connect(cmdAbreFoto, &QPushButton::clicked, this, &frmDadosEstudo::cmdAbreFoto_Click);
    connect(cmdCancelaFoto, &QPushButton::clicked, this, &frmDadosEstudo::cmdCancelaFoto_Click);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmDadosEstudo::cmdSalvar_Click);
    // done() is called because reject() does nothing in this class; connecting to reject() would
    // leave the button dead.
    connect(cmdFechar, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    auto rotulo = [this](const QString& texto) { return new QLabel(texto, this); };
    auto* grade = new QGridLayout;
    // Row counter of the grid: the label uses linha as it is, and the field beside it uses the
    // same row and then advances it. A new pair must keep this order.
    int linha = 0;
    grade->addWidget(rotulo(QStringLiteral("Metodologia")), linha, 0);
    grade->addWidget(panMetodologia, linha++, 1);
    grade->addWidget(rotulo(QStringLiteral("Empresa")), linha, 0);
    grade->addWidget(txtEmpresa, linha++, 1);
    grade->addWidget(rotulo(QStringLiteral("Planta / Projeto")), linha, 0);
    grade->addWidget(txtPlanta, linha++, 1);
    grade->addWidget(rotulo(QStringLiteral("Nº de Relatório")), linha, 0);
    grade->addWidget(txtNumRel, linha++, 1);
    grade->addWidget(rotulo(QStringLiteral("Observações")), linha, 0, Qt::AlignTop);
    grade->addWidget(txtObs, linha++, 1);
    grade->addWidget(rotulo(QStringLiteral("Logotipo da Empresa")), linha, 0, Qt::AlignTop);
    auto* logo = new QHBoxLayout;
    logo->addWidget(imgLogo);
    auto* logoBotoes = new QVBoxLayout;
    logoBotoes->addWidget(cmdAbreFoto);
    logoBotoes->addWidget(cmdCancelaFoto);
    logoBotoes->addStretch(1);
    logo->addLayout(logoBotoes);
    logo->addStretch(1);
    grade->addLayout(logo, linha++, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdSalvar);
    botoes->addWidget(cmdFechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade);
    raiz->addLayout(botoes);
    setMinimumWidth(460);
    // No cancel button: Esc leaves the typed identification as it is.
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscIgnora);
}

void frmDadosEstudo::Mostra(QWidget* parent) {
    frmDadosEstudo form(parent);
    zk::ui::ShowModal(form);
}

void frmDadosEstudo::showEvent(QShowEvent* event) {
    if (!carregado_) {
        carregado_ = true;
        // Puts the window in the top left corner of the primary screen's usable area, which leaves
        // out the taskbar.
        if (const QScreen* tela = QApplication::primaryScreen())
            move(tela->availableGeometry().topLeft());
        Carrega();
    }
    QDialog::showEvent(event);
}

// The base handler calls reject(), which is empty here, and refuses the close while the dialog is
// still visible. done() hides the dialog first, so the close goes through with the result
// Rejected.
void frmDadosEstudo::closeEvent(QCloseEvent* event) {
    done(QDialog::Rejected);
    QDialog::closeEvent(event);
}

// Fills the form from the study's database. When there is no connection or the read fails, the
// boxes and the logo keep their empty state, while the methodology and the enabling of the boxes
// are still set.
void frmDadosEstudo::Carrega() {
    zk::ui::Hourglass ampulheta;
    cls_Database* db = gEstudo ? gEstudo->Database.get() : nullptr;
    mod_DadosEstudo::Identificacao dados;
    if (db && db->Connected() && mod_DadosEstudo::LeIdentificacao(*db, dados)) {
        txtEmpresa->setText(dados.empresa);
        txtPlanta->setText(dados.planta);
        txtObs->setPlainText(dados.obs);
        txtNumRel->setText(dados.numRel);
        // Kept as stored, so that an untouched logo is stored again byte for byte.
        m_Logotipo = dados.logotipo;
        sArquivoLogo.clear();
        MostraLogo();
    }
    // Company and plant are fixed once a revision has been closed.
    const bool fechada = db && db->Connected() && gEstudo->VerificaRevisaoZeroFechada();
    // Without a connected database fechada is false, so both boxes accept typing, but
    // SalvaDadosEstudo will refuse to store it.
    txtEmpresa->setEnabled(!fechada);
    txtPlanta->setEnabled(!fechada);
    panMetodologia->setText(gEstudo ? gEstudo->RetornaDescricaoMetodologia() : QString());
}

// Draws the preview from m_Logotipo. Empty bytes and bytes that Qt cannot decode both give a null
// image and clear the label, but undecodable bytes stay in m_Logotipo and are stored again by the
// next save.
void frmDadosEstudo::MostraLogo() {
    QImage imagem;
    if (!m_Logotipo.isEmpty())
        imagem.loadFromData(m_Logotipo);
    if (imagem.isNull())
        imgLogo->clear();
    else
        imgLogo->setPixmap(QPixmap::fromImage(imagem));
}

void frmDadosEstudo::cmdAbreFoto_Click() {
    const QString arquivo = zk::ui::OpenFileDialog(
        {QString(), QString(), QString(), QStringLiteral("Pictures (*.bmp *.jpg *.gif)")});
    // An empty name means that no file was chosen, and the current logo stays.
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    // A file that cannot be opened leaves bytes empty and so takes the same path as an empty file.
    // The trial decoding tests the content, whatever the extension says; its image is dropped,
    // since the raw file bytes are what is kept.
    if (bytes.isEmpty() || QImage::fromData(bytes).isNull()) {
        // The logo stays as it was.
        ReportError(-201, arquivo);
        return;
    }
    m_Logotipo = bytes;
    sArquivoLogo = arquivo;
    MostraLogo();
}

// Removes the logo from the form only. The stored one is replaced when Salvar hands over the empty
// bytes, so leaving with Fechar keeps it.
void frmDadosEstudo::cmdCancelaFoto_Click() {
    imgLogo->clear();
    m_Logotipo.clear();
    sArquivoLogo.clear();
}

// CamposFaltando returns the missing fields as one text, and an empty text means that nothing is
// missing.
bool frmDadosEstudo::Verifica() {
    const QString faltam = mod_DadosEstudo::CamposFaltando(txtEmpresa->text(), txtPlanta->text());
    if (faltam.isEmpty())
        return true;
    zk::ui::MsgBox(mod_DadosEstudo::MensagemCamposFaltando(faltam), zk::ui::vbInformation,
                   Titulo());
    return false;
}

// The check for blank fields comes before the one for the connection, so the user hears of them
// even when no database is connected. False covers blank fields, no connection and a failed write
// alike.
bool frmDadosEstudo::SalvaDadosEstudo() {
    if (!Verifica())
        return false;
    cls_Database* db = gEstudo ? gEstudo->Database.get() : nullptr;
    if (!db || !db->Connected())
        return false;
    zk::ui::Hourglass ampulheta;
    return mod_DadosEstudo::SalvaIdentificacao(
        *db, {txtEmpresa->text(), txtPlanta->text(), txtNumRel->text(),
              zk::ui::TextoDe(*txtObs->document()), m_Logotipo});
}

// The message appears for every failure. With a blank company the user therefore sees the list
// from Verifica first and then this one.
void frmDadosEstudo::cmdSalvar_Click() {
    if (!SalvaDadosEstudo()) {
        zk::ui::MsgBox(QStringLiteral("Não foi possível salvar os Dados do Estudo."),
                       zk::ui::vbCritical, Titulo());
        return;
    }
    done(QDialog::Accepted);
}
