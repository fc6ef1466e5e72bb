#pragma once

#include <filesystem>

/// Where the editor keeps what outlives a run, as the desktop's base directories define it.
enum class XdgDirectory {
    /// $XDG_STATE_HOME/sorven, else ~/.local/state/sorven: recovery files and locks.
    State,
    /// $XDG_CONFIG_HOME/sorven, else ~/.config/sorven: the settings.
    Config,
};

/// The editor's own folder in the base directory, from the environment as it is now. A
/// variable that is unset, empty or not an absolute path counts as unset, as the desktop's
/// rules say; without HOME either, the folder is under the system's temporary directory.
[[nodiscard]] std::filesystem::path xdgDirectory(XdgDirectory directory);
