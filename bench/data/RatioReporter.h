#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zk::bench {

// Shows the usual table and keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "text: ours / baseline" when both ran.
    void PrintRatio(const char* text, const std::string& ours, const std::string& baseline) const {
        const auto a = seconds.find(ours);
        const auto b = seconds.find(baseline);
        if (a != seconds.end() && b != seconds.end() && b->second > 0)
            std::printf("%s: %.2f\n", text, a->second / b->second);
    }
};

} // namespace zk::bench
