#pragma once

#include <chrono>

#include <benchmark/benchmark.h>

// The mean time of one call of fn over several calls, in milliseconds, for the ratios the
// benchmarks print beside Google Benchmark's own table.
template <class Fn> double MediaMs(Fn fn, int vezes) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < vezes; ++i)
        benchmark::DoNotOptimize(fn());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
               .count() /
           vezes;
}
