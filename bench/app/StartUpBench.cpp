// Starting the editor on a melody until its edit window has been painted, each run in a new
// process as `sorven FILE.SRN` is; beside it the plain start and exit of `sorven --version`
// and of a MIDI export, and dd writing the same bytes, the least any program takes.
#include "ChildProcess.h"
#include "FirstPaint.h"
#include "LongPart.h"
#include "ScoreFiles.h"
#include "TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The least and the mean of a figure over the iterations, in milliseconds.
class Figure {
  public:
    void add(double seconds) {
        m_best = std::min(m_best, seconds);
        m_sum += seconds;
    }
    void report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_best_ms"] = m_best * 1e3;
        state.counters[name + "_ms"] =
            benchmark::Counter(m_sum * 1e3, benchmark::Counter::kAvgIterations);
    }

  private:
    double m_best = std::numeric_limits<double>::infinity();
    double m_sum = 0;
};

// The time counted is from making the application (which makes the main window) until the
// first paint of the edit window, with the melody open in it, is done. `made` is the part
// of it spent making the application and the main window, `paint` the paint itself, and
// `process` the whole run of the process as the shell sees it.
void StartUpToFirstPaint(benchmark::State& state) {
    const TemporaryDirectory directory;
    const std::filesystem::path file = directory.path() / "MELODY.SRN";
    if (!writeScore(*longPart(int(state.range(0)), int(state.range(1))), file)) {
        state.SkipWithError("cannot write the melody");
        return;
    }
    const std::filesystem::path self = programDirectory() / "bench_app";
    Figure firstPaint;
    Figure made;
    Figure paint;
    Figure process;
    for (auto _ : state) {
        const ChildRun run = runChild(self, {std::string(firstPaintOption), file.string()});
        std::istringstream times(run.output);
        double construction = 0;
        double began = 0;
        double ended = 0;
        if (!run.exitedCleanly || !(times >> construction >> began >> ended)) {
            state.SkipWithError("the editor did not paint its edit window");
            return;
        }
        state.SetIterationTime(ended);
        firstPaint.add(ended);
        made.add(construction);
        paint.add(ended - began);
        process.add(run.seconds);
    }
    firstPaint.report(state, "first_paint");
    made.report(state, "made");
    paint.report(state, "paint");
    process.report(state, "process");
}
BENCHMARK(StartUpToFirstPaint)
    ->ArgNames({"staves", "per_staff"})
    ->Args({40, 30})
    ->Args({800, 125})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void VersionStartToExit(benchmark::State& state) {
    const std::filesystem::path sorven = programDirectory() / "sorven";
    Figure process;
    for (auto _ : state) {
        const ChildRun run = runChild(sorven, {"--version"});
        if (!run.exitedCleanly || run.output.rfind("sorven ", 0) != 0) {
            state.SkipWithError("sorven --version failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        process.add(run.seconds);
    }
    process.report(state, "process");
}
BENCHMARK(VersionStartToExit)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

/// The time of each run of the program, in seconds; none when a run failed.
std::optional<Figure> timeRuns(benchmark::State& state, const std::filesystem::path& program,
                               const std::vector<std::string>& arguments) {
    Figure process;
    for (auto _ : state) {
        const ChildRun run = runChild(program, arguments);
        if (!run.exitedCleanly)
            return std::nullopt;
        state.SetIterationTime(run.seconds);
        process.add(run.seconds);
    }
    return process;
}

// `sorven -o x.mid` of 1,000 notes, and dd copying the very bytes that export writes in one
// block: the command line needs no window system, so it should cost little more than dd.
void MidiExportStartToExit(benchmark::State& state) {
    const TemporaryDirectory directory;
    const std::filesystem::path score = directory.path() / "MELODY.SRN";
    const std::filesystem::path midi = directory.path() / "MELODY.MID";
    if (!writeScore(*longPart(40, 25), score) ||
        !runChild(programDirectory() / "sorven", {"-o", midi.string(), score.string()})
             .exitedCleanly) {
        state.SkipWithError("cannot export the melody");
        return;
    }
    const bool dd = state.range(0) == 1;
    const std::vector<std::string> arguments =
        dd ? std::vector<std::string>{"if=" + midi.string(),
                                      "of=" + (directory.path() / "copy.MID").string(),
                                      "bs=" + std::to_string(std::filesystem::file_size(midi)),
                                      "count=1", "status=none"}
           : std::vector<std::string>{"-o", midi.string(), score.string()};
    const std::optional<Figure> process = timeRuns(
        state, dd ? std::filesystem::path("/bin/dd") : programDirectory() / "sorven", arguments);
    if (!process) {
        state.SkipWithError("a run failed");
        return;
    }
    process->report(state, "process");
}
BENCHMARK(MidiExportStartToExit)
    ->ArgNames({"dd"})
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

} // namespace
