/*
 * Runs the program as a command-line tool or as the editor. The command line gets the arguments
 * first, with the formats that the two tables add; the window opens for what it leaves, unless an
 * output format was asked for.
 */
#include "app/CommandLine.h"
#include "app/CompressedMusicXmlFormat.h"
#include "app/qt/App.h"
#include "app/qt/PngExport.h"
#include "print/qt/PdfExport.h"

#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

WriteOutcome writePdf(Melody& melody, const std::filesystem::path& path,
                      const OutputOptions& options, Progress&) {
    // The export reports in text, so its messages are collected here and go into the outcome with
    // the status.
    std::ostringstream err;
    const int status =
        exportPdf(melody, path, err,
                  options.printed == PrintedParts::Score ? PdfContent::Score : PdfContent::Parts);
    return streamOutcome(path, status, err.str());
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const FormatWriterFor writers[] = {
        {".png", &writePng}, {".pdf", &writePdf}, {".mxl", &writeCompressedMusicXml}};
    const FormatReaderFor readers[] = {{".mxl", &readCompressedMusicXml}};
    const std::vector<FileFormat> formats = fileFormatsWith(writers, readers);
    // Tests for a status being there, not for its value: 0 ends the program here too, before an
    // App exists.
    if (const std::optional<int> status = runCommandLine(arguments, formats, std::cout, std::cerr))
        return *status;
    // A format of another program's is never handed here.
    if (requestedOutputFormat(arguments, formats) != nullptr) {
        printUsage(std::cerr);
        return ExitStatus::Usage;
    }
    const EditorArguments editor = editorArguments(arguments).value_or(EditorArguments{});
    App app(argc, argv, editor.soundFont);
    return app.run(editor.file);
}
