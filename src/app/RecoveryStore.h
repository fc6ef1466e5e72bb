#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// What the record beside a recovery file says: whose melody it is and when it was kept.
struct RecoveryRecord {
    /// The name both files share in the folder: the process id and the moment it started.
    std::string id{};
    /// The score file the melody belongs to; empty for an untitled melody.
    std::string originalPath{};
    /// When the melody was taken, in seconds since 1970 (UTC).
    std::int64_t time = 0;
    int processId = 0;

    friend bool operator==(const RecoveryRecord&, const RecoveryRecord&) = default;
};

/// How the two files of one recovery look from outside, before the melody is read.
enum class RecoveryFiles {
    /// A record that reads and a melody file beside it.
    Whole,
    /// A melody file whose record is missing or unreadable: kept aside, never deleted.
    RecordDamaged,
    /// A record without its melody: the editor stopped before it wrote the first one.
    NoMelody,
};

struct RecoveryListing {
    RecoveryRecord record{};
    RecoveryFiles files = RecoveryFiles::Whole;
};

/// The folder of recovery files, $XDG_STATE_HOME/sorven/recovery: for each open melody that
/// has changes not saved, `ID.srn` (a score file) and `ID.record` (a few lines of text).
/// Files set aside as damaged are renamed `ID.damaged.srn` and `ID.damaged.record` and no
/// longer listed.
class RecoveryStore {
  public:
    explicit RecoveryStore(std::filesystem::path directory) : m_directory(std::move(directory)) {}

    /// The folder under the state directory that the environment names now.
    [[nodiscard]] static std::filesystem::path defaultDirectory();

    [[nodiscard]] const std::filesystem::path& directory() const { return m_directory; }
    [[nodiscard]] std::filesystem::path melodyPath(const std::string& id) const;
    [[nodiscard]] std::filesystem::path recordPath(const std::string& id) const;

    /// Every recovery in the folder, oldest first (by the record's time, then by id); empty
    /// when the folder does not exist.
    [[nodiscard]] std::vector<RecoveryListing> list() const;

    /// Writes the record through the one atomic write, making the folder (for the user alone)
    /// when it is missing.
    [[nodiscard]] std::optional<FileError> writeRecord(const RecoveryRecord& record) const;
    /// Writes the melody's score file bytes through the one atomic write.
    [[nodiscard]] std::optional<FileError> writeMelody(const std::string& id,
                                                       std::span<const std::uint8_t> bytes) const;
    /// Removes both files; those already gone are no failure.
    void remove(const std::string& id) const;
    /// Renames both files out of the list, to names no other set-aside recovery has, and
    /// answers the melody file's new path.
    [[nodiscard]] std::filesystem::path setAside(const std::string& id) const;

  private:
    std::filesystem::path m_directory;
};

/// The record as its file holds it.
[[nodiscard]] std::string recordText(const RecoveryRecord& record);
/// The record of the file's text, with `id`; none when the text is not a record.
[[nodiscard]] std::optional<RecoveryRecord> parseRecord(const std::string& id,
                                                        const std::string& text);
/// The time as the user reads it in local time: "2024-05-01 14:05".
[[nodiscard]] std::string recoveryTimeText(std::int64_t time);
