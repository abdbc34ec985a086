// Opening a study and compacting it, each interleaved with its plain baseline on the same file:
// one keyed open with a whole-file quick_check, and one VACUUM INTO. The study holds 20,000
// items of 12 cells (about 40 MB).
#include "bench/Pares.h"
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

// What the main window does to open a study (the file checked, then opened on that
// connection), beside one keyed open with a whole-file quick_check.
void AbrirEstudo(benchmark::State& state) {
    Estudo& e = EstudoGrande();
    const QByteArray key = zk::db::databaseKey().toUtf8();
    const QByteArray nome = QFile::encodeName(e.path);
    zk::bench::Par(
        state,
        [&] {
            cls_Estudo estudo;
            QString motivo;
            auto conferida = cls_Estudo::ConfereArquivo(e.path, motivo);
            if (!conferida || !estudo.AbreArquivoDados(e.path, std::move(conferida)))
                return false;
            estudo.Database->CloseDB();
            return true;
        },
        [&] {
            sqlite3* db = nullptr;
            sqlite3_open_v2(nome.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_key(db, key.constData(), int(key.size()));
            const bool ok =
                sqlite3_exec(db, "PRAGMA quick_check(1)", nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(db);
            return ok;
        });
}

// A fresh copy of the study compacted with its backup and every check, beside one VACUUM INTO
// of the same file.
void CompactaBanco(benchmark::State& state) {
    Estudo& e = EstudoGrande();
    const QByteArray key = zk::db::databaseKey().toUtf8();
    const QByteArray nome = QFile::encodeName(e.path);
    const QString copia = e.dir.filePath(QStringLiteral("compactar.zuv"));
    const QString destino = e.dir.filePath(QStringLiteral("vacuum.zuv"));
    const QByteArray sql = "VACUUM INTO '" + QFile::encodeName(destino) + "'";
    zk::bench::Par(
        state, [&] { return mod_Model::CompactaBanco(copia); },
        [&] {
            sqlite3* db = nullptr;
            sqlite3_open_v2(nome.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_key(db, key.constData(), int(key.size()));
            const bool ok =
                sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(db);
            return ok;
        },
        [&] {
            QFile::remove(destino);
            QFile::remove(copia);
            return QFile::copy(e.path, copia);
        });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    zk::bench::RegistraPar("AbrirEstudo", AbrirEstudo)->Iterations(10);
    zk::bench::RegistraPar("CompactaBanco", CompactaBanco)->Iterations(5);
    zk::bench::RodaPares(argc, argv);
    return 0;
}
