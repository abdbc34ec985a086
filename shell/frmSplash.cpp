/*
 * Shows a splash window and uses the time it is on screen to run the work handed to MostraSplash.
 * The first paint queues that work on the event loop, and FazEnquantoAberta takes it out of the
 * member before running it, so it runs once however many paints follow. A single-shot timer
 * started by the show event, or Ok, ends the modal loop.
 */
#include "shell/frmSplash.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelaPequena.h"
#include "shell/VersaoPrograma.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmSplash", QStringLiteral("ZUV-KEL"));
    // Light grey (14737632 as a stored colour).
    setStyleSheet(QStringLiteral("QDialog { background: rgb(224, 224, 224); }"));

    auto* faixa = new QLabel(this);
    faixa->setObjectName(QStringLiteral("imgTopo"));
    faixa->setMinimumHeight(90);
    faixa->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0b3d6b, stop:1 #3f86c6);"));

    panTitulo = new QLabel(this);
    panTitulo->setObjectName(QStringLiteral("panTitulo"));
    QFont f = panTitulo->font();
    f.setPointSize(20);
    f.setBold(true);
    panTitulo->setFont(f);
    auto* registrado = new QLabel(QStringLiteral("®"), this);
    registrado->setObjectName(QStringLiteral("lblRegistrado"));
    registrado->setAlignment(Qt::AlignTop);

    auto* fabricante = new QLabel(JanelaPequena::LinhaFabricante(), this);
    auto* direitos = new QLabel(JanelaPequena::LinhaDireitos(), this);

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(6000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &QDialog::accept);
    // The timer is stopped first, so it cannot call accept a second time after Ok has closed the
    // window.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Timer1->stop();
        accept();
    });

    auto* titulo = new QHBoxLayout;
    titulo->addWidget(panTitulo);
    titulo->addWidget(registrado);
    titulo->addStretch(1);
    auto* rodape = new QHBoxLayout;
    auto* linhas = new QVBoxLayout;
    linhas->addWidget(fabricante);
    linhas->addWidget(direitos);
    rodape->addLayout(linhas, 1);
    rodape->addWidget(cmdOK, 0, Qt::AlignBottom);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(faixa);
    raiz->addLayout(titulo);
    raiz->addLayout(rodape);
    setFixedWidth(480);
    FiltroEnterEsc::Instalar(*this);
}

void frmSplash::showEvent(QShowEvent* event) {
    panTitulo->setText(QStringLiteral("ZUV-KEL  ") + TextoVersao(VersaoAtual()));
    JanelaPequena::Centraliza(*this, false);
    // Started here and not in the constructor, so the six seconds count from the show. Work that
    // holds the event loop delays the timeout: if it takes eight seconds, the splash closes when
    // the loop runs again, not at six.
    Timer1->start();
    QDialog::showEvent(event);
}

void frmSplash::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // After this paint reaches the screen.
    if (EnquantoAberta)
        QTimer::singleShot(0, this, &frmSplash::FazEnquantoAberta);
}

// The member is emptied before the call. If the work lets events run and the splash repaints, or
// several paints have already queued this method, the later calls find nothing to do.
void frmSplash::FazEnquantoAberta() {
    const std::function<void()> trabalho = std::exchange(EnquantoAberta, nullptr);
    if (trabalho)
        trabalho();
}

void MostraSplash(const std::function<void()>& enquantoAberta) {
    frmSplash splash;
    splash.EnquantoAberta = enquantoAberta;
    zk::ui::ShowModal(splash);
    // Covers a splash closed before its queued work ran; otherwise the member is already empty and
    // this does nothing.
    splash.FazEnquantoAberta();
}
