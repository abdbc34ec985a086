/*
 * Shows the study's factors as a checklist for one sector and writes the marks back on Ok. The
 * constructor builds the window and loads the rows through FatoresSetor; cmdOK_Click gathers the
 * rows again and closes the window once the save has succeeded. Each row carries its factor key as
 * item data, which links what is seen to what is stored. The read-only flag, set at construction,
 * governs both the loading and the saving.
 */
#include "methodologies/pha/forms/frmSetorFatores.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroMarcaLista.h"
#include "methodologies/pha/FatoresSetor.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Status 2 is a closed revision. It is read once, so the window keeps its mode for as long as it
// is open. With no study open the flag is False, but then the list stays empty and the save gives
// False.
frmSetorFatores::frmSetorFatores(const QString& sPkeySetor, const QString& sSetorDesc,
                                 QWidget* parent)
    : QDialog(parent), m_sPkeySetor(sPkeySetor),
      m_bSomenteLeitura(gEstudo && gEstudo->StatusRevisao() == 2) {
    setObjectName(QStringLiteral("frmSetorFatores"));
    setWindowTitle(QStringLiteral("Fatores Estudados para o Setor") + QStringLiteral(": ") +
                   sSetorDesc);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* fraFatores = new QFrame(this);
    fraFatores->setObjectName(QStringLiteral("fraFatores"));
    fraFatores->setFrameShape(QFrame::StyledPanel);
    lvwFatores = new QTreeWidget(fraFatores);
    lvwFatores->setObjectName(QStringLiteral("lvwFatores"));
    lvwFatores->setColumnCount(1);
    lvwFatores->setHeaderLabels({QStringLiteral("Fatores")});
    lvwFatores->setRootIsDecorated(false);
    // Rows keep the order in which FatoresSetor::Carrega returned them; the header is made
    // unclickable to match.
    lvwFatores->setSortingEnabled(false);
    lvwFatores->header()->setSectionsClickable(false);
    lvwFatores->setMinimumSize(360, 260);
    FiltroMarcaLista::Instalar(*lvwFatores);
    auto* fraLayout = new QVBoxLayout(fraFatores);
    fraLayout->addWidget(lvwFatores);

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont negrito = cmdOK->font();
    negrito.setBold(true);
    cmdOK->setFont(negrito);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdOK, &QPushButton::clicked, this, &frmSetorFatores::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fraFatores);
    raiz->addLayout(botoes);

    FiltroEnterEsc::Instalar(*this);
    CarregaSetorFatores();
}

void frmSetorFatores::CarregaSetorFatores() {
    lvwFatores->clear();
    if (!gEstudo || !gEstudo->Database)
        return;
    for (const FatoresSetor::Fator& f : FatoresSetor::Carrega(*gEstudo->Database, m_sPkeySetor)) {
        // Giving the tree as parent appends the row and makes the tree its owner, so clear()
        // deletes the old rows on a reload.
        auto* item = new QTreeWidgetItem(lvwFatores, {f.descricao});
        item->setData(0, Qt::UserRole, f.chave);
        // A closed revision shows its marks as they are: like its sheet, nothing takes edits.
        item->setFlags(m_bSomenteLeitura ? item->flags() & ~Qt::ItemIsUserCheckable
                                         : item->flags() | Qt::ItemIsUserCheckable);
        // The check state is set in a closed revision too: Qt draws the box from this value, while
        // the flag above decides whether the user can change it.
        item->setCheckState(0, f.marcado ? Qt::Checked : Qt::Unchecked);
    }
}

// The read-only test comes before the database test, so Ok closes the window of a closed revision
// without touching the database. False keeps the window open.
bool frmSetorFatores::SalvaSetorFatores() {
    if (m_bSomenteLeitura)
        return true; // a closed revision's data is only viewed
    if (!gEstudo || !gEstudo->Database)
        return false;
    QList<FatoresSetor::Fator> vFatores;
    // Unticked rows are collected as well, so the store receives the sector's full state and can
    // tell which marks were taken away. Three factors with the second one ticked give three
    // entries: False, True, False.
    for (int i = 0; i < lvwFatores->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwFatores->topLevelItem(i);
        vFatores.append({item->data(0, Qt::UserRole).toString(), item->text(0),
                         item->checkState(0) == Qt::Checked});
    }
    return FatoresSetor::Salva(*gEstudo->Database, m_sPkeySetor, vFatores);
}

void frmSetorFatores::cmdOK_Click() {
    // A failed save stays open with its marks, so the user can try again or cancel.
    if (SalvaSetorFatores())
        accept();
}
