/*
 * Composes a cell's text in an edit box from modes picked in a list. Mostra puts the cell's text
 * in the box, the first show lists the study's items, choosing an item lists its modes, and
 * InsereModo writes the selected mode into the box. The box can also be typed in freely. Retornar
 * copies its contents to psTexto and sets pbEfetuouOperacao, and Mostra returns the text only when
 * that flag is set.
 */
#include "methodologies/fmea/forms/frmModosFalha.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "methodologies/GuiasEstudo.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "methodologies/forms/ListaGuias.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmModosFalha::frmModosFalha(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmModosFalha"));
    setWindowTitle(QStringLiteral("Banco de Modos de Falha"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lvwEquipamentos = ListaGuias::NovaLista(this, QStringLiteral("lvwEquipamentos"),
                                            QStringLiteral("Item / Componente"));
    lvwEquipamentos->setMinimumSize(220, 220);
    panItemDesc = new QLabel(QStringLiteral("Item / Componente: "), this);
    panItemDesc->setObjectName(QStringLiteral("panItemDesc"));
    panItemDesc->setFrameShape(QFrame::StyledPanel);
    lvwGuia1 = ListaGuias::NovaLista(this, QStringLiteral("lvwGuia1"),
                                     QStringLiteral("Descrição dos Modos de Falha"));
    lvwGuia1->setMinimumSize(320, 200);
    txtDescricao = new QPlainTextEdit(this);
    txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    txtDescricao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescricao->setMinimumHeight(110);

    cmdRetorna = ListaGuias::NovoBotao(this, "cmdRetorna", QStringLiteral("Retornar"), true);
    cmdFechar = ListaGuias::NovoBotao(this, "cmdFechar", QStringLiteral("Cancelar"), false);

    auto* modos = new QVBoxLayout;
    modos->addWidget(panItemDesc);
    modos->addWidget(lvwGuia1, 1);
    auto* listas = new QHBoxLayout;
    listas->addWidget(lvwEquipamentos);
    listas->addLayout(modos, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdRetorna);
    botoes->addWidget(cmdFechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(listas, 1);
    raiz->addWidget(txtDescricao);
    raiz->addLayout(botoes);

    connect(lvwEquipamentos, &QTreeWidget::itemClicked, this, &frmModosFalha::EscolheEquipamento);
    connect(lvwGuia1, &QTreeWidget::itemDoubleClicked, this, &frmModosFalha::InsereModo);
    // An item the arrows choose lists its modes as a click does; Enter on a mode inserts it as a
    // double click does.
    FiltroEscolhaLista::Instalar(*lvwEquipamentos)->AoEscolherPorTecla([this] {
        EscolheEquipamento();
    });
    FiltroEscolhaLista::Instalar(*lvwGuia1)->AoEnter([this] { InsereModo(); });
    connect(cmdRetorna, &QPushButton::clicked, this, [this] {
        // Undoes the conversion ParaCaixa made in Mostra, from the box's line breaks to those of a
        // cell. The text is taken before accept, as Mostra reads psTexto as soon as the window has
        // closed.
        psTexto = ListaGuias::ParaCelula(zk::ui::TextoDe(*txtDescricao->document()));
        pbEfetuouOperacao = true;
        accept();
    });
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    // Cancelar and Esc end here: the caller's text stays as it was.
    connect(this, &QDialog::rejected, this, [this] { pbEfetuouOperacao = false; });
    FiltroEnterEsc::Instalar(*this);
}

// The box can be filled before the window shows because showEvent touches only the flags and the
// list of items. Nothing is returned on a cancel, which the caller can tell from a text that was
// emptied and accepted.
std::optional<QString> frmModosFalha::Mostra(const QString& sTexto, QWidget* parent) {
    frmModosFalha form(parent);
    form.txtDescricao->setPlainText(ListaGuias::ParaCaixa(sTexto));
    zk::ui::ShowModal(form);
    if (!form.pbEfetuouOperacao)
        return std::nullopt;
    return form.psTexto;
}

void frmModosFalha::showEvent(QShowEvent* event) {
    // A second show must not list the items again: that would lose the user's choice among them.
    if (!m_bCarregado) {
        m_bCarregado = true;
        pbEfetuouOperacao = false;
        PreencheGuias();
    }
    QDialog::showEvent(event);
}

void frmModosFalha::PreencheGuias() {
    lvwEquipamentos->clear();
    for (const mod_FMEA::EntradaChave& e : mod_FMEA::EquipamentosEstudo()) {
        auto* item = new QTreeWidgetItem(lvwEquipamentos, {e.descricao});
        // The key travels with the row, out of sight, and EscolheEquipamento reads it back from
        // the same column and role.
        item->setData(0, Qt::UserRole, e.chave);
    }
}

// Without a selected row the caption and the modes stay as they are, so the two go on naming the
// same item.
void frmModosFalha::EscolheEquipamento() {
    const QTreeWidgetItem* item = ListaGuias::Selecionado(*lvwEquipamentos);
    if (!item)
        return;
    panItemDesc->setText(QStringLiteral("Item / Componente: ") + item->text(0));
    // By the item's key: two items of one name keep their own modes.
    ListaGuias::Preenche(*lvwGuia1,
                         mod_FMEA::ModosFalhaEstudo(item->data(0, Qt::UserRole).toString(), true));
}

// Reads the mode from the list's selection and not from a signal, so the double click and Enter
// can share it. With no mode selected the box is left alone.
void frmModosFalha::InsereModo() {
    const QTreeWidgetItem* item = ListaGuias::Selecionado(*lvwGuia1);
    if (!item)
        return;
    const QString sModo = item->text(0);
    // ListaGuias supplies the box's text with the cursor position and selection, and GuiasEstudo
    // works out the new text from them. The line break passed is a lone "\n" because that is what
    // the box uses; the cell's CR LF comes back only at Retornar.
    ListaGuias::InsereNaCaixa(*txtDescricao, [&](const QString& sTexto, int iInicio, int iSelecao) {
        return GuiasEstudo::InsereModoFalha(sTexto, iInicio, iSelecao, sModo, QStringLiteral("\n"));
    });
}
