// Renders a melody of 1,000 notes to WAV, as `sorven -o x.wav` does, and reports how many
// times faster than real time it goes; and measures the time from pressing Play to the first
// rendered buffer that is not silent, for the first Play (which loads the sound font) and for
// a later one.
#include "LargeMelody.h"
#include "audio/EventSequencer.h"
#include "audio/PlaybackScore.h"
#include "audio/WavFile.h"
#include "synth/FluidSynthesizer.h"
#include "synth/SoundFont.h"
#include "synth/WavExport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int noteCount = 1000;
// The melody of the figures when a benchmark takes no argument: four parts playing together.
constexpr int partCount = 4;
constexpr int notesPerPart = noteCount / partCount;
// The frames FluidSynth's audio drivers ask for in one callback by default.
constexpr std::size_t periodFrames = 64;

std::string outputPath() {
    return (std::filesystem::temp_directory_path() /
            ("sorven-bench-" + std::to_string(::getpid()) + ".wav"))
        .string();
}

double soundingSeconds(const Melody& melody) {
    PlaybackScore score;
    if (buildPlaybackScore(melody, score))
        return 0;
    return score.soundingSeconds();
}

void reportRealTime(benchmark::State& state, double audioSeconds) {
    state.counters["audio_s"] = audioSeconds;
    // Seconds of sound made in a second of the clock.
    state.counters["x_real_time"] = benchmark::Counter(
        audioSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The whole export: the sound font loaded, the melody rendered, the file written. The
// argument is the number of parts that share the notes.
void BM_ExportThousandNotesToWav(benchmark::State& state) {
    const auto parts = static_cast<int>(state.range(0));
    const auto melody = largeMelody(parts, noteCount / parts);
    const std::string path = outputPath();
    for (auto _ : state) {
        if (exportWav(*melody, DefaultSoundFont, path))
            state.SkipWithError("the export failed");
    }
    reportRealTime(state, soundingSeconds(*melody));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ExportThousandNotesToWav)
    ->ArgName("parts")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Only the rendering and the WAV bytes, with the sound font already loaded. The arguments are
// the number of parts that share the notes (the more play together, the more voices sound at
// once) and the threads that render.
void BM_RenderThousandNotes(benchmark::State& state) {
    const auto parts = static_cast<int>(state.range(0));
    const auto melody = largeMelody(parts, noteCount / parts);
    FluidSynthesizer synthesizer(static_cast<int>(state.range(1)));
    if (synthesizer.loadSoundFont(DefaultSoundFont)) {
        state.SkipWithError("no sound font");
        return;
    }
    const double seconds = soundingSeconds(*melody);
    const auto frames = static_cast<std::size_t>(std::llround(seconds * synthesizer.sampleRate()));
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    for (auto _ : state) {
        PlaybackScore score;
        if (buildPlaybackScore(*melody, score))
            state.SkipWithError("the conversion failed");
        EventSequencer sequencer(std::move(score), synthesizer);
        sequencer.render(left, right);
        benchmark::DoNotOptimize(encodeWav(left, right, synthesizer.sampleRate()));
        synthesizer.allNotesOff();
    }
    reportRealTime(state, seconds);
}
BENCHMARK(BM_RenderThousandNotes)
    ->ArgNames({"parts", "threads"})
    ->ArgsProduct({{1, 4}, {1, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What Play does before the driver's first callback returns sound: the melody converted, the
// sequencer made, then buffers of one driver period rendered until one is not silent.
std::size_t renderUntilSound(const Melody& melody, Synthesizer& synthesizer) {
    PlaybackScore score;
    if (buildPlaybackScore(melody, score))
        return 0;
    EventSequencer sequencer(std::move(score), synthesizer);
    std::vector<float> left(periodFrames);
    std::vector<float> right(periodFrames);
    for (std::size_t buffers = 1; buffers < 1000; ++buffers) {
        sequencer.render(left, right);
        if (std::any_of(left.begin(), left.end(), [](float s) { return s != 0; }))
            return buffers;
    }
    return 0;
}

// Stops and lets the reverb die away, so that the next Play starts from silence.
void silence(Synthesizer& synthesizer) {
    synthesizer.allNotesOff();
    std::vector<float> left(44'100);
    std::vector<float> right(44'100);
    for (int i = 0; i < 20; ++i) {
        synthesizer.render(left, right);
        if (std::all_of(left.begin(), left.end(), [](float s) { return s == 0; }))
            return;
    }
}

// The first Play of the editor: the player makes its synthesizer and loads the sound font.
void BM_FirstSoundOfTheFirstPlay(benchmark::State& state) {
    const auto melody = largeMelody(partCount, notesPerPart);
    std::size_t buffers = 0;
    for (auto _ : state) {
        FluidSynthesizer synthesizer;
        if (synthesizer.loadSoundFont(DefaultSoundFont))
            state.SkipWithError("no sound font");
        buffers = renderUntilSound(*melody, synthesizer);
    }
    state.counters["buffers"] = static_cast<double>(buffers);
}
BENCHMARK(BM_FirstSoundOfTheFirstPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

// A later Play: the sound font is loaded and the instruments' samples are in memory.
void BM_FirstSoundOfALaterPlay(benchmark::State& state) {
    const auto melody = largeMelody(partCount, notesPerPart);
    FluidSynthesizer synthesizer;
    if (synthesizer.loadSoundFont(DefaultSoundFont)) {
        state.SkipWithError("no sound font");
        return;
    }
    std::size_t buffers = 0;
    for (auto _ : state) {
        buffers = renderUntilSound(*melody, synthesizer);
        state.PauseTiming();
        silence(synthesizer);
        state.ResumeTiming();
    }
    state.counters["buffers"] = static_cast<double>(buffers);
}
BENCHMARK(BM_FirstSoundOfALaterPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
