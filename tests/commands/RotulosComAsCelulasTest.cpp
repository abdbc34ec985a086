// Whatever scrolls a sheet, its captions and numbers go with its cells: the wheel both ways over
// the captions, the numbers, the corner and the cells (a mouse's buttons 4 to 7, a touchpad), the
// scroll bars' arrows and thumbs, Ctrl+Home and Ctrl+End, a restore from maximised and from
// minimised, a border dragged 40 px in and the zoom, from the first, a middle and the last scroll
// position, on the items, results and both cost sheets and on the grid of Ferramentas › FMEA ›
// Categorias de Falha: each caption stands over its own column, each number beside its own row,
// and the last column comes whole into sight. What is typed under a caption after the wheel went
// over the captions is stored in the column that caption names.
#include "methodologies/fmea/forms/JanelasFmea.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "tests/commands/FolhasRolaveis.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/EstradasDeRolagem.h"
#include "tests/support/GradeAlinhada.h"

#include <QHeaderView>

#include <vector>

namespace {

using namespace zk;
using namespace zk::test;

enum class Via {
    Roda,
    Seta,
    Polegar,
    CtrlHome,
    CtrlEnd,
    DeMaximizada,
    DeMinimizada,
    Estreitada,
    Zoom
};
struct Estrada {
    Via via;
    Parte parte = Parte::Celulas;     // the wheel's
    Sentido sentido = Sentido::Baixo; // the wheel's, the arrows' and the thumbs'
};

const Parte kPartes[] = {Parte::Rotulos, Parte::Numeros, Parte::Canto, Parte::Celulas};
const Sentido kSentidos[] = {Sentido::Cima, Sentido::Baixo, Sentido::Esquerda, Sentido::Direita};

// Every road on a grid; with janela, the roads of a sheet's window and its zoom too.
std::vector<Estrada> Estradas(bool janela) {
    std::vector<Estrada> e;
    for (const Parte p : kPartes)
        for (const Sentido s : kSentidos)
            e.push_back({Via::Roda, p, s});
    for (const Sentido s : kSentidos)
        e.push_back({Via::Seta, Parte::Celulas, s});
    e.push_back({Via::Polegar, Parte::Celulas, Sentido::Direita});
    e.push_back({Via::Polegar, Parte::Celulas, Sentido::Baixo});
    e.push_back({Via::CtrlHome});
    e.push_back({Via::CtrlEnd});
    if (janela)
        for (const Via v : {Via::DeMaximizada, Via::DeMinimizada, Via::Estreitada, Via::Zoom})
            e.push_back({v});
    return e;
}

std::string NomeDa(const Estrada& e) {
    const std::string sentido = NomeDo(e.sentido);
    switch (e.via) {
    case Via::Roda:
        return "the wheel " + sentido + " over " + NomeDa(e.parte);
    case Via::Seta:
        return "a click on the scroll bar's " + sentido + " arrow";
    case Via::Polegar:
        return Lateral(e.sentido) ? "the horizontal thumb dragged" : "the vertical thumb dragged";
    case Via::CtrlHome:
        return "Ctrl+Home";
    case Via::CtrlEnd:
        return "Ctrl+End";
    case Via::DeMaximizada:
        return "restored from maximised";
    case Via::DeMinimizada:
        return "restored from minimised";
    case Via::Estreitada:
        return "restored, its right border dragged 40 px in";
    case Via::Zoom:
        return "the zoom's +";
    }
    return {};
}

// The road taken on grid g (in the sheet window sub, whose zoom is zoom, where it is a sheet's),
// through the window system; false when the grid has no such road. A thumb goes a third of its
// groove toward the end from the first and a middle position, back from the last.
bool Toma(const Estrada& e, Posicao p, CelvixLib::FlexGrid& g, QMdiSubWindow* sub,
          QPushButton* zoom) {
    QTableView* v = g.view();
    switch (e.via) {
    case Via::Roda: {
        QWidget* parte = VistaDa(g, e.parte);
        if (!parte)
            return false;
        Roda(parte, e.sentido, 2);
        return true;
    }
    case Via::Seta:
    case Via::Polegar: {
        QScrollBar* b = BarraDe(g, e.sentido);
        if (!b)
            return false;
        if (e.via == Via::Seta)
            CliqueNaBarra(*b, e.sentido, false);
        else if (p == Posicao::Ultima)
            ArrastaPolegar(*b, Lateral(e.sentido) ? Sentido::Esquerda : Sentido::Cima);
        else
            ArrastaPolegar(*b, e.sentido);
        return true;
    }
    case Via::CtrlHome:
    case Via::CtrlEnd:
        TeclaNaFila(v, e.via == Via::CtrlHome ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
        return true;
    case Via::DeMaximizada:
    case Via::DeMinimizada:
        if (!sub)
            return false;
        // As the window's buttons do.
        if (e.via == Via::DeMinimizada) {
            sub->showMinimized();
            QCoreApplication::processEvents();
        }
        sub->showNormal();
        QCoreApplication::processEvents();
        return true;
    case Via::Estreitada: {
        if (!sub)
            return false;
        // The right border pressed, dragged 40 px left and let go.
        const int largura = sub->width();
        const QPoint borda(sub->width() - 2, sub->height() / 2);
        EnfileiraArrastoSegurado(sub, borda, borda - QPoint(40, 0));
        QCoreApplication::processEvents();
        EXPECT_EQ(sub->width(), largura - 40) << "the border did not move";
        return true;
    }
    case Via::Zoom:
        if (!zoom)
            return false;
        CliqueRapido(zoom, zoom->rect().center());
        return true;
    }
    return false;
}

// The repaints the road left waiting, done: what the window shows next is what it drew.
void Repinta() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The part of column c the caption row shows, in the grid's coordinates; empty when none.
std::pair<int, int> RotuloDa(const CelvixLib::FlexGrid& g, int c) {
    const QTableView* rotulos = g.fixedRowsView();
    const QHeaderView* h = rotulos->horizontalHeader();
    if (h->isSectionHidden(c) || h->sectionSize(c) == 0)
        return {0, 0};
    const int x0 = rotulos->viewport()->mapTo(&g, QPoint(0, 0)).x();
    const int a = std::max(x0 + h->sectionViewportPosition(c), x0);
    const int b = std::min(x0 + h->sectionViewportPosition(c) + h->sectionSize(c),
                           x0 + rotulos->viewport()->width());
    return a < b ? std::pair{a, b} : std::pair{0, 0};
}

class TheCaptionsAndNumbers : public FolhasRolaveis {
protected:
    static QPushButton* Zoom(Tela f) {
        if (f == Tela::Itens)
            return frmCadItens::Aberta()->cmdZoomIn;
        if (f == Tela::Resultados)
            return frmResultados::Aberta()->cmdZoomIn;
        return nullptr;
    }
    // What a user types in column c of sheet f: a word in a text column, an amount in a cost
    // column of amounts; nothing where no typing goes.
    QString Digitado(Tela f, int c) const {
        Celvix* g = Grade(f);
        if (g->jvk_GetControl(c) != CelvixLib::Control_TextBox)
            return {};
        if (!Custo(f))
            return QStringLiteral("sé");
        const TipoColunaCusto tipo =
            frmCustoPlanilha::Aberta(NomeCusto(f))->Planilha().Definicao().colunas[c].tipo;
        return tipo == TipoColunaCusto::Descricao ? QStringLiteral("sé") : QStringLiteral("7");
    }
};

TEST_F(TheCaptionsAndNumbers, StayWithTheirCellsWhateverScrollsASheet) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    for (const Tela f :
         {Tela::Itens, Tela::Resultados, Tela::CustoPessoas, Tela::CustoOrganizacao}) {
        ASSERT_NO_FATAL_FAILURE(Mostra(f));
        for (const Estrada& e : Estradas(true))
            for (const Posicao p : {Posicao::Primeira, Posicao::Meio, Posicao::Ultima}) {
                SCOPED_TRACE(NomeDa(f) + ", " + NomeDa(e) + " " + NomeDa(p));
                Celvix* g = Grade(f);
                QMdiSubWindow* sub = Moldura(g);
                if (e.via == Via::Estreitada) {
                    sub->showNormal();
                    QCoreApplication::processEvents();
                }
                CelvixLib::FlexGrid& grade = *g->jvk_oFlexGrid;
                Posiciona(grade.view(), p);
                std::string erro = GradeDesalinhada(grade);
                EXPECT_EQ(erro, "") << "at the position, before the road";
                if (erro.empty() && Toma(e, p, grade, sub, Zoom(f))) {
                    erro = GradeDesalinhada(grade);
                    EXPECT_EQ(erro, "");
                    Repinta();
                    EXPECT_EQ(DesenhoDesalinhado(grade), "") << "as drawn";
                }
                // The next road from the sheet as it opened, once one left it off its cells or
                // changed its window or zoom.
                if (!erro.empty() || e.via == Via::DeMaximizada || e.via == Via::DeMinimizada ||
                    e.via == Via::Estreitada || e.via == Via::Zoom)
                    ASSERT_NO_FATAL_FAILURE(Mostra(f));
            }
    }
}

// The main window narrowed with a sheet at the end of its scroll: every caption over its column
// and the last column whole as soon as the narrowing is laid out, before any later turn of the
// event loop lays the sheet out again, and as the window draws it after.
TEST_F(TheCaptionsAndNumbers, StandRightAfterANarrowingAtTheEnd) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    for (const Tela f :
         {Tela::Itens, Tela::Resultados, Tela::CustoPessoas, Tela::CustoOrganizacao}) {
        ASSERT_NO_FATAL_FAILURE(Mostra(f));
        for (const int menos : {40, 13, 90}) {
            SCOPED_TRACE(NomeDa(f) + ", the main window " + std::to_string(menos) + " px narrower");
            CelvixLib::FlexGrid& grade = *Grade(f)->jvk_oFlexGrid;
            Posiciona(grade.view(), Posicao::Ultima);
            EXPECT_EQ(DesalinhadaAoColocar(
                          grade, [this, menos] { w->resize(w->width() - menos, w->height()); }),
                      "")
                << "as the narrowing placed the cells";
            EXPECT_EQ(GradeDesalinhada(grade), "");
            Repinta();
            EXPECT_EQ(GradeDesalinhada(grade), "") << "once laid out";
            EXPECT_EQ(DesenhoDesalinhado(grade), "") << "as drawn";
        }
    }
}

