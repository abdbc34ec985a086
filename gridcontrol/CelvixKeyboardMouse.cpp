// Clicks and keys on the grid and on the two editors, turned into the control's events: opening
// an editor, the live copy of the typed text into the cell, leaving a cell by keyboard.
#include "gridcontrol/Celvix.h"

#include "gridcontrol/CelvixError.h"
#include "gridcontrol/CelvixInternal.h"
#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/KeyCodes.h"
#include "gridcontrol/VbConvert.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include <optional>

namespace CelvixLib {

using namespace detail;
using namespace KeyCodes;

// The control handling the user's input: a scroll it causes meanwhile is not the user's. As it
// ends, the grid brings a current cell the input moved into sight before the count drops, so
// that scroll is the control's own too. Both hold what they count weakly: a host may close the
// control's window in answer to the input, and then the handling stops where it learns so.
class Celvix::DepthScope {
public:
    explicit DepthScope(Celvix& control) : count_(control), input_(*control.grdDados) {}
    bool controlGone() const { return !count_.control_; }

private:
    struct Count {
        explicit Count(Celvix& control) : control_(&control) { ++control.handlingInput_; }
        ~Count() {
            if (control_) {
                --control_->handlingInput_;
            }
        }
        Count(const Count&) = delete;
        Count& operator=(const Count&) = delete;
        QPointer<Celvix> control_;
    };
    Count count_;
    FlexGrid::InputScope input_;
};

bool Celvix::VerificaTeclaDirecao(qint16 KeyCode) const {
    return (KeyCode >= kLeft && KeyCode <= kDown) || KeyCode == kTab;
}

void Celvix::onGridRowColChange() {
    qint16 r = static_cast<qint16>(grdDados->RowSel());
    qint16 c = static_cast<qint16>(grdDados->ColSel());
    if (r < 0 || c < 0 || r >= grdDados->Rows() || c >= grdDados->Cols()) {
        return;
    }
    sTextoAtual = grdDados->TextMatrix(r, c);
    emit jvkRowColChange(r, c, sTextoAtual);
}

// --- the grid --------------------------------------------------------------------------------

void Celvix::onGridClick() {
    DepthScope depth(*this);
    // An editor still open here never saw its focus go (a window coming back from a dialog
    // gives its focus without telling the editor): the click elsewhere commits it all the same.
    commitOpenEditor();
    if (depth.controlGone()) {
        return;
    }
    qint16 r = static_cast<qint16>(grdDados->RowSel());
    qint16 c = static_cast<qint16>(grdDados->ColSel());
    if (grdDados->Cols() <= 0 || r < grdDados->FixedRows()) {
        return;
    }
    if (!autoEditMode_) {
        grdDados->setCol(grdDados->ColSel());
        return;
    }
    if (grdDados->Rows() < 1) {
        return;
    }
    QString text = grdDados->TextMatrix(r, c);
    emit jvkClickFlx(r, c, text);
    if (depth.controlGone()) {
        return;
    }
    const qint16 col = static_cast<qint16>(grdDados->ColSel());
    const eControl kind = jvk_GetControl(col);
    if (kind == Control_TextBox || kind == Control_ComboBox) {
        qint16 key = kEnter;
        onGridKeyDown(key);
    }
}

void Celvix::onGridDblClick() {
    DepthScope depth(*this);
    qint16 r = static_cast<qint16>(grdDados->RowSel());
    qint16 c = static_cast<qint16>(grdDados->ColSel());
    if (r < grdDados->FixedRows() || autoEditMode_) {
        return;
    }
    if (grdDados->Rows() < 1 || grdDados->Cols() < 1) {
        return;
    }
    QString text = grdDados->TextMatrix(r, c);
    emit jvkClickFlx(r, c, text);
    if (depth.controlGone()) {
        return;
    }
    qint16 key = kEnter;
    onGridKeyDown(key);
}

void Celvix::onGridKeyDown(qint16& KeyCode) {
    DepthScope depth(*this);
    qint16 r = static_cast<qint16>(grdDados->RowSel());
    qint16 c = static_cast<qint16>(grdDados->ColSel());
    emit jvkKeyPress(r, c, KeyCode);
    if (depth.controlGone()) {
        return;
    }
    if (KeyCode == kEnter) {
        qint16 ascii = kEnter;
        onGridKeyPress(ascii);
    }
}

void Celvix::onGridKeyPress(qint16& KeyAscii, const QString& typed) {
    DepthScope depth(*this);
    // Esc does nothing; a key whose key-down opened an editor already is the editor's.
    if (KeyAscii == kEscape || IsEditing()) {
        return;
    }
    if (grdDados->RowSel() < grdDados->FixedRows()) {
        return;
    }
    qint16 r = static_cast<qint16>(grdDados->RowSel());
    qint16 c = static_cast<qint16>(grdDados->ColSel());
    iColunaEdicao = static_cast<qint16>(grdDados->Col());
    iLinhaEdicao = static_cast<qint16>(grdDados->Row());
    const qint16 typedAscii = KeyAscii;
    {
        qint16 er = r;
        qint16 ec = c;
        emit jvkKeyPress(er, ec, KeyAscii);
    }
    if (depth.controlGone()) {
        return;
    }
    sTextoAtual = grdDados->TextMatrix(r, c);
    sTextoOriginal = sTextoAtual;
    // A composed or committed text opens the editor whole, unless the host changed it.
    const QString key =
        KeyAscii == typedAscii && !typed.isEmpty() ? typed : QString(characterOf(KeyAscii));

    // A hidden column's cells open no editor: what is typed would overwrite a text kept there
    // out of sight.
    switch (grdDados->ColShown(c) ? jvk_GetControl(c) : Control_None) {
    case Control_ComboBox: {
        bool confirm = true;
        qint16 er = r;
        qint16 ec = c;
        QString text = sTextoOriginal;
        emit jvkBeforeEditComboBox(er, ec, text, confirm);
        if (depth.controlGone()) {
            return;
        }
        CarregaComboColuna(static_cast<qint16>(grdDados->ColSel()), cboCell);
        if (!confirm) {
            return;
        }
        grdDados->setCellAlignmentAt(r, c, cboAlign_);
        AbreEditor(cboCell, c, key);
        const qint32 back = grdDados->CellBackColorAt(r, c);
        setEditorBackColor(cboCell, back != 0 ? back : kWhite);
        break;
    }
    case Control_TextBox: {
        bool confirm = true;
        {
            qint16 er = r;
            qint16 ec = c;
            QString text = sTextoOriginal;
            emit jvkBeforeEditTextBox(er, ec, text, confirm);
        }
        if (depth.controlGone() || !confirm) {
            return;
        }
        qint16 r2 = static_cast<qint16>(grdDados->RowSel());
        qint16 c2 = static_cast<qint16>(grdDados->ColSel());
        QString typed = editorText(txtCell) + key;
        bool editing = true;
        emit jvkEditingTextBox(r2, c2, typed, editing);
        if (depth.controlGone()) {
            return;
        }
        grdDados->setCellAlignmentAt(r, c, txtAlign_);
        AbreEditor(txtCell, c, key);
        if (isBlank(editColor_)) {
            const qint32 back = grdDados->CellBackColorAt(r, c);
            setEditorBackColor(txtCell, back != 0 ? back : kWhite);
        }
        break;
    }
    default:
        if (isNavigationKey(KeyAscii)) {
            AvancaCelula();
        }
        break;
    }
}

void Celvix::onGridScroll() {
    // A scroll the control causes itself (a row growing under a commit) is not the user's.
    if (handlingInput_ > 0 || committing_) {
        return;
    }
    commitOpenEditor();
}

// --- the text editor -------------------------------------------------------------------------

bool Celvix::onTextKey(qint16 code, qint16 character) {
    DepthScope depth(*this);
    bValidateKey = true;
    {
        qint16 r = static_cast<qint16>(grdDados->RowSel());
        qint16 c = static_cast<qint16>(grdDados->ColSel());
        emit jvkKeyPress(r, c, code);
    }
    // The key is taken whole once the control is gone: nothing is left to hand it to.
    if (depth.controlGone()) {
        return true;
    }
    QTextCursor cursor = txtCell->textCursor();
    const int selStart = cursor.selectionStart();
    const int selLength = cursor.selectionEnd() - cursor.selectionStart();
    const int length = txtCell->document()->characterCount() - 1;

    // Writes the editor's text, as it stands before the key, into the edit cell.
    auto copyIntoCell = [this] {
        grdDados->setCol(iColunaEdicao);
        grdDados->setRow(iLinhaEdicao);
        grdDados->setCellAlignmentAt(iLinhaEdicao, iColunaEdicao, txtAlign_);
        grdDados->setTextMatrix(iLinhaEdicao, iColunaEdicao, editorText(txtCell));
    };
    // The host's answer to the typing; none when it closed the control in answer to it.
    auto raiseEditing = [this, &depth](qint16 ch) -> std::optional<bool> {
        bool confirm = true;
        qint16 r = static_cast<qint16>(grdDados->RowSel());
        qint16 c = static_cast<qint16>(grdDados->ColSel());
        QString text = editorText(txtCell) + characterOf(ch);
        emit jvkEditingTextBox(r, c, text, confirm);
        if (depth.controlGone()) {
            return std::nullopt;
        }
        return confirm;
    };

    bool left = false; // the key left the cell or cancelled the edit: nothing more of it
    if (code == kLeft || code == kUp) {
        if (selStart == 0 && selLength > 0) {
            cursor.setPosition(length);
            txtCell->setTextCursor(cursor);
        } else if (selStart == 0) {
            left = SaiDaCelula(code);
        }
    } else if (code == kRight || code == kDown) {
        if (selStart >= length) {
            left = SaiDaCelula(code);
        }
    } else if (code == kTab || isNavigationKey(code)) {
        left = SaiDaCelula(code);
    } else if (code == kEscape) {
        CancelaEdicao();
        left = true;
    } else if (code == kDelete) {
        copyIntoCell();
    } else if (code == kBackspace) {
        const std::optional<bool> confirm = raiseEditing(code);
        if (!confirm) {
            return true;
        }
        if (!*confirm) {
            code = 0; // a refused Backspace deletes nothing
        } else {
            copyIntoCell();
        }
    } else {
        const std::optional<bool> confirm = raiseEditing(code);
        if (!confirm) {
            return true;
        }
        bValidateKey = *confirm;
        if (!*confirm) {
            code = 0;
        } else {
            copyIntoCell();
        }
    }
    if (left) {
        return true;
    }
    if (code == 0) {
        // The refused key reaches neither the text nor, through its character, the cell.
        if (character != 0) {
            if (bValidateKey) {
                qint16 r = static_cast<qint16>(grdDados->RowSel());
                qint16 c = static_cast<qint16>(grdDados->ColSel());
                qint16 ascii = character;
                emit jvkKeyPress(r, c, ascii);
                if (depth.controlGone()) {
                    return true;
                }
            }
            bValidateKey = true;
        }
        return true;
    }
    if (character == 0) {
        return false; // the text box moves its caret
    }
    qint16 ascii = character;
    {
        qint16 r = static_cast<qint16>(grdDados->RowSel());
        qint16 c = static_cast<qint16>(grdDados->ColSel());
        emit jvkKeyPress(r, c, ascii);
    }
    if (depth.controlGone()) {
        return true;
    }
    if (navegacaoAutomatica_ && ascii == kEnter) {
        ascii = 0;
    }
    if (ascii == 0) {
        return true;
    }
    if (ascii != character) {
        // The host typed another character in place of the user's.
        QTextCursor c = txtCell->textCursor();
        c.insertText(ascii == kEnter ? QStringLiteral("\n") : QString(characterOf(ascii)));
        txtCell->setTextCursor(c);
        return true;
    }
    return false;
}

void Celvix::onTextCommit(const QString& text) {
    const QPointer<Celvix> alive(this);
    // Each character goes down and is typed as a key would be, then released.
    for (int i = 0; i < text.size() && !txtCell->isHidden(); ++i) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, length);
        i += length - 1;
        const qint16 character = characterCode(piece);
        if (character == 0) {
            continue;
        }
        const bool taken = onTextKey(kProcessKey, character);
        if (!alive) {
            return; // the host closed the control in answer to the key
        }
        if (!taken) {
            QTextCursor cursor = txtCell->textCursor();
            cursor.insertText(piece);
            txtCell->setTextCursor(cursor);
        }
        onTextKeyRelease();
    }
}

