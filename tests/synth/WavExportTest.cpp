#include "synth/WavExport.h"

#include "MelodyBuilder.h"
#include "TemporaryDirectory.h"
#include "WavSamples.h"
#include "audio/PlaybackScore.h"
#include "audio/WavFile.h"
#include "platform/Progress.h"
#include "symbols/NotesAndRests.h"
#include "synth/SoundFont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Tempo 120: a quarter takes 0.5 s and sounds for its first two thirds.
constexpr double quarter = 0.5;
constexpr double noteStarts[] = {0.5, 1.5, 2.5};
constexpr double lastNoteOff = 2.5 + quarter * 2 / 3;

// A rest, then three quarter notes with a quarter rest after each, on the part after
// `silentParts` parts without notes.
void buildFewNotes(Melody& melody, std::int16_t instrument, std::int16_t y = 12,
                   int silentParts = 0) {
    melody.setTempo(120);
    MelodyBuilder build(melody);
    for (int part = 0; part < silentParts; ++part)
        build.part().staff();
    build.part().instrument(instrument).staff();
    for (int x = 30; x <= 180; x += 30) {
        if (x % 60 == 30)
            build.add(std::make_unique<Rest>(static_cast<std::int16_t>(x), 64, 0));
        else
            build.add(std::make_unique<Note>(static_cast<std::int16_t>(x), y, 64, 0));
    }
}

WavSamples exported(const Melody& melody, const TemporaryDirectory& directory) {
    const std::string path = directory / "out.wav";
    const std::optional<std::string> error = exportWav(melody, DefaultSoundFont, path);
    EXPECT_FALSE(error) << *error;
    return readWav(path);
}

// The energy over one millisecond: short against a note, long against a period of the sound.
constexpr double window = 0.001;

double energyAt(const WavSamples& wav, double seconds) {
    return wav.energy(wav.frameAt(seconds), wav.frameAt(seconds + window));
}

// Where the sound of a note starts: the first millisecond, from well before the note, whose
// energy is a hundredth of the loudest millisecond of the note's first tenth of a second.
double onset(const WavSamples& wav, double noteStart) {
    double loudest = 0;
    for (double t = noteStart; t < noteStart + 0.1; t += window)
        loudest = std::max(loudest, energyAt(wav, t));
    for (double t = noteStart - 0.1; t < noteStart + 0.1; t += window) {
        if (energyAt(wav, t) > loudest / 100)
            return t;
    }
    return -1;
}

// How strong the overtones are: the power of the spectrum above one and a half times the
// fundamental (the strongest partial) against the power around it, over 4,096 frames from
// `from`.
double overtoneRatio(const WavSamples& wav, double from) {
    constexpr std::size_t size = 4096;
    const std::size_t first = wav.frameAt(from);
    std::vector<double> power(size / 2);
    for (std::size_t bin = 1; bin < size / 2; ++bin) {
        double re = 0;
        double im = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const double phase = 2 * M_PI * static_cast<double>(bin * i) / size;
            re += wav.left[first + i] * std::cos(phase);
            im -= wav.left[first + i] * std::sin(phase);
        }
        power[bin] = re * re + im * im;
    }
    const auto fundamental =
        static_cast<std::size_t>(std::max_element(power.begin(), power.end()) - power.begin());
    double around = 0;
    double above = 0;
    for (std::size_t bin = 1; bin < power.size(); ++bin) {
        if (2 * bin >= 3 * fundamental)
            above += power[bin];
        else if (4 * bin >= 3 * fundamental)
            around += power[bin];
    }
    return above / around;
}

} // namespace

