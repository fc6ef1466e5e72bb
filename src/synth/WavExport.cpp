/*
 * Renders a melody to a WAV file, from score to committed file. Whatever can fail without touching
 * the output comes first: building the score, checking its length and loading the sound font. Then
 * the header and the sound go block by block into an `AtomicFile`, with `Progress` asked after
 * each write whether to go on. Only a full render is committed.
 */
#include "synth/WavExport.h"

#include "audio/EventSequencer.h"
#include "audio/PlaybackScore.h"
#include "audio/WavFile.h"
#include "platform/AtomicFile.h"
#include "platform/Progress.h"
#include "synth/FluidSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

namespace {

/// The frames rendered and written at a time: short enough that Cancel answers at once, long
/// enough that FluidSynth renders whole blocks of its own (64 frames).
constexpr std::size_t BlockFrames = 4096;

// Beyond eight threads FluidSynth's voices gain no more from sharing out.
int renderThreads() {
    // `hardware_concurrency` may answer 0 when the count is unknown; the clamp makes that one
    // thread.
    constexpr unsigned most = 8;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, most));
}

/// "6 h 45 min 47 s", "3 min 0 s", "12 s".
std::string duration(double seconds) {
    // The cap keeps a huge or infinite length within what the integer can hold. Parts of a second
    // are dropped: 24347.9 becomes 24347, which is 6 h, 405 % 60 = 45 min and 47 s.
    const auto whole = static_cast<std::uint64_t>(std::min(seconds, 1e15));
    const std::uint64_t hours = whole / 3600;
    const std::uint64_t minutes = whole / 60 % 60;
    std::string text;
    if (hours > 0)
        text += std::to_string(hours) + " h ";
    // Minutes follow hours even when they are 0, so 3600 reads "1 h 0 min 0 s".
    if (hours > 0 || minutes > 0)
        text += std::to_string(minutes) + " min ";
    return text + std::to_string(whole % 60) + " s";
}

std::string tooLong(const std::filesystem::path& path, double seconds) {
    return path.string() + ": the sound would last " + duration(seconds) + ", longer than the " +
           duration(static_cast<double>(MaxWavFrames) / FluidSynthesizer::SampleRate) +
           " a WAV file can hold";
}

/// Renders `frames` frames of the score block by block into the open file.
ExportOutcome render(PlaybackScore score, FluidSynthesizer& synthesizer, std::uint64_t frames,
                     AtomicFile& file, Progress& progress) {
    EventSequencer sequencer(std::move(score), synthesizer);
    std::vector<float> left(BlockFrames);
    std::vector<float> right(BlockFrames);
    // The buffer holds the header on the first pass and samples on the later ones, so one `append`
    // serves both.
    std::vector<std::uint8_t> bytes = wavHeader(frames, FluidSynthesizer::SampleRate);
    bytes.reserve(std::max(bytes.size(), BlockFrames * WavFrameSize));
    // Each pass writes what the last one prepared, then tests for the end. For 9000 frames it
    // writes the header, then blocks of 4096, 4096 and 808; for 0 frames it writes the header
    // alone.
    for (std::uint64_t done = 0;;) {
        if (const std::optional<FileError> error = file.append(bytes))
            return ExportOutcome::failed(error->text());
        // Asked before the test for the end, so a cancel at the last call still wins over a
        // finished render.
        if (progress.advance(done, frames) == Proceed::Cancel)
            return ExportOutcome::cancelled();
        if (done == frames)
            return ExportOutcome::written();
        const auto length =
            static_cast<std::size_t>(std::min<std::uint64_t>(frames - done, BlockFrames));
        const std::span leftBlock = std::span(left).first(length);
        const std::span rightBlock = std::span(right).first(length);
        sequencer.render(leftBlock, rightBlock);
        // Clearing keeps the reserved memory, so the blocks reuse it.
        bytes.clear();
        appendWavSamples(leftBlock, rightBlock, bytes);
        done += length;
    }
}

} // namespace

ExportOutcome exportWav(const Melody& melody, const std::filesystem::path& soundFont,
                        const std::filesystem::path& wavPath, Progress& progress) {
    PlaybackScore score;
    if (const std::optional<MidiError> error = buildPlaybackScore(melody, score))
        return ExportOutcome::failed(wavPath.string() + ": " + error->reason);
    // Read before the score is moved into `render`; the message for a sound that is too long needs
    // it as well.
    const double seconds = score.soundingSeconds();
    const double frames = std::round(seconds * FluidSynthesizer::SampleRate);
    // Also false for a length that is no number at all.
    if (!(frames <= static_cast<double>(MaxWavFrames)))
        return ExportOutcome::failed(tooLong(wavPath, seconds));
    FluidSynthesizer synthesizer(renderThreads());
    if (std::optional<std::string> error = synthesizer.loadSoundFont(soundFont))
        return ExportOutcome::failed(std::move(*error));

    AtomicFile file;
    if (const std::optional<FileError> error = file.open(wavPath.string()))
        return ExportOutcome::failed(error->text());
    // The cast relies on the check against `MaxWavFrames` above, and `render` writes a header for
    // exactly this number of frames.
    ExportOutcome outcome =
        render(std::move(score), synthesizer, static_cast<std::uint64_t>(frames), file, progress);
    // A cancelled or failed render leaves here, before the commit.
    if (outcome.kind != ExportOutcome::Kind::Written)
        return outcome;
    // A failed commit overrides the render's success, so Written means that the commit succeeded
    // too.
    if (const std::optional<FileError> error = file.commit())
        return ExportOutcome::failed(error->text());
    return outcome;
}

std::optional<std::string> exportWav(const Melody& melody, const std::filesystem::path& soundFont,
                                     const std::filesystem::path& wavPath) {
    NoProgress nobody;
    ExportOutcome outcome = exportWav(melody, soundFont, wavPath, nobody);
    switch (outcome.kind) {
    case ExportOutcome::Kind::Written:
        return std::nullopt;
    case ExportOutcome::Kind::Cancelled:
    case ExportOutcome::Kind::Failed:
        break;
    }
    // The result holds a value even if the message is empty, so callers should test the optional
    // and not the text.
    return std::move(outcome.message);
}
