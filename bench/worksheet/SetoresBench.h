#pragma once

// A methodology's full sector (999 items) opened and saved through its sheets, in studies of 1,
// 10 and 100 such sectors, each interleaved with its plain baseline on the same file: the same
// rows by plain LEFT JOINs filled into a QTableWidget, and the same deletes and inserts through
// prepared statements in one transaction.

#include "bench/Pares.h"
#include "bench/worksheet/InsercaoBruta.h"
#include "data/MethodologyFactory.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"

#include <QFile>

#include <functional>
#include <map>

#include <benchmark/benchmark.h>

// A sector holds at most 999 items.
inline constexpr int kItensSetor = 999;
inline constexpr int kTamanhosEstudo[] = {1, 10, 100};

// The sheets of one methodology, as the benchmarks drive them.
struct SheetsSetor {
    std::function<void(CelvixLib::Celvix&, const QString&)> monta;
    std::function<bool(const CelvixLib::Celvix&, const QString&)> salva;
};

// The test fixture's study (Fixture: its path member) with one full sector, copied into studies
// of 1, 10 and 100 sectors; one of them open at a time.
template <class Fixture> class EstudosSetores : public Fixture {
public:
    void TestBody() override {}

    // After the fixture made the study and its sector: fills and saves the sector, closes the
    // file and makes the copies, then opens the one of a single sector.
    bool Copia(int codigo, const QString& setor, const SheetsSetor& sheets) {
        codigo_ = codigo;
        setor_ = setor;
        sheets_ = sheets;
        {
            CelvixLib::Celvix flx;
            sheets.monta(flx, setor);
            PreencheLinhas(flx, kItensSetor);
            if (!sheets.salva(flx, setor))
                return false;
        }
        QStringList colunas;
        {
            auto rst = gEstudo->Database->Connection().query(
                "select itco_esco_fkey from ItemConteudo where itco_item_fkey = ?",
                {"101" + setor + "001"});
            for (; rst && !rst->eof(); rst->moveNext())
                colunas << rst->value(0).toString();
        }
        gEstudo->Database->CloseDB();
        const QString sufixo = this->path.section('.', -1);
        for (int n : kTamanhosEstudo) {
            const QString arquivo =
                this->folder.file(QStringLiteral("setores-%1.%2").arg(n).arg(sufixo));
            QFile::remove(arquivo);
            if (!QFile::copy(this->path, arquivo) ||
                !AcrescentaSetores(arquivo, n, kItensSetor, colunas))
                return false;
            arquivos_[n] = arquivo;
        }
        return Abre(1);
    }

    // Opens the study of n sectors, if not open yet.
    bool Abre(int n) {
        if (aberto_ == n)
            return true;
        if (!gEstudo->AbreArquivoDados(arquivos_[n]) || !CreateMethodologyObject(*gEstudo, codigo_))
            return false;
        gEstudo->SetEstudoAtual(codigo_);
        gEstudo->SetPkeyRevisao(QStringLiteral("101"));
        aberto_ = n;
        // Numbers as a save leaves them, so a save renumbers nothing.
        return gEstudo->ReordenaItens();
    }

    void Fecha() { this->TearDown(); }

    // The sector of a full sheet opened into the worksheet, beside the plain read.
    void AbreSetor(benchmark::State& state) {
        if (!Abre(int(state.range(0)))) {
            state.SkipWithError("the study did not open");
            return;
        }
        sqlite3* db = gEstudo->Database->Connection().handle();
        const QByteArray setor = setor_.toUtf8();
        zk::bench::Par(
            state,
            [&] {
                CelvixLib::Celvix flx;
                sheets_.monta(flx, setor_);
                return flx.jvk_Rows() == kItensSetor + 1;
            },
            [&] { return LeituraBruta(db, setor, 12) == kItensSetor + 1; });
    }

    // The sector saved after one edited cell, beside the plain rewrite.
    void SalvaSetor(benchmark::State& state) {
        if (!Abre(int(state.range(0)))) {
            state.SkipWithError("the study did not open");
            return;
        }
        CelvixLib::Celvix flx;
        sheets_.monta(flx, setor_);
        QList<QByteArray> colunas;
        QList<QList<QByteArray>> linhas;
        LinhasDaPlanilha(flx, colunas, linhas);
        sqlite3* db = gEstudo->Database->Connection().handle();
        const QByteArray setor = setor_.toUtf8();
        int vez = 0;
        zk::bench::Par(
            state,
            [&] {
                flx.jvk_SetValue(500, 4, QStringLiteral("Editada %1").arg(++vez));
                return sheets_.salva(flx, setor_);
            },
            [&] { return RegravacaoBruta(db, setor, colunas, linhas); });
    }

    // Both pairs for each study size, one size after the other, under the given prefix.
    void Registra(const std::string& prefixo) {
        for (int n : kTamanhosEstudo) {
            zk::bench::RegistraPar(prefixo + "AbreSetor", [this](benchmark::State& s) {
                AbreSetor(s);
            })->Arg(n);
            zk::bench::RegistraPar(prefixo + "SalvaSetor", [this](benchmark::State& s) {
                SalvaSetor(s);
            })->Arg(n);
        }
    }

private:
    std::map<int, QString> arquivos_;
    int aberto_ = 0;
    int codigo_ = 0;
    QString setor_;
    SheetsSetor sheets_;
};
