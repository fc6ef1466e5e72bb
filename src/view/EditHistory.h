#pragma once

#include "model/Melody.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Undo and redo of every change to the melody. The history keeps the melody's states one
/// after another, each as the exact bytes of its score file and the page settings that live
/// beside it, and between two states the name of the user's action that led from one to the
/// next ("Erase", "Paste", "Parts Layout"). Undo and redo read a state back, which gives back
/// exactly the melody that was, and `modified` then says whether its file differs from the
/// one last saved or opened.
class EditHistory {
  public:
    /// The history keeps at least this many steps, or this many bytes of states, whichever
    /// it reaches first, forgetting the oldest.
    static constexpr std::size_t MaxSteps = 1000;
    static constexpr std::size_t MaxBytes = std::size_t(256) << 20;

    explicit EditHistory(Melody& melody) : m_melody(melody) {}

    /// Called whenever what undo and redo would do has changed, so that the menu can say it.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    /// Starts again from the melody as it is now, which counts as saved: New and Open. With
    /// no melody open the history stays empty.
    void reset();
    /// Runs one action of the user's. When it changed the melody or its page settings, that is
    /// one step named `name`, and the steps that could be redone are gone. An action that
    /// changed nothing leaves the history and `modified` as they were.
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

    [[nodiscard]] std::size_t stepCount() const { return m_names.size(); }
    /// The bytes the states take.
    [[nodiscard]] std::size_t byteCount() const { return m_bytes; }

  private:
    /// What Page Layout keeps, which the score file does not hold. The part on show is not
    /// part of it: it is where the user looks, not a change to the melody.
    struct PageSettings {
        std::int16_t pixelsPerStaff = 0;
        std::int16_t objectWidth = 0;
        ScoreDisplay scoreDisplay = ScoreDisplay::SinglePart;
        friend bool operator==(const PageSettings&, const PageSettings&) = default;
    };
    struct State {
        std::vector<std::uint8_t> bytes;
        PageSettings page;
    };

    [[nodiscard]] State capture() const;
    [[nodiscard]] PageSettings page() const;
    /// Makes the melody that of state `index`.
    void restore(std::size_t index);
    void forgetOldest();
    /// `modified` says whether the melody's file differs from the one saved.
    void refreshModified();
    void changed() const;

    Melody& m_melody;
    /// m_states[m_current] is the melody now; m_names[i] leads from state i to state i + 1.
    std::deque<State> m_states;
    std::deque<std::string> m_names;
    std::size_t m_current = 0;
    /// The state that is in the file, if the history still holds it.
    std::optional<std::size_t> m_saved;
    std::size_t m_bytes = 0;
    std::function<void()> m_changed;
};
