#pragma once

#include <QPlainTextEdit>

namespace CelvixLib {

// The control's text editor: a plain text box that wraps its text as the control measured it for
// the cell's row, and pastes nothing when what it is given to paste holds nothing. Qt 6.4's text
// boxes read the first format of a paste without checking there is one, and an X display's empty
// clipboard (a fresh login, or one just cleared) offers none: Ctrl+V, Shift+Insert or the middle
// button would end the program.
class CellTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CellTextEdit(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace CelvixLib
