/*
 * Keeps settings in a map whose transparent comparison lets find take a string_view; an unset key
 * reads as nullopt, and removing one does nothing.
 */
#include "platform/testing/ScriptedSettings.h"

std::optional<std::string> ScriptedSettings::value(std::string_view key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

void ScriptedSettings::setValue(std::string_view key, std::string_view value) {
    m_values.insert_or_assign(std::string(key), std::string(value));
}

void ScriptedSettings::remove(std::string_view key) {
    if (const auto found = m_values.find(key); found != m_values.end())
        m_values.erase(found);
}
