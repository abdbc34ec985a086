/*
 * Runs the modal picker in which the user assembles a cell's text from guide entries. The
 * constructor builds the controls, the caller then sets psTexto, and the first show copies it into
 * the box and lets the derived class prepare and fill the lists. A double-click or Enter on a list
 * inserts the selected entry into the box only; psTexto changes when Inserir is pressed. Resultado
 * reads the outcome after the dialog closes. Cell texts use CR LF and the box line feeds, so the
 * text is converted once on the way in and once on the way out.
 */
#include "methodologies/forms/SeletorGuias.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "methodologies/GuiasEstudo.h"
#include "methodologies/forms/ListaGuias.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A borderless frame with its caption panel over its list, named after the frame's number.
void NovoQuadro(QWidget* pai, int n, QFrame*& fra, QLabel*& pan, QTreeWidget*& lvw) {
    fra = new QFrame(pai);
    fra->setObjectName(QStringLiteral("fraGuia%1").arg(n));
    pan = new QLabel(fra);
    pan->setObjectName(QStringLiteral("panGuia%1").arg(n));
    pan->setFrameShape(QFrame::StyledPanel);
    pan->setAlignment(Qt::AlignCenter);
    lvw = ListaGuias::NovaLista(fra, QStringLiteral("lvwGuia%1").arg(n), QStringLiteral("Guia"));
    lvw->setMinimumSize(240, 200);
    // Must follow NovaLista, whose stretched column it switches off.
    ListaGuias::ColunaAoConteudo(*lvw);
    auto* layout = new QVBoxLayout(fra);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pan);
    layout->addWidget(lvw);
}

} // namespace

SeletorGuias::SeletorGuias(const QString& sNomeForm, const QString& sTitulo, int iQuadros,
                           QWidget* parent, Teclas teclas)
    : QDialog(parent) {
    setObjectName(sNomeForm);
    setWindowTitle(sTitulo);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    imgGuias = new QLabel(this);
    imgGuias->setObjectName(QStringLiteral("imgGuias"));
    imgGuias->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    imgGuias->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* fraPrincipal = new QFrame(this);
    fraPrincipal->setObjectName(QStringLiteral("fraPrincipal"));
    fraPrincipal->setFrameShape(QFrame::StyledPanel);

    // With one frame, fraGuia2, panGuia2 and lvwGuia2 stay null; the code below tests for that
    // before using them.
    NovoQuadro(fraPrincipal, 1, fraGuia1, panGuia1, lvwGuia1);
    if (iQuadros > 1)
        NovoQuadro(fraPrincipal, 2, fraGuia2, panGuia2, lvwGuia2);

    txtDescricao = new QPlainTextEdit(fraPrincipal);
    txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    txtDescricao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescricao->setMinimumHeight(120);

    cmdRetorna = new QPushButton(QStringLiteral("&Inserir"), this);
    cmdRetorna->setObjectName(QStringLiteral("cmdRetorna"));
    QFont negrito = cmdRetorna->font();
    negrito.setBold(true);
    cmdRetorna->setFont(negrito);
    cmdFechar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));

    connect(cmdRetorna, &QPushButton::clicked, this, &SeletorGuias::cmdRetorna_Click);
    // Cancelar takes the same reject path as closing the window, so both reach the rejected
    // handler below.
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    for (QTreeWidget* lista : {lvwGuia1, lvwGuia2})
        if (lista)
            ListaDoSeletor(*lista);
    // Cancelar and Esc end here: the caller's text stays as it was.
    connect(this, &QDialog::rejected, this, [this] { pbEfetuouOperacao = false; });

    auto* listas = new QHBoxLayout;
    listas->addWidget(fraGuia1);
    if (fraGuia2)
        listas->addWidget(fraGuia2);
    auto* principal = new QVBoxLayout(fraPrincipal);
    principal->addLayout(listas);
    principal->addWidget(txtDescricao);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdRetorna);
    botoes->addWidget(cmdFechar);
    auto* direita = new QVBoxLayout;
    direita->addWidget(fraPrincipal);
    direita->addLayout(botoes);
    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(imgGuias);
    raiz->addLayout(direita);

    FiltroEnterEsc* filtro = FiltroEnterEsc::Instalar(
        *this, teclas.bEscVoltaForaDaCaixa ? FiltroEnterEsc::EscVolta : FiltroEnterEsc::EscCancela);
    // Keeps Esc cancelling from the text box even when teclas makes it move back from the other
    // controls.
    filtro->CancelaEm(txtDescricao);
    if (teclas.bEnterAvancaNaCaixa)
        filtro->AvancaEm(txtDescricao);
}

void SeletorGuias::showEvent(QShowEvent* event) {
    // A dialog gets a show event each time it is shown; the flag keeps a later one from
    // overwriting the user's edits. The loading cannot move to the constructor: psTexto is not set
    // yet there, and the pure virtual methods belong to a derived object that does not exist yet.
    if (!carregado_) {
        carregado_ = true;
        pbEfetuouOperacao = false;
        txtDescricao->setPlainText(ListaGuias::ParaCaixa(psTexto));
        PreparaGuias();
        CarregaGuias();
        // The keys start on the first list the user sees, where the arrows choose an entry: on
        // a picker whose lists stand on tabs, that of the tab shown, not the tab bar.
        for (QTreeWidget* lista : findChildren<QTreeWidget*>())
            if (lista->isVisibleTo(this)) {
                // isVisibleTo tells whether the list shows once the dialog does, so a list on a
                // hidden tab is passed over.
                lista->setFocus();
                break;
            }
    }
    QDialog::showEvent(event);
}

// The caller sets psTexto first. An emptied box confirmed with Inserir returns an empty string,
// which is a result; only a cancelled picker returns nullopt.
std::optional<QString> SeletorGuias::Resultado(SeletorGuias& form) {
    zk::ui::ShowModal(form);
    if (!form.pbEfetuouOperacao)
        return std::nullopt;
    return form.psTexto;
}

void SeletorGuias::PreencheLista(QTreeWidget& lista, const QString& sChaveGuia) {
    // Cleared before the test, so without an open study no entries of an earlier filling remain.
    lista.clear();
    if (!gEstudo || !gEstudo->Database)
        return;
    for (const QString& entrada : GuiasEstudo::EntradasGuia(*gEstudo->Database, sChaveGuia))
        new QTreeWidgetItem(&lista, {entrada});
}

// Both handlers keep a reference to the list, so it has to live as long as the picker. Derived
// pickers can call this for lists they add themselves.
void SeletorGuias::ListaDoSeletor(QTreeWidget& lista) {
    connect(&lista, &QTreeWidget::itemDoubleClicked, this,
            [this, &lista] { lvwGuia_DblClick(lista); });
    FiltroEscolhaLista::Instalar(lista)->AoEnter([this, &lista] { lvwGuia_DblClick(lista); });
}

void SeletorGuias::lvwGuia_DblClick(QTreeWidget& lista) {
    const QTreeWidgetItem* item = lista.currentItem();
    if (!item || !item->isSelected())
        return;
    // Sufixo is asked with the list, so each list can have its own ending.
    ListaGuias::InsereNaCaixa(*txtDescricao, item->text(0), Sufixo(lista));
}

void SeletorGuias::cmdRetorna_Click() {
    psTexto = ListaGuias::ParaCelula(zk::ui::TextoDe(*txtDescricao->document()));
    // accept does not emit rejected, so the handler set in the constructor leaves this true.
    pbEfetuouOperacao = true;
    accept();
}
