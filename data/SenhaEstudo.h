#pragma once

#include <QString>

// The study password is kept only as a salted PBKDF2 hash, its iteration count stored with it.
namespace SenhaEstudo {

// The stored form of sSenha; an empty text for an empty password.
QString Hash(const QString& sSenha);
// True when sSenha is the password stored as sArmazenada (letter case counts; composed and
// decomposed spellings of one text are one password).
bool Confere(const QString& sSenha, const QString& sArmazenada);
// True when a stored value that Confere accepted should be stored again with Hash: a text kept
// as typed by an older version, or a hash of fewer iterations than Hash uses now.
bool PrecisaRenovar(const QString& sArmazenada);

} // namespace SenhaEstudo
