#pragma once

#include <QString>

#include <functional>

class cls_Database;

// Helpers shared by the files of cls_Estudo.
namespace estudo_interno {

inline const QString kRevisaoZero = QStringLiteral("101");

// A refusal at a key limit: warning icon, the program's title.
void Aviso(const QString& sTexto);

// A whole-file write of sPath that failed: a full disk in the user's words, anything else with
// the system's text.
void AvisaFalhaDeGravacao(const QString& sPath, const QString& erro, bool discoCheio);

// Runs body inside one transaction of db: commits when it gives True, rolls back otherwise.
// An error raised by the data layer rolls back and is shown in the error window.
bool EmTransacao(cls_Database& db, const std::function<bool()>& body);

} // namespace estudo_interno
