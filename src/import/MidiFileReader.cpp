/*
 * Reads a Standard MIDI File of format 0 or 1 into parts, notes and measures at 96 ticks to the
 * quarter note. Each track has its own reader, and all of them add to one shared record in the
 * file's ticks. Only when that is complete are the grid, the way lengths were played, the key and
 * the tempo judged from the whole of it. Notes are then sorted into parts, put on the grid and
 * spelled, and the measures come last because they need the end of the music. A failure is
 * answered before the score is touched, though warnings may already be counted.
 */
#include "import/MidiFileReader.h"

#include "import/ImportBounds.h"
#include "import/ImportWarnings.h"
#include "import/ImportedScore.h"
#include "import/NoteValues.h"
#include "import/Spelling.h"
#include "model/Melody.h"
#include "model/Part.h"
#include "symbols/ClefsBeatsBars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <set>

namespace {

using Kind = ImportWarnings::Kind;

// Channels count from 0 here, so this is the one General MIDI calls channel 10.
constexpr int percussionChannel = 9;
constexpr double ticksPerQuarter = 96;
/// How near a grid an onset must be to count as on it, in ticks of 96 a quarter.
constexpr double onGridTolerance = 0.5;
constexpr int middleC = 60;

// Times are in the file's ticks. The end is never before the onset, since a track's time only
// grows, so the unsigned difference of the two cannot wrap.
struct RawNote {
    std::uint64_t onset = 0;
    std::uint64_t end = 0;
    int key = 0;
    /// The track (format 1) or channel (format 0) whose part the note goes to.
    int group = 0;
};

// One shape for three events: a tempo holds microseconds per quarter note in value; a time
// signature its beats in value and the power of two of its beat type in second (3 for eighths); a
// key its sharps, or flats below 0, in value.
struct TimedValue {
    std::uint64_t time = 0;
    int value = 0;
    int second = 0;
};

struct GroupInfo {
    std::string name;
    // -1 until a program change is met, which tells a file that asks for program 0 from one that
    // asks for nothing.
    int program = -1;
};

/// What the tracks hold, in the file's own ticks.
struct FileContent {
    int format = 1;
    int division = 96;
    std::vector<RawNote> notes;
    std::vector<TimedValue> tempos;
    std::vector<TimedValue> timeSignatures;
    std::vector<TimedValue> keys;
    // An entry may exist for a group without notes, such as a track that only has a name. Parts
    // are made from the notes, so such an entry makes none.
    std::map<int, GroupInfo> groups;
    int tracks = 0;
};

/// Reads one track chunk's events.
class TrackReader {
  public:
    TrackReader(std::span<const std::uint8_t> bytes, int track, FileContent& content,
                ImportWarnings& warnings)
        : m_bytes(bytes), m_track(track), m_content(content), m_warnings(warnings) {}

    [[nodiscard]] std::optional<std::string> read();

  private:
    [[nodiscard]] bool byte(std::uint8_t& value) {
        if (m_position >= m_bytes.size())
            return false;
        value = m_bytes[m_position++];
        return true;
    }
    /// A variable-length quantity of at most four bytes.
    [[nodiscard]] bool quantity(std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!byte(b))
                return false;
            // Seven bits a byte, the highest first, with the top bit set on all but the last: 0x81
            // 0x48 gives 1 * 128 + 72 = 200. A fourth byte that still has its top bit set makes
            // the quantity fail.
            value = (value << 7) | (b & 0x7F);
            if ((b & 0x80) == 0)
                return true;
        }
        return false;
    }
    [[nodiscard]] std::optional<std::string> meta(std::uint8_t type,
                                                  std::span<const std::uint8_t> data);
    void noteOff(int channel, int key);
    // Format 0 mixes all channels in one track, so the channel tells the parts apart; in format 1
    // the track does, whatever channels it uses.
    [[nodiscard]] int groupOf(int channel) const {
        return m_content.format == 0 ? channel : m_track;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    int m_track;
    FileContent& m_content;
    ImportWarnings& m_warnings;
    std::uint64_t m_time = 0;
    // Notes still sounding, by channel and key, oldest first. They are kept as indices into the
    // shared notes because that vector may move its elements as it grows.
    std::map<std::pair<int, int>, std::deque<std::size_t>> m_open;
};

