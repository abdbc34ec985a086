/*
 * Lets the user choose, for each methodology, which menu commands appear on the custom toolbar,
 * and whether the bar shows icons and descriptions. Picking a methodology rebuilds the tree
 * through clsMenu; selecting a leaf copies its flag to the checkbox, and clicking the checkbox
 * writes the flag back to the leaf. The flags live in the tree's nodes until Salvar passes the
 * tree to clsMenu and stores the two display settings in the study. Changing methodology clears
 * the tree, so unsaved flags are lost. The window is opened by name, through the factory
 * registered at the end.
 */
#include "commands/frmBarraFerramentas.h"

#include "commands/BarraPersonalizada.h"
#include "commands/clsMenu.h"
#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/ImagensZuv.h"
#include "shell/JanelaPequena.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The list's entries: text and methodology name of the tree.
struct EntradaMetodologia {
    // Shown in the list, and also read by CodigoDoTexto at saving, so it must contain one of the
    // words that function knows.
    const char* texto;
    // Short name used to get the entry's bar key and to build its menu tree.
    const char* nome;
};

// The combo box is filled in this order and its index is used directly to index this array, so the
// two must keep the same order and length.
constexpr EntradaMetodologia kEntradas[] = {
    {"HAZOP (Tradicional e Baseado no Conhecimento)", "HAZOP"},
    {"PHA", "PHA"},
    {"FMEA", "FMEA"},
    {"HACCP", "HACCP"},
    {"WHAT-IF", "WHAT-IF"},
    {"CHECK-LIST", "CHECK-LIST"},
};

// The methodology code of an entry's text, first match wins.
int CodigoDoTexto(const QString& texto) {
    // The search is case-sensitive. "HAZOP (Tradicional e Baseado no Conhecimento)" contains HAZOP
    // and gives 1; code 2 is never returned, as that one entry covers both kinds of HAZOP.
    const struct {
        const char* palavra;
        int codigo;
    } ordem[] = {{"HAZOP", 1}, {"PHA", 3},     {"FMEA", 4},
                 {"HACCP", 5}, {"WHAT-IF", 6}, {"CHECK-LIST", 7}};
    for (const auto& o : ordem)
        if (texto.contains(QLatin1String(o.palavra)))
            return o.codigo;
    // No known word in the text.
    return 0;
}

const QString kAzulEscuro = QStringLiteral("color: #000080;");

} // namespace

