/*
 * Both choosers go through nextFile, which logs the request under the caller's name and answers
 * with the oldest queued entry.
 */
#include "platform/testing/ScriptedFileHost.h"

#include "platform/testing/CallLog.h"

std::optional<std::string> ScriptedFileHost::chooseFileToOpen(const FileChoice& choice) {
    return nextFile("chooseFileToOpen", choice);
}

std::optional<std::string> ScriptedFileHost::chooseFileToSave(const FileChoice& choice) {
    return nextFile("chooseFileToSave", choice);
}

std::optional<std::string> ScriptedFileHost::nextFile(std::string_view call,
                                                      const FileChoice& choice) {
    std::string line =
        callLine(call, quoted(choice.title), quoted(choice.filter), quoted(choice.name));
    if (m_files.empty()) {
        m_log.add(line + " (unscripted)");
        return std::nullopt;
    }
    // The entry may itself be none, a scripted Cancel; its line lacks the suffix that marks an
    // empty queue.
    auto path = std::move(m_files.front());
    m_files.pop_front();
    m_log.add(std::move(line));
    return path;
}
