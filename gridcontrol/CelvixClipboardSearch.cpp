// Cut, copy and paste in the open text editor, the pattern search and the two go-to members.
#include "gridcontrol/Celvix.h"

#include "gridcontrol/CelvixInternal.h"
#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/KeyCodes.h"
#include "gridcontrol/LikePattern.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace CelvixLib {

using namespace detail;

namespace {

// The clipboard gets the text in the form a cell holds, since editorToCell runs first; jvk_Colar
// converts the other way.
void putOnClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(editorToCell(text), QClipboard::Clipboard);
}

} // namespace

void Celvix::jvk_Recortar() {
    if (txtCell->isHidden()) {
        return;
    }
    const QString text = zk::ui::TextoDe(*txtCell->document());
    const QTextCursor cursor = txtCell->textCursor();
    // Cutting nothing changes nothing: the clipboard keeps what it holds, the caret its place.
    if (text.isEmpty() || !cursor.hasSelection()) {
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    putOnClipboard(text.mid(start, end - start));
    // Both parts are taken before setPlainText, which drops the selection. With "abcdef" and
    // positions 2 to 4 selected, "cd" goes to the clipboard, "abef" stays and the caret returns to
    // 2.
    const QString rest = text.left(start) + text.mid(end);
    txtCell->setPlainText(rest);
    grdDados->setText(editorToCell(rest));
    // Typing goes on where the cut text was.
    QTextCursor caret = txtCell->textCursor();
    caret.setPosition(start);
    txtCell->setTextCursor(caret);
}

void Celvix::jvk_Copiar() {
    if (txtCell->isHidden()) {
        return;
    }
    putOnClipboard(zk::ui::TextoSelecionado(txtCell->textCursor()));
}

// Replaces the selection, or inserts at the caret when nothing is selected, because start and end
// are then equal. Pasting "XY" into "abef" at 2 gives "abXYef" with the caret at 4, behind the
// pasted text.
void Celvix::jvk_Colar(const QString& sValue) {
    if (txtCell->isHidden()) {
        return;
    }
    const QString text = zk::ui::TextoDe(*txtCell->document());
    const QTextCursor cursor = txtCell->textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QString pasted = cellToEditor(sValue);
    const QString before = text.left(start) + pasted;
    txtCell->setPlainText(before + text.mid(end));
    grdDados->setText(editorText(txtCell));
    QTextCursor caret = txtCell->textCursor();
    caret.setPosition(static_cast<int>(before.size()));
    txtCell->setTextCursor(caret);
}

bool Celvix::jvk_GotoRow(qint16 iRow) {
    if (iRow >= grdDados->Rows()) {
        return false;
    }
    grdDados->setTopRow(iRow);
    return true;
}

// Scans row by row, left to right, and stops at the first hit, selecting its cell and sending the
// grid an Enter key. iEndRow and iEndCol are set on a hit alone, so a caller must look at the
// result before reading them.
bool Celvix::jvk_Search(qint16 iStartRow, ByRef<qint16> iStartCol, ByRef<QString> sConteudo,
                        ByRef<qint16> iEndRow, ByRef<qint16> iEndCol,
                        bool bConsistMaiusculoMinusculo, ByRef<qint16> iMinCol) {
    // A nonzero iMinCol overrides iStartCol; a zero one becomes 1 and leaves iStartCol to the
    // first row. Starting at row 2, column 3 with iMinCol 0, row 2 is read from column 3 and row 3
    // from column 1.
    if (iMinCol.get() != 0) {
        iStartCol.set(iMinCol.get());
    } else {
        iMinCol.set(1);
    }
    const int lastRow = grdDados->Rows() - 1;
    const QString wanted = bConsistMaiusculoMinusculo ? sConteudo.get() : sConteudo.get().toUpper();
    const QString pattern = QStringLiteral("*") + wanted + QStringLiteral("*");
    bool compared = false;
    for (int r = iStartRow; r <= lastRow; ++r) {
        if (r != iStartRow) {
            iStartCol.set(iMinCol.get());
        }
        if (jvk_VerifyMerge(static_cast<qint16>(r))) {
            continue;
        }
        const int lastCol = grdDados->Cols() - 1;
        for (int c = iStartCol.get(); c <= lastCol; ++c) {
            if (grdDados->ColWidth(c) == 0) {
                continue;
            }
            const QString stored = grdDados->TextMatrix(r, c);
            // Remembers that at least one cell was compared: a search that only passed over
            // skipped rows and zero-width columns leaves the caller's text in its own case.
            compared = true;
            const auto hit =
                LikePattern::match(bConsistMaiusculoMinusculo ? stored : stored.toUpper(), pattern);
            if (!hit) {
                // A pattern the rules cannot read finds nothing.
                return false;
            }
            if (!*hit) {
                continue;
            }
            if (!bConsistMaiusculoMinusculo) {
                sConteudo.set(wanted);
            }
            // The handler of jvkClickFlx gets these by reference, so it can redirect the hit: the
            // cell then selected and reported is whatever row and col hold after the emit.
            qint16 row = static_cast<qint16>(r);
            qint16 col = static_cast<qint16>(c);
            QString text = stored;
            emit jvkClickFlx(row, col, text);
            grdDados->setCol(col);
            grdDados->setRow(row);
            // The hit comes into sight before its editor opens over it.
            grdDados->showCurrent();
            qint16 key = KeyCodes::kEnter;
            onGridKeyDown(key);
            iEndCol.set(col);
            iEndRow.set(row);
            return true;
        }
    }
    if (compared && !bConsistMaiusculoMinusculo) {
        sConteudo.set(wanted);
    }
    return false;
}

void Celvix::jvk_GoTo(qint16 iRow, qint16 icol) {
    grdDados->setCol(icol);
    grdDados->setRow(iRow);
    grdDados->keepCurrentShown(); // the user is taken to a cell they see
    grdDados->showCurrent();
    // This stays last because it can commit an open editor, and the host may close the control in
    // answer.
    focusGrid();
}

bool Celvix::typingColumn(qint16 icol) const {
    return icol >= grdDados->FixedCols() && icol < grdDados->Cols() && grdDados->ColShown(icol) &&
           editorKinds_ && icol < static_cast<int>(editorKinds_->size()) &&
           (*editorKinds_)[icol] != Control_None;
}

// Prefers a column that can be typed in: first from the asked one rightward, then leftward, then
// any shown one. With one fixed column, six in all and editors in 2 and 3, asking for 4 tries 4
// and 5, then goes back to 3.
void Celvix::showCell(qint16 iRow, qint16 icol) {
    commitOpenEditor();
    const int fixedRows = grdDados->FixedRows();
    const int fixedCols = grdDados->FixedCols();
    // Without this check the clamps below could get a lower bound above the upper one, which
    // std::clamp does not allow.
    if (grdDados->Rows() <= fixedRows || grdDados->Cols() <= fixedCols) {
        return;
    }
    const int row = std::clamp<int>(iRow, fixedRows, grdDados->Rows() - 1);
    int col = -1;
    for (int c = std::max<int>(icol, fixedCols); col < 0 && c < grdDados->Cols(); ++c) {
        if (typingColumn(static_cast<qint16>(c))) {
            col = c;
        }
    }
    for (int c = std::min<int>(icol, grdDados->Cols() - 1); col < 0 && c >= fixedCols; --c) {
        if (typingColumn(static_cast<qint16>(c))) {
            col = c;
        }
    }
    // A row without one keeps the column asked for, or the nearest shown one.
    const int asked = std::clamp<int>(icol, fixedCols, grdDados->Cols() - 1);
    if (col < 0) {
        col = grdDados->ShownCol(asked, 1, fixedCols);
    }
    if (col < 0) {
        col = grdDados->ShownCol(asked, -1, fixedCols);
    }
    if (col < 0) {
        return;
    }
    grdDados->setCol(col);
    grdDados->setRow(row);
    grdDados->showCurrent();
}

} // namespace CelvixLib
