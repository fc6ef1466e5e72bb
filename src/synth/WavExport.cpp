/*
 * Runs the export in one pass: playback events are built from the melody, rendered at full length
 * into two float buffers, encoded in memory and then written. The write comes last, so an earlier
 * failure returns with wavPath untouched.
 */
#include "synth/WavExport.h"

#include "audio/EventSequencer.h"
#include "audio/PlaybackScore.h"
#include "audio/WavFile.h"
#include "platform/AtomicFile.h"
#include "synth/FluidSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Beyond eight threads FluidSynth's voices gain no more from sharing out.
int renderThreads() {
    // hardware_concurrency() may answer 0 when it cannot tell; the clamp makes that 1, while 16
    // becomes 8.
    constexpr unsigned most = 8;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, most));
}

} // namespace

std::optional<std::string> exportWav(const Melody& melody, const std::filesystem::path& soundFont,
                                     const std::filesystem::path& wavPath) {
    PlaybackScore score;
    if (const std::optional<MidiError> error = buildPlaybackScore(melody, score))
        return wavPath.string() + ": " + error->reason;
    FluidSynthesizer synthesizer(renderThreads());
    if (std::optional<std::string> error = synthesizer.loadSoundFont(soundFont))
        return error;

    // Taken before the score is moved into the sequencer. 2.5 seconds give 2.5 * 44100 = 110250
    // frames a channel.
    const auto frames = static_cast<std::size_t>(
        std::llround(score.soundingSeconds() * FluidSynthesizer::SampleRate));
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    EventSequencer sequencer(std::move(score), synthesizer);
    sequencer.render(left, right);

    const std::vector<std::uint8_t> bytes = encodeWav(left, right, FluidSynthesizer::SampleRate);
    if (const std::optional<FileError> error = writeFileAtomically(wavPath.string(), bytes))
        return error->text();
    return std::nullopt;
}
