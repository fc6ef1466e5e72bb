/*
 * Composes a path from the environment on each call; the editor's folder is neither created nor
 * checked for here.
 */
#include "platform/XdgDirectory.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace {

/// The variable's value when it is an absolute path.
std::optional<std::filesystem::path> absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // The null test comes first, since getenv gives null for an unset variable; an empty value
    // fails the slash test on its terminator.
    if (value == nullptr || *value != '/')
        return std::nullopt;
    return std::filesystem::path(value);
}

} // namespace

std::filesystem::path xdgDirectory(XdgDirectory directory) {
    const char* variable = nullptr;
    const char* underHome = nullptr;
    switch (directory) {
    case XdgDirectory::State:
        variable = "XDG_STATE_HOME";
        underHome = ".local/state";
        break;
    case XdgDirectory::Config:
        variable = "XDG_CONFIG_HOME";
        underHome = ".config";
        break;
    }
    if (const std::optional<std::filesystem::path> base = absoluteVariable(variable))
        return *base / "sorven";
    if (const std::optional<std::filesystem::path> home = absoluteVariable("HOME"))
        return *home / underHome / "sorven";
    // Passing an error code keeps a failed lookup from throwing.
    std::error_code error;
    return std::filesystem::temp_directory_path(error) / "sorven";
}
