#pragma once

#include <QString>

// The study password is kept only as a salted PBKDF2 hash.
namespace SenhaEstudo {

// The stored form of sSenha; an empty text for an empty password.
QString Hash(const QString& sSenha);
// True when sSenha is the password stored as sArmazenada (letter case counts).
bool Confere(const QString& sSenha, const QString& sArmazenada);

} // namespace SenhaEstudo