void Celvix::onTextKeyRelease() {
    if (txtCell->isHidden()) {
        return;
    }
    if (!bValidateKey) {
        bValidateKey = true;
        return;
    }
    DepthScope depth(*this);
    sTextoAtual = editorText(txtCell);
    grdDados->setRow(iLinhaEdicao);
    grdDados->setCol(iColunaEdicao);
    grdDados->setTextMatrix(iLinhaEdicao, iColunaEdicao, sTextoAtual);
}

void Celvix::onTextChange() {
    if (!txtAutoSize_ || txtCell->isHidden()) {
        return;
    }
    DepthScope depth(*this);
    const qint32 widthTwips =
        static_cast<qint32>(VbConvert::roundEven(grdDados->pxToTwipsX(txtCell->width())));
    const qint32 h = lineCount(editorText(txtCell), widthTwips) * MedeAlturaTexto();
    txtCell->resize(txtCell->width(), grdDados->twipsToPxY(h));
    grdDados->setRowHeight(grdDados->RowSel(), h);
}

void Celvix::onTextLostFocus() {
    if (committing_ || txtCell->isHidden()) {
        return;
    }
    DepthScope depth(*this);
    qint16 key = 0;
    bool keepPosition = true;
    ConfirmaEdicao(iLinhaEdicao, iColunaEdicao, key, keepPosition);
}

