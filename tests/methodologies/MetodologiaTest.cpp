// What the study object and its callers need of the methodology objects.
#include "data/MethodologyFactory.h"
#include "data/cls_Estudo.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "methodologies/haccp/cls_HACCP.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/pha/cls_Pha.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "methodologies/whatif_checklist/cls_WhatIf.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks how methodology objects turn field numbers into keys, read settings of the open study,
// and are placed in a study by the factory. The tests that need stored data first create a study
// file in the fixture's folder and open it, because column keys and settings are read through
// gEstudo. The field-type table and the factory test open no file; the factory test fills a study
// object of its own.
class Metodologia : public zk::test::ZuvFixture {};

// Hazop keys start at 0001, so number and key agree, while the other five start at 00 and run one
// behind: PHA 7 gives esco0106. What-if breaks the run, with 9 giving esco0409 and 10 giving
// esco0408, so a plain offset would fail there.
TEST_F(Metodologia, FieldNumbersGiveTheirFieldTypeKeys) {
    cls_Hazop hazop;
    cls_Pha pha;
    cls_FMEA fmea;
    cls_HACCP haccp;
    cls_WhatIf whatIf;
    cls_CheckList checkList;
    const struct {
        // Held by reference, so each row asks the object declared above and not a copy cut down to
        // the base class.
        const cls_Metodologia& m;
        int numero;
        const char* chave; // empty: out of range
    } cases[] = {
        {hazop, 0, ""},
        {hazop, 1, "esco0001"},
        {hazop, 9, "esco0009"},
        {hazop, 15, "esco0015"},
        {hazop, 16, ""},
        {pha, 0, ""},
        {pha, 1, "esco0100"},
        {pha, 2, "esco0101"},
        {pha, 7, "esco0106"},
        {pha, 14, "esco0113"},
        {pha, 15, ""},
        {fmea, 5, "esco0204"},
        {fmea, 11, "esco0210"},
        {fmea, 18, "esco0217"},
        {fmea, 19, ""},
        {haccp, 9, "esco0308"},
        {haccp, 16, "esco0315"},
        {haccp, 17, ""},
        {whatIf, 6, "esco0405"},
        {whatIf, 8, "esco0407"},
        {whatIf, 9, "esco0409"},
        {whatIf, 10, "esco0408"},
        {whatIf, 11, "esco0410"},
        {whatIf, 13, "esco0412"},
        {whatIf, 14, ""},
        {checkList, 1, "esco0500"},
        {checkList, 8, "esco0507"},
        {checkList, 10, "esco0509"},
        {checkList, 11, ""},
        {checkList, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.m.RetornaPkeyTipoCampo(c.numero), QLatin1String(c.chave))
            << typeid(c.m).name() << " " << c.numero;
}

TEST_F(Metodologia, ColumnKeysComeFromTheOpenStudy) {
    const QString path = folder.file("pha.pha");
    ASSERT_TRUE(gEstudo->CriaArquivo(path, 3));
    gEstudo->AbreArquivoDados(path);
    // Type esco0106 gets two columns, the higher key first. Field 7 must give 102, the lower key,
    // whatever the insert order. Field 2 has a type but no column and 99 has no type; both give an
    // empty key.
    ASSERT_TRUE(gEstudo->Database->sqlExec(
        "insert into EstudoColuna (esco_pkey, esco_tipo_fkey) values "
        "('101', 'esco0100'), ('103', 'esco0106'), ('102', 'esco0106')"));
    cls_Pha pha;
    EXPECT_EQ(pha.RetornaPkeyCampo(1), "101");
    EXPECT_EQ(pha.RetornaPkeyCampo(7), "102");
    EXPECT_EQ(pha.RetornaPkeyCampo(2), "");
    EXPECT_EQ(pha.RetornaPkeyCampo(99), "");
    // Operations a methodology does not offer write nothing.
    cls_CheckList checkList;
    // The starting text would show a write to the output argument even when the call returns
    // false.
    QString risco = "antes";
    EXPECT_FALSE(checkList.RetornaRisco("F1", "S1", risco));
    EXPECT_EQ(risco, "antes");
    EXPECT_FALSE(checkList.CriaGuias());
}

TEST_F(Metodologia, CheckListTellsWhetherTheStudyUsesTheResultsSheet) {
    const QString path = folder.file("lista.chl");
    ASSERT_TRUE(gEstudo->CriaArquivo(path, 7));
    gEstudo->AbreArquivoDados(path);
    cls_CheckList checkList;
    EXPECT_FALSE(checkList.UtilizarResultados());
    // The same object must give the new answer, so the first one may not be kept between calls.
    ASSERT_TRUE(
        gEstudo->Database->sqlExec("update Setting set sett_value = '1' where sett_pkey = '02'"));
    EXPECT_TRUE(checkList.UtilizarResultados());
}

TEST_F(Metodologia, TheFactoryFillsOnlyTheMemberOfTheCode) {
    // A local study starts with its members empty, which gEstudo need not do. Codes 0 and 8 lie
    // just outside the range, and code 2 fills the HAZOP member.
    cls_Estudo estudo;
    EXPECT_FALSE(CreateMethodologyObject(estudo, 0));
    EXPECT_FALSE(CreateMethodologyObject(estudo, 8));
    EXPECT_TRUE(CreateMethodologyObject(estudo, 2));
    EXPECT_TRUE(estudo.Estudo_HAZOP);
    EXPECT_FALSE(estudo.Estudo_PHA || estudo.Estudo_FMEA || estudo.Estudo_HACCP ||
                 estudo.Estudo_WHATIF || estudo.Estudo_CHECKLIST);
    EXPECT_TRUE(CreateMethodologyObject(estudo, 7));
    EXPECT_TRUE(estudo.Estudo_CHECKLIST);
    EXPECT_TRUE(estudo.Estudo_HAZOP); // kept until replaced
}

} // namespace
