// The failure categories: the defaults of the models database and those of the open study.
#include "methodologies/fmea/mod_FMEA.h"

#include "data/CStr.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "methodologies/fmea/TipoCampoFMEA.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"

#include <QSet>

namespace mod_FMEA {

namespace {

// Reads code and description pairs from either database. A null or closed database and a failed
// query give the same empty list as a query without rows, so callers cannot tell these apart.
QList<CategoriaFalha> Categorias(cls_Database* db, const QString& sConsulta,
                                 const QVariantList& vParametros, const char* sCodigo,
                                 const char* sDescricao) {
    QList<CategoriaFalha> v;
    Recordset rst;
    if (!db || !db->Connected() || !db->OpenRst(rst, sConsulta, vParametros))
        return v;
    for (; !rst->eof(); rst->moveNext())
        v.append({CStr(rst->value(sCodigo)), CStr(rst->value(sDescricao))});
    rst->close();
    return v;
}

void Recusa(const QString& sTexto) {
    zk::ui::MsgBox(sTexto, zk::ui::vbExclamation | zk::ui::vbOKOnly,
                   QString::fromLatin1(zk::ui::kAppTitle));
}

} // namespace

QList<CategoriaFalha> CarregaCategoriasFalhaDefault() {
    return Categorias(ModelsDatabase(),
                      "SELECT deca_cate, deca_desc FROM DefaultCategorias WHERE deca_colun = ? "
                      "ORDER BY deca_cate",
                      {kTipoCategoriaFalha}, "deca_cate", "deca_desc");
}

bool VerificaCategoriasFalha(const QList<CategoriaFalha>& vCategorias) {
    QSet<QString> vVistos;
    for (const CategoriaFalha& c : vCategorias) {
        // Codes are compared trimmed and in upper case: "c1" and " C1 " both become "C1", so the
        // second one is refused. The check stops at the first bad entry, so the user sees one
        // message at a time.
        const QString sCodigo = TrimEspacos(c.codigo);
        if (sCodigo.isEmpty()) {
            Recusa(QStringLiteral("Informe o código de todas as categorias de falha."));
            return false;
        }
        // One code gives one deca_pkey: two rows of it could not both be stored.
        if (vVistos.contains(sCodigo.toUpper())) {
            Recusa(QStringLiteral("A categoria de falha '%1' está repetida.").arg(sCodigo));
            return false;
        }
        vVistos.insert(sCodigo.toUpper());
    }
    return true;
}

bool SalvaCategoriasFalhaDefault(const QList<CategoriaFalha>& vCategorias) {
    cls_Database* modelos = ModelsDatabase();
    // The list is checked before the transaction begins, so a refused one touches no row.
    if (!modelos || !VerificaCategoriasFalha(vCategorias))
        return false;
    return mod_Metodologia::EmTransacao(*modelos, [&] {
        // The old rows must go first, since the new ones may carry the same keys. The filter keeps
        // the default categories of other column kinds. With an empty list this delete is all that
        // happens, and the result is still True.
        if (!modelos->sqlExec("DELETE FROM DefaultCategorias WHERE deca_colun = ?",
                              {kTipoCategoriaFalha}))
            return false;
        // The key is the kind followed by the code, so code "C1" is stored under "faC1". The
        // prefix keeps equal codes of different kinds apart.
        for (const CategoriaFalha& c : vCategorias)
            if (!modelos->sqlExec(
                    "INSERT INTO DefaultCategorias "
                    "(deca_pkey, deca_colun, deca_cate, deca_deno, deca_desc) "
                    "VALUES (?, ?, ?, '', ?)",
                    {kTipoCategoriaFalha + c.codigo, kTipoCategoriaFalha, c.codigo, c.descricao}))
                return false;
        return true;
    });
}

QList<CategoriaFalha> CarregaCategoriasFalhaEstudo() {
    // The study's connection is reached through gEstudo, so it must be tested before the query is
    // built.
    if (!gEstudo)
        return {};
    // Categories belong to a column, not directly to a type, so the join finds them through the
    // type key of their column.
    return Categorias(gEstudo->Database.get(),
                      "SELECT coca_cate, coca_descri FROM ColunaCategorias INNER JOIN "
                      "EstudoColuna ON ColunaCategorias.coca_esco_fkey = EstudoColuna.esco_pkey "
                      "WHERE EstudoColuna.esco_tipo_fkey = ? ORDER BY coca_cate",
                      {TipoCampoFMEA::Tabela().Chave(TipoCampoFMEA::CategoriaFalha)}, "coca_cate",
                      "coca_descri");
}

} // namespace mod_FMEA
