#pragma once

#include "data/Membro.h"

#include <QList>
#include <QString>

class cls_Database;

// The sector teams of the open study and the global member list of the models database.
namespace mod_Membros {

// A team or the list holds at most this many people (their positions have two digits).
inline constexpr int kMaxMembros = 99;
inline constexpr auto kMsgLimiteMembros = "Não é permitido a inclusão de mais de 99 membros.";

// Adds the person to the global member list unless an equal row exists; a blank field matches
// Null or an empty text. Always True: a failure has shown the data layer's box.
bool InsereListaMembros(cls_Database& db, const Membro& membro);
// The same on the models database the configuration object lends.
bool InsereListaMembros(const QString& sNome, const QString& sFuncao, const QString& sEmpresa,
                        const QString& sTelefone, const QString& sEmail);

// Every row of the member list, by name.
QList<Membro> CarregaListaMembros(cls_Database& db);

// Replaces the member list by lista, whole or not at all; a failure is reported with -7.
bool SalvaListaMembros(cls_Database& db, const QList<Membro>& lista);

// The team of sector sPkeySetor as stored.
QList<Membro> CarregaEquipe(cls_Database& estudo, const QString& sPkeySetor);

// Rewrites the sector's team in list order, numbered from "01", whole or not at all, and
// registers each person in the member list of modelos. A failure is reported with -2.
bool SalvaEquipe(cls_Database& estudo, cls_Database& modelos, const QString& sPkeySetor,
                 const QList<Membro>& equipe);

} // namespace mod_Membros
