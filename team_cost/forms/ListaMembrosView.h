#pragma once

#include "team_cost/mod_Membros.h"

#include <QList>

#include <optional>

class QDialog;
class QLayout;
class QPushButton;
class QTreeWidget;
class QWidget;

// The member list views the team editor, the member list and the picker share: the name as the
// item text and the other four fields as sub-items 1 to 4.
namespace lista_membros {

void Configura(QTreeWidget& lvw, const QString& sPrimeiraColuna);
void Preenche(QTreeWidget& lvw, const QList<Membro>& membros);
// Every person of the global member list, by name.
void PreencheDaListaGlobal(QTreeWidget& lvw);
void Adiciona(QTreeWidget& lvw, const Membro& membro);
QList<Membro> Membros(const QTreeWidget& lvw);
Membro Selecionado(const QTreeWidget& lvw);

// The member dialog for a new person (atual null) or for editing atual; nothing on cancel.
std::optional<Membro> CadastroMembro(const Membro* atual, QWidget* pai);
// The member picker; nothing on cancel.
std::optional<Membro> ConsultaMembro(QWidget* pai);

// The member dialog's calling pattern. iLimite: the most members the list may hold (0 none).
// Each returns whether the list changed.
bool Novo(QTreeWidget& lvw, QWidget* pai, int iLimite = 0);
bool Editar(QTreeWidget& lvw, QWidget* pai);
bool Remover(QTreeWidget& lvw);

// The body of a window that edits a member list: the list (lvwMembros), the picture buttons
// beside it (cmdAdicionar "Novo", cmdAlterar "Editar", cmdRemover "Remover", by tool tip) wired
// to the member dialog, and "Salvar" (bold) and "Fechar" beneath; topo, when given, goes above.
// A double-click edits while "Novo" is enabled. iLimite: the most members the list may hold.
struct Editor {
    QTreeWidget* lvwMembros;
    QPushButton* cmdAdicionar;
    QPushButton* cmdAlterar;
    QPushButton* cmdRemover;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;
};
Editor MontaEditor(QDialog& dlg, QLayout* topo, int iLimite);

} // namespace lista_membros
