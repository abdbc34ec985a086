/*
 * Runs a three-page wizard that settles a parameter, a guide word and the wording of a deviation.
 * Mostra copies the caller's data into a form, Carrega fills the lists and picks the starting
 * page, and MudaTab and MudaTabVoltar then act on whichever tab is current. Finaliza stores the
 * result in psDesvioPerigoDesc, and Mostra copies the fields back. Two pieces of state live in the
 * widgets themselves: the caption of cmdProximo tells whether the next step ends the wizard, and
 * red text on a guide word tells that it is already used.
 */
#include "methodologies/hazop/forms/frmGuiasHazopPalavraGuia.h"

#include "data/CStr.h"
#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "methodologies/forms/ListaGuias.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Tab indexes, equal to the order of the addTab calls in the constructor. MostraTab also indexes
// its list of first controls with them, so a new or moved page has to change in both places.
constexpr int kPasso1 = 0;
constexpr int kPasso2 = 1;
constexpr int kPasso3 = 2;
// Divides the form's twip sizes into pixels: 6825 by 6750 becomes 455 by 450.
constexpr int kPixelsPorTwip = 15;

const QColor kAzul(0, 0, 255);
// Red is data as well as looks: MudaTab compares a guide word's colour with this constant to
// refuse a used one, so the marking and the test must share it.
const QColor kVermelho(255, 0, 0);
const QColor kPreto(0, 0, 0);

QLabel* Rotulo(const char* texto, QWidget* pai) {
    return new QLabel(QString::fromUtf8(texto), pai);
}

QLabel* Painel(const QString& nome, QWidget* pai) {
    auto* pan = new QLabel(pai);
    pan->setObjectName(nome);
    pan->setFrameShape(QFrame::Panel);
    pan->setFrameShadow(QFrame::Sunken);
    // Study text is shown literally; by default a QLabel would render text that looks like HTML as
    // rich text.
    pan->setTextFormat(Qt::PlainText);
    return pan;
}

QTreeWidget* Lista(const QString& nome, const QStringList& colunas, QWidget* pai) {
    auto* lvw = new QTreeWidget(pai);
    lvw->setObjectName(nome);
    lvw->setRootIsDecorated(false);
    lvw->setColumnCount(colunas.size());
    lvw->setHeaderLabels(colunas);
    lvw->setSelectionMode(QAbstractItemView::SingleSelection);
    lvw->header()->setStretchLastSection(true);
    FiltroEscolhaLista::Instalar(*lvw);
    return lvw;
}

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* cmd = new QPushButton(texto, pai);
    cmd->setObjectName(nome);
    return cmd;
}

void Msg(const char* texto) {
    zk::ui::MsgBox(QString::fromUtf8(texto), zk::ui::vbInformation | zk::ui::vbOKOnly,
                   QString::fromLatin1(zk::ui::kAppTitle));
}

} // namespace

