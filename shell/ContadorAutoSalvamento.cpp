/*
 * Counts minutes towards the next auto-save, one call of Tick per minute.
 */
#include "shell/ContadorAutoSalvamento.h"

std::optional<int> ContadorAutoSalvamento::Minutos(const QString& sMinutos) {
    bool ok = false;
    const int minutos = sMinutos.trimmed().toInt(&ok);
    if (!ok || minutos < 1 || minutos > 99)
        return std::nullopt;
    return minutos;
}

// With "3" set and the count at 1, two ticks raise it to 3 and the third returns true. Another
// active window or an invalid setting leaves the count as it is.
bool ContadorAutoSalvamento::Tick(const QString& sJanelaAtiva, const QString& sMinutos) {
    if (sJanelaAtiva != QStringLiteral("frmCadItens") &&
        sJanelaAtiva != QStringLiteral("frmResultados"))
        return false;
    const auto minutos = Minutos(sMinutos);
    if (!minutos)
        return false;
    // Minutes lowered below the count save at once instead of never.
    if (contador_ >= *minutos) {
        contador_ = 1;
        return true;
    }
    ++contador_;
    return false;
}
