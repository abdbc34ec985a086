// A scroll by the user with an edit open closes the edit, keeps what was typed or chosen, and
// leaves the view where the scroll put it, exactly as the same scroll with no edit open: a wheel
// notch over the cells, the captions and the numbers, a click on a scroll bar's arrow or groove,
// its thumb dragged, toward the end from the first position, back from the last, right and up
// from a middle one; a text or a list editor over the cell the scroll carries out of sight; on
// FMEA's items, results and both cost sheets and on the grid of Ferramentas › FMEA › Categorias
// de Falha. The save stores every edit.
#include "methodologies/fmea/forms/frmCadCatFalhasDefault.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "tests/commands/FolhasRolaveis.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/EstradasDeRolagem.h"

#include <map>
#include <vector>

namespace {

using namespace zk;
using namespace zk::test;

// What a case typed or chose into a cell, and the case, for the check of the saved file.
struct Escrito {
    QString texto;
    bool valor; // an amount, stored as a number
    std::string caso;
};
using Escritos = std::map<std::pair<int, int>, Escrito>;

class AScrollWithAnEditOpen : public FolhasRolaveis {
protected:
    // The roads of each position that move the view: toward the end from the first, back from
    // the last, right and up from a middle one.
    static std::vector<std::pair<Posicao, EstradaDeRolagem>> Estradas() {
        std::vector<std::pair<Posicao, EstradaDeRolagem>> e;
        for (const Posicao p : {Posicao::Primeira, Posicao::Meio, Posicao::Ultima})
            for (const Sentido s :
                 {Sentido::Cima, Sentido::Baixo, Sentido::Esquerda, Sentido::Direita})
                if (p == Posicao::Meio ? s == Sentido::Direita || s == Sentido::Cima : Rola(p, s))
                    for (const EstradaDeRolagem& estrada : EstradasPara(s))
                        e.push_back({p, estrada});
        return e;
    }

