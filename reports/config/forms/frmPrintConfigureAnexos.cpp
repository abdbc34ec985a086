/*
 * Manages the list of annexes printed with a report section: their order, their editing and
 * whether the revision comments come first. The caller sets the section key before showing the
 * dialog, and the first show reads the flag and the annexes. Each row carries its annex key, which
 * editing, deleting and saving rely on, while the visible number is only the row's position. Moves
 * and the check box stay in the dialog until Salvar stores them together; deletions, and edits
 * saved in the annex editor, go to the data layer at once.
 */
#include "reports/config/forms/frmPrintConfigureAnexos.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "data/forms/mod_GenericForms.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/config/cls_PrintConteudo.h"
#include "reports/config/forms/frmPrintConfigureAnexoAdd.h"
#include "reports/config/forms/mod_Print.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Role on column 0 that holds the annex key. It stays with the row when rows are moved and
// renumbered, so the number shown must not be used to identify an annex.
constexpr int kChaveAnexo = Qt::UserRole;

// Makes a raised caption; the parent given owns it.
QLabel* Painel(const QString& texto, QWidget* pai) {
    auto* painel = new QLabel(texto, pai);
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Raised);
    return painel;
}

} // namespace

frmPrintConfigureAnexos::frmPrintConfigureAnexos(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureAnexos"));
    setWindowTitle(QStringLiteral("Anexos"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* banner = Painel(QStringLiteral("Configure os anexos do documento a ser impresso"), this);
    banner->setAlignment(Qt::AlignCenter);
    chkIncluiComentarios = new QCheckBox(
        QStringLiteral("Incluir \"Comentários da Revisão\" como primeiro anexo"), this);
    chkIncluiComentarios->setObjectName(QStringLiteral("chkIncluiComentarios"));

    fraFormatacao = new QFrame(this);
    fraFormatacao->setObjectName(QStringLiteral("fraFormatacao"));
    auto* formatos = new QGridLayout(fraFormatacao);
    formatos->setContentsMargins(20, 0, 0, 0);
    const auto botaoFonte = [this](const char* nome) {
        auto* b = new QPushButton(fraFormatacao);
        b->setObjectName(QString::fromLatin1(nome));
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        return b;
    };
    SSCommand2 = botaoFonte("SSCommand2");
    SSCommand3 = botaoFonte("SSCommand3");
    formatos->addWidget(Painel(QStringLiteral("Título do Comentário"), fraFormatacao), 0, 0);
    formatos->addWidget(SSCommand2, 0, 1);
    formatos->addWidget(Painel(QStringLiteral("Conteúdo"), fraFormatacao), 1, 0);
    formatos->addWidget(SSCommand3, 1, 1);
    formatos->setColumnStretch(0, 1);
    // Matches the check box, which starts unchecked; the toggled connection below shows and hides
    // the frame from then on.
    fraFormatacao->hide();

    lvwAnexos = new QTreeWidget(this);
    lvwAnexos->setObjectName(QStringLiteral("lvwAnexos"));
    lvwAnexos->setHeaderLabels({QString(), QStringLiteral("Anexo")});
    lvwAnexos->setRootIsDecorated(false);
    lvwAnexos->header()->resizeSection(0, 40);
    cmdUP = new QPushButton(QStringLiteral("▲"), this);
    cmdUP->setObjectName(QStringLiteral("cmdUP"));
    cmdDOWN = new QPushButton(QStringLiteral("▼"), this);
    cmdDOWN->setObjectName(QStringLiteral("cmdDOWN"));
    cmdNovoAnexo = new QPushButton(QStringLiteral("Novo"), this);
    cmdNovoAnexo->setObjectName(QStringLiteral("cmdNovoAnexo"));
    cmdEditar = new QPushButton(QStringLiteral("Editar"), this);
    cmdEditar->setObjectName(QStringLiteral("cmdEditar"));
    cmdExcluiAnexo = new QPushButton(QStringLiteral("Excluir"), this);
    cmdExcluiAnexo->setObjectName(QStringLiteral("cmdExcluiAnexo"));
    cmdOk = new QPushButton(QStringLiteral("&Salvar"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancelar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(banner);
    raiz->addWidget(chkIncluiComentarios);
    raiz->addWidget(fraFormatacao);
    auto* meio = new QHBoxLayout;
    meio->addWidget(lvwAnexos, 1);
    auto* setas = new QVBoxLayout;
    setas->addStretch();
    setas->addWidget(cmdUP);
    setas->addWidget(cmdDOWN);
    setas->addStretch();
    meio->addLayout(setas);
    raiz->addLayout(meio, 1);
    auto* acoes = new QHBoxLayout;
    acoes->addWidget(cmdNovoAnexo);
    acoes->addWidget(cmdEditar);
    acoes->addWidget(cmdExcluiAnexo);
    acoes->addStretch();
    raiz->addLayout(acoes);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdCancelar);
    raiz->addLayout(botoes);
    // 459 by 339 pixels, fixed.
    setFixedSize(6885 / 15, 5085 / 15);

    FiltroEnterEsc::Instalar(*this);
    connect(chkIncluiComentarios, &QCheckBox::toggled, fraFormatacao, &QWidget::setVisible);
    // The section key is read at the click, not when the connection is made, so it can be set
    // after construction. The two font buttons differ only in the last argument, 34 for the
    // comment's title and 35 for its content.
    connect(SSCommand2, &QPushButton::clicked, this,
            [this] { mod_Print::ConfiguraFonteArea(psPkeySecao, true, true, false, 34); });
    connect(SSCommand3, &QPushButton::clicked, this,
            [this] { mod_Print::ConfiguraFonteArea(psPkeySecao, true, true, false, 35); });
    connect(cmdNovoAnexo, &QPushButton::clicked, this, [this] { Novo(); });
    connect(cmdEditar, &QPushButton::clicked, this, [this] { Editar(); });
    // Double click and the list's Enter handler lead to the same Editar as the button, so all
    // three act on the current row.
    connect(lvwAnexos, &QTreeWidget::itemDoubleClicked, this, [this] { Editar(); });
    FiltroEscolhaLista::Instalar(*lvwAnexos)->AoEnter([this] { Editar(); });
    connect(cmdExcluiAnexo, &QPushButton::clicked, this, [this] { Excluir(); });
    connect(cmdUP, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(cmdDOWN, &QPushButton::clicked, this, [this] { Move(1); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Salvar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

// Loads on the first show only, when psPkeySecao has been set. A later show would otherwise
// discard rows moved but not yet saved.
void frmPrintConfigureAnexos::showEvent(QShowEvent* event) {
    if (!m_bCarregado) {
        m_bCarregado = true;
        Carrega();
    }
    QDialog::showEvent(event);
}

void frmPrintConfigureAnexos::Carrega() {
    const QString sFlag = cls_Print().GetConfigure(psPkeySecao, 33, 1);
    // The setting is text: blank, "0" or anything that is not a whole number leaves the box
    // unchecked, since toInt gives 0 on failure; "1" checks it.
    chkIncluiComentarios->setChecked(!PrintDatabases::EmBranco(sFlag) &&
                                     sFlag.trimmed().toInt() != 0);
    // toggled fires only when the state changes, so the frame is also set here and agrees with the
    // box even when loading left it unchanged.
    fraFormatacao->setVisible(chkIncluiComentarios->isChecked());
    CarregaAnexos();
}

// Rebuilds the list from the store, numbering from 1. The selection and any order not yet saved
// are lost.
void frmPrintConfigureAnexos::CarregaAnexos() {
    lvwAnexos->clear();
    int n = 0;
    for (const auto& anexo : cls_PrintConteudo::Anexos()) {
        // Giving the tree as parent appends the row and makes the tree its owner.
        auto* item = new QTreeWidgetItem(lvwAnexos, {QString::number(++n), anexo.titulo});
        item->setData(0, kChaveAnexo, anexo.chave);
    }
}

// Rewrites the numbers after a move without touching the keys: when the third of three rows goes
// up, the column reads 1, 3, 2 and becomes 1, 2, 3 again.
void frmPrintConfigureAnexos::Reordena() {
    for (int i = 0; i < lvwAnexos->topLevelItemCount(); ++i)
        lvwAnexos->topLevelItem(i)->setText(0, QString::number(i + 1));
}

// Sends the annex keys from top to bottom, so the place in the list is the order to store: rows
// with keys 7, 3 and 9 give 7, 3, 9. The comments check box goes in the same call, and the result
// tells whether the save worked.
bool frmPrintConfigureAnexos::SalvaOrdemAnexos() {
    QList<int> chaves;
    for (int i = 0; i < lvwAnexos->topLevelItemCount(); ++i)
        chaves << lvwAnexos->topLevelItem(i)->data(0, kChaveAnexo).toInt();
    return cls_PrintConteudo::SalvaOrdemAnexos(chaves, psPkeySecao,
                                               chkIncluiComentarios->isChecked());
}

// Opens the annex editor, with 0 for a new annex. Type and key must be set before ShowModal,
// because the editor loads on its first show.
void frmPrintConfigureAnexos::AbreEditor(int iPkey) {
    frmPrintConfigureAnexoAdd frm(this);
    frm.pTipo = 2;
    frm.piPkeyAnexo = iPkey;
    zk::ui::ShowModal(frm);
    // Reloaded only after a save, to show a new annex or a changed title. The rows then come back
    // in stored order, so closing the editor without saving is what keeps unsaved moves.
    if (frm.pbEfetuouOperacao)
        CarregaAnexos();
}

void frmPrintConfigureAnexos::Novo() {
    AbreEditor(0);
}

void frmPrintConfigureAnexos::Editar() {
    // With no current row there is nothing to open.
    if (QTreeWidgetItem* item = lvwAnexos->currentItem())
        AbreEditor(item->data(0, kChaveAnexo).toInt());
}

void frmPrintConfigureAnexos::Excluir() {
    QTreeWidgetItem* item = lvwAnexos->currentItem();
    if (!item)
        return;
    if (zk::ui::MsgBox(QStringLiteral("Deseja apagar este anexo ?"),
                       zk::ui::vbYesNo | zk::ui::vbQuestion,
                       QString::fromLatin1(zk::ui::kAppTitle)) != zk::ui::vbYes)
        return;
    // The row goes only once the store has deleted the annex, so a failed delete leaves it listed.
    // Deleting the item also takes it out of the tree. Closing with Fechar does not bring the
    // annex back.
    if (cls_PrintConteudo::ExcluiAnexo(item->data(0, kChaveAnexo).toInt()))
        delete item;
}

// Moves the selected row, -1 up and 1 down, and renumbers only when the helper reports a move. The
// new order is not stored until Salvar.
void frmPrintConfigureAnexos::Move(int iDirecao) {
    if (mod_Generic::MoveItemSelecionado(*lvwAnexos, iDirecao))
        Reordena();
}

void frmPrintConfigureAnexos::Salvar() {
    bool ok = false;
    {
        // The hourglass covers the save alone and is gone before the dialog closes.
        zk::ui::Hourglass ampulheta;
        ok = SalvaOrdemAnexos();
    }
    // The data layer has shown why; the dialog stays with the order as arranged.
    if (ok)
        accept();
}
