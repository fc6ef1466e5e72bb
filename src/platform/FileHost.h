#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The file choosers, both modal over the main window.
class FileHost {
  public:
    virtual ~FileHost() = default;

    /// `initial` is a pattern such as "*.SRN" (which files are listed), a file name
    /// to start with, or empty. Returns the chosen file's full path, or none on Cancel.
    [[nodiscard]] virtual std::optional<std::string>
    chooseFileToOpen(std::string_view initial) = 0;
    /// As chooseFileToOpen; the chosen file need not exist, and no question is asked about
    /// one that does (the caller asks its own).
    [[nodiscard]] virtual std::optional<std::string>
    chooseFileToSave(std::string_view initial) = 0;
};
