#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class cls_Database;

// The current revision's row as the revision dialogs show and change it.
namespace RevisaoAtual {

// The number users see: the key's last two characters minus one ("101" is 0, "103" is 2).
int Numero(const QString& sPkeyRevisao);

struct Dados {
    bool encontrada = false;
    QString descri;
    QString obs;
    bool fechado = false;
    std::optional<QDateTime> dtFechado;
};
Dados Carrega(cls_Database& db, const QString& sPkeyRevisao);

// Writes the description and notes (a blank one as Null) and, when given, the closing date
// (std::nullopt leaves it alone; an invalid date stores Null). False after the data layer's box.
bool Salva(cls_Database& db, const QString& sPkeyRevisao, const QString& sDescri,
           const QString& sObs, const std::optional<QDateTime>& dtFechado);

// The stored description; empty when there is none.
QString Descricao(cls_Database& db, const QString& sPkeyRevisao);

} // namespace RevisaoAtual
