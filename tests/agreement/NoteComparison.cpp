/*
 * Compares readings of one melody and describes the first place where they differ. For the MIDI
 * file, notes and channel messages are both turned into sorted note edges, which must match to the
 * tick; file and playback are compared message by message, without sorting. Another program's
 * reading is compared note by note instead, within a tolerance on length, by pairing notes part by
 * part. An empty optional means agreement, and a Difference carries the part to list, or -1 when
 * no single part fits.
 */
#include "NoteComparison.h"

#include "midi/TMidi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

namespace {

std::string described(const NoteEdge& edge) {
    return "part " + std::to_string(edge.part) + " tick " + std::to_string(edge.tick) +
           (edge.kind == TimedMessage::Kind::NoteOn ? " on " : " off ") + std::to_string(edge.key);
}

// A program change is printed with its key and velocity fields too, whatever they hold.
std::string described(const TimedMessage& message) {
    const char* kind = "on";
    switch (message.kind) {
    case TimedMessage::Kind::ProgramChange:
        kind = "program";
        break;
    case TimedMessage::Kind::NoteOff:
        kind = "off";
        break;
    case TimedMessage::Kind::NoteOn:
        break;
    }
    return "tick " + std::to_string(message.tick) + " " + kind + " " + std::to_string(message.key) +
           " velocity " + std::to_string(message.velocity);
}

std::string described(const WalkedNote& note) {
    return "staff " + std::to_string(note.staff) + " symbol " + std::to_string(note.index) + " x " +
           std::to_string(note.x) + ": onset " + std::to_string(note.onset) + " pitch " +
           std::to_string(note.pitch) + " length " + std::to_string(note.length) + " sounding " +
           std::to_string(note.soundingLength);
}

std::string described(const ImportedNote& note) {
    char text[96];
    std::snprintf(text, sizeof text, "onset %.2f pitch %d length %.2f", note.onset, note.pitch,
                  note.length);
    return text;
}

/// The part whose track plays on the channel, -1 for none.
int partOfChannel(int channel, int partCount) {
    // Searches the parts for the channel, so channelOf stays the one place that decides the
    // mapping; the lowest part wins if two share a channel.
    for (int part = 0; part < partCount; ++part) {
        if (TMidi::channelOf(part) == channel)
            return part;
    }
    return -1;
}

// i may be equal to the size, when this list ended before the other; the line then says so instead
// of reading past the end.
std::string where(const char* side, const std::vector<NoteEdge>& edges, std::size_t i) {
    return std::string(side) + (i < edges.size() ? described(edges[i]) : "nothing more") + "\n";
}

} // namespace

std::vector<NoteEdge> edgesOf(const std::vector<WalkedNote>& notes) {
    std::vector<NoteEdge> edges;
    for (const WalkedNote& note : notes) {
        edges.push_back({note.part, note.onset, TimedMessage::Kind::NoteOn, note.pitch});
        // The off comes after the sounding length, not the written one: a quarter at tick 96 with
        // length 96 and sounding length 64 ends at 160.
        edges.push_back(
            {note.part, note.onset + note.soundingLength, TimedMessage::Kind::NoteOff, note.pitch});
    }
    // Sorts by part, tick, kind and key, the order of NoteEdge's members. Both overloads must sort
    // alike, since edgeDifference compares the lists position by position.
    std::ranges::sort(edges);
    return edges;
}

std::vector<NoteEdge> edgesOf(const ChannelMessages& messages, int partCount) {
    std::vector<NoteEdge> edges;
    for (const auto& [channel, list] : messages) {
        // A channel that no part has gives part -1. Its edges sort before those of the real parts,
        // so they are the first thing a comparison with the walk meets.
        const int part = partOfChannel(channel, partCount);
        for (const TimedMessage& message : list) {
            // The walk has no counterpart to a program change, so it would count as a difference
            // here. messageDifference does compare them.
            if (message.kind != TimedMessage::Kind::ProgramChange)
                edges.push_back({part, message.tick, message.kind, message.key});
        }
    }
    std::ranges::sort(edges);
    return edges;
}

