// Speed of saving the preferences: the text of a dictionary that holds 10 MiB of lines ending in
// CR LF against the same lines ending in LF only. Carriage returns travel as character
// references, so they cost some output, but the time must stay linear in the text. The last
// line prints the ratio (target: within 2x).
#include "prefs/XMLDictionary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <map>
#include <string>
#include <vector>

namespace {

constexpr qsizetype kTenMiB = 10 * 1024 * 1024;

framework::DictionaryPtr Holding(const char* line) {
    const QString pattern = QString::fromLatin1(line);
    QString text = pattern.repeated(kTenMiB / pattern.size());
    auto dict = framework::NewDictionary();
    dict->Value("EmailAddress", "me@example.org");
    dict->Value("BodyString", text);
    return dict;
}

const framework::DictionaryPtr& CrLf() {
    static const auto dict = Holding("ab\r\n");
    return dict;
}
const framework::DictionaryPtr& LfOnly() {
    static const auto dict = Holding("abc\n");
    return dict;
}

void SaveTextBench(benchmark::State& state, const framework::DictionaryPtr& dict) {
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray text = XMLDictionary::ExportXMLString(dict, true, true);
        bytes = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["out_MiB"] = double(bytes) / (1024 * 1024);
}

void BM_SaveText_CrLf10MiB(benchmark::State& state) { SaveTextBench(state, CrLf()); }
void BM_SaveText_LfOnly10MiB(benchmark::State& state) { SaveTextBench(state, LfOnly()); }

double MinOf(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

void BestOfFive(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", MinOf)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_SaveText_CrLf10MiB)->Apply(BestOfFive);
BENCHMARK(BM_SaveText_LfOnly10MiB)->Apply(BestOfFive);

// Shows the runs as usual and keeps each benchmark's best time for the ratio line.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
            const double time = run.GetAdjustedRealTime();
            const auto [it, added] = best.try_emplace(run.run_name.function_name, time);
            if (!added) it->second = std::min(it->second, time);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> best;
};

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Buffers stay with the process between runs. Otherwise the allocator maps the larger
    // output (references make it twice the size) afresh on every run while the smaller one is
    // reused, and the ratio would measure the kernel handing out pages rather than the save.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto crlf = reporter.best.find("BM_SaveText_CrLf10MiB"), lf = reporter.best.find("BM_SaveText_LfOnly10MiB");
    if (crlf != reporter.best.end() && lf != reporter.best.end() && lf->second > 0)
        std::printf("CR LF / LF only: %.2fx\n", crlf->second / lf->second);
    std::printf("target: CR LF within 2.00x of LF only\n");
    return 0;
}
