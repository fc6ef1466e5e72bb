#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

/// Bytes written as hexadecimal pairs separated by blanks; '#' starts a comment to the line's end.
Bytes hexBytes(std::string_view text);
/// hexBytes of a file under tests/data/midi; empty when the file cannot be read.
Bytes hexFile(const std::string& name);
/// The bytes as spaced hexadecimal pairs, so that a failed comparison shows where they differ.
std::string toHex(std::span<const std::uint8_t> bytes);
