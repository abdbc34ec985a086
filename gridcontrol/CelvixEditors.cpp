// The two cell editors laid over the grid: opening one over the current cell, committing its
// text through the host's validation, cancelling, and the advance to the next cell.
#include "gridcontrol/Celvix.h"

#include "gridcontrol/CelvixError.h"
#include "gridcontrol/CelvixInternal.h"
#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/KeyCodes.h"
#include "gridcontrol/VbConvert.h"
#include "platform/controls/StdFont.h"

#include <QApplication>
#include <QComboBox>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include <utility>

namespace CelvixLib {

using zk::controls::StdFont;
using namespace detail;

namespace {

// Sets a flag of the control for the life of a scope. It holds the control weakly: the host may
// close the control's window in answer to what the scope covers.
class FlagScope {
public:
    FlagScope(QObject& owner, bool& flag) : owner_(&owner), flag_(flag), old_(flag) {
        flag_ = true;
    }
    ~FlagScope() {
        if (owner_) {
            flag_ = old_;
        }
    }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool ownerGone() const { return !owner_; }

private:
    QPointer<QObject> owner_;
    bool& flag_;
    bool old_;
};

} // namespace

bool Celvix::IsEditing() const {
    return !txtCell->isHidden() || !cboCell->isHidden();
}

void Celvix::jvk_CancelEdit() {
    const bool focusHere = IsEditing() && holdsFocus(QApplication::focusWidget());
    // Hidden under its shown entries, the list editor left the keys in them.
    cboCell->hidePopup();
    cboCell->hide();
    txtCell->hide();
    if (focusHere) {
        takeKeys();
    }
}

bool Celvix::inListEntries(const QWidget* focus) const {
    const QWidget* entries = cboCell->view()->window();
    return focus && focus->window() == entries && entries != window();
}

bool Celvix::holdsFocus(const QWidget* focus) const {
    return focus && (focus == this || isAncestorOf(focus) || inListEntries(focus));
}

void Celvix::takeKeys(Qt::FocusReason reason) {
    if (!txtCell->isHidden()) {
        txtCell->setFocus(reason);
    } else if (!cboCell->isHidden()) {
        cboCell->setFocus(reason);
    } else {
        grdDados->setFocus(reason);
    }
}

QWidget* Celvix::editorOfColumn(qint16 icol) const {
    switch (jvk_GetControl(icol)) {
    case Control_ComboBox:
        return cboCell;
    case Control_TextBox:
        return txtCell;
    default:
        return nullptr;
    }
}

QString Celvix::editorText(const QWidget* editor) const {
    if (editor == cboCell) {
        return cboCell->currentIndex() >= 0 ? cboCell->currentText() : QString();
    }
    return editorToCell(zk::ui::TextoDe(*txtCell->document()));
}

bool Celvix::changesCell(const QWidget* editor, const QString& text) const {
    return text != sTextoOriginal && !(editor == cboCell && cboCell->currentIndex() < 0);
}

bool Celvix::openEditChanged() const {
    const QWidget* editor = !txtCell->isHidden()   ? static_cast<QWidget*>(txtCell)
                            : !cboCell->isHidden() ? static_cast<QWidget*>(cboCell)
                                                   : nullptr;
    return editor && changesCell(editor, editorText(editor));
}

void Celvix::setTextEditorText(const QString& text) {
    txtCell->setPlainText(cellToEditor(text));
}

void Celvix::ContinuaEdicaoComTexto(const QString& text) {
    setTextEditorText(text);
    if (committing_) {
        return; // the commit under way closes the editor
    }
    // A picker's text is where the edit now stands: Esc keeps it, typing goes on at its end.
    sTextoOriginal = text;
    sTextoAtual = text;
    QTextCursor cursor = txtCell->textCursor();
    cursor.movePosition(QTextCursor::End);
    txtCell->setTextCursor(cursor);
    // The row grows for the text now, and the editor with it, lying over the whole cell.
    fitPendingCells();
    txtCell->setGeometry(grdDados->cellRectPx().translated(grdDados->pos()));
    txtCell->raise();
    // A picker's window took the focus: keys come back to the editor, never to the grid
    // under it, where they would reach no cell.
    takeKeys();
}

void Celvix::setEditorBackColor(QWidget* editor, qint32 bgr) {
    QPalette p = editor->palette();
    const QColor colour = FlexGridModel::colorFromBgr(bgr);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    editor->setPalette(p);
}

bool Celvix::isNavigationKey(int code) const {
    if (!navegacaoAutomatica_ || isBlank(navegacaoAutomaticaKey_)) {
        return false;
    }
    try {
        return VbConvert::toLong(navegacaoAutomaticaKey_) == code;
    } catch (const CelvixError&) {
        return false; // a key text that is no number never matches
    }
}

void Celvix::AbreEditor(QWidget* editor, qint16 icol, const QString& key) {
    // A step that fails ends the opening there; the steps done stay done.
    try {
        grdDados->setCol(icol);
        const StdFont* g = grdDados->Font();
        QFont f = editor->font();
        f.setFamily(StdFont::screenFamily(g->Name()));
        f.setPointSizeF(g->Size() > 0 ? g->Size() : 8.25);
        editor->setFont(f);

        // Laid over a cell scrolled out of sight, the editor would cover the fixed column beside
        // it and take typing nobody sees: the cell comes into sight first.
        grdDados->showCurrent();
        const QRect cell = grdDados->cellRectPx().translated(grdDados->pos());
        if (editor == txtCell) {
            txtCell->setGeometry(cell);
        } else {
            cboCell->setGeometry(cell.x(), cell.y(), cell.width(), cboCell->sizeHint().height());
        }
        if (!isBlank(editColor_)) {
            setEditorBackColor(editor, VbConvert::toLong(editColor_));
        }
        (editor == txtCell ? txtCellTag_ : cboCellTag_) = static_cast<qint16>(grdDados->Col());
        editor->show();
        editor->raise();
        editor->setFocus();

        const QString k = key.isEmpty() ? QStringLiteral(" ") : key;
        const char16_t first = k.at(0).unicode();
        // Enter, Esc, Space and the other control characters show the cell's text; a typed
        // character replaces it.
        const bool showCellText = isBlank(k) || first < 32;
        const QString text = showCellText ? grdDados->Text() : k;
        if (editor == cboCell) {
            cboCell->setCurrentIndex(cboCell->findText(text, Qt::MatchExactly));
            return;
        }
        setTextEditorText(text);
        QTextCursor cursor = txtCell->textCursor();
        const int length = txtCell->document()->characterCount() - 1;
        if (showCellText && navegacaoAutomatica_) {
            cursor.setPosition(0);
            cursor.setPosition(length, QTextCursor::KeepAnchor);
        } else {
            cursor.setPosition(length);
        }
        txtCell->setTextCursor(cursor);
        txtCell->setFocus();
    } catch (const std::exception&) {
    }
}

void Celvix::ConfirmaEdicao(qint16 iRow, qint16 icol, qint16& KeyCode, bool& bMantemPosicao) {
    QWidget* editor = editorOfColumn(icol);
    if (!editor || editor->isHidden() || committing_) {
        return;
    }
    FlagScope scope(*this, committing_);
    // A commit because the focus went elsewhere (another sheet, the tree) leaves it there: taken
    // back, it would bring this grid's window to the front again. So does one because it went
    // nowhere: the grid's window dropped it as another one came to the front.
    const QWidget* foco = QApplication::focusWidget();
    const bool focoAqui = foco ? holdsFocus(foco) : !focusLost_;
    // A window over the grid's (a replacement over the whole sheet) holds the keys: the grid's
    // window still keeps them for the editor, and gets them back when it is active again.
    const bool guardadoAqui = !focoAqui && !isActiveWindow() && holdsFocus(window()->focusWidget());
    const int r0 = grdDados->RowSel();
    const int c0 = grdDados->ColSel();
    bool confirm = true;
    bool continueNavigation = true;
    const bool isCombo = editor == cboCell;

    QString v = editorText(editor);
    if (changesCell(editor, v)) {
        if (isCombo) {
            emit jvkValidateComboBox(iRow, icol, v, confirm);
        } else {
            emit jvkValidateTextBox(iRow, icol, v, confirm);
        }
        if (scope.ownerGone()) {
            return;
        }
        if (confirm) {
            grdDados->setTextMatrix(iRow, icol, v);
            grdDados->setCol(icol);
            grdDados->setRow(iRow);
            grdDados->setCellAlignmentAt(iRow, icol, isCombo ? cboAlign_ : txtAlign_);
            if (!isCombo && autoSize_) {
                // Fitted to what the user typed, whatever the host made of it.
                PosicionaEditor(iLinhaEdicao, iColunaEdicao, txtCell);
            }
        } else {
            // Undo what the live copy of the typing put in the cell.
            grdDados->setTextMatrix(iRow, icol, sTextoOriginal);
        }
    }
    // The keys leave the editor before it goes: a hidden widget that held them would hand them
    // on along the focus chain, which a sheet's frame hands on again.
    if (focoAqui || guardadoAqui) {
        grdDados->setFocus();
    }
    if (isCombo) {
        cboCell->hidePopup();
    }
    editor->hide();

    if (bMantemPosicao) {
        grdDados->setRow(r0);
        grdDados->setCol(c0);
    } else if (confirm) {
        grdDados->setCol(isCombo ? cboCellTag_ : txtCellTag_);
        if (grdDados->Row() == grdDados->Rows() - 1) {
            qint16 r = static_cast<qint16>(grdDados->Row());
            qint16 c = static_cast<qint16>(grdDados->Col());
            emit jvkLastRow(r, c, continueNavigation);
            if (scope.ownerGone()) {
                return;
            }
        }
        if (continueNavigation && isNavigationKey(KeyCode)) {
            AvancaCelula();
        }
    }
    // The edit cell's column may have been hidden while the editor was open.
    grdDados->keepCurrentShown();
    if (focoAqui) {
        focusGrid();
    }
}

void Celvix::CancelaEdicao() {
    QWidget* editor = editorOfColumn(iColunaEdicao);
    if (!editor) {
        return;
    }
    const qint16 col = editor == txtCell ? txtCellTag_ : cboCellTag_;
    grdDados->setCol(col);
    grdDados->setTextMatrix(iLinhaEdicao, col, sTextoOriginal);
    editor->hide();
    grdDados->keepCurrentShown();
    takeKeys();
}

void Celvix::AvancaCelula() {
    const QPointer<Celvix> alive(this);
    focusGrid();
    if (!alive) {
        return;
    }
    // The next shown cell: on along the row, else the next row's first; hidden columns are
    // passed over.
    if (const int c = grdDados->ShownCol(grdDados->Col() + 1, 1, 0); c >= 0) {
        grdDados->setCol(c);
    } else if (grdDados->Row() != grdDados->Rows() - 1) {
        if (const int first = grdDados->ShownCol(grdDados->FixedCols(), 1, 0); first >= 0) {
            grdDados->setRow(grdDados->Row() + 1);
            grdDados->setCol(first);
        }
    }
    focusGrid();
}

void Celvix::commitOpenEditor() {
    if (!IsEditing() || committing_) {
        return;
    }
    qint16 key = 0;
    bool keepPosition = true;
    const QPointer<Celvix> alive(this);
    try {
        ConfirmaEdicao(iLinhaEdicao, iColunaEdicao, key, keepPosition);
    } catch (const CelvixError&) {
        // The column lost its editor kind under the editor: nothing to commit into.
    }
    if (alive) {
        jvk_CancelEdit();
    }
}

void Celvix::placeOpenEditor(FlexGrid::Placement by) {
    if (!IsEditing() || committing_) {
        return;
    }
    const bool text = !txtCell->isHidden();
    const int row = iLinhaEdicao;
    const int col = text ? txtCellTag_ : cboCellTag_;
    if (row >= grdDados->Rows() || col >= grdDados->Cols()) {
        // Its cell went away under it (the host dropped its row or column): it commits once the
        // grid is done telling of the change, as it would have before.
        if (!std::exchange(commitOwed_, true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    commitOwed_ = false;
                    try {
                        commitOpenEditor();
                    } catch (const std::exception&) {
                        // The host failed in answer: the editor stays as it is.
                    }
                },
                Qt::QueuedConnection);
        }
        return;
    }
    // A column hidden under the editor keeps it where it was: typing goes on there.
    const QRect cell = grdDados->placedCellRect(row, col);
    if (!grdDados->ColShown(col) || !cell.isValid()) {
        return;
    }
    const QRect at = cell.translated(grdDados->pos());
    if (text) {
        txtCell->setGeometry(at);
    } else {
        cboCell->setGeometry(at.x(), at.y(), at.width(), cboCell->height());
        // Entries dropped from a list a layout moved would hang where it was: they close, the
        // list keeping its choice and the keys.
        const QWidget* entries = cboCell->view()->window();
        if (entries->isVisible() &&
            QRect(cboCell->mapToGlobal(QPoint()), cboCell->size()) != listDroppedAt_) {
            cboCell->hidePopup();
        }
    }
    // Only a layout brings the edit cell whole into sight: after a scroll the view stays where
    // the scroll put it.
    if (by == FlexGrid::Placement::Layout && grdDados->Row() == row && grdDados->Col() == col) {
        grdDados->keepCurrentWhole();
    }
}

