#pragma once

#include "view/EditHistory.h"

#include <string>

class Melody;

/// The one melody being edited, as the main window, the file commands and the edit window
/// share it: the melody, the history of its changes, the file it was opened from or saved to
/// last, and whether it differs from that file.
class Document {
  public:
    /// The melody lives as long as the document; it starts with no file.
    explicit Document(Melody& melody) : m_melody(melody), m_history(melody) {}
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    [[nodiscard]] Melody& melody() { return m_melody; }
    [[nodiscard]] const Melody& melody() const { return m_melody; }
    /// Every change to the melody, to undo and redo; each command that changes it records its
    /// step here.
    [[nodiscard]] EditHistory& history() { return m_history; }
    [[nodiscard]] const EditHistory& history() const { return m_history; }

    /// The full path, as chosen, that Save writes to; empty when the melody has no file yet.
    [[nodiscard]] const std::string& path() const { return m_path; }
    /// The file's name without directory and extension, as the title shows it; empty when the
    /// melody has no file.
    [[nodiscard]] const std::string& name() const { return m_name; }
    /// From now on the melody belongs to the file at `path` (empty: to none, as after New).
    void setPath(const std::string& path);

    /// Whether the melody differs from its file. The flag itself is the melody's, which every
    /// edit sets; the history clears it when an undo comes back to the state saved.
    [[nodiscard]] bool modified() const;
    /// The melody has been written to its file: it is no longer modified, and undo back to
    /// this state will say so.
    void markSaved();
    /// The melody has just been made or read whole: the history starts again from it, and it
    /// counts as saved.
    void startHistory() { m_history.reset(); }

  private:
    Melody& m_melody;
    EditHistory m_history;
    std::string m_path;
    std::string m_name;
};
