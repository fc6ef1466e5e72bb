/*
 * Keeps recovery copies as pairs of files that share an id in one directory: the melody's bytes
 * and a short text record with the process, the time and the original path. list matches the files
 * by id and tells whole pairs from those with a missing melody or an unusable record. remove
 * deletes a pair, while setAside renames it so that list passes it over. recordText and
 * parseRecord are the two ends of the record format and must change together.
 */
#include "app/RecoveryStore.h"

#include "platform/AtomicFile.h"
#include "platform/XdgDirectory.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <tuple>

namespace {

constexpr std::string_view FirstLine = "SORVEN recovery";
constexpr std::string_view MelodyExtension = ".srn";
constexpr std::string_view RecordExtension = ".record";
/// A record is a few short lines; anything much longer is not one.
constexpr std::uintmax_t MaxRecordBytes = std::uintmax_t{64} * 1024;

/// A path on one line: a line break or a backslash in it is written with a backslash.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Reverses escaped. A backslash at the very end, or one before a character other than a backslash
// or n, gives nothing, so a damaged path is refused and not guessed at.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        if (text[i] == '\\')
            out += '\\';
        else if (text[i] == 'n')
            out += '\n';
        else
            return std::nullopt;
    }
    return out;
}

// The whole text must be the number: "12" gives 12, while "12a", " 12", "+12", an empty text and a
// value too large for the type give nothing.
template <typename Number> std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::string> readSmallFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The size is checked before reading, so a huge file with a record's name is never loaded.
    if (error || size > MaxRecordBytes)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The id of a file of the list: its name before the extension, with no dot in it (those set
/// aside have one).
std::optional<std::string> listedId(const std::filesystem::path& file, std::string_view extension) {
    if (file.extension() != extension)
        return std::nullopt;
    // For "7.damaged.srn" the stem is "7.damaged", whose dot keeps it off the list. An id must
    // therefore hold no dot itself.
    std::string stem = file.stem().string();
    if (stem.empty() || stem.find('.') != std::string::npos)
        return std::nullopt;
    return stem;
}

} // namespace

std::filesystem::path RecoveryStore::defaultDirectory() {
    return xdgDirectory(XdgDirectory::State) / "recovery";
}

std::filesystem::path RecoveryStore::melodyPath(const std::string& id) const {
    return m_directory / (id + std::string(MelodyExtension));
}

std::filesystem::path RecoveryStore::recordPath(const std::string& id) const {
    return m_directory / (id + std::string(RecordExtension));
}

std::vector<RecoveryListing> RecoveryStore::list() const {
    std::vector<std::string> melodies;
    std::vector<std::string> records;
    std::error_code error;
    // With the error code given, a directory that does not exist yields no entries, and the list
    // is empty.
    for (const auto& entry : std::filesystem::directory_iterator(m_directory, error)) {
        if (const std::optional<std::string> id = listedId(entry.path(), MelodyExtension))
            melodies.push_back(*id);
        else if (const std::optional<std::string> record = listedId(entry.path(), RecordExtension))
            records.push_back(*record);
    }
    std::vector<RecoveryListing> listings;
    for (const std::string& id : records) {
        const bool hasMelody = std::ranges::find(melodies, id) != melodies.end();
        const std::optional<std::string> text = readSmallFile(recordPath(id));
        const std::optional<RecoveryRecord> record = text ? parseRecord(id, *text) : std::nullopt;
        // A missing melody is looked at first, so a pair that also has an unreadable record counts
        // as NoMelody and carries only its id.
        if (!hasMelody)
            listings.push_back(
                {record.value_or(RecoveryRecord{.id = id}), RecoveryFiles::NoMelody});
        else if (!record)
            listings.push_back({{.id = id}, RecoveryFiles::RecordDamaged});
        else
            listings.push_back({*record, RecoveryFiles::Whole});
    }
    // A melody without any record is still listed, so that its contents can be reached; only its
    // id is known.
    for (const std::string& id : melodies) {
        if (std::ranges::find(records, id) == records.end())
            listings.push_back({{.id = id}, RecoveryFiles::RecordDamaged});
    }
    // Oldest first. Directory order is unspecified, so the id settles equal times and the result
    // stays the same from call to call.
    std::ranges::sort(listings, [](const RecoveryListing& a, const RecoveryListing& b) {
        return std::tie(a.record.time, a.record.id) < std::tie(b.record.time, b.record.id);
    });
    return listings;
}

