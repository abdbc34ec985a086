/*
 * Asks for an item number and moves the items worksheet to its row. Ok looks up the sheet, then
 * its grid, then the row, and closes the dialog only when all three were found; Cancelar closes it
 * without touching the grid.
 */
#include "shell/frmIrItem.h"

#include "data/forms/FiltroEnterEsc.h"
#include "gridcontrol/Celvix.h"
#include "platform/ui/MsgBox.h"
#include "shell/BuscaGrade.h"
#include "shell/JanelaPequena.h"
#include "shell/PlanilhaEditavel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmIrItem::frmIrItem(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmIrItem", QStringLiteral("Ir para Item..."));

    txtItem = new QLineEdit(this);
    txtItem->setObjectName(QStringLiteral("txtItem"));
    txtItem->setAlignment(Qt::AlignCenter);
    QFont fonte = txtItem->font();
    fonte.setPointSizeF(9.75);
    txtItem->setFont(fonte);
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdOK, &QPushButton::clicked, this, &frmIrItem::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Item"), this));
    linha->addWidget(txtItem, 1);
    auto* botoes = JanelaPequena::LinhaBotoes({cmdOK, cmdCancelar});
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(linha);
    raiz->addLayout(botoes);
    // Enter in the box goes to the item; on Cancelar it moves on and moves no grid.
    FiltroEnterEsc::Instalar(*this)->DefinePadrao(cmdOK, cmdCancelar);
}

void frmIrItem::cmdOK_Click() {
    QWidget* planilha =
        frmCadItens ? frmCadItens : mod_Planilha::JanelaPorNome(QStringLiteral("frmCadItens"));
    CelvixLib::Celvix* grade = mod_Planilha::GradeDe(planilha);
    // Row 0 stands for "not found", so a missing grid and an unknown item number end in the same
    // message.
    const int linha = grade ? BuscaGrade::LinhaDoItem(*grade, txtItem->text()) : 0;
    if (linha == 0) {
        zk::ui::MsgBox(QStringLiteral("Item inválido!"), zk::ui::vbInformation,
                       QString::fromUtf8(zk::ui::kAppTitle));
        // Returning without accept keeps the dialog open with the typed text, ready to be
        // corrected.
        return;
    }
    // A row other than 0 can only have come from an existing grid, so grade is not null here. The
    // grid takes its row numbers as qint16, hence the cast.
    grade->jvk_GotoRow(qint16(linha));
    accept();
}
