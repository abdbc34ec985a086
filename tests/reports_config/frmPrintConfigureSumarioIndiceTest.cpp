/*
 * Runs the same tests over two editors of section texts, the summary's and the index's, which
 * share the base type frmPrintConfigureTextosSecao. Casos describes each editor as data, and the
 * parameterised fixture builds it through cria and reaches its boxes and buttons by name.
 * Digitados makes the texts, Digita puts them in the boxes and Armazenados reads them back from
 * the database, all in the order of caixas so that the lists can be compared directly. One more
 * test, outside the parameters, checks the index's sample page.
 */
#include "platform/reportprinter/ReportPrinter.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/frmPrintConfigureIndice.h"
#include "reports/config/forms/frmPrintConfigureSumario.h"
#include "reports/config/forms/frmPrintFormat.h"
#include "tests/reports_config/PrintFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace zk::test {
namespace {

using zk::reportprinter::ReportDocument;
using zk::reportprinter::TableRowBox;
using zk::reportprinter::TextBox;

// Both sections belong to the template "mtdo000101" and differ in their type, "prin0002" and
// "prin0003".
const QString kSumario = QStringLiteral("mtdo000101prin000201");
const QString kIndiceSumario = QStringLiteral("mtdo000101prin000301");

// One editor as the print dialog opens it: its section type and key, caption, boxes by area in
// the order they are saved, and its font buttons with their areas.
struct CasoEditor {
    // Also used as the suffix of the test names, which allow only letters, digits and underscores,
    // so it has no accent.
    const char* nome;
    const char* tipo;
    QString secao;
    const char* titulo;
    // The order matters: the failed save test takes the last area here as the last one written.
    std::vector<std::pair<int, const char*>> caixas;
    std::vector<std::pair<const char*, int>> botoes;
    // Whether the format window offers alignment when opened from this editor.
    bool alinhamento;
    // A factory and not an editor: a case can then be copied into the test parameters, and each
    // opening gets a new window.
    std::function<std::unique_ptr<frmPrintConfigureTextosSecao>()> cria;
};

// The case by its editor's name in the test list.
void PrintTo(const CasoEditor& c, std::ostream* os) {
    *os << c.nome;
}

// There are more buttons than boxes, five for two in the summary and nine for eight in the index,
// because some areas have a format but no text to type. Area 13 is in neither list of the index.
const std::vector<CasoEditor>& Casos() {
    static const std::vector<CasoEditor> casos = {
        {"Sumario",
         "prin0002",
         kSumario,
         "Sumário",
         {{4, "txtTitulo"}, {6, "txtData"}},
         {{"SSCommand4", 4},
          {"cmdConfigureTitulo", 5},
          {"SSCommand1", 6},
          {"SSCommand2", 7},
          {"SSCommand3", 8}},
         true,
         [] { return std::make_unique<frmPrintConfigureSumario>(); }},
        {"Indice",
         "prin0003",
         kIndiceSumario,
         "Configuração do Índice",
         {{9, "txtTitulo"},
          {10, "txtCapitulo"},
          {11, "txtPagina"},
          {12, "txtAnexos"},
          {14, "txtRevisoes"},
          {15, "txtRevisao"},
          {16, "txtDescricao"},
          {17, "txtData"}},
         {{"SSCommand4", 9},
          {"SSCommand5", 10},
          {"SSCommand6", 11},
          {"SSCommand7", 12},
          {"SSCommand8", 14},
          {"SSCommand9", 15},
          {"SSCommand10", 16},
          {"SSCommand11", 17},
          {"SSCommand1", 18}},
         false,
         [] { return std::make_unique<frmPrintConfigureIndice>(); }},
    };
    return casos;
}

// Every text of the page: paragraphs and table cells, line by line.
QStringList TextosPagina(const ReportDocument& vp, int pagina) {
    QStringList textos;
    // Items that are neither text nor table rows are passed over. A text of several lines adds one
    // entry for each line, so contains and count compare whole lines.
    for (const auto& item : vp.page(pagina).items) {
        if (const auto* t = std::get_if<TextBox>(&item))
            textos << t->lines;
        else if (const auto* row = std::get_if<TableRowBox>(&item))
            for (const TextBox& c : row->cells)
                textos << c.lines;
    }
    return textos;
}

class SecaoTextosEditor : public PrintFixture, public ::testing::WithParamInterface<CasoEditor> {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        // Both sections exist in each test, whichever editor the parameter names.
        Secao(kSumario, "prin0002", 1);
        Secao(kIndiceSumario, "prin0003", 2);
    }

    std::unique_ptr<frmPrintConfigureTextosSecao> Abre() {
        auto frm = GetParam().cria();
        frm->psPkeySecao = GetParam().secao;
        frm->show();
        return frm;
    }

    static QStringList Caixas(const frmPrintConfigureTextosSecao& frm) {
        QStringList textos;
        // Only the name is needed here; the area is unpacked with it because the pair holds both.
        for (const auto& [area, nome] : GetParam().caixas)
            textos << frm.Caixa(nome)->text();
        return textos;
    }