// Ends the oldest note still open on this channel and key, so two overlapping notes of one pitch
// end in the order they began. A note-off without an open note is ignored, which also covers those
// of the percussion channel, whose notes are never opened.
void TrackReader::noteOff(int channel, int key) {
    const auto open = m_open.find({channel, key});
    if (open == m_open.end() || open->second.empty())
        return;
    m_content.notes[open->second.front()].end = m_time;
    open->second.pop_front();
}

std::optional<std::string> TrackReader::meta(std::uint8_t type,
                                             std::span<const std::uint8_t> data) {
    switch (type) {
    case 0x03:
        if (m_content.format == 1) {
            std::string& name = m_content.groups[m_track].name;
            // The first name that is not empty stays; later ones in the same track are ignored.
            if (name.empty())
                name.assign(data.begin(), data.end());
        }
        break;
    case 0x51:
        if (data.size() >= 3)
            m_content.tempos.push_back({m_time, (data[0] << 16) | (data[1] << 8) | data[2]});
        break;
    case 0x58:
        if (data.size() >= 2)
            m_content.timeSignatures.push_back({m_time, data[0], data[1]});
        break;
    case 0x59:
        // The byte is signed: 0xFD is -3, three flats. Without the cast it would read as 253
        // sharps.
        if (data.size() >= 1)
            m_content.keys.push_back({m_time, static_cast<std::int8_t>(data[0])});
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> TrackReader::read() {
    std::uint8_t status = 0;
    // The bound is given at 96 ticks to the quarter, so it is scaled to the file's division: at
    // 480 a track may run to five times as many ticks. Checking it after every delta also keeps
    // the later conversions to 64-bit ticks in range.
    const auto limit = static_cast<std::uint64_t>(ImportBounds::MaxTicks) *
                       static_cast<std::uint64_t>(m_content.division) / 96;
    while (m_position < m_bytes.size()) {
        std::uint32_t delta = 0;
        if (!quantity(delta))
            return "a track ends inside an event";
        m_time += delta;
        if (m_time > limit)
            return "the music is longer than a melody can hold";
        std::uint8_t first = 0;
        if (!byte(first))
            return "a track ends inside an event";
        if (first & 0x80) {
            // Kept for the events that follow: one that starts with a byte below 0x80 reuses this
            // status (running status).
            status = first;
        } else {
            if (status == 0)
                return "an event has no status";
            // The byte read was already the event's first data byte, so it is put back to be read
            // again below.
            --m_position;
        }
        if (status == 0xFF) {
            // Meta and system exclusive events end running status, so the next event must bring
            // its own status byte.
            status = 0;
            std::uint8_t type = 0;
            std::uint32_t length = 0;
            if (!byte(type) || !quantity(length) || length > m_bytes.size() - m_position)
                return "a track ends inside an event";
            // End of track: any bytes after it are ignored, and the loop is left rather than the
            // method so that open notes are still closed below.
            if (type == 0x2F)
                break;
            if (auto failure = meta(type, m_bytes.subspan(m_position, length)))
                return failure;
            m_position += length;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            status = 0;
            std::uint32_t length = 0;
            if (!quantity(length) || length > m_bytes.size() - m_position)
                return "a track ends inside an event";
            m_position += length;
            continue;
        }
        if (status >= 0xF0)
            return "a track holds an event that a file does not";
        const int channel = status & 0x0F;
        std::uint8_t data1 = 0;
        std::uint8_t data2 = 0;
        const int kind = status & 0xF0;
        if (!byte(data1))
            return "a track ends inside an event";
        // Program change and channel pressure have one data byte, the other channel events two.
        // Reading the wrong number would shift every event after it.
        if (kind != 0xC0 && kind != 0xD0 && !byte(data2))
            return "a track ends inside an event";
        if (kind == 0xC0) {
            // The first program change of a group wins. One on the percussion channel is passed
            // over, so that it does not set the instrument of a track that also has pitched notes.
            int& program = m_content.groups[groupOf(channel)].program;
            if (program < 0 && channel != percussionChannel)
                program = data1 & 0x7F;
        } else if (kind == 0x90 && data2 != 0) {
            if (channel == percussionChannel) {
                m_warnings.count(Kind::PercussionNote);
                continue;
            }
            if (m_content.notes.size() >= ImportBounds::MaxNotes)
                return "the file has more notes than a melody can hold";
            m_open[{channel, data1 & 0x7F}].push_back(m_content.notes.size());
            // The end starts out equal to the onset and is set by the matching note-off or at the
            // end of the track.
            m_content.notes.push_back({m_time, m_time, data1 & 0x7F, groupOf(channel)});
            m_content.groups[groupOf(channel)];
        } else if (kind == 0x80 || kind == 0x90) {
            // A note-on with velocity 0 arrives here too, as it counts as a note-off.
            noteOff(channel, data1 & 0x7F);
        }
    }
    // Notes never switched off last until the track's last event.
    for (auto& [channelKey, open] : m_open)
        for (const std::size_t note : open)
            m_content.notes[note].end = m_time;
    return std::nullopt;
}

// Checks the header, then walks the chunks and hands each track to a reader of its own, so that
// time and running status start afresh. Chunks of other types are skipped by their length. Numbers
// are big-endian.
std::optional<std::string> readChunks(std::span<const std::uint8_t> bytes, FileContent& content,
                                      ImportWarnings& warnings) {
    auto word = [&](std::size_t at) { return static_cast<int>((bytes[at] << 8) | bytes[at + 1]); };
    auto length = [&](std::size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
    };
    if (bytes.size() < 14 || !std::equal(bytes.begin(), bytes.begin() + 4, "MThd"))
        return "it is not a Standard MIDI File";
    const std::uint32_t headerLength = length(4);
    // Also keeps the first chunk's position within the bytes, so that the unsigned subtractions in
    // the loop below cannot wrap. A header longer than 6 bytes is accepted and its extra bytes
    // skipped.
    if (headerLength < 6 || headerLength > bytes.size() - 8)
        return "its header is damaged";
    content.format = word(8);
    if (content.format > 1)
        return "it is a MIDI file of format " + std::to_string(content.format) +
               "; formats 0 and 1 are read";
    // The top bit set means time in frames instead of ticks to the quarter. Zero is refused as
    // well, because the division is later divided by.
    content.division = word(12);
    if (content.division & 0x8000)
        return "it counts time in SMPTE frames, which is not read";
    if (content.division == 0)
        return "its division is 0";
    std::size_t at = 8 + headerLength;
    int track = 0;
    while (bytes.size() - at >= 8) {
        const std::uint32_t chunk = length(at + 4);
        if (chunk > bytes.size() - at - 8)
            return "a track is cut short";
        if (std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4), "MTrk")) {
            TrackReader reader(bytes.subspan(at + 8, chunk), track++, content, warnings);
            if (auto failure = reader.read())
                return failure;
        }
        at += 8 + chunk;
    }
    if (track == 0)
        return "it holds no track";
    content.tracks = track;
    return std::nullopt;
}

