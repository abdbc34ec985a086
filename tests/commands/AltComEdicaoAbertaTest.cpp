// Alt with any letter, pressed while a cell's editor is open, keeps what was typed there: a
// letter no menu takes types nothing and leaves the editor as it was; a menu's letter opens the
// menu, and Esc (the second at the latest) gives the editor back with its text. The keys come
// as a quick typist's do, queued before the program takes the first. What a save stores is read
// back from the study file.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

#include <QMenu>
#include <QMenuBar>

namespace {

using namespace zk;
using namespace zk::test;

class AltInAnOpenEditor : public FolhaNaFrente {
protected:
    // The letters of the menus the menu bar shows, upper case.
    QString LetrasDosMenus() const {
        QString letras;
        for (QAction* a : w->menuBar()->actions()) {
            const QKeySequence letra = QKeySequence::mnemonic(a->text());
            if (a->isVisible() && a->isEnabled() && !letra.isEmpty())
                letras += QChar(letra[0].key());
        }
        return letras;
    }
    // The first text column the user types in, on the sheet's current row.
    static int ColunaDeTexto(Celvix& g) {
        for (int c = g.jvk_FixedCols(); c < g.jvk_Cols(); ++c)
            if (g.jvk_GetControl(c) == CelvixLib::Control_TextBox && g.jvk_oFlexGrid->ColShown(c))
                return c;
        return -1;
    }
};

TEST_F(AltInAnOpenEditor, KeepsTheTextTypedBeforeItAndAMenusLetterOpensTheMenu) {
    const QString texto = QStringLiteral("Bomba d'água");
    for (int tipo = 1; tipo <= 7; ++tipo)
        for (const Tela f : {Tela::Itens, Tela::Resultados})
            for (const bool novo : {true, false}) {
                // The results sheet adds no item.
                if (novo && f == Tela::Resultados)
                    continue;
                SCOPED_TRACE("methodology " + std::to_string(tipo) +
                             (f == Tela::Itens ? ", items sheet" : ", results sheet") +
                             (novo ? ", new item" : ", existing item"));
                ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(tipo, false));
                ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
                if (novo)
                    Faz(96);
                Celvix* g = Grade(f);
                ASSERT_NE(g, nullptr);
                const int r = g->jvk_oFlexGrid->Row();
                const int c = ColunaDeTexto(*g);
                ASSERT_GT(c, 0) << "no text column";
                if (g->IsEditing())
                    TeclaNaFila(w.get(), Qt::Key_Escape);
                g->jvk_GoTo(qint16(r), qint16(c));
                g->jvk_oFlexGrid->view()->setFocus();
                QCoreApplication::processEvents();
                DigitaNaFila(w.get(), texto);
                ASSERT_TRUE(g->IsEditing()) << "typing opened no editor";
                const QString menus = LetrasDosMenus();
                for (char letra = 'A'; letra <= 'Z'; ++letra) {
                    SCOPED_TRACE(std::string("Alt+") + letra);
                    TeclaNaFila(w.get(), Qt::Key(letra), Qt::AltModifier,
                                QString(QChar::fromLatin1(letra).toLower()));
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    if (menus.contains(QLatin1Char(letra)))
                        EXPECT_NE(menu, nullptr) << "the menu's letter opened no menu";
                    else
                        EXPECT_EQ(menu, nullptr) << "a menu opened";
                    const auto devolvido = [g] {
                        return !QApplication::activePopupWidget() &&
                               g->isAncestorOf(QApplication::focusWidget());
                    };
                    for (int esc = 0; esc < 2 && !devolvido(); ++esc) {
                        TeclaNaFila(w.get(), Qt::Key_Escape);
                        // The next key comes later than the window's activation back from the
                        // menu, and than what the window does once it has it back.
                        QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 300);
                        QCoreApplication::processEvents();
                    }
                    ASSERT_TRUE(g->IsEditing()) << "the editor closed";
                    ASSERT_EQ(QApplication::focusWidget(), g->jvk_oTextBox)
                        << "the keys went to " << NomeDe(QApplication::focusWidget());
                    EXPECT_EQ(g->jvk_oTextBox->toPlainText().toStdString(), texto.toStdString());
                }
                // Typing goes on at the end of the text; Right there commits it.
                DigitaNaFila(w.get(), QStringLiteral(" ok"));
                TeclaNaFila(w.get(), Qt::Key_Right);
                EXPECT_FALSE(g->IsEditing());
                Faz(3);
                EXPECT_EQ(Guardado(f, r, c).toStdString(),
                          (texto + QStringLiteral(" ok")).toStdString());
                DescartaPlanilhas();
                Fecha();
            }
}

} // namespace

namespace {

// A new item by Estudo › Dados do Estudo › Novo Item, its first cell typed, Alt+W, Right and the
// next cell typed, each key queued as a quick typist's are: the first cell keeps its text and
// Right takes the typing on to the next one. Right's release, let through while Right was still
// being handled, left the current cell where it was, and the next text replaced the first.
TEST_F(AltInAnOpenEditor, RightAfterAnAltLetterTakesTheTypingOnToTheNextCell) {
    const QString primeiro = QStringLiteral("Bomba d'água");
    const QString segundo = QStringLiteral("faltar 50% vazão: ação?");
    for (int tipo = 1; tipo <= 7; ++tipo) {
        SCOPED_TRACE("methodology " + std::to_string(tipo));
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(tipo, false));
        ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
        w->Menu(QStringLiteral("mnuEstudoDadosDadosNovoItem1"))->trigger();
        QCoreApplication::processEvents();
        Celvix* g = Grade(Tela::Itens);
        ASSERT_NE(g, nullptr);
        const int r = g->jvk_oFlexGrid->Row();
        const int c = g->jvk_oFlexGrid->Col();
        ASSERT_EQ(g->jvk_GetControl(c), CelvixLib::Control_TextBox);
        int proxima = c + 1;
        while (proxima < g->jvk_Cols() && !g->jvk_oFlexGrid->ColShown(proxima))
            ++proxima;
        ASSERT_LT(proxima, g->jvk_Cols());
        DigitaNaFila(w.get(), primeiro);
        TeclaNaFila(w.get(), Qt::Key_W, Qt::AltModifier, QStringLiteral("w"));
        TeclaNaFila(w.get(), Qt::Key_Right);
        EXPECT_EQ(g->jvk_oFlexGrid->Col(), proxima) << "Right stayed on the cell";
        // A list's cell takes no text: the typing goes only where it can.
        const bool texto = g->jvk_GetControl(proxima) == CelvixLib::Control_TextBox;
        if (texto) {
            DigitaNaFila(w.get(), segundo);
            TeclaNaFila(w.get(), Qt::Key_Right);
        }
        Faz(3);
        EXPECT_EQ(Guardado(Tela::Itens, r, c).toStdString(), primeiro.toStdString());
        if (texto)
            EXPECT_EQ(Guardado(Tela::Itens, r, proxima).toStdString(), segundo.toStdString());
        DescartaPlanilhas();
        Fecha();
    }
}

} // namespace
