#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The one-column lists of the template editors and the text box of the guide pickers, as every
// methodology's windows use them.
namespace ListaGuias {

// A one-column list headed sCabecalho, named sNome, whose arrows choose an entry
// (FiltroEscolhaLista).
QTreeWidget* NovaLista(QWidget* pai, const QString& sNome, const QString& sCabecalho);
// The list's column keeps the width of its longest entry, and at least the list's own, so a long
// entry is never cut short: the list scrolls sideways to it.
void ColunaAoConteudo(QTreeWidget& lista);
QStringList Textos(const QTreeWidget& lista);
void Preenche(QTreeWidget& lista, const QStringList& vTextos);
// The selected entry; null when none is.
QTreeWidgetItem* Selecionado(QTreeWidget& lista);

// Inserir: asks for a new entry (prompt titled sTitulo, the prompt's own caption when empty)
// and appends it as typed unless the list holds it already (GuiasEstudo::VerificaDadoListBox).
void AdicionaItem(QWidget* pai, QTreeWidget& lista, const QString& sTitulo);
// Alterar: renames the selected entry through the prompt; no duplicate test.
void RenomeiaItem(QWidget* pai, QTreeWidget& lista);
// Remover: removes the selected entry without a question.
void RemoveItem(QTreeWidget& lista);

// A button of these windows, named sNome, bold when asked; never a default button.
QPushButton* NovoBotao(QWidget* pai, const char* nome, const QString& texto, bool bNegrito);

// The template editors' frame "Modelo": the combo cboTemplates, "Novo Modelo" (bold) and
// "Excluir Modelo".
QGroupBox* NovoQuadroModelo(QWidget* pai, QComboBox*& cboTemplates, QPushButton*& cmdNovoTemplate,
                            QPushButton*& cmdExcluirModelo);
// Their bottom row: "&Salvar" (bold) and "&Fechar", right-aligned.
QHBoxLayout* NovoRodape(QWidget* pai, QPushButton*& cmdSalvar, QPushButton*& cmdFechar);

// "&Salvar" of the template editors: with a template chosen in cboTemplates, saves it through
// salva under the hourglass and, when it saved, says sSucesso; with none chosen, says so.
void SalvaModelo(const QComboBox& cboTemplates, const std::function<bool(const QString&)>& salva,
                 const QString& sSucesso);
// "Novo Modelo": asks the name and whether to keep the lists on screen, creates the template
// through cria (an empty key means it was refused: nothing is listed), copies the lists into it
// through copia on Yes, then lists the template and selects it.
void NovoModelo(QWidget* pai, QComboBox& cboTemplates,
                const std::function<QString(const QString&)>& cria,
                const std::function<void(const QString&)>& copia);
// "Excluir Modelo" of the chosen template: a default one (bPadrao) is refused with its error
// window; otherwise, once confirmed, deletes it through exclui and, only when that succeeded,
// takes its entry out and selects the first one left. True when the entry went.
bool ExcluiModelo(QComboBox& cboTemplates, bool bPadrao, const std::function<bool()>& exclui);

// Cell texts keep CR LF; the pickers' text box works with bare line feeds.
QString ParaCaixa(QString sTexto);
QString ParaCelula(QString sTexto);
// A picker's double-click: inserts sEntrada into the box at its caret (GuiasEstudo::InsereEntrada,
// sSufixo in the box's line feeds), moves the caret to the end and gives the box the focus.
void InsereNaCaixa(QPlainTextEdit& txt, const QString& sEntrada, const QString& sSufixo);
// The same with the picker's own rule: the new text from the box's text, the caret (characters
// before it or the selection) and the selection's length.
using Insercao = std::function<QString(const QString& sTexto, int iInicio, int iSelecao)>;
void InsereNaCaixa(QPlainTextEdit& txt, const Insercao& insere);

} // namespace ListaGuias
