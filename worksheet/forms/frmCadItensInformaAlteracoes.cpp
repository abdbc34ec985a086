/*
 * Presents the changes found in a worksheet grid as a tree, one bold root per group with its items
 * below, and copies the same list to the clipboard. Each show calls Carrega, which analyses the
 * grid and keeps the result in grupos_. The tree and the clipboard text are both made from that
 * list, so they agree with each other until the next show.
 */
#include "worksheet/forms/frmCadItensInformaAlteracoes.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/GradeCelvix.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "worksheet/AlteracoesRevisao.h"
#include "worksheet/forms/CorBgr.h"
#include "worksheet/forms/frmCadItens.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmCadItensInformaAlteracoes::frmCadItensInformaAlteracoes(CelvixLib::Celvix* flxItem,
                                                           QWidget* parent)
    : QDialog(parent), flxItem_(flxItem) {
    setObjectName(QStringLiteral("frmCadItensInformaAlteracoes"));
    setWindowTitle(QStringLiteral("Modificações na Revisão"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* box = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(this);
    auto* boxQuadro = new QVBoxLayout(quadro);
    trvInfo = new QTreeWidget(quadro);
    trvInfo->setObjectName(QStringLiteral("trvInfo"));
    trvInfo->setHeaderHidden(true);
    boxQuadro->addWidget(trvInfo);
    box->addWidget(quadro);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    cmdColaAreaTransf = new QPushButton(QStringLiteral("Área de Transferência"), this);
    cmdColaAreaTransf->setObjectName(QStringLiteral("cmdColaAreaTransf"));
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont negrito = cmdOK->font();
    negrito.setBold(true);
    cmdOK->setFont(negrito);
    botoes->addWidget(cmdColaAreaTransf);
    botoes->addWidget(cmdOK);
    box->addLayout(botoes);
    setFixedSize(486, 385); // 7290 x 5775 twips
    connect(cmdColaAreaTransf, &QPushButton::clicked, this,
            &frmCadItensInformaAlteracoes::cmdColaAreaTransf_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Esc closes like Ok: the dialog has nothing to cancel.
    FiltroEnterEsc::Instalar(*this);
}

// The list is loaded here and not in the constructor, so it reflects the grid at the moment the
// window appears, and a second show reads the grid again.
void frmCadItensInformaAlteracoes::showEvent(QShowEvent* event) {
    Carrega();
    QDialog::showEvent(event);
}

void frmCadItensInformaAlteracoes::Carrega() {
    zk::ui::Hourglass ampulheta;
    // Deletes the items of an earlier load; without it, a second show would add every group again
    // below the old ones.
    trvInfo->clear();
    CelvixLib::Celvix* flx = flxItem_;
    // The open worksheet is looked up at each load and not stored in flxItem_, so no pointer to
    // its grid is kept from one show to the next.
    if (!flx && frmCadItens::Aberta())
        flx = frmCadItens::Aberta()->flxItem;
    // With neither a grid passed in nor a worksheet open, the groups come from GruposVazios, and
    // the loop below runs the same way for both sources.
    grupos_ = flx ? AlteracoesRevisao::AnalisaPlanilha(GradeCelvix(*flx))
                  : AlteracoesRevisao::GruposVazios();
    for (const AlteracoesRevisao::Grupo& g : grupos_) {
        // Giving the tree as parent appends the item as a root and makes the tree its owner; the
        // children below are owned by their root in the same way.
        auto* raiz = new QTreeWidgetItem(trvInfo, {g.Texto()});
        // The group key is kept as item data beside the visible text and is not displayed.
        raiz->setData(0, Qt::UserRole, g.chave);
        QFont negrito = trvInfo->font();
        negrito.setBold(true);
        raiz->setFont(0, negrito);
        raiz->setForeground(0, CorBgr(g.cor));
        for (const QString& item : g.itens)
            new QTreeWidgetItem(raiz, {item});
        // Expanding works only on an item already in a tree, which the constructor call above
        // ensures. Roots start collapsed, so the items would otherwise be hidden.
        raiz->setExpanded(true);
    }
}

// The text is built from grupos_ and not from the grid, so it matches what the window lists even
// if the grid has changed since the show.
void frmCadItensInformaAlteracoes::cmdColaAreaTransf_Click() {
    QClipboard* area = QGuiApplication::clipboard();
    area->clear();
    area->setText(AlteracoesRevisao::TextoAreaTransferencia(grupos_));
    zk::ui::MsgBox(QStringLiteral("Conteúdo copiado para a área de transferência."),
                   zk::ui::vbInformation, QString::fromLatin1(zk::ui::kAppTitle));
}

// Passes no grid, so Carrega falls back to the open worksheet.
void frmCadItensInformaAlteracoes::Mostra() {
    frmCadItensInformaAlteracoes dlg;
    zk::ui::ShowModal(dlg);
}
