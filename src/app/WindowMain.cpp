/*
 * Starts the program that has the window system: it first offers the arguments to the command
 * line, with .png and .pdf added to the basic formats, and opens the editor only when that returns
 * no status.
 */
#include "app/App.h"
#include "app/CommandLine.h"
#include "app/PngExport.h"
#include "print/qt/PdfExport.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::vector<OutputFormat> formats(basicOutputFormats().begin(), basicOutputFormats().end());
    formats.push_back({".png", &exportPng});
    // The lambda drops the options, which exportPdf does not take, to fit the common exporter
    // signature.
    formats.push_back(
        {".pdf", [](Melody& melody, const std::filesystem::path& path, const OutputOptions&,
                    std::ostream& err) { return exportPdf(melody, path, err); }});
    // Returning here keeps exports and other answered commands from constructing an App.
    if (const std::optional<int> status = runCommandLine(arguments, formats, std::cout, std::cerr))
        return *status;
    // Every other form was answered above.
    const EditorArguments editor = editorArguments(arguments).value_or(EditorArguments{});
    App app(argc, argv, editor.soundFont);
    return app.run(editor.file);
}
