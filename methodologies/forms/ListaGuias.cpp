/*
 * Builds the widgets that the template editors and guide pickers share, and carries out the
 * actions behind their buttons. The functions remember nothing between calls: the lists, combos
 * and text boxes passed in hold the state, and saving, creating, copying and deleting templates
 * come in as callbacks, so no database call is made here. A template's key travels as the data of
 * its combo entry, and changing the combo's selection is what makes the lists reload. That is why
 * the template actions are careful about when they touch the combo.
 */
#include "methodologies/forms/ListaGuias.h"

#include "data/ErrorReporter.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "methodologies/GuiasEstudo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace ListaGuias {

namespace {

// Sizes a one-column list's column after its entries and its visible width.
class LarguraAoConteudo final : public QObject {
public:
    // Parented to the list, so Qt deletes it together with the list and nobody has to keep the
    // pointer.
    explicit LarguraAoConteudo(QTreeWidget& lista) : QObject(&lista), m_lista(lista) {
        // A stretched last section would be forced back to the viewport's width and undo what
        // Ajusta sets. NovaLista turns the stretch on, so this has to run after it.
        lista.header()->setStretchLastSection(false);
        lista.viewport()->installEventFilter(this);
        // Not on a reset: the list's own destruction resets its model.
        QAbstractItemModel* modelo = lista.model();
        // Inserted rows and changed texts are what can make an entry longer than the column.
        connect(modelo, &QAbstractItemModel::rowsInserted, this, &LarguraAoConteudo::Agenda);
        connect(modelo, &QAbstractItemModel::dataChanged, this, &LarguraAoConteudo::Agenda);
    }

    // A list filled entry by entry is measured once, when the filling is over.
    void Agenda() {
        if (m_bAgendado)
            return;
        m_bAgendado = true;
        // The zero timer fires when control is back in the event loop, after the loop that fills
        // the list. With this as context, the call is dropped if the list dies first.
        QTimer::singleShot(0, this, [this] {
            // Cleared before measuring, so that a later change can schedule a new round.
            m_bAgendado = false;
            Ajusta();
        });
    }

    void Ajusta() {
        // The tree view keeps this measure protected; the item view offers it.
        const QAbstractItemView& vista = m_lista;
        // With a longest entry of 420 pixels in a viewport of 240 the column gets 420 and the list
        // scrolls; with one of 90 it gets 240. An empty list also gets the viewport's width.
        m_lista.header()->resizeSection(
            0, std::max(vista.sizeHintForColumn(0), m_lista.viewport()->width()));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            Ajusta();
        // The event is only observed: false lets the viewport go on to handle its own resize.
        return false;
    }

private:
    QTreeWidget& m_lista;
    bool m_bAgendado = false;
};

} // namespace

// Call it once for a list, as each call adds another helper. The direct Ajusta sets the width at
// once instead of waiting for the first signal.
void ColunaAoConteudo(QTreeWidget& lista) {
    (new LarguraAoConteudo(lista))->Ajusta();
}

QTreeWidget* NovaLista(QWidget* pai, const QString& sNome, const QString& sCabecalho) {
    auto* lista = new QTreeWidget(pai);
    lista->setObjectName(sNome);
    lista->setColumnCount(1);
    lista->setHeaderLabels({sCabecalho});
    lista->setRootIsDecorated(false);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->header()->setStretchLastSection(true);
    FiltroEscolhaLista::Instalar(*lista);
    return lista;
}

QStringList Textos(const QTreeWidget& lista) {
    QStringList v;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        v.append(lista.topLevelItem(i)->text(0));
    return v;
}

// Clearing deletes the old items, so a pointer obtained from Selecionado must not be kept across
// this call.
void Preenche(QTreeWidget& lista, const QStringList& vTextos) {
    lista.clear();
    for (const QString& s : vTextos)
        lista.addTopLevelItem(new QTreeWidgetItem(QStringList{s}));
}

// In Qt the current item can be unselected, for instance after a Ctrl+click on it. Such an item
// counts as no choice, so nothing is renamed or removed by surprise.
QTreeWidgetItem* Selecionado(QTreeWidget& lista) {
    QTreeWidgetItem* item = lista.currentItem();
    return item && item->isSelected() ? item : nullptr;
}

