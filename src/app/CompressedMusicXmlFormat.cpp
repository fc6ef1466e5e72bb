/*
 * Connects the zip library's ".mxl" export and import to the outcome types that the format tables
 * use, turning file errors and collected warnings into a WriteOutcome or a ReadOutcome.
 */
#include "app/CompressedMusicXmlFormat.h"

#include "app/FileFormat.h"
#include "app/FormatError.h"
#include "import/CompressedMusicXmlReader.h"
#include "import/ImportWarnings.h"
#include "musicxml/CompressedMusicXml.h"
#include "musicxml/ExportWarnings.h"

WriteOutcome writeCompressedMusicXml(Melody& melody, const std::filesystem::path& path,
                                     const OutputOptions&, Progress&) {
    ExportWarnings warnings;
    if (const std::optional<FileError> error =
            CompressedMusicXml::CreateFile(melody, path.string(), warnings))
        return WriteOutcome::failed(fileFailure(path.string(), *error));
    // Warnings do not make the write a failure: the outcome is still Written, and an empty text
    // means there is nothing to tell.
    return WriteOutcome::written(warnings.empty() ? std::string() : warnings.summary());
}

ReadOutcome readCompressedMusicXml(const std::filesystem::path& path, Melody& melody) {
    ImportWarnings warnings;
    const auto failure = importCompressedMusicXml(path.string(), melody, warnings);
    return importOutcome(path, failure, warnings);
}
