// A minimised sheet keeps its place among the sheets. A window opened and closed over the main
// window while the active sheet is an icon (Setores Disponíveis by F2, a question, the file
// dialog of Arquivo › Abrir), each the program's own window closed by Esc, leaves that icon the
// active sheet with its band, whichever other sheets stand restored or as icons behind it. And
// the icon's own restore button, or a double click on its title, brings a sheet back as it was,
// maximised when it was, as Janela and every other road do.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

#include "platform/ui/QtUiHandler.h"

#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>
#include <QTimer>

namespace {

using namespace zk;
using namespace zk::test;

class AMinimisedSheet : public FolhaNaFrente {
protected:
    QMdiSubWindow* Sub(Tela f) const { return Moldura(Grade(f)); }

    // The items, results and organisation cost sheets of an FMEA study, shown by their roads,
    // which maximise the one in front.
    void TresFolhas() {
        ASSERT_NO_FATAL_FAILURE(Analises());
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(4, false));
        for (const Tela f : {Tela::Itens, Tela::Resultados, Tela::CustoOrganizacao})
            ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
    }

    // The sheet f in front, maximised, then a click on the minimise button the menu bar shows
    // for it.
    void MinimizaPelaBarra(Tela f) {
        Janela(Grade(f)->parentWidget());
        Sub(f)->showMaximized();
        QCoreApplication::processEvents();
        QWidget* botoes = w->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_TRUE(botoes && botoes->isVisible()) << "the menu bar shows no window buttons";
        QStyleOptionComplex opcao;
        opcao.initFrom(botoes);
        opcao.subControls =
            QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        const QRect minimiza = botoes->style()->subControlRect(QStyle::CC_MdiControls, &opcao,
                                                               QStyle::SC_MdiMinButton, botoes);
        ASSERT_FALSE(minimiza.isEmpty());
        CliqueRapido(botoes, minimiza.center());
        QCoreApplication::processEvents();
        ASSERT_TRUE(Sub(f)->isMinimized()) << "the click minimised no sheet";
    }

    // faz run with the program's own windows: each one it opens is closed by Esc once it is
    // active, and the main window is then active again, as the window manager gives it back.
    void ComJanelasDoPrograma(const std::function<void()>& faz) {
        ui::QtUiHandler real;
        ui::setHandler(&real);
        int fechadas = 0;
        QTimer esc;
        esc.setInterval(10);
        QObject::connect(&esc, &QTimer::timeout, [&fechadas] {
            QWidget* janela = QApplication::activeModalWidget();
            if (!janela || !janela->isActiveWindow())
                return;
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClick(foco && foco->window() == janela ? foco : janela, Qt::Key_Escape);
            ++fechadas;
        });
        esc.start();
        faz();
        esc.stop();
        ui::setHandler(&ui);
        EXPECT_EQ(fechadas, 1) << "no window of the program came up";
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The sheet f is the work area's active one, with its band.
    void Ativa(Tela f) {
        QMdiSubWindow* ativa = w->mdiArea->activeSubWindow();
        EXPECT_EQ(ativa, Sub(f)) << "the active sheet is the "
                                 << (ativa ? NomeDe(ativa->widget()) : std::string("none"));
        EXPECT_TRUE(Sub(f)->isMinimized()) << "the icon came back";
        // The FMEA band goes with the items and results sheets, the cost band with a cost sheet.
        const bool custo = Custo(f);
        EXPECT_EQ(w->Banda(QStringLiteral("tBarCusto"))->isVisible(), custo);
        EXPECT_EQ(w->Banda(QStringLiteral("tbarFMEA"))->isVisible(), !custo);
    }
};

TEST_F(AMinimisedSheet, StaysTheActiveOneThroughAWindowOverIt) {
    struct Janela {
        const char* nome;
        std::function<void()> abre;
    };
    const Janela janelas[] = {
        {"Setores Disponíveis by F2", [this] { TeclaNaFila(w.get(), Qt::Key_F2); }},
        {"the question of Fechar Revisão", [this] { Faz(86); }},
        {"the file dialog of Arquivo › Abrir", [this] { Faz(2); }},
    };
    for (const Janela& j : janelas)
        for (const bool resultadosTambem : {false, true}) {
            SCOPED_TRACE(std::string(j.nome) + (resultadosTambem ? ", the results sheet an icon too"
                                                                 : ", the others behind"));
            ASSERT_NO_FATAL_FAILURE(TresFolhas());
            if (resultadosTambem)
                ASSERT_NO_FATAL_FAILURE(MinimizaPelaBarra(Tela::Resultados));
            ASSERT_NO_FATAL_FAILURE(MinimizaPelaBarra(Tela::Itens));
            {
                SCOPED_TRACE("minimised");
                ASSERT_NO_FATAL_FAILURE(Ativa(Tela::Itens));
            }
            ASSERT_NO_FATAL_FAILURE(ComJanelasDoPrograma(j.abre));
            Ativa(Tela::Itens);
            DescartaCustos();
            DescartaPlanilhas();
            Fecha();
        }
}

TEST_F(AMinimisedSheet, ComesBackByItsOwnRestoreButtonAsItWas) {
    for (const bool duplo : {false, true})
        for (const bool maximizada : {true, false}) {
            SCOPED_TRACE(std::string(duplo ? "a double click on the icon's title"
                                           : "the icon's restore button") +
                         (maximizada ? ", maximised before" : ", restored before"));
            ASSERT_NO_FATAL_FAILURE(Analises());
            ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(4, false));
            ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
            QMdiSubWindow* sub = Sub(Tela::Itens);
            if (!maximizada)
                sub->showNormal();
            QCoreApplication::processEvents();
            const QSize normal = sub->size();
            if (maximizada)
                ASSERT_NO_FATAL_FAILURE(MinimizaPelaBarra(Tela::Itens));
            else
                sub->showMinimized();
            QCoreApplication::processEvents();
            ASSERT_TRUE(sub->isMinimized());

            // The icon's own title bar, its restore button, where the style puts them.
            QStyleOptionTitleBar barra;
            barra.initFrom(sub);
            barra.rect = QRect(0, 0, sub->width(), sub->height());
            barra.titleBarFlags = sub->windowFlags();
            barra.titleBarState = sub->windowState();
            barra.subControls = QStyle::SC_All;
            const QRect alvo = sub->style()->subControlRect(
                QStyle::CC_TitleBar, &barra,
                duplo ? QStyle::SC_TitleBarLabel : QStyle::SC_TitleBarNormalButton, sub);
            ASSERT_FALSE(alvo.isEmpty());
            // The pointer comes onto it, then clicks it, once or twice.
            EnfileiraMovimento(sub, alvo.center() - QPoint(alvo.width() / 2, 0), true);
            EnfileiraMovimento(sub, alvo.center());
            if (duplo)
                CliquesSegurados(sub, alvo.center(), 2);
            else
                CliqueSegurado(sub, alvo.center());
            QCoreApplication::processEvents();
            EXPECT_FALSE(sub->isMinimized()) << "the icon was not restored";
            EXPECT_EQ(sub->isMaximized(), maximizada)
                << "the sheet came back otherwise than it was";
            if (!maximizada)
                EXPECT_EQ(Medida(sub->size()), Medida(normal));
            EXPECT_EQ(w->mdiArea->activeSubWindow(), sub);
            DescartaCustos();
            DescartaPlanilhas();
            Fecha();
        }
}

} // namespace
