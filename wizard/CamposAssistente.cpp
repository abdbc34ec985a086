/*
 * Reads the fields of a study template from the models database and applies the rules of the
 * wizard's field list. CamposDoTemplate turns each row of one query into a CampoTemplate.
 * MoveCampo and ItemNovo only return an answer, so the move or insertion itself is left to the
 * caller.
 */
#include "wizard/CamposAssistente.h"

#include "data/CStr.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "platform/db/Recordset.h"

namespace mod_CamposAssistente {

QList<CampoTemplate> CamposDoTemplate(const QString& sChaveTemplate) {
    QList<CampoTemplate> campos;
    cls_Database* db = ModelsDatabase();
    Recordset rst;
    // The inner join leaves out a field whose type has no row in Tipo.
    if (!db || !db->OpenRst(rst,
                            QStringLiteral("SELECT  * FROM Tipo INNER JOIN Campos ON "
                                           "Tipo.tipo_Pkey = Campos.camp_tipo_fkey "
                                           "WHERE (((Campos.camp_cate_fkey)=?)) "
                                           "ORDER BY Campos.camp_sequen "),
                            {sChaveTemplate}))
        return campos;
    for (; !rst->eof(); rst->moveNext()) {
        CampoTemplate c;
        c.descricao = CStr(rst->value(QStringLiteral("camp_descri")));
        c.tipoDesc = CStr(rst->value(QStringLiteral("tipo_desc")));
        c.tipo = CStr(rst->value(QStringLiteral("camp_tipo_fkey")));
        c.fixo = rst->value(QStringLiteral("camp_utilizado")).toBool();
        campos.append(c);
    }
    rst->close();
    return campos;
}

MovimentoCampo MoveCampo(int i, int n, bool bParaCima) {
    MovimentoCampo m;
    if (i < 1 || i > n)
        return m;
    const QString recusa = QStringLiteral("Não é possível alterar a posição do campo <Número>.");
    if (bParaCima) {
        // Entry 2 going up would push entry 1 down, so it is refused too. With n = 5, moving 3 up
        // gives 2, while 1 up or 5 down gives 0 without a message.
        if (i == 2)
            m.mensagem = recusa;
        else if (i > 2)
            m.destino = i - 1;
    } else if (i != n) {
        if (i == 1)
            m.mensagem = recusa;
        else
            m.destino = i + 1;
    }
    return m;
}

bool ItemNovo(const QString& sDado, const QList<QString>& vTextos) {
    // A blank sDado becomes an empty text, so it is new unless the list already holds a blank one.
    const QString procurado = sDado.trimmed().toUpper();
    for (const QString& t : vTextos)
        if (t.trimmed().toUpper() == procurado)
            return false;
    return true;
}

} // namespace mod_CamposAssistente
