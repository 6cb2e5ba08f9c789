// Speed of the conversion: a typical entry, and the character-reference encoding of 1 MiB of
// ASCII and of mixed text against a plain memcpy of the same output size, the floor no encoder
// can beat. The last lines print how far each case is from that floor.
#include "converter/Conversion.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr qsizetype kMiB = 1024 * 1024;

QString AsciiMiB() {
    QString s(kMiB, Qt::Uninitialized);
    for (qsizetype i = 0; i < kMiB; ++i) s[i] = QChar(u' ' + char16_t(i * 7 % 95));
    return s;
}

// 1 MiB of UTF-8: ASCII, Latin, Greek, CJK and emoji in turn.
QString MixedMiB() {
    const QString pattern = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e, \xCE\xB1\xCE\xB2\xCE\xB3 "
                                              "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 mail@example.org\r\n");
    QString s;
    while (s.toUtf8().size() + pattern.toUtf8().size() <= kMiB) s += pattern;
    return s;
}

void EncodeBench(benchmark::State& state, const QString& input) {
    qsizetype outChars = 0;
    for (auto _ : state) {
        QString out = EncodeCharRefs(input);
        outChars = out.size();
        benchmark::DoNotOptimize(out.constData());
    }
    state.SetBytesProcessed(state.iterations() * outChars * qsizetype(sizeof(QChar)));
    state.counters["out_MiB"] = double(outChars) * sizeof(QChar) / kMiB;
}

// Copies as many bytes as the encoder writes for the same input.
void MemcpyBench(benchmark::State& state, const QString& input) {
    const size_t bytes = size_t(EncodeCharRefs(input).size()) * sizeof(QChar);
    std::vector<char> src(bytes, 'x'), dst(bytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), bytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * qsizetype(bytes));
}

void BM_MakeMailLinks_Typical(benchmark::State& state) {
    const QString address = QStringLiteral("jonathan.smithers1@example.org");  // 30 characters
    const QString subject = QStringLiteral("Question about order");           // 20
    const QString title = QStringLiteral("Write to our support");             // 20
    const QString body = QStringLiteral("Hello,\r\nI have a question.");
    for (auto _ : state) {
        MailLinks links = MakeMailLinks(address, QStringLiteral("Contact us"), title,
                                        subject, body, true, true);
        benchmark::DoNotOptimize(links.EmailConverted.constData());
    }
}

const QString& Ascii() {
    static const QString s = AsciiMiB();
    return s;
}
const QString& Mixed() {
    static const QString s = MixedMiB();
    return s;
}

void BM_EncodeCharRefs_Ascii1MiB(benchmark::State& state) { EncodeBench(state, Ascii()); }
void BM_Memcpy_Ascii1MiBOutput(benchmark::State& state) { MemcpyBench(state, Ascii()); }
void BM_EncodeCharRefs_Mixed1MiB(benchmark::State& state) { EncodeBench(state, Mixed()); }
void BM_Memcpy_Mixed1MiBOutput(benchmark::State& state) { MemcpyBench(state, Mixed()); }

double MinOf(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// The ratios compare the best of several runs, which other load on the machine disturbs least.
void BestOfFive(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", MinOf)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_MakeMailLinks_Typical)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EncodeCharRefs_Ascii1MiB)->Apply(BestOfFive);
BENCHMARK(BM_Memcpy_Ascii1MiBOutput)->Apply(BestOfFive);
BENCHMARK(BM_EncodeCharRefs_Mixed1MiB)->Apply(BestOfFive);
BENCHMARK(BM_Memcpy_Mixed1MiBOutput)->Apply(BestOfFive);

// Shows the runs as usual and keeps each benchmark's best time per iteration for the ratio lines.
class RatioReporter : public benchmark::ConsoleReporter {
    static double TimeUnitSeconds(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e-9;
            case benchmark::kMicrosecond: return 1e-6;
            case benchmark::kMillisecond: return 1e-3;
            default: return 1.0;
        }
    }

public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
            const double perIteration = run.GetAdjustedRealTime() * TimeUnitSeconds(run.time_unit);
            const auto [it, added] = seconds.try_emplace(run.run_name.function_name, perIteration);
            if (!added) it->second = std::min(it->second, perIteration);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ratio = [&](const char* encode, const char* floor) {
        const auto e = reporter.seconds.find(encode), f = reporter.seconds.find(floor);
        if (e == reporter.seconds.end() || f == reporter.seconds.end() || f->second <= 0) return;
        std::printf("%s / memcpy floor: %.2fx\n", encode, e->second / f->second);
    };
    ratio("BM_EncodeCharRefs_Ascii1MiB", "BM_Memcpy_Ascii1MiBOutput");
    ratio("BM_EncodeCharRefs_Mixed1MiB", "BM_Memcpy_Mixed1MiBOutput");
    std::printf("target: ASCII within 3.00x of the floor\n");
    return 0;
}