bool Celvix::openTextEditorAt(qint16 iRow, qint16 icol) {
    if (IsEditing() || iRow < grdDados->FixedRows() || iRow >= grdDados->Rows() || icol < 0 ||
        icol >= grdDados->Cols() || jvk_GetControl(icol) != Control_TextBox ||
        !grdDados->ColShown(icol)) {
        return false;
    }
    grdDados->setRow(iRow);
    grdDados->setCol(icol);
    qint16 key = KeyCodes::kEnter;
    onGridKeyPress(key);
    if (txtCell->isHidden()) {
        return false;
    }
    QTextCursor cursor = txtCell->textCursor();
    cursor.movePosition(QTextCursor::End);
    txtCell->setTextCursor(cursor);
    return true;
}

bool Celvix::openEditorCell(qint16& iRow, qint16& icol) const {
    if (!IsEditing()) {
        return false;
    }
    iRow = iLinhaEdicao;
    icol = iColunaEdicao;
    return true;
}

void Celvix::focusGrid() {
    // An open editor commits as the focus leaves it, and before it leaves: the host may close
    // the control in answer, and the platform's change of focus would go on over a grid that is
    // gone. (Without an active window no change of focus comes to commit it either.)
    if (!committing_ && IsEditing()) {
        const QPointer<Celvix> alive(this);
        if (!txtCell->isHidden()) {
            onTextLostFocus();
        } else {
            onComboValidate();
        }
        if (!alive) {
            return;
        }
    }
    grdDados->setFocus();
}

qint16 Celvix::RetornaAlinhamentoEditor(qint16 icol) const {
    switch (jvk_GetControl(icol)) {
    case Control_ComboBox:
        return cboAlign_;
    case Control_TextBox:
        return txtAlign_;
    default:
        return 0;
    }
}

} // namespace CelvixLib
