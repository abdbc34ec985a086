/*
 * Browses the study's failure modes through two linked lists and a text panel. The first show
 * lists the items, each row carrying its key; choosing an item fills the second list by that key,
 * and choosing a mode copies its text to the panel. Mouse clicks and keyboard choices lead to the
 * same code. Nothing is edited or handed back to the caller.
 */
#include "methodologies/fmea/forms/frmEstudoModosFalha.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "methodologies/forms/ListaGuias.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QLabel* Painel(QWidget* pai, const QString& sTexto) {
    auto* pan = new QLabel(sTexto, pai);
    pan->setFrameShape(QFrame::StyledPanel);
    pan->setAlignment(Qt::AlignCenter);
    return pan;
}

} // namespace

frmEstudoModosFalha::frmEstudoModosFalha(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEstudoModosFalha"));
    setWindowTitle(QStringLiteral("Modos de Falha Presentes no Estudo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    const QString sModos = QStringLiteral("Descrição dos Modos de Falha");
    lvwEquipamentos = ListaGuias::NovaLista(this, QStringLiteral("lvwEquipamentos"),
                                            QStringLiteral("Equipamentos"));
    lvwEquipamentos->setMinimumSize(220, 260);
    lvwModosFalha = ListaGuias::NovaLista(this, QStringLiteral("lvwModosFalha"), sModos);
    lvwModosFalha->setMinimumSize(340, 260);
    panDesc = new QLabel(this);
    panDesc->setObjectName(QStringLiteral("panDesc"));
    panDesc->setFrameShape(QFrame::StyledPanel);
    panDesc->setWordWrap(true);
    panDesc->setMinimumHeight(48);
    panDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdOK = ListaGuias::NovoBotao(this, "cmdOK", QStringLiteral("&Ok"), true);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(Painel(this, QStringLiteral("Equipamentos")));
    esquerda->addWidget(lvwEquipamentos, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(Painel(this, sModos));
    direita->addWidget(lvwModosFalha, 1);
    auto* listas = new QHBoxLayout;
    listas->addLayout(esquerda);
    listas->addLayout(direita, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdOK);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(listas, 1);
    raiz->addWidget(panDesc);
    raiz->addLayout(botoes);

    // Shared by the click and the keyboard choice. A null item, when the list has no current row,
    // empties the panel. The signal also sends a column, which Qt drops because the lambda takes
    // only the item.
    const auto mostra = [this](const QTreeWidgetItem* item) {
        panDesc->setText(item ? item->text(0) : QString());
    };
    // EscolheEquipamento takes no row from the signal but asks the list for the selected one, so
    // the keyboard callback below can call it in the same way.
    connect(lvwEquipamentos, &QTreeWidget::itemClicked, this,
            &frmEstudoModosFalha::EscolheEquipamento);
    connect(lvwModosFalha, &QTreeWidget::itemClicked, this, mostra);
    FiltroEscolhaLista::Instalar(*lvwEquipamentos)->AoEscolherPorTecla([this] {
        EscolheEquipamento();
    });
    // This callback receives no item, so the current row is read from the list at the time of the
    // call.
    FiltroEscolhaLista::Instalar(*lvwModosFalha)->AoEscolherPorTecla([this, mostra] {
        mostra(lvwModosFalha->currentItem());
    });
    // Ok closes by reject because there is no result to accept.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this);
}

// Position and contents are set on the first show only, so a later show keeps both the place and
// the choice.
void frmEstudoModosFalha::showEvent(QShowEvent* event) {
    if (!m_bCarregado) {
        m_bCarregado = true;
        move(0, 0);
        Carrega();
    }
    QDialog::showEvent(event);
}

void frmEstudoModosFalha::Carrega() {
    lvwEquipamentos->clear();
    lvwModosFalha->clear();
    // The study's own copy: the library's template may have changed or gone since.
    for (const mod_FMEA::EntradaChave& e : mod_FMEA::EquipamentosEstudo()) {
        // Built with the list as its parent, the row is added to it at once and belongs to it;
        // clear deletes it. The key in Qt::UserRole is what EscolheEquipamento reads back, so both
        // must use the same column and role.
        auto* item = new QTreeWidgetItem(lvwEquipamentos, {e.descricao});
        item->setData(0, Qt::UserRole, e.chave);
    }
}

// With no item selected it returns early and the modes shown stay as they are.
void frmEstudoModosFalha::EscolheEquipamento() {
    const QTreeWidgetItem* item = ListaGuias::Selecionado(*lvwEquipamentos);
    if (!item)
        return;
    ListaGuias::Preenche(*lvwModosFalha,
                         mod_FMEA::ModosFalhaEstudo(item->data(0, Qt::UserRole).toString(), false));
}
