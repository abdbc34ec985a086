#pragma once

#include <QString>

#include <array>

// The columns each methodology shows only on the results sheet (hidden on the items worksheet):
// their field numbers and the field-type keys the methodology object gives for them. Whole-item
// copy and paste skip them, and the printed-columns editor reads the same table.
struct CamposResultadoDef {
    int estudoAtual;
    std::array<int, 2> campos;
    std::array<const char*, 2> tipos;
};

// The row of a methodology code (EstudoAtual); null for none.
const CamposResultadoDef* CamposResultado(int estudoAtual);
// Whether sTipoCampo is a results-only field type of the methodology.
bool TipoSomenteResultado(int estudoAtual, const QString& sTipoCampo);