// Matches beats and beat type exactly, so 2/2 and 4/4 stay apart though they last equally long.
// Answers -1 for a signature not in the table, such as 9/8.
std::int16_t beatKindOf(int beats, int beatType) {
    struct Row {
        int beats;
        int beatType;
        std::int16_t kind;
    };
    constexpr std::array<Row, 8> rows{{{4, 4, 7},
                                       {2, 2, Beat::CutTime},
                                       {2, 8, 2},
                                       {2, 4, 3},
                                       {3, 8, 4},
                                       {3, 4, 5},
                                       {4, 8, 6},
                                       {6, 8, 8}}};
    const auto row = std::ranges::find_if(
        rows, [&](const Row& r) { return r.beats == beats && r.beatType == beatType; });
    return row == rows.end() ? std::int16_t{-1} : row->kind;
}

/// The grid the onsets need: a sixteenth, or a finer one where nearly all onsets lie on it and
/// some between the steps of the one twice as coarse.
double gridOf(const std::vector<double>& onsets) {
    // The finest grid is tried first. Onsets 0, 24, 36, 48 all lie on the grid of 6 but at even
    // steps (0, 4, 6, 8), so it is not needed; on the grid of 12 they are steps 0, 2, 3, 4, and
    // the odd one selects 12. Without onsets the answer is a sixteenth.
    for (const double grid : {6.0, 12.0}) {
        std::size_t on = 0;
        bool between = false;
        for (const double onset : onsets) {
            const double steps = std::round(onset / grid);
            if (std::abs(onset - steps * grid) > onGridTolerance)
                continue;
            ++on;
            between = between || std::fmod(steps, 2.0) != 0;
        }
        if (between && static_cast<double>(on) >= 0.9 * static_cast<double>(onsets.size()))
            return grid;
    }
    return 24;
}

