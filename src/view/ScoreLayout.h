#pragma once

class Melody;

/// How score display stacks the parts: every system row holds each part's system in turn,
/// `pixelsPerStaff` between staves, the first staff one distance below the top.
struct ScoreLayout {
    /// The staves of one row: the sum of the parts' multiplicities.
    int stavesPerSystem = 0;
    /// The rows: the most systems any part has.
    int systems = 0;

    [[nodiscard]] static ScoreLayout of(const Melody& melody);
    /// The top of the last staff of the last row; 0 when there is no row.
    [[nodiscard]] int lastStaffTop(int pixelsPerStaff) const {
        return systems * stavesPerSystem * pixelsPerStaff;
    }
};
