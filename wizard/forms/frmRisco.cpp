/*
 * Shows the open study's risk categories as a tree and its risk matrix as a grid, without editing.
 * Mostra runs the dialog modally, and the first showEvent calls CarregaMatrizRisco, whose result
 * decides which of the two tabs becomes visible. The load takes its data from mod_MatrizRisco,
 * writes the category codes as headings in row 0 and column 0, and then places each risk code
 * where its two headings cross. The headings and the position lookups must therefore use the same
 * lists in the same order.
 */
#include "wizard/forms/frmRisco.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "platform/ui/UiHandler.h"
#include "wizard/mod_MatrizRisco.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Rows and columns of the grid are 500 twips.
constexpr int kCelulaPixels = 500 / 15;

// The grid's headings are drawn like the fixed row and column of a flex grid.
QTableWidgetItem* NovaCelula(const QString& texto, bool fixa) {
    auto* item = new QTableWidgetItem(texto);
    // Heading cells stay enabled, so they are not drawn greyed out, but they cannot be selected.
    // Matrix cells can be selected, and no cell gets the editable flag.
    item->setFlags(fixa ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignCenter);
    if (fixa)
        item->setBackground(QApplication::palette().button());
    return item;
}

} // namespace

frmRisco::frmRisco(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRisco"));
    setWindowTitle(QStringLiteral("Informações da Matriz de Risco"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    tabMatriz = new QTabWidget(this);
    tabMatriz->setObjectName(QStringLiteral("tabMatriz"));

    auto* tabInfo = new QWidget(tabMatriz);
    lblAviso = new QLabel(QStringLiteral("Não existem informações de Frequência e/ou Severidade "
                                         "e/ou Risco para este estudo"),
                          tabInfo);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setFrameShape(QFrame::StyledPanel);
    lblAviso->setWordWrap(true);
    lblAviso->setAlignment(Qt::AlignCenter);
    auto* infoLayout = new QVBoxLayout(tabInfo);
    infoLayout->addWidget(lblAviso);

    auto* tabRisco = new QWidget(tabMatriz);
    auto* fraRisco = new QFrame(tabRisco);
    fraRisco->setObjectName(QStringLiteral("fraRisco"));
    fraRisco->setFrameShape(QFrame::Box);
    flxRisco = new QTableWidget(fraRisco);
    flxRisco->setObjectName(QStringLiteral("flxRisco"));
    flxRisco->horizontalHeader()->hide();
    flxRisco->verticalHeader()->hide();
    flxRisco->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxRisco->setMinimumSize(280, 240);
    auto* fraLayout = new QVBoxLayout(fraRisco);
    fraLayout->addWidget(flxRisco);

    trvCategorias = new QTreeWidget(tabRisco);
    trvCategorias->setObjectName(QStringLiteral("trvCategorias"));
    trvCategorias->setHeaderHidden(true);
    trvCategorias->setMinimumWidth(260);
    panDesc = new QLabel(tabRisco);
    panDesc->setObjectName(QStringLiteral("panDesc"));
    panDesc->setFrameShape(QFrame::StyledPanel);
    panDesc->setWordWrap(true);
    panDesc->setMinimumHeight(40);
    // Shared by the mouse and the keyboard path, so both show the same text. A null item, which
    // currentItem returns when nothing is current, empties the description.
    const auto mostra = [this](const QTreeWidgetItem* item) {
        panDesc->setText(item ? item->text(0) : QString());
    };
    connect(trvCategorias, &QTreeWidget::itemClicked, this, mostra);
    FiltroEscolhaLista::Instalar(*trvCategorias)->AoEscolherPorTecla([this, mostra] {
        mostra(trvCategorias->currentItem());
    });

    auto* direita = new QVBoxLayout;
    direita->addWidget(trvCategorias);
    direita->addWidget(panDesc);
    auto* riscoLayout = new QHBoxLayout(tabRisco);
    riscoLayout->addWidget(fraRisco, 1);
    riscoLayout->addLayout(direita);

    // The order of these two calls gives the tabs their indexes, which must agree with
    // kTabInformacoes (0) and kTabMatriz (1). showEvent picks the visible tab by those constants.
    tabMatriz->addTab(tabInfo, QStringLiteral("Informações"));
    tabMatriz->addTab(tabRisco, QStringLiteral("Matriz de Risco"));

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdOK);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(tabMatriz);
    raiz->addLayout(botoes);

    FiltroEnterEsc::Instalar(*this);
}

void frmRisco::Mostra(QWidget* parent) {
    // The dialog lives on the stack, so it and its child widgets are destroyed when Mostra
    // returns, and the next call loads the study afresh.
    frmRisco form(parent);
    zk::ui::ShowModal(form);
}

void frmRisco::showEvent(QShowEvent* event) {
    // A window can receive several show events, for example after being hidden and shown again.
    // The flag limits positioning and loading to the first one, so a later show keeps the tab and
    // the contents.
    if (!carregado_) {
        carregado_ = true;
        if (const QScreen* tela = QApplication::primaryScreen())
            move(tela->availableGeometry().topLeft());
        // Both tabs are hidden first, and then only the one that fits the result is shown again,
        // so the user never has the notice and the matrix side by side.
        tabMatriz->setTabVisible(kTabInformacoes, false);
        tabMatriz->setTabVisible(kTabMatriz, false);
        bool bMatriz = false;
        {
            // The inner block ends the life of ampulheta as soon as the load is over, before the
            // tab is chosen.
            zk::ui::Hourglass ampulheta;
            bMatriz = CarregaMatrizRisco();
        }
        const int tab = bMatriz ? kTabMatriz : kTabInformacoes;
        tabMatriz->setTabVisible(tab, true);
        tabMatriz->setCurrentIndex(tab);
    }
    QDialog::showEvent(event);
}

QTreeWidgetItem* frmRisco::NovaRaiz(const QString& sChave, const QString& sTexto) {
    auto* raiz = new QTreeWidgetItem(trvCategorias, {sTexto});
    // The key is stored beside the visible text: "F", "S" or "R" on a root, and the same letter
    // with a number on its children.
    raiz->setData(0, Qt::UserRole, sChave);
    QFont negrito = raiz->font(0);
    negrito.setBold(true);
    raiz->setFont(0, negrito);
    raiz->setForeground(0, QColor(Qt::blue));
    raiz->setExpanded(true);
    return raiz;
}

bool frmRisco::CarregaMatrizRisco() {
    using namespace mod_MatrizRisco;
    // The tests go from the study to its database to the connection, because each one dereferences
    // what the one before it checked. A failure leads to the notice tab.
    if (!gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return false;
    Matriz matriz;
    // Loading comes before any widget is touched, so a study without the needed columns leaves the
    // tree and the grid as they were.
    if (!Carrega(*gEstudo->Database, ChavesDoEstudoAtual(), matriz))
        return false;

    // Clearing first lets the method run again without mixing old and new entries. One extra row
    // and one extra column hold the headings: 3 frequencies and 4 severities give a grid of 4 rows
    // by 5 columns.
    flxRisco->clear();
    flxRisco->setRowCount(1 + matriz.frequencias.size());
    flxRisco->setColumnCount(1 + matriz.severidades.size());
    flxRisco->setItem(0, 0, NovaCelula(QString(), true));

    trvCategorias->clear();
    struct Tipo {
        const char* chave;
        QString texto;
        // A reference to a list inside matriz, not a copy, so the tipos table may be used only
        // while matriz is alive.
        const QList<Categoria>& categorias;
    };
    const Tipo tipos[] = {{"F", QStringLiteral("Frequência"), matriz.frequencias},
                          {"S", QStringLiteral("Severidade"), matriz.severidades},
                          {"R", QStringLiteral("Risco"), matriz.riscos}};
    for (const Tipo& tipo : tipos) {
        const QString sChave = QString::fromLatin1(tipo.chave);
        QTreeWidgetItem* raiz = NovaRaiz(sChave, tipo.texto);
        // The count starts at 1 so that n serves both as the key's number and as the heading's
        // grid index, with 0 left for the corner. The first frequency, at list index 0, gets key
        // "F1" and row 1; the second severity gets "S2" and column 2. Risks appear in the tree
        // only, since they are the contents of the grid and not its headings.
        for (int n = 1; n <= tipo.categorias.size(); ++n) {
            const Categoria& c = tipo.categorias[n - 1];
            auto* no = new QTreeWidgetItem(raiz, {c.codigo + QStringLiteral(" - ") + c.descricao});
            no->setData(0, Qt::UserRole, sChave + QString::number(n));
            if (sChave == u'F')
                flxRisco->setItem(n, 0, NovaCelula(c.codigo, true));
            else if (sChave == u'S')
                flxRisco->setItem(0, n, NovaCelula(c.codigo, true));
        }
        raiz->setExpanded(true);
    }

    // The lookups return a position counted from 1 in the same lists that produced the headings,
    // so a cell lands under its own codes. If two entries share a frequency and a severity, the
    // later one replaces the earlier, because setItem discards the item already there.
    for (const Celula& celula : matriz.celulas)
        PoeRiscoNaCelula(celula.risco, LinhaDaFrequencia(matriz, celula.frequencia),
                         ColunaDaSeveridade(matriz, celula.severidade));

    // Sizes are set after the row and column counts are final. 500 / 15 is an integer division, so
    // each cell is 33 pixels on both sides.
    for (int r = 0; r < flxRisco->rowCount(); ++r)
        flxRisco->setRowHeight(r, kCelulaPixels);
    for (int c = 0; c < flxRisco->columnCount(); ++c)
        flxRisco->setColumnWidth(c, kCelulaPixels);
    return true;
}

void frmRisco::PoeRiscoNaCelula(const QString& sRisco, int iLinha, int iColuna) {
    // An entry whose frequency or severity has no heading would land on the headings: skipped.
    if (iLinha < 1 || iColuna < 1)
        return;
    // The table takes ownership of the new item, so nothing here has to delete it.
    flxRisco->setItem(iLinha, iColuna, NovaCelula(sRisco, false));
}
