#include "tests/support/ColagemDoPrograma.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each road by which a user pastes into a text box.
enum class Estrada {
    CtrlV,
    ShiftInsert,
    CtrlShiftInsert,
    CtrlShiftInsertTeclado, // the Insert of the numeric keypad
    BotaoDoMeio,
    MenuColar,
    Soltar,
};

// A window with the kinds of box the program's forms use, active, with the program's paste
// guard installed on the application.
class PasteIntoTextBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        janela = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(janela.get());
        simples = new QPlainTextEdit(janela.get());
        rica = new QTextEdit(janela.get());
        linha = new QLineEdit(janela.get());
        senha = new QLineEdit(janela.get());
        senha->setEchoMode(QLineEdit::Password);
        senha->setMaxLength(8);
        for (QWidget* w : {static_cast<QWidget*>(simples), static_cast<QWidget*>(rica),
                           static_cast<QWidget*>(linha), static_cast<QWidget*>(senha)})
            layout->addWidget(w);
        guarda = std::make_unique<zk::test::ColagemDoPrograma>();
        janela->resize(400, 300);
        janela->show();
        janela->activateWindow();
        QApplication::setActiveWindow(janela.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    void TearDown() override {
        guarda.reset();
        area->clear(QClipboard::Clipboard);
        if (area->supportsSelection())
            area->clear(QClipboard::Selection);
    }

    // Puts text (nullptr: nothing) on the clipboard and in the selection.
    void Buffers(const char* clipboard, const char* selecao) {
        area->clear(QClipboard::Clipboard);
        if (area->supportsSelection())
            area->clear(QClipboard::Selection);
        if (clipboard)
            area->setText(QString::fromUtf8(clipboard), QClipboard::Clipboard);
        if (selecao && area->supportsSelection())
            area->setText(QString::fromUtf8(selecao), QClipboard::Selection);
    }

    // Pastes into caixa by the road; a drop brings solto (nullptr: data with no format). The
    // context menu is opened with a text to paste and the buffers of the case are set while it
    // is open, as when the clipboard's owner quits meanwhile.
    void Cola(QWidget* caixa, Estrada estrada, const char* solto, const char* clipboard,
              const char* selecao) {
        QWidget* vista = caixa;
        if (auto* s = qobject_cast<QPlainTextEdit*>(caixa))
            vista = s->viewport();
        else if (auto* r = qobject_cast<QTextEdit*>(caixa))
            vista = r->viewport();
        const QPoint ponto = vista->rect().center();
        Buffers(estrada == Estrada::MenuColar ? "aberto" : clipboard, selecao);
        caixa->setFocus();
        switch (estrada) {
        case Estrada::CtrlV:
            QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
            break;
        case Estrada::ShiftInsert:
            QTest::keyClick(caixa, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Estrada::CtrlShiftInsert:
            QTest::keyClick(caixa, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case Estrada::CtrlShiftInsertTeclado:
            QTest::keyClick(caixa, Qt::Key_Insert,
                            Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
            break;
        case Estrada::BotaoDoMeio:
            QTest::mouseClick(vista, Qt::MiddleButton, {}, ponto);
            break;
        case Estrada::MenuColar: {
            QContextMenuEvent pedido(QContextMenuEvent::Mouse, ponto, vista->mapToGlobal(ponto));
            QApplication::sendEvent(vista, &pedido);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            // A one-line box's paste has no name: its text, in the language Qt speaks.
            const QString colarDaLinha = QCoreApplication::translate("QLineEdit", "&Paste");
            QAction* colar = nullptr;
            for (QAction* a : menu->actions())
                if (a->objectName() == "edit-paste" || a->text().startsWith(colarDaLinha))
                    colar = a;
            ASSERT_TRUE(colar);
            EXPECT_TRUE(colar->isEnabled());
            Buffers(clipboard, selecao);
            colar->trigger();
            menu->close();
            break;
        }
        case Estrada::Soltar: {
            // As a drag does: the drop only where the entry was accepted.
            QMimeData dados;
            if (solto)
                dados.setText(QString::fromUtf8(solto));
            const QPoint fim = vista->rect().bottomRight();
            QDragEnterEvent entrada(fim, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vista, &entrada);
            if (!entrada.isAccepted())
                break;
            QDropEvent soltura(QPointF(fim), Qt::CopyAction, &dados, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(vista, &soltura);
            break;
        }
        }
    }

    static QString Texto(QWidget* caixa) {
        if (auto* s = qobject_cast<QPlainTextEdit*>(caixa))
            return s->toPlainText();
        if (auto* r = qobject_cast<QTextEdit*>(caixa))
            return r->toPlainText();
        return static_cast<QLineEdit*>(caixa)->text();
    }

    static void Prepara(QWidget* caixa, const QString& texto) {
        if (auto* s = qobject_cast<QPlainTextEdit*>(caixa)) {
            s->setPlainText(texto);
            s->moveCursor(QTextCursor::End);
        } else if (auto* r = qobject_cast<QTextEdit*>(caixa)) {
            r->setPlainText(texto);
            r->moveCursor(QTextCursor::End);
        } else {
            static_cast<QLineEdit*>(caixa)->setText(texto);
        }
    }

    std::unique_ptr<zk::test::ColagemDoPrograma> guarda;
    QClipboard* area = QGuiApplication::clipboard();
    std::unique_ptr<QWidget> janela;
    QPlainTextEdit* simples = nullptr;
    QTextEdit* rica = nullptr;
    QLineEdit* linha = nullptr;
    QLineEdit* senha = nullptr;
};

// Each road reads its own buffer: an empty one pastes nothing, where a multi-line box of an X
// display would end the program; a text is pasted as usual. Elsewhere (offscreen) there is no
// selection and Ctrl+Shift+Insert is no paste key.
TEST_F(PasteIntoTextBoxes, EachRoadPastesItsOwnBufferAndNothingWhenItIsEmpty) {
    const struct {
        const char* nome;
        Estrada estrada;
        const char* clipboard; // nullptr: empty
        const char* selecao;   // nullptr: empty
        const char* solto;     // what a drop brings; nullptr: data with no format
        const char* noX;       // what is pasted on an X display
        const char* foraDoX;   // and elsewhere
    } casos[] = {
        {"Ctrl+V, empty clipboard", Estrada::CtrlV, nullptr, "sel", nullptr, "", ""},
        {"Ctrl+V, a text", Estrada::CtrlV, "área", nullptr, nullptr, "área", "área"},
        {"Shift+Insert, empty clipboard", Estrada::ShiftInsert, nullptr, "sel", nullptr, "", ""},
        {"Shift+Insert, a text", Estrada::ShiftInsert, "área", nullptr, nullptr, "área", "área"},
        {"Ctrl+Shift+Insert, empty selection", Estrada::CtrlShiftInsert, "área", nullptr, nullptr,
         "", ""},
        {"Ctrl+Shift+Insert, a selection", Estrada::CtrlShiftInsert, nullptr, "seleção", nullptr,
         "seleção", ""},
        {"keypad Ctrl+Shift+Insert, empty clipboard", Estrada::CtrlShiftInsertTeclado, nullptr,
         "seleção", nullptr, "", ""},
        {"keypad Ctrl+Shift+Insert, a text", Estrada::CtrlShiftInsertTeclado, "área", nullptr,
         nullptr, "área", ""},
        {"middle button, empty selection", Estrada::BotaoDoMeio, "área", nullptr, nullptr, "", ""},
        {"middle button, a selection", Estrada::BotaoDoMeio, nullptr, "seleção", nullptr, "seleção",
         ""},
        {"context menu, clipboard emptied while open", Estrada::MenuColar, nullptr, "sel", nullptr,
         "", ""},
        {"context menu, a text", Estrada::MenuColar, "área", nullptr, nullptr, "área", "área"},
        {"drop of data with no format", Estrada::Soltar, "área", "sel", nullptr, "", ""},
        {"drop of a text", Estrada::Soltar, nullptr, nullptr, "solto", "solto", "solto"},
    };
    const bool noX = QGuiApplication::platformName() == "xcb";
    for (const auto& c : casos) {
        for (QWidget* caixa : {static_cast<QWidget*>(simples), static_cast<QWidget*>(rica),
                               static_cast<QWidget*>(linha)}) {
            SCOPED_TRACE(std::string(c.nome) + " in " + caixa->metaObject()->className());
            Prepara(caixa, "Nota");
            Cola(caixa, c.estrada, c.solto, c.clipboard, c.selecao);
            EXPECT_EQ(Texto(caixa), "Nota" + QString::fromUtf8(noX ? c.noX : c.foraDoX));
        }
    }
}

// A one-line box holds one line by every road; a box that hides its text keeps what was
// pasted, for the password dialogs to refuse.
TEST_F(PasteIntoTextBoxes, APasteIntoAOneLineBoxStaysOnOneLine) {
    const char* const colado = "Ação\tPressão\nLinha2\r\n";
    const struct {
        const char* nome;
        Estrada estrada;
    } estradas[] = {
        {"Ctrl+V", Estrada::CtrlV},
        {"Shift+Insert", Estrada::ShiftInsert},
        {"Ctrl+Shift+Insert", Estrada::CtrlShiftInsert},
        {"middle button", Estrada::BotaoDoMeio},
        {"context menu", Estrada::MenuColar},
        {"drop", Estrada::Soltar},
    };
    for (const auto& e : estradas) {
        SCOPED_TRACE(e.nome);
        const bool soNoX =
            e.estrada == Estrada::BotaoDoMeio || e.estrada == Estrada::CtrlShiftInsert;
        if (soNoX && QGuiApplication::platformName() != "xcb")
            continue;
        Prepara(linha, "Nota ");
        Cola(linha, e.estrada, colado, colado, colado);
        EXPECT_EQ(linha->text(), "Nota Ação Pressão Linha2");
        Prepara(senha, QString());
        Cola(senha, e.estrada, colado, colado, colado);
        EXPECT_EQ(senha->text(), "Ação\tPre");
    }
}

// How a text lands in a one-line box, wherever the caret stands.
TEST_F(PasteIntoTextBoxes, LineBreaksAndTabsBecomeOneSpaceAndGoAtEitherEnd) {
    const struct {
        const char* antes;
        int cursor;
        const char* colado;
        const char* texto;
        int cursorDepois;
    } casos[] = {
        {"", 0, "Ação\tPressão\nLinha2", "Ação Pressão Linha2", 19},
        {"", 0, "REL-01\r\n", "REL-01", 6},
        {"", 0, "\r\n\tREL-01\t", "REL-01", 6},
        {"", 0, "a\r\n\r\nb", "a b", 3},
        {"", 0, "a\rb\u2028c\u2029d\vd\fe\u0085f", "a b c d d e f", 13},
        {"", 0, "a  b", "a  b", 4},
        {"início fim", 7, "meio\n", "início meio fim", 12},
        {"início fim", 6, "\tmeio", "início meio fim", 11},
        {"ab", 1, "x\n\ny", "ax yb", 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.colado);
        linha->setText(QString::fromUtf8(c.antes));
        linha->setCursorPosition(c.cursor);
        linha->insert(QString::fromUtf8(c.colado));
        EXPECT_EQ(linha->text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(linha->cursorPosition(), c.cursorDepois);
    }
}

} // namespace
