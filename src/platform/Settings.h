#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The user's settings, kept across runs: texts under keys of the form "Group/Name".
class Settings {
  public:
    virtual ~Settings() = default;

    /// The value stored under the key; none when there is none.
    [[nodiscard]] virtual std::optional<std::string> value(std::string_view key) const = 0;
    /// Stores the value, UTF-8, at once: a later run reads it even when this one is killed.
    virtual void setValue(std::string_view key, std::string_view value) = 0;
    /// Removes the key; nothing happens when it is not there.
    virtual void remove(std::string_view key) = 0;
};
