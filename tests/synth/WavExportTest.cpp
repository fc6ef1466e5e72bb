#include "synth/WavExport.h"

#include "MelodyBuilder.h"
#include "TemporaryDirectory.h"
#include "WavSamples.h"
#include "audio/PlaybackScore.h"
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

// A rest, then three quarter notes with a quarter rest after each, on one part.
void buildFewNotes(Melody& melody, std::int16_t instrument, std::int16_t y = 12) {
    melody.setTempo(120);
    MelodyBuilder build(melody);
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
