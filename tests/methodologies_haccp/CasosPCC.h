#pragma once

#include <vector>

namespace zk::test {

// One run of the critical-control-point decision: the user's answers in order ("S" Sim, "N"
// Não, "M" measures typed and confirmed, "m" measures dialog cancelled, "C" Cancelar, "X" the
// close box), whether the decision ends with a result, that result, whether the measures
// came back changed, and how many times the measures dialog opened.
struct CasoPCC {
    const char* respostas;
    bool bConcluiu;
    bool bPCC;
    bool bMedidasNovas;
    int iMedidas;
};

inline const std::vector<CasoPCC>& CasosPCC() {
    static const std::vector<CasoPCC> casos = {
        {"N", true, false, false, 0},      {"SSS", true, true, false, 0},
        {"SNMNN", true, true, true, 1},    {"SNMS", true, true, true, 1},
        {"SNmSS", true, true, false, 1},   {"SNmNmSNS", true, false, false, 2},
        {"SSNS", true, false, false, 0},   {"SSNN", true, true, false, 0},
        {"C", false, false, false, 0},     {"X", false, false, false, 0},
        {"SC", false, false, false, 0},    {"SSC", false, false, false, 0},
        {"SSNC", false, false, false, 0},  {"SNMC", false, false, false, 1},
        {"SNMNX", false, false, false, 1},
    };
    return casos;
}

} // namespace zk::test
