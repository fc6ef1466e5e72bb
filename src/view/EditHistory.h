#pragma once

#include "model/Melody.h"
#include "view/HistoryStep.h"
#include "view/MelodyRecords.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>

/// Undo and redo of every change to the melody. The history keeps the melody as it is now,
/// as the records of its score file and the page settings that live beside it, and for each
/// step only what the user's action changed: the staves it touched, the part records, the
/// melody record or the page settings, before and after, with the name of the action
/// ("Erase", "Paste", "Parts Layout"). Undo and redo put back exactly the melody that was,
/// and `modified` then says whether its file differs from the one last saved or opened.
class EditHistory {
  public:
    /// The history keeps at most this many steps, and no more than this many bytes while it
    /// has a step to forget, forgetting the oldest first.
    static constexpr std::size_t MaxSteps = 10000;
    static constexpr std::size_t MaxBytes = std::size_t(256) << 20;

    explicit EditHistory(Melody& melody) : m_melody(melody) {}
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    /// Called whenever what undo and redo would do has changed, so that the menu can say it.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    /// Starts again from the melody as it is now, which counts as saved: New and Open. With
    /// no melody open the history stays empty.
    void reset();
    /// Runs one action of the user's. When it changed the melody or its page settings, that is
    /// one step named `name`, and the steps that could be redone are gone. An action that
    /// changed nothing leaves the history and `modified` as they were. Finding what changed
    /// writes every staff's records once and compares them with the melody as it was.
    void record(std::string_view name, const std::function<void()>& action);

    /// The name of the step that undo or redo would take back or do again; none when there is
    /// nothing to undo or redo.
    [[nodiscard]] std::optional<std::string_view> undoName() const;
    [[nodiscard]] std::optional<std::string_view> redoName() const;
    /// Goes one step back or forward; nothing happens when there is no such step. The
    /// displayed part stays, or becomes the last one when the step removed it.
    void undo();
    void redo();

    /// The melody now is the one in its file: Save.
    void markSaved();

    [[nodiscard]] std::size_t stepCount() const { return m_steps.size(); }
    /// The bytes the history holds: the steps, the melody now and the one saved, each staff's
    /// symbol records counted once however many of them share it.
    [[nodiscard]] std::size_t byteCount() const;

  private:
    void shownPartStays(std::int16_t shown);
    void forgetOldest();
    /// `modified` says whether the melody's file differs from the one saved.
    void refreshModified();
    void changed() const;

    Melody& m_melody;
    /// The bytes of the staves' symbol records that the states below share. It comes before
    /// them so that it outlives them: each block takes its size off when it goes.
    std::size_t m_symbolBytes = 0;
    /// Whether a melody was open at the last reset.
    bool m_started = false;
    /// The melody now, record for record.
    MelodyRecords m_records;
    /// m_steps[i] leads from state i to state i + 1; state m_current is the melody now.
    std::deque<HistoryStep> m_steps;
    std::size_t m_stepBytes = 0;
    std::size_t m_current = 0;
    /// The state that is in the file, if the history still holds it, and its records.
    std::optional<std::size_t> m_saved;
    std::optional<MelodyRecords> m_savedRecords;
    std::function<void()> m_changed;
};
