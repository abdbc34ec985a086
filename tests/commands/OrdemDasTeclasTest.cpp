// The application's key filters see each key in one stated order, whenever their owners were
// made: the chain's places in turn, the filters of one place in the order they took it, and no
// filter of the main window or of a sheet on the application outside the chain.
#include "platform/ui/CadeiaDeTeclas.h"
#include "platform/ui/TeclasDeAbas.h"
#include "tests/commands/FolhaNaFrente.h"
#include "worksheet/forms/SemTab.h"

#include <QKeyEvent>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace zk;
using namespace zk::test;
using ui::CadeiaDeTeclas::Lugar;

// Notes the keys pressed it sees, in a list it shares with others.
class Sonda : public QObject {
public:
    Sonda(std::vector<QString>& vistas, QString nome) : vistas_(vistas), nome_(std::move(nome)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            vistas_.push_back(nome_);
        return false;
    }

private:
    std::vector<QString>& vistas_;
    QString nome_;
};

// Filters that take their places in another order than the chain's see a key in the chain's,
// those of one place in the order they came.
TEST(TheKeyFilterChain, AsksItsPlacesInTheirOrderWhateverOrderTheyCameIn) {
    std::vector<QString> vistas;
    const std::pair<Lugar, const char*> chegada[] = {
        {Lugar::Colagem, "colagem"},          {Lugar::AreaDeTrabalho, "area"},
        {Lugar::TabDaPlanilha, "planilha 1"}, {Lugar::JanelaEmVista, "vista"},
        {Lugar::TabDaPlanilha, "planilha 2"}, {Lugar::Abas, "abas"},
    };
    std::vector<std::unique_ptr<Sonda>> sondas;
    for (const auto& [lugar, nome] : chegada) {
        sondas.push_back(std::make_unique<Sonda>(vistas, QString::fromLatin1(nome)));
        ui::CadeiaDeTeclas::Ocupa(lugar, *sondas.back());
    }
    QWidget alvo;
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&alvo, &tecla);
    const std::vector<QString> esperado = {"planilha 1", "planilha 2", "vista",
                                           "area",       "abas",       "colagem"};
    EXPECT_EQ(vistas, esperado);
    // A filter gone leaves its place.
    sondas[2].reset();
    vistas.clear();
    QCoreApplication::sendEvent(&alvo, &tecla);
    EXPECT_EQ(vistas.size(), esperado.size() - 1);
}

class TheProgramsKeyFilters : public FolhaNaFrente {};

// An FMEA study with its items and results sheets open, made after the chain: the sheets' Tab
// filters, the work area's watch and the work area's own Ctrl+Tab stand in their places before
// the program's others, and every key sent to a sheet reaches a probe put on the application
// before the main window was made, so none of them took one outside the chain.
TEST_F(TheProgramsKeyFilters, StandInTheChainInItsOrder) {
    w.reset();
    std::vector<QString> vistas;
    Sonda antes(vistas, QStringLiteral("antes"));
    qApp->installEventFilter(&antes);
    w = std::make_unique<mdiPrincipal>();
    w->Carrega();
    ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(4, false));
    ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
    ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Resultados));

    const auto ordem = ui::CadeiaDeTeclas::Ordem();
    std::vector<Lugar> lugares;
    for (const auto& [lugar, filtro] : ordem)
        lugares.push_back(lugar);
    EXPECT_TRUE(std::is_sorted(lugares.begin(), lugares.end())) << "the chain is out of order";
    const auto lugarDe = [&ordem](const QObject* o) -> std::optional<Lugar> {
        for (const auto& [lugar, filtro] : ordem)
            if (filtro == o)
                return lugar;
        return std::nullopt;
    };
    int semTab = 0;
    for (QWidget* folha : {static_cast<QWidget*>(frmCadItens::Aberta()),
                           static_cast<QWidget*>(frmResultados::Aberta())}) {
        ASSERT_NE(folha, nullptr);
        for (QObject* filho : folha->children())
            if (auto* s = dynamic_cast<SemTab*>(filho)) {
                EXPECT_EQ(lugarDe(s), Lugar::TabDaPlanilha);
                ++semTab;
            }
    }
    EXPECT_EQ(semTab, 2) << "each sheet keeps Tab from its controls";
    EXPECT_EQ(lugarDe(w->mdiArea), Lugar::AreaDeTrabalho);
    int vigias = 0;
    for (const auto& [lugar, filtro] : ordem)
        vigias += lugar == Lugar::JanelaEmVista && filtro->parent() == w->mdiArea;
    EXPECT_EQ(vigias, 1) << "the work area's watch";
    int abas = 0;
    for (const auto& [lugar, filtro] : ordem)
        abas += lugar == Lugar::Abas && dynamic_cast<const ui::TeclasDeAbas*>(filtro) != nullptr;
    EXPECT_EQ(abas, 1);

    const std::pair<Qt::Key, Qt::KeyboardModifiers> teclas[] = {
        {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_A, Qt::NoModifier},
    };
    for (const auto& [tecla, mods] : teclas) {
        Janela(frmResultados::Aberta());
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        vistas.clear();
        QTest::keyPress(foco, tecla, mods);
        QTest::keyRelease(foco, tecla, mods);
        QCoreApplication::processEvents();
        EXPECT_EQ(std::count(vistas.begin(), vistas.end(), QStringLiteral("antes")),
                  1 + int(bool(mods & Qt::ShiftModifier)) + int(bool(mods & Qt::ControlModifier)))
            << "key " << QKeySequence(tecla | mods).toString().toStdString()
            << " was taken before the chain";
        if (Grade(Tela::Resultados)->IsEditing())
            Tecla(Qt::Key_Escape);
    }
    qApp->removeEventFilter(&antes);
}

} // namespace
