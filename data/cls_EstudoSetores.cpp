// The study's frame: study row, revisions, sectors and team, settings and the active sheet.
#include "data/cls_Estudo.h"

#include "data/CStr.h"
#include "data/EstudoInterno.h"
#include "data/MainWindowHook.h"
#include "data/ModelsDatabase.h"
#include "data/mod_Model.h"
#include "methodologies/pha/cls_Pha.h"

#include <algorithm>

using namespace estudo_interno;

namespace {

// Sets the order of a code's second character: digits first, then letters, so "A9" is followed by
// "AA".
const QString kDigitosELetras = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// The empty check is needed because all_of is true for an empty text.
bool SoDigitos(const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// The sector code after sAtual: "01" .. "99", then "A0" .. "A9", "AA" .. "AZ", "B0" .. "ZZ".
// Empty after "ZZ" and after a code outside that order.
QString ProximoCodigoSetor(const QString& sAtual) {
    const QString s = TrimEspacos(sAtual).toUpper();
    if (s.isEmpty())
        return QStringLiteral("01");
    // A one-digit code is accepted too: "7" gives "08", "41" gives "42", and "99" moves on to the
    // letter codes with "A0".
    if (SoDigitos(s) && s.size() <= 2) {
        const int n = s.toInt();
        return n < 99 ? mod_Model::PreencheZeros(QString::number(n + 1), 2, 1)
                      : QStringLiteral("A0");
    }
    if (s.size() != 2 || s[0] < u'A' || s[0] > u'Z')
        return {};
    const qsizetype i = kDigitosELetras.indexOf(s[1]);
    if (i < 0)
        return {};
    // The second character advances while the first stays: in "A9" the 9 is at position 9, so
    // position 10 gives "AA".
    if (i + 1 < kDigitosELetras.size())
        return s.left(1) + kDigitosELetras[i + 1];
    // The second character is "Z" here, so the first one must advance; "ZZ" has nowhere left to
    // go.
    if (s[0] == u'Z')
        return {};
    // The first letter is at most "Y" by now, so adding one stays within the alphabet: "AZ" gives
    // "B0".
    return QString(QChar(s[0].unicode() + 1)) + u'0';
}

// The "no end date" callers pass to SalvaSetor.
bool SemDataFinal(const QDateTime& d) {
    // Only the date part is compared, so 1001-01-01 at any time of day counts as no end date, as
    // an invalid value does.
    return !d.isValid() || d.date() == QDate(1001, 1, 1);
}

} // namespace

// Fills a study database in three steps: the types copied from the models database, the study row,
// then its first revision. It stops with false at the first insert that fails. Without a models
// database, or when its types cannot be opened, the copy is skipped and the study is still
// written.
bool cls_Estudo::SalvaDadosEstudo(const QString& sEmpresa, const QString& sPlanta,
                                  const QString& sDescri, int Tipo) {
    if (!Database || !Database->Connected())
        return false;
    // The database's one statement builder serves all the tables, so each row must run the full
    // sequence of AddNew, Fd, CreateSQL and sqlExec before the next row starts.
    Cls_Record& r = Database->Record;
    if (cls_Database* modelos = ModelsDatabase()) {
        Recordset rst;
        if (modelos->OpenRst(rst, QStringLiteral("select * from tipo"))) {
            for (; !rst->eof(); rst->moveNext()) {
                r.AddNew(QStringLiteral("Tipo"));
                for (const char* campo : {"tipo_Pkey", "tipo_Tabl", "tipo_sequen", "tipo_desc"})
                    r.Fd(QLatin1String(campo), CStr(rst->value(QLatin1String(campo))), tcTexto, 1,
                         false);
                r.CreateSQL();
                if (!Database->sqlExec(r.Sql()))
                    return false;
            }
        }
    }

    // The study's key is fixed at "1"; the revision below and the sectors of SalvaSetor refer to
    // it by that same constant.
    r.AddNew(QStringLiteral("Estudo"));
    r.Fd(QStringLiteral("estu_Pkey"), QStringLiteral("1"), tcTexto, 1, false);
    r.Fd(QStringLiteral("estu_empresa"), sEmpresa, tcTexto, 1, false);
    r.Fd(QStringLiteral("estu_planta"), sPlanta, tcTexto, 1, false);
    r.Fd(QStringLiteral("estu_Descri"), sDescri, tcTexto, 1, true);
    // The type's key is built from its number: 3 gives "mtdo0003". A number outside 1 to 7 passes
    // an empty text instead.
    r.Fd(QStringLiteral("estu_tipo_fkey"),
         Tipo >= 1 && Tipo <= 7 ? QStringLiteral("mtdo000") + QString::number(Tipo) : QString(),
         tcTexto, 1, false);
    r.CreateSQL();
    if (!Database->sqlExec(r.Sql()))
        return false;

    // The first revision starts open, which SetPkeyRevisao reads as status 1.
    r.AddNew(QStringLiteral("Revisao"));
    r.Fd(QStringLiteral("revi_pkey"), kRevisaoZero, tcTexto, 1, false);
    r.Fd(QStringLiteral("revi_estu_fkey"), QStringLiteral("1"), tcTexto, 1, false);
    r.Fd(QStringLiteral("revi_sequen"), QStringLiteral("01"), tcTexto, 1, false);
    r.Fd(QStringLiteral("revi_Descri"), QStringLiteral("Revisão 0"), tcTexto, 1, false);
    r.Fd(QStringLiteral("revi_fechado"), false, tcBoolean, 1, false);
    r.CreateSQL();
    return Database->sqlExec(r.Sql());
}

// Makes sPkey the current revision, the one FecharRevisao closes, and derives the status from its
// row: 1 while open, 2 once closed. Without a connection the status is 2 as well.
void cls_Estudo::SetPkeyRevisao(const QString& sPkey) {
    m_PkeyRevisao = sPkey;
    // A key with no revision row is never taken for an open revision.
    int status = 2;
    if (Database && Database->Connected()) {
        Recordset rst;
        if (Database->OpenRst(
                rst, QStringLiteral("select revi_fechado from revisao where revi_pkey = ?"),
                {sPkey}))
            status = rst->value(0).toBool() ? 2 : 1;
    }
    SetStatusRevisao(status);
}

// Counts the closed revisions whatever their key, and compares the count as text because GetField
// returns text.
bool cls_Estudo::VerificaRevisaoZeroFechada() {
    if (!Database || !Database->Connected())
        return false;
    return Database->GetField(QStringLiteral("count(*)"), QStringLiteral("revisao"),
                              QStringLiteral("revi_fechado = true")) != QLatin1String("0");
}

// Closes the revision last given to SetPkeyRevisao, so that call must come first. Only the row
// changes here; the status in memory stays as it was until SetPkeyRevisao reads the row again.
bool cls_Estudo::FecharRevisao(const QDateTime& dDataFinal, const QString& sDescri) {
    if (!Database || !Database->Connected())
        return false;
    // An invalid date is bound as a null value, so the closing date is then stored as NULL.
    return Database->sqlExec(
        QStringLiteral("update revisao set revi_fechado = 1, "
                       "revi_dtFechado = ?, revi_descri = ? "
                       "where revi_pkey = ?"),
        {dDataFinal.isValid() ? QVariant(dDataFinal) : QVariant(), sDescri, m_PkeyRevisao});
}

// Adds a sector under the next free code and makes it the current one, to which SalvaSetorEquipe
// adds members. The greatest code is read and the new row inserted inside one transaction, so that
// the number and the row belong together.
bool cls_Estudo::SalvaSetor(const QString& sDesc, const QString& sDocRefe, const QDateTime& dData,
                            const QString& sObs, QString& sPkeySetor, const QDateTime& dDataEnd) {
    if (!Database || !Database->Connected())
        return false;
    return EmTransacao(*Database, [&] {
        // The codes sort as text in the order they are handed out, digits before letters, so the
        // greatest one stored is the latest.
        const QString codigo = ProximoCodigoSetor(Database->GetMaxCode(
            QStringLiteral("seto_sequen"), QStringLiteral("Setor"), QString()));
        // With the codes used up nothing is inserted, and both sector keys keep their former
        // values.
        if (codigo.isEmpty())
            return false;
        // The study's key followed by the code: code "07" gives "107". Both keys are set before
        // the insert runs, so they stand for a stored sector only when the method returns true.
        sPkeySetor = QStringLiteral("1") + codigo;
        m_PkeySetor = sPkeySetor;
        Cls_Record& r = Database->Record;
        r.AddNew(QStringLiteral("setor"));
        r.Fd(QStringLiteral("seto_pkey"), sPkeySetor, tcTexto, 1, false);
        r.Fd(QStringLiteral("seto_estu_fkey"), QStringLiteral("1"), tcTexto, 1, false);
        r.Fd(QStringLiteral("seto_sequen"), codigo, tcTexto, 1, false);
        r.Fd(QStringLiteral("seto_descri"), sDesc, tcTexto, 1, false);
        r.Fd(QStringLiteral("seto_docrefe"), sDocRefe, tcTexto, 1, false);
        r.Fd(QStringLiteral("seto_data"), dData, tcData, 1, false);
        r.Fd(QStringLiteral("seto_obs"), sObs, tcTexto, 1, false);
        // Without an end date the column is left out of the insert, so the 1001 date is never
        // stored.
        if (!SemDataFinal(dDataEnd))
            r.Fd(QStringLiteral("seto_dataend"), dDataEnd, tcData, 1, false);
        r.CreateSQL();
        return Database->sqlExec(r.Sql());
    });
}

// Adds a member to the sector in m_PkeySetor, which SalvaSetor sets. Numbers run separately within
// each sector.
bool cls_Estudo::SalvaSetorEquipe(const QString& sMembro, const QString& sCargo,
                                  const QString& sEmpresa, const QString& sTel,
                                  const QString& sEmail) {
    if (!Database || !Database->Connected())
        return false;
    return EmTransacao(*Database, [&] {
        // Numbered after the greatest number in use, so a gap left by a removal is no clash.
        const QString maior =
            Database->GetMaxCode(QStringLiteral("seeq_sequen"), QStringLiteral("setorequipe"),
                                 QStringLiteral("seeq_seto_fkey = ?"), {m_PkeySetor});
        // An empty maximum converts to 0, so the first member gets 1; "07" gives 8.
        const int numero = TrimEspacos(maior).toInt() + 1;
        // The number must fit in two digits, so the limit is on the greatest number and not on how
        // many members there are.
        if (numero > 99) {
            Aviso(QStringLiteral("Não é possível adicionar mais membros à equipe do setor. "
                                 "O limite máximo foi alcançado."));
            return false;
        }
        const QString sequen = mod_Model::PreencheZeros(QString::number(numero), 2, 1);
        Cls_Record& r = Database->Record;
        r.AddNew(QStringLiteral("setorequipe"));
        // Sector "107" and number "03" give "10703"; the sector key in front keeps equal numbers
        // of different sectors apart.
        r.Fd(QStringLiteral("seeq_Pkey"), m_PkeySetor + sequen, tcTexto, 1, false);
        r.Fd(QStringLiteral("seeq_seto_fkey"), m_PkeySetor, tcTexto, 1, false);
        r.Fd(QStringLiteral("seeq_sequen"), sequen, tcTexto, 1, false);
        r.Fd(QStringLiteral("seeq_nome"), sMembro, tcTexto, 1, false);
        r.Fd(QStringLiteral("seeq_cargo"), sCargo, tcTexto, 1, false);
        r.Fd(QStringLiteral("seeq_empresa"), sEmpresa, tcTexto, 1, false);
        r.Fd(QStringLiteral("seeq_Tel"), sTel, tcTexto, 1, false);
        r.Fd(QStringLiteral("seeq_Email"), sEmail, tcTexto, 1, false);
        r.CreateSQL();
        return Database->sqlExec(r.Sql());
    });
}

// Settings are read from the models database and not from the study's, so no open study is needed.
// Without a models database the result is empty.
QString cls_Estudo::GetSetting(const QString& sPkey) {
    cls_Database* modelos = ModelsDatabase();
    if (!modelos)
        return {};
    return modelos->GetField(QStringLiteral("sett_value"), QStringLiteral("Setting"),
                             QStringLiteral("sett_pkey = ?"), {sPkey});
}

// Changes the value of an existing row only; a key without a row is not added.
bool cls_Estudo::SetSetting(const QString& sPkey, const QString& sValor) {
    cls_Database* modelos = ModelsDatabase();
    if (!modelos)
        return false;
    return modelos->sqlExec(QStringLiteral("Update Setting Set Sett_Value = ? Where sett_Pkey = ?"),
                            {sValor, sPkey});
}

// Shows the tool bands that fit the form and, for the items form, the study's type. Without a main
// window it still records the active screen.
void cls_Estudo::EspecificarTelaAtiva(const QString& sNomeForm, QObject* /*tbarOpcoes*/) {
    MainWindowHook* janela = MainWindow();
    auto mostra = [janela](const char* banda, bool visivel) {
        if (janela)
            janela->SetToolBandVisible(QLatin1String(banda), visivel);
    };
    // Everything is hidden first, so no band of the previous screen stays behind.
    for (const char* banda :
         {"WHATIF", "HACCP", "FMEA", "PHA", "HAZOP", "ITENS", "PHAPERIGOEVENTO", "CUSTO"})
        mostra(banda, false);

    const QString nome = sNomeForm.toUpper();
    if (nome == QLatin1String("FRMCADITENS")) {
        mostra("ITENS", true);
        // Types 1 and 2 share a band; a type outside 1 to 6 shows "ITENS" alone.
        switch (m_EstudoAtual) {
        case 1:
        case 2:
            mostra("HAZOP", true);
            break;
        case 3: {
            // Without an Estudo_PHA object the key counts as blank, which selects
            // "PHAPERIGOEVENTO".
            const bool perigoEvento =
                Estudo_PHA && !TrimEspacos(Estudo_PHA->RetornaPkeyCampo(2)).isEmpty();
            mostra(perigoEvento ? "PHA" : "PHAPERIGOEVENTO", true);
            break;
        }
        case 4:
            mostra("FMEA", true);
            break;
        case 5:
            mostra("HACCP", true);
            break;
        case 6:
            mostra("WHATIF", true);
            break;
        default:
            break;
        }
    } else if (nome == QLatin1String("FRMCUSTOORGANIZACAO") ||
               nome == QLatin1String("FRMCUSTOPESSOAS")) {
        mostra("CUSTO", true);
    }
    // Stored before the window is told, so the new name and bands are in place when it reacts. The
    // name keeps its original case; only the comparison above ignores it.
    m_TelaAtiva = sNomeForm;
    if (janela)
        janela->TelaAtivaEspecificada();
}
