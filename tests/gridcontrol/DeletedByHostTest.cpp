// A host that deletes the control in answer to the user's input, as a sheet closing its window at
// once does: the rest of the input's handling touches nothing the control held. The control and
// every block its construction allocates live in pages of their own, barred as they are freed
// (BarredBlocks.h): the first touch of any of them once the host has deleted the control faults
// there and then, whatever the allocator would have done with the freed memory, and the fault
// names the block and the case before the test program dies of it.
#include "BarredBlocks.h"
#include "CelvixInputFixture.h"

#include "gridcontrol/CelvixRegistration.h"
#include "tests/support/CliqueRapido.h"

#include <QInputMethodEvent>
#include <QLineEdit>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>

#include <sys/mman.h>

namespace {

using CelvixLib::Celvix;

// How the user's input comes: Click and DoubleClick on the case's cell; AnotherCell on the cell
// below and right of it; AnotherField on a field of the form beside the grid.
enum class HostInput { Key, Click, DoubleClick, InputMethod, AnotherCell, AnotherField };
// What is open as the input comes: the text editor as it opened, or with a letter typed (and
// left open with the keys back on the grid, as a window's return from a dialog may leave it);
// the list editor as it opened, or with the next entry chosen.
enum class OpenEditor { Nothing, Text, ChangedText, KeptText, List, ChangedList };

struct HostDeletion {
    const char* name;
    HostInput input;
    const char* deletedOn; // the host's event it deletes the control in...
    int nth = 1;           // ... the nth time it comes in answer to the input
    int row = 1;
    int col = 1;
    OpenEditor open = OpenEditor::Nothing;
    Qt::Key key = Qt::Key_unknown;
    const char* text = "";
    bool autoEdit = false;
    bool refuseKeyDown = false;          // the host sets the key's code to 0 as it goes down
    const char* navigationKey = nullptr; // automatic navigation on, with this key
};

void PrintTo(const HostDeletion& k, std::ostream* out) {
    *out << k.name;
}

// The case's name in words run together, each capitalised: "EnterOnACellAsItGoesDown".
std::string hostDeletionName(const ::testing::TestParamInfo<HostDeletion>& info) {
    std::string name;
    bool capital = true;
    for (const char* c = info.param.name; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            capital = false;
        } else if (*c == ' ') {
            capital = true;
        }
    }
    return name;
}

class CelvixDeletedByItsHost : public CelvixInputFixture,
                               public ::testing::WithParamInterface<HostDeletion> {
protected:
    void SetUp() override {}
    void TearDown() override {
        QCoreApplication::processEvents();
        BarredBlocks::stopWatching();
        const BarredBlocks::Unbarred open = BarredBlocks::takeUnbarred();
        EXPECT_EQ(open.count, 0u) << "freed blocks left open, mprotect: "
                                  << std::strerror(open.error);
        BarredBlocks::releaseFreed();
    }
    Celvix* newControl(QWidget* parent) override {
        const BarredBlocks::Window window;
        auto* control = new Celvix(parent);
        BarredBlocks::nameBlock(control, "the control itself");
        return control;
    }

    QPoint centreOf(int row, int col) {
        flex().flushView();
        return flex().view()->visualRect(flex().model()->index(row, col)).center();
    }

    // The host deletes the control the nth time it hears the event named k.deletedOn.
    template <class... Args>
    void deleteOn(void (Celvix::*signal)(Args...), const char* name, const HostDeletion& k,
                  int& heard) {
        QObject::connect(
            grid, signal, form.get(),
            [this, name, &k, &heard](Args...) {
                if (grid && std::strcmp(name, k.deletedOn) == 0 && ++heard == k.nth) {
                    delete std::exchange(grid, nullptr);
                }
            },
            Qt::DirectConnection);
    }

    void run(const HostDeletion& k);
};

