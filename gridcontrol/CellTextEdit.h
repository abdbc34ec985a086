#pragma once

#include <QPlainTextEdit>

namespace CelvixLib {

// The control's text editor: a plain text box that wraps its text as the control measured it for
// the cell's row, and pastes nothing when what it is given to paste holds nothing. Qt 6.4's text
// boxes read the first format of a paste without checking there is one, and an X display's empty
// clipboard (a fresh login, or one just cleared) offers none: Ctrl+V, Shift+Insert or the middle
// button would end the program. Ctrl+Y and Ctrl+Shift+Z redo in it, as Ctrl+Z undoes, whatever
// the desktop calls redo: a window's shortcut on those keys would close the edit. A copy, a cut
// or a drag from it carries its text as the box holds it (Qt's own turns a non-breaking space
// into a plain one, and a paste back would change the cell).
class CellTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CellTextEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
};

} // namespace CelvixLib
