/*
 * Loads the stored format of one area through cls_Print and turns stored colour text into a
 * number.
 */
#include "reports/config/FormatoArea.h"

#include "data/CStr.h"
#include "reports/config/cls_Print.h"

bool FormatoArea::Le(const QString& sPkeySecao, PrintVocabulary::AreaImpressao area,
                     FormatoArea& f) {
    // Clears what a reused f holds from an earlier area, so the defaults stand when no row is
    // found.
    f = FormatoArea();
    cls_Print print;
    return print.GetFontConfigure(sPkeySecao, area, f.fontName, f.fontSize, f.bold, f.italic,
                                  f.strikethrough, f.underline, f.foreColor, f.backColor,
                                  f.alinhamento);
}

std::optional<int> FormatoArea::Cor(const QString& sCor) {
    bool ok = false;
    const qlonglong valor = TrimEspacos(sCor).toLongLong(&ok);
    // The highest accepted text is "16777215"; the number keeps its BGR order, so "255" is red.
    if (!ok || valor < 0 || valor > 0xFFFFFF)
        return std::nullopt;
    return int(valor);
}
