/*
 * Edits the additional protective measures in a plain text box while the critical-control-point
 * decision is under way. The caller fills mvarsMedProtAdicionais before showing the dialog; the
 * first show copies it into the box, and only Retornar copies the box back. After closing,
 * mvarbEfetuouOperacao tells whether that text was confirmed.
 */
#include "methodologies/haccp/forms/frmHACCPMedProtAdicionais.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "methodologies/forms/ListaGuias.h"
#include "methodologies/haccp/TipoCampoHACCP.h"
#include "methodologies/haccp/cls_HACCP.h"
#include "platform/ui/TextoDigitado.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

frmHACCPMedProtAdicionais::frmHACCPMedProtAdicionais(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHACCPMedProtAdicionais"));
    setWindowTitle(QStringLiteral("Medidas de Proteção Adicionais"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    auto* instrucao = new QLabel(QStringLiteral("Informe as Medidas de Proteção Adicionais"), this);

    auto* quadro = new QGroupBox(this);
    panCampo = new QLabel(quadro);
    panCampo->setObjectName(QStringLiteral("panCampo"));
    panCampo->setFrameShape(QFrame::StyledPanel);
    txtMedProtAdicionais = new QPlainTextEdit(quadro);
    txtMedProtAdicionais->setObjectName(QStringLiteral("txtMedProtAdicionais"));
    txtMedProtAdicionais->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* lq = new QVBoxLayout(quadro);
    lq->addWidget(panCampo);
    lq->addWidget(txtMedProtAdicionais, 1);

    cmdRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    cmdRetornar->setObjectName(QStringLiteral("cmdRetornar"));
    QFont negrito = cmdRetornar->font();
    negrito.setBold(true);
    cmdRetornar->setFont(negrito);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    // Takes the text whatever its length, so an empty box also counts as confirmed. ParaCelula
    // turns the box's text back into the cell's form, the reverse of ParaCaixa in showEvent.
    connect(cmdRetornar, &QPushButton::clicked, this, [this] {
        mvarbEfetuouOperacao = true;
        mvarsMedProtAdicionais =
            ListaGuias::ParaCelula(zk::ui::TextoDe(*txtMedProtAdicionais->document()));
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Cancelar, Esc and the close box all end here, and mvarsMedProtAdicionais still holds what
    // the caller put in.
    connect(this, &QDialog::rejected, this, [this] { mvarbEfetuouOperacao = false; });

    auto* topo = new QHBoxLayout;
    topo->addWidget(icone);
    topo->addWidget(instrucao, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdRetornar);
    botoes->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addWidget(quadro, 1);
    raiz->addLayout(botoes);
    // At fifteen twips to the pixel, 4680 / 15 = 312 and 4215 / 15 = 281.
    resize(312, 281); // 4680 × 4215 twips

    FiltroEnterEsc::Instalar(*this);
}

void frmHACCPMedProtAdicionais::showEvent(QShowEvent* event) {
    // Loads once only: a repeated show event would otherwise overwrite what the user has typed
    // with the original measures.
    if (!carregado_) {
        carregado_ = true;
        cls_HACCP* haccp = gEstudo ? gEstudo->Estudo_HACCP.get() : nullptr;
        // The caption is the open study's own name for the measures column, or empty when no HACCP
        // study is open.
        panCampo->setText(haccp ? haccp->RetornaNomeCampo(TipoCampoHACCP::Medidas) : QString());
        mvarbEfetuouOperacao = false;
        txtMedProtAdicionais->setPlainText(ListaGuias::ParaCaixa(mvarsMedProtAdicionais));
        if (const QScreen* tela = QApplication::primaryScreen())
            move(tela->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
