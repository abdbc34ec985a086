/*
 * Drives the face sheet editor through its boxes, toolbar actions and format buttons, and compares
 * what it shows with what lies in the print tables and in the sample window. The helpers walk one
 * ordered list of areas and boxes, so typed, shown and stored texts are lists that compare
 * position by position. A test opens the editor, types a full set of texts, triggers an action and
 * then reads the boxes, the database, the recorded messages or the captured sample. Captures and
 * dialog scripts are set up before the action that opens the dialog.
 */
#include "reports/config/forms/frmPrintConfigureFolhaRosto.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/forms/cls_PrintFolhaRosto.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/frmPrintFormat.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/AmostraVisualizada.h"
#include "tests/reports_config/PrintFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zk::test {
namespace {

using zk::reportprinter::TableRowBox;

const QString kFolhaRosto = QStringLiteral("mtdo000001prin000801");
// 1440 twips to the inch and 2.54 cm to the inch give about 566.93 twips per cm, so a typed 2,5
// becomes about 1417.3.
constexpr double kTwipsPorCm = 1440 / 2.54;

// The face sheet's boxes by area, in the order they load and save.
const std::pair<int, const char*> kCaixas[] = {{54, "txtSeparador"},
                                               {36, "txtTitulo"},
                                               {37, "txtEmpresa"},
                                               {38, "txtPlantaProjeto"},
                                               {39, "txtSetor"},
                                               {40, "txtDocReferencia"},
                                               {47, "txtData"},
                                               {41, "txtEquipeAnalise"},
                                               {42, "txtMembro"},
                                               {43, "txtCargo"},
                                               {44, "txtEmpresaMembro"},
                                               {45, "txtTelefone"},
                                               {46, "txtEmail"},
                                               {49, "txtTamanhoMembro"},
                                               {50, "txtTamanhoCargo"},
                                               {51, "txtTamanhoEmpresaMembro"},
                                               {52, "txtTamanhoTelefone"},
                                               {53, "txtTamanhoEmail"}};

class PrintFolhaRostoEditor : public PrintFixture {
protected:
    // The base set-up has to come first: the section is added to what it prepares.
    void SetUp() override {
        PrintFixture::SetUp();
        Secao(kFolhaRosto, "prin0008", 1);
    }

    // Hands over a visible editor. The section key is set before show(), so the editor knows its
    // section by the time it appears.
    std::unique_ptr<frmPrintConfigureFolhaRosto> Abre() {
        auto frm = std::make_unique<frmPrintConfigureFolhaRosto>();
        frm->psPkeySecao = kFolhaRosto;
        frm->show();
        return frm;
    }

    static QStringList Caixas(const frmPrintConfigureFolhaRosto& frm) {
        QStringList textos;
        for (const auto& [area, nome] : kCaixas)
            textos << frm.Caixa(nome)->text();
        return textos;
    }

    // Captions as "caption 54" …, widths as typed.
    static QStringList Digitados(const QStringList& larguras) {
        QStringList textos;
        // Widths are picked by area - 49: area 49 takes larguras[0] and area 53 takes larguras[4],
        // so the caller must pass five. Captions carry an accent and an apostrophe, which have to
        // survive the trip through SQL.
        for (const auto& [area, nome] : kCaixas)
            textos << (area >= 49 && area <= 53 ? larguras[area - 49]
                                                : QStringLiteral("Título %1 d'Água").arg(area));
        return textos;
    }

    // Expects one text per entry of kCaixas, in that order; a shorter list would be indexed past
    // its end.
    static void Digita(frmPrintConfigureFolhaRosto& frm, const QStringList& textos) {
        int i = 0;
        for (const auto& [area, nome] : kCaixas)
            frm.Caixa(nome)->setText(textos[i++]);
    }

    // Reads through print and not through the editor, so a box that merely kept its text cannot
    // pass for a stored one.
    QStringList Armazenados() {
        QStringList textos;
        for (const auto& [area, nome] : kCaixas)
            textos << print.GetConfigure(kFolhaRosto, area, 1);
        return textos;
    }