TEST(WavExportTest, TheFileIsSixteenBitStereoAtCdRateAndLastsTheMelodyAndTheRelease) {
    Melody melody;
    buildFewNotes(melody, 0);
    const TemporaryDirectory directory;
    const WavSamples wav = exported(melody, directory);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.sampleRate, 44'100);
    EXPECT_EQ(wav.left.size(), static_cast<std::size_t>(std::llround(
                                   (lastNoteOff + PlaybackScore::ReleaseSeconds) * 44'100)));
}

TEST(WavExportTest, SilentBeforeTheFirstNoteAndRisingWithinMillisecondsOfEachNote) {
    Melody melody;
    buildFewNotes(melody, 0);
    const TemporaryDirectory directory;
    const WavSamples wav = exported(melody, directory);
    ASSERT_FALSE(wav.left.empty());
    EXPECT_EQ(wav.energy(0, wav.frameAt(noteStarts[0])), 0.0) << "the opening rest";
    for (const double start : noteStarts) {
        SCOPED_TRACE("the note at " + std::to_string(start) + " s");
        const double soundStart = onset(wav, start);
        EXPECT_GE(soundStart, start - window);
        EXPECT_LE(soundStart, start + 0.005);
    }
}

TEST(WavExportTest, APianoAndAFluteDifferInSpectrum) {
    const TemporaryDirectory directory;
    double overtones[2] = {};
    const std::int16_t instruments[2] = {0, 73};
    for (int i = 0; i < 2; ++i) {
        Melody melody;
        buildFewNotes(melody, instruments[i]);
        const WavSamples wav = exported(melody, directory);
        overtones[i] = overtoneRatio(wav, noteStarts[0] + 0.05);
        ASSERT_GT(overtones[i], 0);
    }
    // The same note of a piano and of a flute: the weight of their overtones is far apart.
    EXPECT_GT(std::max(overtones[0], overtones[1]), 1.5 * std::min(overtones[0], overtones[1]))
        << overtones[0] << " against " << overtones[1];
}

TEST(WavExportTest, AFailureSaysWhatAndWhyAndLeavesNoFile) {
    const TemporaryDirectory directory;
    Melody melody;
    buildFewNotes(melody, 0);
    struct Case {
        const char* name;
        std::filesystem::path soundFont;
        std::string output;
        std::string message;
    };
    const Case cases[] = {
        {"a missing sound font", directory.path() / "none.sf2", directory / "out.wav",
         "cannot load the sound font " + (directory / "none.sf2") + ": No such file or directory"},
        {"a missing folder", DefaultSoundFont, directory / "missing/out.wav",
         directory / "missing/out.wav" + ": No such file or directory"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::optional<std::string> error = exportWav(melody, row.soundFont, row.output);
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, row.message);
        EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{});
    }
}

TEST(WavExportTest, AMelodyWithoutNotesIsTheReleaseOfSilence) {
    Melody melody;
    MelodyBuilder(melody).part().staff();
    const TemporaryDirectory directory;
    const WavSamples wav = exported(melody, directory);
    EXPECT_EQ(wav.left.size(), 44'100u);
    EXPECT_EQ(wav.energy(0, wav.left.size()), 0.0);
}

// The sixteenth part plays on channel 9, General MIDI's drums, which the synthesizer makes
// melodic: a pan flute there (a program that no drum kit has) sounds as on the first part.
TEST(WavExportTest, EveryPartPlaysItsOwnInstrumentAlsoOnChannelNine) {
    const TemporaryDirectory directory;
    constexpr std::int16_t panFlute = 75;
    double energies[2] = {};
    double overtones[2] = {};
    const int silentParts[2] = {0, 15};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(silentParts[i]);
        Melody melody;
        buildFewNotes(melody, panFlute, 12, silentParts[i]);
        ASSERT_EQ(melody.parts().count(), silentParts[i] + 1);
        const WavSamples wav = exported(melody, directory);
        energies[i] = wav.energy(wav.frameAt(noteStarts[0]), wav.frameAt(lastNoteOff));
        overtones[i] = overtoneRatio(wav, noteStarts[0] + 0.05);
        ASSERT_GT(energies[i], 0.0);
    }
    EXPECT_NEAR(energies[1] / energies[0], 1.0, 0.1);
    EXPECT_NEAR(overtones[1] / overtones[0], 1.0, 0.1);
}

namespace {

/// Cancels at the call `cancelAt` (from 0), counting the calls and checking their order.
class CancellingProgress final : public Progress {
  public:
    explicit CancellingProgress(int cancelAt) : m_cancelAt(cancelAt) {}

    Proceed advance(std::uint64_t done, std::uint64_t total) override {
        EXPECT_LE(done, total);
        EXPECT_GE(done, m_done);
        m_done = done;
        m_total = total;
        return m_calls++ == m_cancelAt ? Proceed::Cancel : Proceed::Continue;
    }
    [[nodiscard]] int calls() const { return m_calls; }
    [[nodiscard]] std::uint64_t done() const { return m_done; }
    [[nodiscard]] std::uint64_t total() const { return m_total; }

  private:
    int m_cancelAt;
    int m_calls = 0;
    std::uint64_t m_done = 0;
    std::uint64_t m_total = 0;
};

} // namespace

TEST(WavExportTest, ProgressReachesTheWholeSoundAndCancelKeepsTheOldFile) {
    const TemporaryDirectory directory;
    const std::string path = directory / "out.wav";
    Melody melody;
    buildFewNotes(melody, 0);
    writeBytes(path, {'o', 'l', 'd'});

    CancellingProgress cancelAtOnce(0);
    EXPECT_EQ(exportWav(melody, DefaultSoundFont, path, cancelAtOnce), ExportOutcome::cancelled());
    EXPECT_EQ(fileBytes(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    CancellingProgress cancelLater(10);
    EXPECT_EQ(exportWav(melody, DefaultSoundFont, path, cancelLater), ExportOutcome::cancelled());
    EXPECT_EQ(cancelLater.calls(), 11);
    EXPECT_GT(cancelLater.done(), 0U);
    EXPECT_EQ(fileBytes(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"out.wav"});

    CancellingProgress never(-1);
    EXPECT_EQ(exportWav(melody, DefaultSoundFont, path, never), ExportOutcome::written());
    EXPECT_EQ(never.done(), never.total());
    EXPECT_EQ(readWav(path).left.size(), never.total());
    EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"out.wav"});
}

// Tempo 3 plays at the slowest tempo a MIDI file holds, 16.777215 s a quarter: a rest of 256
// quarters lasts 4,294.97 s. Six of them and a quarter note sounding for two thirds of its
// length, 11.18 s, and the second of the release make 25,781.98 s, more than the 6 h 45 min
// 47 s of a WAV file.
TEST(WavExportTest, ASoundLongerThanAWavFileHoldsIsRefusedWithItsLength) {
    const TemporaryDirectory directory;
    const std::string path = directory / "long.wav";
    writeBytes(path, {'o', 'l', 'd'});
    Melody melody;
    melody.setTempo(3);
    MelodyBuilder build(melody);
    build.part().staff();
    for (int x = 20; x <= 120; x += 20)
        build.add(std::make_unique<Rest>(static_cast<std::int16_t>(x), 64 * 256, 0));
    build.add(std::make_unique<Note>(140, 12, 64, 0));
    CancellingProgress never(-1);
    const ExportOutcome outcome = exportWav(melody, DefaultSoundFont, path, never);
    EXPECT_EQ(outcome, ExportOutcome::failed(path + ": the sound would last 7 h 9 min 41 s, "
                                                    "longer than the 6 h 45 min 47 s a WAV file "
                                                    "can hold"));
    EXPECT_EQ(never.calls(), 0) << "refused before rendering";
    EXPECT_EQ(fileBytes(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"long.wav"});
    // The bound is the file's, whatever the rate: 6 h 45 min 47 s at 44.1 kHz.
    EXPECT_EQ(MaxWavFrames / 44'100, 6 * 3600 + 45 * 60 + 47U);
}
