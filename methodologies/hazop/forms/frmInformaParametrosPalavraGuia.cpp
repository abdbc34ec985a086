/*
 * Shows the worksheet's deviations as a four-level tree and lets the user jump from one to its
 * row. CarregaInformacoes walks the grid and hands each usable row to InsereArvore, which reuses
 * or creates the nodes on the way down. Each deviation node carries its row's number as a tag;
 * ClicaNo uses that tag to enable the jump button, and IrParaItem looks it up in the grid again.
 * The form holds a reference to the grid and changes no cell values in it.
 */
#include "methodologies/hazop/forms/frmInformaParametrosPalavraGuia.h"

#include "data/CStr.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/hazop/mod_HazopPalavraGuia.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "platform/ui/UiHandler.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Divides the form's twip sizes into pixels: 7620 by 5535 becomes 508 by 369.
constexpr int kPixelsTwip = 15;
// Two values kept on a node beside its text: the row number, set on deviation nodes only, and a
// key made of the labels from the item down to the node.
constexpr int kTag = Qt::UserRole;
constexpr int kChave = Qt::UserRole + 1;

// Look of the item, parameter and guide-word levels (decimal BGR 8388608, 12582912, 16711680).
const QColor kCorNivel[] = {QColor(0, 0, 0x80), QColor(0, 0, 0xC0), QColor(0, 0, 0xFF)};

// Upper case makes values that differ only in case share a node: "Bomba" and "BOMBA" both give
// "Item: BOMBA". A blank value leaves just the prefix, so rows with a blank value are grouped
// together too.
QString RotuloValor(const char* prefixo, const QString& valor) {
    return TrimEspacos(QString::fromUtf8(prefixo) + valor.toUpper());
}

// Looks among the direct children only, so the same parameter under two items stays two nodes. The
// text sought must already be trimmed, as RotuloValor returns it.
QTreeWidgetItem* Filho(QTreeWidgetItem* pai, const QString& texto) {
    for (int i = 0; i < pai->childCount(); ++i)
        if (TrimEspacos(pai->child(i)->text(0)) == texto)
            return pai->child(i);
    return nullptr;
}

// Sets up a node that its caller has already placed in the tree. Levels 0 to 2 are bold and
// coloured; level 3, the deviation, keeps the plain look and must not index kCorNivel, which has
// three entries.
QTreeWidgetItem* NovoNo(QTreeWidgetItem* no, const QString& texto, const QString& chave,
                        int iNivel) {
    no->setText(0, texto);
    no->setData(0, kChave, chave);
    if (iNivel < 3) {
        QFont f = no->font(0);
        f.setBold(true);
        no->setFont(0, f);
        no->setForeground(0, kCorNivel[iNivel]);
    }
    return no;
}

} // namespace