std::optional<Difference> edgeDifference(const std::vector<NoteEdge>& expected,
                                         const std::vector<NoteEdge>& actual,
                                         const std::vector<WalkedNote>& notes) {
    // Both lists must be sorted already. The mismatch stops at the end of the shorter list, so
    // they are equal only when both iterators are at their ends.
    const auto [left, right] = std::ranges::mismatch(expected, actual);
    if (left == expected.end() && right == actual.end())
        return std::nullopt;
    // The two iterators advance together, so one index serves both lists.
    const auto i = static_cast<std::size_t>(left - expected.begin());
    // The walk's edge decides the part and tick to report. If the walk's list has ended, the
    // reading has an edge too many and that one is used; the return above ensures that one of the
    // two exists.
    const NoteEdge& first = left != expected.end() ? *left : *right;
    Difference difference{first.part, "first difference:\n" + where("  walk:    ", expected, i) +
                                          where("  reading: ", actual, i)};
    // The notes of the walk around that time, to find the symbols on the page.
    difference.text += "the walk's notes of part " + std::to_string(first.part) + " there:\n";
    // Takes notes that start at the tick or stop sounding there. For a stray edge at a tick where
    // the walk has none, no note is listed.
    for (const WalkedNote& note : notes) {
        if (note.part == first.part &&
            (note.onset == first.tick || note.onset + note.soundingLength == first.tick))
            difference.text += "  " + described(note) + "\n";
    }
    return difference;
}

std::optional<Difference> messageDifference(const ChannelMessages& expected,
                                            const ChannelMessages& actual, int partCount) {
    // The first pass covers the channels of expected, including those that actual lacks; the
    // second finds channels that only actual has. Without the second, extra channels would pass
    // unnoticed.
    for (const auto& [channel, list] : expected) {
        const auto found = actual.find(channel);
        static const std::vector<TimedMessage> none;
        // A channel missing from actual is compared as an empty list, so its first expected
        // message is reported against "nothing more".
        const std::vector<TimedMessage>& other = found == actual.end() ? none : found->second;
        const auto [left, right] = std::ranges::mismatch(list, other);
        if (left == list.end() && right == other.end())
            continue;
        auto side = [](const std::vector<TimedMessage>& messages, auto at) {
            return at == messages.end() ? std::string("nothing more") : described(*at);
        };
        return Difference{partOfChannel(channel, partCount),
                          "channel " + std::to_string(channel) + ", message " +
                              std::to_string(left - list.begin()) + ":\n  file:     " +
                              side(list, left) + "\n  playback: " + side(other, right) + "\n"};
    }
    for (const auto& [channel, list] : actual) {
        if (!expected.contains(channel))
            return Difference{partOfChannel(channel, partCount),
                              "channel " + std::to_string(channel) +
                                  " plays only in playback: " + described(list.front()) + "\n"};
    }
    return std::nullopt;
}

std::optional<Difference> misordered(const ChannelMessages& messages, int partCount) {
    for (const auto& [channel, list] : messages) {
        // Compares neighbours from the second message on, so a list of one message or none passes.
        for (std::size_t i = 1; i < list.size(); ++i) {
            const TimedMessage& before = list[i - 1];
            const TimedMessage& after = list[i];
            const bool backwards = after.tick < before.tick;
            // The keys are not compared: an off at tick 96 right after an on at 96 is reported
            // even for another pitch. The off before the on passes.
            const bool offAfterOn = after.tick == before.tick &&
                                    before.kind == TimedMessage::Kind::NoteOn &&
                                    after.kind == TimedMessage::Kind::NoteOff;
            if (backwards || offAfterOn)
                return Difference{partOfChannel(channel, partCount),
                                  "channel " + std::to_string(channel) + ": " + described(before) +
                                      ", then " + described(after) + "\n"};
        }
    }
    return std::nullopt;
}

