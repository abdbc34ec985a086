#pragma once

#include <functional>

#include "commands/RecusaComando.h"
#include "shell/JanelasExternas.h"

class QDialog;
class mdiPrincipal;
class QTreeWidget;
class QTreeWidgetItem;

// The command dispatcher: every menu item, tool button and personalised button ends in
// FazOperacao with its operation code. The code table (CodigoOperacao.cpp) names the action of
// each live code; the refusal table (RecusaComando.cpp) the states in which a code only shows
// its message. Families of commands live in files of their own (clsMenuArquivo.cpp ...).
class clsMenu : public MenuDispatcher {
public:
    void FazOperacao(int ItemMenu) override;
    int CriarMenu(QToolBar* tBar, int tamanhoPixels, int Metodologia) override;

    // Shows the message of refusal condicao for the running code when that code has one, and
    // says whether it did. For the conditions that only the command itself can judge (the
    // current row or cell of the worksheet), called by the command.
    bool Recusa(CondicaoRecusa condicao);
    // The code being run, 0 between calls.
    int ItemMenuAtual() const { return m_ItemMenu; }

    // File commands.
    void NovoEstudo();
    void AbrirEstudo();
    void SalvarEstudo();
    void SalvarEstudoComo();
    void FecharEstudo();
    void Imprimir();
    void Sair();

    // Edit commands.
    void Recortar();
    void Copiar();
    void Colar();
    void CopiarItem();
    void ColarItem();
    void Localizar();
    void Substituir();
    void InserirSimbolo();

    // Navigation, sector, revision and item commands.
    void IrSetor();
    void FolhaRostoSetor();
    void PlanilhaSetor();
    void ResultadosSetor();
    void IrItem();
    void InicioPlanilha();
    void FimPlanilha();
    void NovaRevisao();
    void FecharRevisao();
    void NovoSetor();
    void NovoItem();
    void ExcluirItem();
    void RemanejarItem();
    void ConteudoRevisaoAnterior();
    void CompararItem();
    void AlteracoesRevisao();
    void ExcluirSetor();

    // Guide pickers on the current worksheet cell (the code's row of the guide table), and the
    // critical-control-point decision.
    void InsereGuia();
    void DefinirPCC();

    // View, utility and help commands.
    void ExibirBarra();
    void ExibirEstrutura();
    void ExibirStatus();
    void IconesMedios();
    void IconesGrandes();
    void ExibirLegenda();
    void AutoSalvamento();
    void Compactacao();
    void DefinirSenha();
    void AlterarSenha();
    void PersonalizarBarra();
    void AjudaConteudo();
    void AjudaIndice();
    void Sobre();
    void ExibirMensagemInicial();
    void SuporteTecnico();

    // Personalised toolbar (clsMenuBarra.cpp) and the menu tree of its editor
    // (clsMenuArvore.cpp). Tree nodes carry their key, tag and icon name as item data.
    static QString RetornaIconeOperacao(int iOperacao);
    static int ReturnOperacaoMenu(const QString& mnu);
    static bool SalvarBarraPersonalizada(QTreeWidget* trvItensMenu, int Metodologia);
    static void AddMenuItem(QTreeWidget* tvwMenu, QTreeWidgetItem* oRoot,
                            QTreeWidgetItem* oParent_Node, const QString& Metodologia);
    static bool InTree(const QString& sKey, QTreeWidget* tvwTree);
    static QString STUFF(QString& sStr, const QString& sChar, const QString& sNewCHAR);
    static void DefineTags(QTreeWidget* trv, const QString& Metodologia);

    // The window of the running code, from the form-opening table.
    void AbreJanelaDoCodigo();
    // Makes window sNomeForm through the subsystem that registered it, sets its inputs and shows
    // it: modally, or as a child of the main window. False when no subsystem registered it.
    // A modal window is handed to lido before it goes, for the command to read its outputs.
    static bool AbreJanela(const QString& sNomeForm, const EntradasJanela& entradas, bool bModal,
                           const std::function<void(QDialog&)>& lido = {});

private:
    // The checks of the refusal table that the state of the study and of the main window
    // decide, in the table's order; True after showing the first that holds.
    bool RecusaPeloEstado();
    static mdiPrincipal* Principal();
    // Shows the find window (1) or the replace window (2) over the active sheet.
    void AbreLocalizar(int pSearch);
    // Replaces the open items worksheet (or results sheet) by the current sector's; the open one
    // asks about its unsaved edits first.
    void AbrePlanilhaSetor(bool bResultados);

    int m_ItemMenu = 0;
};

// Installs the factory through which start-up creates gMenu.
void InstalaMenu();
