/*
 * Lets the user build a hazard cell's text from the open study's four hazard banks. The
 * constructor replaces the base selector's single list with a tabbed set, and CarregaGuias fills
 * each tab from the bank whose key ChaveGuia works out. Mostra wraps the whole exchange: the text
 * goes in through psTexto and comes back through the same member.
 */
#include "methodologies/haccp/forms/frmGuiasHACCP.h"

#include "data/cls_Estudo.h"
#include "methodologies/forms/ListaGuias.h"
#include "methodologies/haccp/TipoCampoHACCP.h"
#include "methodologies/haccp/cls_HACCP.h"
#include "platform/ui/UiHandler.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// By TipoGuiaHACCP - 1: the tab and its list.
struct Aba {
    const char* titulo;
    const char* lista;
};
constexpr Aba kAbas[TipoCampoHACCP::kGuias] = {
    {"Perigos Biológicos", "lvwPerigosBiologicos"},
    {"Perigos Físicos", "lvwPerigosFisicos"},
    {"Perigos Químicos", "lvwPerigosQuimicos"},
    {"Outros Perigos", "lvwPerigosOutros"},
};

} // namespace

frmGuiasHACCP::frmGuiasHACCP(QWidget* parent)
    : SeletorGuias(QStringLiteral("frmGuiasHACCP"), QStringLiteral("Guias para HACCP"), 1, parent) {
    // One title panel over four tabbed lists in place of the single list.
    lvwGuia1->hide();
    tabGuias = new QTabWidget(fraGuia1);
    tabGuias->setObjectName(QStringLiteral("tabGuias"));
    // Must keep the order of kAbas, because one index picks both the caption and the member that
    // receives the list.
    QTreeWidget** listas[] = {&lvwPerigosBiologicos, &lvwPerigosFisicos, &lvwPerigosQuimicos,
                              &lvwPerigosOutros};
    for (int i = 0; i < TipoCampoHACCP::kGuias; ++i) {
        QTreeWidget* lista = ListaGuias::NovaLista(tabGuias, QString::fromLatin1(kAbas[i].lista),
                                                   QStringLiteral("Guia"));
        // Wide enough for the four tab captions side by side.
        lista->setMinimumSize(480, 200);
        ListaGuias::ColunaAoConteudo(*lista);
        tabGuias->addTab(lista, QString::fromUtf8(kAbas[i].titulo));
        ListaDoSeletor(*lista);
        *listas[i] = lista;
    }
    fraGuia1->layout()->addWidget(tabGuias);
    // The tabs stand above the text box: Tab and Enter reach them before it, not after Cancelar.
    setTabOrder(tabGuias, txtDescricao);
    // Each call places its second widget right after its first, so the three calls form one chain
    // and their order matters.
    setTabOrder(txtDescricao, cmdRetorna);
    setTabOrder(cmdRetorna, cmdFechar);
}

std::optional<QString> frmGuiasHACCP::Mostra(const QString& psTexto, QWidget* parent) {
    frmGuiasHACCP form(parent);
    form.psTexto = psTexto;
    zk::ui::ShowModal(form);
    // A cancelled picker gives nullopt, which the caller can tell apart from a text the user
    // emptied.
    if (!form.pbEfetuouOperacao)
        return std::nullopt;
    return form.psTexto;
}

// Joins the hazard column's key and the class digit: a column key K and type 2 give K2, the
// physical bank. An empty result stands for no open HACCP study, a type outside 1 to 4, or no
// hazard column.
QString frmGuiasHACCP::ChaveGuia(int iTipoGuia) {
    cls_HACCP* haccp = gEstudo ? gEstudo->Estudo_HACCP.get() : nullptr;
    if (!haccp || iTipoGuia < 1 || iTipoGuia > TipoCampoHACCP::kGuias)
        return {};
    const QString sColuna = haccp->RetornaPkeyCampo(TipoCampoHACCP::Perigo).trimmed();
    return sColuna.isEmpty() ? QString() : sColuna + QString::number(iTipoGuia);
}

void frmGuiasHACCP::PreparaGuias() {
    panGuia1->setText(QStringLiteral("Banco de Perigos"));
    tabGuias->setCurrentIndex(0);
    // Centres the window on the free screen area: a screen centre of (960, 520) and a half size of
    // (200, 150) put the corner at (760, 370).
    if (const QScreen* tela = QApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void frmGuiasHACCP::CarregaGuias() {
    QTreeWidget* const listas[] = {lvwPerigosBiologicos, lvwPerigosFisicos, lvwPerigosQuimicos,
                                   lvwPerigosOutros};
    // Tabs count from 0 and classes from 1, so tab 0 loads bank digit 1.
    for (int i = 0; i < TipoCampoHACCP::kGuias; ++i)
        PreencheGuias(*listas[i], ChaveGuia(i + 1));
}

void frmGuiasHACCP::PreencheGuias(QTreeWidget& lvwGuia, const QString& sPkeyGuia) {
    PreencheLista(lvwGuia, sPkeyGuia);
}

QString frmGuiasHACCP::Sufixo(const QTreeWidget&) const {
    // Each entry ends a paragraph of its own.
    return QStringLiteral("\n\n");
}
