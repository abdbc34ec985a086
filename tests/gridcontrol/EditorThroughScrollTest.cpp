// A scroll by the user with an edit open closes the edit and leaves the view where the scroll put
// it, exactly as the same scroll with no edit open: a wheel notch both ways over the cells, the
// captions and the numbers, a click on a scroll bar's arrow or groove, its thumb dragged, with a
// text or a list editor, from the first, a middle and the last scroll position. The edit cell is
// one the scroll carries out of sight, and it keeps what was typed or chosen; text of several
// lines grows its row as the scroll commits it, and the view still stays.
#include "CelvixWideFixture.h"
#include "tests/support/EstradasDeRolagem.h"

#include <string>
#include <vector>

namespace {

using namespace zk::test;

enum class EditorAberto { Texto, TextoQueCresce, Lista };

struct CasoDeRolagem {
    EstradaDeRolagem estrada;
    zk::test::Posicao posicao;
    EditorAberto editor;
};

std::string NomeDoCaso(const testing::TestParamInfo<CasoDeRolagem>& info) {
    static const char* const vias[] = {"AWheelNotch", "AnArrow", "APage", "TheThumb"};
    static const char* const partes[] = {"OverTheCaptions", "OverTheNumbers", "OverTheCorner",
                                         "OverTheCells"};
    static const char* const sentidos[] = {"Up", "Down", "Left", "Right"};
    static const char* const posicoes[] = {"FromTheFirst", "FromAMiddle", "FromTheLast"};
    const CasoDeRolagem& k = info.param;
    const EstradaDeRolagem& e = k.estrada;
    return std::string(vias[int(e.via)]) + sentidos[int(e.sentido)] +
           (e.via == Rolagem::Roda ? partes[int(e.parte)] : "") + posicoes[int(k.posicao)] +
           "Position" +
           (k.editor == EditorAberto::Texto            ? "Text"
            : k.editor == EditorAberto::TextoQueCresce ? "GrowingText"
                                                       : "List");
}

// Every road that moves the view from each position, both ways from a middle one.
std::vector<CasoDeRolagem> CasosDeRolagem() {
    using zk::test::Posicao;
    std::vector<CasoDeRolagem> casos;
    for (const Posicao p : {Posicao::Primeira, Posicao::Meio, Posicao::Ultima})
        for (const Sentido s : {Sentido::Cima, Sentido::Baixo, Sentido::Esquerda, Sentido::Direita})
            if (Rola(p, s))
                for (const EditorAberto e :
                     {EditorAberto::Texto, EditorAberto::TextoQueCresce, EditorAberto::Lista})
                    for (const EstradaDeRolagem& estrada : EstradasPara(s))
                        casos.push_back({estrada, p, e});
    return casos;
}

// The wide grid with lists in the even columns from 6 on and text in the odd ones.
class CelvixEditorThroughScroll : public CelvixWideFixture,
                                  public testing::WithParamInterface<CasoDeRolagem> {
protected:
    void SetUp() override {
        CelvixWideFixture::SetUp();
        listasNasColunasPares();
        QCoreApplication::processEvents();
    }
};

TEST_P(CelvixEditorThroughScroll, ClosesAndTheViewStaysWhereTheScrollPutIt) {
    const CasoDeRolagem k = GetParam();
    if (k.editor == EditorAberto::TextoQueCresce) {
        // Rows sized to their texts, as the sheets' are.
        grid->setJvk_AutoSize(true);
        QCoreApplication::processEvents();
    }
    Posiciona(cells(), k.posicao);
    const auto [r, c] = CelulaQueSai(*grid,
                                     k.editor == EditorAberto::Lista ? CelvixLib::Control_ComboBox
                                                                     : CelvixLib::Control_TextBox,
                                     k.estrada.sentido, flex().Rows() - 1);
    ASSERT_GE(r, 1);
    ASSERT_GE(c, 1);
    goTo(r, c);
    QString escrito;
    const int altura = flex().RowHeight(r);
    if (k.editor != EditorAberto::Lista) {
        QTest::keyClicks(gridView(), QStringLiteral("x"));
        ASSERT_TRUE(textEditor()->isVisible());
        escrito = QStringLiteral("xyz");
        // Words enough to wrap on several lines in any column.
        if (k.editor == EditorAberto::TextoQueCresce)
            escrito += QStringLiteral(" valvula de nivel").repeated(12);
        QTest::keyClicks(textEditor(), escrito.mid(1));
    } else {
        QTest::keyClick(gridView(), Qt::Key_Return);
        ASSERT_TRUE(listEditor()->isVisible());
        QTest::keyClick(listEditor(), Qt::Key_Down);
        QTest::keyClick(listEditor(), Qt::Key_Down);
        escrito = listEditor()->currentText();
        ASSERT_FALSE(escrito.isEmpty());
    }
    QCoreApplication::processEvents();
    const auto antes = position();

    ASSERT_TRUE(Toma(flex(), k.estrada)) << "no such part";

    const auto comEdicao = position();
    EXPECT_FALSE(grid->IsEditing()) << "the editor stayed open";
    EXPECT_EQ(grid->jvk_GetValue(qint16(r), qint16(c)), escrito);
    EXPECT_EQ(current(), std::make_pair(r, c));
    if (k.editor == EditorAberto::TextoQueCresce)
        EXPECT_GT(flex().RowHeight(r), altura) << "the commit did not grow the row";

    // The same scroll from the same place with no edit open, over the rows as they were.
    grid->jvk_CancelEdit();
    flex().setRowHeight(r, altura);
    cells()->horizontalScrollBar()->setValue(antes.first);
    cells()->verticalScrollBar()->setValue(antes.second);
    goTo(r, c);
    QCoreApplication::processEvents();
    ASSERT_EQ(position(), antes);
    ASSERT_TRUE(Toma(flex(), k.estrada));
    const auto semEdicao = position();
    ASSERT_NE(semEdicao, antes) << "the road did not scroll";
    EXPECT_EQ(comEdicao, semEdicao) << "from " << antes.first << "," << antes.second
                                    << ", the edit cell (" << r << "," << c << ")";
}

INSTANTIATE_TEST_SUITE_P(Celvix, CelvixEditorThroughScroll, testing::ValuesIn(CasosDeRolagem()),
                         NomeDoCaso);

} // namespace
