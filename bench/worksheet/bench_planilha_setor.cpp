// Opening and saving a full HAZOP sector (999 items x 12 columns) through the worksheet road
// (grid build and load; items save in one transaction after one edited cell), in studies of 1,
// 10 and 100 such sectors, each interleaved with its plain baseline on the same file: the same
// rows by plain LEFT JOINs filled into a QTableWidget, and the same deletes and inserts through
// prepared statements in one transaction. The other sectors are written by raw inserts.
#include "bench/Pares.h"
#include "bench/worksheet/InsercaoBruta.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/hazop/mod_HazopPlanilha.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/worksheet/HazopSheet.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <map>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// A sector holds at most 999 items.
constexpr int kItens = 999;
constexpr int kTamanhos[] = {1, 10, 100};

// The test fixture's study with one full sector, copied into studies of 10 and 100 sectors.
class Estudo : public zk::test::HazopSheet {
public:
    void TestBody() override {}
    bool Prepara() {
        SetUp();
        Cria(1);
        {
            CelvixLib::Celvix flx;
            mod_Hazop::MontaPlanilhaItens(flx, setor);
            PreencheLinhas(flx, kItens);
            if (!mod_Hazop::SalvaItens(flx, setor))
                return false;
        }
        QStringList colunas;
        {
            Recordset rst;
            Db().OpenRst(rst, "select itco_esco_fkey from ItemConteudo where itco_item_fkey = ?",
                         {"101" + setor + "001"});
            for (; rst && !rst->eof(); rst->moveNext())
                colunas << rst->value(0).toString();
        }
        gEstudo->Database->CloseDB();
        for (int n : kTamanhos) {
            const QString arquivo = folder.file(QStringLiteral("setores-%1.hzp").arg(n));
            QFile::remove(arquivo);
            if (!QFile::copy(path, arquivo) || !Acrescenta(arquivo, n, colunas))
                return false;
            arquivos[n] = arquivo;
        }
        return Abre(1);
    }
    // Opens the study of n sectors, if not open yet.
    bool Abre(int n) {
        if (aberto == n)
            return true;
        if (!gEstudo->AbreArquivoDados(arquivos[n]) || !CreateMethodologyObject(*gEstudo, 1))
            return false;
        gEstudo->SetEstudoAtual(1);
        gEstudo->SetPkeyRevisao(QStringLiteral("101"));
        aberto = n;
        // Numbers as a save leaves them, so a save renumbers nothing.
        return gEstudo->ReordenaItens();
    }
    void Fecha() { TearDown(); }
    QString Setor() const { return setor; }

private:
    // Sectors 2..n of the same size as the first, by prepared raw inserts.
    bool Acrescenta(const QString& arquivo, int n, const QStringList& colunas) {
        if (n <= 1)
            return true;
        zk::db::Connection c;
        if (!c.open(arquivo, zk::db::databaseKey()))
            return false;
        sqlite3* db = c.handle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        {
            InsercaoBruta insere(db);
            for (int s = 2; s <= n; ++s) {
                const QByteArray chave = QByteArray::number(s).rightJustified(3, '0');
                if (!c.exec("insert into setor (seto_pkey, seto_estu_fkey, seto_sequen, "
                            "seto_descri) values (?, '1', ?, ?)",
                            {QString::fromLatin1(chave), QString::fromLatin1(chave),
                             QStringLiteral("Setor %1").arg(s)}))
                    return false;
                for (int i = 1; i <= kItens; ++i) {
                    const QByteArray pos = QByteArray::number(i).rightJustified(3, '0');
                    const QByteArray item = "101" + chave + pos;
                    insere.Item(item, chave, pos, QByteArray::number(i));
                    for (const QString& col : colunas)
                        insere.Celula(item, col.toUtf8(),
                                      "Texto da célula do item " + QByteArray::number(i));
                }
            }
        }
        return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    std::map<int, QString> arquivos;
    int aberto = 0;
};

Estudo* gBench = nullptr;

void AbreSetor(benchmark::State& state) {
    if (!gBench->Abre(int(state.range(0)))) {
        state.SkipWithError("the study did not open");
        return;
    }
    sqlite3* db = gEstudo->Database->Connection().handle();
    const QByteArray setor = gBench->Setor().toUtf8();
    zk::bench::Par(
        state,
        [] {
            CelvixLib::Celvix flx;
            mod_Hazop::MontaPlanilhaItens(flx, gBench->Setor());
            return flx.jvk_Rows() == kItens + 1;
        },
        [&] { return LeituraBruta(db, setor, 12) == kItens + 1; });
}

void SalvaSetor(benchmark::State& state) {
    if (!gBench->Abre(int(state.range(0)))) {
        state.SkipWithError("the study did not open");
        return;
    }
    CelvixLib::Celvix flx;
    mod_Hazop::MontaPlanilhaItens(flx, gBench->Setor());
    QList<QByteArray> colunas;
    QList<QList<QByteArray>> linhas;
    LinhasDaPlanilha(flx, colunas, linhas);
    sqlite3* db = gEstudo->Database->Connection().handle();
    const QByteArray setor = gBench->Setor().toUtf8();
    int vez = 0;
    zk::bench::Par(
        state,
        [&] {
            flx.jvk_SetValue(500, 4, QStringLiteral("Editada %1").arg(++vez));
            return mod_Hazop::SalvaItens(flx, gBench->Setor());
        },
        [&] { return RegravacaoBruta(db, setor, colunas, linhas); });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
    benchmark::Initialize(&argc, argv);
    Estudo estudo;
    if (!estudo.Prepara()) {
        std::fprintf(stderr, "the studies were not made\n");
        return 1;
    }
    gBench = &estudo;
    // One study size after the other.
    for (int n : kTamanhos) {
        zk::bench::RegistraPar("AbreSetor", AbreSetor)->Arg(n);
        zk::bench::RegistraPar("SalvaSetor", SalvaSetor)->Arg(n);
    }
    zk::bench::RazaoPares reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    estudo.Fecha();
    return 0;
}
