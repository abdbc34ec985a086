#include "data/forms/FiltroEnterEsc.h"

#include "data/forms/FiltroEscolhaLista.h"
#include "data/forms/mod_GenericForms.h"
#include "gridcontrol/Celvix.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The editor of a grid's or a list's cell: the grid or the list owns its keys.
bool EditorDeCelula(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const CelvixLib::Celvix*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

// The grid w belongs to, if any: a grid opens, commits and leaves its cells on Enter itself.
CelvixLib::Celvix* GradeDe(QWidget* w) {
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto* grade = qobject_cast<CelvixLib::Celvix*>(p))
            return grade;
    return nullptr;
}

// Tab in a multi-line box of the dialog moves on instead of typing a tab.
template <class Caixa> void TabAvanca(QObject* obj) {
    if (auto* caixa = qobject_cast<Caixa*>(obj); caixa && !EditorDeCelula(caixa))
        caixa->setTabChangesFocus(true);
}

// Puts the caret at the end of a multi-line box's selection, dropping it, so that the line
// break of Enter goes after the selected text instead of replacing it.
template <class Caixa> void SoltaSelecao(QWidget* w) {
    auto* caixa = qobject_cast<Caixa*>(w);
    if (!caixa || caixa->isReadOnly() || EditorDeCelula(caixa))
        return;
    QTextCursor cursor = caixa->textCursor();
    if (!cursor.hasSelection())
        return;
    cursor.setPosition(cursor.selectionEnd());
    caixa->setTextCursor(cursor);
}

// A multi-line box that can be typed in: Enter breaks its line. A read-only one has no Enter of
// its own and moves on as any other control.
bool QuebraLinha(const QWidget* w) {
    if (const auto* caixa = qobject_cast<const QTextEdit*>(w))
        return !caixa->isReadOnly();
    if (const auto* caixa = qobject_cast<const QPlainTextEdit*>(w))
        return !caixa->isReadOnly();
    return false;
}

} // namespace

FiltroEnterEsc::FiltroEnterEsc(QDialog& dlg, EscAcao eEsc, bool bSelecionar)
    : QObject(&dlg), m_dlg(dlg), m_eEsc(eEsc), m_bSelecionar(bSelecionar) {}

FiltroEnterEsc* FiltroEnterEsc::Instalar(QDialog& dlg, EscAcao eEsc, bool bSelecionar) {
    auto* filtro = new FiltroEnterEsc(dlg, eEsc, bSelecionar);
    filtro->Observa(&dlg);
    return filtro;
}

void FiltroEnterEsc::CancelaEm(QWidget* ctl) {
    m_cancelaEm = ctl;
}

void FiltroEnterEsc::AvancaEm(QWidget* ctl) {
    m_avancaEm = ctl;
}

void FiltroEnterEsc::DefinePadrao(QPushButton* ok, QAbstractButton* cancelar) {
    // Drawn as the default: the one button Enter presses, and no longer the one it replaces.
    if (m_padrao && m_padrao != ok)
        m_padrao->setDefault(false);
    m_padrao = ok;
    m_cancelar = cancelar;
    if (ok)
        ok->setDefault(true);
}

void FiltroEnterEsc::PadraoSomenteEm(const QList<QWidget*>& ctls) {
    m_padraoEm = ctls;
}

void FiltroEnterEsc::Observa(QObject* obj) {
    obj->installEventFilter(this);
    // Enter presses no focused button, so none is drawn as though it did.
    if (auto* cmd = qobject_cast<QPushButton*>(obj); cmd && cmd->window() == &m_dlg)
        cmd->setAutoDefault(false);
    TabAvanca<QPlainTextEdit>(obj);
    TabAvanca<QTextEdit>(obj);
    // A table's Tab went from cell to cell and round again, and never reached the next control.
    if (auto* tabela = qobject_cast<QAbstractItemView*>(obj))
        tabela->setTabKeyNavigation(false);
    for (QObject* filho : obj->children())
        if (filho->isWidgetType())
            Observa(filho);
}

