// Filling the deviation wizard's lists (the count per parameter and the red marks of the used
// guide words) on a full worksheet of 999 rows, with 30 parameters and 20 guide words, beside one
// pass over the same texts held in plain vectors, each iteration timing both (bench/Pares.h).
#include "bench/Pares.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/hazop/forms/frmGuiasHazopPalavraGuia.h"
#include "methodologies/hazop/mod_HazopPalavraGuia.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/worksheet/HazopSheet.h"

#include <QApplication>
#include <QTreeWidget>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLinhas = 999;
constexpr int kParametros = 30;
constexpr int kPalavras = 20;
constexpr int kItens = 40;

// Index 0 is a fixed name and the others are padded to two digits, so 3 gives "Parâmetro 03".
QString Parametro(int i) {
    return i == 0 ? QStringLiteral("Pressão")
                  : QStringLiteral("Parâmetro %1").arg(i, 2, 10, QChar('0'));
}
QString Palavra(int i) {
    return i == 0 ? QStringLiteral("Mais") : QStringLiteral("Palavra %1").arg(i, 2, 10, QChar('0'));
}
QString Item(int i) {
    return QStringLiteral("Item %1").arg(i);
}

struct Linha {
    std::string item;
    std::string parametro;
    std::string palavra;
};

// The fixture's study with the guides and a full worksheet, made once for the run.
class Estudo : public zk::test::HazopSheet {
public:
    // TestBody is pure virtual in the test base class; the empty body lets main create the fixture
    // directly, with no test runner.
    void TestBody() override {}
    void Abre() {
        // No runner calls SetUp here, so it is called by hand before anything uses the study;
        // Fecha does the same for TearDown.
        SetUp();
        Cria(2);
        // Starts at 1 because index 0 must already be in the study: PreencheListas is checked
        // against 30 + 20 entries, while only 29 + 19 are saved here.
        for (int i = 1; i < kParametros; ++i)
            gEstudo->Estudo_HAZOP->SalvaGuiaItem(Parametro(i), mod_Hazop::GuiaParametro);
        for (int i = 1; i < kPalavras; ++i)
            gEstudo->Estudo_HAZOP->SalvaGuiaItem(Palavra(i), mod_Hazop::GuiaPalavraGuia);
        grade = Planilha();
        const int cItem = Coluna(*grade, "esco0002");
        const int cDesvio = Coluna(*grade, "esco0003");
        for (int r = 1; r <= kLinhas; ++r) {
            const QString item = Item(r % kItens);
            const QString p = Parametro(r % kParametros);
            // The word changes once every 30 rows, so parameter and word go through all 600 pairs
            // before repeating. Row 123 gets item 3, parameter 3 and word 123 / 30 = 4.
            const QString g = Palavra((r / kParametros) % kPalavras);
            qint16 row = 0;
            grade->jvk_AddRow(row);
            grade->jvk_SetValue(row, 0, QString::number(r));
            grade->jvk_SetValue(row, qint16(cItem), item);
            QString anterior;
            grade->jvk_SetValue(row, qint16(cDesvio), p + ' ' + g,
                                mod_HazopPalavraGuia::MontaChaveDesvio(anterior, p, g));
            linhas.push_back({item.toStdString(), p.toStdString(), g.toStdString()});
        }
    }
    void Fecha() { TearDown(); }

    // Owned here and only borrowed by the form in PreencheListas, so it must outlive each form.
    std::unique_ptr<CelvixLib::Celvix> grade;
    std::vector<Linha> linhas;
};

Estudo* gBench = nullptr;

// The wizard opened from a Palavra-Guia cell: both lists filled, counted and marked.
int PreencheListas() {
    frmGuiasHazopPalavraGuia f;
    // The inputs have to be set before Carrega. Item 3 with parameter 3 matches real rows: 3, 123,
    // 243 and so on.
    f.flxItem = gBench->grade.get();
    f.psItemDesc = Item(3);
    f.psParametro = Parametro(3);
    f.pCampo = 8;
    f.Carrega();
    return f.lvwParametro->topLevelItemCount() + f.lvwPalavraGuia->topLevelItemCount();
}

// The same answers from plain vectors in one pass.
int PassagemVetores() {
    const std::string item = Item(3).toStdString();
    const std::string parametro = Parametro(3).toStdString();
    std::vector<int> contagem(kParametros, 0);
    std::set<std::string> usadas;
    std::vector<std::string> parametros;
    for (int i = 0; i < kParametros; ++i)
        parametros.push_back(Parametro(i).toStdString());
    for (const Linha& l : gBench->linhas) {
        if (l.item != item)
            continue;
        for (int i = 0; i < kParametros; ++i)
            if (l.parametro == parametros[size_t(i)])
                ++contagem[size_t(i)];
        if (l.parametro == parametro)
            usadas.insert(l.palavra);
    }
    // The chosen pair falls on nine rows, 3 to 963 in steps of 120, with words 0, 4, 8, 12 and 16,
    // so the result is 5 + 9 = 14.
    return int(usadas.size()) + contagem[3];
}

void ListasDoAssistente(benchmark::State& state) {
    zk::bench::Par(
        state, [] { return PreencheListas() == kParametros + kPalavras; },
        [] { return PassagemVetores() > 0; });
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
    benchmark::Initialize(&argc, argv);
    // Declared after app, so the grid it owns is destroyed while QApplication still exists.
    Estudo estudo;
    estudo.Abre();
    gBench = &estudo;
    // One run before the measurement: lists without their 50 entries end the program with 1
    // instead of timing incomplete work.
    if (PreencheListas() != kParametros + kPalavras) {
        fprintf(stderr, "the study's guides were not made\n");
        return 1;
    }
    zk::bench::RegistraPar("ListasDoAssistente", ListasDoAssistente);
    zk::bench::RazaoPares reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    estudo.Fecha();
    return 0;
}
