#pragma once

#include "model/ObjectList.h"
#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"

#include <cstdint>

// A staff keeps its point symbols sorted by x and its continuous symbols by start, and every
// insertion by the editor goes after the symbols at the same place, so that symbols at one
// place keep the order in which they came. Both lists are long in a long part, so places are
// found by halving.

/// The place a symbol is sorted by.
[[nodiscard]] inline std::int16_t orderX(const PointObject& symbol) {
    return symbol.x();
}
[[nodiscard]] inline std::int16_t orderX(const ContinuousObject& symbol) {
    return symbol.xStart();
}

/// The index of the first symbol whose place is after x: where a symbol at x is inserted.
template <class T> [[nodiscard]] int indexAfter(const ObjectList<T>& list, std::int16_t x) {
    int low = 0;
    int high = list.count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (orderX(list.at(middle)) <= x)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

/// The index of the first symbol whose place is x or after.
template <class T> [[nodiscard]] int indexFrom(const ObjectList<T>& list, std::int16_t x) {
    int low = 0;
    int high = list.count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (orderX(list.at(middle)) < x)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
