/*
 * Checks how cls_Print stores section texts, fonts, logo sizes, margins and orientation in the
 * study database. Most tests save through the class, read back through it and also query the table
 * directly, so a save and a load that share the same mistake do not hide it. Refused saves are
 * checked for what they leave behind as well as for their result. Two sections seeded by SetUp, a
 * cover and a results section, carry the area rows used by the tests.
 */
#include "platform/db/Connection.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/PrintFixture.h"

namespace zk::test {
namespace {

// Template key mtdo000101, section type prin0001 and sequence 01. An area's row key adds two more
// digits to this.
const QString kCapaStore = QStringLiteral("mtdo000101prin000101");
const QString kResultadosStore = QStringLiteral("mtdo000101prin000501");

// The outputs of GetFontConfigure, with the values the caller set before.
struct Formato {
    // The four styles start as 0101, the opposite of the 1010 saved in the colour test, so a read
    // that left them alone would be noticed.
    QString nome = "x", cor, fundo;
    double tamanho = 0;
    bool negrito = false, italico = true, riscado = false, sublinhado = true;
    int alinhamento = 0;

    // The fields are passed by reference and overwritten in place. A false result means the area
    // has no format, and the fields then keep their earlier values.
    bool Le(cls_Print& print, const QString& secao, int area) {
        return print.GetFontConfigure(secao, area, nome, tamanho, negrito, italico, riscado,
                                      sublinhado, cor, fundo, alinhamento);
    }
    // Name, size, the four styles as 1 and 0, colours and alignment.
    QString Texto() const {
        // QString::number ignores the locale, so a size of 10.5 is written with a point under any
        // setting.
        return QStringList{nome,
                           QString::number(tamanho),
                           QString::number(negrito) + QString::number(italico) +
                               QString::number(riscado) + QString::number(sublinhado),
                           cor,
                           fundo,
                           QString::number(alinhamento)}
            .join(u'|');
    }
};

class PrintStore : public PrintFixture {
protected:
    // The sections must exist first, because an area row is refused when its section is absent.
    void SetUp() override {
        PrintFixture::SetUp();
        Secao(kCapaStore, "prin0001", 1);
        Secao(kResultadosStore, "prin0005", 2);
    }

