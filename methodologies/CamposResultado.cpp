/*
 * Holds the table of results-only columns for each methodology code and answers two lookups on it.
 * CamposResultado finds the row of a code, and TipoSomenteResultado uses that row to test a field
 * type.
 */
#include "methodologies/CamposResultado.h"

namespace {

constexpr CamposResultadoDef kCampos[] = {
    {1, {13, 14}, {"esco0013", "esco0014"}}, // HAZOP
    {2, {13, 14}, {"esco0013", "esco0014"}}, // HAZOP
    {3, {10, 11}, {"esco0109", "esco0110"}}, // PHA
    {4, {16, 17}, {"esco0215", "esco0216"}}, // FMEA
    {5, {14, 15}, {"esco0313", "esco0314"}}, // HACCP
    {6, {11, 12}, {"esco0410", "esco0411"}}, // WHAT-IF
    {7, {8, 9}, {"esco0507", "esco0508"}},   // CHECK-LIST
};

} // namespace

// The pointer refers to the constant table, so it stays valid for the whole run and is not the
// caller's to free.
const CamposResultadoDef* CamposResultado(int estudoAtual) {
    for (const CamposResultadoDef& c : kCampos)
        if (c.estudoAtual == estudoAtual)
            return &c;
    return nullptr;
}

// Blanks around the type and letter case are ignored: " ESCO0013 " is True for code 1 and False
// for code 3. An unknown code gives False.
bool TipoSomenteResultado(int estudoAtual, const QString& sTipoCampo) {
    const CamposResultadoDef* def = CamposResultado(estudoAtual);
    if (!def)
        return false;
    const QString tipo = sTipoCampo.trimmed();
    for (const char* t : def->tipos)
        if (tipo.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
