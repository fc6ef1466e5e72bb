/*
 * Packs the text that a score callback produces into a zip archive and puts it at the target path.
 * The text goes into a temporary file, libzip compresses it together with two small fixed entries
 * into a memory buffer, and the buffer is copied block by block into the AtomicFile, whose commit
 * comes last. A failure on the way returns before that commit. Who must free the temporary file,
 * the buffer and the archive changes as libzip takes them over, so the order of calls matters.
 */
#include "musicxml/CompressedMusicXml.h"

#include "musicxml/MusicXmlExport.h"
#include "platform/AtomicFile.h"

#include <zip.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <span>

namespace {

constexpr std::string_view mimetype = "application/vnd.recordare.musicxml";
constexpr std::string_view scoreName = "score.musicxml";
// The full-path repeats scoreName by hand; a reader finds the score through it, so the two must
// change together.
constexpr std::string_view container =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    "\n<container>\n  <rootfiles>\n"
    R"(    <rootfile full-path="score.musicxml" media-type="application/vnd.recordare.musicxml+xml"/>)"
    "\n  </rootfiles>\n</container>\n";
// 2000-01-01, so that one melody always gives the same bytes.
constexpr time_t entryTime = 946684800;

// Drops the archive without writing it, as the early returns need; after a successful zip_close
// the archive is already freed and must not come here.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

/// The system's error behind a libzip failure; EIO when it names none.
int systemErrorOf(zip_error_t* error) {
    // Only an error of type ZIP_ET_SYS carries an errno value: a full disk gives ENOSPC, while a
    // zlib error has its own numbering and becomes EIO.
    const int system = zip_error_code_system(error);
    return zip_error_system_type(error) == ZIP_ET_SYS && system != 0 ? system : EIO;
}

/// Adds an entry; false when libzip refuses it.
bool addEntry(zip_t* archive, std::string_view name, zip_source_t* source, bool stored) {
    if (!source)
        return false;
    const zip_int64_t index =
        zip_file_add(archive, std::string(name).c_str(), source, ZIP_FL_ENC_UTF_8);
    // libzip owns the source only once the entry is added, so a refused one is freed here.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    if (stored && zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0) != 0)
        return false;
    return zip_file_set_mtime(archive, entry, entryTime, 0) == 0;
}

} // namespace

std::optional<FileError> CompressedMusicXml::CreateFile(const std::string& path,
                                                        const Score& score) {
    AtomicFile file;
    if (auto error = file.open(path))
        return error;
    auto failed = [&](int error) { return FileError{path, error, FileStep::Writing}; };
    std::FILE* text = std::tmpfile();
    if (!text)
        return failed(errno);
    bool written = true;
    // Only the sink's latest answer is kept, so a score has to stop calling after a false.
    score([&](std::string_view piece) {
        written = std::fwrite(piece.data(), 1, piece.size(), text) == piece.size();
        return written;
    });
    // libzip reads the entry from where the file stands.
    if (!written || std::fflush(text) != 0 || std::fseek(text, 0, SEEK_SET) != 0) {
        const int error = errno != 0 ? errno : EIO;
        std::fclose(text);
        return failed(error);
    }
    zip_error_t error;
    zip_error_init(&error);
    // The archive is made in memory, compressed, and then handed to the atomic write.
    Source bytes(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!bytes) {
        std::fclose(text);
        return failed(ENOMEM);
    }
    // zip_open_from_source takes over one reference when it succeeds. The extra one keeps the
    // buffer alive after zip_close has freed the archive, so that it can be read back.
    zip_source_keep(bytes.get());
    Archive archive(zip_open_from_source(bytes.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        // A failed open took no reference, so the extra one is given back here and the other by
        // bytes.
        zip_source_free(bytes.get());
        std::fclose(text);
        return failed(systemErrorOf(&error));
    }
    const bool described =
        addEntry(archive.get(), "mimetype",
                 zip_source_buffer(archive.get(), mimetype.data(), mimetype.size(), 0), true) &&
        addEntry(archive.get(), "META-INF/container.xml",
                 zip_source_buffer(archive.get(), container.data(), container.size(), 0), false);
    if (!described) {
        std::fclose(text);
        return failed(systemErrorOf(zip_get_error(archive.get())));
    }
    // From here the text file belongs to its source, which closes it.
    zip_source_t* scoreSource = zip_source_filep_create(text, 0, -1, &error);
    if (!scoreSource) {
        std::fclose(text);
        return failed(systemErrorOf(&error));
    }
    // No fclose on this path or later: the source closes the file, whether addEntry freed it or
    // the archive holds it.
    if (!addEntry(archive.get(), scoreName, scoreSource, false))
        return failed(systemErrorOf(zip_get_error(archive.get())));
    // The entries are read and compressed only now, so their data must last until here. On failure
    // the archive stays allocated and its deleter discards it.
    if (zip_close(archive.get()) != 0)
        return failed(systemErrorOf(zip_get_error(archive.get())));
    (void)archive.release();
    if (zip_source_open(bytes.get()) != 0)
        return failed(systemErrorOf(zip_source_error(bytes.get())));
    std::array<std::uint8_t, 1 << 16> block{};
    for (;;) {
        const zip_int64_t count = zip_source_read(bytes.get(), block.data(), block.size());
        if (count < 0) {
            zip_source_close(bytes.get());
            return failed(systemErrorOf(zip_source_error(bytes.get())));
        }
        if (count == 0)
            break;
        if (auto appendError =
                file.append(std::span(block.data(), static_cast<std::size_t>(count)))) {
            zip_source_close(bytes.get());
            return appendError;
        }
    }
    zip_source_close(bytes.get());
    return file.commit();
}

std::optional<FileError> CompressedMusicXml::CreateFile(const Melody& melody,
                                                        const std::string& path,
                                                        ExportWarnings& warnings) {
    return CreateFile(path,
                      [&](const Sink& sink) { MusicXmlExport::write(melody, warnings, sink); });
}
