/*
 * Serves the forms and grids with text and file-name helpers, a registry of grid column keys, and
 * the database work on templates and column sizes. The template functions fetch the models
 * database on each call and handle its absence, while SalvaTamanhoColunas writes to the study it
 * is given. Writes that belong together run between SetTransation(1) and FechaTransacao, so each
 * path after a successful start must close the transaction. GuardaNomeLista fills the registry
 * that ExisteNomeLista searches, so the columns must be stored, from 0 upwards, before they are
 * looked up.
 */
#include "data/mod_Generic.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/ModelsDatabase.h"
#include "data/RuntimeError.h"
#include "data/cls_Database.h"
#include "data/mod_Model.h"
#include "platform/ui/MsgBox.h"

#include <QFileInfo>
#include <QStringList>

namespace mod_Generic {

namespace {

// Position 0 always holds "": position c + 1 holds the key of grid column c.
QStringList& registroColunas() {
    // One list for the whole program: storing the columns of another grid replaces those of the
    // one before.
    static QStringList lista;
    return lista;
}

// Commits the open transaction when ok, otherwise rolls it back; gives ok.
bool FechaTransacao(cls_Database& db, bool ok) {
    // A commit that fails gives False too, so callers can return this result as their own.
    if (ok)
        return db.SetTransation(2);
    db.SetTransation(3);
    return false;
}

} // namespace

QString TrocaVirgulaPorPonto(const QString& sTexto) {
    return QString(sTexto).replace(QLatin1Char(','), QLatin1Char('.'));
}

// For text placed between single quotes in SQL: "D'Or" becomes "D''Or". Apply it once, as a second
// pass would double the quotes again.
QString DuplicaAspas(const QString& sTexto) {
    return QString(sTexto).replace(QStringLiteral("'"), QStringLiteral("''"));
}

bool ArquivoComConteudo(const QString& sArquivo) {
    if (sArquivo.isEmpty())
        return false;
    const QFileInfo info(sArquivo);
    // A folder or a file of zero bytes gives False.
    return info.exists() && info.isFile() && info.size() > 0;
}

QString ComExtensaoDoFiltro(const QString& sArquivo, const QString& sFiltro) {
    // The extension is what follows the filter's last dot: "Texto|*.txt" gives "txt", so "notas"
    // becomes "notas.txt" and "notas.TXT" stays as it is. A "|" after that dot means the filter
    // does not end in an extension, and the name is left alone.
    const QString extensao = sFiltro.section(QLatin1Char('.'), -1).trimmed();
    // A dot inside the name ("Relatório rev.B") is no extension: only the filter's own counts.
    if (sArquivo.isEmpty() || extensao.isEmpty() || extensao.contains(QLatin1Char('|')) ||
        sArquivo.endsWith(QLatin1Char('.') + extensao, Qt::CaseInsensitive))
        return sArquivo;
    return sArquivo + QLatin1Char('.') + extensao;
}

QString SalvaGuiaTemplate(const QString& sTipo, const QString& sDescricao) {
    cls_Database* db = ModelsDatabase();
    if (!db)
        return {};
    const QString sMaior =
        db->GetMaxCode(QStringLiteral("gute_sequen"), QStringLiteral("GuiaTemplate"),
                       QStringLiteral("gute_tipo_fkey = ?"), {sTipo});
    // The first guide of a type starts at 0, later ones at the highest number plus one: "07" gives
    // 8. The key is the type followed by this number once PreencheZeros has filled it, so the
    // number must be final before sChave is built.
    QString sSequen = sMaior.isEmpty() ? QStringLiteral("0") : QString::number(sMaior.toInt() + 1);
    sSequen = mod_Model::PreencheZeros(sSequen, 2, 1);
    const QString sChave = sTipo + sSequen;
    try {
        db->Record.AddNew(QStringLiteral("guiaTemplate"));
        db->Record.Fd(QStringLiteral("gute_pkey"), sChave, tcTexto, 1, false);
        db->Record.Fd(QStringLiteral("gute_tipo_fkey"), sTipo, tcTexto, 1, false);
        db->Record.Fd(QStringLiteral("gute_sequen"), sSequen, tcTexto, 1, false);
        db->Record.Fd(QStringLiteral("gute_descri"), sDescricao, tcTexto, 1, false);
        db->Record.CreateSQL();
    } catch (const RuntimeError& e) {
        ReportError(e.Number, e.Description);
        return {};
    }
    // A failed insert was shown by the data layer; the caller must not use the key.
    return db->sqlExec(db->Record.Sql()) ? sChave : QString();
}

// An empty list stands for a failed read as well as for a type with no fields.
QList<CampoTemplate> CamposTemplateDoTipo(const QString& sTipo) {
    QList<CampoTemplate> campos;
    cls_Database* db = ModelsDatabase();
    Recordset rst;
    if (!db || !db->OpenRst(rst,
                            QStringLiteral("SELECT * FROM CamposTemplate "
                                           " Where cate_tipo_fkey = ? "
                                           " Order By cate_sequen"),
                            {sTipo}))
        return campos;
    for (; !rst->eof(); rst->moveNext())
        campos.append({CStr(rst->value(QStringLiteral("cate_descri"))),
                       CStr(rst->value(QStringLiteral("cate_pkey")))});
    rst->close();
    return campos;
}

bool ExcluiCamposTemplate(const QString& sChave) {
    cls_Database* db = ModelsDatabase();
    bool ok = false;
    if (db) {
        Recordset rst;
        // Only a template with Cate_Padrao 0 may go. When this look-up fails, -253 is reported
        // here and the general -250 follows below.
        if (db->OpenRst(rst,
                        QStringLiteral("SELECT * FROM CamposTemplate "
                                       " WHERE Cate_Pkey = ? "
                                       " AND Cate_Padrao = 0 "),
                        {sChave})) {
            rst->close();
            // The fields go with their template, or neither goes.
            ok = db->SetTransation(1);
            if (ok) {
                // The dependent rows go first, and a failure there skips the second delete;
                // FechaTransacao then undoes whatever was done.
                ok = db->sqlExec(QStringLiteral("DELETE FROM Campos WHERE camp_cate_fkey = ? "),
                                 {sChave}) &&
                     db->sqlExec(QStringLiteral("DELETE FROM CamposTemplate "
                                                " WHERE Cate_Pkey = ? "),
                                 {sChave});
                ok = FechaTransacao(*db, ok);
            }
        } else {
            ReportError(-253, QString());
        }
    }
    if (!ok)
        ReportError(-250, QString());
    return ok;
}

// True means the guide may be changed, which is also the answer without a models database.
bool VerificaGuiaPadrao(const QString& sChave, bool bMensagem) {
    cls_Database* db = ModelsDatabase();
    if (!db)
        return true;
    // A key with no row reads as "": not a default template.
    const QString sPadrao =
        db->GetField(QStringLiteral("gute_padrao"), QStringLiteral("GuiaTemplate"),
                     QStringLiteral("gute_pkey = ?"), {sChave});
    if (sPadrao != QStringLiteral("True"))
        return true;
    if (bMensagem)
        zk::ui::MsgBox(QStringLiteral("Não é possível alterar a guia padrão."),
                       zk::ui::vbInformation, QString::fromLatin1(zk::ui::kAppTitle));
    return false;
}

void GuardaNomeLista(const QString& sNome, qint16 iColuna) {
    QStringList& lista = registroColunas();
    // A column already covered by the list starts it afresh. With columns 0 to 4 stored the size
    // is 6, so column 5 is added while column 0 clears the rest. A negative column just clears the
    // list.
    if (lista.isEmpty() || iColuna < lista.size() - 1)
        lista = QStringList{QString()};
    if (iColuna < 0)
        return;
    // Columns skipped over get "", so that position c + 1 still belongs to column c.
    while (lista.size() < iColuna + 2)
        lista.append(QString());
    lista[iColuna + 1] = sNome;
}

int ExisteNomeLista(const QString& sNome) {
    const QStringList& lista = registroColunas();
    // The match is exact and the first one wins: a key at position 3 gives column 2. Searching for
    // "" stops at position 0 and so gives -1, the same as not found.
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i) == sNome)
            return i - 1;
    return -1;
}

