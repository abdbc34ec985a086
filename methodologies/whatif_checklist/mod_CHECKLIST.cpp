/*
 * Writes new Check-List studies and maintains the conformity templates of the models database. A
 * template is a row of Conformidade_Template and its values are rows of Conformidade, tables that
 * a study's database has as well, so the insert and read helpers take the database as an argument.
 * CriaEstudo puts the chosen template and its values into the study. Writes that must succeed
 * together run in a callback whose False makes the transaction helper give them up.
 */
#include "methodologies/whatif_checklist/mod_CHECKLIST.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "methodologies/EscritaEstudo.h"
#include "methodologies/mod_Metodologia.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

namespace mod_CHECKLIST {

namespace {

// Position n of a list as a key part: two digits at least ("100" for the hundredth).
QString Posicao(int n) {
    return mod_Model::PreencheZeros(QString::number(n), 2, 1);
}

// Inserts the values as rows of the template in db; False at the first refused insert.
bool InsereConformidades(cls_Database& db, const QList<Conformidade>& vLista,
                         const QString& sChaveTemplate) {
    for (int i = 0; i < vLista.size(); ++i) {
        // Positions count from 1: the first value of template "03" gets the key "0301" and the
        // sequence "01".
        const QString sPosicao = Posicao(i + 1);
        if (!db.sqlExec(QStringLiteral("INSERT INTO Conformidade (conf_pkey, conf_cote_fkey, "
                                       "conf_sequen, conf_value, conf_descri) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {sChaveTemplate + sPosicao, sChaveTemplate, sPosicao, vLista[i].valor,
                         vLista[i].descricao}))
            return false;
    }
    return true;
}

// Reads a template's values from either database in the order asked for. Ties between equal values
// or descriptions are broken by conf_pkey, so the order is repeatable. The ORDER BY text comes
// from the fixed choices here and can be joined into the SQL, while the template key is bound as a
// parameter. A failed query gives the same empty list as a template without values.
QList<Conformidade> LeConformidades(cls_Database& db, const QString& sChaveTemplate, Ordem ordem) {
    QList<Conformidade> vLista;
    const QString sOrdem = ordem == Ordem::Valor       ? QStringLiteral("conf_value, conf_pkey")
                           : ordem == Ordem::Descricao ? QStringLiteral("conf_descri, conf_pkey")
                                                       : QStringLiteral("conf_pkey");
    Recordset rst;
    if (!db.OpenRst(rst,
                    QStringLiteral("SELECT conf_value, conf_descri FROM Conformidade "
                                   "WHERE conf_cote_fkey = ? ORDER BY ") +
                        sOrdem,
                    {sChaveTemplate}))
        return vLista;
    for (; !rst->eof(); rst->moveNext())
        vLista.append({CStr(rst->value(0)), CStr(rst->value(1))});
    rst->close();
    return vLista;
}

// Runs the steps of one new study and stops with False at the first refusal, leaving the undoing
// to the transaction that CriaEstudo opened around it. It uses gEstudo without a test, because
// CriaEstudo calls it only when the study and its cls_CheckList exist.
bool EscreveCheckList(cls_CheckList& checkList, const DefinicaoEstudo& def, int Tipo) {
    const QString sChave = TrimEspacos(def.conformidadeTemplate);
    // A study copies one template: without a choice there is nothing to key its values by.
    if (sChave.isEmpty())
        return false;
    if (!gEstudo->SalvaDadosEstudo(def.empresa, def.planta, def.descricao, Tipo))
        return false;
    // The option first: the results columns' stored widths depend on it.
    if (!checkList.SetUtilizarResultados(def.bUtilizarResultados))
        return false;
    QStringList vTipos;
    // Unticked columns are skipped. Only the last eight characters of tipo name the field type, so
    // "xyzesco0504" is saved as "esco0504".
    for (const DefinicaoEstudo::Campo& campo : def.campos)
        if (campo.utilizado && !checkList.SalvaCampos(campo.descricao, campo.tipo.right(8)))
            return false;
    cls_Database& db = *gEstudo->Database;
    // The template row goes in before its values, which refer to it through conf_cote_fkey; if it
    // is refused, the values are not tried.
    return db.sqlExec(QStringLiteral("INSERT INTO Conformidade_Template (cote_pkey, cote_desc) "
                                     "VALUES (?, ?)"),
                      {sChave, TrimEspacos(def.conformidadeTemplateNome)}) &&
           InsereConformidades(db, def.conformidades, sChave);
}

} // namespace

bool CriaEstudo(const DefinicaoEstudo& def, int Tipo) {
    // With no open study the pointer is null and the callback gives False, so this case takes the
    // same failure path as a refused write.
    cls_CheckList* checkList = gEstudo ? gEstudo->Estudo_CHECKLIST.get() : nullptr;
    return mod_EscritaEstudo::EscreveEstudo(
        [&] { return checkList && EscreveCheckList(*checkList, def, Tipo); });
}

// Only inserts, with positions starting at "01" on each call, so a template that already has
// values must be emptied first, as SalvaConformidadesTemplate does.
bool SalvaConformidades(const QList<Conformidade>& vLista, const QString& sChaveTemplate) {
    cls_Database* models = ModelsDatabase();
    return models && mod_Metodologia::EscreveEmTransacao(*models, -10, [&] {
               return InsereConformidades(*models, vLista, sChaveTemplate);
           });
}

bool SalvaConformidadesTemplate(const QString& sChaveTemplate, const QList<Conformidade>& vLista) {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return false;
    // Only the exact text "True" stops the change here, whereas the deletion queries below compare
    // the stored column with 0.
    if (models->GetField(QStringLiteral("cote_padrao"), QStringLiteral("Conformidade_Template"),
                         QStringLiteral("cote_pkey = ?"), {sChaveTemplate}) == "True") {
        zk::ui::MsgBox(QStringLiteral("Não é possível alterar a guia padrão."),
                       zk::ui::vbInformation, QString::fromLatin1(zk::ui::kAppTitle));
        return false;
    }
    zk::ui::Hourglass hourglass;
    // The delete and the inserts stand or fall together: a failed insert keeps the old values.
    return mod_Metodologia::EscreveEmTransacao(*models, -9, [&] {
        // SalvaConformidades runs in a transaction level of its own inside this one. Its False
        // becomes this callback's result, and that is what undoes the delete too.
        return models->sqlExec(QStringLiteral("DELETE FROM Conformidade WHERE conf_cote_fkey = ?"),
                               {sChaveTemplate}) &&
               SalvaConformidades(vLista, sChaveTemplate);
    });
}

QString CriaConformidadeTemplate(const QString& sDescricao) {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return {};
    const QString sMaximo = TrimEspacos(models->GetMaxCode(
        QStringLiteral("cote_pkey"), QStringLiteral("Conformidade_Template"), QString()));
    // The first template gets "00"; after that the key is one above the highest, so "07" leads to
    // "08". Gaps left by deleted templates are not filled, and once "99" exists the next number is
    // 100, the first one refused.
    const int iNovo = sMaximo.isEmpty() ? 0 : sMaximo.toInt() + 1;
    // Keys have two digits: "100" would be read back as "00".
    if (iNovo >= kMaxTemplates) {
        ReportError(-254, QString());
        return {};
    }
    const QString sChave = Posicao(iNovo);
    // cote_padrao is not named, so the new row takes the column's default from the table.
    if (!models->sqlExec(QStringLiteral("INSERT INTO Conformidade_Template (cote_pkey, cote_desc) "
                                        "VALUES (?, ?)"),
                         {sChave, sDescricao}))
        return {};
    return sChave;
}

QList<TemplateConformidade> CarregaTemplates() {
    QList<TemplateConformidade> vTemplates;
    cls_Database* models = ModelsDatabase();
    Recordset rst;
    // The columns are selected in the order of TemplateConformidade's fields, description before
    // key, because each row is appended by position.
    if (!models ||
        !models->OpenRst(rst, QStringLiteral("SELECT cote_desc, cote_pkey FROM "
                                             "Conformidade_Template ORDER BY cote_pkey")))
        return vTemplates;
    for (; !rst->eof(); rst->moveNext())
        vTemplates.append({CStr(rst->value(0)), CStr(rst->value(1))});
    rst->close();
    return vTemplates;
}

QList<Conformidade> CarregaConformidadesTemplate(const QString& sChaveTemplate, Ordem ordem) {
    cls_Database* models = ModelsDatabase();
    // The trim serves only the test for an empty key; the query receives the key as it was given.
    if (!models || TrimEspacos(sChaveTemplate).isEmpty())
        return {};
    return LeConformidades(*models, sChaveTemplate, ordem);
}

QList<Conformidade> CarregaConformidadesEstudo() {
    // The tests run from left to right, each one guarding the pointer that the next one follows.
    if (!gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return {};
    cls_Database& db = *gEstudo->Database;
    // The study holds the one template it was made with.
    const QString sChave =
        db.GetField(QStringLiteral("cote_pkey"), QStringLiteral("Conformidade_Template"), {});
    return LeConformidades(db, sChave, Ordem::Descricao);
}

// The first field of the conformity type decides the answer, and later ones are not looked at. The
// type is compared by its last eight characters, without regard to case.
bool VerificaCampoConformidade(const QList<DefinicaoEstudo::Campo>& vCampos) {
    for (const DefinicaoEstudo::Campo& campo : vCampos)
        if (campo.tipo.right(8).compare(kTipoConformidade, Qt::CaseInsensitive) == 0)
            return campo.utilizado;
    return false;
}

QStringList CarregaValoresConformidade() {
    QStringList vValores;
    if (!gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return vValores;
    Recordset rst;
    // No template is named in the query, because a study holds the values of just one.
    if (!gEstudo->Database->OpenRst(
            rst, QStringLiteral("SELECT conf_value FROM Conformidade ORDER BY conf_value")))
        return vValores;
    for (; !rst->eof(); rst->moveNext())
        vValores << CStr(rst->value(0));
    rst->close();
    return vValores;
}

// The query finds a row only for a template that exists and is not a default one, the same
// condition that the delete below repeats for itself.
ExclusaoTemplate VerificaExclusaoTemplate(const QString& sChaveTemplate) {
    return mod_Metodologia::VerificaExclusao(
        QStringLiteral(
            "SELECT * FROM Conformidade_Template WHERE cote_pkey = ? AND cote_padrao = 0"),
        sChaveTemplate);
}

bool ExcluiConformidadeTemplate(const QString& sChaveTemplate) {
    cls_Database* models = ModelsDatabase();
    if (!models ||
        !models->sqlExec(QStringLiteral("DELETE FROM Conformidade_Template WHERE cote_pkey = ? "
                                        "AND cote_padrao = 0"),
                         {sChaveTemplate}))
        return false;
    // A DELETE that matches nothing still succeeds as a statement, so the count of changed rows
    // decides: it is 0 for an unknown key or a default template.
    return models->Connection().changes() > 0;
}

} // namespace mod_CHECKLIST
