#pragma once

#include <cstdint>

/// One point symbol of the displayed part: its staff and its index in the staff's list.
struct SymbolAt {
    std::int16_t staff = 0;
    int index = 0;

    friend bool operator==(const SymbolAt&, const SymbolAt&) = default;
};
