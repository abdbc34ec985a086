/*
 * Asks for a new position and accepts a whole number from 1 to 32767 that differs from the current
 * one. The caller sets the title and the current position, shows the dialog, then tests
 * pbEfetuouOperacao before reading piNovaPosicao, which is written only on confirmation. Each show
 * resets the flag, so an earlier answer does not carry over.
 */
#include "worksheet/forms/frmCadItensInserir.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmCadItensInserir::frmCadItensInserir(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadItensInserir"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* grid = new QGridLayout(this);
    SSPanel4 = new QLabel(QStringLiteral("Nova Posição"), this);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    SSPanel4->setFrameShape(QFrame::Panel);
    SSPanel4->setAlignment(Qt::AlignCenter);
    txtPosicao = new QLineEdit(this);
    txtPosicao->setObjectName(QStringLiteral("txtPosicao"));
    txtPosicao->setAlignment(Qt::AlignCenter);
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont bold = cmdOK->font();
    bold.setBold(true);
    cmdOK->setFont(bold);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    grid->addWidget(SSPanel4, 0, 0);
    grid->addWidget(txtPosicao, 0, 1);
    grid->addWidget(cmdOK, 1, 0);
    grid->addWidget(cmdCancelar, 1, 1);
    // Fixed at what the polished controls need, so the caption is never clipped.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOK, &QPushButton::clicked, this, &frmCadItensInserir::Confirma);
    // The close box does not pass through this handler; it relies on the False that showEvent has
    // set.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        pbEfetuouOperacao = false;
        reject();
    });
    FiltroEnterEsc::Instalar(*this)->DefinePadrao(cmdOK, cmdCancelar);
}

// The title and the starting number are applied here because the caller assigns them after
// construction. The box opens with the current position, which Confirma rejects until it is
// changed.
void frmCadItensInserir::showEvent(QShowEvent* event) {
    setWindowTitle(psTitle);
    pbEfetuouOperacao = false;
    txtPosicao->setText(QString::number(piPosicaoAtual));
    QDialog::showEvent(event);
}

void frmCadItensInserir::Confirma() {
    bool numero = false;
    // Parsing to 64 bits lets 40000 through as a number, to be refused by the range test. " 12 "
    // gives 12, while an empty box, "1.5" or a number too long for 64 bits leaves numero False.
    const qlonglong valor = txtPosicao->text().trimmed().toLongLong(&numero);
    // Positions are 16-bit item numbers.
    if (!numero || valor <= 0 || valor > 32767 || valor == piPosicaoAtual) {
        // The dialog stays open with the typed text in place, so the user can correct it.
        zk::ui::MsgBox(QStringLiteral("Posição Inválida."), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return;
    }
    // The outputs are set before accept closes the dialog. The cast loses nothing, since valor is
    // at most 32767 here.
    pbEfetuouOperacao = true;
    piNovaPosicao = int(valor);
    accept();
}
