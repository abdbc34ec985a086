/*
 * Checks the choice of the program's locale and types into the people cost sheet with key events.
 * Two plain tests cover the locale, one through QLocale and one through the environment variables.
 * The CustoDigitado tests insert one analysis, open its sheet through the frmCusto window, type
 * into the grid's cells and then compare three places: the text the grid shows, the sheet's own
 * data and the row saved in the models database.
 */
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/ui/ProgramLocale.h"
#include "shell/cls_Zuv.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "tests/data/LocaleGuard.h"
#include "tests/support/TecladoAbnt2.h"
#include "tests/support/ZuvFixture.h"
#include "tests/team_cost/TextoVisto.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <optional>

namespace {

using zk::test::Composicao;

TEST(ProgramLocale, ACOrPosixMachineSpeaksBrazilianPortugueseAndAnyOtherKeepsItsOwn) {
    LocaleGuard volta(QLocale::c());
    zk::ui::useProgramLocaleWhenUnset(); // as the program's start does
    // The machine running the test decides which branch applies: a C system locale must turn into
    // pt_BR, while with another one the C default set above has to stay as it was.
    if (QLocale::system().language() == QLocale::C) {
        EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
        EXPECT_EQ(Visto(QLocale().toCurrencyString(3601.5, QString(), 2)),
                  QStringLiteral("R$ 3.601,50"));
        EXPECT_EQ(QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat),
                  QStringLiteral("14/12/2026"));
    } else {
        EXPECT_EQ(QLocale().name(), QLocale::c().name());
    }
}

// What the process tells Qt's system locale, for each way a machine can be left.
TEST(ProgramLocale, ACOrPosixProcessIsGivenBrazilianPortugueseBeforeQtReadsIt) {
    // Each row holds LC_ALL and LANG before the call, then both after it. A non-empty LC_ALL
    // outranks LANG, so {"C", "de_DE.UTF-8"} has LC_ALL replaced and LANG left alone, and
    // {"fr_FR.UTF-8", "C"} stays whole because its LANG decides nothing.
    const struct {
        const char* todas;
        const char* lang;
        const char* todasDepois;
        const char* langDepois;
    } casos[] = {
        {"", "", "", "pt_BR.UTF-8"},
        {"", "C", "", "pt_BR.UTF-8"},
        {"", "C.UTF-8", "", "pt_BR.UTF-8"},
        {"", "POSIX", "", "pt_BR.UTF-8"},
        {"C", "de_DE.UTF-8", "pt_BR.UTF-8", "de_DE.UTF-8"},
        {"", "de_DE.UTF-8", "", "de_DE.UTF-8"},
        {"fr_FR.UTF-8", "C", "fr_FR.UTF-8", "C"},
    };
    const QByteArray todas = qgetenv("LC_ALL");
    const QByteArray lang = qgetenv("LANG");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.todas) + "|" + c.lang);
        qputenv("LC_ALL", c.todas);
        qputenv("LANG", c.lang);
        zk::ui::useProgramProcessLocaleWhenUnset();
        EXPECT_EQ(qgetenv("LC_ALL"), c.todasDepois);
        EXPECT_EQ(qgetenv("LANG"), c.langDepois);
    }
    // Later tests share this process and its environment. The loop uses EXPECT, which carries on
    // after a failure, so these two lines are still reached.
    qputenv("LC_ALL", todas);
    qputenv("LANG", lang);
}

// A people cost sheet on the screen, typed into with real keys.
class CustoDigitado : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        // Comes first because the insert below needs gZuv and its open database.
        ZuvFixture::SetUp();
        // The program's own language, as its start gives a C machine.
        guard.emplace(LocaleGuard::Brasil());
        ASSERT_TRUE(gZuv->Database.sqlExec("INSERT INTO Custos VALUES ('0001','A','x','')"));
    }
    void TearDown() override {
        if (frmCustoPlanilha* p = frmCustoPlanilha::Aberta(QStringLiteral("frmCustoPessoas")))
            p->Descarta();
        // A deleteLater otherwise waits for an event loop. Running it here destroys the widgets
        // while gZuv and gEstudo still exist, since the base TearDown resets them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZuvFixture::TearDown();
    }

    // Goes through the analyses window as a user would: first analysis, people option, configure
    // button. The sheet is then looked up by its form name; null means it did not open, and
    // callers assert on that.
    frmCustoPlanilha* Abre() {
        auto* janela = new frmCusto;
        janela->cboAnalises->setCurrentIndex(0);
        janela->optCustoPessoas->setChecked(true);
        QTest::mouseClick(janela->findChild<QPushButton*>("cmdConfigurar"), Qt::LeftButton);
        frmCustoPlanilha* folha = frmCustoPlanilha::Aberta(QStringLiteral("frmCustoPessoas"));
        if (!folha)
            return nullptr;
        folha->resize(1200, 500);
        folha->show();
        // Digita sends its Tab to the application's focus widget, and there is one only while a
        // window of the program is active.
        QApplication::setActiveWindow(folha->window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(folha->window()));
        return folha;
    }

    // Types into a closed cell and commits with Tab.
    static void Digita(frmCustoPlanilha& folha, int row, int col, const QString& texto,
                       Composicao modo) {
        CelvixLib::FlexGrid* grade = folha.flxItem->jvk_oFlexGrid;
        grade->setCol(col);
        grade->setRow(row);
        grade->view()->setFocus();
        zk::test::DigitaAbnt2(texto, modo);
        // The focus widget is asked for at this point, not before the typing, because typing opens
        // an editor that takes the focus from the grid's view.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Optional so that it can be built within SetUp, after the base's part; it lasts until the
    // fixture is destroyed, past TearDown.
    std::optional<LocaleGuard> guard;
};

