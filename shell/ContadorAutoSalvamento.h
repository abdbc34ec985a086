#pragma once

#include <QString>

#include <optional>

// The auto-save minute counter of the main window: each minute spent with a worksheet or
// results sheet active counts one; when the count reaches the minutes set, the sheet is saved
// and the count starts again from 1.
class ContadorAutoSalvamento {
public:
    // Auto-save on at load, or after a save.
    void Inicia() { contador_ = 1; }
    int Contador() const { return contador_; }

    // One minute passed with the window named sJanelaAtiva active (empty: none). True when the
    // active sheet must be saved now.
    bool Tick(const QString& sJanelaAtiva, const QString& sMinutos);

    // Whole minutes from 1 to 99; nothing for any other text.
    static std::optional<int> Minutos(const QString& sMinutos);

private:
    int contador_ = 0;
};