frmGuiasHazopPalavraGuia::frmGuiasHazopPalavraGuia(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGuiasHazopPalavraGuia"));
    setWindowTitle(QStringLiteral("Desvio / Perigo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(6825 / kPixelsPorTwip, 6750 / kPixelsPorTwip);

    auto* raiz = new QVBoxLayout(this);
    auto* faixa = new QFrame(this);
    faixa->setFrameShape(QFrame::StyledPanel);
    auto* faixaLayout = new QHBoxLayout(faixa);
    auto* icone = new QLabel(faixa);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* titulo = Rotulo("Informe o Desvio/Perigo especificando o Parâmetro e a Palavra-Guia "
                          "correspondente",
                          faixa);
    titulo->setWordWrap(true);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("color: #000080;"));
    faixaLayout->addWidget(icone);
    faixaLayout->addWidget(titulo, 1);
    raiz->addWidget(faixa);

    tabGuias = new QTabWidget(this);
    tabGuias->setObjectName(QStringLiteral("tabGuias"));
    raiz->addWidget(tabGuias, 1);
    // The same value appears on several pages, one label each: panItem[0] to [2] on steps 1 to 3,
    // panParametro[0] on step 2 and [1] on step 3. They start as children of the dialog, and the
    // page layouts reparent them when they are added.
    for (int i = 0; i < 3; ++i)
        panItem[i] = Painel(QStringLiteral("panItem_%1").arg(i), this);
    for (int i = 0; i < 2; ++i)
        panParametro[i] = Painel(QStringLiteral("panParametro_%1").arg(i), this);
    panPalavraGuia = Painel(QStringLiteral("panPalavraGuia"), this);

    auto* passo1 = new QWidget(tabGuias);
    auto* g1 = new QGridLayout(passo1);
    lvwParametro =
        Lista(QStringLiteral("lvwParametro"),
              {QStringLiteral("Parâmetro"), QStringLiteral("Nº Palavras-Guias")}, passo1);
    g1->addWidget(Rotulo("Item", passo1), 0, 0);
    g1->addWidget(panItem[0], 0, 1);
    g1->addWidget(Rotulo("Parâmetro", passo1), 1, 0, Qt::AlignTop);
    g1->addWidget(lvwParametro, 1, 1);
    tabGuias->addTab(passo1, QStringLiteral("Especifique o Parâmetro"));

    auto* passo2 = new QWidget(tabGuias);
    auto* g2 = new QGridLayout(passo2);
    lvwPalavraGuia = Lista(QStringLiteral("lvwPalavraGuia"), {QStringLiteral("Guia")}, passo2);
    g2->addWidget(Rotulo("Item", passo2), 0, 0);
    g2->addWidget(panItem[1], 0, 1);
    g2->addWidget(Rotulo("Parâmetro", passo2), 1, 0);
    g2->addWidget(panParametro[0], 1, 1);
    g2->addWidget(Rotulo("Palavra-Guia", passo2), 2, 0, Qt::AlignTop);
    g2->addWidget(lvwPalavraGuia, 2, 1);
    tabGuias->addTab(passo2, QStringLiteral("Especifique a Palavra-Guia correspondente"));

    auto* passo3 = new QWidget(tabGuias);
    auto* g3 = new QGridLayout(passo3);
    cmdEspecificarParametro =
        Botao(QStringLiteral("cmdEspecificarParametro"), QStringLiteral("Especificar..."), passo3);
    cmdEspecificarPalavraGuia = Botao(QStringLiteral("cmdEspecificarPalavraGuia"),
                                      QStringLiteral("Especificar..."), passo3);
    txtDesvioPerigo = new QPlainTextEdit(passo3);
    txtDesvioPerigo->setObjectName(QStringLiteral("txtDesvioPerigo"));
    txtDesvioPerigo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character into the wording.
    txtDesvioPerigo->setTabChangesFocus(true);
    g3->addWidget(Rotulo("Item", passo3), 0, 0);
    g3->addWidget(panItem[2], 0, 1, 1, 2);
    g3->addWidget(Rotulo("Parâmetro", passo3), 1, 0);
    g3->addWidget(panParametro[1], 1, 1);
    g3->addWidget(cmdEspecificarParametro, 1, 2);
    g3->addWidget(Rotulo("Palavra-Guia", passo3), 2, 0);
    g3->addWidget(panPalavraGuia, 2, 1);
    g3->addWidget(cmdEspecificarPalavraGuia, 2, 2);
    g3->addWidget(Rotulo("Desvio/Perigo", passo3), 3, 0, Qt::AlignTop);
    g3->addWidget(txtDesvioPerigo, 3, 1, 1, 2);
    g3->setColumnStretch(1, 1);
    tabGuias->addTab(passo3, QStringLiteral("Desvio/Perigo"));

    auto* botoes = new QHBoxLayout;
    cmdAnterior = Botao(QStringLiteral("cmdAnterior"), QStringLiteral("&Anterior"), this);
    cmdProximo = Botao(QStringLiteral("cmdProximo"), QStringLiteral("&Próximo"), this);
    QFont negrito = cmdProximo->font();
    negrito.setBold(true);
    cmdProximo->setFont(negrito);
    botoes->addStretch(1);
    botoes->addWidget(cmdAnterior);
    botoes->addWidget(cmdProximo);
    raiz->addLayout(botoes);

    connect(cmdProximo, &QPushButton::clicked, this, &frmGuiasHazopPalavraGuia::MudaTab);
    connect(cmdAnterior, &QPushButton::clicked, this, &frmGuiasHazopPalavraGuia::MudaTabVoltar);
    connect(cmdEspecificarParametro, &QPushButton::clicked, this, [this] { MostraTab(kPasso1); });
    // Carrega can open step 3 directly, in which case the guide words have not been marked yet, so
    // this jump marks them for the current parameter.
    connect(cmdEspecificarPalavraGuia, &QPushButton::clicked, this, [this] {
        MostraTab(kPasso2);
        VerificaPalavraGuia();
    });

    // Enter in a list goes forward (in the wording it breaks the line; on the tab strip and the
    // other buttons it moves on), Esc goes back.
    FiltroEnterEsc* filtro = FiltroEnterEsc::Instalar(*this);
    filtro->DefinePadrao(cmdProximo, cmdAnterior);
    filtro->PadraoSomenteEm({lvwParametro, lvwPalavraGuia});
    MostraTab(kPasso1);
}

void frmGuiasHazopPalavraGuia::MostraTab(int iTab) {
    // The visible tab changes first, so the tab widget never has no visible tab.
    tabGuias->setTabVisible(iTab, true);
    // The target becomes current before the others are hidden; hiding the current tab first would
    // let the tab widget choose another one by itself.
    tabGuias->setCurrentIndex(iTab);
    for (int i = 0; i < tabGuias->count(); ++i)
        if (i != iTab)
            tabGuias->setTabVisible(i, false);
    // Each step starts in what it asks for, so its keys work without a click or a Tab first.
    QWidget* const controle[] = {lvwParametro, lvwPalavraGuia, txtDesvioPerigo};
    controle[iTab]->setFocus();
}

// Refills one list with the entries of a guide bank, in description order. The list is emptied
// first, so without an open database, or when the query fails, it stays empty rather than keeping
// old entries.
void frmGuiasHazopPalavraGuia::PreencheGuias(QTreeWidget& lista, const QString& sChaveGuia) {
    lista.clear();
    if (!gEstudo || !gEstudo->Database)
        return;
    Recordset rst;
    if (!gEstudo->Database->OpenRst(
            rst,
            QStringLiteral("select * from guiaitem where guit_guia_Fkey = ? order by guit_descri"),
            {sChaveGuia}))
        return;
    for (; !rst->eof(); rst->moveNext()) {
        auto* item = new QTreeWidgetItem(&lista);
        item->setText(0, CStr(rst->value(QStringLiteral("guit_Descri"))));
    }
}

// Loads both lists from the Desvio/Perigo column's guides, whichever field pCampo asks for. Each
// bank's key is the column key with one digit appended.
void frmGuiasHazopPalavraGuia::CarregaGuias() {
    cls_Hazop* hazop = gEstudo ? gEstudo->Estudo_HAZOP.get() : nullptr;
    const QString coluna =
        hazop ? hazop->RetornaPkeyCampo(TipoCampoHazop::DesvioPerigo) : QString();
    // A study without the Desvio/Perigo column has no guides to offer.
    if (coluna.isEmpty()) {
        lvwParametro->clear();
        lvwPalavraGuia->clear();
        return;
    }
    PreencheGuias(*lvwParametro, coluna + QLatin1Char('1'));
    PreencheGuias(*lvwPalavraGuia, coluna + QLatin1Char('2'));
}

// Needs the input fields already set. The starting page depends on pCampo: a parameter is asked
// for on step 1, a guide word on step 2, and a deviation on step 3 when it already has text,
// otherwise on step 1.
void frmGuiasHazopPalavraGuia::Carrega() {
    pbEfetuouOperacao = false;
    MostraTab(kPasso1);
    for (QLabel* pan : panItem)
        pan->setText(psItemDesc);
    CarregaGuias();
    if (pCampo == TipoCampoHazop::Parametro) {
        cmdProximo->setText(QStringLiteral("Concluir"));
    } else if (pCampo == TipoCampoHazop::PalavraGuia) {
        // The caption must change after this call. MudaTab leaves step 1 here as if Próximo had
        // been pressed, and with "Concluir" already on the button it would go on to Finaliza
        // during the load.
        MudaTab();
        cmdProximo->setText(QStringLiteral("Concluir"));
    } else if (pCampo == TipoCampoHazop::DesvioPerigo &&
               !TrimEspacos(psDesvioPerigoDesc).isEmpty()) {
        // An existing wording is opened for editing as it stands; passing through step 2 would
        // replace it with one composed from the two choices.
        MostraTab(kPasso3);
        txtDesvioPerigo->setPlainText(ListaGuias::ParaCaixa(psDesvioPerigoDesc));
        for (QLabel* pan : panParametro)
            pan->setText(psParametro);
        panPalavraGuia->setText(psPalavraGuia);
    }
    // The load has gone through MudaTab in one of the cases, so the flag is cleared again: only a
    // step taken by the user may report a result.
    pbEfetuouOperacao = false;
    // Runs after CarregaGuias because it writes the counts into the rows that were just created.
    VerificaQtdPorParametro();
}

void frmGuiasHazopPalavraGuia::VerificaQtdPorParametro() {
    zk::ui::Hourglass ampulheta;
    for (int i = 0; i < lvwParametro->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvwParametro->topLevelItem(i);
        // The count is for this item and this parameter together, so the same parameter can show 2
        // for one item and 0 for another. Without a grid it is 0.
        const int n = flxItem ? mod_HazopPalavraGuia::ContaPalavrasGuiaPorParametro(
                                    *flxItem, psItemDesc, item->text(0))
                              : 0;
        item->setText(1, QString::number(n));
        const QColor cor = n > 0 ? kAzul : kPreto;
        item->setForeground(0, cor);
        item->setForeground(1, cor);
    }
}

// Marks the guide words already used with the current item and psParametro. The marks belong to
// that pair, so this has to run again after psParametro changes. Unused words are set back to
// black, which clears marks left by an earlier parameter.
void frmGuiasHazopPalavraGuia::VerificaPalavraGuia() {
    zk::ui::Hourglass ampulheta;
    for (int i = 0; i < lvwPalavraGuia->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvwPalavraGuia->topLevelItem(i);
        const bool usada = flxItem && mod_HazopPalavraGuia::VerificaPalavraGuiaUtilizada(
                                          *flxItem, psItemDesc, psParametro, item->text(0));
        item->setForeground(0, usada ? kVermelho : kPreto);
    }
}

// The button's caption is the mode flag: "&Próximo" goes on, "Concluir" ends at the current step.
// Adding a mnemonic to "Concluir", or rewording it, would make this False and the wizard would no
// longer stop early.
bool frmGuiasHazopPalavraGuia::Concluir() const {
    return cmdProximo->text().toUpper() == u"CONCLUIR";
}

// The result goes to psDesvioPerigoDesc in all three modes, so for a parameter or guide-word
// request that field holds the parameter or the guide word, not a full wording.
void frmGuiasHazopPalavraGuia::Finaliza(const QString& sResultado) {
    psDesvioPerigoDesc = sResultado;
    pbEfetuouOperacao = true;
    done(QDialog::Accepted);
}

// Checks the current step, stores its choice and either opens the next step or finishes. It relies
// on the current tab, so MostraTab must have run before it.
void frmGuiasHazopPalavraGuia::MudaTab() {
    switch (tabGuias->currentIndex()) {
    case kPasso1: {
        const QList<QTreeWidgetItem*> sel = lvwParametro->selectedItems();
        MostraTab(kPasso2);
        if (!sel.isEmpty()) {
            // When only a guide word is asked for, the parameter is the caller's and a selection
            // here does not replace it.
            if (pCampo != TipoCampoHazop::PalavraGuia)
                psParametro = sel.first()->text(0);
        } else if (TrimEspacos(psParametro).isEmpty()) {
            // With nothing selected, a parameter already held is kept and the step goes on. With
            // none held there is nothing to show or to check guide words against, so the rest is
            // skipped.
            return;
        }
        for (QLabel* pan : panParametro)
            pan->setText(psParametro);
        // Comes after psParametro is settled, because the marks are looked up for that parameter.
        VerificaPalavraGuia();
        if (Concluir())
            Finaliza(psParametro);
        break;
    }
    case kPasso2: {
        const QList<QTreeWidgetItem*> sel = lvwPalavraGuia->selectedItems();
        if (sel.isEmpty())
            return;
        // The mark set by VerificaPalavraGuia is read back from the text colour; a refused word
        // leaves the wizard on this step with its choices unchanged.
        if (sel.first()->foreground(0).color() == kVermelho) {
            Msg("Palavra-Guia já utilizada para o mesmo parâmetro e item.");
            return;
        }
        MostraTab(kPasso3);
        psPalavraGuia = sel.first()->text(0);
        panPalavraGuia->setText(psPalavraGuia);
        // Composes the first wording from the two trimmed choices: "Vazão" and "Mais" give "Vazão
        // Mais". It replaces whatever the box held, including text edited on an earlier visit to
        // step 3.
        txtDesvioPerigo->setPlainText(TrimEspacos(psParametro) + QLatin1Char(' ') +
                                      TrimEspacos(psPalavraGuia));
        // A guide-word request ends here with the word alone; the wording just composed is not
        // returned.
        if (Concluir())
            Finaliza(psPalavraGuia);
        break;
    }
    case kPasso3:
        // Text made only of blanks counts as missing, and the wizard stays open for it.
        if (TrimEspacos(zk::ui::TextoDe(*txtDesvioPerigo->document())).isEmpty()) {
            Msg("Especifique o Desvio/Perigo.");
            return;
        }
        // The box's line feeds go back as the cell's CR LF, as the worksheet's editor writes.
        Finaliza(ListaGuias::ParaCelula(zk::ui::TextoDe(*txtDesvioPerigo->document())));
        break;
    default:
        break;
    }
}

// Steps back without undoing anything: the chosen parameter and guide word keep their values until
// another choice replaces them. From step 1 it closes the wizard as cancelled, with
// pbEfetuouOperacao still False.
void frmGuiasHazopPalavraGuia::MudaTabVoltar() {
    switch (tabGuias->currentIndex()) {
    case kPasso1:
        done(QDialog::Rejected);
        break;
    case kPasso2:
        MostraTab(kPasso1);
        break;
    case kPasso3:
        MostraTab(kPasso2);
        break;
    default:
        break;
    }
}

// Works on a form that lives only for this call. The form keeps a plain pointer to the grid, which
// is enough because the grid outlasts the modal run.
void frmGuiasHazopPalavraGuia::Mostra(CelvixLib::Celvix& flxItem,
                                      mod_HazopPalavraGuia::DadosDesvio& dados) {
    frmGuiasHazopPalavraGuia form;
    form.flxItem = &flxItem;
    form.psItemDesc = dados.psItemDesc;
    form.pCampo = dados.pCampo;
    form.psParametro = dados.psParametro;
    form.psPalavraGuia = dados.psPalavraGuia;
    form.psDesvioPerigoDesc = dados.psDesvioPerigoDesc;
    form.Carrega();
    zk::ui::ShowModal(form);
    // The fields are copied back even after a cancel, and psParametro or psPalavraGuia may have
    // changed by then, so the caller has to test pbEfetuouOperacao before using them.
    dados.pbEfetuouOperacao = form.pbEfetuouOperacao;
    dados.psParametro = form.psParametro;
    dados.psPalavraGuia = form.psPalavraGuia;
    dados.psDesvioPerigoDesc = form.psDesvioPerigoDesc;
}