frmBarraFerramentas::frmBarraFerramentas(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmBarraFerramentas",
                             QStringLiteral("Configuração da Barra de Ferramentas"));

    auto* figura = new QLabel(this);
    figura->setPixmap(ImagemBarra(QStringLiteral("TREEVIEW")).pixmap(32, 32));
    auto* cabecalho = new QLabel(
        QStringLiteral("Configure a Barra de Ferramentas para determinada metodologia"), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setStyleSheet(kAzulEscuro);
    auto* topo = new QHBoxLayout;
    topo->addWidget(figura);
    topo->addWidget(cabecalho, 1);

    cboMetodologias = new QComboBox(this);
    cboMetodologias->setObjectName(QStringLiteral("cboMetodologias"));
    auto* linhaMetodologia = new QHBoxLayout;
    linhaMetodologia->addWidget(new QLabel(QStringLiteral("Metodologia:"), this));
    linhaMetodologia->addWidget(cboMetodologias, 1);

    auto* fraExibir = new QGroupBox(QStringLiteral("Exibir na Barra de Ferramentas"), this);
    fraExibir->setStyleSheet(QStringLiteral("QGroupBox { color: #000080; }"));
    chkExibeIcone = new QCheckBox(QStringLiteral("Exibir Ícone"), fraExibir);
    chkExibeIcone->setObjectName(QStringLiteral("chkExibeIcone"));
    chkExibeDescricao = new QCheckBox(QStringLiteral("Exibir descrição"), fraExibir);
    chkExibeDescricao->setObjectName(QStringLiteral("chkExibeDescricao"));
    auto* linhaExibir = new QHBoxLayout(fraExibir);
    linhaExibir->addWidget(chkExibeIcone);
    linhaExibir->addWidget(chkExibeDescricao);
    linhaExibir->addStretch(1);

    auto* fraMenu = new QGroupBox(this);
    trvItensMenu = new QTreeWidget(fraMenu);
    trvItensMenu->setObjectName(QStringLiteral("trvItensMenu"));
    trvItensMenu->setHeaderHidden(true);
    trvItensMenu->setMinimumSize(360, 300);
    chkExibirMenu = new QCheckBox(QStringLiteral("Exibir item na Barra de Ferramentas"), fraMenu);
    chkExibirMenu->setObjectName(QStringLiteral("chkExibirMenu"));
    chkExibirMenu->setStyleSheet(QStringLiteral("font-weight: bold; color: #000080;"));
    // Stays disabled until a leaf of the tree is selected, since there is no flag to edit before
    // that.
    chkExibirMenu->setEnabled(false);
    auto* colunaMenu = new QVBoxLayout(fraMenu);
    colunaMenu->addWidget(trvItensMenu, 1);
    colunaMenu->addWidget(chkExibirMenu);

    cmdSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    cmdSalvar->setObjectName(QStringLiteral("cmdSalvar"));
    QFont negrito = cmdSalvar->font();
    negrito.setBold(true);
    cmdSalvar->setFont(negrito);
    cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addLayout(linhaMetodologia);
    raiz->addWidget(fraExibir);
    raiz->addWidget(fraMenu, 1);
    raiz->addLayout(JanelaPequena::LinhaBotoes({cmdSalvar, cmdFechar}));

    // Opening: the two settings, the list with nothing chosen, an empty tree.
    chkExibeIcone->setChecked(gEstudo && gEstudo->GetSetting(QStringLiteral("08")) == u"1");
    // Only the exact text "1" checks a box; without a study both start unchecked.
    chkExibeDescricao->setChecked(gEstudo && gEstudo->GetSetting(QStringLiteral("09")) == u"1");
    for (const EntradaMetodologia& e : kEntradas)
        cboMetodologias->addItem(QString::fromUtf8(e.texto),
                                 ChaveBarraPorNome(QString::fromLatin1(e.nome)));
    // Adding the first entry to an empty combo box selects it, so the selection is undone here.
    // The signal is connected only afterwards, and filling the list therefore builds no tree.
    cboMetodologias->setCurrentIndex(-1);

    connect(cboMetodologias, &QComboBox::currentIndexChanged, this,
            &frmBarraFerramentas::cboMetodologias_Click);
    // A click on the node that is already current does not change the current item, so this signal
    // is needed besides the next one.
    connect(trvItensMenu, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* no) { trvItensMenu_NodeClick(no); });
    // Covers moves by keyboard. A click on a new node can run the handler through both signals,
    // which does no harm because it only copies the node's flag to the checkbox.
    connect(trvItensMenu, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* no) { trvItensMenu_NodeClick(no); });
    // The icon and the image key stored in the node change together, so the key keeps matching the
    // picture shown.
    connect(trvItensMenu, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* no) {
        no->setIcon(0, ImagemBarra(QStringLiteral("OPEN")));
        no->setData(0, kPapelImagem, QStringLiteral("OPEN"));
    });
    connect(trvItensMenu, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* no) {
        no->setIcon(0, ImagemBarra(QStringLiteral("CLOSE")));
        no->setData(0, kPapelImagem, QStringLiteral("CLOSE"));
    });
    // Uses clicked, which only a user action emits. The setChecked calls that display a node's
    // flag therefore do not write it back to the tree.
    connect(chkExibirMenu, &QCheckBox::clicked, this, &frmBarraFerramentas::chkExibirMenu_Click);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmBarraFerramentas::cmdSalvar_Click);
    // Closing this way leaves the flags in the tree and the two display boxes unsaved.
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this);
    JanelaPequena::Centraliza(*this, true);
}

