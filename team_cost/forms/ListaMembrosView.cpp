#include "team_cost/forms/ListaMembrosView.h"

#include "data/ModelsDatabase.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "team_cost/forms/frmListaMembrosCadastro.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace lista_membros {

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
}

void Adiciona(QTreeWidget& lvw, const Membro& m) {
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

Membro Selecionado(const QTreeWidget& lvw) {
    const QTreeWidgetItem* item = lvw.currentItem();
    return item && item->isSelected() ? DoItem(*item) : Membro{};
}

bool Novo(QTreeWidget& lvw, QWidget* pai, int iLimite) {
    if (iLimite > 0 && lvw.topLevelItemCount() >= iLimite) {
        zk::ui::MsgBox(QString::fromUtf8(mod_Membros::kMsgLimiteMembros), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return false;
    }
    frmListaMembrosCadastro dlg(pai);
    dlg.peOpcaoMembro = 1;
    zk::ui::ShowModal(dlg);
    if (!dlg.pbEfetuouOperacao)
        return false;
    Adiciona(lvw, {dlg.psNome, dlg.psFuncao, dlg.psEmpresa, dlg.psTelefone, dlg.psEmail});
    return true;
}

bool Editar(QTreeWidget& lvw, QWidget* pai) {
    QTreeWidgetItem* item = lvw.currentItem();
    if (!item || !item->isSelected())
        return false;
    const Membro m = DoItem(*item);
    frmListaMembrosCadastro dlg(pai);
    dlg.peOpcaoMembro = 2;
    dlg.psNome = m.nome;
    dlg.psFuncao = m.funcao;
    dlg.psEmpresa = m.empresa;
    dlg.psTelefone = m.telefone;
    dlg.psEmail = m.email;
    zk::ui::ShowModal(dlg);
    if (!dlg.pbEfetuouOperacao)
        return false;
    // The edited person moves to the end of the list.
    delete lvw.takeTopLevelItem(lvw.indexOfTopLevelItem(item));
    Adiciona(lvw, {dlg.psNome, dlg.psFuncao, dlg.psEmpresa, dlg.psTelefone, dlg.psEmail});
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
    delete lvw.takeTopLevelItem(lvw.indexOfTopLevelItem(item));
    return true;
}

Botoes CriaBotoes(QWidget* pai) {
    auto cria = [pai](const char* nome, const char* dica, QStyle::StandardPixmap icone) {
        auto* cmd = new QPushButton(pai);
        cmd->setObjectName(QString::fromLatin1(nome));
        cmd->setToolTip(QString::fromUtf8(dica));
        cmd->setAccessibleName(QString::fromUtf8(dica));
        cmd->setIcon(pai->style()->standardIcon(icone));
        return cmd;
    };
    return {cria("cmdAdicionar", "Novo", QStyle::SP_FileIcon),
            cria("cmdAlterar", "Editar", QStyle::SP_FileDialogContentsView),
            cria("cmdRemover", "Remover", QStyle::SP_TrashIcon)};
}

} // namespace lista_membros
