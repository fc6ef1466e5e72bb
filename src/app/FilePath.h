#pragma once

#include <string>
#include <string_view>

/// The file's name without its directory and its extension: what the title shows.
[[nodiscard]] std::string baseName(const std::string& path);
/// The path with `extension` (".SRN") appended when its file name has no extension.
[[nodiscard]] std::string withDefaultExtension(const std::string& path, std::string_view extension);
