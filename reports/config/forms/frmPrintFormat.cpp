/*
 * Edits the font, colours and alignment of one report text on a one-cell sample and stores them
 * through cls_Print. The state lives in members and not in the cell: each command changes a member
 * and calls AtualizaAmostra, which repaints the cell from them. cmdOK_Click stores those members
 * under psPkeySecao and psecao, which must be set before saving. A colour never chosen is painted
 * from the palette but stored as blank text.
 */
#include "reports/config/forms/frmPrintFormat.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/mod_GenericForms.h"
#include "platform/reportprinter/Measure.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/PrintVocabulary.h"
#include "reports/config/cls_Print.h"
#include "reports/config/forms/mod_Print.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The stored text of a colour the user chose; blank for one never chosen, so the store keeps
// its defaults instead of a system-colour code.
QString TextoCor(const std::optional<QColor>& cor) {
    // Written as a decimal number: a BGR value of 0xC00000, which is #0000C0, becomes "12582912".
    return cor ? QString::number(zk::reportprinter::ToBgr(*cor)) : QString();
}

} // namespace

frmPrintFormat::frmPrintFormat(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintFormat"));
    setWindowTitle(QStringLiteral("Formatação"));
    // Drops only the help button and keeps the other flags, so this window stays resizable.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* box = new QVBoxLayout(this);

    tbarConfigure = new QToolBar(this);
    tbarConfigure->setObjectName(QStringLiteral("tbarConfigure"));
    tbarConfigure->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnFonte = tbarConfigure->addAction(QStringLiteral("Fonte"));
    btnFonte->setObjectName(QStringLiteral("btnFonte"));
    mnuAlinhamento = new QMenu(this);
    mnuAlinhamento->setObjectName(QStringLiteral("mnuAlinhamento"));
    const auto& alinhamentos = PrintVocabulary::Alinhamentos();
    for (int i = 0; i < int(alinhamentos.size()); ++i) {
        QAction* a = mnuAlinhamento->addAction(QString::fromUtf8(alinhamentos[size_t(i)].legenda));
        // Menu indexes count from 1, so entry 0 of Alinhamentos() reports 1. The lambda copies i,
        // giving each action its own index.
        connect(a, &QAction::triggered, this, [this, i] { mnuAlinhamento_Click(i + 1); });
    }
    btnAlinhamento = new QAction(QStringLiteral("Alinhamento"), this);
    btnAlinhamento->setObjectName(QStringLiteral("btnAlinhamento"));
    btnAlinhamento->setMenu(mnuAlinhamento);
    btnAlinhamentoMenu = new QToolButton(tbarConfigure);
    btnAlinhamentoMenu->setObjectName(QStringLiteral("btnAlinhamentoMenu"));
    // The button takes its text, menu and enabled state from the action, so HabilitaFerramentas
    // needs to switch only the action.
    btnAlinhamentoMenu->setDefaultAction(btnAlinhamento);
    // The button itself does nothing; its arrow, or Alt+Down, opens the menu.
    btnAlinhamentoMenu->setPopupMode(QToolButton::MenuButtonPopup);
    tbarConfigure->addWidget(btnAlinhamentoMenu);
    btnCorDeFundo = tbarConfigure->addAction(QStringLiteral("Cor de Fundo"));
    btnCorDeFundo->setObjectName(QStringLiteral("btnCorDeFundo"));
    // Tab reaches the commands, as the other bands' of the print road.
    mod_Generic::BotoesNoTab(*tbarConfigure);
    box->addWidget(tbarConfigure);

    msfSample = new QTableWidget(1, 1, this);
    msfSample->setObjectName(QStringLiteral("msfSample"));
    msfSample->horizontalHeader()->hide();
    msfSample->verticalHeader()->hide();
    // Both headers stretch, so the single cell fills the whole table and grows with the window.
    msfSample->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    msfSample->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    msfSample->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msfSample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msfSample->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selected cell would be painted in the highlight colours and hide the ones being chosen.
    msfSample->setSelectionMode(QAbstractItemView::NoSelection);
    msfSample->setFocusPolicy(Qt::NoFocus);
    msfSample->setItem(0, 0, new QTableWidgetItem(QStringLiteral("ABC")));
    msfSample->setCurrentCell(0, 0);
    box->addWidget(msfSample, 1);

    lblSample = new QLabel(QStringLiteral("ABC"), this);
    lblSample->setObjectName(QStringLiteral("lblSample"));
    lblSample->hide();

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    cmdOK = new QPushButton(QStringLiteral("Salvar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancelar = new QPushButton(QStringLiteral("Fechar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdCancelar);
    box->addLayout(botoes);
    resize(320, 220);

    connect(btnFonte, &QAction::triggered, this, &frmPrintFormat::btnFonte_Click);
    connect(btnCorDeFundo, &QAction::triggered, this, &frmPrintFormat::btnCorDeFundo_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrintFormat::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this)->DefinePadrao(cmdOK, cmdCancelar);
    // The dialog opens on Salvar, which Enter presses.
    cmdOK->setFocus();

    // The design state: a small sans-serif in the system's colours.
    QFont inicial(QStringLiteral("MS Sans Serif"));
    inicial.setPointSizeF(8.25);
    // No colour is chosen yet: the sample shows the palette's colours, and saving now would send
    // blank colour texts.
    DefineAmostra(inicial, std::nullopt, std::nullopt, 0);
}

// Switches the commands only; the font, colours and alignment already on the sample are still
// shown and stored.
void frmPrintFormat::HabilitaFerramentas(bool bFonte, bool bAlinhamento, bool bCorDeFundo) {
    btnFonte->setEnabled(bFonte);
    btnAlinhamento->setEnabled(bAlinhamento);
    btnCorDeFundo->setEnabled(bCorDeFundo);
}

// Replaces the sample's whole state; nullopt means that no colour was chosen. iAlinhamentoGrade is
// the grid's alignment code and iIndexAlinhamento is left as it is, so the index that gets stored
// has to be set separately.
void frmPrintFormat::DefineAmostra(const QFont& fonte, const std::optional<QColor>& corTexto,
                                   const std::optional<QColor>& corFundo, int iAlinhamentoGrade) {
    m_fonte = fonte;
    m_corTexto = corTexto;
    m_corFundo = corFundo;
    m_alinhamentoGrade = iAlinhamentoGrade;
    AtualizaAmostra();
}

void frmPrintFormat::AtualizaAmostra() {
    QTableWidgetItem* celula = msfSample->item(0, 0);
    celula->setFont(m_fonte);
    // The palette stands in for an unset colour on screen only. The member stays empty, so the
    // save still sees that nothing was chosen.
    celula->setForeground(m_corTexto ? *m_corTexto : palette().color(QPalette::WindowText));
    celula->setBackground(m_corFundo ? *m_corFundo : palette().color(QPalette::Base));
    celula->setTextAlignment(mod_Print::AlinhamentoQt(m_alinhamentoGrade));
}

void frmPrintFormat::btnFonte_Click() {
    // A disabled action doesn't trigger, but the handler can also be called directly, so the state
    // is checked here too.
    if (!btnFonte->isEnabled())
        return;
    // The font dialog starts from the colour now on the sample, taken from the palette if none was
    // chosen.
    const QColor atual = m_corTexto ? *m_corTexto : palette().color(QPalette::WindowText);
    const auto escolhida = zk::ui::FontDialogWithColor(m_fonte, atual);
    if (!escolhida)
        return;
    m_fonte = escolhida->font;
    // The font can be accepted without a colour. m_corTexto then keeps its value, and one never
    // chosen stays blank in the store.
    if (escolhida->color)
        m_corTexto = escolhida->color;
    AtualizaAmostra();
}

void frmPrintFormat::btnCorDeFundo_Click() {
    if (!btnCorDeFundo->isEnabled())
        return;
    const std::optional<QColor> cor = zk::ui::ColorDialog(QColor());
    // Cancelling keeps the earlier background, or none if there was none.
    if (!cor)
        return;
    m_corFundo = *cor;
    AtualizaAmostra();
}

void frmPrintFormat::mnuAlinhamento_Click(int iIndex) {
    if (!btnAlinhamento->isEnabled())
        return;
    msfSample->setCurrentCell(0, 0);
    // One choice is kept in two codings: the menu's index from 1 goes to the store, and the grid
    // code derived from it only paints the sample. They must change together, or the sample would
    // show another alignment than the one saved.
    iIndexAlinhamento = qint16(iIndex);
    m_alinhamentoGrade = mod_Print::RetornaAlinhamentoGrade(iIndex);
    AtualizaAmostra();
}

void frmPrintFormat::cmdOK_Click() {
    msfSample->setCurrentCell(0, 0);
    QString corTexto = TextoCor(m_corTexto);
    QString corFundo = TextoCor(m_corFundo);
    cls_Print print;
    // pointSizeF() is -1 for a font sized in pixels, so m_fonte needs a size in points for a
    // usable value to be stored.
    if (!print.SetFontConfigure(psPkeySecao, psecao, m_fonte.family(), m_fonte.pointSizeF(),
                                m_fonte.bold(), m_fonte.italic(), m_fonte.strikeOut(),
                                m_fonte.underline(), corTexto, corFundo, iIndexAlinhamento)) {
        // The user's choices stay on the sample so the save can be tried again.
        zk::ui::MsgBox(QStringLiteral("Não foi possível salvar a formatação."),
                       zk::ui::vbExclamation, QString::fromLatin1(zk::ui::kAppTitle));
        // Leaves before the flag is set and without closing the dialog.
        return;
    }
    // Set before accept(), whose call to done() leaves the flag alone for an accepted result.
    pbEfetuouOperacao = true;
    accept();
}

// accept() and reject() both end here, as do Esc and the window's close button through reject().
// Clearing the flag here means that closing without a successful save reports false, even if the
// flag was true from an earlier use of the dialog.
void frmPrintFormat::done(int r) {
    if (r != QDialog::Accepted)
        pbEfetuouOperacao = false;
    QDialog::done(r);
}
