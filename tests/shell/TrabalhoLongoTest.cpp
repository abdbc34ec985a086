// Clicks and keys made while long work holds the user's input back.
#include "platform/ui/TrabalhoLongo.h"
#include "platform/ui/QtUiHandler.h"
#include "platform/ui/UiHandler.h"
#include "tests/support/CliqueRapido.h"

#include <QApplication>
#include <QDialog>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using zk::test::EnfileiraArrasto;
using zk::test::EnfileiraClique;
using zk::test::EnfileiraFechamento;
using zk::test::EnfileiraTecla;

// A window that opens the files dropped on it, as the main window does.
class RecebeArquivos : public QWidget {
public:
    QStringList arrastos;

    RecebeArquivos() { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent* e) override {
        arrastos << QStringLiteral("enter");
        e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override { e->acceptProposedAction(); }
    void dragLeaveEvent(QDragLeaveEvent*) override { arrastos << QStringLiteral("leave"); }
    void dropEvent(QDropEvent* e) override {
        arrastos << QStringLiteral("drop ") + e->mimeData()->urls().value(0).fileName();
        e->acceptProposedAction();
    }
};

// A window with two buttons that count their presses; the first has the keys.
struct Janela {
    RecebeArquivos w;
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
        std::function<bool(const Janela&)> agiu;
        // The same input once the work is over.
        std::function<void(Janela&)> depois;
    };
    const auto clique = [](Janela& j) { EnfileiraClique(j.botao, j.Meio(j.botao)); };
    const auto arrasta = [](Janela& j) {
        EnfileiraArrasto(&j.w, j.w.rect().center(), QStringLiteral("/tmp/estudo.zuv"));
    };
    const auto fecha = [](Janela& j) { EnfileiraFechamento(&j.w); };
    const auto empurrou = [](const Janela& j) { return j.empurrado > 0; };
    const Caso casos[] = {
        {"a click", clique, empurrou, clique},
        {"a double click", [](Janela& j) { EnfileiraClique(j.botao, j.Meio(j.botao), 2); },
         empurrou, clique},
        {"Space", [](Janela& j) { EnfileiraTecla(j.botao, Qt::Key_Space, {}, " "); }, empurrou,
         clique},
        {"Enter", [](Janela& j) { EnfileiraTecla(j.botao, Qt::Key_Return, {}, "\r"); }, empurrou,
         clique},
        {"Alt and a letter", [](Janela& j) { EnfileiraTecla(j.botao, Qt::Key_F, Qt::AltModifier); },
         empurrou, clique},
        {"a file dropped", arrasta, [](const Janela& j) { return !j.w.arrastos.isEmpty(); },
         arrasta},
        {"the window manager's close", fecha, [](const Janela& j) { return !j.w.isVisible(); },
         fecha},
    };
    for (const Caso& c : casos)
        for (const Quando quando :
             {Quando::AntesDoPrimeiro, Quando::EntreDois, Quando::DepoisDoUltimo}) {
            SCOPED_TRACE(testing::Message() << c.nome << " at " << int(quando));
            Janela j;
            bool duranteTrabalho = true;
            Trabalho(quando, [&] { c.entrada(j); });
            duranteTrabalho = c.agiu(j);
            Janela::Escoa();
            EXPECT_FALSE(duranteTrabalho);
            EXPECT_FALSE(c.agiu(j));
            EXPECT_EQ(j.w.arrastos, QStringList()) << "not even entered";
            // What the user does once the work is over acts as always.
            c.depois(j);
            Janela::Escoa();
            EXPECT_TRUE(c.agiu(j));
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
    QPoint soltura; // where the button was let go, in the widget's terms
    std::function<void()> entrada = [] {};

protected:
    void mousePressEvent(QMouseEvent*) override { Trabalha(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        ordem << "release";
        soltura = e->position().toPoint();
    }
    void keyPressEvent(QKeyEvent*) override { Trabalha(); }
    void keyReleaseEvent(QKeyEvent*) override { ordem << "release"; }

private:
    void Trabalha() {
        ordem << "press";
        zk::ui::TrabalhoLongo trabalho;
        entrada();
        zk::ui::DoEvents();
        ordem << "press handled";
    }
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

// A button or key pressed during one work and let go after it: the next work, begun by a press
// of the same button or key, still owes its release to the control pressed. (The offscreen
// platform hands over no key while a key's press is being handled, so the key's case is put to
// the test by the xcb run.)
TEST(LongWork, APressHeldAcrossTheEndOfOneWorkLeavesTheNextOneItsRelease) {
    struct Caso {
        const char* nome;
        std::function<void(Janela&)> aperta, solta;
        std::function<void(PressionaETrabalha&)> comeca;
    };
    const Caso casos[] = {
        {"the mouse button", [](Janela& j) { zk::test::EnfileiraAperto(j.outro, j.Meio(j.outro)); },
         [](Janela& j) { zk::test::EnfileiraSoltura(j.outro, j.Meio(j.outro)); },
         [](PressionaETrabalha& w) {
             zk::test::CliqueRapido(&w, {100, 50});
         }},
        {"Space", [](Janela& j) { zk::test::EnfileiraTeclaDescida(j.botao, Qt::Key_Space, " "); },
         [](Janela& j) { zk::test::EnfileiraTeclaSubida(j.botao, Qt::Key_Space, " "); },
         [](PressionaETrabalha& w) { zk::test::TeclaNaFila(&w, Qt::Key_Space, {}, " "); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela j;
        {
            zk::ui::TrabalhoLongo trabalho;
            c.aperta(j);
            zk::ui::DoEvents();
        }
        c.solta(j);
        Janela::Escoa();
        PressionaETrabalha w;
        w.setFocusPolicy(Qt::StrongFocus);
        w.resize(200, 100);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        c.comeca(w);
        Janela::Escoa();
        EXPECT_EQ(w.ordem, QStringList({"press", "press handled", "release"}));
        EXPECT_EQ(j.empurrado + j.outroEmpurrado, 0);
    }
}

// A drag that came over the window before the work and is dropped during it: the window hears
// that it left, and takes the next one as always.
TEST(LongWork, ADragBegunBeforeItAndDroppedDuringItEndsWithoutItsDrop) {
    Janela j;
    const QPoint meio = j.w.rect().center();
    EnfileiraArrasto(&j.w, meio, QStringLiteral("/tmp/antes.zuv"), false);
    Janela::Escoa();
    ASSERT_EQ(j.w.arrastos, QStringList{"enter"});
    Trabalho(Quando::EntreDois,
             [&] { EnfileiraArrasto(&j.w, meio, QStringLiteral("/tmp/antes.zuv")); });
    Janela::Escoa();
    EXPECT_EQ(j.w.arrastos, QStringList({"enter", "leave"}));
    EnfileiraArrasto(&j.w, meio, QStringLiteral("/tmp/depois.zuv"));
    Janela::Escoa();
    EXPECT_EQ(j.w.arrastos, QStringList({"enter", "leave", "enter", "drop depois.zuv"}));
}

// Hides the modal window still up after a long while, so a window that never closes fails the
// test instead of hanging it.
class Guarda {
public:
    Guarda() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            presa_ = true;
            for (QWidget* w = QApplication::activeModalWidget(); w;
                 w = QApplication::activeModalWidget())
                w->hide();
        });
        timer_.start(10000);
    }
    bool Presa() const { return presa_; }

private:
    QTimer timer_;
    bool presa_ = false;
};

// A dialog with an OK button, the default one.
struct Dialogo {
    QDialog dlg;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dlg);

    Dialogo() {
        auto* layout = new QVBoxLayout(&dlg);
        layout->addWidget(ok);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
        dlg.resize(200, 80);
    }
};

// Does faz from the loop dlg runs in, once dlg is up.
void QuandoMostrado(QDialog& dlg, const std::function<void()>& faz) {
    QTimer::singleShot(0, &dlg, [&dlg, faz] {
        if (dlg.isVisible())
            faz();
        else
            QuandoMostrado(dlg, faz);
    });
}

// The program closes its windows while the work turns the loop (from a timer inside one turn):
// they close, though the same close from the window manager is refused.
TEST(LongWork, AWindowTheProgramClosesWhileItRunsCloses) {
    zk::ui::QtUiHandler handler;
    zk::ui::setHandler(&handler);
    struct Caso {
        const char* nome;
        // Does the closing inside the turn; true when the window closed.
        std::function<bool(Janela&, Dialogo&)> fecha;
    };
    const Caso casos[] = {
        {"a window shown before it, by close()",
         [](Janela& j, Dialogo&) {
             j.w.close();
             return !j.w.isVisible();
         }},
        {"a dialog run inside it, by done()",
         [](Janela&, Dialogo& d) {
             QuandoMostrado(d.dlg, [&d] { d.dlg.accept(); });
             return d.dlg.exec() == QDialog::Accepted;
         }},
        {"a dialog shown through the program's road, by done()",
         [](Janela&, Dialogo& d) {
             QuandoMostrado(d.dlg, [&d] { d.dlg.accept(); });
             return zk::ui::ShowModal(d.dlg) == QDialog::Accepted;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela j;
        Dialogo d;
        const Guarda guarda;
        bool fechou = false;
        {
            zk::ui::TrabalhoLongo trabalho;
            QTimer::singleShot(0, &j.w, [&] { fechou = c.fecha(j, d); });
            zk::ui::DoEvents();
        }
        EXPECT_TRUE(fechou);
        EXPECT_FALSE(guarda.Presa());
        EXPECT_FALSE(d.dlg.isVisible());
    }
    zk::ui::setHandler(nullptr);
}

// A dialog shown through the program's road in the middle of the work (from a timer inside one
// of its turns of the loop) answers what the user does once it is up, and nothing made before;
// once it is gone the work holds the input back again, in the rest of that turn as well.
TEST(LongWork, AWindowShownWhileItRunsTakesTheInputMadeOnceItIsUp) {
    zk::ui::QtUiHandler handler;
    zk::ui::setHandler(&handler);
    struct Caso {
        const char* nome;
        std::function<void(Dialogo&)> entrada;
        int resultado;
    };
    const Caso casos[] = {
        {"a click on OK", [](Dialogo& d) { EnfileiraClique(d.ok, d.ok->rect().center()); },
         QDialog::Accepted},
        {"Space on OK", [](Dialogo& d) { EnfileiraTecla(d.ok, Qt::Key_Space, {}, " "); },
         QDialog::Accepted},
        {"Esc", [](Dialogo& d) { EnfileiraTecla(d.ok, Qt::Key_Escape); }, QDialog::Rejected},
        {"the window manager's close", [](Dialogo& d) { EnfileiraFechamento(&d.dlg); },
         QDialog::Rejected},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Janela j;
        Dialogo d;
        const Guarda guarda;
        int resultado = -1;
        {
            zk::ui::TrabalhoLongo trabalho;
            // Made before the dialog is up: it goes.
            EnfileiraTecla(j.botao, Qt::Key_Escape);
            QTimer::singleShot(0, &j.w, [&] {
                QuandoMostrado(d.dlg, [&] {
                    d.dlg.activateWindow();
                    EXPECT_TRUE(QTest::qWaitForWindowActive(&d.dlg));
                    d.ok->setFocus();
                    c.entrada(d);
                });
                resultado = zk::ui::ShowModal(d.dlg);
                EnfileiraClique(j.botao, j.Meio(j.botao));
                EnfileiraArrasto(&j.w, j.w.rect().center(), QStringLiteral("/tmp/estudo.zuv"));
                // The rest of the work's turn of the loop.
                QCoreApplication::processEvents();
            });
            zk::ui::DoEvents();
            EXPECT_EQ(j.empurrado, 0);
            EXPECT_EQ(j.w.arrastos, QStringList());
        }
        Janela::Escoa();
        EXPECT_EQ(resultado, c.resultado);
        EXPECT_FALSE(guarda.Presa());
        EXPECT_EQ(j.empurrado, 0);
        EXPECT_EQ(j.w.arrastos, QStringList());
    }
    zk::ui::setHandler(nullptr);
}

// A dialog shown during one work starts a work of its own: its end drops what was made during
// it, as the end of an outermost work does, before the dialog can take it.
TEST(LongWork, AWorkBegunFromAWindowShownDuringAnotherEndsAsAnOutermostOne) {
    zk::ui::QtUiHandler handler;
    zk::ui::setHandler(&handler);
    Janela j;
    Dialogo d;
    auto* outro = new QPushButton(QStringLiteral("Outro"), &d.dlg);
    d.dlg.layout()->addWidget(outro);
    int outroEmpurrado = 0;
    QObject::connect(outro, &QPushButton::clicked, &d.dlg, [&] { ++outroEmpurrado; });
    QObject::disconnect(d.ok, &QPushButton::clicked, &d.dlg, &QDialog::accept);
    QObject::connect(d.ok, &QPushButton::clicked, &d.dlg, [&] {
        {
            zk::ui::TrabalhoLongo trabalho;
            zk::ui::DoEvents();
            // After its last turn of the loop.
            EnfileiraClique(outro, outro->rect().center());
        }
        // The dialog's loop takes what waits.
        QCoreApplication::processEvents();
        d.dlg.accept();
    });
    const Guarda guarda;
    int resultado = -1;
    {
        zk::ui::TrabalhoLongo trabalho;
        QTimer::singleShot(0, &j.w, [&] {
            QuandoMostrado(d.dlg, [&] { EnfileiraClique(d.ok, d.ok->rect().center()); });
            resultado = zk::ui::ShowModal(d.dlg);
        });
        zk::ui::DoEvents();
    }
    Janela::Escoa();
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_FALSE(guarda.Presa());
    EXPECT_EQ(outroEmpurrado, 0);
    zk::ui::setHandler(nullptr);
}

// A press on a control whose handling shows a window before its work ends (a message, a dialog),
// the button or key let go before the window is up, while it is up, once it is gone or after the
// work: the release reaches the control once the press is handled, where it was let go, and the
// window takes only its own input. While the window is up the window system hands a button's
// release to the window pressed, which the window blocks, and a key's to the window shown, which
// has the keys.
TEST(LongWork, AReleaseWhosePressStartedItReachesItsWidgetThoughAWindowWasShownDuringIt) {
    zk::ui::QtUiHandler handler;
    zk::ui::setHandler(&handler);
    enum class Solta { AntesDaJanela, ComAJanela, DepoisDaJanela, DepoisDoTrabalho };
    struct Meio {
        const char* nome;
        std::function<void(PressionaETrabalha*)> aperta;
        // Lets go of what was pressed, its release going to the window of alvo.
        std::function<void(PressionaETrabalha*, QWidget* alvo)> solta;
    };
    const QPoint ponto(100, 50);
    const Meio meios[] = {
        {"the mouse button",
         [&](PressionaETrabalha* w) {
             zk::test::EnfileiraAperto(w, ponto);
             QCoreApplication::processEvents();
         },
         [&](PressionaETrabalha* w, QWidget*) { zk::test::EnfileiraSoltura(w, ponto); }},
        {"Space",
         [](PressionaETrabalha* w) {
             zk::test::EnfileiraTeclaDescida(w, Qt::Key_Space, " ");
             QCoreApplication::processEvents();
         },
         [](PressionaETrabalha*, QWidget* alvo) {
             zk::test::EnfileiraTeclaSubida(alvo, Qt::Key_Space, " ");
         }},
    };
    for (const Meio& m : meios)
        for (const Solta quando : {Solta::AntesDaJanela, Solta::ComAJanela, Solta::DepoisDaJanela,
                                   Solta::DepoisDoTrabalho}) {
            SCOPED_TRACE(testing::Message() << m.nome << " let go at " << int(quando));
            Dialogo d;
            const Guarda guarda;
            // The control inside a window of its own, away from its corner.
            QWidget janela;
            auto* w = new PressionaETrabalha;
            w->setParent(&janela);
            w->setGeometry(40, 30, 200, 100);
            w->setFocusPolicy(Qt::StrongFocus);
            janela.resize(300, 200);
            janela.show();
            janela.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
            w->setFocus();
            int resultado = -1;
            w->entrada = [&] {
                if (quando == Solta::AntesDaJanela)
                    m.solta(w, w);
                QuandoMostrado(d.dlg, [&] {
                    d.dlg.activateWindow();
                    EXPECT_TRUE(QTest::qWaitForWindowActive(&d.dlg));
                    d.ok->setFocus();
                    if (quando == Solta::ComAJanela)
                        m.solta(w, &d.dlg);
                    // Closed by the keys: the button may still be held.
                    EnfileiraTecla(d.ok, Qt::Key_Return, {}, "\r");
                });
                resultado = zk::ui::ShowModal(d.dlg);
                if (quando == Solta::DepoisDaJanela)
                    m.solta(w, w);
            };
            m.aperta(w);
            if (quando == Solta::DepoisDoTrabalho)
                m.solta(w, w);
            Janela::Escoa();
            EXPECT_EQ(w->ordem, QStringList({"press", "press handled", "release"}));
            if (QString(m.nome) == "the mouse button")
                EXPECT_EQ(w->soltura, ponto);
            EXPECT_EQ(resultado, QDialog::Accepted);
            EXPECT_FALSE(guarda.Presa());
        }
    zk::ui::setHandler(nullptr);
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