    QStringList Armazenados() {
        QStringList textos;
        for (const auto& [area, nome] : GetParam().caixas)
            textos << print.GetConfigure(GetParam().secao, area, 1);
        return textos;
    }

    // Counts rows and not texts, which tells an area stored empty from one never stored.
    int LinhasArea() {
        return Valor(Estudo(), "select count(*) from print_configure where prco_prin_fkey = ?",
                     {GetParam().secao})
            .toInt();
    }

    // Distinct texts for the boxes, accents and an apostrophe among them.
    static QStringList Digitados(const char* marca) {
        // For the summary and the mark "a" this gives "a 4 d'Água" and "a 6 d'Água". The area
        // makes each box's text different, so two boxes swapped on saving would be noticed, and
        // the mark tells one round of typing from another.
        QStringList textos;
        for (const auto& [area, nome] : GetParam().caixas)
            textos << QStringLiteral("%1 %2 d'Água").arg(QString::fromLatin1(marca)).arg(area);
        return textos;
    }

    // Texts and boxes are paired by position, so the list needs at least as many entries as the
    // case has boxes.
    static void Digita(frmPrintConfigureTextosSecao& frm, const QStringList& textos) {
        int i = 0;
        for (const auto& [area, nome] : GetParam().caixas)
            frm.Caixa(nome)->setText(textos[i++]);
    }
};

TEST_P(SecaoTextosEditor, LoadsAndSavesEveryAreaAndDiscardsOnFecharAndEsc) {
    auto frm = Abre();
    // One side is a std::string, so the names are compared by content and not by address.
    EXPECT_EQ(frm->objectName(), GetParam().nome == std::string("Sumario")
                                     ? "frmPrintConfigureSumario"
                                     : "frmPrintConfigureIndice");
    EXPECT_EQ(frm->windowTitle(), QString::fromUtf8(GetParam().titulo));
    // One empty string for each box of the case.
    const QStringList vazios(qsizetype(GetParam().caixas.size()), QString());
    EXPECT_EQ(Caixas(*frm), vazios);

    // Blank boxes store no new rows.
    frm->barra.salvar->trigger();
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    EXPECT_EQ(LinhasArea(), 0);

    frm = Abre();
    Digita(*frm, Digitados("a"));
    frm->barra.salvar->trigger();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(Armazenados(), Digitados("a"));
    // One row for each box; the areas that only have a font button get none from this save.
    EXPECT_EQ(LinhasArea(), int(GetParam().caixas.size()));
    EXPECT_FALSE(
        Valor(Estudo(), "select prin_retrato from print where prin_pkey = ?", {GetParam().secao})
            .toBool());

    frm = Abre();
    EXPECT_EQ(Caixas(*frm), Digitados("a"));
    Digita(*frm, Digitados("b"));
    frm->barra.fechar->trigger();
    // "Fechar" rejects the dialog, so the texts marked "b" are lost and those marked "a" stay
    // stored.
    EXPECT_EQ(frm->result(), QDialog::Rejected);
    EXPECT_EQ(Armazenados(), Digitados("a"));

    frm = Abre();
    Digita(*frm, Digitados("c"));
    // The key goes to the first box, so it has to reach the dialog from a child widget.
    QTest::keyClick(frm->Caixa(GetParam().caixas.front().second), Qt::Key_Escape);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(Armazenados(), Digitados("a"));

    // An emptied box empties its text and keeps its row.
    frm = Abre();
    Digita(*frm, vazios);
    frm->barra.salvar->trigger();
    EXPECT_EQ(Armazenados(), vazios);
    EXPECT_EQ(LinhasArea(), int(GetParam().caixas.size()));
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_P(SecaoTextosEditor, FontButtonsOpenTheFormatOfTheirAreaWithTheEditorsTools) {
    auto frm = Abre();
    for (const auto& [botao, area] : GetParam().botoes) {
        int psecao = -1;
        // The font and background flags start opposite to what is expected, so a script that never
        // ran could not pass for a good result.
        bool fonte = false, alinhamento = true, fundo = true;
        ui.dialogScripts.push_back([&](QDialog& d) {
            auto& f = dynamic_cast<frmPrintFormat&>(d);
            psecao = f.psecao;
            fonte = f.btnFonte->isEnabled();
            alinhamento = f.btnAlinhamento->isEnabled();
            fundo = f.btnCorDeFundo->isEnabled();
            // The format window must get the section key as well as the area, since the same area
            // number can exist in other sections.
            EXPECT_EQ(f.psPkeySecao, GetParam().secao);
            return int(QDialog::Rejected);
        });
        QPushButton* cmd = frm->Botao(botao);
        ASSERT_NE(cmd, nullptr) << botao;
        EXPECT_TRUE(cmd->isVisible()) << botao;
        cmd->click();
        EXPECT_EQ(psecao, area) << botao;
        EXPECT_TRUE(fonte) << botao;
        // Alignment is the one tool that differs between the editors: on for the summary, off for
        // the index. Font is on and background off for both.
        EXPECT_EQ(alinhamento, GetParam().alinhamento) << botao;
        EXPECT_FALSE(fundo) << botao;
    }
    // Area 13's button exists for the layout only: nobody reaches it.
    if (QPushButton* oculto = frm->Botao("cmdConfigureTitulo");
        oculto && GetParam().tipo == std::string("prin0003"))
        EXPECT_FALSE(oculto->isVisible());
}

TEST_P(SecaoTextosEditor, AFailedSaveStoresNothingAndKeepsTheEditorOpen) {
    auto frm = Abre();
    Digita(*frm, Digitados("a"));
    // This first save creates the rows, so the next one updates them and meets the trigger, which
    // does not act on inserts.
    frm->barra.salvar->trigger();
    // The last area's write fails: the ones before it go back with it.
    const int ultima = GetParam().caixas.back().first;
    // Only the update of the last area is refused, 6 for the summary and 17 for the index, written
    // the way ReturnNumberArea formats it. The areas before it are written first and must then be
    // rolled back.
    ASSERT_TRUE(Estudo().Connection().execScript(
        QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON print_configure WHEN "
                       "new.prco_area = '%1' BEGIN SELECT RAISE(ABORT, 'recusada'); END")
            .arg(print.ReturnNumberArea(ultima))));
    frm = Abre();
    Digita(*frm, Digitados("b"));
    frm->barra.salvar->trigger();
    EXPECT_TRUE(frm->isVisible());
    // The boxes keep what was typed, so the user can try again without losing it.
    EXPECT_EQ(Caixas(*frm), Digitados("b"));
    EXPECT_EQ(Armazenados(), Digitados("a"));
    EXPECT_EQ(erros, QList<int>{-5});

    // "Visualizar" shows no sample of texts it could not store.
    frm->barra.visualizar->trigger();
    // The preview saves before it shows anything, so a failed save stops it before the window
    // opens.
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_EQ(Armazenados(), Digitados("a"));
}