    QVariant Retrato(const QString& secao) {
        return Valor(Estudo(), "select prin_retrato from print where prin_pkey = ?", {secao});
    }
};

TEST_F(PrintStore, SetConfigureSavesTextsAndOrientation) {
    // The steps run in order on one database, so the blank in step four meets the "Título" saved
    // in step two. That is why it leaves an emptied row, while the blank in step one leaves none.
    struct Passo {
        const char* nome;
        QString secao;
        int area;
        QString texto;
        bool retrato;
        QString lido;      // GetConfigure afterwards
        const char* linha; // prco_conf|prco_value of the area, "" for no row
    } passos[] = {
        {"blank never creates a row", kCapaStore, 1, "   ", false, "", ""},
        {"a text", kCapaStore, 1, "Título", false, "Título", "Text|Título"},
        {"apostrophes and untrimmed", kCapaStore, 2, " D'Ávila 'x' ", false, " D'Ávila 'x' ",
         "Text| D'Ávila 'x' "},
        {"blank over a text empties it", kCapaStore, 1, "  ", false, "", "Text|"},
        {"results in portrait", kResultadosStore, 29, "Descrição", true, "Descrição",
         "Text|Descrição"},
        {"results in landscape", kResultadosStore, 29, "Outra", false, "Outra", "Text|Outra"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        EXPECT_TRUE(print.SetConfigure(p.secao, p.area, 1, p.texto, p.retrato));
        EXPECT_EQ(print.GetConfigure(p.secao, p.area, 1), p.lido);
        // The row key is the section key followed by the area's two-digit code.
        const QStringList linhas = Linhas(
            Estudo(), "select prco_conf, prco_value from print_configure where prco_pkey = ?",
            {p.secao + print.ReturnNumberArea(p.area)});
        EXPECT_EQ(linhas.join(u'/'), QString::fromUtf8(p.linha));
        // The orientation belongs to the section and is saved with each call, even in the first
        // step, which creates no text row.
        EXPECT_EQ(Retrato(p.secao).toBool(), p.retrato);
    }
    // Area 29 is stored as code 04: callers use one numbering across all sections, while the table
    // holds the code within the section.
    EXPECT_EQ(Valor(Estudo(), "select prco_area from print_configure where prco_pkey = ?",
                    {kResultadosStore + "04"})
                  .toString(),
              "04");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintStore, SetConfigureFailsWholeAndInsideAnOuterTransaction) {
    // An area of a section the study does not have: the area row is refused, so the section
    // update is undone with it.
    EXPECT_FALSE(print.SetConfigure("mtdo000101prin000301", 9, 1, "Índice", false));
    // The failure is reported once to the user, and the count of zero below shows that no area row
    // remains.
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_FALSE(Valor(Estudo(), "select count(*) from print_configure").toBool());

    // A save nested in the caller's transaction goes when the caller rolls back.
    ASSERT_TRUE(Estudo().SetTransation(1));
    EXPECT_TRUE(print.SetConfigure(kResultadosStore, 29, 1, "Dentro", true));
    EXPECT_EQ(print.GetConfigure(kResultadosStore, 29, 1), "Dentro");
    ASSERT_TRUE(Estudo().SetTransation(3));
    EXPECT_EQ(print.GetConfigure(kResultadosStore, 29, 1), "");
    // The second round starts from a saved text. Rolling back must restore "Fora" and landscape,
    // not merely remove "Dentro" and portrait.
    ASSERT_TRUE(print.SetConfigure(kResultadosStore, 29, 1, "Fora", false));
    ASSERT_TRUE(Estudo().SetTransation(1));
    EXPECT_TRUE(print.SetConfigure(kResultadosStore, 29, 1, "Dentro", true));
    ASSERT_TRUE(Estudo().SetTransation(3));
    EXPECT_EQ(print.GetConfigure(kResultadosStore, 29, 1), "Fora");
    EXPECT_FALSE(Retrato(kResultadosStore).toBool());
    // A depth other than zero would mean that a nested save left its transaction open.
    EXPECT_EQ(Estudo().Connection().transactionDepth(), 0);

    // No area, no row.
    EXPECT_FALSE(print.SetConfigure(kCapaStore, 19, 1, "x", false));
    EXPECT_EQ(print.GetConfigure(kCapaStore, 19, 1), "");
}

TEST_F(PrintStore, OnlyTheTextConfigurationIsRead) {
    // With 2 as the third argument the text is stored under an empty prco_conf. GetConfigure with
    // 1 looks for the text entry and must not return it.
    EXPECT_TRUE(print.SetConfigure(kCapaStore, 3, 2, "sem nome", false));
    EXPECT_EQ(Valor(Estudo(), "select prco_conf from print_configure").toString(), "");
    EXPECT_EQ(print.GetConfigure(kCapaStore, 3, 1), "");
}

TEST_F(PrintStore, SetFontConfigureNormalisesColoursInTheCallersVariables) {
    // A blank text colour becomes 0 and a blank background 16777215. The value -1 is turned into 0
    // for the text but kept for the background, and ordinary numbers pass through unchanged.
    struct Case {
        QString cor, fundo;
        const char* corGravada;
        const char* fundoGravado;
    } cases[] = {
        {"", "", "0", "16777215"},
        {"   ", "  ", "0", "16777215"},
        {"-1", "-1", "0", "-1"},
        {"255", "65535", "255", "65535"},
    };
    for (const Case& c : cases) {
        // Copies are needed because SetFontConfigure writes the normalised colours back into its
        // arguments.
        QString cor = c.cor, fundo = c.fundo;
        ASSERT_TRUE(print.SetFontConfigure(kCapaStore, 1, "Arial", 10.5, true, false, true, false,
                                           cor, fundo, 11));
        EXPECT_EQ(cor, c.corGravada);
        EXPECT_EQ(fundo, c.fundoGravado);

        Formato lido;
        ASSERT_TRUE(lido.Le(print, kCapaStore, 1));
        // For the first case this reads Arial|10.5|1010|0|16777215|11.
        EXPECT_EQ(lido.Texto(),
                  QStringLiteral("Arial|10.5|1010|%1|%2|11").arg(c.corGravada, c.fundoGravado));
    }
    // Four saves to the same area leave one row, so a new format replaces the old one.
    EXPECT_EQ(Valor(Estudo(), "select count(*) from print_configureFont").toInt(), 1);
}

TEST_F(PrintStore, FormatOfAnAreaWithoutTextCarriesNoText) {
    QString cor, fundo;
    ASSERT_TRUE(print.SetFontConfigure(kCapaStore, 2, "Arial", 12, false, false, false, false, cor,
                                       fundo, 2));
    // Saving only a format still creates the area row, with text and configuration name null.
    // GetConfigure then returns an empty string, as it does for an area with no row.
    EXPECT_EQ(Linhas(Estudo(), "select prco_pkey, prco_prin_fkey, prco_area, prco_conf, "
                               "prco_value from print_configure"),
              QStringList{kCapaStore + "02|" + kCapaStore + "|02|<null>|<null>"});
    EXPECT_EQ(print.GetConfigure(kCapaStore, 2, 1), "");

    // An area without a format leaves the caller's values as they were.
    Formato anterior{"Times New Roman", "1", "2", 11, true, true, true, true, 5};
    Formato lido = anterior;
    EXPECT_FALSE(lido.Le(print, kCapaStore, 3));
    EXPECT_EQ(lido.Texto(), anterior.Texto());
}

TEST_F(PrintStore, FailedFormatInsertKeepsTheOldFormat) {
    QString cor = "255", fundo = "0";
    ASSERT_TRUE(print.SetFontConfigure(kCapaStore, 1, "Arial", 10, false, false, false, false, cor,
                                       fundo, 2));
    // The trigger refuses only the font name "Recusada", so the failure comes from the insert
    // itself and not from earlier checks in the call.
    ASSERT_TRUE(Estudo().Connection().execScript(
        "CREATE TRIGGER recusa BEFORE INSERT ON print_configureFont "
        "WHEN NEW.prcf_FontName = 'Recusada' BEGIN SELECT RAISE(ABORT, 'recusada'); END"));

    EXPECT_FALSE(print.SetFontConfigure(kCapaStore, 1, "Recusada", 20, true, true, true, true, cor,
                                        fundo, 12));
    EXPECT_EQ(ui.messages.size(), 1);
    // Name, size and colour must all be the first save's. If the old row were removed without
    // being restored, this list would be empty.
    EXPECT_EQ(Linhas(Estudo(), "select prcf_FontName, prcf_FontSize, prcf_FontColor from "
                               "print_configureFont"),
              QStringList{"Arial|10|255"});
}

TEST_F(PrintStore, LogoSizesReadByTypeWithNullAsZero) {
    // Only the type 2 logo gets a row, with a null width, which separates a stored null from a
    // size that was never stored.
    Exec(Estudo(), "INSERT INTO Print_ConfigureLogotipo (prcl_pkey, prcl_prte_fkey, "
                   "prcl_tipo_fkey, prcl_Largura, prcl_Altura) VALUES "
                   "('mtdo000101prcl0002', 'mtdo000101', 'prcl0002', NULL, 1.5)");
    struct Case {
        int tipo;
        double largura, altura;
    } cases[] = {
        {2, 0, 1.5},
        {1, 7, 8}, // no stored size: the caller's values stay
        {3, 7, 8},
    };
    for (const Case& c : cases) {
        // Set again for each case, because GetSizeLogo writes into them: type 2 turns 7 and 8 into
        // 0 and 1.5, while types 1 and 3 leave both alone.
        double largura = 7, altura = 8;
        print.GetSizeLogo(c.tipo, largura, altura);
        EXPECT_DOUBLE_EQ(largura, c.largura) << c.tipo;
        EXPECT_DOUBLE_EQ(altura, c.altura) << c.tipo;
    }
}

TEST_F(PrintStore, MarginsKeepBlankAndReadBackInTheLocale) {
    // The typed comma counts as a decimal separator in both locales: "2,5" is stored as 2.5 under
    // the United States setting too, and only the text read back differs, "2.5" instead of "2,5".
    struct Case {
        QLocale locale;
        const char* digitado;
        QVariant gravado;
        const char* lido;
    } cases[] = {
        {LocaleGuard::Brasil(), "2,5", 2.5, "2,5"},
        {LocaleGuard::Brasil(), "", QVariant(), ""},
        {LocaleGuard::Brasil(), "   ", QVariant(), ""},
        {LocaleGuard::Brasil(), "3", 3.0, "3"},
        {LocaleGuard::EstadosUnidos(), "2,5", 2.5, "2.5"},
        {LocaleGuard::EstadosUnidos(), "1.75", 1.75, "1.75"},
        {LocaleGuard::EstadosUnidos(), "", QVariant(), ""},
    };
    for (const Case& c : cases) {
        // Switches the locale for this case only; the earlier one returns when the guard goes out
        // of scope at the end of the pass.
        LocaleGuard guard(c.locale);
        for (int margem = 1; margem <= 4; ++margem) {
            SCOPED_TRACE(std::string(c.digitado) + " margin " + std::to_string(margem));
            print.SetMargin(margem, c.digitado);
            const QVariant gravado = Valor(Estudo(),
                                           "select prcp_tamanho from Print_ConfigurePagina where "
                                           "prcp_tipo_fkey = ?",
                                           {QStringLiteral("prcp000%1").arg(margem)});
            // An invalid value stands for a blank margin. The row itself stays, as the key list
            // after the loop shows even though the last case saves blanks.
            EXPECT_EQ(gravado.isValid(), c.gravado.isValid());
            if (c.gravado.isValid())
                EXPECT_DOUBLE_EQ(gravado.toDouble(), c.gravado.toDouble());
            EXPECT_EQ(print.GetMargin(margem), c.lido);
        }
    }
    // The study has no template row: keys are the codes alone, one row per margin.
    EXPECT_EQ(Linhas(Estudo(), "select prcp_pkey, prcp_prte_fkey from Print_ConfigurePagina "
                               "order by prcp_pkey"),
              (QStringList{"prcp0001|", "prcp0002|", "prcp0003|", "prcp0004|"}));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintStore, MarginKeysTakeTheStudysTemplateAndRefuseText) {
    Exec(Estudo(), "INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, "
                   "prte_desc) VALUES ('mtdo000101', 'mtdo0001', '01', 'Modelo')");
    // With a template row in the study, the margin key becomes the template key plus the margin
    // code, mtdo000101prcp0003.
    print.SetMargin(3, "1,2");
    // Input that is not a number is refused with error -1000. The row below still holds 1.2, and
    // the print table still has its rows.
    print.SetMargin(3, "dois'; drop table print; --");
    EXPECT_EQ(erros, QList<int>{-1000});
    EXPECT_EQ(Linhas(Estudo(), "select prcp_pkey, prcp_prte_fkey, prcp_tipo_fkey, prcp_tamanho "
                               "from Print_ConfigurePagina"),
              QStringList{"mtdo000101prcp0003|mtdo000101|prcp0003|1.2"});
    EXPECT_TRUE(Valor(Estudo(), "select count(*) from print").toBool());
    // Margins run from 1 to 4, and another number reads as blank instead of failing.
    EXPECT_EQ(print.GetMargin(5), "");
}

TEST_F(PrintStore, SectionOrientationComesFromTheSectionRow) {
    // Only the results section is switched to landscape. The result is 1 for portrait and 2 for
    // landscape, and the cover must not change with its neighbour.
    Exec(Estudo(), "UPDATE print SET prin_retrato = 0 WHERE prin_pkey = ?", {kResultadosStore});
    EXPECT_EQ(print.GetSectionOrientation(kCapaStore), 1);
    EXPECT_EQ(print.GetSectionOrientation(kResultadosStore), 2);
}

} // namespace
} // namespace zk::test
