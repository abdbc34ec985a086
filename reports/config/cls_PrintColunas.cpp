/*
 * Loads the study's columns with their print settings, saves those settings and checks typed
 * widths. CarregaColunas fills the shared list Colunas, and SalvaConfiguracaoItem replaces the
 * whole table with that list, so the list must be loaded before a save. For a kPha study the load
 * also treats columns of the same grouped type as one, and can save midway. LinhaGrupoRisco stands
 * apart and only computes heading cells from its arguments.
 */
#include "reports/config/cls_PrintColunas.h"

#include "data/CStr.h"
#include "data/Cls_Record.h"
#include "data/ErrorReporter.h"
#include "data/RuntimeError.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "methodologies/CamposResultado.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/PrintDatabases.h"

namespace {

constexpr int kCheckList = 7;
constexpr int kPha = 3;

} // namespace

const QStringList& cls_PrintColunas::TiposGrupoPha() {
    static const QStringList tipos = {QStringLiteral("esco0106"), QStringLiteral("esco0107"),
                                      QStringLiteral("esco0108")};
    return tipos;
}

bool cls_PrintColunas::UsaFolhaResultados() {
    // Only a Check-List study can do without the results sheet, so other study types are answered
    // without looking further.
    if (!gEstudo || gEstudo->EstudoAtual() != kCheckList)
        return true;
    cls_CheckList local;
    // When the study holds no Check-List object, a temporary one answers and is gone when the call
    // ends.
    cls_CheckList* checkList = gEstudo->Estudo_CHECKLIST ? gEstudo->Estudo_CHECKLIST.get() : &local;
    return checkList->UtilizarResultados();
}

bool cls_PrintColunas::SomenteResultado(const QString& sTipo) {
    // Without the results sheet a Check-List's two columns stay on the worksheet.
    return UsaFolhaResultados() && TipoSomenteResultado(gEstudo->EstudoAtual(), sTipo);
}

void cls_PrintColunas::CarregaColunas(bool CarregaTodosFSR) {
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    // The right join keeps study columns that have no print settings yet; their print flag is Null
    // and reads as false.
    if (!db || !db->OpenRst(rst, QStringLiteral("select * from print_colunas "
                                                " right join estudocoluna on "
                                                "estudocoluna.esco_pkey = "
                                                "print_colunas.prco_esco_fkey "
                                                " order by esco_sequen")))
        return;
    // The list is cleared only once there are rows to load, so a failed or empty query keeps the
    // previous one.
    if (rst->eof())
        return;
    Colunas.clear();
    for (; !rst->eof(); rst->moveNext()) {
        ColunaImpressa c;
        c.sTipo = CStr(rst->value(QStringLiteral("esco_tipo_fkey")));
        // A column skipped here is missing from Colunas, so a later save writes no row for it.
        if (SomenteResultado(c.sTipo))
            continue;
        c.sChave = CStr(rst->value(QStringLiteral("EsCo_Pkey")));
        c.sDescricao = CStr(rst->value(QStringLiteral("EsCo_Descri")));
        c.sTamanho = CStr(rst->value(QStringLiteral("prco_tama")));
        c.bImprime = rst->value(QStringLiteral("prco_imprime")).toBool();
        Colunas << c;
    }
    rst->close();
    if (gEstudo->EstudoAtual() != kPha)
        return;
    // This save runs before the groups are aligned, so it stores each column's own settings. If it
    // fails, the list stays loaded but unaligned.
    if (CarregaTodosFSR && !SalvaConfiguracaoItem())
        return;
    // The first column of each type, in sequence order, stands for its group. With CarregaTodosFSR
    // the others stay and take its flag and width; without it they are dropped. Three columns of
    // one type thus end up as three alike or as the first alone.
    for (const QString& tipo : TiposGrupoPha()) {
        const ColunaImpressa* primeira = nullptr;
        for (qsizetype i = 0; i < Colunas.size();) {
            ColunaImpressa& c = Colunas[i];
            if (c.sTipo.compare(tipo, Qt::CaseInsensitive) != 0) {
                ++i;
            } else if (!primeira) {
                primeira = &c;
                ++i;
            } else if (CarregaTodosFSR) {
                c.bImprime = primeira->bImprime;
                c.sTamanho = primeira->sTamanho;
                ++i;
            } else {
                // The index does not advance here, because the next column moves into this
                // position.
                Colunas.removeAt(i); // earlier entries, primeira among them, stay in place
            }
        }
    }
}

bool cls_PrintColunas::SalvaConfiguracaoItem() {
    cls_Database* db = PrintDatabases::Estudo();
    bool ok = false;
    if (db) {
        ok = PrintDatabases::EmTransacao(*db, [&] {
            if (!db->sqlExec(QStringLiteral("delete from print_colunas")))
                return false;
            Cls_Record& r = db->Record;
            for (const ColunaImpressa& c : Colunas) {
                // An error while building the statement becomes a false result, so the transaction
                // also takes back the delete and the stored settings survive a refused width.
                try {
                    r.AddNew(QStringLiteral("print_colunas"));
                    r.Fd(QStringLiteral("prco_pkey"), c.sChave, tcTexto, 1, false);
                    r.Fd(QStringLiteral("prco_esco_fkey"), c.sChave, tcTexto, 1, false);
                    r.Fd(QStringLiteral("prco_tama"), c.sTamanho, tcNumero, 0, false);
                    r.Fd(QStringLiteral("prco_imprime"), c.bImprime, tcBoolean, 0, false);
                    r.CreateSQL();
                } catch (const RuntimeError&) {
                    return false;
                }
                if (!db->sqlExec(r.Sql()))
                    return false;
            }
            return true;
        });
    }
    if (!ok)
        ReportError(-5, QStringLiteral("Não foi possível salvar as configurações atuais."));
    return ok;
}

bool cls_PrintColunas::TamanhoDigitado(const QString& sTexto, QString& sTamanho) {
    switch (MedidaCentimetros::Le(sTexto).leitura) {
    case MedidaCentimetros::Leitura::Vazio:
        sTamanho = QStringLiteral("0");
        return true;
    case MedidaCentimetros::Leitura::Numero:
        // The typed text is kept instead of the parsed number, so " 2,5 " becomes "2,5" with its
        // comma.
        sTamanho = sTexto.trimmed();
        return true;
    default:
        // Letters or a negative width never reach the list, so never the store.
        return false;
    }
}

QList<CelulaGrupoRisco> cls_PrintColunas::LinhaGrupoRisco(bool bFrequencia, bool bSeveridade,
                                                          bool bRisco, int g) {
    // passo is the number of grid columns in each group. bRisco gives 3 whatever the other flags
    // say; otherwise each flag set adds one.
    int passo = 0;
    if (bRisco)
        passo = 3;
    else if (bFrequencia && bSeveridade)
        passo = 2;
    else if (bFrequencia || bSeveridade)
        passo = 1;
    if (passo == 0)
        return {};
    const int span = passo > 1 ? passo : 1;
    // The groups follow each other from column g. With g = 4 and passo = 2 they start at 4, 6 and
    // 8, each spanning 2 columns.
    return {{g, QStringLiteral("Risco Interno"), span},
            {g + passo, QStringLiteral("Risco Externo"), span},
            {g + 2 * passo, QStringLiteral("Risco Ambiental"), span}};
}
