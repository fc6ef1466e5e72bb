#include "synth/FluidSynthesizer.h"

#include "synth/FluidLog.h"

#include <fluidsynth.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

/// General MIDI's percussion channel, counted from 0.
constexpr int DrumChannel = 9;

} // namespace

struct FluidSynthesizer::Fluid {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;

    explicit Fluid(int threads) : settings(new_fluid_settings()) {
        fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
        // Only the instruments a melody plays are read from the sound font, when they first
        // sound: loading the whole General MIDI font would hold up the first note.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.cpu-cores", threads);
        // FluidSynth's own gain of 0.2 leaves a single line of the export's velocity peaking
        // near -32 dBFS, hardly heard; 0.5 brings it to about -24 dBFS and four parts playing
        // together to about -11, with room left for a full score.
        fluid_settings_setnum(settings, "synth.gain", 0.5);
        synth = new_fluid_synth(settings);
        assert(synth && "FluidSynth makes a synthesizer from valid settings");
        makeDrumChannelMelodic();
    }
    /// The editor has no drum parts, and its sixteenth part plays on channel 9, which
    /// FluidSynth gives General MIDI's drum kits (bank 128): there its program would find a
    /// drum kit or nothing at all. As a melodic channel on bank 0 it plays its instrument.
    void makeDrumChannelMelodic() const {
        fluid_synth_set_channel_type(synth, DrumChannel, CHANNEL_TYPE_MELODIC);
        fluid_synth_bank_select(synth, DrumChannel, 0);
    }
    ~Fluid() {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    Fluid(const Fluid&) = delete;
    Fluid& operator=(const Fluid&) = delete;
};

FluidSynthesizer::FluidSynthesizer(int threads) : m_fluid(std::make_unique<Fluid>(threads)) {}

FluidSynthesizer::~FluidSynthesizer() = default;

std::optional<std::string> FluidSynthesizer::loadSoundFont(const std::filesystem::path& path) {
    const std::string failure = "cannot load the sound font " + path.string() + ": ";
    // The system's reason for a file that cannot be read says more than FluidSynth's.
    if (::access(path.c_str(), R_OK) != 0)
        return failure + std::strerror(errno);
    const FluidLog log;
    if (fluid_synth_sfload(m_fluid->synth, path.c_str(), 1) != FLUID_FAILED)
        return std::nullopt;
    const std::string reason = log.firstError();
    return failure + (reason.empty() ? "not a sound font" : reason);
}

void FluidSynthesizer::play(const PlaybackEvent& event) {
    switch (event.kind) {
    case PlaybackEvent::Kind::ProgramChange:
        fluid_synth_program_change(m_fluid->synth, event.channel, event.key);
        return;
    case PlaybackEvent::Kind::NoteOn:
        fluid_synth_noteon(m_fluid->synth, event.channel, event.key, event.velocity);
        return;
    case PlaybackEvent::Kind::NoteOff:
        fluid_synth_noteoff(m_fluid->synth, event.channel, event.key);
        return;
    }
}

void FluidSynthesizer::allNotesOff() {
    // -1: every channel. Sounds off rather than notes off: stopping is at once, without the
    // notes' release.
    fluid_synth_all_sounds_off(m_fluid->synth, -1);
}

void FluidSynthesizer::render(std::span<float> left, std::span<float> right) {
    assert(left.size() == right.size() && "one frame is a left and a right sample");
    fluid_synth_write_float(m_fluid->synth, static_cast<int>(left.size()), left.data(), 0, 1,
                            right.data(), 0, 1);
}
