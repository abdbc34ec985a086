#include "data/mod_Model.h"
#include "data/cls_Functions.h"
#include "data/cls_System.h"
#include "tests/data/LocaleGuard.h"

#include <gtest/gtest.h>

#include <ostream>

// Names the locale in the test names gtest prints.
void PrintTo(const QLocale& locale, std::ostream* os) {
    *os << locale.name().toStdString();
}

namespace {

struct CasoNumero {
    QVariant valor;
    const char* esperado;
};

QString Descreve(const QVariant& v) {
    return v.isValid() ? QStringLiteral("%1 <%2>").arg(v.toString(), v.typeName())
                       : QStringLiteral("Null");
}

// Every row must give the same text whatever the locale's decimal separator is.
const std::vector<CasoNumero> kTabelaNumeros = {
    {QStringLiteral("1,5"), "1.5000"},
    {QStringLiteral("1.5"), "1.5000"},
    {QStringLiteral("1.234"), "1.2340"},
    {QStringLiteral("1.234,56"), "1234.5600"},
    {QStringLiteral("1,234.56"), "1234.5600"},
    {QStringLiteral("12,345678"), "12.3456"},
    {QStringLiteral("0,99999"), "0.9999"},
    {QStringLiteral(",5"), "0.5000"},
    {QStringLiteral("5,"), "5.0000"},
    {QStringLiteral("-1,5"), "-1.5000"},
    {QStringLiteral(""), "0.0000"},
    {QStringLiteral("   "), "0.0000"},
    {QVariant(), "0.0000"},
    {QVariant(2.5), "2.5000"},
    {QVariant(7), "7.0000"},
    {QVariant(-0.12345), "-0.1234"},
    {QStringLiteral(" 42 "), "42.0000"},
    {QStringLiteral("12345678901234567,891"), "12345678901234567.8910"},
};

class NumberNormaliserInLocale : public ::testing::TestWithParam<QLocale> {};

TEST_P(NumberNormaliserInLocale, GivesTheTableWithFourDecimals) {
    LocaleGuard locale(GetParam());
    for (const CasoNumero& c : kTabelaNumeros) {
        SCOPED_TRACE(Descreve(c.valor).toStdString());
        const QVariant r = mod_Model::NormalizaNumero(c.valor, 1, 4);
        EXPECT_EQ(r.typeId(), QMetaType::QString);
        EXPECT_EQ(r.toString(), QString::fromUtf8(c.esperado));
    }
}

TEST_P(NumberNormaliserInLocale, GivesTextForAnUnknownReturnKind) {
    LocaleGuard locale(GetParam());
    for (int tipo : {0, 4, -1}) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral("1.234,56"), tipo, 4).toString(),
                  QStringLiteral("1234.5600"));
    }
}

TEST_P(NumberNormaliserInLocale, GivesANumberForReturnKindTwo) {
    LocaleGuard locale(GetParam());
    const QVariant r = mod_Model::NormalizaNumero(QStringLiteral("1.234,56"), 2, 4);
    EXPECT_EQ(r.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(r.toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(mod_Model::NormalizaNumero(QStringLiteral("-0,99999"), 2, 4).toDouble(),
                     -0.9999);
    EXPECT_DOUBLE_EQ(mod_Model::NormalizaNumero(QVariant(), 2, 4).toDouble(), 0.0);
    // A text that is no number has no leading digits.
    EXPECT_DOUBLE_EQ(mod_Model::NormalizaNumero(QStringLiteral("abc"), 2, 4).toDouble(), 0.0);
}

TEST_P(NumberNormaliserInLocale, KeepsOtherNumbersOfDecimals) {
    LocaleGuard locale(GetParam());
    EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral("1,59"), 1, 0).toString(),
              QStringLiteral("1"));
    EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral("1.234,567"), 1, 2).toString(),
              QStringLiteral("1234.56"));
    EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral(""), 1, 2).toString(),
              QStringLiteral("0.00"));
}

TEST_P(NumberNormaliserInLocale, PassesATextThatIsNoNumberAsItCame) {
    LocaleGuard locale(GetParam());
    EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral(" abc "), 1, 4).toString(),
              QStringLiteral("abc"));
    EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral("1; DROP TABLE x"), 1, 4).toString(),
              QStringLiteral("1; DROP TABLE x"));
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberNormaliserInLocale,
                         ::testing::Values(LocaleGuard::Brasil(), LocaleGuard::EstadosUnidos()),
                         [](const ::testing::TestParamInfo<QLocale>& info) {
                             return info.param.decimalPoint() == QStringLiteral(",")
                                        ? std::string("Virgula")
                                        : std::string("Ponto");
                         });

