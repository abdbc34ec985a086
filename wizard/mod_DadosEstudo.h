#pragma once

#include <QByteArray>
#include <QString>

class cls_Database;

// The identification and the summary of the open study: the columns of its single study row
// that the identification and summary dialogs read and write.
namespace mod_DadosEstudo {

struct Identificacao {
    QString empresa;
    QString planta;
    QString numRel;
    QString obs;
    // The stored picture's bytes as they are; empty when the study has no logo.
    QByteArray logotipo;
};

// Reads the study row; False when there is none (or the query failed, after the data layer's
// box). Null columns come back empty.
bool LeIdentificacao(cls_Database& db, Identificacao& dados);

// Writes the four texts (blank ones as Null) and the logo (Null when empty) into row "1" in one
// transaction: False, with everything rolled back, when a statement failed or the row is missing.
bool SalvaIdentificacao(cls_Database& db, const Identificacao& dados);

// The list of required fields left blank, one "- ..." line each; empty when both are filled.
QString CamposFaltando(const QString& sEmpresa, const QString& sPlanta);

// The whole message shown for CamposFaltando.
QString MensagemCamposFaltando(const QString& sFaltando);

// The summary text of the study row; empty for Null or no row.
QString LeSumario(cls_Database& db);

// Writes the summary (blank as Null) into row "1"; False when it failed or the row is missing.
bool SalvaSumario(cls_Database& db, const QString& sSumario);

// The study row's key.
inline constexpr auto kChaveEstudo = "1";

} // namespace mod_DadosEstudo
