/*
 * Holds the database work shared by the methodologies: study columns, guides, categories and the
 * risk matrix on a database passed in, and guide templates in the models database. Primary keys
 * are built by joining the parent's key with a sequence or code, so a column must exist before its
 * guides, a guide before its items, and categories before the matrix rows that join them. Inserts
 * go through InsereLinha. SetTransation is called with 1 to begin, 2 to commit and 3 to roll back.
 * Limits and missing categories are told to the user here, and callers get a plain False or an
 * empty result.
 */
#include "methodologies/mod_Metodologia.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/ModelsDatabase.h"
#include "data/RuntimeError.h"
#include "data/cls_Database.h"
#include "data/mod_Generic.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

#include <exception>

namespace mod_Metodologia {

namespace {

// CarregaCategorias adds this code to its list without a table row behind it, so RetornaRisco must
// handle it before any key lookup.
const QString kND = QStringLiteral("ND");

// The number after the largest stored sequence, 1 when there is none.
int ProximaSequencia(const QString& sMaximo) {
    // The stored maximum is text: "07" gives 8, and text that is not a number counts as 0 and
    // gives 1.
    const QString s = TrimEspacos(sMaximo);
    return s.isEmpty() ? 1 : s.toInt() + 1;
}

void AvisaLimite(const QString& sTexto) {
    zk::ui::MsgBox(sTexto, zk::ui::vbExclamation | zk::ui::vbOKOnly,
                   QLatin1String(zk::ui::kAppTitle));
}

bool InsereLinha(cls_Database& db, const QString& sTabela,
                 const QList<std::pair<QString, QVariant>>& vCampos) {
    Cls_Record& rec = db.Record;
    rec.AddNew(sTabela);
    for (const auto& [sCampo, vValor] : vCampos) {
        // Only a QVariant holding an int is written as a number; any other type goes in as text.
        // That is why zero-padded sequences are passed as strings.
        const bool bNumero = vValor.typeId() == QMetaType::Int;
        rec.Fd(sCampo, vValor, bNumero ? tcNumero : tcTexto, 1, false);
    }
    rec.CreateSQL();
    return db.sqlExec(rec.Sql());
}

QString DescricaoErro(cls_Database& db) {
    return db.Connection().lastError();
}

} // namespace

// Runs the callback between begin and commit and rolls back on a False answer, a caught exception
// or a failed commit. The error text is filled when the transaction cannot begin or an exception
// is caught; a plain False from the callback leaves it empty.
bool EmTransacao(cls_Database& db, const std::function<bool()>& escreve, QString* pErro) {
    if (!db.SetTransation(1)) {
        if (pErro)
            *pErro = DescricaoErro(db);
        return false;
    }
    bool bOk = false;
    QString sErro;
    try {
        bOk = escreve();
    } catch (const RuntimeError& e) {
        sErro = e.Description;
    } catch (const std::exception& e) {
        sErro = QString::fromUtf8(e.what());
    }
    // A failed commit falls through to the rollback below, just like a failed callback.
    if (bOk && db.SetTransation(2))
        return true;
    db.SetTransation(3);
    if (pErro)
        *pErro = sErro;
    return false;
}

bool EscreveEmTransacao(cls_Database& db, int iErro, const std::function<bool()>& escreve,
                        const QString& sDescricao) {
    // The count is taken before the work so that a rise during it shows that this call already
    // warned about the disk.
    const int avisos = db.AvisosDiscoCheio();
    QString sErro;
    if (EmTransacao(db, escreve, &sErro))
        return true;
    // A full disk has been told plainly already; the error window would only repeat it.
    if (db.AvisosDiscoCheio() == avisos)
        ReportError(iErro, sDescricao.isEmpty() ? sErro : sDescricao);
    return false;
}

// Inserts one column row and two size rows without a transaction of its own. A failure midway
// leaves the earlier inserts in place unless the caller rolls back, for example through
// EmTransacao.
bool SalvaColuna(cls_Database& db, const QString& sDescricao, const QString& sTipoCampo,
                 int iLarguraItens, int iLarguraResultados, QString& sChaveColuna) {
    // The empty condition numbers columns across the whole table, and the limit is checked before
    // anything is written.
    const int iSequen = ProximaSequencia(db.GetMaxCode("esco_sequen", "EstudoColuna", QString()));
    if (iSequen > kMaxColunas) {
        AvisaLimite(
            QStringLiteral("O estudo já possui o número máximo de %1 colunas.").arg(kMaxColunas));
        return false;
    }
    const QString sSequen = mod_Model::PreencheZeros(QString::number(iSequen), 2, 1);
    // The key is handed back before the inserts, so it is filled even when one of them fails.
    // Sequence "07" gives "107".
    sChaveColuna = "1" + sSequen;

    if (!InsereLinha(db, "EstudoColuna",
                     {{"esco_Pkey", sChaveColuna},
                      {"esco_estu_Fkey", QStringLiteral("1")},
                      {"esco_sequen", sSequen},
                      {"esco_Descri", sDescricao},
                      {"esco_tipo_Fkey", sTipoCampo}}))
        return false;
    // One size row per sheet, for items and for results. The sheet code is appended to the column
    // key, which keeps the two primary keys apart.
    for (const auto& [sPlanilha, iLargura] :
         {std::pair{QString(mod_Generic::kPlanilhaItens), iLarguraItens},
          std::pair{QString(mod_Generic::kPlanilhaResultados), iLarguraResultados}}) {
        if (!InsereLinha(db, "EstudoColunaTamanhos",
                         {{"esct_pkey", sChaveColuna + sPlanilha},
                          {"esct_esco_fkey", sChaveColuna},
                          {"esct_tipo_fkey", sPlanilha},
                          {"esct_Height_Value", kAlturaLinhaPadrao},
                          {"esct_Width_Value", iLargura}}))
            return false;
    }
    return true;
}

QString NomeColuna(cls_Database& db, const QString& sChaveColuna) {
    if (sChaveColuna.isEmpty())
        return {};
    return db.GetField("esco_descri", "EstudoColuna", "esco_pkey = ?", {sChaveColuna});
}

// The caller chooses the sequence; no limit or duplicate is checked here. Column "107" with
// sequence "01" gives the guide key "10701", returned even if the insert fails.
bool SalvaGuia(cls_Database& db, const QString& sChaveColuna, const QString& sSequen,
               const QString& sDescricao, QString& sChaveGuia) {
    sChaveGuia = sChaveColuna + sSequen;
    return InsereLinha(db, "Guia",
                       {{"guia_Pkey", sChaveGuia},
                        {"guia_esco_fkey", sChaveColuna},
                        {"guia_sequen", sSequen},
                        {"guia_descri", sDescricao}});
}

bool SalvaGuiaItem(cls_Database& db, const QString& sChaveGuia, const QString& sDescricao) {
    // Numbering restarts within each guide: with "004" as the largest item of guide "10701", the
    // next is 5, stored under "10701005".
    const int iSequen = ProximaSequencia(
        db.GetMaxCode("guit_sequen", "GuiaItem", "guit_guia_fkey = ?", {sChaveGuia}));
    if (iSequen > kMaxItensGuia) {
        AvisaLimite(
            QStringLiteral("A guia já possui o número máximo de %1 itens.").arg(kMaxItensGuia));
        return false;
    }
    const QString sSequen = mod_Model::PreencheZeros(QString::number(iSequen), 3, 1);
    return InsereLinha(db, "GuiaItem",
                       {{"guit_Pkey", sChaveGuia + sSequen},
                        {"guit_guia_fkey", sChaveGuia},
                        {"guit_sequen", sSequen},
                        {"guit_Descri", sDescricao}});
}

// The key is the column key followed by the code, so two columns can hold the same code: "A"
// becomes "105A" in one and "106A" in another.
bool SalvaCategoria(cls_Database& db, const QString& sChaveColuna, const QString& sCategoria,
                    const QString& sDenominacao, const QString& sDescricao) {
    return InsereLinha(db, "ColunaCategorias",
                       {{"coca_pkey", sChaveColuna + sCategoria},
                        {"coca_esco_fkey", sChaveColuna},
                        {"coca_cate", sCategoria},
                        {"coca_deno", sDenominacao},
                        {"coca_descri", sDescricao}});
}

// Callers treat an empty result as a category that is not registered; an empty column key gives
// that answer without a query.
QString ChaveCategoria(cls_Database& db, const QString& sChaveColuna, const QString& sCategoria) {
    if (sChaveColuna.isEmpty())
        return {};
    return db.GetField("coca_pkey", "ColunaCategorias", "coca_esco_fkey = ? and coca_cate = ?",
                       {sChaveColuna, sCategoria});
}

// A blank key, a failed query and a column without categories all give the same empty list.
QStringList CarregaCategorias(cls_Database& db, const QString& sChaveColuna) {
    QStringList vCodigos;
    Recordset rst;
    if (TrimEspacos(sChaveColuna).isEmpty() ||
        !db.OpenRst(rst,
                    "select coca_cate from ColunaCategorias where coca_esco_fkey = ? "
                    "order by coca_cate",
                    {sChaveColuna}))
        return vCodigos;
    for (; !rst->eof(); rst->moveNext())
        vCodigos << CStr(rst->value(0));
    rst->close();
    // With no category there is nothing to leave undetermined either.
    if (!vCodigos.isEmpty())
        vCodigos << kND;
    return vCodigos;
}

bool SalvaMatrizRisco(cls_Database& db, const QString& sColunaFrequencia,
                      const QString& sColunaSeveridade, const QString& sColunaRisco,
                      const QString& sFrequencia, const QString& sSeveridade,
                      const QString& sRisco) {
    QStringList vChaves;
    // The order frequency, severity, risk matters: it sets both the joined primary key and the
    // indexes used in the insert. All three codes are resolved first, so an unknown one stops the
    // function before anything is written.
    for (const auto& [sColuna, sCodigo] :
         {std::pair{sColunaFrequencia, sFrequencia}, std::pair{sColunaSeveridade, sSeveridade},
          std::pair{sColunaRisco, sRisco}}) {
        const QString sChave = ChaveCategoria(db, sColuna, sCodigo);
        if (sChave.isEmpty()) {
            AvisaLimite(QStringLiteral("A categoria \"%1\" da matriz de risco não está cadastrada.")
                            .arg(sCodigo));
            return false;
        }
        vChaves << sChave;
    }
    return InsereLinha(db, "MatrizRisco",
                       {{"mari_Pkey", vChaves.join(QString())},
                        {"mari_freq_coca_fkey", vChaves[0]},
                        {"mari_seve_coca_fkey", vChaves[1]},
                        {"mari_risc_coca_fkey", vChaves[2]}});
}

// False means only that the query failed. True with an empty risk means an unknown category or a
// pair the matrix does not hold, so callers must look at the text as well.
bool RetornaRisco(cls_Database& db, const QString& sColunaFrequencia,
                  const QString& sColunaSeveridade, const QString& sFrequencia,
                  const QString& sSeveridade, QString& sRisco) {
    sRisco.clear();
    // An undetermined side decides the result even when the other code is unknown or empty.
    if (sFrequencia == kND || sSeveridade == kND) {
        sRisco = kND;
        return true;
    }
    const QString sChaveFrequencia = ChaveCategoria(db, sColunaFrequencia, sFrequencia);
    const QString sChaveSeveridade = ChaveCategoria(db, sColunaSeveridade, sSeveridade);
    if (sChaveFrequencia.isEmpty() || sChaveSeveridade.isEmpty())
        return true;

    Recordset rst;
    // The answer tells whether a row was found and the recordset whether the query ran, so the two
    // are tested separately below.
    const bool bAchou = db.OpenRst(
        rst,
        "SELECT colunacategorias.coca_pkey as pkey,colunacategorias.coca_cate as descri "
        "FROM ColunaCategorias INNER JOIN MatrizRisco "
        "ON (ColunaCategorias.coca_Pkey = MatrizRisco.mari_Risc_coca_Fkey) "
        "where MatrizRisco.mari_freq_coca_fkey = ? and MatrizRisco.mari_seve_coca_fkey = ?",
        {sChaveFrequencia, sChaveSeveridade});
    if (!rst)
        return false; // the query failed; the data layer showed why
    if (bAchou)
        sRisco = CStr(rst->value("descri"));
    rst->close();
    return true;
}

// ---- Guide templates ----

QList<TemplateGuias> CarregaTemplates(const QString& sChaveMetodologia) {
    // An unavailable models database or a failed query looks the same to the caller as a
    // methodology without templates.
    QList<TemplateGuias> vTemplates;
    cls_Database* models = ModelsDatabase();
    Recordset rst;
    if (!models ||
        !models->OpenRst(rst,
                         "Select * from GuiaTemplate Where gute_tipo_fkey = ? order by gute_pkey",
                         {sChaveMetodologia}))
        return vTemplates;
    for (; !rst->eof(); rst->moveNext())
        vTemplates.append({CStr(rst->value("gute_descri")), CStr(rst->value("gute_pkey"))});
    rst->close();
    return vTemplates;
}

QList<QStringList> CarregaGuiasTemplate(const QString& sChaveTemplate, const QStringList& vTipos) {
    const bool bTodos = vTipos.isEmpty();
    // The result has its final size before any early return: one list per type, or a single list
    // when no types are given. Callers can therefore index it by the position of the type.
    QList<QStringList> vListas(bTodos ? 1 : vTipos.size());
    cls_Database* models = ModelsDatabase();
    if (!models || TrimEspacos(sChaveTemplate).isEmpty())
        return vListas;
    Recordset rst;
    if (!models->OpenRst(rst,
                         "select * from DefaultGuias where degu_gute_fkey = ? "
                         "order by degu_tipo_fkey,degu_descri",
                         {sChaveTemplate}))
        return vListas;
    for (; !rst->eof(); rst->moveNext()) {
        // A row goes to the list at its type's position; a type that was not requested gives -1
        // and is skipped. Without requested types everything goes to list 0.
        const int i = bTodos ? 0 : vTipos.indexOf(CStr(rst->value("degu_tipo_fkey")));
        if (i >= 0)
            vListas[i].append(CStr(rst->value("degu_descri")));
    }
    rst->close();
    return vListas;
}

QString CriaGuiaTemplate(const QString& sChaveMetodologia, const QString& sDescricao) {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return {};
    // Template sequences run from "00" to "99".
    const QString sMaximo = TrimEspacos(models->GetMaxCode(
        "gute_sequen", "GuiaTemplate", "gute_tipo_fkey = ?", {sChaveMetodologia}));
    // Numbering starts at zero, so the next number itself must stay below the limit: with 100
    // templates, "98" leads to 99 and passes, while "99" leads to 100 and is refused. No stored
    // sequence means the first template.
    if (!sMaximo.isEmpty() && sMaximo.toInt() + 1 >= kMaxTemplates) {
        AvisaLimite(
            QStringLiteral("Não é possível criar mais de %1 modelos de guias.").arg(kMaxTemplates));
        return {};
    }
    return mod_Generic::SalvaGuiaTemplate(sChaveMetodologia, sDescricao);
}

bool AceitaNovoTemplate(const QString& sChaveMetodologia) {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return false;
    Recordset rst;
    // An aggregate without grouping returns one row even when no template matches, holding a null
    // maximum. The blank test below covers that case and accepts the new template.
    const bool bAchou = models->OpenRst(
        rst, "SELECT max(gute_sequen) AS maior FROM GuiaTemplate WHERE gute_tipo_fkey = ?",
        {sChaveMetodologia});
    if (!rst)
        return false; // the data layer showed why
    const QString sMaior = bAchou ? TrimEspacos(CStr(rst->value("maior"))) : QString();
    rst->close();
    if (sMaior.isEmpty() || sMaior.toInt() + 1 < kMaxTemplates)
        return true;
    ReportError(-254, QString());
    return false;
}

ExclusaoTemplate VerificaExclusaoTemplate(const QString& sChaveTemplate) {
    // The query finds the row only when the template is not a default one, so no row reads as
    // Padrao, also for a key that does not exist.
    return VerificaExclusao(
        QStringLiteral("SELECT * FROM GuiaTemplate WHERE Gute_Pkey = ? AND Gute_Padrao = 0 "),
        sChaveTemplate);
}

// The query must take the template key as its single parameter and return a row exactly when
// deletion is allowed.
ExclusaoTemplate VerificaExclusao(const QString& sConsulta, const QString& sChaveTemplate) {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return ExclusaoTemplate::ConsultaFalhou;
    Recordset rst;
    const bool bAchou = models->OpenRst(rst, sConsulta, {sChaveTemplate});
    if (!rst)
        return ExclusaoTemplate::ConsultaFalhou;
    rst->close();
    return bAchou ? ExclusaoTemplate::Permitida : ExclusaoTemplate::Padrao;
}

bool ExcluiGuiaTemplate(const QString& sChaveTemplate) {
    cls_Database* models = ModelsDatabase();
    if (!models ||
        !models->sqlExec("delete from guiatemplate where gute_pkey = ? and gute_padrao = 0",
                         {sChaveTemplate}))
        return false;
    // The delete itself leaves default templates out, and a statement that matches no row still
    // succeeds. The count of changed rows is what tells a real deletion from a default or absent
    // template.
    return models->Connection().changes() > 0;
}

// Adds one list under one type without deleting what is stored. Numbering starts at 1 on each
// call, so saving a type again needs its old rows removed first, as SalvaGuiasTemplate does, or
// the keys would repeat.
bool SalvaDefaultGuias(const QStringList& vLista, const QString& sTipo,
                       const QString& sChaveTemplate) {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return false;
    if (!models->SetTransation(1)) {
        ReportError(-10, DescricaoErro(*models));
        return false;
    }
    for (int i = 0; i < vLista.size(); ++i) {
        // The position in the list becomes the four-digit sequence, so the first entry is "0001"
        // and ends the primary key.
        const QString sSequen = mod_Model::PreencheZeros(QString::number(i + 1), 4, 1);
        bool bOk = false;
        QString sErro;
        try {
            bOk = InsereLinha(*models, "DefaultGuias",
                              {{"degu_pkey", sTipo + sChaveTemplate + sSequen},
                               {"degu_tipo_fkey", sTipo},
                               {"degu_sequen", sSequen},
                               {"degu_gute_fkey", sChaveTemplate},
                               {"degu_descri", vLista[i]}});
            if (!bOk)
                sErro = DescricaoErro(*models);
        } catch (const RuntimeError& e) {
            sErro = e.Description;
        }
        if (!bOk) {
            // The error text was taken before this rollback, so the window shows the insert's
            // error and not the state after it.
            models->SetTransation(3);
            ReportError(-10, sErro);
            return false;
        }
    }
    return models->SetTransation(2);
}

// Replaces all guides of a template. The lists and types are paired by position, and
// VerificaGuiaPadrao can refuse the template before a transaction begins.
bool SalvaGuiasTemplate(const QString& sChaveTemplate, const QList<QStringList>& vListas,
                        const QStringList& vTipos) {
    cls_Database* models = ModelsDatabase();
    if (!models || !mod_Generic::VerificaGuiaPadrao(sChaveTemplate, true))
        return false;
    zk::ui::Hourglass hourglass;
    if (!models->SetTransation(1)) {
        ReportError(-9, DescricaoErro(*models));
        return false;
    }
    // This removes the rows of every type, so the caller must pass all lists of the template and
    // not just the edited one; a type left out would lose its guides.
    bool bOk =
        models->sqlExec("delete from DefaultGuias where degu_gute_fkey = ?", {sChaveTemplate});
    QString sErro = bOk ? QString() : DescricaoErro(*models);
    // The loop ends at the shorter of the two lists or at the first save that fails.
    for (int i = 0; bOk && i < vListas.size() && i < vTipos.size(); ++i)
        bOk = SalvaDefaultGuias(vListas[i], vTipos[i], sChaveTemplate);
    if (bOk && !models->SetTransation(2)) {
        bOk = false;
        sErro = DescricaoErro(*models);
    }
    if (!bOk) {
        models->SetTransation(3);
        ReportError(-9, sErro);
    }
    return bOk;
}

} // namespace mod_Metodologia
