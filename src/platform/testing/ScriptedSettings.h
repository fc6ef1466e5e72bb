#pragma once

#include "platform/Settings.h"

#include <map>

/// Settings in memory. A test that restarts the editor hands the same object to the next
/// run, as the file outlives the process.
class ScriptedSettings final : public Settings {
  public:
    [[nodiscard]] std::optional<std::string> value(std::string_view key) const override;
    void setValue(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;

    [[nodiscard]] const std::map<std::string, std::string, std::less<>>& values() const {
        return m_values;
    }

  private:
    std::map<std::string, std::string, std::less<>> m_values;
};
