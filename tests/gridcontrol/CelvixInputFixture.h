#pragma once

#include "CelvixFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

// A grid in an active window, as a user meets it: column 0 fixed and not editable, columns 1, 2
// and 4 edited with the text editor, column 3 with the list editor ("Alta", "Baixa", "Média"),
// rows 1 to 3 holding "r<row>c<col>". The recorder starts empty.
class CelvixInputFixture : public CelvixFixture {
protected:
    void SetUp() override {
        CelvixFixture::SetUp();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        fill(5, 3);
        grid->setJvk_FixedCols(1);
        for (qint16 c : {1, 2, 4}) {
            grid->jvk_SetControl(c, CelvixLib::Control_TextBox);
        }
        grid->jvk_SetControl(3, CelvixLib::Control_ComboBox);
        grid->jvk_SetCboValues(
            3, {QStringLiteral("Alta"), QStringLiteral("Baixa"), QStringLiteral("Média")});
        grid->jvk_SetValue(1, 3, QStringLiteral("Alta"));
        recorder = std::make_unique<EventRecorder>(grid);
        goTo(1, 1);
        recorder->log.clear();
    }

    QWidget* gridView() { return reinterpret_cast<QWidget*>(flex().view()); }
    QPlainTextEdit* textEditor() { return grid->jvk_oTextBox; }
    QComboBox* listEditor() { return grid->jvk_oComboBox; }

    void goTo(int row, int col) {
        flex().setCol(col);
        flex().setRow(row);
        gridView()->setFocus();
    }

    void typeOnGrid(Qt::Key key, const QString& text = QString()) {
        QTest::keyClick(gridView(), key);
        Q_UNUSED(text);
    }

    // Opens the text editor on (row, col) with Enter, showing the cell's text.
    void openTextEditor(int row, int col) {
        goTo(row, col);
        QTest::keyClick(gridView(), Qt::Key_Return);
        ASSERT_TRUE(textEditor()->isVisible());
    }

    void caretAt(int position) {
        QTextCursor c = textEditor()->textCursor();
        c.setPosition(position);
        textEditor()->setTextCursor(c);
    }

    void navigationKey(const QString& key) {
        grid->setJvk_NavegacaoAutomatica(true);
        grid->setJvk_NavegacaoAutomatica_Key(key);
    }

    std::pair<int, int> current() const {
        qint16 r = 0;
        qint16 c = 0;
        grid->jvk_ReturnPosition(r, c);
        return {r, c};
    }

    std::unique_ptr<EventRecorder> recorder;
};
