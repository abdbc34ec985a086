/*
 * Collects the closing date and final description of a revision and hands them back to the caller.
 * A show fills the fields with today's date and the description stored for the current revision.
 * Ok copies the fields to the outputs, raises pbEfetuouOperacao and accepts; every way of closing
 * then goes through done, which clears the flag unless the result is Accepted. Callers must test
 * the flag before using the date or the description.
 */
#include "worksheet/forms/frmDataFinalRevisao.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/UiHandler.h"
#include "worksheet/RevisaoAtual.h"
#include "worksheet/forms/CampoData.h"
#include "worksheet/forms/Painel.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmDataFinalRevisao::frmDataFinalRevisao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDataFinalRevisao"));
    setWindowTitle(QStringLiteral("Data de encerramento da Revisão"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* box = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    imgFigura = new QLabel(this);
    imgFigura->setObjectName(QStringLiteral("imgFigura"));
    imgFigura->setFrameShape(QFrame::Box);
    imgFigura->setAlignment(Qt::AlignCenter);
    // The style may supply a pixmap smaller than the 64 x 64 asked for; the fixed label size below
    // keeps the layout the same either way.
    imgFigura->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
    imgFigura->setFixedSize(122, 115); // 1830 x 1725 twips
    topo->addWidget(imgFigura);
    auto* quadro = new QGroupBox(this);
    auto* grade = new QGridLayout(quadro);
    panData = Painel(quadro, QStringLiteral("panData"), QStringLiteral("Data"));
    dtpData = CampoData(quadro, QStringLiteral("dtpData"));
    panDescricao = Painel(quadro, QStringLiteral("panDescricao"), QStringLiteral("Descrição"));
    txtDescri = new QLineEdit(quadro);
    txtDescri->setObjectName(QStringLiteral("txtDescri"));
    // The limit holds for text set by code too, so a longer stored description is cut to 255
    // characters when showEvent loads it.
    txtDescri->setMaxLength(255);
    QFont fonte(QStringLiteral("Times New Roman"));
    fonte.setPointSizeF(11.25);
    txtDescri->setFont(fonte);
    grade->addWidget(panData, 0, 0, Qt::AlignTop);
    grade->addWidget(dtpData, 0, 1, Qt::AlignLeft);
    grade->addWidget(panDescricao, 1, 0, Qt::AlignTop);
    grade->addWidget(txtDescri, 1, 1);
    // The second column takes the spare width, so the description box grows while the captions
    // keep their own size.
    grade->setColumnStretch(1, 1);
    topo->addWidget(quadro, 1);
    box->addLayout(topo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont negrito = cmdOK->font();
    negrito.setBold(true);
    cmdOK->setFont(negrito);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdCancelar);
    box->addLayout(botoes);
    setFixedSize(477, 151); // 7155 x 2265 twips
    connect(cmdOK, &QPushButton::clicked, this, &frmDataFinalRevisao::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this);
}

// Each show starts afresh: the flag, the date and the description are all reset, and anything
// typed before an earlier close is dropped.
void frmDataFinalRevisao::showEvent(QShowEvent* event) {
    pbEfetuouOperacao = false;
    MostraData(*dtpData, QDateTime::currentDateTime());
    // gEstudo is tested first because both the database and the revision key are read through it.
    // With no study or no database the description starts empty.
    txtDescri->setText(gEstudo && gEstudo->Database
                           ? RevisaoAtual::Descricao(*gEstudo->Database, gEstudo->PkeyRevisao())
                           : QString());
    QDialog::showEvent(event);
}

// The outputs must be complete before accept, which ends the modal loop and lets the caller read
// them. The description is passed on as typed, and may be empty.
void frmDataFinalRevisao::cmdOK_Click() {
    pdDataEncerramento = DataDoCampo(*dtpData);
    psDescricao = txtDescri->text();
    pbEfetuouOperacao = true;
    accept();
}

// accept and reject both end here, and the close box arrives through reject, so this one override
// covers them all. After Ok the result is Accepted and the True set by cmdOK_Click stands.
void frmDataFinalRevisao::done(int r) {
    // Only Ok confirms: Cancelar, Esc and the close box all leave it False.
    if (r != QDialog::Accepted)
        pbEfetuouOperacao = false;
    QDialog::done(r);
}

// On cancel the caller's two variables keep the values they had. On Ok the results are copied out
// before the dialog, a local object, is destroyed.
bool frmDataFinalRevisao::Mostra(QDateTime& dDataEncerramento, QString& sDescricao) {
    frmDataFinalRevisao dlg;
    zk::ui::ShowModal(dlg);
    if (!dlg.pbEfetuouOperacao)
        return false;
    dDataEncerramento = dlg.pdDataEncerramento;
    sDescricao = dlg.psDescricao;
    return true;
}
