#pragma once

// A program benchmark timed beside its plain baseline: each iteration runs ours, then the
// baseline, so both see the same machine state, and the medians of the pairs give the ratio.
// RazaoPares prints the usual table and then one ratio line per pair.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace zk::bench {

inline double Mediana(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Runs nosso() then base() once per iteration; either returning false stops the run with an
// error. The iteration time is ours; the counters hold both medians (ms) and their ratio. Use
// with ->UseManualTime(). preparo(), when given, runs untimed before each side.
template <typename Nosso, typename Base, typename Preparo>
void Par(benchmark::State& state, Nosso nosso, Base base, Preparo preparo) {
    using Relogio = std::chrono::steady_clock;
    std::vector<double> nossos, bases;
    for (auto _ : state) {
        double tempo[2] = {0, 0};
        bool ok[2] = {false, false};
        for (int lado = 0; lado < 2; ++lado) {
            if (!preparo()) {
                state.SkipWithError("the preparation failed");
                break;
            }
            const auto t0 = Relogio::now();
            ok[lado] = lado == 0 ? nosso() : base();
            tempo[lado] = std::chrono::duration<double>(Relogio::now() - t0).count();
        }
        if (!ok[0] || !ok[1]) {
            if (!state.error_occurred())
                state.SkipWithError(ok[0] ? "the baseline failed" : "the program failed");
            break;
        }
        nossos.push_back(tempo[0]);
        bases.push_back(tempo[1]);
        state.SetIterationTime(tempo[0]);
    }
    const double mn = Mediana(nossos), mb = Mediana(bases);
    state.counters["nosso_ms"] = mn * 1e3;
    state.counters["base_ms"] = mb * 1e3;
    state.counters["razao"] = mb > 0 ? mn / mb : 0;
}

template <typename Nosso, typename Base> void Par(benchmark::State& state, Nosso nosso, Base base) {
    Par(state, nosso, base, [] { return true; });
}

// Registers a pair under one name, timed by hand, in milliseconds.
template <typename Funcao>
benchmark::internal::Benchmark* RegistraPar(const std::string& nome, Funcao funcao) {
    return benchmark::RegisterBenchmark(nome.c_str(), funcao)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// The usual table, then each pair's ratio (ours / baseline) with both medians.
class RazaoPares : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const auto r = run.counters.find("razao");
            if (r != run.counters.end())
                linhas_.push_back({run.benchmark_name(), r->second.value,
                                   run.counters.at("nosso_ms").value,
                                   run.counters.at("base_ms").value});
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Linha& l : linhas_)
            std::printf("ratio %-50s %7.2f x its baseline (%.1f ms / %.1f ms)\n", l.nome.c_str(),
                        l.razao, l.nosso, l.base);
        std::fflush(stdout);
    }

private:
    struct Linha {
        std::string nome;
        double razao, nosso, base;
    };
    std::vector<Linha> linhas_;
};

// Runs the registered benchmarks with RazaoPares.
inline void RodaPares(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RazaoPares reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

} // namespace zk::bench
