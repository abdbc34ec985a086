// A message box answered by keys: each answer's letter, alone or with Alt, presses it.
#include "platform/ui/MsgBox.h"
#include "platform/ui/QtUiHandler.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nome;
    int estilo;
    Qt::Key tecla;
    Qt::KeyboardModifiers mods;
    int resposta;
};

// Each answer differs from the one the box gives when it is closed unanswered (Esc): Cancelar,
// Não, or the first button where there is neither.
const Caso kCasos[] = {
    {"N in Sim/Não/Cancelar", zk::ui::vbYesNoCancel, Qt::Key_N, Qt::NoModifier, zk::ui::vbNo},
    {"Alt+N in Sim/Não/Cancelar", zk::ui::vbYesNoCancel, Qt::Key_N, Qt::AltModifier, zk::ui::vbNo},
    {"S in Sim/Não, Não the default", zk::ui::vbYesNo | zk::ui::vbDefaultButton2, Qt::Key_S,
     Qt::NoModifier, zk::ui::vbYes},
    {"Alt+S in Sim/Não/Cancelar, Cancelar the default",
     zk::ui::vbYesNoCancel | zk::ui::vbDefaultButton3, Qt::Key_S, Qt::AltModifier, zk::ui::vbYes},
    {"I in Anular/Repetir/Ignorar", zk::ui::vbAbortRetryIgnore, Qt::Key_I, Qt::NoModifier,
     zk::ui::vbIgnore},
    {"R in Repetir/Cancelar", zk::ui::vbRetryCancel, Qt::Key_R, Qt::NoModifier, zk::ui::vbRetry},
};

TEST(MessageBoxByKeys, TheLetterOfAnAnswerPressesIt) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        // Once the box is up and active the key goes to it; an unanswered box is closed.
        QTimer::singleShot(0, [&c] {
            QPointer<QMessageBox> caixa =
                qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(caixa);
            caixa->activateWindow();
            [[maybe_unused]] const bool ativa = QTest::qWaitForWindowActive(caixa);
            QTest::keyClick(caixa, c.tecla, c.mods);
            QTest::qWait(400); // a button pressed by its letter flashes before it acts
            if (caixa)
                caixa->reject();
        });
        zk::ui::QtUiHandler handler;
        EXPECT_EQ(handler.messageBox({QStringLiteral("Deseja continuar ?"), c.estilo,
                                      QStringLiteral("ZUV - KEL")}),
                  c.resposta);
    }
}

} // namespace