    // The record is filled through the reference while the sample is up, so it has to outlive the
    // Visualizar call.
    void Captura(AmostraVisualizada& a) { CapturaAmostra(ui, a); }

    // As a member it is in force before SetUp runs and until the fixture is destroyed, so "2,5" is
    // read with a decimal comma throughout.
    LocaleGuard brasil{LocaleGuard::Brasil()};
};

TEST_F(PrintFolhaRostoEditor, TheEighteenAreasRoundTripAndSalvarKeepsTheEditorOpen) {
    auto frm = Abre();
    EXPECT_EQ(frm->windowTitle(), "Folha de Rosto");
    EXPECT_EQ(Caixas(*frm), QStringList(18, QString()));
    // A new section saved blank stores no rows.
    frm->barra.salvar->trigger();
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(Valor(Estudo(), "select count(*) from print_configure").toInt(), 0);

    // One width of each accepted kind: decimal comma, whole number, blank, decimal point and zero.
    const QStringList textos = Digitados({"2,5", "3", "", "1.5", "0"});
    Digita(*frm, textos);
    frm->barra.salvar->trigger();
    EXPECT_TRUE(frm->isVisible());
    // Widths are kept as typed: "2,5" and "1.5" come back with their own separators, not in one
    // common form.
    EXPECT_EQ(Armazenados(), textos);
    // Area 48 is a format only: no text row.
    EXPECT_EQ(
        Valor(Estudo(), "select count(*) from print_configure where prco_area = '48'").toInt(), 0);
    EXPECT_FALSE(
        Valor(Estudo(), "select prin_retrato from print where prin_pkey = ?", {kFolhaRosto})
            .toBool());

    // The new editor is built before the assignment destroys the old one; its boxes can match only
    // through what was stored.
    frm = Abre();
    EXPECT_EQ(Caixas(*frm), textos);
    // Different widths are typed and then dropped by Fechar, so the stored texts must still be the
    // first set.
    Digita(*frm, Digitados({"9", "9", "9", "9", "9"}));
    frm->barra.fechar->trigger();
    EXPECT_EQ(Armazenados(), textos);
    frm = Abre();
    frm->Caixa("txtTitulo")->setText("outro");
    // Escape is sent to the box being edited, and must close the whole editor without storing
    // "outro".
    QTest::keyClick(frm->Caixa("txtTitulo"), Qt::Key_Escape);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(Armazenados(), textos);
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Puts one bad width at a time among valid ones and checks that the message names its column, that
// the text stays in the box and that neither Salvar nor Visualizar goes ahead.
TEST_F(PrintFolhaRostoEditor, AWidthThatIsNoNonNegativeNumberIsRefusedByName) {
    struct Caso {
        const char* caixa;
        const char* digitado;
        const char* mensagem;
    };
    // "-1" is a number and gets the message on negatives, while "2cm" and "x" get the one on
    // non-numeric values; a leading digit is not enough.
    const Caso casos[] = {
        {"txtTamanhoCargo", "-1",
         "Tamanho de Coluna (Cargo): Não é possível definir valores "
         "negativos."},
        {"txtTamanhoEmail", "2cm",
         "Tamanho de Coluna (E-mail): Não é possível definir valores "
         "que não sejam numéricos."},
        {"txtTamanhoMembro", "x",
         "Tamanho de Coluna (Membro): Não é possível definir valores "
         "que não sejam numéricos."},
    };
    auto frm = Abre();
    for (const Caso& c : casos) {
        // The editor is shared by the cases, so old messages are cleared for the count of one
        // below to mean this case alone.
        ui.clear();
        // Resets every box to a valid text, which also removes the bad width left by the case
        // before.
        Digita(*frm, Digitados({"1", "1", "1", "1", "1"}));
        frm->Caixa(c.caixa)->setText(QString::fromUtf8(c.digitado));
        frm->barra.salvar->trigger();
        ASSERT_EQ(ui.messages.size(), 1) << c.caixa;
        EXPECT_EQ(ui.messages[0].prompt, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(ui.messages[0].style, zk::ui::vbExclamation);
        EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
        EXPECT_TRUE(frm->isVisible());
        EXPECT_EQ(frm->Caixa(c.caixa)->text(), QString::fromUtf8(c.digitado));
        // Nothing at all is stored, the other areas neither; no sample either.
        EXPECT_EQ(Valor(Estudo(), "select count(*) from print_configure").toInt(), 0);
        // The bad width is still in its box, so the sample must be refused too.
        frm->barra.visualizar->trigger();
        EXPECT_TRUE(ui.dialogs.isEmpty());
    }
}

TEST_F(PrintFolhaRostoEditor, SampleRowsSpansAndWidthsAsTheRendererDrawsThem) {
    auto frm = Abre();
    // The third width, for area 51, is left blank on purpose: a blank one must not stop the
    // sample.
    Digita(*frm, Digitados({"2,5", "3", "", "2", "4"}));
    AmostraVisualizada a;
    Captura(a);
    frm->barra.visualizar->trigger();
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(a.orientacao, 1);
    // The title, then 9 rows, the sample member, an empty row and the date.
    ASSERT_EQ(a.linhas.size(), 13);
    // Rows count from 0: the title is 0, the nine rows are 1 to 9, the member is 10, the empty row
    // 11 and the date 12.
    EXPECT_EQ(a.linhas[0], QStringList{"Título 36 d'Água"});
    EXPECT_NEAR(a.larguras[0][0], 14000, 1);
    EXPECT_EQ(a.linhas[1], (QStringList{"Título 37 d'Água", "xxx"}));
    EXPECT_EQ(a.linhas[7], (QStringList{"Título 40 d'Água", "xxx"}));
    // The team's title row, with area 41 as the row heading and areas 42 to 46 as the five member
    // columns.
    EXPECT_EQ(a.linhas[9],
              (QStringList{"Título 41 d'Água", "Título 42 d'Água", "Título 43 d'Água",
                           "Título 44 d'Água", "Título 45 d'Água", "Título 46 d'Água"}));
    EXPECT_EQ(a.linhas[10], (QStringList{"", "xxx", "xxx", "xxx", "xxx", "xxx"}));
    EXPECT_EQ(a.linhas[12], (QStringList{"Título 47 d'Água", "xx/xx/xx"}));
    // Spanned rows: the value over the five team columns.
    ASSERT_EQ(a.larguras[1].size(), 2);
    // The first column has no width box and is 3000 twips whatever is typed. Widths are compared
    // to within 1 twip, which leaves room for rounding.
    EXPECT_NEAR(a.larguras[10][0], 3000, 1);
    EXPECT_NEAR(a.larguras[10][1], 2.5 * kTwipsPorCm, 1);
    EXPECT_NEAR(a.larguras[10][2], 3 * kTwipsPorCm, 1);
    // Column 3 is passed over because its box was blank; its width still counts in the sum below.
    EXPECT_NEAR(a.larguras[10][4], 2 * kTwipsPorCm, 1);
    EXPECT_NEAR(a.larguras[10][5], 4 * kTwipsPorCm, 1);
    // Adds up columns 1 to 5 of the member row, the blank one included. The value cell of a
    // spanned row must be just as wide, or the two kinds of row would not line up.
    double equipe = 0;
    for (int c = 1; c < 6; ++c)
        equipe += a.larguras[10][c];
    EXPECT_NEAR(a.larguras[1][1], equipe, 1);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintFolhaRostoEditor, TooWideInLandscapeWarnsOnceAndStillShowsTheSample) {
    auto frm = Abre();
    // Five columns of 6 cm make 30 cm, about 17008 twips, on top of the 3000 of the first column.
    Digita(*frm, Digitados({"6", "6", "6", "6", "6"}));
    AmostraVisualizada a;
    Captura(a);
    frm->barra.visualizar->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, "Atenção,\rO tamanho das colunas ultrapassou o tamanho da "
                                     "página, alguns dados não serão exibidos.");
    EXPECT_EQ(ui.messages[0].style, zk::ui::vbInformation);
    EXPECT_EQ(a.linhas.size(), 13);
}

TEST_F(PrintFolhaRostoEditor, AFailedSaveStoresNothingAndKeepsTheEditorOpen) {
    auto frm = Abre();
    // This first save must succeed: it creates the rows, and the trigger below fires on updates
    // only.
    const QStringList antes = Digitados({"1", "1", "1", "1", "1"});
    Digita(*frm, antes);
    frm->barra.salvar->trigger();
    // The last area written fails; the 17 before it go back with it.
    ASSERT_TRUE(Estudo().Connection().execScript(
        QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON print_configure WHEN "
                       "new.prco_area = '%1' BEGIN SELECT RAISE(ABORT, 'recusada'); END")
            .arg(print.ReturnNumberArea(53))));
    // Index 1 is area 36, the title, so a caption changes along with the widths and a partly kept
    // save would show in either.
    QStringList depois = Digitados({"2", "2", "2", "2", "2"});
    depois[1] = "Outro título";
    Digita(*frm, depois);
    frm->barra.salvar->trigger();
    // One error for the whole save, not one for each area.
    EXPECT_EQ(erros, QList<int>{-5});
    EXPECT_TRUE(frm->isVisible());
    // The new texts stay in the boxes for another try while storage still holds the old ones.
    EXPECT_EQ(Caixas(*frm), depois);
    EXPECT_EQ(Armazenados(), antes);
    // The trigger is still in place, and Visualizar opens no window at all. The item editor
    // differs here: it shows its window without a sample.
    frm->barra.visualizar->trigger();
    EXPECT_TRUE(ui.dialogs.isEmpty());
}

TEST_F(PrintFolhaRostoEditor, FormatButtonsOpenTheirAreasWithEveryTool) {
    auto frm = Abre();
    // Button numbers do not follow the areas: SSCommand12 opens 47 and SSCommand11 opens 48, the
    // area without a text box. The width areas 49 to 53 have no button in this table.
    const std::pair<const char*, int> botoes[] = {
        {"ssSeparador", 54}, {"SSCommand1", 36}, {"SSCommand2", 37},  {"SSCommand3", 38},
        {"SSCommand4", 39},  {"SSCommand5", 40}, {"SSCommand12", 47}, {"SSCommand6", 41},
        {"SSCommand7", 42},  {"SSCommand8", 43}, {"SSCommand10", 44}, {"SSCommand13", 45},
        {"SSCommand14", 46}, {"SSCommand11", 48}};
    for (const auto& [botao, area] : botoes) {
        // Both start at values that fail the checks, so a click that opens no dialog cannot pass.
        int psecao = -1;
        bool todas = false;
        // Queued before the click, as the dialog is answered while click() is still running. It
        // reads the form's state and returns Rejected, so no format is accepted.
        ui.dialogScripts.push_back([&](QDialog& d) {
            // The cast to a reference throws std::bad_cast if another kind of dialog opens.
            auto& f = dynamic_cast<frmPrintFormat&>(d);
            psecao = f.psecao;
            todas = f.btnFonte->isEnabled() && f.btnAlinhamento->isEnabled() &&
                    f.btnCorDeFundo->isEnabled();
            return int(QDialog::Rejected);
        });
        ASSERT_NE(frm->Botao(botao), nullptr) << botao;
        frm->Botao(botao)->click();
        EXPECT_EQ(psecao, area) << botao;
        EXPECT_TRUE(todas) << botao;
    }
}

} // namespace
} // namespace zk::test