void CelvixDeletedByItsHost::run(const HostDeletion& k) {
    BarredBlocks::watchFaults(k.name);
    ASSERT_NO_FATAL_FAILURE(CelvixInputFixture::SetUp());
    grid->setJvk_AutoEditMode(k.autoEdit);
    if (k.navigationKey) {
        navigationKey(QString::fromLatin1(k.navigationKey));
    }
    // Another field of the form, below the grid, where a click takes the keys from the editor.
    auto* field = new QLineEdit(form.get());
    field->setGeometry(10, 584, 200, 14);
    field->show();
    goTo(k.row, k.col);
    if (k.open != OpenEditor::Nothing) {
        QTest::keyClick(gridView(), Qt::Key_Return);
        ASSERT_TRUE(grid->IsEditing());
    }
    if (k.open == OpenEditor::ChangedText || k.open == OpenEditor::KeptText) {
        QTest::keyClick(textEditor(), 'x');
    } else if (k.open == OpenEditor::ChangedList) {
        QTest::keyClick(listEditor(), Qt::Key_Down);
        ASSERT_EQ(listEditor()->currentText(), QStringLiteral("Baixa"));
    }
    if (k.open == OpenEditor::KeptText) {
        gridView()->setFocus(Qt::ActiveWindowFocusReason);
        ASSERT_TRUE(grid->IsEditing());
    }
    if (k.refuseKeyDown) {
        recorder->onKeyPress = [keys = 0](qint16&, qint16&, qint16& key) mutable {
            if (++keys == 1) {
                key = 0;
            }
        };
    }
    recorder->log.clear();
    int heard = 0;
    deleteOn(&Celvix::jvkKeyPress, "KeyPress", k, heard);
    deleteOn(&Celvix::jvkClickFlx, "ClickFlx", k, heard);
    deleteOn(&Celvix::jvkBeforeEditTextBox, "BeforeEditTextBox", k, heard);
    deleteOn(&Celvix::jvkEditingTextBox, "EditingTextBox", k, heard);
    deleteOn(&Celvix::jvkBeforeEditComboBox, "BeforeEditComboBox", k, heard);
    deleteOn(&Celvix::jvkValidateTextBox, "ValidateTextBox", k, heard);
    deleteOn(&Celvix::jvkValidateComboBox, "ValidateComboBox", k, heard);
    deleteOn(&Celvix::jvkLastRow, "LastRow", k, heard);
    const int live = CelvixLib::celvixLiveInstances();
    QWidget* viewport = flex().view()->viewport();

    switch (k.input) {
    case HostInput::Key:
        zk::test::TeclaNaFila(form.get(), k.key, {}, QString::fromUtf8(k.text));
        break;
    case HostInput::Click:
    case HostInput::DoubleClick:
        zk::test::EnfileiraClique(viewport, centreOf(k.row, k.col),
                                  k.input == HostInput::Click ? 1 : 2);
        break;
    case HostInput::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(k.text));
        QApplication::sendEvent(textEditor(), &commit);
        break;
    }
    case HostInput::AnotherCell:
        zk::test::EnfileiraClique(viewport, centreOf(k.row + 1, k.col + 1));
        break;
    case HostInput::AnotherField:
        zk::test::EnfileiraClique(field, field->rect().center());
        break;
    }
    QCoreApplication::processEvents();

    ASSERT_EQ(grid, nullptr) << "the host never heard " << k.deletedOn << " " << k.nth
                             << " times: " << recorder->log.join("; ").toStdString();
    EXPECT_EQ(CelvixLib::celvixLiveInstances(), live - 1);
    // The form goes on taking input.
    zk::test::TeclaNaFila(form.get(), Qt::Key_A, {}, QStringLiteral("a"));
    recorder.reset();
    form.reset();
}

