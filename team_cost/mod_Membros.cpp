/*
 * Loads and saves people in two tables: ListaMembros, the global list, and SetorEquipe, the teams
 * of the sectors. Both are read and written by the same helpers, which pair a person's fields with
 * a list of column names by position. Each full save deletes the old rows and inserts the new ones
 * in one transaction, which FechaTransacao ends. Saving a team also adds its people to the global
 * list, through a separate database object.
 */
#include "team_cost/mod_Membros.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

#include <QStringList>
#include <QVariantList>

namespace mod_Membros {

namespace {

bool EmBranco(const QString& s) {
    return TrimEspacos(s).isEmpty();
}

// The order is name, role, company, phone, e-mail. ColunasLista, ColunasEquipe and LeMembro depend
// on the same order; changing one alone would put values into the wrong columns.
QStringList Campos(const Membro& m) {
    return {m.nome, m.funcao, m.empresa, m.telefone, m.email};
}

Membro LeMembro(const Recordset& rst, const QStringList& colunas) {
    auto texto = [&](int i) { return CStr(rst->value(colunas.at(i))); };
    return {texto(0), texto(1), texto(2), texto(3), texto(4)};
}

// Writes one person into the builder's statement, blank fields as Null.
void FdMembro(cls_Database& db, const QStringList& colunas, const Membro& m) {
    const QStringList valores = Campos(m);
    for (int i = 0; i < colunas.size(); ++i)
        db.Record.Fd(colunas.at(i), valores.at(i), tcTexto, 1, true);
}

const QStringList& ColunasLista() {
    static const QStringList k{QStringLiteral("lime_Nome"), QStringLiteral("lime_Cargo"),
                               QStringLiteral("lime_empresa"), QStringLiteral("lime_tel"),
                               QStringLiteral("lime_email")};
    return k;
}

const QStringList& ColunasEquipe() {
    static const QStringList k{QStringLiteral("seeq_nome"), QStringLiteral("seeq_cargo"),
                               QStringLiteral("seeq_empresa"), QStringLiteral("seeq_tel"),
                               QStringLiteral("seeq_email")};
    return k;
}

QString ErroAtual(cls_Database& db) {
    return db.Connection().lastError();
}

// Commits when every statement went through; otherwise rolls back and reports iCodigo.
bool FechaTransacao(cls_Database& db, bool ok, int iCodigo) {
    // SetTransation takes 1 to begin, 2 to commit and 3 to roll back. The commit can fail as well,
    // so its result replaces ok and leads to the same rollback and report.
    if (ok)
        ok = db.SetTransation(2);
    if (!ok) {
        // Read before the rollback, which is another operation on the connection and could replace
        // the error text.
        const QString sErro = ErroAtual(db);
        db.SetTransation(3);
        ReportError(iCodigo, sErro);
    }
    return ok;
}

} // namespace

bool InsereListaMembros(cls_Database& db, const Membro& membro) {
    const QStringList valores = Campos(membro);
    QStringList condicoes;
    QVariantList params;
    for (int i = 0; i < valores.size(); ++i) {
        const QString& coluna = ColunasLista().at(i);
        // A blank field may be stored as Null, which = never matches in SQL. With the plain test,
        // a person without a phone would be added again at each save.
        if (EmBranco(valores.at(i)))
            condicoes << QStringLiteral("(%1 = ? OR %1 = '' OR %1 IS NULL)").arg(coluna);
        else
            condicoes << QStringLiteral("%1 = ?").arg(coluna);
        // Each condition has exactly one ?, in both forms, so a value is added for blank fields
        // too and in the same order.
        params << valores.at(i);
    }
    Recordset rst;
    if (db.OpenRst(rst,
                   QStringLiteral("SELECT lime_Nome FROM ListaMembros WHERE ") +
                       condicoes.join(QStringLiteral(" AND ")),
                   params))
        return true;
    db.Record.AddNew(QStringLiteral("ListaMembros"));
    FdMembro(db, ColunasLista(), membro);
    db.Record.CreateSQL();
    db.sqlExec(db.Record.Sql());
    return true;
}

bool InsereListaMembros(const QString& sNome, const QString& sFuncao, const QString& sEmpresa,
                        const QString& sTelefone, const QString& sEmail) {
    cls_Database* db = ModelsDatabase();
    // Without a models database nothing is added, and the result is still True.
    if (db)
        InsereListaMembros(*db, {sNome, sFuncao, sEmpresa, sTelefone, sEmail});
    return true;
}

QList<Membro> CarregaListaMembros(cls_Database& db) {
    QList<Membro> lista;
    Recordset rst;
    if (!db.OpenRst(rst, QStringLiteral("SELECT * FROM ListaMembros ORDER BY lime_nome")))
        return lista;
    for (; !rst->eof(); rst->moveNext())
        lista.append(LeMembro(rst, ColunasLista()));
    return lista;
}

bool SalvaListaMembros(cls_Database& db, const QList<Membro>& lista) {
    if (!db.SetTransation(1)) {
        ReportError(-7, ErroAtual(db));
        return false;
    }
    // The old rows go first, inside the transaction, so a later failure brings them back. An empty
    // list is valid and leaves the table empty.
    bool ok = db.sqlExec(QStringLiteral("DELETE FROM ListaMembros"));
    // Stops at the first insert that fails, so no later statement runs before FechaTransacao reads
    // the error.
    for (int i = 0; ok && i < lista.size(); ++i) {
        db.Record.AddNew(QStringLiteral("ListaMembros"));
        FdMembro(db, ColunasLista(), lista.at(i));
        db.Record.CreateSQL();
        ok = db.sqlExec(db.Record.Sql());
    }
    return FechaTransacao(db, ok, -7);
}

QList<Membro> CarregaEquipe(cls_Database& estudo, const QString& sPkeySetor) {
    QList<Membro> equipe;
    Recordset rst;
    if (!estudo.OpenRst(rst,
                        QStringLiteral("SELECT * FROM SetorEquipe WHERE seeq_seto_fkey = ? "
                                       "ORDER BY seeq_sequen"),
                        {sPkeySetor}))
        return equipe;
    for (; !rst->eof(); rst->moveNext())
        equipe.append(LeMembro(rst, ColunasEquipe()));
    return equipe;
}

bool SalvaEquipe(cls_Database& estudo, cls_Database& modelos, const QString& sPkeySetor,
                 const QList<Membro>& equipe) {
    // Checked before anything is deleted. A position 100 would need a third digit, and as text
    // "100" sorts before "11", which would break the order CarregaEquipe reads by.
    if (equipe.size() > kMaxMembros) {
        zk::ui::MsgBox(QString::fromUtf8(kMsgLimiteMembros), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return false;
    }
    if (!estudo.SetTransation(1)) {
        ReportError(-2, ErroAtual(estudo));
        return false;
    }
    // The row keys are built again from "01", so the sector's old rows must be gone before the
    // inserts or the same keys would meet.
    bool ok = estudo.sqlExec(QStringLiteral("DELETE FROM SetorEquipe WHERE seeq_seto_fkey = ?"),
                             {sPkeySetor});
    for (int n = 1; ok && n <= equipe.size(); ++n) {
        const Membro& m = equipe.at(n - 1);
        // Runs on modelos, outside the transaction of estudo: people added here stay in the global
        // list even if the team is rolled back. The result is not used, so a failure here does not
        // stop the team's save.
        InsereListaMembros(modelos, m);
        // n counts from 1 and the list from 0. The third person, equipe.at(2), gets "03", and in a
        // sector with key "0005" the row key is "000503".
        const QString sSequen = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        estudo.Record.AddNew(QStringLiteral("SetorEquipe"));
        estudo.Record.Fd(QStringLiteral("seeq_pkey"), sPkeySetor + sSequen, tcTexto, 1, false);
        estudo.Record.Fd(QStringLiteral("seeq_seto_fkey"), sPkeySetor, tcTexto, 1, false);
        estudo.Record.Fd(QStringLiteral("seeq_sequen"), sSequen, tcTexto, 1, false);
        FdMembro(estudo, ColunasEquipe(), m);
        estudo.Record.CreateSQL();
        ok = estudo.sqlExec(estudo.Record.Sql());
    }
    return FechaTransacao(estudo, ok, -2);
}

} // namespace mod_Membros
