#pragma once

#include "symbols/NotesAndRests.h"

#include <optional>

class PointObject;

/// The columns a symbol's marks cover on its staff, counted from the symbol's x: from
/// `left` (negative when they reach left of x) up to and including `right`.
struct SymbolRoom {
    int left = 0;
    int right = 0;

    [[nodiscard]] int width() const { return right - left + 1; }
    friend bool operator==(const SymbolRoom&, const SymbolRoom&) = default;
};

/// The room the symbol takes where it is drawn: the black columns of its pictures (a clef with
/// its key signature, one sign for each of its count; a time signature; a note with its
/// accidental, flag and dot) and the columns of its lines, rectangles and polygons. A note
/// drawn as a head alone (in a chord or on a beam) takes the room of `head`'s place, its
/// accidental staggered as there. Texts count as their x alone. For Reformat, which gives
/// each symbol this room and a gap, so that none is drawn over the one beside it.
[[nodiscard]] SymbolRoom roomOf(const PointObject& symbol,
                                const std::optional<NoteBase::HeadPlace>& head = std::nullopt);
