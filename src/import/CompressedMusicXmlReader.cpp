/*
 * Loads a zip archive into memory, finds the score inside it and passes the score's text to
 * importMusicXmlText. Two entries are read in turn through the same bounded reader:
 * META-INF/container.xml, which gives the score's path, then the score itself. A helper that fails
 * returns nothing and leaves the cause in `reason`, which the import function wraps with
 * notMusicXml. The melody stays untouched until the final call.
 */
#include "import/CompressedMusicXmlReader.h"

#include "import/ImportBounds.h"

#include <pugixml.hpp>
#include <zip.h>

#include <memory>
#include <vector>

namespace {

/// container.xml names a file; it is never long.
constexpr std::size_t containerLimit = std::size_t(1) << 20;

// Discarding closes the archive without writing anything back, and also frees the source the
// archive has taken over.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

/// The entry's bytes, read until the limit and no further; none when it is missing, damaged
/// or longer than the limit.
std::optional<std::string> entryText(zip_t* archive, const std::string& name, std::size_t limit,
                                     std::string& reason) {
    // With no flags the name must match exactly, including case; a missing entry gives -1.
    const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
    if (index < 0) {
        reason = "the archive holds no " + name;
        return std::nullopt;
    }
    std::unique_ptr<zip_file_t, EntryCloser> entry(
        zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!entry) {
        reason = "its entry " + name + " cannot be read";
        return std::nullopt;
    }
    std::string text;
    std::vector<char> buffer(std::size_t(1) << 16);
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (read < 0) {
            reason = "its entry " + name + " is damaged";
            return std::nullopt;
        }
        // Zero marks the end of the entry, so an empty entry yields an empty string, not a
        // failure.
        if (read == 0)
            return text;
        // Checked before appending and on the bytes really unpacked, whatever size the archive
        // declares. With a limit of 1 << 20, sixteen full 65536-byte chunks just fit and one more
        // byte is refused, reported as 1 MiB.
        if (text.size() + static_cast<std::size_t>(read) > limit) {
            reason = name + " unpacks to more than " + std::to_string(limit >> 20) + " MiB";
            return std::nullopt;
        }
        text.append(buffer.data(), static_cast<std::size_t>(read));
    }
}

/// The score's name in the archive, as container.xml gives it.
std::optional<std::string> rootFile(zip_t* archive, std::string& reason) {
    const std::optional<std::string> container =
        entryText(archive, "META-INF/container.xml", containerLimit, reason);
    if (!container)
        return std::nullopt;
    pugi::xml_document document;
    if (!document.load_buffer(container->data(), container->size())) {
        reason = "its META-INF/container.xml is not XML";
        return std::nullopt;
    }
    // A missing element or attribute gives an empty value down the whole chain, so one check
    // covers them all. The first rootfile wins.
    const std::string path = document.child("container")
                                 .child("rootfiles")
                                 .child("rootfile")
                                 .attribute("full-path")
                                 .value();
    if (path.empty()) {
        reason = "its META-INF/container.xml names no score";
        return std::nullopt;
    }
    return path;
}

} // namespace

std::optional<ImportFailure> importCompressedMusicXml(const std::string& path, Melody& melody,
                                                      ImportWarnings& warnings) {
    std::vector<std::uint8_t> bytes;
    if (auto failure = readImportedBytes(path, ImportBounds::MaxMusicXmlSize, bytes))
        return failure;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer owned by `bytes`, which must outlive the archive; declared earlier,
    // it is destroyed later.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_error_fini(&error);
    if (!source)
        return notMusicXml("it cannot be unpacked");
    zip_error_init(&error);
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        // Opening takes over the source only on success, so here it must be freed by hand.
        zip_source_free(source);
        return notMusicXml("it is not a zip archive");
    }
    std::string reason;
    const std::optional<std::string> score = rootFile(archive.get(), reason);
    if (!score)
        return notMusicXml(reason);
    const std::optional<std::string> text =
        entryText(archive.get(), *score, ImportBounds::MaxMusicXmlSize, reason);
    if (!text)
        return notMusicXml(reason);
    archive.reset();
    return importMusicXmlText(*text, melody, warnings);
}
