/*
 * Shows people in a five-column tree and lets the user add, edit and remove them there. The tree
 * items are the only copy of the list while it is being edited: rows are built from Membro values
 * and turned back into them when a window asks for the list. Adding, editing and removing touch
 * only the tree, and nothing here writes to a database; the window that owns the list does the
 * saving. MontaEditor builds the shared body of such a window and connects its buttons to these
 * functions.
 */
#include "team_cost/forms/ListaMembrosView.h"

#include "data/ModelsDatabase.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "team_cost/forms/frmListaMembrosCadastro.h"
#include "team_cost/forms/frmListaMembrosConsulta.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lista_membros {

// The column order set here, name, function, company, phone and email, must match the order in
// which Adiciona writes the texts and DoItem reads them.
void Configura(QTreeWidget& lvw, const QString& sPrimeiraColuna) {
    lvw.setColumnCount(5);
    lvw.setHeaderLabels({sPrimeiraColuna, QStringLiteral("Função"), QStringLiteral("Empresa"),
                         QStringLiteral("Telefone"), QStringLiteral("Email")});
    lvw.setRootIsDecorated(false);
    lvw.setUniformRowHeights(true);
    lvw.setSelectionMode(QAbstractItemView::SingleSelection);
    lvw.setAllColumnsShowFocus(true);
    lvw.header()->setStretchLastSection(true);
    lvw.setColumnWidth(0, 180);
    FiltroEscolhaLista::Instalar(lvw);
}

void Adiciona(QTreeWidget& lvw, const Membro& m) {
    // Constructing the item with the tree as parent appends it and gives the tree ownership, so
    // the pointer is not needed afterwards.
    auto* item = new QTreeWidgetItem(&lvw, {m.nome, m.funcao, m.empresa, m.telefone, m.email});
    Q_UNUSED(item);
}

void Preenche(QTreeWidget& lvw, const QList<Membro>& membros) {
    lvw.clear();
    for (const Membro& m : membros)
        Adiciona(lvw, m);
}

void PreencheDaListaGlobal(QTreeWidget& lvw) {
    cls_Database* db = ModelsDatabase();
    // Without a models database the list is emptied rather than left with its former rows.
    Preenche(lvw, db ? mod_Membros::CarregaListaMembros(*db) : QList<Membro>());
}

namespace {
Membro DoItem(const QTreeWidgetItem& item) {
    return {item.text(0), item.text(1), item.text(2), item.text(3), item.text(4)};
}
} // namespace

QList<Membro> Membros(const QTreeWidget& lvw) {
    QList<Membro> membros;
    for (int i = 0; i < lvw.topLevelItemCount(); ++i)
        membros.append(DoItem(*lvw.topLevelItem(i)));
    return membros;
}

// The current item can be unselected, so both conditions are tested. With no selection the result
// is a Membro with empty fields, which the caller has to recognise.
Membro Selecionado(const QTreeWidget& lvw) {
    const QTreeWidgetItem* item = lvw.currentItem();
    return item && item->isSelected() ? DoItem(*item) : Membro{};
}

// The dialog's public fields carry the data both ways: they are filled before it opens and read
// back after it closes. Option 2 edits an existing person and option 1 enters a new one.
std::optional<Membro> CadastroMembro(const Membro* atual, QWidget* pai) {
    frmListaMembrosCadastro dlg(pai);
    dlg.peOpcaoMembro = atual ? 2 : 1;
    if (atual) {
        dlg.psNome = atual->nome;
        dlg.psFuncao = atual->funcao;
        dlg.psEmpresa = atual->empresa;
        dlg.psTelefone = atual->telefone;
        dlg.psEmail = atual->email;
    }
    zk::ui::ShowModal(dlg);
    if (!dlg.pbEfetuouOperacao)
        return std::nullopt;
    return Membro{dlg.psNome, dlg.psFuncao, dlg.psEmpresa, dlg.psTelefone, dlg.psEmail};
}

std::optional<Membro> ConsultaMembro(QWidget* pai) {
    frmListaMembrosConsulta dlg(pai);
    zk::ui::ShowModal(dlg);
    if (!dlg.pbEfetuouOperacao)
        return std::nullopt;
    // The picker's psCargo fills the function field, the second one of Membro.
    return Membro{dlg.psNome, dlg.psCargo, dlg.psEmpresa, dlg.psTelefone, dlg.psEmail};
}

