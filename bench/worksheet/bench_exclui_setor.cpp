// Deleting one sector of 999 items x 10 cells from a study of 10 such sectors, with the
// renumbering of the remaining items, through the program's road (one transaction, cascades and
// the study's renumbering), beside raw SQLCipher statements deleting and updating the same rows.
// A sector holds at most 999 items. Each run is interleaved with its baseline (bench/Pares.h).
#include "bench/Pares.h"
#include "bench/worksheet/InsercaoBruta.h"
#include "data/cls_Estudo.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/worksheet/HazopSheet.h"
#include "worksheet/Setores.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

#include <sqlite3.h>

namespace {

constexpr int kSetores = 10;
constexpr int kItens = 999;
constexpr int kCelulas = 10;
const QString kExcluido = QStringLiteral("105");

class Estudo : public zk::test::HazopSheet {
public:
    void TestBody() override {}
    // Builds the study once; every run starts from a copy of it.
    bool Prepara() {
        SetUp();
        Cria(1, QStringLiteral("modelo.hzp"));
        for (int s = 2; s <= kSetores; ++s) {
            QString chave;
            if (!gEstudo->SalvaSetor(QStringLiteral("Setor %1").arg(s), QString(),
                                     QDateTime::currentDateTime(), QString(), chave,
                                     QDateTime(QDate(1001, 1, 1), QTime())))
                return false;
        }
        sqlite3* db = gEstudo->Database->Connection().handle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        {
            InsercaoBruta insere(db);
            int numero = 0;
            for (int s = 1; s <= kSetores; ++s) {
                const QByteArray setor = "1" + QByteArray::number(s).rightJustified(2, '0');
                for (int i = 1; i <= kItens; ++i) {
                    const QByteArray pos = QByteArray::number(i).rightJustified(3, '0');
                    const QByteArray chave = "101" + setor + pos;
                    const QByteArray n = QByteArray::number(++numero);
                    insere.Item(chave, setor, pos, n);
                    for (int c = 1; c <= kCelulas; ++c)
                        insere.Celula(chave, "esco" + QByteArray::number(c).rightJustified(4, '0'),
                                      "Texto da célula do item " + n);
                }
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        modelo = path;
        trabalho = folder.file(QStringLiteral("trabalho.hzp"));
        return Itens() == kSetores * kItens;
    }
    // A fresh copy of the study, open in revision "101".
    bool Renova() {
        gEstudo->Database->CloseDB();
        QFile::remove(trabalho);
        if (!QFile::copy(modelo, trabalho) || !gEstudo->AbreArquivoDados(trabalho))
            return false;
        gEstudo->SetPkeyRevisao(QStringLiteral("101"));
        return true;
    }
    int Itens() { return Count(QStringLiteral("item")); }
    void Fecha() { TearDown(); }

    QString modelo;
    QString trabalho;
};

// The same rows by hand: the sector's delete (its rows go by the same cascades) and one
// prepared update per remaining item, in one transaction.
bool ExclusaoBruta() {
    sqlite3* db = gEstudo->Database->Connection().handle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* del = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM Setor WHERE seto_pkey = ?", -1, &del, nullptr);
    const QByteArray setor = kExcluido.toUtf8();
    sqlite3_bind_text(del, 1, setor.constData(), -1, SQLITE_TRANSIENT);
    bool ok = sqlite3_step(del) == SQLITE_DONE;
    sqlite3_finalize(del);
    QList<QByteArray> chaves;
    sqlite3_stmt* sel = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT item_pkey FROM Item WHERE item_revi_fkey = '101' AND "
                       "item_excluido = 0 ORDER BY item_pkey",
                       -1, &sel, nullptr);
    while (sqlite3_step(sel) == SQLITE_ROW)
        chaves << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(sel, 0)));
    sqlite3_finalize(sel);
    sqlite3_stmt* upd = nullptr;
    sqlite3_prepare_v2(db, "UPDATE Item SET item_descri = ? WHERE item_pkey = ?", -1, &upd,
                       nullptr);
    for (int i = 0; ok && i < chaves.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        sqlite3_bind_text(upd, 1, n.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(upd, 2, chaves[i].constData(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(upd) == SQLITE_DONE;
        sqlite3_reset(upd);
    }
    sqlite3_finalize(upd);
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
}

// Each side deletes the sector from a fresh copy of the study; the copy, and the count of the
// items the previous side left, stay outside the timing.
void ExcluiSetor(benchmark::State& state, Estudo& estudo) {
    bool feito = false;
    const auto confere = [&] { return !feito || estudo.Itens() == (kSetores - 1) * kItens; };
    zk::bench::Par(
        state, [&] { return feito = Setores::ExcluiSetor(*gEstudo, kExcluido); },
        [&] { return feito = ExclusaoBruta(); }, [&] { return confere() && estudo.Renova(); });
    if (!state.error_occurred() && !confere())
        state.SkipWithError("the rows left differ");
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
    benchmark::Initialize(&argc, argv);
    Estudo estudo;
    if (!estudo.Prepara()) {
        std::fprintf(stderr, "the study was not made\n");
        return 1;
    }
    zk::bench::RegistraPar("ExcluiSetor", [&estudo](benchmark::State& s) {
        ExcluiSetor(s, estudo);
    })->Iterations(5);
    zk::bench::RazaoPares reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    estudo.Fecha();
    return 0;
}
