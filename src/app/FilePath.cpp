/*
 * Applies std::filesystem's rules, so "a.b.srn" has the stem "a.b" and ".srn" counts as having no
 * extension.
 */
#include "app/FilePath.h"

#include <filesystem>

std::string baseName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

std::string withDefaultExtension(const std::string& path, std::string_view extension) {
    if (std::filesystem::path(path).has_extension())
        return path;
    return path + std::string(extension);
}
