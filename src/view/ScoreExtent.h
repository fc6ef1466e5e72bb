#pragma once

class Melody;

/// How far what the edit window shows of the melody reaches, in score pixels.
struct ScoreExtent {
    int width = 0;
    int height = 0;

    /// Across: the staff width or the widest staff, with as much room right of the staves as
    /// the fixed left margin before them. Down: one staff distance below the last staff, and
    /// at least one. The displayed part's, or in score display the stacked score's; nothing
    /// when no melody is open.
    [[nodiscard]] static ScoreExtent of(const Melody& melody);
};