bool SalvaTamanhoColunas(cls_Database& estudo, int iPlanilha, const QList<TamanhoColuna>& colunas,
                         double dAlturaCabecalho) {
    // Any number other than 2 means the items sheet. The sheet is part of the row's key, so one
    // column keeps separate sizes on each sheet.
    const QString sPlanilha =
        QString::fromLatin1(iPlanilha == 2 ? kPlanilhaResultados : kPlanilhaItens);
    if (!estudo.SetTransation(1))
        return false;
    try {
        for (const TamanhoColuna& coluna : colunas) {
            const QString sChave = coluna.sChaveColuna + sPlanilha;
            const QString sExiste = estudo.GetField(QStringLiteral("esct_esco_fkey"),
                                                    QStringLiteral("EstudoColunaTamanhos"),
                                                    QStringLiteral("esct_pkey = ? "), {sChave});
            // A row is known to exist by its column key, which is written on every save below.
            if (sExiste.isEmpty()) {
                estudo.Record.AddNew(QStringLiteral("EstudoColunaTamanhos"));
                estudo.Record.Fd(QStringLiteral("esct_pkey"), sChave, tcTexto, 1, false);
            } else {
                // This condition carries the key in its own text instead of through a "?", hence
                // QuoteAdjust.
                estudo.Record.Edit(QStringLiteral("EstudoColunaTamanhos"),
                                   QStringLiteral(" where esct_pkey = '") +
                                       estudo.QuoteAdjust(sChave) + QStringLiteral("' "));
            }
            estudo.Record.Fd(QStringLiteral("esct_esco_fkey"), coluna.sChaveColuna, tcTexto, 1,
                             false);
            estudo.Record.Fd(QStringLiteral("esct_tipo_fkey"), sPlanilha, tcTexto, 1, false);
            estudo.Record.Fd(QStringLiteral("esct_Width_Value"), coluna.dLargura, tcNumero, 1,
                             false);
            estudo.Record.Fd(QStringLiteral("esct_Height_Value"), dAlturaCabecalho, tcNumero, 1,
                             false);
            estudo.Record.CreateSQL();
            // One failed write also undoes the columns already saved in this call.
            if (!estudo.sqlExec(estudo.Record.Sql()))
                return FechaTransacao(estudo, false);
        }
    } catch (const RuntimeError& e) {
        // Rolled back before reporting, so the transaction is not open while the error is handled.
        FechaTransacao(estudo, false);
        ReportError(e.Number, e.Description);
        return false;
    }
    return FechaTransacao(estudo, true);
}

} // namespace mod_Generic
