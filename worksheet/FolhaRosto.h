#pragma once

#include "data/Membro.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the sector cover sheet reads and writes, without its window.
namespace FolhaRosto {

struct Setor {
    QString empresa; // of the study, shown only
    QString planta;  // of the study, shown only
    QString descri;
    QString docrefe;
    QDateTime data;
    std::optional<QDateTime> dataEnd;
    QString obs;
};

// The study's company and plant and, for a stored sector, its fields.
Setor CarregaSetor(const QString& sPkeySetor);
// The team of a sector in its stored order.
QList<Membro> CarregaEquipe(const QString& sPkeySetor);
// The key of the sector whose team a new sector starts with: the greatest key, or empty.
QString SetorModelo();

enum class Resultado { Ok, CodigosEsgotados, Falhou };
// Creates the sector with its team (members with a blank name left out), whole or not at all.
// On Ok sPkeySetor holds the new key and it is the study's current sector.
Resultado CriaSetor(const Setor& setor, const QList<Membro>& equipe, QString& sPkeySetor);
// Replaces the sector's fields and team, whole or not at all; a failure shows the error
// window (-3).
bool AlteraSetor(const QString& sPkeySetor, const Setor& setor, const QList<Membro>& equipe);

} // namespace FolhaRosto
