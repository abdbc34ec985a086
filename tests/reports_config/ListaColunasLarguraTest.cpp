// The printed-columns list of the worksheet and results editors by the keyboard alone: the keys
// typed on the list edit the width of the entry they reached, and Space ticks it without
// touching the width.
#include "reports/config/forms/ListaColunasLargura.h"
#include "tests/data/LocaleGuard.h"
#include "tests/support/ZuvFixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <variant>
#include <vector>

namespace zk::test {
namespace {

// "Desvio" without a width, "Causa" 1,5 cm and ticked, "Consequência" without a width; the
// focus on the list, as Tab leaves it.
struct Tela {
    Tela() {
        lista = new ListaColunasLargura(&dlg);
        auto* l = new QVBoxLayout(&dlg);
        l->addWidget(lista->lvwColunas);
        l->addWidget(lista->txtTamanho);
        lista->Preenche({{"101", "Desvio", "", "esco0000", false},
                         {"102", "Causa", "1,5", "esco0001", true},
                         {"103", "Consequência", "", "esco0002", false}});
        dlg.show();
        dlg.activateWindow();
        QApplication::setActiveWindow(&dlg);
        pronta = QTest::qWaitForWindowActive(&dlg);
        lista->lvwColunas->setFocus(Qt::TabFocusReason);
    }

    // Each entry's width, with "x" when ticked, then the box.
    QString Estado() const {
        QStringList v;
        for (const ColunaImpressa& c : lista->Le())
            v << c.sTamanho + (c.bImprime ? "x" : "");
        return v.join(u' ') + " | " + lista->txtTamanho->text();
    }

    QDialog dlg;
    ListaColunasLargura* lista = nullptr;
    bool pronta = false;
};

class ListaColunasTeclado : public ZuvFixture {
protected:
    LocaleGuard brasil{LocaleGuard::Brasil()};
};

TEST_F(ListaColunasTeclado, TypesTheWidthOfTheEntryReachedAndTicksItWithSpace) {
    using Tecla = std::variant<Qt::Key, const char*>;
    const struct {
        const char* nome;
        std::vector<Tecla> teclas;
        const char* esperado;
    } casos[] = {
        {"Space ticks and keeps the width typed", {"2,5", Qt::Key_Space}, "2,5x 1,5x  | 2,5"},
        {"Space twice unticks again", {Qt::Key_Space, Qt::Key_Space}, " 1,5x  | "},
        {"Space unticks the entry below", {Qt::Key_Down, Qt::Key_Space}, " 1,5  | 1,5"},
        // The box shows the width of the entry the keys reach, as a click on it does, so what
        // is typed there goes on from that entry's width, not from the previous one's.
        {"typing after Down goes on from that entry's width",
         {"3", Qt::Key_Down, "2"},
         "3 1,52x  | 1,52"},
        {"a width typed on each entry in turn",
         {"3", Qt::Key_Down, Qt::Key_Down, "4", Qt::Key_Space},
         "3 1,5x 4x | 4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto tela = std::make_unique<Tela>();
        ASSERT_TRUE(tela->pronta);
        QTreeWidget* lista = tela->lista->lvwColunas;
        ASSERT_EQ(QApplication::focusWidget(), lista);
        QTest::keyClick(lista, Qt::Key_Home);
        for (const Tecla& t : c.teclas) {
            if (const auto* k = std::get_if<Qt::Key>(&t))
                QTest::keyClick(lista, *k);
            else
                QTest::keyClicks(lista, QString::fromUtf8(std::get<const char*>(t)));
        }
        EXPECT_EQ(tela->Estado().toStdString(), c.esperado);
    }
}

} // namespace
} // namespace zk::test
