/*
 * Finds the smallest run of records by which two states of the melody differ, and puts either side
 * of that run back into the live melody. One function compares the states and stores runs by
 * index; undo and redo share a single routine that swaps a stored run for its counterpart. Because
 * runs are found by index, the melody and its records must be in the state the step leads from
 * when it is applied. Objects whose symbol bytes are unchanged are adjusted and kept, and the rest
 * are rebuilt from their records.
 */
#include "view/HistoryStep.h"

#include "model/Melody.h"

#include <algorithm>
#include <memory>

namespace {

/// Where two lists of records differ: from `first`, `beforeCount` records of the one before
/// gave way to `afterCount` records of the one after.
struct Difference {
    std::size_t first = 0;
    std::size_t beforeCount = 0;
    std::size_t afterCount = 0;
};

// Trims the equal records from both ends. From A B C D to A B X C D the common size is 4, first
// stops at 2 and last at 2, which leaves 0 records before and 1 after.
template <class Record>
Difference differenceOf(const std::vector<Record>& before, const std::vector<Record>& after) {
    const std::size_t common = std::min(before.size(), after.size());
    std::size_t first = 0;
    while (first < common && before[first] == after[first])
        ++first;
    std::size_t last = 0;
    // Stopping at common - first keeps the tail from overlapping the head: from A A to A A A first
    // is 2, so last stays 0 and the counts cannot fall below zero.
    while (last < common - first &&
           before[before.size() - 1 - last] == after[after.size() - 1 - last])
        ++last;
    return {first, before.size() - first - last, after.size() - first - last};
}

// Copying a staff record copies its shared pointer, so the run holds the same symbol block as the
// state it comes from.
template <class Record>
std::vector<Record> recordsOf(const std::vector<Record>& records, std::size_t first,
                              std::size_t count) {
    const auto from = records.begin() + static_cast<std::ptrdiff_t>(first);
    return {from, from + static_cast<std::ptrdiff_t>(count)};
}

template <class Record>
void replaceRecords(std::vector<Record>& records, std::size_t first, std::size_t count,
                    const std::vector<Record>& with) {
    const auto from = records.begin() + static_cast<std::ptrdiff_t>(first);
    // The erase invalidates from, so the insertion uses the iterator that erase returns. With a
    // count of 0 nothing is erased and the records are just inserted.
    records.insert(records.erase(from, from + static_cast<std::ptrdiff_t>(count)), with.begin(),
                   with.end());
}

/// Replaces the objects of `list` that `from` describes, at `first`, with objects for `to`.
/// An object that `reuse` accepts for a record of `to` (which adjusts it) stays; the others
/// are read anew by `make`. Objects are looked for in order, so that a staff that stayed
/// while systems came or went before it is kept.
template <class T, class Record, class Reuse, class Make>
void replaceObjects(ObjectList<T>& list, std::size_t first, const std::vector<Record>& from,
                    const std::vector<Record>& to, Reuse reuse, Make make) {
    const auto at = static_cast<int>(first);
    // One slot for each record of from, in the same order, so that from[k] describes old[k].
    // Objects still here at the end are destroyed with the vector.
    std::vector<std::unique_ptr<T>> old(from.size());
    // From the last, so that nothing after the run moves more than once.
    for (std::size_t k = from.size(); k-- > 0;)
        old[k] = list.detachAt(at + static_cast<int>(k));
    // Slots before next are used up or passed over. From A B C to B C, B takes slot 1 and sets
    // next to 2, C takes slot 2, and A is dropped. Slots from next on still hold their objects, so
    // old[k] can be dereferenced.
    std::size_t next = 0;
    for (std::size_t j = 0; j < to.size(); ++j) {
        std::unique_ptr<T> object;
        for (std::size_t k = next; k < old.size() && !object; ++k) {
            if (reuse(from[k], to[j], *old[k])) {
                object = std::move(old[k]);
                next = k + 1;
            }
        }
        if (!object)
            object = make(to[j]);
        list.insertAt(std::move(object), at + static_cast<int>(j));
    }
}

} // namespace

