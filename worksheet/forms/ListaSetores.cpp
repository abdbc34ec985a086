/*
 * Builds and serves the sector list that two dialogs share. The builder lays out the list and
 * buttons and returns pointers to them, the loader fills the list from the open study, and the
 * last function reads the chosen key back. The key travels in the user data of each row's first
 * column, so loader and reader must agree on that role.
 */
#include "worksheet/forms/ListaSetores.h"

#include "data/SetorEstudo.h"
#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The widgets belong to dlg through their Qt parents, so the returned struct only borrows them.
// Cancel is connected here, but the action of cmdOK is left to the caller.
ListaSetores MontaListaSetores(QDialog& dlg, const QString& sOk, const QString& sCancelar,
                               int iAltura) {
    ListaSetores l;
    dlg.setWindowFlags(dlg.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* box = new QVBoxLayout(&dlg);
    auto* quadro = new QGroupBox(&dlg);
    auto* boxQuadro = new QVBoxLayout(quadro);
    l.lvwSetores = new QTreeWidget(quadro);
    l.lvwSetores->setObjectName(QStringLiteral("lvwSetores"));
    l.lvwSetores->setHeaderLabels({QStringLiteral("Setor")});
    l.lvwSetores->setRootIsDecorated(false);
    l.lvwSetores->setSelectionMode(QAbstractItemView::SingleSelection);
    boxQuadro->addWidget(l.lvwSetores);
    box->addWidget(quadro);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    l.cmdOK = new QPushButton(sOk, &dlg);
    l.cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont negrito = l.cmdOK->font();
    negrito.setBold(true);
    l.cmdOK->setFont(negrito);
    l.cmdCancelar = new QPushButton(sCancelar, &dlg);
    l.cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    botoes->addWidget(l.cmdOK);
    botoes->addWidget(l.cmdCancelar);
    box->addLayout(botoes);
    // At 15 twips to the pixel, 5475 / 15 = 365.
    dlg.setFixedSize(365, iAltura); // 5475 twips wide
    QObject::connect(l.cmdCancelar, &QPushButton::clicked, &dlg, &QDialog::reject);
    // A double click on a sector, and Enter on the one the arrows chose, is its Ok.
    QPushButton* ok = l.cmdOK;
    // Going through the button's click, instead of accepting the dialog, runs whatever the caller
    // connected to it and does nothing while the button is disabled.
    QObject::connect(l.lvwSetores, &QTreeWidget::itemDoubleClicked, ok, &QPushButton::click);
    FiltroEscolhaLista::Instalar(*l.lvwSetores)->AoEnter([ok] { ok->click(); });
    FiltroEnterEsc::Instalar(dlg);
    return l;
}

void CarregaListaSetores(QTreeWidget& lvwSetores) {
    // Cleared before the checks, so without a connected study the list ends up empty and shows no
    // stale sectors.
    lvwSetores.clear();
    if (!gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return;
    for (const SetorEstudo& s : SetoresDoEstudo(*gEstudo->Database)) {
        auto* item = new QTreeWidgetItem(&lvwSetores, {s.descricao});
        item->setData(0, Qt::UserRole, s.chave);
    }
}

QString ChaveSetorSelecionado(const QTreeWidget& lvwSetores) {
    const QList<QTreeWidgetItem*> selecionados = lvwSetores.selectedItems();
    return selecionados.isEmpty() ? QString()
                                  : selecionados.first()->data(0, Qt::UserRole).toString();
}
