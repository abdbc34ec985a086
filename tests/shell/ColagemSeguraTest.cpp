#include "platform/ui/ColagemSegura.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window with the two kinds of multi-line box the program's forms use, active, with the
// program's paste guard installed on the application.
class PasteIntoTextBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        janela = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(janela.get());
        simples = new QPlainTextEdit(janela.get());
        rica = new QTextEdit(janela.get());
        layout->addWidget(simples);
        layout->addWidget(rica);
        janela->resize(400, 300);
        janela->show();
        janela->activateWindow();
        QApplication::setActiveWindow(janela.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        qApp->installEventFilter(&guarda);
    }
    void TearDown() override { qApp->removeEventFilter(&guarda); }

    zk::ui::ColagemSegura guarda;
    std::unique_ptr<QWidget> janela;
    QPlainTextEdit* simples = nullptr;
    QTextEdit* rica = nullptr;
};

// An empty clipboard pastes nothing by any road, where an X display's text box would end the
// program; a clipboard with a text still pastes it.
TEST_F(PasteIntoTextBoxes, AnEmptyClipboardPastesNothingAndATextIsPastedAsUsual) {
    enum class Road { CtrlV, ShiftInsert, MiddleButton };
    const struct {
        const char* name;
        Road road;
        const char* clipboard; // nullptr: cleared
    } cases[] = {
        {"Ctrl+V, cleared", Road::CtrlV, nullptr},
        {"Shift+Insert, cleared", Road::ShiftInsert, nullptr},
        {"middle button, cleared", Road::MiddleButton, nullptr},
        {"Ctrl+V, a text", Road::CtrlV, "colado"},
        {"Shift+Insert, a text", Road::ShiftInsert, "colado"},
    };
    QClipboard* area = QGuiApplication::clipboard();
    for (const auto& c : cases) {
        for (QWidget* caixa : {static_cast<QWidget*>(simples), static_cast<QWidget*>(rica)}) {
            SCOPED_TRACE(std::string(c.name) + (caixa == simples ? " plain" : " rich"));
            simples->setPlainText(QStringLiteral("Nota"));
            rica->setPlainText(QStringLiteral("Nota"));
            simples->moveCursor(QTextCursor::End);
            rica->moveCursor(QTextCursor::End);
            area->clear(QClipboard::Clipboard);
            if (area->supportsSelection())
                area->clear(QClipboard::Selection);
            if (c.clipboard)
                area->setText(QString::fromUtf8(c.clipboard));
            caixa->setFocus();
            if (c.road == Road::CtrlV) {
                QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
            } else if (c.road == Road::ShiftInsert) {
                QTest::keyClick(caixa, Qt::Key_Insert, Qt::ShiftModifier);
            } else {
                QWidget* vista = caixa == simples ? simples->viewport() : rica->viewport();
                QTest::mouseClick(vista, Qt::MiddleButton, {}, vista->rect().center());
            }
            const QString texto = caixa == simples ? simples->toPlainText() : rica->toPlainText();
            EXPECT_EQ(texto, c.clipboard ? "Nota" + QString::fromUtf8(c.clipboard) : "Nota");
        }
    }
}

} // namespace
