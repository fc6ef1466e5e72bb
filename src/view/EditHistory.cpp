/*
 * Keeps undo as a row of whole snapshots, each the melody's written bytes with its page settings.
 * m_names[i] names the step from state i to state i + 1, so there is one name fewer than states.
 * An edit run through record() appends the state it leads to; undo and redo move m_current and
 * rebuild the melody from that state. m_saved is the index of the saved state, or empty once that
 * state has been dropped.
 */
#include "view/EditHistory.h"

#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "symbols/SymbolRecords.h"

#include <algorithm>
#include <cassert>
#include <utility>

void EditHistory::reset() {
    m_states.clear();
    m_names.clear();
    m_current = 0;
    m_saved.reset();
    m_bytes = 0;
    if (!m_melody.melodyOpen()) {
        changed();
        return;
    }
    m_states.push_back(capture());
    m_bytes = m_states.back().bytes.size();
    m_saved = 0;
    changed();
}

void EditHistory::record(std::string_view name, const std::function<void()>& action) {
    const std::uint64_t changes = m_melody.changeCount();
    const bool wasModified = m_melody.modified();
    action();
    if (m_states.empty() || !m_melody.melodyOpen())
        return;
    const PageSettings settings = page();
    const State& now = m_states[m_current];
    // Spares writing out the whole melody when neither the change count nor the page settings
    // moved.
    if (m_melody.changeCount() == changes && settings == now.page)
        return;
    State next = capture();
    if (next.bytes == now.bytes && next.page == now.page) {
        // Marked modified by an edit that came back to where it started.
        m_melody.setModified(wasModified);
        return;
    }
    // A new edit drops the states that could be redone: at state 1 of 0 to 3, states 3 and 2 go.
    while (m_states.size() > m_current + 1) {
        m_bytes -= m_states.back().bytes.size();
        m_states.pop_back();
        m_names.pop_back();
    }
    // The saved state was among those dropped, so no undo or redo can reach it again.
    if (m_saved && *m_saved > m_current)
        m_saved.reset();
    m_bytes += next.bytes.size();
    m_states.push_back(std::move(next));
    m_names.emplace_back(name);
    ++m_current;
    // The byte limit never drops the current state, so a single state larger than MaxBytes is
    // still kept.
    while (m_names.size() > MaxSteps || (m_bytes > MaxBytes && m_current > 0))
        forgetOldest();
    refreshModified();
    changed();
}

std::optional<std::string_view> EditHistory::undoName() const {
    if (m_current == 0)
        return std::nullopt;
    return m_names[m_current - 1];
}

std::optional<std::string_view> EditHistory::redoName() const {
    if (m_current >= m_names.size())
        return std::nullopt;
    return m_names[m_current];
}

void EditHistory::undo() {
    if (m_current == 0)
        return;
    --m_current;
    restore(m_current);
    changed();
}

void EditHistory::redo() {
    if (m_current >= m_names.size())
        return;
    ++m_current;
    restore(m_current);
    changed();
}

void EditHistory::markSaved() {
    if (!m_states.empty())
        m_saved = m_current;
}

EditHistory::State EditHistory::capture() const {
    ByteBuffer buffer;
    m_melody.write(buffer);
    return {{buffer.bytes().begin(), buffer.bytes().end()}, page()};
}

EditHistory::PageSettings EditHistory::page() const {
    return {m_melody.pixelsPerStaff(), m_melody.objectWidth(), m_melody.scoreDisplay()};
}

void EditHistory::restore(std::size_t index) {
    const State& state = m_states[index];
    // Read before the parts are cleared, then clamped: if part 3 was shown and the state has two
    // parts, part 1 is shown.
    const std::int16_t shown = m_melody.currentPart();
    m_melody.clearParts();
    ByteCursor in(state.bytes);
    [[maybe_unused]] const ReadResult result = m_melody.read(in, RecordSymbolReader());
    assert(result == ReadResult::Success && "a state holds the melody's own score file");
    m_melody.setPixelsPerStaff(state.page.pixelsPerStaff);
    m_melody.setObjectWidth(state.page.objectWidth);
    m_melody.setScoreDisplay(state.page.scoreDisplay);
    const auto lastPart = static_cast<std::int16_t>(m_melody.parts().count() - 1);
    m_melody.setCurrentPart(std::clamp<std::int16_t>(shown, 0, lastPart));
    refreshModified();
}

void EditHistory::refreshModified() {
    // The page settings are not in the file: a melody whose file bytes are those saved has
    // nothing to lose, whatever its page looks like.
    const bool asSaved = m_saved && m_states[*m_saved].bytes == m_states[m_current].bytes;
    m_melody.setModified(!asSaved);
}

// Every index moves down by one with the front state gone: a saved index of 3 becomes 2, and 0
// becomes empty. m_current must be above 0 here.
void EditHistory::forgetOldest() {
    m_bytes -= m_states.front().bytes.size();
    m_states.pop_front();
    m_names.pop_front();
    --m_current;
    if (m_saved)
        m_saved = *m_saved == 0 ? std::nullopt : std::optional(*m_saved - 1);
}

void EditHistory::changed() const {
    if (m_changed)
        m_changed();
}