bool Celvix::SaiDaCelula(qint16 KeyCode) {
    if (!navegacaoAutomatica_ && txtCell->textCursor().hasSelection()) {
        return false; // the text box handles the key
    }
    // The host may close the control in answer to the validation, or to a commit the focus
    // coming back to the grid makes: the key is then taken, and nothing more done.
    const QPointer<Celvix> alive(this);
    const QString text = trimSpaces(editorText(txtCell));
    setTextEditorText(text);

    bool confirm = true;
    {
        qint16 r = static_cast<qint16>(grdDados->RowSel());
        qint16 c = static_cast<qint16>(grdDados->ColSel());
        QString value = text;
        emit jvkValidateTextBox(r, c, value, confirm);
    }
    if (!alive) {
        return true;
    }
    if (!confirm) {
        // Refused: the editor stays open on the cell with what the user typed.
        QTextCursor cursor = txtCell->textCursor();
        cursor.movePosition(QTextCursor::End);
        txtCell->setTextCursor(cursor);
        return true;
    }
    const qint16 r1 = iLinhaEdicao;
    const qint16 c1 = txtCellTag_;
    grdDados->setCol(c1);
    grdDados->setRow(r1);
    grdDados->setTextMatrix(r1, c1, text);
    grdDados->setCellAlignmentAt(r1, c1, txtAlign_);
    if (text != sTextoOriginal && autoSize_) {
        PosicionaEditor(r1, c1, nullptr);
        grdDados->setCol(c1);
        grdDados->setRow(r1);
    }
    if (r1 == grdDados->Rows() - 1) {
        if (KeyCode == kDown || isNavigationKey(KeyCode)) {
            bool continueNavigation = true;
            qint16 r = r1;
            qint16 c = c1;
            emit jvkLastRow(r, c, continueNavigation);
            if (!alive) {
                return true;
            }
            focusGrid();
            if (!alive) {
                return true;
            }
            if (continueNavigation && navegacaoAutomatica_) {
                AvancaCelula();
            }
        } else {
            MoveCelula(KeyCode);
        }
    } else if (navegacaoAutomatica_) {
        if (isNavigationKey(KeyCode)) {
            AvancaCelula();
        } else {
            MoveCelula(KeyCode);
            if (!alive) {
                return true;
            }
            focusGrid();
        }
    } else {
        MoveCelula(KeyCode);
    }
    if (!alive) {
        return true;
    }
    focusGrid();
    return true;
}