std::optional<FileError> RecoveryStore::writeRecord(const RecoveryRecord& record) const {
    std::error_code error;
    // create_directories returns true only when it made the directory, so one that already exists
    // keeps its permissions and a new one is open to its owner alone. Errors here are not
    // returned; the write below reports its own.
    if (std::filesystem::create_directories(m_directory, error))
        std::filesystem::permissions(m_directory, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    const std::string text = recordText(record);
    return writeFileAtomically(recordPath(record.id).string(),
                               {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Unlike writeRecord, this does not create the directory.
std::optional<FileError> RecoveryStore::writeMelody(const std::string& id,
                                                    std::span<const std::uint8_t> bytes) const {
    return writeFileAtomically(melodyPath(id).string(), bytes);
}

void RecoveryStore::remove(const std::string& id) const {
    std::error_code error;
    // The melody first: a record left alone has nothing to offer and is cleared quietly.
    std::filesystem::remove(melodyPath(id), error);
    std::filesystem::remove(recordPath(id), error);
}

std::filesystem::path RecoveryStore::setAside(const std::string& id) const {
    std::string asideId = id + ".damaged";
    std::error_code error;
    // A name is taken if either file of a pair has it, so both halves move to the same new id: "7"
    // becomes "7.damaged", then "7.damaged2", "7.damaged3" and on.
    for (int n = 2; std::filesystem::exists(melodyPath(asideId), error) ||
                    std::filesystem::exists(recordPath(asideId), error);
         ++n)
        asideId = id + ".damaged" + std::to_string(n);
    // Either half may be absent. Rename errors are dropped, and the path is returned whether or
    // not a melody was moved.
    std::filesystem::rename(melodyPath(id), melodyPath(asideId), error);
    std::filesystem::rename(recordPath(id), recordPath(asideId), error);
    return melodyPath(asideId);
}

std::string recordText(const RecoveryRecord& record) {
    std::ostringstream text;
    text << FirstLine << "\nprocess " << record.processId << "\ntime " << record.time << "\n";
    // A melody without a path gets no file line at all, since parseRecord refuses an empty one.
    if (!record.originalPath.empty())
        text << "file " << escaped(record.originalPath) << "\n";
    return text.str();
}

// Strict on purpose of telling damage: the first line must match exactly, and process and time
// must both be there. The order of the lines after the first is free, the file line may be
// missing, and the last of a repeated key counts.
std::optional<RecoveryRecord> parseRecord(const std::string& id, const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != FirstLine)
        return std::nullopt;
    RecoveryRecord record{.id = id};
    bool hasProcess = false;
    bool hasTime = false;
    while (std::getline(lines, line)) {
        // Only the first space divides key from value, so "file /a/my song.srn" keeps the space in
        // its path. A line without a space is all key, with an empty value.
        const std::size_t space = line.find(' ');
        const std::string_view key = std::string_view(line).substr(0, space);
        const std::string_view value = space == std::string::npos
                                           ? std::string_view()
                                           : std::string_view(line).substr(space + 1);
        if (key == "process") {
            const std::optional<int> process = number<int>(value);
            if (!process)
                return std::nullopt;
            record.processId = *process;
            hasProcess = true;
        } else if (key == "time") {
            const std::optional<std::int64_t> time = number<std::int64_t>(value);
            if (!time)
                return std::nullopt;
            record.time = *time;
            hasTime = true;
        } else if (key == "file") {
            const std::optional<std::string> path = unescaped(value);
            if (!path || path->empty())
                return std::nullopt;
            record.originalPath = *path;
        } else {
            // An unknown key or a blank line refuses the whole record, so a key added to
            // recordText must be added here as well.
            return std::nullopt;
        }
    }
    if (!hasProcess || !hasTime)
        return std::nullopt;
    return record;
}

std::string recoveryTimeText(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    // A time whose year does not fit std::tm is shown as the plain number.
    if (::localtime_r(&seconds, &local) == nullptr)
        return std::to_string(time);
    char text[32];
    // The result reads like "2024-01-05 09:30", 16 characters for a four-digit year, in the user's
    // local time.
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return std::string(text, length);
}