// The failure-category editor's grid: a caption row and no numbers.
TEST_F(TheCaptionsAndNumbers, StayWithTheirCellsWhateverScrollsADialogsGrid) {
    const QList<mod_FMEA::CategoriaFalha> antes = mod_FMEA::CarregaCategoriasFalhaDefault();
    ASSERT_NO_FATAL_FAILURE(Categorias(40, QStringLiteral("Falha número")));
    InstalaJanelasFmea();
    ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(4, false));
    for (const Estrada& e : Estradas(false))
        for (const Posicao p : {Posicao::Primeira, Posicao::Meio, Posicao::Ultima}) {
            SCOPED_TRACE(NomeDa(e) + " " + NomeDa(p));
            bool aberta = false;
            ui.dialogScripts.push_back([&](QDialog& dlg) {
                aberta = true;
                auto* g = dlg.findChild<CelvixLib::FlexGrid*>();
                EXPECT_NE(g, nullptr);
                if (!g)
                    return int(QDialog::Rejected);
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
                dlg.activateWindow();
                QApplication::setActiveWindow(&dlg);
                g->view()->setFocus();
                Posiciona(g->view(), p);
                std::string erro = GradeDesalinhada(*g);
                EXPECT_EQ(erro, "") << "at the position, before the road";
                if (erro.empty() && Toma(e, p, *g, nullptr, nullptr)) {
                    EXPECT_EQ(GradeDesalinhada(*g), "");
                    Repinta();
                    EXPECT_EQ(DesenhoDesalinhado(*g), "") << "as drawn";
                }
                QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("cmdFechar")),
                                  Qt::LeftButton);
                return dlg.result();
            });
            // Ferramentas › FMEA › Categorias de Falha.
            Faz(165);
            ui.dialogScripts.clear();
            EXPECT_TRUE(aberta) << "the window did not open";
            QApplication::setActiveWindow(w.get());
        }
    EXPECT_TRUE(mod_FMEA::SalvaCategoriasFalhaDefault(antes));
}

