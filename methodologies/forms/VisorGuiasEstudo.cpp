/*
 * Shows the entries of one guide bank of the open study, with the chosen entry's full text in a
 * panel below. The caller sets peTipoGuia after construction; the first show then calls
 * CarregaPalavras, which asks the derived class for the bank's key and fills the list. Clicks and
 * the arrow keys lead to the same panel update, and nothing is written back.
 */
#include "methodologies/forms/VisorGuiasEstudo.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "methodologies/GuiasEstudo.h"
#include "platform/ui/UiHandler.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

VisorGuiasEstudo::VisorGuiasEstudo(const QString& sNomeForm, QWidget* parent, bool bEscFecha)
    : QDialog(parent) {
    setObjectName(sNomeForm);
    setWindowTitle(QStringLiteral("Guias Presentes no Estudo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* fraGuia = new QFrame(this);
    fraGuia->setObjectName(QStringLiteral("fraGuia"));
    fraGuia->setFrameShape(QFrame::StyledPanel);
    lvwGuia = new QTreeWidget(fraGuia);
    lvwGuia->setObjectName(QStringLiteral("lvwGuia"));
    lvwGuia->setColumnCount(1);
    lvwGuia->setHeaderLabels({QStringLiteral("Guia")});
    lvwGuia->setRootIsDecorated(false);
    lvwGuia->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwGuia->setMinimumSize(360, 260);
    auto* fraLayout = new QVBoxLayout(fraGuia);
    fraLayout->addWidget(lvwGuia);

    panDesc = new QLabel(this);
    panDesc->setObjectName(QStringLiteral("panDesc"));
    panDesc->setFrameShape(QFrame::StyledPanel);
    panDesc->setWordWrap(true);
    panDesc->setMinimumHeight(48);
    panDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont negrito = cmdOK->font();
    negrito.setBold(true);
    cmdOK->setFont(negrito);
    // There is no result to return, so Ok ends the dialog by the same route as cancelling.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::reject);

    // Shared by mouse and keyboard, so both show the same text; a null item empties the panel.
    // Derived classes change the text through TextoPainel.
    const auto mostra = [this](const QTreeWidgetItem* item) {
        panDesc->setText(item ? TextoPainel(*item) : QString());
    };
    connect(lvwGuia, &QTreeWidget::itemClicked, this, mostra);
    FiltroEscolhaLista::Instalar(*lvwGuia)->AoEscolherPorTecla(
        [this, mostra] { mostra(lvwGuia->currentItem()); });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdOK);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fraGuia);
    raiz->addWidget(panDesc);
    raiz->addLayout(botoes);

    FiltroEnterEsc::Instalar(*this,
                             bEscFecha ? FiltroEnterEsc::EscCancela : FiltroEnterEsc::EscIgnora);
}

void VisorGuiasEstudo::CarregaPalavras() {
    lvwGuia->clear();
    const QString sChave = ChaveGuia();
    // The list is already cleared here, so a missing key or study leaves it empty instead of
    // showing another bank's entries.
    if (sChave.isEmpty() || !gEstudo || !gEstudo->Database)
        return;
    zk::ui::Hourglass ampulheta;
    for (const QString& entrada : GuiasEstudo::EntradasGuia(*gEstudo->Database, sChave))
        new QTreeWidgetItem(lvwGuia, {entrada});
}

QString VisorGuiasEstudo::TextoPainel(const QTreeWidgetItem& item) const {
    return item.text(0);
}

void VisorGuiasEstudo::showEvent(QShowEvent* event) {
    if (!carregado_) {
        // Loading waits for the first show because ChaveGuia is pure virtual and peTipoGuia is set
        // after construction. Showing the window again neither reloads the list nor moves the
        // window.
        carregado_ = true;
        if (const QScreen* tela = QApplication::primaryScreen())
            move(tela->availableGeometry().topLeft());
        CarregaPalavras();
    }
    QDialog::showEvent(event);
}
