// The keys that turn a tab widget's page go only to pages whose tabs are shown.
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Pages A, B and C, each with a box; which tabs show is the case's.
struct Abas {
    explicit Abas(std::initializer_list<bool> mostradas) {
        auto* layout = new QVBoxLayout(&janela);
        abas = new QTabWidget(&janela);
        layout->addWidget(abas);
        int i = 0;
        for (const char* nome : {"A", "B", "C"}) {
            auto* caixa = new QLineEdit;
            caixa->setObjectName(nome);
            abas->addTab(caixa, nome);
            caixas << caixa;
        }
        for (bool mostrada : mostradas)
            abas->setTabVisible(i++, mostrada);
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    QWidget janela;
    QTabWidget* abas;
    QList<QLineEdit*> caixas;
};

TEST(TabKeys, TurnOnlyToPagesWhoseTabsAreShown) {
    const struct {
        const char* nome;
        std::initializer_list<bool> mostradas;
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        bool nasAbas; // the key given to the tabs rather than to the page's box
        int esperada;
    } casos[] = {
        {"Ctrl+Tab past a hidden page",
         {true, false, true},
         Qt::Key_Tab,
         Qt::ControlModifier,
         false,
         2},
        {"Ctrl+Shift+Tab round past it",
         {true, false, true},
         Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier,
         false,
         2},
        {"Ctrl+Tab with one tab shown",
         {true, false, false},
         Qt::Key_Tab,
         Qt::ControlModifier,
         false,
         0},
        {"Right on the tabs past a hidden page",
         {true, false, true},
         Qt::Key_Right,
         Qt::NoModifier,
         true,
         2},
        {"Right on the tabs with one shown",
         {true, false, false},
         Qt::Key_Right,
         Qt::NoModifier,
         true,
         0},
        {"Ctrl+Tab with every tab shown",
         {true, true, true},
         Qt::Key_Tab,
         Qt::ControlModifier,
         false,
         1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Abas a(c.mostradas);
        QWidget* alvo = c.nasAbas ? static_cast<QWidget*>(a.abas->tabBar()) : a.caixas.first();
        alvo->setFocus();
        QTest::keyClick(alvo, c.tecla, c.mods);
        EXPECT_EQ(a.abas->currentIndex(), c.esperada);
    }
    // Hidden tabs leave the page to the window.
    Abas semAbas({true, true, true});
    semAbas.abas->tabBar()->hide();
    semAbas.caixas.first()->setFocus();
    QTest::keyClick(semAbas.caixas.first(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(semAbas.abas->currentIndex(), 0);
}

} // namespace
