// The copy of a failure-mode library template of 100 items x 20 modes into a new FMEA study
// (cls_FMEA::SalvaModosFalha), beside prepared raw SQLCipher inserts of the same rows on the same
// study file in the same run; the two are printed as a ratio.
#include "bench/Pares.h"
#include "data/cls_Estudo.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_fmea/FmeaStudy.h"

#include <QApplication>

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kItens = 100;
constexpr int kModos = 20;
const QString kModelo = QStringLiteral("01");

struct Linha {
    QByteArray chave;
    QByteArray pai;
    QByteArray sequen;
    QByteArray descricao;
};

// The fixture's study with the library template in the models database, made once for the run.
class Estudo : public zk::test::FmeaStudy {
public:
    void TestBody() override {}
    void Abre() {
        SetUp();
        cls_Database& m = Models();
        m.SetTransation(1);
        m.sqlExec("insert into ModosFalha_Template values (?, 'Biblioteca grande', 0)", {kModelo});
        for (int i = 0; i < kItens; ++i) {
            const QString seq = QString::number(i).rightJustified(3, '0');
            const QString item = kModelo + seq;
            m.sqlExec("insert into ModosFalha_Equipamento values (?, ?, ?, ?)",
                      {item, kModelo, seq, QStringLiteral("Equipamento %1").arg(i)});
            itens.push_back({item.toUtf8(), kModelo.toUtf8(), seq.toUtf8(),
                             QStringLiteral("Equipamento %1").arg(i).toUtf8()});
            for (int j = 1; j <= kModos; ++j) {
                const QString sj = QString::number(j).rightJustified(3, '0');
                const QString texto =
                    QStringLiteral("Modo de falha %1 do equipamento %2").arg(j).arg(i);
                m.sqlExec("insert into ModosFalha values (?, ?, ?, ?)",
                          {item + sj, item, sj, texto});
                modos.push_back({(item + sj).toUtf8(), item.toUtf8(), sj.toUtf8(), texto.toUtf8()});
            }
        }
        m.SetTransation(2);
    }
    void Fecha() { TearDown(); }

    std::vector<Linha> itens;
    std::vector<Linha> modos;
};

Estudo* gBench = nullptr;

bool Copia() {
    return gEstudo->Estudo_FMEA->SalvaModosFalha(kModelo);
}

void Insere(sqlite3_stmt* st, const Linha& l) {
    int i = 0;
    for (const QByteArray* v : {&l.chave, &l.pai, &l.sequen, &l.descricao})
        sqlite3_bind_text(st, ++i, v->constData(), -1, SQLITE_STATIC);
    sqlite3_step(st);
    sqlite3_reset(st);
}

// The same rows with prepared statements, in one transaction, after the same delete.
bool CopiaBruta() {
    sqlite3* db = gEstudo->Database->Connection().handle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "DELETE FROM ModosFalha_Template WHERE mote_pkey = '01'", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "INSERT INTO ModosFalha_Template VALUES ('01', 'Biblioteca grande', 0)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* eq = nullptr;
    sqlite3_stmt* mo = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO ModosFalha_Equipamento VALUES (?, ?, ?, ?)", -1, &eq,
                       nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO ModosFalha VALUES (?, ?, ?, ?)", -1, &mo, nullptr);
    for (const Linha& l : gBench->itens)
        Insere(eq, l);
    for (const Linha& l : gBench->modos)
        Insere(mo, l);
    sqlite3_finalize(eq);
    sqlite3_finalize(mo);
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The template copy and the raw inserts, interleaved per iteration.
void SalvaModosFalha(benchmark::State& state) {
    zk::bench::Par(state, Copia, CopiaBruta);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
    Estudo estudo;
    estudo.Abre();
    gBench = &estudo;
    if (!Copia() || gEstudo->Database->GetField("count(*)", "ModosFalha", QString()).toInt() !=
                        kItens * kModos) {
        fprintf(stderr, "the template was not copied\n");
        return 1;
    }
    zk::bench::RegistraPar("SalvaModosFalha", SalvaModosFalha);
    zk::bench::RodaPares(argc, argv);
    estudo.Fecha();
    return 0;
}