HistoryStep HistoryStep::between(std::string_view name, const MelodyRecords& before,
                                 const MelodyRecords& after) {
    HistoryStep step;
    step.m_name = name;
    step.m_before = before.header();
    step.m_after = after.header();
    const std::vector<PartRecord>& partsBefore = before.parts();
    const std::vector<PartRecord>& partsAfter = after.parts();
    // With unequal counts a part's index no longer tells which part it was, so whole parts are
    // stored and the per-part lists stay empty.
    if (partsBefore.size() != partsAfter.size()) {
        const Difference parts = differenceOf(partsBefore, partsAfter);
        step.m_parts = PartRun{parts.first, recordsOf(partsBefore, parts.first, parts.beforeCount),
                               recordsOf(partsAfter, parts.first, parts.afterCount)};
        return step;
    }
    for (std::size_t p = 0; p < partsBefore.size(); ++p) {
        const PartRecord& was = partsBefore[p];
        const PartRecord& is = partsAfter[p];
        if (was.header != is.header)
            step.m_partHeaders.push_back({p, was.header, is.header});
        const Difference staves = differenceOf(was.staves, is.staves);
        // A part whose header alone changed gets no staff run.
        if (staves.beforeCount == 0 && staves.afterCount == 0)
            continue;
        step.m_staves.push_back({p, staves.first,
                                 recordsOf(was.staves, staves.first, staves.beforeCount),
                                 recordsOf(is.staves, staves.first, staves.afterCount)});
    }
    return step;
}

// A staff captured with the same symbols shares the earlier block and so compares equal here.
bool HistoryStep::changesNothing() const {
    return m_before == m_after && m_partHeaders.empty() && m_staves.empty() && !m_parts;
}

void HistoryStep::undo(Melody& melody, MelodyRecords& records) const {
    apply(Direction::Back, melody, records);
}

void HistoryStep::redo(Melody& melody, MelodyRecords& records) const {
    apply(Direction::Forward, melody, records);
}

// Makes each change twice, in the melody's objects and in records, so that the two still mirror
// each other for the next step.
void HistoryStep::apply(Direction direction, Melody& melody, MelodyRecords& records) const {
    const bool back = direction == Direction::Back;
    // The parts of equal count, the staff runs of different parts and the part records are
    // each independent of the others, so the order is the same both ways.
    const MelodyRecords::Header& header = back ? m_before : m_after;
    MelodyRecords::setHeader(melody, header);
    records.header() = header;
    for (const PartHeaderChange& change : m_partHeaders) {
        const PartHeader& to = back ? change.before : change.after;
        MelodyRecords::setPart(melody.parts().at(static_cast<int>(change.part)), to);
        records.parts()[change.part].header = to;
    }
    // The same symbol block means the same symbols, so the staff object stays and just takes its
    // new place and width. A different block makes replaceObjects read the staff anew.
    const auto keepStaff = [](const StaffRecord& was, const StaffRecord& is, Staff& staff) {
        if (was.symbols != is.symbols)
            return false;
        staff.setLeft(is.left);
        staff.setTop(is.top);
        staff.setWidth(is.width);
        return true;
    };
    // There is at most one run for a part, so replacing it cannot shift the indexes of another
    // run.
    for (const StaffRun& run : m_staves) {
        const std::vector<StaffRecord>& from = back ? run.after : run.before;
        const std::vector<StaffRecord>& to = back ? run.before : run.after;
        Part& part = melody.parts().at(static_cast<int>(run.part));
        replaceObjects(part.staves(), run.first, from, to, keepStaff, MelodyRecords::makeStaff);
        replaceRecords(records.parts()[run.part].staves, run.first, from.size(), to);
    }
    if (!m_parts)
        return;
    const std::vector<PartRecord>& from = back ? m_parts->after : m_parts->before;
    const std::vector<PartRecord>& to = back ? m_parts->before : m_parts->after;
    // The comparison covers the staves' positions too, so a part with a staff that moved is
    // rebuilt whole.
    const auto keepPart = [](const PartRecord& was, const PartRecord& is, Part& part) {
        if (was.staves != is.staves)
            return false;
        MelodyRecords::setPart(part, is.header);
        return true;
    };
    replaceObjects(melody.parts(), m_parts->first, from, to, keepPart, MelodyRecords::makePart);
    replaceRecords(records.parts(), m_parts->first, from.size(), to);
}

// Counts capacity instead of size, as reserved slots take memory too. The size of the optional
// part run itself is already within sizeof(HistoryStep).
std::size_t HistoryStep::recordBytes() const {
    std::size_t bytes = sizeof(HistoryStep) + m_name.size() +
                        m_partHeaders.capacity() * sizeof(PartHeaderChange) +
                        m_staves.capacity() * sizeof(StaffRun);
    for (const StaffRun& run : m_staves)
        bytes += (run.before.capacity() + run.after.capacity()) * sizeof(StaffRecord);
    if (!m_parts)
        return bytes;
    for (const auto* parts : {&m_parts->before, &m_parts->after}) {
        bytes += parts->capacity() * sizeof(PartRecord);
        for (const PartRecord& part : *parts)
            bytes += part.staves.capacity() * sizeof(StaffRecord);
    }
    return bytes;
}
