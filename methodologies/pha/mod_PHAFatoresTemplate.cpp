/*
 * Lists, limits, tests and deletes the factor templates kept in Fatores_Template of the models
 * database. The functions share no state: each asks ModelsDatabase again and returns an empty list
 * or false when there is none. The key listed by CarregaModelosFatores is what the default test
 * and the deletion take.
 */
#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "methodologies/pha/mod_PHA.h"

namespace mod_PHA {

QList<TemplateFatores> CarregaModelosFatores() {
    QList<TemplateFatores> vTemplates;
    cls_Database* models = ModelsDatabase();
    Recordset rst;
    if (!models || !models->OpenRst(rst, QStringLiteral("select fate_desc, fate_pkey from "
                                                        "Fatores_Template")))
        return vTemplates;
    for (; !rst->eof(); rst->moveNext())
        vTemplates.append({CStr(rst->value(0)), CStr(rst->value(1))});
    rst->close();
    return vTemplates;
}

bool AceitaNovoFatoresTemplate() {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return false;
    Recordset rst;
    models->OpenRst(rst, QStringLiteral("select max(fate_pkey) as maior from Fatores_Template"));
    if (!rst)
        return false; // the data layer showed why
    const QString sMaior = rst->eof() ? QString() : TrimEspacos(CStr(rst->value(0)));
    rst->close();
    // The limit is on the highest key, not on the number of rows, so deleting a lower key frees no
    // room. A blank maximum leaves room.
    if (sMaior.isEmpty() || sMaior.toInt() < kMaxFatoresTemplate)
        return true;
    ReportError(-254, QString());
    return false;
}

bool FatoresTemplatePadrao(const QString& sChaveTemplate) {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return false;
    const QString sPadrao =
        models->GetField(QStringLiteral("fate_padrao"), QStringLiteral("Fatores_Template"),
                         QStringLiteral("fate_pkey = ?"), {sChaveTemplate});
    return sPadrao.trimmed() == QLatin1String("1") ||
           sPadrao.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool ExcluiFatoresTemplate(const QString& sChaveTemplate) {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return false;
    // The delete passes over a default template without failing, so the rows left decide: a
    // default template still counts 1 and gives false, a key that was never there counts 0 and
    // gives true.
    return models->sqlExec(QStringLiteral("delete from Fatores_Template where fate_pkey = ? "
                                          "and fate_Padrao = 0"),
                           {sChaveTemplate}) &&
           models->GetField(QStringLiteral("count(*)"), QStringLiteral("Fatores_Template"),
                            QStringLiteral("fate_pkey = ?"), {sChaveTemplate})
                   .toInt() == 0;
}

} // namespace mod_PHA