TEST_P(SecaoTextosEditor, VisualizarStoresTheTextsEvenWhenTheEditorIsThenClosed) {
    auto frm = Abre();
    Digita(*frm, Digitados("v"));
    QStringList pagina;
    // The texts are copied out while the view is open, because its document is not to be used once
    // the window is gone.
    ui.dialogScripts.push_back([&](QDialog& d) {
        pagina = TextosPagina(*dynamic_cast<frmPrintConfigureAnexosView&>(d).vs, 1);
        return int(QDialog::Rejected);
    });
    frm->barra.visualizar->trigger();
    // The preview saves without closing the editor, and "Fechar" afterwards takes nothing back.
    EXPECT_TRUE(frm->isVisible());
    frm->barra.fechar->trigger();
    EXPECT_EQ(Armazenados(), Digitados("v"));
    EXPECT_EQ(ui.dialogs, QStringList{"frmPrintConfigureAnexosView"});
    // The sample is the section's renderer reading what was just stored.
    EXPECT_TRUE(pagina.contains(Digitados("v").first())) << pagina.join('|').toStdString();
}

// The last argument names the instances, giving the suffixes Sumario and Indice instead of
// numbers.
INSTANTIATE_TEST_SUITE_P(SumarioEIndice, SecaoTextosEditor, ::testing::ValuesIn(Casos()),
                         [](const auto& info) { return std::string(info.param.nome); });

// A fixture without parameters, since the sample page tested here belongs to the index alone.
class IndiceEditor : public PrintFixture {};

TEST_F(IndiceEditor, SampleHasPage99InBothBlocksAndARevisionTableWithoutRows) {
    Secao(kIndiceSumario, "prin0003", 1);
    // A real revision is stored so that its absence from the sample means something: without it
    // the table would have no rows in any case.
    Exec(Estudo(), "INSERT INTO Revisao (revi_pkey, revi_sequen, revi_descri, revi_fechado) "
                   "VALUES ('101', '101', 'Emissão inicial', 0)");
    frmPrintConfigureIndice frm;
    frm.psPkeySecao = kIndiceSumario;
    frm.show();
    frm.txtAnexos->setText("Anexos");
    frm.txtRevisoes->setText("Controle de Revisões");
    frm.txtRevisao->setText("Rev");
    QStringList pagina;
    ui.dialogScripts.push_back([&](QDialog& d) {
        pagina = TextosPagina(*dynamic_cast<frmPrintConfigureAnexosView&>(d).vs, 1);
        return int(QDialog::Rejected);
    });
    frm.barra.visualizar->trigger();
    // One placeholder line and one page number "99" for each of the two blocks. A line counts only
    // if it equals the text in full.
    EXPECT_EQ(pagina.count("xxxxxxxxxxxx"), 2) << pagina.join('|').toStdString();
    EXPECT_EQ(pagina.count("99"), 2);
    EXPECT_TRUE(pagina.contains("Controle de Revisões"));
    EXPECT_TRUE(pagina.contains("Rev"));
    EXPECT_FALSE(pagina.contains("Emissão inicial"));
    EXPECT_FALSE(pagina.contains("-0-"));
}

} // namespace
} // namespace zk::test
