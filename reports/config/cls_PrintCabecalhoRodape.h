#pragma once

#include "reports/config/PrintVocabulary.h"

#include <QString>

#include <array>

// The six header and footer slots of the open study's report: positions "01" to "06" (header
// left, middle, right, footer left, middle, right), each a ConteudoCabecalhoRodape code.
class cls_PrintCabecalhoRodape {
public:
    using Slots = std::array<QString, PrintVocabulary::kPosicoes>;

    // The content number stored for each slot (every row, whatever its template, read in
    // position order); 0 for a slot without a row or with a code that is none.
    std::array<int, PrintVocabulary::kPosicoes> CarregaInformacoesCabecalhoRodape();

    // Replaces every slot row by the six codes, whole or not at all, under the open study's
    // template key, which also becomes the current template key.
    bool SalvaCabecalhoRodape(const Slots& codigos);
};
