/*
 * Keeps a row of steps and a position in it. `record` captures the melody after an action, appends
 * the difference from the last capture and trims old steps; undo and redo hand the melody and its
 * records to the step beside the position. `m_records` must match the melody between calls, since
 * the next difference is taken from it. The saved state is a position plus its records, and
 * comparing those with the present ones sets the modified flag.
 */
#include "view/EditHistory.h"

#include <algorithm>
#include <utility>

void EditHistory::reset() {
    m_steps.clear();
    m_stepBytes = 0;
    m_current = 0;
    m_saved.reset();
    m_savedRecords.reset();
    m_records = {};
    m_started = m_melody.melodyOpen();
    if (m_started) {
        m_records = MelodyRecords::capture(m_melody, {}, m_symbolBytes);
        m_saved = 0;
        m_savedRecords = m_records;
    }
    changed();
}

void EditHistory::record(std::string_view name, const std::function<void()>& action) {
    const std::uint64_t changes = m_melody.changeCount();
    const bool wasModified = m_melody.modified();
    action();
    if (!m_started || !m_melody.melodyOpen())
        return;
    // Spares the capture of every staff when neither the change count nor the header has moved.
    if (m_melody.changeCount() == changes &&
        MelodyRecords::headerOf(m_melody) == m_records.header())
        return;
    MelodyRecords next = MelodyRecords::capture(m_melody, m_records, m_symbolBytes);
    HistoryStep step = HistoryStep::between(name, m_records, next);
    if (step.changesNothing()) {
        // Marked modified by an edit that came back to where it started.
        m_melody.setModified(wasModified);
        return;
    }
    while (m_steps.size() > m_current) {
        m_stepBytes -= m_steps.back().recordBytes();
        m_steps.pop_back();
    }
    // The saved state lay beyond the steps just dropped, as with saved 5 and current 3, so redo
    // can no longer reach it. Without its records the melody counts as modified until the next
    // save or reset.
    if (m_saved && *m_saved > m_current) {
        m_saved.reset();
        m_savedRecords.reset();
    }
    m_stepBytes += step.recordBytes();
    m_steps.push_back(std::move(step));
    m_records = std::move(next);
    ++m_current;
    // The redo steps are gone by now, so `m_current` 0 means no step is left; a melody over the
    // byte limit by itself ends the loop there.
    while (m_steps.size() > MaxSteps || (byteCount() > MaxBytes && m_current > 0))
        forgetOldest();
    refreshModified();
    changed();
}

std::optional<std::string_view> EditHistory::undoName() const {
    if (m_current == 0)
        return std::nullopt;
    return m_steps[m_current - 1].name();
}

std::optional<std::string_view> EditHistory::redoName() const {
    if (m_current >= m_steps.size())
        return std::nullopt;
    return m_steps[m_current].name();
}

void EditHistory::undo() {
    if (m_current == 0)
        return;
    const std::int16_t shown = m_melody.currentPart();
    // From state 3 undo takes back step 2, so the position moves first; redo moves it last.
    --m_current;
    m_steps[m_current].undo(m_melody, m_records);
    shownPartStays(shown);
    changed();
}

void EditHistory::redo() {
    if (m_current >= m_steps.size())
        return;
    const std::int16_t shown = m_melody.currentPart();
    m_steps[m_current].redo(m_melody, m_records);
    ++m_current;
    shownPartStays(shown);
    changed();
}

void EditHistory::markSaved() {
    if (!m_started)
        return;
    m_saved = m_current;
    m_savedRecords = m_records;
}

std::size_t EditHistory::byteCount() const {
    const std::size_t saved = m_savedRecords ? m_savedRecords->recordBytes() : 0;
    return m_symbolBytes + m_stepBytes + m_records.recordBytes() + saved;
}

void EditHistory::shownPartStays(std::int16_t shown) {
    const auto lastPart = static_cast<std::int16_t>(m_melody.parts().count() - 1);
    m_melody.setCurrentPart(std::clamp<std::int16_t>(shown, 0, lastPart));
    refreshModified();
}

void EditHistory::refreshModified() {
    // The page settings are not in the file: a melody whose file bytes are those saved has
    // nothing to lose, whatever its page looks like.
    m_melody.setModified(!m_savedRecords || !m_savedRecords->sameFileAs(m_records));
}

// The remaining states are renumbered: a saved 3 becomes 2, while a saved 0 is the state being
// forgotten.
void EditHistory::forgetOldest() {
    m_stepBytes -= m_steps.front().recordBytes();
    m_steps.pop_front();
    --m_current;
    if (!m_saved)
        return;
    if (*m_saved == 0) {
        m_saved.reset();
        m_savedRecords.reset();
        return;
    }
    --*m_saved;
}

void EditHistory::changed() const {
    if (m_changed)
        m_changed();
}
