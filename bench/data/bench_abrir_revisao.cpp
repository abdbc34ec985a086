// Opening a revision of a study of 10,000 items with 10 cells each (10 sectors of 1,000 items),
// beside raw SQLCipher prepared inserts of the same rows on the same machine.
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kSetores = 10;
// A position is three digits wide in the keys, so 999 is the last that fits; the ten sectors
// together hold 9,990 items.
constexpr int kItensPorSetor = 1000 - 1; // positions 001 .. 999
constexpr int kCells = 10;

// Copies the model file to the same path each time. The study of the pass before must be closed by
// then, because its file is removed here.
QString FreshStudy(const QTemporaryDir& dir) {
    const QString model =
        zk::folder::findFileNoCase(QStringLiteral(ZK_BUILD_CONFIG_DIR), QStringLiteral("zuv.cfg"));
    const QString path = dir.filePath(QStringLiteral("revisao.zuv"));
    // QFile::copy does not overwrite, so an old copy left in place would be used again with its
    // rows still in it.
    QFile::remove(path);
    QFile::copy(model, path);
    // The copy takes over the model's permissions, which may be read-only; the inserts need write
    // access.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Writes the items and cells of revision rev (keys rev + sector + position) with prepared
// statements in one transaction; backPointers fills the back-pointer columns as a copy would.
void InsertRows(sqlite3* h, const char* rev, bool backPointers) {
    // Without an explicit transaction every insert would commit by itself, and the time would go
    // to the commits rather than the rows.
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* cell = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey, "
                       "item_posicao, item_revi_item_fkey, item_Descri) VALUES (?, ?, ?, ?, ?, ?)",
                       -1, &item, nullptr);
    sqlite3_prepare_v2(h,
                       "INSERT INTO ItemConteudo (itco_Pkey, itco_item_Fkey, itco_esco_Fkey, "
                       "itco_descri, itco_revi_itco_Fkey) VALUES (?, ?, ?, ?, ?)",
                       -1, &cell, nullptr);
    int numero = 0;
    for (int s = 1; s <= kSetores; ++s) {
        // The study's key 1 followed by the sector in two digits: sector 3 gives "103", the key
        // OpenStudy writes to setor.
        const QByteArray setor = QByteArray("1") + QByteArray::number(s).rightJustified(2, '0');
        for (int p = 1; p <= kItensPorSetor; ++p) {
            const QByteArray pos = QByteArray::number(p).rightJustified(3, '0');
            const QByteArray key = rev + setor + pos;
            // The same item in revision 101, whatever rev is: for rev "102", sector "103" and
            // position 7, key is "102103007" and old is "101103007".
            const QByteArray old = "101" + setor + pos;
            const QByteArray descri = QByteArray::number(++numero);
            sqlite3_bind_text(item, 1, key.constData(), -1, SQLITE_TRANSIENT);
            // rev stays valid for the whole call, so SQLite may keep the pointer. The other texts
            // live in buffers that end with the loop pass, so SQLite must copy them.
            sqlite3_bind_text(item, 2, rev, -1, SQLITE_STATIC);
            sqlite3_bind_text(item, 3, setor.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(item, 4, pos.constData(), -1, SQLITE_TRANSIENT);
            if (backPointers)
                sqlite3_bind_text(item, 5, old.constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(item, 5);
            sqlite3_bind_text(item, 6, descri.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(item);
            // A statement has to be reset before it can be bound and stepped again. The reset
            // keeps the bindings, and the next pass replaces each of them.
            sqlite3_reset(item);
            for (int c = 1; c <= kCells; ++c) {
                const QByteArray col = "1" + QByteArray::number(c).rightJustified(2, '0');
                const QByteArray text = "Texto da célula d'água " + key + col;
                const QByteArray cellKey = key + col;
                // The cell's key is its item's key plus the column, so the old cell is found the
                // same way: "101103007" and column "104" give "101103007104".
                const QByteArray oldCell = old + col;
                sqlite3_bind_text(cell, 1, cellKey.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(cell, 2, key.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(cell, 3, col.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(cell, 4, text.constData(), -1, SQLITE_TRANSIENT);
                if (backPointers)
                    sqlite3_bind_text(cell, 5, oldCell.constData(), -1, SQLITE_TRANSIENT);
                else
                    sqlite3_bind_null(cell, 5);
                sqlite3_step(cell);
                sqlite3_reset(cell);
            }
        }
    }
    sqlite3_finalize(item);
    sqlite3_finalize(cell);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

// A study whose closed revision 0 holds the items and cells, and revision 1's row (for the
// baseline, which writes revision 1's rows itself).
void OpenStudy(cls_Estudo& estudo, const QTemporaryDir& dir, bool withRevision1) {
    // The order follows the references: study, revision, sectors, then the items and cells that
    // name them.
    estudo.AbreArquivoDados(FreshStudy(dir));
    sqlite3* h = estudo.Database->Connection().handle();
    sqlite3_exec(h,
                 "INSERT INTO Estudo (estu_Pkey, estu_tipo_fkey) VALUES ('1', 'mtdo0001');"
                 "INSERT INTO Revisao (revi_pkey, revi_estu_fkey, revi_sequen, revi_Descri, "
                 "revi_fechado) VALUES ('101', '1', '01', 'Revisão 0', 1);",
                 nullptr, nullptr, nullptr);
    if (withRevision1)
        sqlite3_exec(h,
                     "INSERT INTO Revisao (revi_pkey, revi_estu_fkey, revi_sequen, revi_Descri, "
                     "revi_fechado) VALUES ('102', '1', '02', 'Revisão 1', 0);",
                     nullptr, nullptr, nullptr);
    // Writes keys '101' to '110' with sequences '01' to '10', the sector keys InsertRows builds
    // again for its items.
    for (int s = 1; s <= kSetores; ++s) {
        const QByteArray sql = "INSERT INTO setor (seto_pkey, seto_estu_fkey, seto_sequen) "
                               "VALUES ('1" +
                               QByteArray::number(s).rightJustified(2, '0') + "', '1', '" +
                               QByteArray::number(s).rightJustified(2, '0') + "')";
        sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
    }
    InsertRows(h, "101", false);
    // AbrirRevisao takes no arguments, so the study and the revision are chosen here, with the
    // keys written above.
    estudo.SetEstudoAtual(1);
    estudo.SetPkeyRevisao(QStringLiteral("101"));
}

// Times AbrirRevisao alone against a study rebuilt for each pass, since a pass that opened
// revision 1 leaves a changed file behind.
void BM_AbrirRevisao(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        // Made inside the loop so that it is gone before the next pass replaces the file. Its
        // destruction falls in the timed part, in both benchmarks alike.
        cls_Estudo estudo;
        OpenStudy(estudo, dir, false);
        state.ResumeTiming();
        if (!estudo.AbrirRevisao())
            state.SkipWithError("AbrirRevisao failed");
    }
    // Each item counts once for itself and once for each cell: 10 x 999 x 11 = 109,890 rows.
    state.counters["rows"] = kSetores * kItensPorSetor * (kCells + 1);
}

// Writes the rows of revision 102 with back-pointers into revision 101, through the data layer's
// own connection, so both benchmarks work on a file opened the same way.
void BM_RawSqlcipherInsertOfTheSameRows(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        cls_Estudo estudo;
        OpenStudy(estudo, dir, true);
        state.ResumeTiming();
        InsertRows(estudo.Database->Connection().handle(), "102", true);
    }
    state.counters["rows"] = kSetores * kItensPorSetor * (kCells + 1);
}

// The count is fixed because the library would otherwise choose it from the timed part and repeat
// the long untimed set-up as often.
BENCHMARK(BM_AbrirRevisao)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSqlcipherInsertOfTheSameRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gModel = std::make_unique<cls_Model>();
    // Takes the benchmark flags out of the arguments, so it comes before the run that obeys them.
    // The two benchmarks were registered before main began.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