// Rebuilds the tree for the chosen entry. The checkbox is reset first because the node it
// described is about to be deleted.
void frmBarraFerramentas::cboMetodologias_Click() {
    const int i = cboMetodologias->currentIndex();
    chkExibirMenu->setChecked(false);
    chkExibirMenu->setEnabled(false);
    trvItensMenu->clear();
    // Index -1 means nothing is chosen; the tree then stays empty and the methodology name is
    // cleared. The upper bound protects the access to kEntradas.
    if (i < 0 || i >= int(std::size(kEntradas))) {
        Metodologia.clear();
        return;
    }
    Metodologia = QString::fromLatin1(kEntradas[i].nome);
    zk::ui::Hourglass ampulheta;
    auto* raiz = new QTreeWidgetItem;
    raiz->setText(0, QStringLiteral("ZUV-KEL"));
    raiz->setData(0, kPapelChave, QStringLiteral("ROOT"));
    raiz->setData(0, kPapelImagem, QStringLiteral("CLOSE"));
    raiz->setIcon(0, ImagemBarra(QStringLiteral("CLOSE")));
    trvItensMenu->addTopLevelItem(raiz);
    // The nodes are created first because DefineTags works on the tree they form.
    clsMenu::AddMenuItem(trvItensMenu, raiz, nullptr, Metodologia);
    clsMenu::DefineTags(trvItensMenu, Metodologia);
    // Expanding emits itemExpanded, whose handler replaces the CLOSE image set above with OPEN.
    raiz->setExpanded(true);
}

void frmBarraFerramentas::trvItensMenu_NodeClick(QTreeWidgetItem* Node) {
    if (!Node)
        return;
    // A node with children is a group and carries no flag of its own to edit, so the checkbox is
    // cleared and disabled.
    if (Node->childCount() > 0) {
        chkExibirMenu->setEnabled(false);
        chkExibirMenu->setChecked(false);
        return;
    }
    chkExibirMenu->setEnabled(true);
    // A leaf without a flag gets an explicit "0" once it is visited, so it reads as not shown on
    // the bar.
    if (Node->data(0, kPapelTag).toString().isEmpty())
        Node->setData(0, kPapelTag, QStringLiteral("0"));
    chkExibirMenu->setChecked(Node->data(0, kPapelTag).toString() == u"1");
}

// Writes to the tree's current item, which is the node whose flag the checkbox displays. The
// change stays in the node until Salvar.
void frmBarraFerramentas::chkExibirMenu_Click() {
    QTreeWidgetItem* no = trvItensMenu->currentItem();
    if (!no || !chkExibirMenu->isEnabled())
        return;
    no->setData(0, kPapelTag,
                chkExibirMenu->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmBarraFerramentas::cmdSalvar_Click() {
    if (cboMetodologias->currentIndex() < 0) {
        zk::ui::MsgBox(QStringLiteral("Selecione uma Metodologia."),
                       zk::ui::vbInformation | zk::ui::vbOKOnly, QStringLiteral("ZUV - KEL"));
        return;
    }
    // The numeric code comes from the visible text of the entry: choosing FMEA gives 4.
    const int codigo = CodigoDoTexto(cboMetodologias->currentText());
    // A failure is reported with the connection's last error when gZuv exists. The steps below run
    // in either case.
    if (!clsMenu::SalvarBarraPersonalizada(trvItensMenu, codigo) && gZuv)
        gZuv->ShowError(-270, gZuv->Database.Connection().lastError());
    if (gEstudo) {
        // Stored as "1" or "0", the form the constructor compares against when the window next
        // opens.
        gEstudo->SetSetting(QStringLiteral("08"),
                            chkExibeIcone->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        gEstudo->SetSetting(QStringLiteral("09"), chkExibeDescricao->isChecked()
                                                      ? QStringLiteral("1")
                                                      : QStringLiteral("0"));
    }
    accept();
}

// Registers the factory under the name that clsMenu::PersonalizarBarra asks for; the two strings
// must stay equal. The factory ignores its inputs and returns a new window without a parent, so
// its lifetime is up to the caller.
void InstalaBarraFerramentas() {
    Janelas().Formularios.insert(
        QStringLiteral("frmBarraFerramentas"),
        [](const EntradasJanela&) -> QWidget* { return new frmBarraFerramentas; });
}