using In = HostInput;
using Ed = OpenEditor;
// clang-format off
const HostDeletion kHostDeletions[] = {
    // Keys on the grid.
    {.name = "Enter on a cell, as it goes down", .input = In::Key, .deletedOn = "KeyPress",
     .key = Qt::Key_Return, .text = "\r"},
    {.name = "an arrow, which moves the current cell", .input = In::Key, .deletedOn = "KeyPress",
     .key = Qt::Key_Right},
    {.name = "a key the grid does nothing with", .input = In::Key, .deletedOn = "KeyPress",
     .key = Qt::Key_F5},
    {.name = "a letter, as it goes down", .input = In::Key, .deletedOn = "KeyPress",
     .key = Qt::Key_A, .text = "a"},
    {.name = "a letter, as its character comes", .input = In::Key, .deletedOn = "KeyPress",
     .nth = 2, .key = Qt::Key_A, .text = "a"},
    {.name = "a letter, as the text editor is about to open", .input = In::Key,
     .deletedOn = "BeforeEditTextBox", .key = Qt::Key_A, .text = "a"},
    {.name = "a letter, as it goes into the opening editor", .input = In::Key,
     .deletedOn = "EditingTextBox", .key = Qt::Key_A, .text = "a"},
    {.name = "a letter on a list cell, as the list is about to open", .input = In::Key,
     .deletedOn = "BeforeEditComboBox", .col = 3, .key = Qt::Key_A, .text = "a"},
    // The mouse on the grid: a click opens the editor, or a double click does.
    {.name = "a click", .input = In::Click, .deletedOn = "ClickFlx", .row = 2, .col = 2,
     .autoEdit = true},
    {.name = "a click, as the editor it opens is about to open", .input = In::Click,
     .deletedOn = "BeforeEditTextBox", .row = 2, .col = 2, .autoEdit = true},
    {.name = "a double click", .input = In::DoubleClick, .deletedOn = "ClickFlx", .row = 2,
     .col = 2},
    {.name = "a double click, as its Enter goes down", .input = In::DoubleClick,
     .deletedOn = "KeyPress", .row = 2, .col = 2},
    {.name = "a click on another cell, committing the editor the grid took the keys from",
     .input = In::AnotherCell, .deletedOn = "ValidateTextBox", .open = Ed::KeptText},
    // The text editor open.
    {.name = "a letter in the editor, as it goes down", .input = In::Key, .deletedOn = "KeyPress",
     .open = Ed::Text, .key = Qt::Key_A, .text = "a"},
    {.name = "a letter in the editor, as it changes the text", .input = In::Key,
     .deletedOn = "EditingTextBox", .open = Ed::Text, .key = Qt::Key_A, .text = "a"},
    {.name = "a letter in the editor, as its character comes", .input = In::Key,
     .deletedOn = "KeyPress", .nth = 2, .open = Ed::Text, .key = Qt::Key_A, .text = "a"},
    {.name = "a letter whose key the host refused, as its character comes", .input = In::Key,
     .deletedOn = "KeyPress", .nth = 2, .open = Ed::Text, .key = Qt::Key_A, .text = "a",
     .refuseKeyDown = true},
    {.name = "Backspace in the editor, as it changes the text", .input = In::Key,
     .deletedOn = "EditingTextBox", .open = Ed::Text, .key = Qt::Key_Backspace},
    {.name = "an input method's text in the editor", .input = In::InputMethod,
     .deletedOn = "KeyPress", .open = Ed::Text, .text = "é"},
    {.name = "Tab out of the changed editor, as the host validates it", .input = In::Key,
     .deletedOn = "ValidateTextBox", .open = Ed::ChangedText, .key = Qt::Key_Tab},
    {.name = "Tab out of the changed editor, as the host validates it again as the keys leave it",
     .input = In::Key, .deletedOn = "ValidateTextBox", .nth = 2, .open = Ed::ChangedText,
     .key = Qt::Key_Tab},
    {.name = "Tab out of the changed editor under automatic navigation, as the host validates it "
             "again as the keys leave it",
     .input = In::Key, .deletedOn = "ValidateTextBox", .nth = 2, .open = Ed::ChangedText,
     .key = Qt::Key_Tab, .navigationKey = "13"},
    {.name = "Down out of the editor on the last row", .input = In::Key, .deletedOn = "LastRow",
     .row = 3, .open = Ed::Text, .key = Qt::Key_Down},
    {.name = "Down out of the changed editor on the last row, as the host validates it again as "
             "the keys leave it",
     .input = In::Key, .deletedOn = "ValidateTextBox", .nth = 2, .row = 3,
     .open = Ed::ChangedText, .key = Qt::Key_Down},
    {.name = "the key of automatic navigation out of the changed editor, as the host validates "
             "it again as the keys leave it",
     .input = In::Key, .deletedOn = "ValidateTextBox", .nth = 2, .open = Ed::ChangedText,
     .key = Qt::Key_Return, .text = "\r", .navigationKey = "13"},
    {.name = "a click on another field, as the host validates the editor it leaves",
     .input = In::AnotherField, .deletedOn = "ValidateTextBox", .open = Ed::ChangedText},
    // The list editor open.
    {.name = "Enter on the list, as it goes down", .input = In::Key, .deletedOn = "KeyPress",
     .col = 3, .open = Ed::List, .key = Qt::Key_Return, .text = "\r"},
    {.name = "Enter on the changed list, as the host validates it", .input = In::Key,
     .deletedOn = "ValidateComboBox", .col = 3, .open = Ed::ChangedList, .key = Qt::Key_Return,
     .text = "\r"},
    {.name = "Enter on the list in the last row", .input = In::Key, .deletedOn = "LastRow",
     .row = 3, .col = 3, .open = Ed::List, .key = Qt::Key_Return, .text = "\r"},
    {.name = "a letter on the list, as its character comes", .input = In::Key,
     .deletedOn = "KeyPress", .nth = 2, .col = 3, .open = Ed::List, .key = Qt::Key_B, .text = "b"},
    {.name = "a click on another field, as the host validates the list it leaves",
     .input = In::AnotherField, .deletedOn = "ValidateComboBox", .col = 3,
     .open = Ed::ChangedList},
};
// clang-format on

TEST_P(CelvixDeletedByItsHost, ItsHandlingLeavesTheFreedMemoryAlone) {
    run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Inputs, CelvixDeletedByItsHost, ::testing::ValuesIn(kHostDeletions),
                         hostDeletionName);

// A freed block that mprotect cannot bar (its page taken from under it here, as a process short of
// mappings would refuse it) is told, for the test whose block it was to fail: left open, a touch
// of it after the free would pass unseen.
TEST(BarredBlocks, AFreedBlockLeftOpenIsTold) {
    ASSERT_EQ(BarredBlocks::takeUnbarred().count, 0u) << "an earlier test left blocks open";
    char* block = nullptr;
    {
        const BarredBlocks::Window window;
        block = new char[16];
    }
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 4096, 0u) << "not a block of its own";
    ASSERT_EQ(::munmap(block, 4096), 0);
    errno = 0;
    delete[] block;
    EXPECT_EQ(errno, 0);
    const BarredBlocks::Unbarred open = BarredBlocks::takeUnbarred();
    EXPECT_EQ(open.count, 1u);
    EXPECT_EQ(open.error, ENOMEM);
    BarredBlocks::releaseFreed();
}

} // namespace
