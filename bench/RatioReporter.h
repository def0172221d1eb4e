#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace orvana {

// Remembers the mean real time per iteration of each benchmark (of its fastest repetition) for the
// ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                const double mean = run.real_accumulated_time / static_cast<double>(run.iterations);
                const auto [it, fresh] = seconds.emplace(run.run_name.function_name, mean);
                if (!fresh && mean < it->second) it->second = mean;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    double get(const std::string& name) const {
        const auto it = seconds.find(name);
        return it == seconds.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> seconds;
};

}  // namespace orvana
