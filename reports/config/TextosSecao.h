#pragma once

#include "reports/config/PrintVocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class cls_Database;

// The text areas a section editor shows in its boxes, read and written as one.
namespace TextosSecao {

struct Texto {
    PrintVocabulary::AreaImpressao area;
    QString valor;
};

// The stored text of each area, in the order given; empty for an area without one.
QStringList Le(const QString& sPkeySecao, const QList<PrintVocabulary::AreaImpressao>& areas);

// Writes the caller's own statements (antes, when given) and then every text, in order, in one
// transaction of the study: all or nothing. A failure is reported (-5) and stores nothing.
bool Salva(const QString& sPkeySecao, const QList<Texto>& textos, bool bRetrato,
           const std::function<bool(cls_Database&)>& antes = {});

inline constexpr auto kMsgNaoSalvou = "Não foi possível salvar as configurações atuais.";

} // namespace TextosSecao
