#pragma once

#include <cstdint>
#include <string_view>

/// A number typed into a dialog box, read the way every dialog of the editor reads one: an
/// unsigned decimal number from 0 to 65535, blanks around it allowed, taken as a signed
/// 16-bit value (so 32768 reads as -32768). Anything else, an empty box included, reads as 0.
[[nodiscard]] std::int16_t readDialogNumber(std::string_view text);
