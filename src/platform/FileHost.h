#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What a file chooser shows: its title, the files it lists and the name it starts with.
struct FileChoice {
    std::string_view title;
    /// A pattern such as "*.SRN"; a file matches in capitals or in small letters.
    std::string_view filter;
    /// Empty for none.
    std::string_view name = {};
};

/// The file choosers, both modal over the main window.
class FileHost {
  public:
    virtual ~FileHost() = default;

    /// Returns the chosen file's full path, or none on Cancel.
    [[nodiscard]] virtual std::optional<std::string> chooseFileToOpen(const FileChoice& choice) = 0;
    /// As chooseFileToOpen; the chosen file need not exist, and no question is asked about
    /// one that does (the caller asks its own).
    [[nodiscard]] virtual std::optional<std::string> chooseFileToSave(const FileChoice& choice) = 0;
};