TEST(NumberNormaliser, ReadsSeveralGroupingMarks) {
    {
        LocaleGuard locale(LocaleGuard::Brasil());
        EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral("1.234.567,891"), 1, 4).toString(),
                  QStringLiteral("1234567.8910"));
    }
    {
        LocaleGuard locale(LocaleGuard::EstadosUnidos());
        EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral("1,234,567.891"), 1, 4).toString(),
                  QStringLiteral("1234567.8910"));
    }
}

TEST(NumberNormaliser, GivesTheLocaleStandardFormatForKindThree) {
    {
        LocaleGuard locale(LocaleGuard::Brasil());
        EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral("1234,5"), 3, 4).toString(),
                  QStringLiteral("1.234,50"));
        EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral("-0,999"), 3, 4).toString(),
                  QStringLiteral("-1,00"));
    }
    {
        LocaleGuard locale(LocaleGuard::EstadosUnidos());
        EXPECT_EQ(mod_Model::NormalizaNumero(QStringLiteral("1234,5"), 3, 4).toString(),
                  QStringLiteral("1,234.50"));
    }
}

TEST(NumberNormaliser, AnswersTheSameThroughDbNumber) {
    LocaleGuard locale(LocaleGuard::Brasil());
    const cls_Functions f;
    EXPECT_EQ(f.dbNumber(QStringLiteral("1.234,56"), 1, 4).toString(), QStringLiteral("1234.5600"));
    EXPECT_DOUBLE_EQ(f.dbNumber(QStringLiteral("1.234,56"), 2, 4).toDouble(), 1234.56);
}

TEST(DecimalSeparator, FollowsTheLocale) {
    {
        LocaleGuard locale(LocaleGuard::Brasil());
        EXPECT_EQ(mod_Model::RetornaSeparadorDecimal(), QStringLiteral(","));
        EXPECT_EQ(cls_System().GetFloatPoint(), QStringLiteral(","));
    }
    {
        LocaleGuard locale(LocaleGuard::EstadosUnidos());
        EXPECT_EQ(mod_Model::RetornaSeparadorDecimal(), QStringLiteral("."));
        EXPECT_EQ(cls_System().GetFloatPoint(), QStringLiteral("."));
    }
}

TEST(ZeroPadding, PadsByTheTable) {
    struct Caso {
        const char* sWhat;
        int iLenght;
        int iPosition;
        const char* esperado;
    };
    const Caso casos[] = {
        {"7", 2, 1, "07"}, {" 12 ", 2, 1, "12"}, {"123", 2, 1, "123"}, {"5", 3, 2, "500"},
        {"5", 3, 0, "5"},  {" 5 ", 3, 7, "5"},   {"", 3, 1, "000"},    {" 9", 3, 1, "009"},
    };
    const cls_Functions f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.sWhat) + "/" + std::to_string(c.iLenght) + "/" +
                     std::to_string(c.iPosition));
        EXPECT_EQ(f.zero(QString::fromUtf8(c.sWhat), c.iLenght, c.iPosition),
                  QString::fromUtf8(c.esperado));
    }
}

TEST(ApostropheDoubling, DoublesApostrophesAndTurnsNullIntoEmpty) {
    EXPECT_EQ(mod_Model::TrataAspas(QStringLiteral("d'Ávila's")), QStringLiteral("d''Ávila''s"));
    EXPECT_EQ(mod_Model::TrataAspas(QStringLiteral("''")), QStringLiteral("''''"));
    EXPECT_EQ(mod_Model::TrataAspas(QStringLiteral("sem aspas")), QStringLiteral("sem aspas"));
    EXPECT_EQ(mod_Model::TrataAspas(QVariant()), QString());
}

// The program's own copies beside a file are told by the name of the file they stand for; a
// name the user gave, hidden or not, is told as it is.
TEST(CopyNames, NameTheFileTheyStandForAndLeaveTheUsersNamesAlone) {
    const QString p = QStringLiteral("/estudos/");
    const QString x = p + "x.zuv";
    const QString oculto = p + ".oculto.zuv";
    const struct {
        QString path, esperado;
    } casos[] = {
        {mod_Model::CaminhoNovo(x), x},
        {mod_Model::CaminhoParcial(x), x},
        {mod_Model::CaminhoCompactado(x), x},
        {mod_Model::CaminhoParcial(mod_Model::CaminhoNovo(x)), x},
        {mod_Model::CaminhoNovo(oculto), oculto},
        {x, x},
        {oculto, oculto},
        {p + ".novo", p + ".novo"},
        {p + "x.zuv.novo", p + "x.zuv.novo"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(mod_Model::ArquivoDaCopia(c.path), c.esperado) << c.path.toStdString();
}

} // namespace
