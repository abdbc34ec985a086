#pragma once

#include <QString>

#include <functional>

class cls_Database;

// Helpers shared by the files of cls_Estudo.
namespace estudo_interno {

inline const QString kRevisaoZero = QStringLiteral("101");

// A refusal at a key limit: warning icon, the program's title.
void Aviso(const QString& sTexto);

// Runs body inside one transaction of db: commits when it gives True, rolls back otherwise.
// An error raised by the data layer rolls back and is shown in the error window.
bool EmTransacao(cls_Database& db, const std::function<bool()>& body);

} // namespace estudo_interno
