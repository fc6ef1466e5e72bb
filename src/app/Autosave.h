#pragma once

#include "app/RecoveryStore.h"

#include <chrono>
#include <optional>
#include <string>

class BackgroundWorker;
class Clock;
class Document;
class Processes;
class TimerHost;

/// What the autosave reaches outside the editor through.
struct AutosaveServices {
    Clock& clock;
    /// A timer of its own, which nothing else starts or stops.
    TimerHost& timer;
    BackgroundWorker& worker;
    Processes& processes;
};

/// Keeps a modified melody in a recovery file of its own, never in the user's file, so that a
/// crash, a kill or a power cut loses at most a few seconds of work. The melody is written
/// `QuietDelay` after the last change, and at least every `LongestDelay` while the changes go
/// on. Its bytes are taken on the window's thread, which is quick, and written off it through
/// the one atomic write, so that the file always holds one whole state the user had.
class Autosave {
  public:
    static constexpr std::chrono::milliseconds QuietDelay{5000};
    static constexpr std::chrono::milliseconds LongestDelay{30000};

    /// Keeps `document` in `store`, under an id made of the process id and the time.
    Autosave(const Document& document, RecoveryStore store, AutosaveServices services);
    ~Autosave();
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    /// The melody has changed: the next write is due `QuietDelay` from now, or sooner when
    /// the first change not written yet was nearly `LongestDelay` ago. A melody that is no
    /// longer modified (undone back to its file) needs no recovery file: it goes.
    void changed();
    /// Writes the recovery file now, when the melody is modified; the timer calls it.
    void save();
    /// The melody is saved, or the user gave its changes up: the recovery file goes.
    void discard();
    /// The recovered melody of an earlier run, now in the document, goes on in that run's
    /// recovery file, which becomes this editor's (written again at once, with its own process
    /// id, so that no other editor offers it).
    void adopt(const std::string& id);
    /// A normal exit: the recovery file goes, and every write started has ended.
    void finish();

    [[nodiscard]] const std::string& id() const { return m_id; }
    [[nodiscard]] const RecoveryStore& store() const { return m_store; }

  private:
    void schedule();

    const Document& m_document;
    const RecoveryStore m_store;
    AutosaveServices m_services;
    std::string m_id;
    /// The first and the last change that the recovery file does not hold yet.
    std::optional<std::chrono::steady_clock::time_point> m_firstChange;
    std::chrono::steady_clock::time_point m_lastChange{};
    /// Whether a write has been started since the file last went.
    enum class RecoveryFile { None, Started } m_file = RecoveryFile::None;
};
