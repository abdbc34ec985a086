#include "methodologies/CamposRisco.h"

#include <gtest/gtest.h>

namespace {

// Frequency, severity and risk field numbers per methodology code, as the risk-matrix window
// looks them up.
struct Linha {
    int codigo;
    int frequencia, severidade, risco;
};
const Linha kLinhas[] = {
    {1, 10, 9, 11}, {2, 10, 9, 11}, {3, 7, 8, 9}, {4, 11, 10, 12},
    {5, 9, 10, 11}, {6, 6, 7, 8},   {7, 0, 0, 0}, {0, 0, 0, 0},
};

TEST(RiskFields, EachMethodologyNamesItsFrequencySeverityAndRiskFields) {
    for (const Linha& l : kLinhas) {
        SCOPED_TRACE(l.codigo);
        const CamposRisco c = CamposRiscoDaMetodologia(l.codigo);
        EXPECT_EQ(c.frequencia, l.frequencia);
        EXPECT_EQ(c.severidade, l.severidade);
        EXPECT_EQ(c.risco, l.risco);
    }
}

} // namespace
