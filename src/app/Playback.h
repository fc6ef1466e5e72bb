#pragma once

#include "audio/PlaybackScore.h"
#include "midi/MidiError.h"
#include "view/EditPainter.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class EditWindow;
class Melody;
class MessageHost;
class Player;
class TimerHost;

/// Turns the melody into what the player plays: the MIDI export's own conversion.
using ScoreConversion = std::function<std::optional<MidiError>(const Melody&, PlaybackScore&)>;

/// What playback needs from outside the editor's logic: the shell gives the synthesizer's
/// player and the window system's timer, tests give fakes. Without a player or a timer there
/// is no playback.
struct PlaybackServices {
    Player* player = nullptr;
    TimerHost* timer = nullptr;
    ScoreConversion convert{};
};

/// Play and Stop. Play plays the whole melody, from its start or, when the edit window is
/// scrolled past the first system, from the first chord of the displayed part in the first
/// system it shows. On every tick of the timer the edit window's marker moves to the chord of
/// the displayed part now sounding; when the player has played to the end, the marker goes.
class Playback {
  public:
    static constexpr std::chrono::milliseconds TickInterval{30};

    /// `changed` is called whenever playback starts or stops, so that the menu says which of
    /// the two Space does.
    Playback(Melody& melody, MessageHost& messages, EditWindow& editWindow,
             PlaybackServices services, std::function<void()> changed);
    /// Silences the player; the windows may be gone already, so the marker is left alone.
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    [[nodiscard]] bool available() const {
        return m_services.player != nullptr && m_services.timer != nullptr;
    }
    [[nodiscard]] bool isPlaying() const { return m_playing; }

    /// Starts playing, or stops while playing. A start that fails says why in one message box
    /// and changes nothing else; nothing happens without a melody or a player.
    void CmPlay();
    /// Silences the player and takes the marker away; nothing happens when not playing.
    void stop();

  private:
    void start();
    void tick();
    void refuse(const std::string& reason);
    /// Where Play starts in the score: see the class comment.
    [[nodiscard]] double startSeconds() const;
    /// The chord of the displayed part sounding at `seconds`: the last to start at or before
    /// it (the lowest staff of those starting together); none before the part's first.
    [[nodiscard]] std::optional<PlaybackMarker> markerAt(double seconds);

    Melody& m_melody;
    MessageHost& m_messages;
    EditWindow& m_editWindow;
    PlaybackServices m_services;
    std::function<void()> m_changed;
    /// What the player plays, kept for as long as it plays.
    PlaybackScore m_score;
    /// The chord starts of part m_chordsPart in time order, then by staff.
    std::vector<ChordStart> m_chords;
    int m_chordsPart = -1;
    bool m_playing = false;
};