namespace {

/// Whether another note of the part and pitch sounds while the note does, by written lengths.
bool overlapped(const std::vector<WalkedNote>& notes, std::size_t i) {
    // The part is not compared, so the list must hold the notes of one part, as importDifference
    // passes it. The bounds are strict: a note from 0 to 96 does not overlap one that starts at
    // 96, but one from 0 to 192 does.
    const WalkedNote& note = notes[i];
    for (std::size_t j = 0; j < notes.size(); ++j) {
        const WalkedNote& other = notes[j];
        if (j != i && other.pitch == note.pitch && other.onset < note.onset + note.length &&
            note.onset < other.onset + other.length)
            return true;
    }
    return false;
}

bool sameNote(const WalkedNote& walked, const ImportedNote& imported) {
    // Imported onsets are floating point, so the tolerance absorbs rounding only; a note one tick
    // late is another note.
    return std::abs(imported.onset - static_cast<double>(walked.onset)) < 1e-6 &&
           imported.pitch == walked.pitch;
}

double lengthError(const WalkedNote& walked, const ImportedNote& imported) {
    return std::abs(imported.length - static_cast<double>(walked.length));
}

bool lengthAgrees(const WalkedNote& walked, const ImportedNote& imported) {
    // With 96 ticks to the quarter, a quarter may be off by 9.6 + 1.92 = 11.52 ticks and an eighth
    // by 4.8 + 1.92 = 6.72. The fixed share leaves short notes some room.
    return lengthError(walked, imported) <=
           0.1 * static_cast<double>(walked.length) + 0.02 * TMidi::Division;
}

/// Pairs each walked note with the unpaired imported note of its onset and pitch whose length
/// is nearest; the notes left over on either side, each side in time order.
std::pair<std::vector<WalkedNote>, std::vector<ImportedNote>>
unpaired(const std::vector<WalkedNote>& walked, std::vector<ImportedNote> imported) {
    std::vector<WalkedNote> left;
    std::vector<bool> taken(imported.size(), false);
    for (std::size_t i = 0; i < walked.size(); ++i) {
        const WalkedNote& note = walked[i];
        std::optional<std::size_t> best;
        for (std::size_t j = 0; j < imported.size(); ++j) {
            if (taken[j] || !sameNote(note, imported[j]))
                continue;
            // Strictly nearer, so of two equally near candidates the earlier one stays.
            if (!best || lengthError(note, imported[j]) < lengthError(note, imported[*best]))
                best = j;
        }
        // One MIDI channel cannot tell two notes of one pitch apart while both sound, and the
        // reader's MIDI merges them: such a note may find no note of its own.
        if (best && (overlapped(walked, i) || lengthAgrees(note, imported[*best])))
            taken[*best] = true;
        else if (!overlapped(walked, i))
            left.push_back(note);
    }
    // A candidate refused for its length was not taken. A note read back too long therefore shows
    // up on both sides: the walked note in left, the imported one here.
    std::vector<ImportedNote> right;
    for (std::size_t j = 0; j < imported.size(); ++j) {
        if (!taken[j])
            right.push_back(imported[j]);
    }
    return {left, right};
}

} // namespace

std::optional<Difference> importDifference(const std::vector<WalkedNote>& walked,
                                           const std::vector<ImportedNote>& imported) {
    // The map yields the parts in ascending order and has no entry for a part without notes. Such
    // a part takes no rank: if only parts 0 and 2 sound, they are matched with channel ranks 0 and
    // 1.
    std::map<int, std::vector<WalkedNote>> byPart;
    for (const WalkedNote& note : walked)
        byPart[note.part].push_back(note);
    int rank = 0;
    for (auto& [part, notes] : byPart) {
        // The order decides which walked note chooses its partner first in unpaired, and which
        // leftover is reported as the first.
        std::ranges::sort(notes, [](const WalkedNote& a, const WalkedNote& b) {
            return std::tie(a.onset, a.pitch, a.length) < std::tie(b.onset, b.pitch, b.length);
        });
        std::vector<ImportedNote> theirs;
        std::ranges::copy_if(imported, std::back_inserter(theirs),
                             [&](const ImportedNote& note) { return note.channelRank == rank; });
        // Advances before the early continue below, so that a part that agrees uses up its rank
        // too.
        ++rank;
        const auto [missing, extra] = unpaired(notes, theirs);
        if (missing.empty() && extra.empty())
            continue;
        return Difference{
            part, "part " + std::to_string(part) + ": " + std::to_string(notes.size()) +
                      " notes in the walk, " + std::to_string(theirs.size()) +
                      " read back; first unmatched:" + "\n  walk:      " +
                      (missing.empty() ? "none" : described(missing.front())) + "\n  read back: " +
                      (extra.empty() ? "none" : described(extra.front())) + "\n"};
    }
    // The notes are sorted by channel rank, the highest last.
    const int channels = imported.empty() ? 0 : imported.back().channelRank + 1;
    // The loop looked only at ranks below the number of sounding parts, so notes on a higher rank
    // are still unseen. No part of the walk belongs to them, hence -1, for which the agreement
    // test's report lists no part.
    if (channels > rank)
        return Difference{-1, "the reading has more sounding channels than the walk has parts\n"};
    return std::nullopt;
}
