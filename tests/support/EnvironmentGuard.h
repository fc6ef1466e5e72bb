#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets an environment variable for a test (or unsets it, given none) and puts back what it
/// was when the guard goes.
class EnvironmentGuard {
  public:
    EnvironmentGuard(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        set(value);
    }
    ~EnvironmentGuard() { set(m_old); }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  private:
    void set(const std::optional<std::string>& value) {
        if (value)
            ::setenv(m_name, value->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

    const char* m_name;
    std::optional<std::string> m_old;
};