TEST_F(CustoDigitado, TypedDaysAndDailyCostGiveTheTotalAndTheSheetKeepsThemAcrossASave) {
    frmCustoPlanilha* folha = Abre();
    ASSERT_NE(folha, nullptr);
    ASSERT_TRUE(folha->AddRow(true));
    // Collects the code of each key press the grid reports from here on, so the phrase has to be
    // checked before the next cell is typed.
    QList<int> codigos;
    QObject::connect(folha->flxItem, &CelvixLib::Celvix::jvkKeyPress, folha->flxItem,
                     [&](qint16&, qint16&, qint16& k) { codigos << k; });
    const QString frase = zk::test::FraseAbnt2();
    Digita(*folha, 1, 1, frase, Composicao::MetodoEntrada);
    // Digita ends with a Tab, so the last code recorded is not part of the phrase.
    EXPECT_EQ(codigos.mid(0, codigos.size() - 1),
              zk::test::CodigosEsperadosAbnt2(frase, Composicao::MetodoEntrada));
    Digita(*folha, 1, 2, "3", Composicao::Teclas);
    Digita(*folha, 1, 3, "1200,50", Composicao::Teclas);
    CelvixLib::Celvix* flx = folha->flxItem;
    EXPECT_EQ(flx->jvk_GetValue(1, 1), frase);
    EXPECT_EQ(flx->jvk_GetValue(1, 3), "1200,50");
    // 3 days at 1200,50 give 3601,50. No other cost is typed, so the row's total in column 13 and
    // the Sub-Total in the row below show the same amount.
    EXPECT_EQ(Visto(flx->jvk_GetValue(1, 4)), "R$ 3.601,50");
    EXPECT_EQ(Visto(flx->jvk_GetValue(1, 13)), "R$ 3.601,50");
    EXPECT_EQ(Visto(flx->jvk_GetValue(2, 13)), "R$ 3.601,50") << "the Sub-Total";
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(folha->Planilha().PodeVoltar());

    ASSERT_TRUE(folha->SalvaCusto());
    EXPECT_EQ(gZuv->Database.GetField("cupe_desc", "custos_pessoas", {}).toUtf8(), frase.toUtf8());
    EXPECT_EQ(gZuv->Database.GetField("count(*)", "custos_pessoas",
                                      "cupe_Custo = 1200.5 and cupe_Periodo = 3"),
              "1");
    // The closed sheet has to be gone before Abre runs again, so that the second one is built anew
    // and its texts come from the database.
    folha->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    folha = Abre();
    ASSERT_NE(folha, nullptr);
    flx = folha->flxItem;
    EXPECT_EQ(flx->jvk_GetValue(1, 1), frase);
    EXPECT_EQ(flx->jvk_GetValue(1, 2), "3");
    // The typed text kept its last zero; a loaded amount is written from the stored number 1200.5
    // and has none.
    EXPECT_EQ(flx->jvk_GetValue(1, 3), "1200,5");
    EXPECT_EQ(Visto(flx->jvk_GetValue(1, 4)), "R$ 3.601,50");
    EXPECT_EQ(Visto(flx->jvk_GetValue(2, 13)), "R$ 3.601,50");
}

// Refused as a non-number is: the editor stays open on what was typed, Esc gives the cell its
// text back, and the sheet never took the amount.
TEST_F(CustoDigitado, AnAmountTooLongForItsColumnIsRefusedAsANonNumberIs) {
    frmCustoPlanilha* folha = Abre();
    ASSERT_NE(folha, nullptr);
    ASSERT_TRUE(folha->AddRow(true));
    Digita(*folha, 1, 2, "3", Composicao::Teclas);
    Digita(*folha, 1, 3, "1200,50", Composicao::Teclas);
    CelvixLib::Celvix* flx = folha->flxItem;
    // One text is no number, the other is a number with too many digits; both must end the same
    // way.
    for (const char* texto : {"abc", "99999999999999999"}) {
        SCOPED_TRACE(texto);
        Digita(*folha, 1, 3, texto, Composicao::Teclas);
        EXPECT_TRUE(flx->IsEditing()) << "the editor stays open";
        // Read while the editor is still open: the sheet's data must hold the old amount before
        // Esc is pressed, not just after it.
        EXPECT_EQ(folha->Planilha().Texto(1, 3), "1200,50");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(flx->IsEditing());
        EXPECT_EQ(flx->jvk_GetValue(1, 3), "1200,50");
        EXPECT_EQ(Visto(flx->jvk_GetValue(2, 13)), "R$ 3.601,50") << "the Sub-Total";
    }
    EXPECT_TRUE(ui.messages.isEmpty());
    ASSERT_TRUE(folha->SalvaCusto());
    // The save stores the amount accepted before the two refusals.
    EXPECT_EQ(gZuv->Database.GetField("count(*)", "custos_pessoas", "cupe_Custo = 1200.5"), "1");
}

} // namespace