void Celvix::MoveCelula(qint16 KeyCode) {
    // Sideways, hidden columns are passed over; Left stops at the first scrolling column, as the
    // grid's own keys do: a current cell in a fixed column is one the user cannot see or type in.
    switch (KeyCode) {
    case kRight:
        if (const int c = grdDados->ShownCol(grdDados->Col() + 1, 1, 0); c >= 0) {
            grdDados->setCol(c);
        }
        break;
    case kLeft:
        if (const int c = grdDados->ShownCol(grdDados->Col() - 1, -1, grdDados->FixedCols());
            c >= 0) {
            grdDados->setCol(c);
        }
        break;
    case kUp:
        if (grdDados->Row() - 1 >= 1) {
            grdDados->setRow(grdDados->Row() - 1);
        }
        break;
    case kDown:
        if (grdDados->Row() + 1 < grdDados->Rows()) {
            grdDados->setRow(grdDados->Row() + 1);
        }
        break;
    default:
        break;
    }
    focusGrid();
}

// --- the list editor -------------------------------------------------------------------------

bool Celvix::onComboKeyPress(QKeyEvent* event) {
    DepthScope depth(*this);
    qint16 code = virtualKey(event);
    {
        qint16 r = static_cast<qint16>(grdDados->RowSel());
        qint16 c = static_cast<qint16>(grdDados->ColSel());
        emit jvkKeyPress(r, c, code);
    }
    if (depth.controlGone()) {
        return true;
    }
    if (code == kEnter) {
        bool keepPosition = false;
        ConfirmaEdicao(static_cast<qint16>(grdDados->RowSel()),
                       static_cast<qint16>(grdDados->ColSel()), code, keepPosition);
        return true;
    }
    if (code == kEscape) {
        CancelaEdicao();
        return true;
    }
    if (const qint16 character = characterCode(event); character != 0) {
        qint16 r = static_cast<qint16>(grdDados->RowSel());
        qint16 c = static_cast<qint16>(grdDados->ColSel());
        qint16 ascii = character;
        emit jvkKeyPress(r, c, ascii);
    }
    return depth.controlGone(); // the list takes the key, unless it is gone with the control
}

void Celvix::onComboValidate() {
    if (committing_ || cboCell->isHidden()) {
        return;
    }
    DepthScope depth(*this);
    qint16 key = 0;
    bool keepPosition = true;
    ConfirmaEdicao(iLinhaEdicao, iColunaEdicao, key, keepPosition);
}

} // namespace CelvixLib
