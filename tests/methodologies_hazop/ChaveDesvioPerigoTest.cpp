/*
 * Checks the packing of a previous-revision key, a parameter and a guide word into one fixed-width
 * string, and the way back. The layout goes by position: 12 characters of key, 255 of parameter
 * and 255 of guide word, padded with blanks to 522. MontaChaveDesvio builds the value and
 * SeparaChaveDesvio cuts the two texts out again. Because fields are found by offset alone, a text
 * that does not fit is refused.
 */
#include "methodologies/hazop/mod_HazopPalavraGuia.h"
#include "tests/support/RecordingUiHandler.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_HazopPalavraGuia;

struct RoundTrip {
    const char* name;
    QString key;
    QString parameter;
    QString guideWord;
    QString keptKey; // the first 12 characters of the packed value
};

TEST(DeviationKey, PacksByPositionAndUnpacksTheSameTexts) {
    const QString spaces12(12, ' ');
    // A complete 522-character value given as the key: only its first 12 characters survive, so
    // packing again does not nest the old texts.
    const QString full = QString(12, 'k') + QString(510, 'x');
    const RoundTrip cases[] = {
        {"empty key", "", "Pressão", "Mais", spaces12},
        {"blank key", "   ", "Fluxo", "Nenhum", spaces12},
        {"12-character key", "101010011003", "Nível", "Menos", "101010011003"},
        {"re-packed complete value", full, "Temperatura", "Reverso", QString(12, 'k')},
        {"short key keeps positions", "1010", "Fluxo", "Mais", "1010        "},
        {"empty texts", "101010011003", "", "", "101010011003"},
        {"texts of 255 characters", "", QString(255, 'p'), QString(255, 'g'), spaces12},
        {"texts with apostrophes and inner spaces", "", "Nível d'água", " Parte de ", spaces12},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy is needed because the key is passed by reference and can be changed by the call.
        QString key = c.key;
        const QString packed = MontaChaveDesvio(key, c.parameter, c.guideWord);
        ASSERT_EQ(packed.size(), 522);
        EXPECT_EQ(packed.left(12), c.keptKey);
        EXPECT_EQ(packed.mid(12, 255), c.parameter.leftJustified(255, ' '));
        EXPECT_EQ(packed.right(255), c.guideWord.leftJustified(255, ' '));

        QString parameter, guideWord;
        SeparaChaveDesvio(packed, parameter, guideWord);
        // Unpacking keeps the padding, so callers have to trim. Blanks typed at the end of a text
        // cannot be told from padding, which is why the comparison below trims both sides.
        EXPECT_EQ(parameter.size(), 255);
        EXPECT_EQ(guideWord.size(), 255);
        EXPECT_EQ(parameter.trimmed(), c.parameter.trimmed());
        EXPECT_EQ(guideWord.trimmed(), c.guideWord.trimmed());
    }
}

TEST(DeviationKey, BlankKeyIsReplacedInTheCallersVariable) {
    // A null key counts as blank and the caller's own variable becomes 12 blanks; a key with
    // content is left as it was.
    QString key;
    MontaChaveDesvio(key, "Pressão", "Mais");
    EXPECT_EQ(key, QString(12, ' '));
    QString kept = "101010011003";
    MontaChaveDesvio(kept, "Pressão", "Mais");
    EXPECT_EQ(kept, "101010011003");
}

TEST(DeviationKey, PackedExampleHasTheSpacesCounted) {
    QString key;
    const QString packed = MontaChaveDesvio(key, "Pressão", "Mais");
    // "Pressão" has 7 characters, so 248 blanks fill it to 255; "Mais" has 4 and needs 251.
    EXPECT_EQ(packed,
              QString(12, ' ') + "Pressão" + QString(248, ' ') + "Mais" + QString(251, ' '));
}

TEST(DeviationKey, RefusesATextLongerThan255CharactersWithAMessage) {
    zk::test::RecordingUiHandler ui;
    const struct {
        QString parameter;
        QString guideWord;
    } cases[] = {{QString(256, 'p'), "Mais"}, {"Pressão", QString(256, 'g')}};
    // One character over the limit in either text gives an empty result and a single message, and
    // the caller's key stays unchanged.
    for (const auto& c : cases) {
        ui.clear();
        QString key = "101010011003";
        EXPECT_TRUE(MontaChaveDesvio(key, c.parameter, c.guideWord).isEmpty());
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.lastPrompt().contains("255"));
        EXPECT_EQ(key, "101010011003");
    }
}

TEST(DeviationKey, UnpacksShortValuesAsEmptyFields) {
    const struct {
        QString value;
        QString parameter;
        QString guideWord;
    } cases[] = {
        {"", "", ""},
        {"101010011003", "", ""}, // a plain previous-revision key carries no texts
        {QString(12, ' ') + "Fluxo", "Fluxo", ""},
    };
    for (const auto& c : cases) {
        // Starting from non-empty values shows that the outputs are overwritten even when the
        // packed value ends before their field. In the last case the value stops after "Fluxo", so
        // that text comes back without padding.
        QString parameter = "x", guideWord = "y";
        SeparaChaveDesvio(c.value, parameter, guideWord);
        EXPECT_EQ(parameter, c.parameter) << c.value.toStdString();
        EXPECT_EQ(guideWord, c.guideWord) << c.value.toStdString();
    }
}

} // namespace