bool isNoteValue(double length) {
    return std::ranges::any_of(noteValues(), [&](const NoteValue& value) {
        // A sounding length half a tick off is 0.75 off once multiplied by 1.5, and still matches.
        return std::abs(length - static_cast<double>(value.ticks)) <= 0.75;
    });
}

/// Whether nearly every note sounds two thirds of a length the editor has, as the editor's own
/// export plays them, and some sound a length that is no value of its own (a quarter's 64
/// ticks): notes held their whole length, a dotted quarter's 144 sounding as 96, would pass the
/// first test alone.
bool soundsTwoThirds(const std::vector<double>& lengths) {
    const auto matching =
        std::ranges::count_if(lengths, [](double l) { return isNoteValue(l * 1.5); });
    const auto plain = std::ranges::count_if(lengths, [](double l) { return isNoteValue(l); });
    const auto count = static_cast<double>(lengths.size());
    // The test for empty is needed: with no notes both comparisons would be 0 against 0 and hold.
    return !lengths.empty() && static_cast<double>(matching) >= 0.95 * count &&
           static_cast<double>(lengths.size() - static_cast<std::size_t>(plain)) >= 0.1 * count;
}

// Cuts the time up to the end of the music into measures without gaps. It starts in 4/4 and makes
// at least one measure, even for no music. No measure is shorter than 12 ticks, which also
// guarantees that the loop moves on.
void buildMeasures(const FileContent& content, std::int64_t end, ImportedScore& score,
                   ImportWarnings& warnings) {
    const double scale = ticksPerQuarter / content.division;
    std::vector<TimedValue> signatures = content.timeSignatures;
    std::stable_sort(signatures.begin(), signatures.end(),
                     [](auto& a, auto& b) { return a.time < b.time; });
    std::int64_t length = 384;
    std::int16_t beatKind = 7;
    std::size_t next = 0;
    std::int64_t start = 0;
    while (start < end || score.measures.empty()) {
        bool changed = score.measures.empty();
        // Of several signatures due by this bar the last one holds, but each one the editor lacks
        // is counted.
        while (next < signatures.size() &&
               std::llround(static_cast<double>(signatures[next].time) * scale) <= start) {
            const TimedValue& signature = signatures[next++];
            const int beatType = signature.second < 8 ? 1 << signature.second : 256;
            // A whole note is 384 ticks: 6/8 gives 384 * 6 / 8 = 288. The length is used even
            // where the signature has no kind, so a 7/8 measure still lasts 336. A result below
            // 12, as from 0 beats, keeps the previous length.
            const std::int64_t ticks = std::int64_t{384} * signature.value / beatType;
            beatKind = beatKindOf(signature.value, beatType);
            if (beatKind < 0)
                warnings.count(Kind::OtherTimeSignature);
            if (ticks >= 12)
                length = ticks / 6 * 6;
            changed = true;
        }
        std::int64_t measureEnd = start + length;
        if (next < signatures.size()) {
            const std::int64_t change =
                std::llround(static_cast<double>(signatures[next].time) * scale) / 6 * 6;
            // A change closer to the bar than the shortest rest waits for the next measure.
            if (change - start >= 12 && change < measureEnd)
                measureEnd = change;
        }
        // Music that ends less than the shortest rest before the bar (the editor's own last
        // measure, cut short by its end bar) ends the score where it ends: the rest of the
        // measure could be neither a rest nor, added to the last notes, one length.
        if (end - start >= 12 && measureEnd > end && measureEnd - end < 12)
            measureEnd = end;
        score.measures.push_back({.start = start,
                                  .length = measureEnd - start,
                                  .beatKind = changed ? beatKind : std::int16_t{-1}});
        start = measureEnd;
    }
    score.measures.back().barKind = Bar::EndBar;
}

} // namespace

