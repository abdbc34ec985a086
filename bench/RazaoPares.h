/*
 * Keeps the seconds per iteration of each successful run as Google Benchmark reports it, and
 * prints the ratios in Finalize, when both halves of a pair are known whichever ran first. The
 * names alone tie a benchmark to its baseline.
 */
#pragma once

// The usual table, then the ratio of each program benchmark to its baseline: a benchmark named
// "<name>_Base[/arg]" is the baseline of "<name>[/arg]" in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RazaoPares : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                const std::string nome = run.benchmark_name();
                // A name enters the order list once, so repetitions give one ratio line; the map
                // keeps the time of the last one.
                if (segundos_.find(nome) == segundos_.end())
                    ordem_.push_back(nome);
                segundos_[nome] = run.real_accumulated_time / double(run.iterations);
            }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const std::string& nome : ordem_) {
            const auto base = nome.find("_Base");
            if (base == std::string::npos)
                continue;
            // Cuts out the five characters of "_Base" and keeps what follows: "Abrir_Base/100"
            // gives "Abrir/100".
            const std::string nosso = nome.substr(0, base) + nome.substr(base + 5);
            const auto n = segundos_.find(nosso);
            const double b = segundos_[nome];
            if (n == segundos_.end() || b <= 0)
                continue;
            // With 4 ms for the program and 2 ms for the baseline this prints 2.00 x and 50 %.
            std::printf("ratio %-40s %7.2f x its baseline (baseline speed %.0f %%)\n",
                        nosso.c_str(), n->second / b, 100.0 * b / n->second);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> segundos_;
    std::vector<std::string> ordem_;
};
