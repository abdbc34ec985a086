/*
 * Asks the yes-or-no questions that decide whether an item is a critical control point. EtapasPCC
 * holds the answers and the order of the steps; this dialog only shows the current step and passes
 * on each click. Responde stores the answer and then moves on, which leads to the next question,
 * the measures dialog or the end. The caller sets mvarsMedProtAdicionais before showing the form
 * and reads the results only if mvarbEfetuouOperacao is true.
 */
#include "methodologies/haccp/forms/frmHACCP.h"

#include "data/forms/FiltroEnterEsc.h"
#include "methodologies/haccp/forms/frmHACCPMedProtAdicionais.h"
#include "platform/ui/UiHandler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmHACCP::frmHACCP(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHACCP"));
    setWindowTitle(QStringLiteral("Definição de Ponto Crítico de Controle"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    lblInstrucao =
        new QLabel(QStringLiteral("Siga as etapas para definir o Ponto Crítico de Controle"), this);
    lblInstrucao->setObjectName(QStringLiteral("lblInstrucao"));
    lblInstrucao->setWordWrap(true);

    panEtapa = new QLabel(this);
    panEtapa->setObjectName(QStringLiteral("panEtapa"));
    panEtapa->setFrameShape(QFrame::StyledPanel);
    QFont negrito = panEtapa->font();
    negrito.setBold(true);
    panEtapa->setFont(negrito);
    panPergunta = new QLabel(this);
    panPergunta->setObjectName(QStringLiteral("panPergunta"));
    panPergunta->setFrameShape(QFrame::StyledPanel);
    panPergunta->setWordWrap(true);
    panPergunta->setAlignment(Qt::AlignCenter);
    panPergunta->setMinimumHeight(64);

    cmdSim = new QPushButton(QStringLiteral("&Sim"), this);
    cmdSim->setObjectName(QStringLiteral("cmdSim"));
    cmdNao = new QPushButton(QStringLiteral("&Não"), this);
    cmdNao->setObjectName(QStringLiteral("cmdNao"));
    for (QPushButton* b : {cmdSim, cmdNao}) {
        b->setFont(negrito);
    }
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    connect(cmdSim, &QPushButton::clicked, this, [this] { Responde(true); });
    connect(cmdNao, &QPushButton::clicked, this, [this] { Responde(false); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Cancelar, Esc and the close box all leave without a decision.
    connect(this, &QDialog::rejected, this, [this] { mvarbEfetuouOperacao = false; });

    auto* topo = new QHBoxLayout;
    topo->addWidget(icone);
    topo->addWidget(lblInstrucao, 1);
    auto* respostas = new QHBoxLayout;
    respostas->addStretch(1);
    respostas->addWidget(cmdSim);
    respostas->addWidget(cmdNao);
    respostas->addStretch(1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addWidget(panEtapa);
    raiz->addWidget(panPergunta, 1);
    raiz->addLayout(respostas);
    raiz->addLayout(rodape);
    // Fifteen twips to the pixel: 4305 / 15 = 287 and 2850 / 15 = 190.
    resize(287, 190); // 4305 × 2850 twips

    FiltroEnterEsc::Instalar(*this);
}

void frmHACCP::showEvent(QShowEvent* event) {
    // A show event can come more than once in a window's life; without this guard a later one
    // would throw away the answers given so far. It also means that one form object serves one
    // decision.
    if (!carregado_) {
        carregado_ = true;
        mvarbEfetuouOperacao = false;
        etapas_.Reinicia();
        ExibeEtapa();
        // Centres over the parent only if that is visible; a form without a parent is not moved
        // here.
        if (const QWidget* dono = parentWidget(); dono && dono->isVisible())
            move(dono->mapToGlobal(dono->rect().center()) - rect().center());
    }
    QDialog::showEvent(event);
}

void frmHACCP::ExibeEtapa() {
    panEtapa->setText(EtapasPCC::Titulo(etapas_.EtapaAtual()));
    panPergunta->setText(EtapasPCC::Pergunta(etapas_.EtapaAtual()));
}

void frmHACCP::GuardaResposta(bool bSim) {
    etapas_.GuardaResposta(bSim);
}

// Expects the current answer to be stored already. Every path except the end falls through to
// ExibeEtapa, which redraws whichever step etapas_ now stands on.
void frmHACCP::ProximaEtapa() {
    switch (etapas_.ProximaEtapa()) {
    case EtapasPCC::Passo::PedeMedidas: {
        frmHACCPMedProtAdicionais medidas(this);
        // Starts from the measures held so far, so text confirmed earlier in this decision is
        // offered again.
        medidas.mvarsMedProtAdicionais = mvarsMedProtAdicionais;
        zk::ui::ShowModal(medidas);
        // The keys come back to the questions.
        activateWindow();
        cmdSim->setFocus();
        // Cancelled: step 2 is asked again.
        if (!medidas.mvarbEfetuouOperacao)
            break;
        // The steps advance only after the measures are confirmed; until ConfirmaMedidas is
        // called, step 2 remains the current one.
        mvarsMedProtAdicionais = medidas.mvarsMedProtAdicionais;
        etapas_.ConfirmaMedidas();
        break;
    }
    case EtapasPCC::Passo::Fim:
        // Both results are set before accept, which ends the modal loop and lets the caller read
        // them. Accepting does not emit rejected, so the flag stays true.
        mvarbPossuiPCC = RetornaPossuiPCC();
        mvarbEfetuouOperacao = true;
        accept();
        return;
    case EtapasPCC::Passo::Proxima:
        break;
    }
    ExibeEtapa();
}

bool frmHACCP::RetornaPossuiPCC() const {
    return etapas_.RetornaPossuiPCC();
}

void frmHACCP::Responde(bool bSim) {
    // Stored first, because ProximaEtapa chooses the next step from the stored answers.
    GuardaResposta(bSim);
    ProximaEtapa();
}
