// Opening a study and compacting it, each beside its plain baseline on the same file in the same
// run: one keyed open with a whole-file quick_check, and one VACUUM INTO. The study holds
// 20,000 items of 12 cells (about 40 MB). Report each pair as a ratio (ours / baseline).
#include "bench/data/RatioReporter.h"
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/folder/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

#define ITENS "20000"
#define CELULAS "12"

struct Estudo {
    QTemporaryDir dir;
    QString path;
    QString programa;

    Estudo() {
        programa = dir.filePath(QStringLiteral("programa"));
        zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
        zk::folder::setProgramFolder(programa);
        path = dir.filePath(QStringLiteral("grande.zuv"));
        QFile::copy(zk::folder::findFileNoCase(QStringLiteral(ZK_BUILD_CONFIG_DIR),
                                               QStringLiteral("zuv.cfg")),
                    path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        zk::db::Connection conn;
        conn.open(path, zk::db::databaseKey());
        // Rows made by the engine itself: the file is what matters here, not how it was filled.
        conn.execScript(QStringLiteral(
            "BEGIN;"
            "INSERT INTO Estudo (estu_Pkey, estu_tipo_fkey) VALUES ('1', 'mtdo0001');"
            "INSERT INTO Revisao (revi_pkey, revi_estu_fkey, revi_sequen) "
            "VALUES ('101', '1', '01');"
            "INSERT INTO setor (seto_pkey, seto_estu_fkey, seto_sequen) "
            "VALUES ('101', '1', '01');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
            "WHERE i < " ITENS ") INSERT INTO Item (item_pkey, item_revi_fkey, "
            "item_seto_fkey, item_posicao, item_Descri) SELECT printf('101%06d', i),"
            " '101', '101', printf('%06d', i), i FROM n;"
            "WITH RECURSIVE c(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM c "
            "WHERE j < " CELULAS ") INSERT INTO ItemConteudo (itco_Pkey, itco_item_Fkey, "
            "itco_esco_Fkey, itco_descri) SELECT item_pkey || printf('%02d', j), "
            "item_pkey, printf('esco%04d', j), 'Texto da célula d''água ' || "
            "item_pkey || ' ' || j FROM Item, c;"
            "COMMIT;"));
        // Some free pages, as a study that was edited has.
        conn.exec(QStringLiteral("DELETE FROM ItemConteudo WHERE itco_esco_Fkey = 'esco0012'"));
    }
};

Estudo& EstudoGrande() {
    static Estudo estudo;
    return estudo;
}

// What the main window does to open a study: the file checked, then opened on that connection.
void BM_AbrirEstudo(benchmark::State& state) {
    Estudo& e = EstudoGrande();
    for (auto _ : state) {
        cls_Estudo estudo;
        QString motivo;
        auto conferida = cls_Estudo::ConfereArquivo(e.path, motivo);
        if (!conferida || !estudo.AbreArquivoDados(e.path, std::move(conferida))) {
            state.SkipWithError("the study did not open");
            break;
        }
        estudo.Database->CloseDB();
    }
}

void BM_AberturaComChaveEQuickCheck(benchmark::State& state) {
    Estudo& e = EstudoGrande();
    const QByteArray key = zk::db::databaseKey().toUtf8();
    const QByteArray nome = QFile::encodeName(e.path);
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(nome.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_key(db, key.constData(), int(key.size()));
        sqlite3_exec(db, "PRAGMA quick_check(1)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

// Each run compacts a fresh copy of the study, with its backup and every check.
void BM_CompactaBanco(benchmark::State& state) {
    Estudo& e = EstudoGrande();
    const QString copia = e.dir.filePath(QStringLiteral("compactar.zuv"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copia);
        QFile::copy(e.path, copia);
        state.ResumeTiming();
        if (!mod_Model::CompactaBanco(copia)) {
            state.SkipWithError("the compaction failed");
            break;
        }
    }
}

void BM_VacuumInto(benchmark::State& state) {
    Estudo& e = EstudoGrande();
    const QByteArray key = zk::db::databaseKey().toUtf8();
    const QByteArray nome = QFile::encodeName(e.path);
    const QString destino = e.dir.filePath(QStringLiteral("vacuum.zuv"));
    const QByteArray sql = "VACUUM INTO '" + QFile::encodeName(destino) + "'";
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(destino);
        state.ResumeTiming();
        sqlite3* db = nullptr;
        sqlite3_open_v2(nome.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_key(db, key.constData(), int(key.size()));
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

BENCHMARK(BM_AbrirEstudo)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AberturaComChaveEQuickCheck)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CompactaBanco)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_VacuumInto)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    zk::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("open a study / keyed open + quick_check", "BM_AbrirEstudo/iterations:10",
                        "BM_AberturaComChaveEQuickCheck/iterations:10");
    reporter.PrintRatio("compaction / VACUUM INTO", "BM_CompactaBanco/iterations:5",
                        "BM_VacuumInto/iterations:5");
    benchmark::Shutdown();
    return 0;
}
