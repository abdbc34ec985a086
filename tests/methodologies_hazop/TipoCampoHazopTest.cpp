/*
 * Checks the translation between field-type numbers and their esco keys, and the default widths
 * and hint that belong to a key. One test walks a table of the 15 types; the other tries numbers,
 * keys and a sheet outside it.
 */
#include "methodologies/hazop/TipoCampoHazop.h"

#include <gtest/gtest.h>

namespace {

// The widths are for sheet 1 and sheet 2 in that order, and an empty hint means the type has none.
struct FieldType {
    int number;
    const char* key;
    int widthItems;
    int widthResults;
    const char* hint;
};

// Copied from the field-type, default-width and hint tables of the HAZOP columns.
const FieldType kFieldTypes[] = {
    {1, "esco0001", 400, 400, ""},
    {2, "esco0002", 2000, 1700, ""},
    {3, "esco0003", 2000, 0, "O campo 'Desvio/Perigo' possui guias atreladas"},
    {4, "esco0004", 2000, 0, "O Campo 'Causas' possui guias atreladas"},
    {5, "esco0005", 2000, 0, "O Campo 'Eventos/Conseqüências' possui guias atreladas"},
    {6, "esco0006", 2000, 0, ""},
    {7, "esco0007", 2000, 3500, ""},
    {8, "esco0008", 2000, 0, ""},
    {9, "esco0009", 550, 0, ""},
    {10, "esco0010", 550, 0, ""},
    {11, "esco0011", 550, 0, ""},
    {12, "esco0012", 2000, 0, ""},
    {13, "esco0013", 0, 2000, ""},
    {14, "esco0014", 0, 1200, ""},
    {15, "esco0015", 2000, 0, ""},
};

TEST(HazopFieldType, MapsEveryNumberToItsKeyWidthsAndHint) {
    for (const FieldType& t : kFieldTypes) {
        SCOPED_TRACE(t.key);
        EXPECT_EQ(TipoCampoHazop::Chave(t.number), QString::fromUtf8(t.key));
        // Number to key and key to number are both checked, so the two directions cannot drift
        // apart.
        EXPECT_EQ(TipoCampoHazop::TipoDaChave(QString::fromUtf8(t.key)), t.number);
        EXPECT_EQ(TipoCampoHazop::LarguraPadrao(t.key, 1), t.widthItems);
        EXPECT_EQ(TipoCampoHazop::LarguraPadrao(t.key, 2), t.widthResults);
        EXPECT_EQ(TipoCampoHazop::Dica(t.key), QString::fromUtf8(t.hint));
    }
}

TEST(HazopFieldType, AnswersEmptyOrZeroOutsideTheHazopTypes) {
    for (int n : {0, 16, -1, 100})
        EXPECT_TRUE(TipoCampoHazop::Chave(n).isEmpty()) << n;
    // Malformed keys answer 0 like unknown ones: "esco001" is a digit short and "ESCO0003x" has a
    // character too many.
    for (const char* key : {"esco0000", "esco0016", "esco0100", "esco001", "ESCO0003x", ""})
        EXPECT_EQ(TipoCampoHazop::TipoDaChave(key), 0) << key;
    // A key of another methodology has no hint and the plain text widths; a third sheet has none.
    EXPECT_TRUE(TipoCampoHazop::Dica("esco0103").isEmpty());
    EXPECT_EQ(TipoCampoHazop::LarguraPadrao("esco0103", 1), 2000);
    EXPECT_EQ(TipoCampoHazop::LarguraPadrao("esco0103", 2), 0);
    // This type is 400 wide on sheets 1 and 2, so the 0 comes from the sheet number.
    EXPECT_EQ(TipoCampoHazop::LarguraPadrao("esco0001", 3), 0);
}

} // namespace