void AdicionaItem(QWidget* pai, QTreeWidget& lista, const QString& sTitulo) {
    frmCadEstudoNovoCampo prompt(pai);
    prompt.psTitulo = sTitulo;
    prompt.peTipo = 1;
    zk::ui::ShowModal(prompt);
    // A cancelled prompt short-circuits the test, so the duplicate check sees only confirmed
    // texts.
    if (!prompt.pbEfetuouOperacao ||
        !GuiasEstudo::VerificaDadoListBox(prompt.psNovoCampoDescri, Textos(lista)))
        return;
    lista.addTopLevelItem(new QTreeWidgetItem(QStringList{prompt.psNovoCampoDescri}));
}

void RenomeiaItem(QWidget* pai, QTreeWidget& lista) {
    QTreeWidgetItem* item = Selecionado(lista);
    if (!item)
        return;
    frmCadEstudoNovoCampo prompt(pai);
    prompt.peTipo = 2;
    // Set before the prompt is shown, so that editing starts from the present text.
    prompt.psNovoCampoDescri = item->text(0);
    zk::ui::ShowModal(prompt);
    // A changed text is not compared with the other entries.
    if (prompt.pbEfetuouOperacao)
        item->setText(0, prompt.psNovoCampoDescri);
}

// Deleting a QTreeWidgetItem also takes it out of its tree; no separate removal is needed.
void RemoveItem(QTreeWidget& lista) {
    if (QTreeWidgetItem* item = Selecionado(lista))
        delete item;
}

QPushButton* NovoBotao(QWidget* pai, const char* nome, const QString& texto, bool bNegrito) {
    auto* cmd = new QPushButton(texto, pai);
    cmd->setObjectName(QString::fromLatin1(nome));
    // Enter moves on from these buttons instead of pressing them.
    cmd->setAutoDefault(false);
    if (bNegrito) {
        QFont negrito = cmd->font();
        negrito.setBold(true);
        cmd->setFont(negrito);
    }
    return cmd;
}

QGroupBox* NovoQuadroModelo(QWidget* pai, QComboBox*& cboTemplates, QPushButton*& cmdNovoTemplate,
                            QPushButton*& cmdExcluirModelo) {
    auto* fraModelo = new QGroupBox(QStringLiteral("Modelo"), pai);
    cboTemplates = new QComboBox(fraModelo);
    cboTemplates->setObjectName(QStringLiteral("cboTemplates"));
    cmdNovoTemplate = NovoBotao(fraModelo, "cmdNovoTemplate", QStringLiteral("Novo Modelo"), true);
    cmdExcluirModelo =
        NovoBotao(fraModelo, "cmdExcluirModelo", QStringLiteral("Excluir Modelo"), false);
    auto* linha = new QHBoxLayout(fraModelo);
    linha->addWidget(cboTemplates, 1);
    linha->addWidget(cmdNovoTemplate);
    linha->addWidget(cmdExcluirModelo);
    return fraModelo;
}

QHBoxLayout* NovoRodape(QWidget* pai, QPushButton*& cmdSalvar, QPushButton*& cmdFechar) {
    cmdSalvar = NovoBotao(pai, "cmdSalvar", QStringLiteral("&Salvar"), true);
    cmdFechar = NovoBotao(pai, "cmdFechar", QStringLiteral("&Fechar"), false);
    // Created without a parent: the caller has to add it to a layout, while the buttons already
    // belong to pai.
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(cmdSalvar);
    rodape->addWidget(cmdFechar);
    return rodape;
}

namespace {

const QString kTitulo = QString::fromLatin1(zk::ui::kAppTitle);

// No selection gives an empty key, which SalvaModelo treats as no template chosen.
QString ChaveEscolhida(const QComboBox& cboTemplates) {
    return cboTemplates.currentIndex() >= 0 ? cboTemplates.currentData().toString() : QString();
}

} // namespace

