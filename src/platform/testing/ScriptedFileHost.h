#pragma once

#include "platform/FileHost.h"

#include <deque>

class CallLog;

/// File choosers that answer the paths the test queued, in the order they are asked. With
/// none queued a chooser is cancelled, and logged with " (unscripted)" appended.
class ScriptedFileHost final : public FileHost {
  public:
    explicit ScriptedFileHost(CallLog& log) : m_log(log) {}

    /// The next file chooser's path; none is Cancel.
    void queueFile(std::optional<std::string> path) { m_files.push_back(std::move(path)); }

    /// "chooseFileToOpen \"Open\" \"*.SRN\" \"\"": the title, the filter and the name.
    [[nodiscard]] std::optional<std::string> chooseFileToOpen(const FileChoice& choice) override;
    /// "chooseFileToSave \"Create MIDI\" \"*.mid\" \"tune\"".
    [[nodiscard]] std::optional<std::string> chooseFileToSave(const FileChoice& choice) override;

  private:
    [[nodiscard]] std::optional<std::string> nextFile(std::string_view call,
                                                      const FileChoice& choice);

    CallLog& m_log;
    std::deque<std::optional<std::string>> m_files;
};
