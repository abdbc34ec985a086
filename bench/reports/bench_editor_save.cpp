// The face-sheet editor's save: its 18 area texts written in one transaction through the
// configuration store, beside 18 raw one-statement commits of the same rows on the same study
// file. Prints the ratio.
#include "bench/reports/EstudoBench.h"
#include "platform/db/Connection.h"
#include "reports/config/forms/cls_PrintFolhaRosto.h"

#include <QStringList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Key of the print row that Prepara inserts. Both sides save under it, and the raw side also uses
// it as the prefix of its row keys.
const QString kSecao = QStringLiteral("mtdo000001prin000801");

bool Prepara(const QTemporaryDir& dir) {
    if (!zk::bench::AbreEstudoModelo(dir, QStringLiteral("folharosto.zuv")))
        return false;
    // Creates the section the saved texts belong to; a failed insert makes the whole preparation
    // fail.
    return gEstudo->Database->sqlExec(
        QStringLiteral("INSERT INTO print (prin_pkey, prin_prte_fkey, prin_sequen, "
                       "prin_tipo_fkey, prin_desc, prin_ordemimpre, prin_retrato) VALUES (?, "
                       "'mtdo000001', '01', 'prin0008', 'Folha de Rosto', 1, 1)"),
        {kSecao});
}

void FolhaRostoSalva(benchmark::State& state) {
    sqlite3* h = gEstudo->Database->Connection().handle();
    int volta = 0;
    QStringList textos;
    // Each call changes the values, so a save does not repeat the one before it: the first call
    // gives 2 for a column area and a title ending in "(1)", the second gives 3 and "(2)". Column
    // values stay within 1 to 3.
    const auto novosTextos = [&] {
        ++volta;
        textos.clear();
        for (const cls_PrintFolhaRosto::AreaTexto& a : cls_PrintFolhaRosto::Areas())
            textos << (a.coluna ? QString::number(1 + volta % 3)
                                : QStringLiteral("Título %1 (%2)").arg(a.area).arg(volta));
    };
    zk::bench::Par(
        state,
        [&] {
            // Both bodies build the texts inside the measured work, so that cost falls on each
            // side alike.
            novosTextos();
            return cls_PrintFolhaRosto::SalvaFolhaRosto(kSecao, textos);
        },
        [&] {
            novosTextos();
            sqlite3_stmt* st = nullptr;
            bool ok = sqlite3_prepare_v2(h,
                                         "INSERT OR REPLACE INTO print_configure (prco_pkey, "
                                         "prco_prin_fkey, prco_area, prco_conf, prco_value) "
                                         "VALUES (?, ?, ?, 'Text', ?)",
                                         -1, &st, nullptr) == SQLITE_OK;
            // Each row its own commit, as a write per area outside a transaction is.
            for (int i = 0; ok && i < cls_PrintFolhaRosto::kAreas; ++i) {
                // textos was filled in the order of Areas(), so index i pairs each text with its
                // area.
                const QByteArray area =
                    QString::number(cls_PrintFolhaRosto::Areas()[size_t(i)].area).toUtf8();
                // Section key plus area number: an area 5 would give mtdo0000001prin0008015
                // without the extra zero, that is kSecao followed by 5.
                const QByteArray chave = (kSecao + QString::fromLatin1(area)).toUtf8();
                const QByteArray secao = kSecao.toUtf8();
                const QByteArray valor = textos[i].toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the texts, which is needed because the byte
                // arrays die at the end of each pass while the bindings stay on the reused
                // statement. The reset readies it for the next row.
                ok =
                    sqlite3_bind_text(st, 1, chave.constData(), -1, SQLITE_TRANSIENT) ==
                        SQLITE_OK &&
                    sqlite3_bind_text(st, 2, secao.constData(), -1, SQLITE_TRANSIENT) ==
                        SQLITE_OK &&
                    sqlite3_bind_text(st, 3, area.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                    sqlite3_bind_text(st, 4, valor.constData(), -1, SQLITE_TRANSIENT) ==
                        SQLITE_OK &&
                    sqlite3_step(st) == SQLITE_DONE && sqlite3_reset(st) == SQLITE_OK;
            }
            sqlite3_finalize(st);
            return ok;
        });
}

} // namespace

int main(int argc, char** argv) {
    return zk::bench::RodaParComEstudo(argc, argv, "FolhaRostoSalva", Prepara, FolhaRostoSalva);
}