bool Novo(QTreeWidget& lvw, QWidget* pai, int iLimite) {
    // Checked before the dialog opens, so nobody fills in a person who cannot be added. With a
    // limit of 10, the tenth person is accepted and the eleventh gets the message; 0 turns the
    // check off.
    if (iLimite > 0 && lvw.topLevelItemCount() >= iLimite) {
        zk::ui::MsgBox(QString::fromUtf8(mod_Membros::kMsgLimiteMembros), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return false;
    }
    const std::optional<Membro> novo = CadastroMembro(nullptr, pai);
    if (novo)
        Adiciona(lvw, *novo);
    return novo.has_value();
}

bool Editar(QTreeWidget& lvw, QWidget* pai) {
    QTreeWidgetItem* item = lvw.currentItem();
    if (!item || !item->isSelected())
        return false;
    // A copy, since the item is deleted further down and replaced by a new one. On cancel the old
    // item stays where it was.
    const Membro atual = DoItem(*item);
    const std::optional<Membro> editado = CadastroMembro(&atual, pai);
    if (!editado)
        return false;
    // The edited person moves to the end of the list.
    delete lvw.takeTopLevelItem(lvw.indexOfTopLevelItem(item));
    Adiciona(lvw, *editado);
    return true;
}

bool Remover(QTreeWidget& lvw) {
    QTreeWidgetItem* item = lvw.currentItem();
    if (!item || !item->isSelected())
        return false;
    if (zk::ui::MsgBox(QStringLiteral("Deseja excluir este membro ?"),
                       zk::ui::vbYesNo | zk::ui::vbQuestion,
                       QString::fromLatin1(zk::ui::kAppTitle)) != zk::ui::vbYes)
        return false;
    // takeTopLevelItem only detaches the item and hands over its ownership, so it must be deleted
    // here.
    delete lvw.takeTopLevelItem(lvw.indexOfTopLevelItem(item));
    return true;
}

// Widgets are children of dlg and are freed with it; the returned struct only points to them.
// "Salvar" is left unconnected on purpose of the contract: each window connects its own saving.
Editor MontaEditor(QDialog& dlg, QLayout* topo, int iLimite) {
    auto botao = [&dlg](const char* nome, const char* texto) {
        auto* cmd = new QPushButton(QString::fromUtf8(texto), &dlg);
        cmd->setObjectName(QString::fromLatin1(nome));
        return cmd;
    };
    auto figura = [&](const char* nome, const char* dica, QStyle::StandardPixmap icone) {
        // The button has no text, so the hint is also set as its accessible name; otherwise a
        // screen reader would have nothing to announce.
        QPushButton* cmd = botao(nome, "");
        cmd->setToolTip(QString::fromUtf8(dica));
        cmd->setAccessibleName(QString::fromUtf8(dica));
        cmd->setIcon(dlg.style()->standardIcon(icone));
        return cmd;
    };
    Editor e;
    e.lvwMembros = new QTreeWidget(&dlg);
    e.lvwMembros->setObjectName(QStringLiteral("lvwMembros"));
    Configura(*e.lvwMembros, QStringLiteral("Membro"));
    e.cmdAdicionar = figura("cmdAdicionar", "Novo", QStyle::SP_FileIcon);
    e.cmdAlterar = figura("cmdAlterar", "Editar", QStyle::SP_FileDialogContentsView);
    e.cmdRemover = figura("cmdRemover", "Remover", QStyle::SP_TrashIcon);
    e.cmdSalvar = botao("cmdSalvar", "Salvar");
    QFont negrito = e.cmdSalvar->font();
    negrito.setBold(true);
    e.cmdSalvar->setFont(negrito);
    e.cmdFechar = botao("cmdFechar", "Fechar");

    auto* lateral = new QVBoxLayout;
    lateral->addWidget(e.cmdAdicionar);
    lateral->addWidget(e.cmdAlterar);
    lateral->addWidget(e.cmdRemover);
    lateral->addStretch(1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(e.lvwMembros, 1);
    meio->addLayout(lateral);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(e.cmdSalvar);
    rodape->addWidget(e.cmdFechar);
    auto* raiz = new QVBoxLayout(&dlg);
    if (topo)
        raiz->addLayout(topo);
    raiz->addLayout(meio, 1);
    raiz->addLayout(rodape);
    dlg.resize(720, 420);

    // The handlers run after this function has returned, so they copy the pointers and the limit
    // instead of referring to e or the parameters. Only dlg is held by reference; as it is also
    // the context object, the connections end with it.
    QTreeWidget* lvw = e.lvwMembros;
    QPushButton* novo = e.cmdAdicionar;
    QObject::connect(novo, &QPushButton::clicked, &dlg,
                     [lvw, &dlg, iLimite] { Novo(*lvw, &dlg, iLimite); });
    QObject::connect(e.cmdAlterar, &QPushButton::clicked, &dlg,
                     [lvw, &dlg] { Editar(*lvw, &dlg); });
    // Double-click and Enter do not pass through the edit button, so its disabled state would not
    // stop them. Testing the "Novo" button makes them follow the window's lock, provided the
    // window enables and disables the buttons together.
    const auto editar = [lvw, novo, &dlg] {
        if (novo->isEnabled())
            Editar(*lvw, &dlg);
    };
    QObject::connect(lvw, &QTreeWidget::itemDoubleClicked, &dlg, editar);
    FiltroEscolhaLista::Instalar(*lvw)->AoEnter(editar);
    QObject::connect(e.cmdRemover, &QPushButton::clicked, &dlg, [lvw] { Remover(*lvw); });
    QObject::connect(e.cmdFechar, &QPushButton::clicked, &dlg, &QDialog::reject);
    return e;
}

} // namespace lista_membros