    // Case n on grid g, whose keys come through janela and whose rows up to ultima hold what the
    // user types: the edit opened over the cell of the kind the road carries out of sight (a
    // click, then typing over all of the cell's text the case's number, after a word where valor
    // says no amount goes, or the list's next entry), the road taken, then the same road from
    // the same place with no edit open. False when the grid has no such cell or part, or no room
    // to scroll that way.
    bool Percorre(Celvix& g, QWidget* janela, int ultima, Posicao p, const EstradaDeRolagem& e,
                  bool lista, int n, const std::function<bool(int)>& valor, Escritos& escritos,
                  const std::string& caso) {
        CelvixLib::FlexGrid& grade = *g.jvk_oFlexGrid;
        QTableView* v = grade.view();
        const QScrollBar* barra = BarraDe(grade, e.sentido);
        if (!barra || barra->maximum() == barra->minimum() ||
            (e.via == Rolagem::Roda && !VistaDa(grade, e.parte)))
            return false;
        Posiciona(v, p);
        const auto [r, c] = CelulaQueSai(
            g, lista ? CelvixLib::Control_ComboBox : CelvixLib::Control_TextBox, e.sentido, ultima);
        if (c < 0)
            return false;
        const QRect celula(v->columnViewportPosition(c), v->rowViewportPosition(r),
                           v->columnWidth(c), v->rowHeight(r));
        CliqueRapido(v->viewport(), celula.center());
        QCoreApplication::processEvents();
        EXPECT_EQ(std::make_pair(grade.Row(), grade.Col()), std::make_pair(r, c));
        const QString digitado = (valor(c) ? QString() : QStringLiteral("sé")) + QString::number(n);
        QString texto = digitado;
        if (lista) {
            if (!g.IsEditing())
                TeclaNaFila(janela, Qt::Key_Return);
            EXPECT_TRUE(g.jvk_oComboBox->isVisible()) << "no list opened";
            TeclaNaFila(janela, Qt::Key_Down);
            texto = g.jvk_oComboBox->currentText();
        } else {
            if (g.IsEditing())
                TeclaNaFila(janela, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
            DigitaNaFila(janela, digitado);
            EXPECT_TRUE(g.jvk_oTextBox->isVisible()) << "typing opened no editor";
        }
        QCoreApplication::processEvents();
        const std::pair<int, int> antes(v->horizontalScrollBar()->value(),
                                        v->verticalScrollBar()->value());
        const auto posicao = [v] {
            return std::make_pair(v->horizontalScrollBar()->value(),
                                  v->verticalScrollBar()->value());
        };

        EXPECT_TRUE(Toma(grade, e));

        const auto comEdicao = posicao();
        EXPECT_FALSE(g.IsEditing()) << "the editor stayed open";
        escritos[{r, c}] = {texto, !lista && valor(c), caso};

        // The same road from the same place with no edit open.
        g.jvk_CancelEdit();
        v->horizontalScrollBar()->setValue(antes.first);
        v->verticalScrollBar()->setValue(antes.second);
        QCoreApplication::processEvents();
        EXPECT_EQ(posicao(), antes);
        EXPECT_TRUE(Toma(grade, e));
        const auto semEdicao = posicao();
        EXPECT_NE(semEdicao, antes) << "the road did not scroll";
        EXPECT_EQ(comEdicao, semEdicao) << "from " << antes.first << "," << antes.second
                                        << ", the edit cell (" << r << "," << c << ")";
        return true;
    }

    // Every edit as the save stored it, read by guardado.
    static void ConfereGuardados(const Escritos& escritos,
                                 const std::function<QString(int, int)>& guardado) {
        for (const auto& [celula, e] : escritos) {
            SCOPED_TRACE(e.caso);
            const QString lido = guardado(celula.first, celula.second);
            if (e.valor)
                EXPECT_EQ(lido.toDouble(), e.texto.toDouble()) << lido.toStdString();
            else
                EXPECT_EQ(lido, e.texto);
        }
    }
};

class AScrollWithAnEditOpenOnASheet : public AScrollWithAnEditOpen,
                                      public testing::WithParamInterface<Tela> {};

TEST_P(AScrollWithAnEditOpenOnASheet, ClosesItAndLeavesTheViewWhereTheScrollPutIt) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    const Tela f = GetParam();
    ASSERT_NO_FATAL_FAILURE(Mostra(f));
    Celvix* g = Grade(f);
    Escritos escritos;
    int casos = 0;
    for (const bool lista : {false, true})
        for (const auto& [p, e] : Estradas()) {
            const std::string caso =
                NomeDa(f) + (lista ? ", a list, " : ", text, ") + NomeDa(e) + " " + NomeDa(p);
            SCOPED_TRACE(caso);
            if (Percorre(
                    *g, w.get(), UltimaLinha(f), p, e, lista, casos + 1,
                    [this, f](int c) { return Valor(f, c); }, escritos, caso))
                ++casos;
            if (HasFatalFailure())
                return;
        }
    EXPECT_GE(casos, 30);
    Faz(3);
    ConfereGuardados(escritos, [this, f](int r, int c) { return Guardado(f, r, c); });
}

INSTANTIATE_TEST_SUITE_P(FMEA, AScrollWithAnEditOpenOnASheet,
                         testing::Values(Tela::Itens, Tela::Resultados, Tela::CustoPessoas,
                                         Tela::CustoOrganizacao),
                         NomeDoTeste);

// The failure-category editor's grid: a caption row, no numbers, text only; Salvar stores the
// categories in the models database.
TEST_F(AScrollWithAnEditOpen, InADialogsGridClosesItAndLeavesTheViewWhereTheScrollPutIt) {
    const QList<mod_FMEA::CategoriaFalha> antes = mod_FMEA::CarregaCategoriasFalhaDefault();
    ASSERT_NO_FATAL_FAILURE(Categorias(40, QStringLiteral("Falha número")));
    ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(4, false));
    {
        frmCadCatFalhasDefault dialogo(w.get());
        ASSERT_NO_FATAL_FAILURE(NaFrente(dialogo));
        Celvix& g = *dialogo.flxCatFalha;
        Escritos escritos;
        int casos = 0;
        for (const auto& [p, e] : Estradas()) {
            const std::string caso = NomeDa(e) + " " + NomeDa(p);
            SCOPED_TRACE(caso);
            if (Percorre(
                    g, &dialogo, g.jvk_Rows() - 1, p, e, false, casos + 1,
                    [](int) { return false; }, escritos, caso))
                ++casos;
            if (HasFatalFailure())
                return;
        }
        EXPECT_GE(casos, 12);
        QHash<int, QString> codigos;
        for (const auto& [celula, escrito] : escritos)
            codigos.insert(celula.first, g.jvk_GetValue(celula.first, 0));
        QTest::mouseClick(dialogo.cmdSalvar, Qt::LeftButton);
        EXPECT_FALSE(dialogo.isVisible()) << "the dialog did not save";
        ConfereGuardados(escritos, [&codigos](int r, int) {
            Recordset rst;
            EXPECT_TRUE(gZuv->Database.OpenRst(
                rst, QStringLiteral("select deca_desc from DefaultCategorias where deca_pkey = ?"),
                {QStringLiteral("fa") + codigos.value(r)}));
            return rst && !rst->eof() ? rst->value(0).toString() : QStringLiteral("(none)");
        });
    }
    EXPECT_TRUE(mod_FMEA::SalvaCategoriasFalhaDefault(antes));
}

} // namespace