std::optional<std::string> readMidiFile(std::span<const std::uint8_t> bytes, ImportedScore& score,
                                        ImportWarnings& warnings) {
    if (bytes.size() > ImportBounds::MaxMidiSize)
        return "it is larger than 16 MiB";
    FileContent content;
    if (auto failure = readChunks(bytes, content, warnings))
        return failure;
    const double scale = ticksPerQuarter / content.division;
    std::vector<double> onsets;
    std::vector<double> lengths;
    std::array<double, 12> weights{};
    for (const RawNote& note : content.notes) {
        onsets.push_back(static_cast<double>(note.onset) * scale);
        lengths.push_back(static_cast<double>(note.end - note.onset) * scale);
        // Weighs each pitch class by how long it sounds; the added 1 lets notes without length
        // count too.
        weights[static_cast<std::size_t>(note.key % 12)] += 1 + lengths.back();
    }
    const double grid = gridOf(onsets);
    const bool twoThirds = soundsTwoThirds(lengths);
    // To the nearest grid step, halves going up: on a grid of 24, 35 goes to 24 and 36 to 48.
    auto quantized = [&](double time) {
        return static_cast<std::int64_t>(std::floor(time / grid + 0.5) * grid);
    };

    int fifths = bestFittingKey(weights);
    if (!content.keys.empty()) {
        // Tracks were read one after another, so their events must be put in time order; a stable
        // sort lets the earlier track win at equal times. The first key then holds for the whole
        // score, and only later ones that differ from it are counted, so a key repeated in every
        // track gives no warning.
        std::stable_sort(content.keys.begin(), content.keys.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
        fifths = std::clamp(content.keys.front().value, -7, 7);
        warnings.count(Kind::LaterKey,
                       static_cast<int>(std::count_if(
                           content.keys.begin() + 1, content.keys.end(),
                           [&](auto& k) { return k.value != content.keys.front().value; })));
    }
    if (!content.tempos.empty()) {
        std::stable_sort(content.tempos.begin(), content.tempos.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
        const int first = content.tempos.front().value;
        if (first > 0)
            score.tempo =
                static_cast<std::int16_t>(std::clamp(std::lround(60e6 / first), 1L, 999L));
        warnings.count(Kind::LaterTempo, static_cast<int>(std::count_if(
                                             content.tempos.begin() + 1, content.tempos.end(),
                                             [&](auto& t) { return t.value != first; })));
    }

    // Ordered by group, so parts follow the order of tracks or channels. The pointers hold because
    // the notes are not changed from here on.
    std::map<int, std::vector<const RawNote*>> byGroup;
    for (const RawNote& note : content.notes)
        byGroup[note.group].push_back(&note);
    std::int64_t end = 0;
    for (auto& [group, notes] : byGroup) {
        if (score.parts.size() == Melody::MaxParts) {
            warnings.count(Kind::ExtraPart);
            // The notes of a part left out do not count towards the end of the music either.
            continue;
        }
        ImportedPart& part = score.parts.emplace_back();
        const GroupInfo& info = content.groups[group];
        part.name = info.name.empty()
                        ? (content.format == 0 ? "Channel " : "Track ") + std::to_string(group + 1)
                        : info.name;
        if (part.name.size() > Part::MaxNameLength) {
            part.name.resize(Part::MaxNameLength);
            warnings.count(Kind::ShortenedName);
        }
        part.program = static_cast<std::int16_t>(std::max(info.program, 0));
        const auto [lowest, highest] = std::ranges::minmax(notes, {}, &RawNote::key);
        // Two staves where the keys reach both below 57 and above 64: 48 to 72 gets two, 40 to 60
        // a single bass staff, 57 to 80 a single treble staff. With two, middle C and above go to
        // the upper one.
        const bool grand = lowest->key < 57 && highest->key > 64;
        part.staves = grand ? 2 : 1;
        const bool bassOnly = !grand && highest->key <= 64 && lowest->key < 57;
        part.clefs.push_back(
            {.staff = 0, .kind = bassOnly ? ImportedClef::Kind::Bass : ImportedClef::Kind::Treble});
        if (grand)
            part.clefs.push_back({.staff = 1, .kind = ImportedClef::Kind::Bass});
        part.keys.push_back({0, fifths});
        // Every onset of a staff must be known before any length is set, since a length may reach
        // to the next onset; hence two passes over the notes.
        std::map<int, std::set<std::int64_t>> staffOnsets;
        for (const RawNote* note : notes) {
            const int staff = grand && note->key < middleC ? 1 : 0;
            staffOnsets[staff].insert(quantized(static_cast<double>(note->onset) * scale));
        }
        for (const RawNote* note : notes) {
            const int staff = grand && note->key < middleC ? 1 : 0;
            const double onset = static_cast<double>(note->onset) * scale;
            const double sounding = static_cast<double>(note->end - note->onset) * scale;
            const std::int64_t start = quantized(onset);
            const auto& onsetsOfStaff = staffOnsets[staff];
            // Strictly later than the start, so the other notes of a chord are not taken for the
            // next onset.
            const auto next = onsetsOfStaff.upper_bound(start);
            std::int64_t length = 0;
            if (twoThirds) {
                // Undoes the shortened playing: 64 ticks sounding become 96, a quarter. The result
                // goes to the nearest multiple of 6 and is at least 12.
                length = std::max<std::int64_t>(12, std::llround(sounding * 1.5 / 6) * 6);
            } else {
                length =
                    std::max(static_cast<std::int64_t>(grid), quantized(onset + sounding) - start);
                // A note that sounds at least half the way to the next onset is taken to fill it:
                // with the next onset 96 ticks on, 50 becomes 96, while 40 on a grid of 24 becomes
                // 48. One that sounds past the next onset is cut back to it.
                if (next != onsetsOfStaff.end() &&
                    sounding >= static_cast<double>(*next - start) / 2)
                    length = *next - start;
            }
            // A note is never split into tied pieces: the rest of its time is a rest.
            if (const NoteValue* value = longestValueWithin(length))
                length = value->ticks;
            // Taken after the length is final, so the measures end with the written notes and not
            // with the sounding ones.
            end = std::max(end, start + length);
            part.notes.push_back({.onset = start,
                                  .length = length,
                                  .pitch = spellInKey(note->key, fifths),
                                  .staff = staff});
        }
    }
    // A file without pitched notes still gives one part, with no notes, and one measure.
    if (score.parts.empty()) {
        ImportedPart& part = score.parts.emplace_back();
        part.name = "UNNAMED";
    }
    buildMeasures(content, end, score, warnings);
    return std::nullopt;
}
