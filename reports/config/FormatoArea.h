#pragma once

#include "reports/config/PrintVocabulary.h"

#include <QString>

#include <optional>

// The stored format of one area as the renderers and the format dialog read it.
struct FormatoArea {
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;
    QString foreColor; // decimal BGR text, empty when none
    QString backColor;
    int alinhamento = 0; // AlinhamentoArea, 0 for none

    // The area's format; with no stored row the values above (empty, 0, False). False then.
    static bool Le(const QString& sPkeySecao, PrintVocabulary::AreaImpressao area,
                   FormatoArea& formato);

    // A stored colour as a BGR value: a whole number from 0 to FFFFFF. Blank, negative (a
    // system-colour code) and any other text mean no colour.
    static std::optional<int> Cor(const QString& sCor);
};