void SalvaModelo(const QComboBox& cboTemplates, const std::function<bool(const QString&)>& salva,
                 const QString& sSucesso) {
    const QString sChave = ChaveEscolhida(cboTemplates);
    if (sChave.isEmpty()) {
        zk::ui::ResetMousePointer();
        zk::ui::MsgBox(QStringLiteral("Nenhum modelo selecionado."), zk::ui::vbCritical, kTitulo);
        return;
    }
    bool bSalvou = false;
    {
        // The inner block ends the hourglass before the success message opens and waits for the
        // user.
        zk::ui::Hourglass ampulheta;
        bSalvou = salva(sChave);
    }
    // A refused save has said why and leaves the lists as they are.
    if (bSalvou)
        zk::ui::MsgBox(sSucesso, zk::ui::vbInformation, kTitulo);
}

void NovoModelo(QWidget* pai, QComboBox& cboTemplates,
                const std::function<QString(const QString&)>& cria,
                const std::function<void(const QString&)>& copia) {
    frmNovoTemplate prompt(pai);
    zk::ui::ShowModal(prompt);
    if (!prompt.mvarEfetuouOperacao)
        return;
    const int iResposta =
        zk::ui::MsgBox(QStringLiteral("Deseja manter as palavras atuais para este novo modelo ?"),
                       zk::ui::vbYesNo | zk::ui::vbQuestion, kTitulo);
    const QString sChave = cria(prompt.mvarDescricao);
    if (sChave.isEmpty())
        return;
    // Has to come before the entry is added and selected: the selection reloads the lists from the
    // database, so the texts on screen would be gone before they were copied.
    if (iResposta == zk::ui::vbYes)
        copia(sChave);
    cboTemplates.addItem(prompt.mvarDescricao, sChave);
    // Selecting it reloads the lists from the database.
    cboTemplates.setCurrentIndex(cboTemplates.count() - 1);
}

bool ExcluiModelo(QComboBox& cboTemplates, bool bPadrao, const std::function<bool()>& exclui) {
    if (bPadrao) {
        ReportError(-253, QString());
        return false;
    }
    if (zk::ui::MsgBox(QStringLiteral("Serão excluídos todas as guias pertencentes ao modelo.\n"
                                      "Deseja realmente excluir este modelo ?"),
                       zk::ui::vbYesNo | zk::ui::vbInformation, kTitulo) != zk::ui::vbYes)
        return false;
    // The entry goes only with the template; its entries go by the cascade.
    if (!exclui()) {
        ReportError(-250, QString());
        return false;
    }
    {
        // Removing the current entry makes the combo pick a neighbour and signal it. With the
        // signals blocked and the index forced to -1, the selection below is a real change: when
        // the first of three templates goes, the index would otherwise already be 0 and choosing 0
        // would reload nothing.
        const QSignalBlocker bloqueio(cboTemplates);
        cboTemplates.removeItem(cboTemplates.currentIndex());
        cboTemplates.setCurrentIndex(-1);
    }
    cboTemplates.setCurrentIndex(cboTemplates.count() > 0 ? 0 : -1);
    return true;
}

// "a\r\nb" becomes "a\nb". The text is taken by value because replace works in place.
QString ParaCaixa(QString sTexto) {
    return sTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Expects bare line feeds: a text that still had CR LF would come out with a doubled CR, so it
// must have gone through ParaCaixa first.
QString ParaCelula(QString sTexto) {
    return sTexto.replace(u'\n', QStringLiteral("\r\n"));
}

void InsereNaCaixa(QPlainTextEdit& txt, const QString& sEntrada, const QString& sSufixo) {
    InsereNaCaixa(txt, [&](const QString& sTexto, int iInicio, int iSelecao) {
        return GuiasEstudo::InsereEntrada(sTexto, iInicio, iSelecao, sEntrada, sSufixo);
    });
}

void InsereNaCaixa(QPlainTextEdit& txt, const Insercao& insere) {
    QTextCursor cursor = txt.textCursor();
    // The arguments are evaluated before setPlainText discards the old caret. A selection of
    // characters 3 to 7, made in either direction, gives iInicio 3 and iSelecao 4; without a
    // selection the length is 0.
    txt.setPlainText(insere(zk::ui::TextoDe(*txt.document()), cursor.selectionStart(),
                            cursor.selectionEnd() - cursor.selectionStart()));
    // Fetched again, because replacing the text puts the caret back at the start.
    cursor = txt.textCursor();
    cursor.movePosition(QTextCursor::End);
    txt.setTextCursor(cursor);
    txt.setFocus();
}

} // namespace ListaGuias
