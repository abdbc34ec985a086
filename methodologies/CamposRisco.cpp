/*
 * Maps a methodology code to its frequency, severity and risk field numbers through a constant
 * table.
 */
#include "methodologies/CamposRisco.h"

namespace {

struct CamposRiscoDef {
    int estudoAtual;
    CamposRisco campos;
};

// Values follow the member order, frequency first: code 4 has frequency 11, severity 10 and risk
// 12.
constexpr CamposRiscoDef kCamposRisco[] = {
    {1, {10, 9, 11}},  // HAZOP
    {2, {10, 9, 11}},  // HAZOP
    {3, {7, 8, 9}},    // PHA
    {4, {11, 10, 12}}, // FMEA
    {5, {9, 10, 11}},  // HACCP
    {6, {6, 7, 8}},    // WHAT-IF
};

} // namespace

CamposRisco CamposRiscoDaMetodologia(int CodigoMetodologia) {
    for (const CamposRiscoDef& c : kCamposRisco)
        if (c.estudoAtual == CodigoMetodologia)
            return c.campos;
    return {};
}