bool FiltroEnterEsc::eventFilter(QObject* obj, QEvent* event) {
    // A control added later is polished before it can take a key.
    if (event->type() == QEvent::ChildPolished) {
        QObject* filho = static_cast<QChildEvent*>(event)->child();
        if (filho->isWidgetType())
            Observa(filho);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !obj->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(obj);
    // Popups and the keys a control passed on to its parent are not ours.
    QWidget* ativo = m_dlg.focusWidget();
    if (w->window() != &m_dlg || (ativo ? w != ativo : w != &m_dlg))
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(event);
    const auto mods = tecla->modifiers() & ~Qt::KeypadModifier;
    // A button's drop-down opens as a list's does: the arrow of a split button takes no focus.
    if (auto* botao = qobject_cast<QToolButton*>(w);
        botao && (botao->menu() || (botao->defaultAction() && botao->defaultAction()->menu())) &&
        ((tecla->key() == Qt::Key_Down && mods == Qt::AltModifier) ||
         (tecla->key() == Qt::Key_F4 && mods == Qt::NoModifier))) {
        botao->showMenu();
        return true;
    }
    CelvixLib::Celvix* grade = GradeDe(w);
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (grade)
            return false;
        return Enter(w, ativo, *tecla);
    case Qt::Key_Escape:
        // An open cell editor takes Esc back to the cell's text; a closed cell is the dialog's.
        if (mods != Qt::NoModifier || (grade && grade->IsEditing()))
            return false;
        if (m_eEsc == EscIgnora)
            return true;
        if (m_eEsc == EscCancela || w == m_cancelaEm) {
            Cancela();
            return true;
        }
        if (!mod_Generic::MoveFocoControle(m_dlg, ativo, mod_Generic::kFocoVoltar, m_bSelecionar) &&
            m_eEsc == EscVolta)
            Cancela();
        return true;
    default:
        return false;
    }
}

// Enter with Shift or Ctrl, or from the keypad, is Enter: none of them types over a selection
// or presses the focused button.
bool FiltroEnterEsc::Enter(QWidget* w, QWidget* ativo, const QKeyEvent& tecla) {
    const bool bModificado = (tecla.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
    // A cell's editor takes Enter with Shift or Ctrl as its grid or list says.
    if (bModificado && EditorDeCelula(w))
        return false;
    // A list's selected entry takes Enter as its double click.
    if (auto* lista = qobject_cast<QAbstractItemView*>(w);
        lista && FiltroEscolhaLista::Enter(*lista, tecla))
        return true;
    if (w == m_padrao) {
        m_padrao->click();
        return true;
    }
    if (!qobject_cast<QAbstractButton*>(w)) {
        if (w != m_avancaEm && QuebraLinha(w)) {
            SoltaSelecao<QPlainTextEdit>(w);
            SoltaSelecao<QTextEdit>(w);
            if (!bModificado)
                return false;
            // The box breaks its line on Enter alone (Shift+Enter types a line separator and
            // Ctrl+Enter nothing at all): it gets the plain Enter.
            QKeyEvent simples(QEvent::KeyPress, tecla.key(), tecla.modifiers() & Qt::KeypadModifier,
                              QStringLiteral("\r"));
            QCoreApplication::sendEvent(w, &simples);
            return true;
        }
        if (m_padrao && m_padrao->isEnabled() && m_padrao->isVisible() &&
            (m_padraoEm.isEmpty() || m_padraoEm.contains(w))) {
            m_padrao->click();
            return true;
        }
    }
    // A window of one button is finished by Enter on it, and on a check box or option of it:
    // they only choose how the window ends, and moving on could reach that button alone.
    if (QPushButton* unico = BotaoUnico();
        unico && (w == unico || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
        unico->click();
        return true;
    }
    mod_Generic::MoveFocoControle(m_dlg, ativo, mod_Generic::kFocoAvancar, m_bSelecionar);
    return true;
}

QPushButton* FiltroEnterEsc::BotaoUnico() const {
    QPushButton* unico = nullptr;
    for (QPushButton* cmd : m_dlg.findChildren<QPushButton*>()) {
        if (cmd->window() != &m_dlg || !cmd->isVisibleTo(&m_dlg) || !cmd->isEnabled())
            continue;
        if (unico)
            return nullptr;
        unico = cmd;
    }
    return unico;
}

void FiltroEnterEsc::Cancela() {
    if (m_cancelar)
        m_cancelar->click();
    else
        m_dlg.reject();
}