// The grid is held by reference, so it has to outlive the form.
frmInformaParametrosPalavraGuia::frmInformaParametrosPalavraGuia(CelvixLib::Celvix& flxItem,
                                                                 QWidget* parent)
    : QDialog(parent), flx_(flxItem) {
    setObjectName(QStringLiteral("frmInformaParametrosPalavraGuia"));
    setWindowTitle(QStringLiteral("Informações de Desvio / Perigo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(7620 / kPixelsTwip, 5535 / kPixelsTwip);

    trvItem = new QTreeWidget(this);
    trvItem->setObjectName(QStringLiteral("trvItem"));
    trvItem->setHeaderHidden(true);
    txtDesc = new QPlainTextEdit(this);
    txtDesc->setObjectName(QStringLiteral("txtDesc"));
    txtDesc->setReadOnly(true);
    txtDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDesc->setMaximumHeight(80);
    panNumItem = new QLabel(this);
    panNumItem->setObjectName(QStringLiteral("panNumItem"));
    panNumItem->setFrameShape(QFrame::Panel);
    panNumItem->setFrameShadow(QFrame::Sunken);
    cmdIr = new QPushButton(QStringLiteral("Ir para o Item"), this);
    cmdIr->setObjectName(QStringLiteral("cmdIr"));
    cmdIr->setStyleSheet(QStringLiteral("background-color: #8080ff;"));
    // Stays off until ClicaNo meets a node with a row number.
    cmdIr->setEnabled(false);
    cmdFechar = new QPushButton(QStringLiteral("Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));

    auto* g = new QGridLayout(this);
    g->addWidget(trvItem, 0, 0, 1, 3);
    g->addWidget(txtDesc, 1, 0, 1, 3);
    g->addWidget(panNumItem, 2, 0);
    g->addWidget(cmdIr, 2, 1);
    g->addWidget(cmdFechar, 2, 2);
    g->setColumnStretch(0, 1);

    connect(trvItem, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* no, int) { ClicaNo(no); });
    // Choosing with the keyboard takes the same path as a click; ClicaNo copes with there being no
    // current item.
    FiltroEscolhaLista::Instalar(*trvItem)->AoEscolherPorTecla(
        [this] { ClicaNo(trvItem->currentItem()); });
    connect(cmdIr, &QPushButton::clicked, this, &frmInformaParametrosPalavraGuia::IrParaItem);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    // Esc closes through Fechar; no button is Enter's.
    FiltroEnterEsc::Instalar(*this)->DefinePadrao(nullptr, cmdFechar);
}

void frmInformaParametrosPalavraGuia::CarregaInformacoes() {
    trvItem->clear();
    // A worksheet without the Item or the Desvio/Perigo column has no deviation to show.
    const mod_HazopPalavraGuia::ColunasDesvio c = mod_HazopPalavraGuia::LocalizaColunas(flx_, 0);
    if (c.item < 0 || c.desvio < 0)
        return;
    // Row 0 is left out, and so are the rows jvk_VerifyMerge reports.
    for (qint16 r = 1; r < flx_.jvk_Rows(); ++r) {
        if (flx_.jvk_VerifyMerge(r))
            continue;
        QString parametro, palavra;
        // The deviation cell holds two things: its hidden value is split into parameter and guide
        // word, while its visible value is the deviation text.
        mod_HazopPalavraGuia::SeparaChaveDesvio(flx_.jvk_GetHideValue(r, qint16(c.desvio)),
                                                parametro, palavra);
        InsereArvore(flx_.jvk_GetValue(r, qint16(c.item)), parametro, palavra,
                     flx_.jvk_GetValue(r, qint16(c.desvio)), flx_.jvk_GetValue(r, 0));
    }
}

void frmInformaParametrosPalavraGuia::InsereArvore(const QString& sItem, const QString& sParametro,
                                                   const QString& sPalavraGuia,
                                                   const QString& sDesvio,
                                                   const QString& sNumeroItem) {
    // Tested on the raw text, because the label built below has its prefix and is never blank.
    const bool semDesvio = TrimEspacos(sDesvio).isEmpty();
    const QString item = RotuloValor("Item: ", sItem);
    const QString parametro = RotuloValor("Parâmetro: ", sParametro);
    const QString palavra = RotuloValor("Palavra-Guia: ", sPalavraGuia);
    const QString desvio = RotuloValor("Desvio-Perigo: ", sDesvio);

    QTreeWidgetItem* noItem = Filho(trvItem->invisibleRootItem(), item);
    if (!noItem)
        noItem = NovoNo(new QTreeWidgetItem(trvItem), item, QStringLiteral("K") + item, 0);
    // The item node is already in place, so an item without deviations still shows in the tree.
    if (semDesvio)
        return;
    QTreeWidgetItem* noParametro = Filho(noItem, parametro);
    if (!noParametro)
        noParametro = NovoNo(new QTreeWidgetItem(noItem), parametro,
                             noItem->data(0, kChave).toString() + parametro, 1);
    QTreeWidgetItem* noPalavra = Filho(noParametro, palavra);
    if (!noPalavra)
        noPalavra = NovoNo(new QTreeWidgetItem(noParametro), palavra,
                           noParametro->data(0, kChave).toString() + palavra, 2);
    // Every row gets its own deviation node, also when two rows read alike.
    QTreeWidgetItem* noDesvio = NovoNo(new QTreeWidgetItem(noPalavra), desvio,
                                       noPalavra->data(0, kChave).toString() + desvio, 3);
    // The tag goes on this level alone; the nodes above can stand for several rows and so have no
    // single row to go to.
    noDesvio->setData(0, kTag, sNumeroItem);
}

// Shows the node's full text and sets the jump button by its tag. An item, parameter or guide-word
// node has none, which clears the number and disables the button.
void frmInformaParametrosPalavraGuia::ClicaNo(QTreeWidgetItem* no) {
    if (!no)
        return;
    txtDesc->setPlainText(no->text(0));
    const QString tag = TrimEspacos(no->data(0, kTag).toString());
    panNumItem->setText(tag.isEmpty() ? QString() : QStringLiteral("Item número: ") + tag);
    cmdIr->setEnabled(!tag.isEmpty());
}

// Takes the tree's current item and checks its tag again, whatever state the button is in.
void frmInformaParametrosPalavraGuia::IrParaItem() {
    QTreeWidgetItem* no = trvItem->currentItem();
    if (!no)
        return;
    const QString tag = TrimEspacos(no->data(0, kTag).toString());
    if (tag.isEmpty())
        return;
    // The row is searched for by its number in column 0, not by a stored index. The first match
    // wins and closes the window; with no match the window stays open.
    for (qint16 r = 1; r < flx_.jvk_Rows(); ++r) {
        if (TrimEspacos(flx_.jvk_GetValue(r, 0)) == tag) {
            flx_.jvk_GoTo(r, 1);
            accept();
            return;
        }
    }
}

// The tree is filled once, before the window is shown, so it reflects the grid as it was at that
// moment.
void frmInformaParametrosPalavraGuia::Mostra(CelvixLib::Celvix& flxItem) {
    frmInformaParametrosPalavraGuia form(flxItem);
    form.CarregaInformacoes();
    zk::ui::ShowModal(form);
}
