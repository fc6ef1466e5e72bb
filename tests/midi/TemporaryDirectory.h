#pragma once

#include "HexBytes.h"

#include <filesystem>
#include <string>

/// A fresh directory under the system's temporary directory, removed with everything in it.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    [[nodiscard]] std::string path(const std::string& name) const;
    /// The file's bytes; empty when it cannot be read.
    [[nodiscard]] Bytes bytes(const std::string& name) const;

  private:
    std::filesystem::path m_path;
};
