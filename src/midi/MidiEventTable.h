#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// One note-on or note-off of a track. The status has its channel bits zero; the writer adds
/// the part's channel.
struct MidiEvent {
    static constexpr std::uint8_t NoteOn = 0x90;
    static constexpr std::uint8_t NoteOff = 0x80;
    static constexpr std::uint8_t Velocity = 64;

    /// Ticks from the start of the track.
    std::uint32_t time;
    std::uint8_t status;
    std::uint8_t note;
    std::uint8_t velocity;

    friend bool operator==(const MidiEvent&, const MidiEvent&) = default;
};

/// The events of one track, in the order the walk makes them until they are sorted.
class MidiEventTable {
  public:
    void reserve(std::size_t count) { m_events.reserve(count); }
    void append(std::uint32_t time, std::uint8_t status, std::uint8_t note) {
        m_events.push_back({time, status, note, MidiEvent::Velocity});
    }
    /// The events appended from now on belong to the next staff. Only a hint for sortByTime:
    /// a staff's events are nearly in time order, and only the staves of one system overlap.
    void startStaff() { m_staffStarts.push_back(m_events.size()); }
    /// Orders the events by time as unsigned values, the note-offs of a time before its
    /// note-ons; otherwise events of one time keep the order in which they were made, so that a
    /// file is the same on every export.
    void sortByTime();

    [[nodiscard]] const std::vector<MidiEvent>& events() const { return m_events; }

  private:
    void sortStaff(std::size_t begin, std::size_t end);

    std::vector<MidiEvent> m_events;
    std::vector<std::size_t> m_staffStarts;
};
