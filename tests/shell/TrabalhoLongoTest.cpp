// Clicks and keys made while long work holds the user's input back.
#include "platform/ui/TrabalhoLongo.h"
#include "tests/support/CliqueRapido.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using zk::test::EnfileiraClique;
using zk::test::EnfileiraTecla;

// A window with two buttons that count their presses; the first has the keys.
struct Janela {
    QWidget w;
    QPushButton* botao = new QPushButton(QStringLiteral("&Fechar"), &w);
    QPushButton* outro = new QPushButton(QStringLiteral("Iniciar"), &w);
    int empurrado = 0;
    int outroEmpurrado = 0;

    Janela() {
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(botao);
        layout->addWidget(outro);
        QObject::connect(botao, &QPushButton::clicked, &w, [this] { ++empurrado; });
        QObject::connect(outro, &QPushButton::clicked, &w, [this] { ++outroEmpurrado; });
        w.resize(240, 120);
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        botao->setFocus();
    }
    QPoint Meio(QWidget* b) const { return b->rect().center(); }
    // What waits in the queue reaches the windows.
    static void Escoa() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QTest::qWait(20);
        QCoreApplication::processEvents();
    }
};

enum class Quando { AntesDoPrimeiro, EntreDois, DepoisDoUltimo };

// Work that turns the event loop twice, the input made at quando.
void Trabalho(Quando quando, const std::function<void()>& entrada) {
    zk::ui::TrabalhoLongo trabalho;
    if (quando == Quando::AntesDoPrimeiro)
        entrada();
    zk::ui::DoEvents();
    if (quando == Quando::EntreDois)
        entrada();
    zk::ui::DoEvents();
    if (quando == Quando::DepoisDoUltimo)
        entrada();
}

TEST(LongWork, TheInputMadeWhileItRunsActsNeitherDuringItNorAfterIt) {
    struct Caso {
        const char* nome;
        std::function<void(Janela&)> entrada;
    };
    const Caso casos[] = {
        {"a click", [](Janela& j) { EnfileiraClique(j.botao, j.Meio(j.botao)); }},
        {"a double click", [](Janela& j) { EnfileiraClique(j.botao, j.Meio(j.botao), 2); }},
        {"Space", [](Janela& j) { EnfileiraTecla(j.botao, Qt::Key_Space, {}, " "); }},
        {"Enter", [](Janela& j) { EnfileiraTecla(j.botao, Qt::Key_Return, {}, "\r"); }},
        {"Alt and a letter",
         [](Janela& j) { EnfileiraTecla(j.botao, Qt::Key_F, Qt::AltModifier); }},
    };
    for (const Caso& c : casos)
        for (const Quando quando :
             {Quando::AntesDoPrimeiro, Quando::EntreDois, Quando::DepoisDoUltimo}) {
            SCOPED_TRACE(testing::Message() << c.nome << " at " << int(quando));
            Janela j;
            int duranteTrabalho = -1;
            Trabalho(quando, [&] { c.entrada(j); });
            duranteTrabalho = j.empurrado;
            Janela::Escoa();
            EXPECT_EQ(duranteTrabalho, 0);
            EXPECT_EQ(j.empurrado, 0);
            // What the user does once the work is over acts as always.
            zk::test::CliqueRapido(j.botao, j.Meio(j.botao));
            EXPECT_EQ(j.empurrado, 1);
        }
}

TEST(LongWork, ATurnOfTheLoopOutsideAnyWorkDropsWhatItFinds) {
    Janela j;
    EnfileiraClique(j.botao, j.Meio(j.botao));
    EnfileiraTecla(j.botao, Qt::Key_Space, {}, " ");
    zk::ui::DoEvents();
    Janela::Escoa();
    EXPECT_EQ(j.empurrado, 0);
}

// A widget whose press starts long work, as a double click on a list that opens a study does;
// the user clicks and types at another window meanwhile.
class PressionaETrabalha : public QWidget {
public:
    QStringList ordem;
    std::function<void()> entrada;

protected:
    void mousePressEvent(QMouseEvent*) override {
        ordem << "press";
        zk::ui::TrabalhoLongo trabalho;
        entrada();
        zk::ui::DoEvents();
        ordem << "press handled";
    }
    void mouseReleaseEvent(QMouseEvent*) override { ordem << "release"; }
};

TEST(LongWork, AReleaseWhosePressStartedItReachesItsWidgetOnceThePressIsHandled) {
    for (const bool rapido : {true, false}) {
        SCOPED_TRACE(rapido ? "a quick click" : "a held click");
        Janela j;
        PressionaETrabalha w;
        w.entrada = [&j] {
            EnfileiraTecla(j.botao, Qt::Key_Space, {}, " ");
            EnfileiraClique(j.botao, j.Meio(j.botao));
        };
        w.resize(200, 100);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        if (rapido)
            zk::test::CliqueRapido(&w, {100, 50});
        else
            zk::test::CliqueSegurado(&w, {100, 50});
        Janela::Escoa();
        EXPECT_EQ(w.ordem, QStringList({"press", "press handled", "release"}));
        EXPECT_EQ(j.empurrado, 0);
    }
}

TEST(LongWork, ARunThatCanBeStoppedLetsThroughOnlyWhatStopsIt) {
    Janela j;
    const zk::ui::EntradaPermitida soBotao = [&j](const QObject* alvo, const QEvent* e) {
        if (alvo != j.w.windowHandle() ||
            e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease)
            return false;
        const QPoint pos = static_cast<const QMouseEvent*>(e)->position().toPoint();
        return j.botao->geometry().contains(pos);
    };
    {
        zk::ui::TrabalhoLongo trabalho(soBotao);
        EnfileiraClique(j.outro, j.Meio(j.outro));
        EnfileiraTecla(j.botao, Qt::Key_Space, {}, " ");
        EnfileiraClique(j.botao, j.Meio(j.botao));
        zk::ui::DoEvents();
        EXPECT_EQ(j.empurrado, 1);
        // Also as the run ends.
        EnfileiraClique(j.outro, j.Meio(j.outro));
        EnfileiraClique(j.botao, j.Meio(j.botao));
    }
    EXPECT_EQ(j.empurrado, 2);
    Janela::Escoa();
    EXPECT_EQ(j.empurrado, 2);
    EXPECT_EQ(j.outroEmpurrado, 0);
}

} // namespace
