// Callers reach the methodology of a code through the study object's member of that code.
#include "data/MethodologyFactory.h"
#include "data/cls_Estudo.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "methodologies/haccp/cls_HACCP.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/pha/cls_Pha.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "methodologies/whatif_checklist/cls_WhatIf.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

namespace {

class MetodologiaDespacho : public zk::test::ZuvFixture {};

TEST_F(MetodologiaDespacho, EachCodeReachesTheMemberOfItsMethodology) {
    for (int codigo = 1; codigo <= 7; ++codigo)
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, codigo)) << codigo;
    const struct {
        int codigo;
        cls_Metodologia* objeto;
    } cases[] = {
        {0, nullptr},
        {1, gEstudo->Estudo_HAZOP.get()},
        {2, gEstudo->Estudo_HAZOP.get()},
        {3, gEstudo->Estudo_PHA.get()},
        {4, gEstudo->Estudo_FMEA.get()},
        {5, gEstudo->Estudo_HACCP.get()},
        {6, gEstudo->Estudo_WHATIF.get()},
        {7, gEstudo->Estudo_CHECKLIST.get()},
        {8, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MetodologiaDoCodigo(c.codigo), c.objeto) << c.codigo;

    // The open study's code picks its member, whatever the other members still hold.
    EXPECT_EQ(MetodologiaAtual(), nullptr);
    gEstudo->SetEstudoAtual(3);
    EXPECT_EQ(MetodologiaAtual(), gEstudo->Estudo_PHA.get());
    gEstudo->SetEstudoAtual(2);
    EXPECT_EQ(MetodologiaAtual(), gEstudo->Estudo_HAZOP.get());
    // A new object replaces the one the member held.
    ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 1));
    EXPECT_EQ(MetodologiaAtual(), gEstudo->Estudo_HAZOP.get());
}

} // namespace