// After the wheel went over the captions, a double click under the caption the user reads
// furthest right over a column they type in (40 px of it in sight at least), the text typed and the
// sheet saved: the file holds the text in that column, and every other column of the row as it was.
TEST_F(TheCaptionsAndNumbers, NameTheColumnWhatIsTypedUnderThemGoesTo) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    struct Caso {
        Tela folha;
        bool restaurada;
        Sentido sentido;
        Posicao posicao;
    };
    const Caso casos[] = {
        {Tela::Itens, false, Sentido::Direita, Posicao::Primeira},
        {Tela::Itens, true, Sentido::Direita, Posicao::Primeira},
        {Tela::Itens, false, Sentido::Baixo, Posicao::Primeira},
        {Tela::Resultados, false, Sentido::Direita, Posicao::Primeira},
        {Tela::Resultados, true, Sentido::Direita, Posicao::Primeira},
        {Tela::CustoPessoas, false, Sentido::Esquerda, Posicao::Ultima},
        {Tela::CustoPessoas, true, Sentido::Direita, Posicao::Primeira},
        {Tela::CustoOrganizacao, false, Sentido::Baixo, Posicao::Primeira},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(NomeDa(k.folha) + (k.restaurada ? " restored" : " maximised") + ", " +
                     NomeDa(Estrada{Via::Roda, Parte::Rotulos, k.sentido}) + " " +
                     NomeDa(k.posicao));
        ASSERT_NO_FATAL_FAILURE(Mostra(k.folha));
        Celvix* g = Grade(k.folha);
        CelvixLib::FlexGrid& grade = *g->jvk_oFlexGrid;
        if (k.restaurada) {
            Moldura(g)->showNormal();
            QCoreApplication::processEvents();
        }
        QTableView* v = grade.view();
        Posiciona(v, k.posicao);
        Roda(VistaDa(grade, Parte::Rotulos), k.sentido, 1);

        int c = -1;
        std::pair<int, int> rotulo;
        for (int i = grade.FixedCols(); i < grade.Cols(); ++i) {
            const std::pair<int, int> t = RotuloDa(grade, i);
            if (t.second - t.first >= 40 && !Digitado(k.folha, i).isEmpty()) {
                c = i;
                rotulo = t;
            }
        }
        ASSERT_GE(c, 0) << "no caption of a column the user types in shows";
        const QString texto = Digitado(k.folha, c);
        // The row in the middle of the view.
        const int r = v->rowAt(v->viewport()->height() / 2);
        ASSERT_GE(r, grade.FixedRows());
        QHash<int, QString> antes;
        for (int i = grade.FixedCols(); i < grade.Cols(); ++i)
            if (!Digitado(k.folha, i).isEmpty())
                antes.insert(i, Guardado(k.folha, r, i));
        const QPoint sob = v->viewport()->mapFrom(
            &grade, QPoint((rotulo.first + rotulo.second) / 2,
                           v->viewport()->mapTo(&grade, QPoint(0, 0)).y() +
                               v->rowViewportPosition(r) + v->rowHeight(r) / 2));

        EnfileiraClique(v->viewport(), sob, 2);
        QCoreApplication::processEvents();
        DigitaNaFila(w.get(), texto);
        Faz(3);
        const QString guardado = Guardado(k.folha, r, c);
        EXPECT_TRUE(guardado.contains(texto) || (texto == u"7" && guardado.toDouble() == 7.0))
            << "under \"" << g->jvk_GetValue(0, c).toStdString() << "\" (column " << c
            << ") the file holds \"" << guardado.toStdString() << "\"";
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            if (it.key() != c)
                EXPECT_EQ(Guardado(k.folha, r, it.key()), it.value())
                    << "column " << it.key() << " \"" << g->jvk_GetValue(0, it.key()).toStdString()
                    << "\"";
    }
}

} // namespace
