// A cell's text holding characters that look like others: non-breaking spaces (Inserir
// Símbolo's code 160, or typed), a tab and line breaks, which the cells keep as CR LF. The
// editor opened on the cell by a click, its text cut and pasted back (by the keys or by Editar's
// Recortar and Colar) or a word of it replaced by Substituir, then closed by Right at the end of
// its text, a click on another cell, a wheel notch or the save itself: the save stores the text
// byte for byte, left as it was or with a letter typed at its end. FMEA's items and results
// sheets and the organisation cost sheet.
#include "shell/EscritaPlanilha.h"
#include "tests/commands/FolhasRolaveis.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/EstradasDeRolagem.h"
#include "tests/support/TextoVisivel.h"

#include "platform/ui/TextoDigitado.h"
#include "shell/frmFindReplace.h"

#include <QPlainTextEdit>

namespace {

using namespace zk;
using namespace zk::test;

enum class Fecho { Direita, Clique, Roda, Salvar };

// What is done in the open editor before it closes.
enum class Acao { Nada, RecortaEColaPelasTeclas, RecortaEColaPeloMenu, Substitui };

struct EstradaDaEdicao {
    Acao acao;
    Fecho via;
    const char* nome;
};

const EstradaDaEdicao kEstradasDaEdicao[] = {
    {Acao::Nada, Fecho::Direita, "closed by Right at the end of the text"},
    {Acao::Nada, Fecho::Clique, "closed by a click on the cell below"},
    {Acao::Nada, Fecho::Roda, "closed by a wheel notch down over the cells"},
    {Acao::Nada, Fecho::Salvar, "closed by the save"},
    {Acao::RecortaEColaPelasTeclas, Fecho::Salvar, "all cut by Ctrl+X and pasted by Ctrl+V"},
    {Acao::RecortaEColaPeloMenu, Fecho::Clique, "all cut by Recortar and pasted by Colar"},
    {Acao::Substitui, Fecho::Salvar, "a word replaced by Substituir"},
};

const QString kTexto = QStringLiteral("\u00A0Válvula\u00A0A\tfechada\r\nlinha\u00A02\r\nfim\u00A0");
// Substituir's word and what it puts in its place.
const QString kDe = QStringLiteral("fechada");
const QString kPor = QStringLiteral("aberta");

class ACellsTextThroughAnEdit : public FolhasRolaveis, public testing::WithParamInterface<Tela> {
protected:
    // Substituir remembers its texts for the next dialog.
    void TearDown() override {
        frmFindReplace::SetTextFind({});
        frmFindReplace::SetTextReplace({});
        FolhasRolaveis::TearDown();
    }
    // The middle of cell (r, c) in the view's viewport.
    static QPoint Centro(const QTableView* v, int r, int c) {
        return {v->columnViewportPosition(c) + v->columnWidth(c) / 2,
                v->rowViewportPosition(r) + v->rowHeight(r) / 2};
    }
};

TEST_P(ACellsTextThroughAnEdit, StandsInTheFileByteForByte) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    const Tela f = GetParam();
    ASSERT_NO_FATAL_FAILURE(Mostra(f));
    Celvix* g = Grade(f);
    QTableView* v = g->jvk_oFlexGrid->view();
    int c = g->jvk_FixedCols();
    while (c < g->jvk_Cols() && !(Editavel(f, c, false) && !Valor(f, c)))
        ++c;
    ASSERT_LT(c, g->jvk_Cols()) << "no text column";
    const int r = 1;
    for (const EstradaDaEdicao& estrada : kEstradasDaEdicao)
        for (const bool digita : {false, true}) {
            SCOPED_TRACE(testing::Message() << NomeDa(f) << ", " << estrada.nome
                                            << (digita ? ", x typed at the end" : ""));
            if (g->IsEditing())
                TeclaNaFila(g->window(), Qt::Key_Escape);
            // The cell holds the text, as Inserir Símbolo writes, and the file holds it.
            g->jvk_GoTo(r, c);
            {
                EscritaPlanilha escrita(*g, r, c);
                ASSERT_TRUE(escrita.Escreve(r, c, kTexto));
            }
            Faz(3);
            ASSERT_EQ(Visivel(Guardado(f, r, c)), Visivel(kTexto))
                << "the text never reached the file";

            Posiciona(v, Posicao::Primeira);
            CliqueRapido(v->viewport(), Centro(v, r, c));
            QCoreApplication::processEvents();
            if (!g->IsEditing())
                TeclaNaFila(g->window(), Qt::Key_Return);
            ASSERT_TRUE(g->jvk_oTextBox->isVisible()) << "no editor opened";
            if (digita) {
                TeclaNaFila(g->window(), Qt::Key_End, Qt::ControlModifier);
                DigitaNaFila(g->window(), QStringLiteral("x"));
            }
            QPlainTextEdit* caixa = g->jvk_oTextBox;
            switch (estrada.acao) {
            case Acao::Nada:
                break;
            case Acao::RecortaEColaPelasTeclas:
                caixa->selectAll();
                TeclaNaFila(g->window(), Qt::Key_X, Qt::ControlModifier);
                ASSERT_TRUE(caixa->isVisible() && zk::ui::TextoDe(*caixa->document()).isEmpty())
                    << "nothing cut";
                TeclaNaFila(g->window(), Qt::Key_V, Qt::ControlModifier);
                break;
            case Acao::RecortaEColaPeloMenu:
                caixa->selectAll();
                Faz(20);
                ASSERT_TRUE(caixa->isVisible() && zk::ui::TextoDe(*caixa->document()).isEmpty())
                    << "nothing cut";
                Faz(22);
                break;
            case Acao::Substitui:
                Substitui(kDe, kPor, true);
                // The dialog hands activation back to the main window, as the user's own
                // click on it would; the next round opens it on the sheet again.
                w->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
                break;
            }
            switch (estrada.via) {
            case Fecho::Direita:
                TeclaNaFila(g->window(), Qt::Key_End, Qt::ControlModifier);
                TeclaNaFila(g->window(), Qt::Key_Right);
                break;
            case Fecho::Clique:
                CliqueRapido(v->viewport(), Centro(v, r + 1, c));
                break;
            case Fecho::Roda:
                EXPECT_TRUE(zk::test::Toma(*g->jvk_oFlexGrid,
                                           {Rolagem::Roda, Parte::Celulas, Sentido::Baixo}));
                break;
            case Fecho::Salvar:
                break;
            }
            QCoreApplication::processEvents();
            Faz(3);
            QString esperado = digita ? kTexto + QLatin1Char('x') : kTexto;
            // Substituir acts on the items and results sheets only.
            if (estrada.acao == Acao::Substitui && !Custo(f))
                esperado.replace(kDe, kPor);
            EXPECT_EQ(Visivel(g->jvk_GetValue(r, c)), Visivel(esperado)) << "the cell";
            EXPECT_EQ(Visivel(Guardado(f, r, c)), Visivel(esperado)) << "the file";
        }
}

INSTANTIATE_TEST_SUITE_P(FMEA, ACellsTextThroughAnEdit,
                         testing::Values(Tela::Itens, Tela::Resultados, Tela::CustoOrganizacao),
                         NomeDoTeste);

} // namespace
