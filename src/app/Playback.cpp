/*
 * Runs playback as a small state machine around one flag. Starting converts the melody to a score,
 * hands it to the player and starts a timer, whose ticks ask the player for its position and move
 * the edit window's marker to the matching chord. Stopping undoes this, whether the user asks for
 * it or a tick finds the player finished. The flag is set only after the player has started, so
 * while it is set the player and the timer are known to exist.
 */
#include "app/Playback.h"

#include "audio/Player.h"
#include "model/Melody.h"
#include "platform/MessageHost.h"
#include "platform/TimerHost.h"
#include "view/EditWindow.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

// Orders by time, then staff, then x, so the first of several chords starting together is on the
// lowest-numbered staff, and leftmost there.
bool earlier(const ChordStart& a, const ChordStart& b) {
    return std::tie(a.seconds, a.staff, a.x) < std::tie(b.seconds, b.staff, b.x);
}

} // namespace

Playback::Playback(Melody& melody, MessageHost& messages, EditWindow& editWindow,
                   PlaybackServices services, std::function<void()> changed)
    : m_melody(melody), m_messages(messages), m_editWindow(editWindow),
      m_services(std::move(services)), m_changed(std::move(changed)) {}

Playback::~Playback() {
    if (!m_playing)
        return;
    // Safe to dereference, as playing starts only when available() holds; the change callback is
    // not called from here.
    m_services.timer->stop();
    m_services.player->stop();
}

void Playback::CmPlay() {
    if (m_playing) {
        stop();
        return;
    }
    start();
}

void Playback::start() {
    if (!available() || !m_melody.melodyOpen())
        return;
    // The conversion fills a local score, so a failure leaves m_score as it was.
    PlaybackScore score;
    if (const std::optional<MidiError> error = m_services.convert(m_melody, score)) {
        refuse(error->message());
        return;
    }
    // Has to come before the player starts: startSeconds reads the chords from m_score, and the
    // player is given this same object.
    m_score = std::move(score);
    // No part has the number -1, so the next markerAt rebuilds its chord list from the new score.
    m_chordsPart = -1;
    if (const std::optional<std::string> reason =
            m_services.player->start(m_score, startSeconds())) {
        m_score = {};
        refuse(*reason);
        return;
    }
    m_playing = true;
    m_services.timer->start(TickInterval, [this] { tick(); });
    m_changed();
    // Shows the marker at once instead of after the first interval.
    tick();
}

void Playback::refuse(const std::string& reason) {
    m_messages.messageBox(
        {.owner = Window::Main, .text = "Cannot play: " + reason, .icon = Icon::Exclamation});
}

void Playback::stop() {
    if (!m_playing)
        return;
    // Cleared first, so that a nested stop returns at once and the callback below already sees
    // playback as ended.
    m_playing = false;
    m_services.timer->stop();
    m_services.player->stop();
    m_score = {};
    m_editWindow.showPlaybackMarker(std::nullopt);
    m_changed();
}

void Playback::tick() {
    if (!m_services.player->isPlaying()) {
        stop();
        return;
    }
    m_editWindow.showPlaybackMarker(markerAt(m_services.player->position()));
}

// With system 3 at the top and a multiplicity of 2, firstStaff is 4: staves 0 to 3 belong to the
// two systems scrolled past. The loop takes the minimum, so the chords need not be in time order.
double Playback::startSeconds() const {
    const std::int16_t system = m_editWindow.firstVisibleSystem();
    if (system <= 1)
        return 0;
    const int part = m_melody.currentPart();
    const int firstStaff = (system - 1) * m_melody.parts().at(part).multiplicity();
    std::optional<double> from;
    for (const ChordStart& chord : m_score.chords) {
        if (chord.part == part && chord.staff >= firstStaff)
            from = std::min(from.value_or(chord.seconds), chord.seconds);
    }
    // Systems with nothing to play from there on: the whole melody rather than silence.
    return from.value_or(0);
}

std::optional<PlaybackMarker> Playback::markerAt(double seconds) {
    const int part = m_melody.currentPart();
    // The displayed part changes only through Page Layout, which may leave playback going.
    if (part != m_chordsPart) {
        m_chords.clear();
        std::ranges::copy_if(m_score.chords, std::back_inserter(m_chords),
                             [part](const ChordStart& chord) { return chord.part == part; });
        std::ranges::sort(m_chords, earlier);
        m_chordsPart = part;
    }
    // With starts at 0, 0.5, 0.5 and 1 and a position of 0.7, upper_bound finds the 1, the entry
    // before it gives 0.5, and lower_bound goes back to the first chord at 0.5.
    const auto after = std::ranges::upper_bound(m_chords, seconds, {}, &ChordStart::seconds);
    if (after == m_chords.begin())
        return std::nullopt;
    const double started = std::prev(after)->seconds;
    const auto first = std::ranges::lower_bound(m_chords, started, {}, &ChordStart::seconds);
    return PlaybackMarker{first->staff, first->x};
}
