#pragma once

#include "model/Melody.h"
#include "platform/testing/ScriptedHost.h"
#include "view/BlockSelection.h"
#include "view/StaffEditor.h"
#include "view/StaffHitTest.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// An open melody without parts, staff width `staffWidth`, the default page settings.
void openMelody(Melody& melody, std::int16_t staffWidth = 496);
/// The staff's symbols in list order, "Note@50 Clef@15 | Hairpin@100-300", the continuous
/// ones after the bar.
[[nodiscard]] std::string contents(const Staff& staff);
[[nodiscard]] std::vector<int> tops(const Part& part);

/// The lines of a call log that start with `name`.
[[nodiscard]] std::vector<std::string> callsNamed(const std::vector<std::string>& calls,
                                                  std::string_view name);

/// What the editing tests share: an open melody with the default page settings, the scripted
/// host, the block selection, the hit test and the editing operations on them.
struct Editing {
    Editing() { openMelody(melody); }

    /// The place under the score point, as the tools find it; the test fails when the point
    /// is on no staff.
    [[nodiscard]] StaffPoint on(int x, int y) const;
    /// The columns from x1 to x2 on the staff under y; the test fails when they leave it.
    [[nodiscard]] StaffSpan span(int x1, int x2, int y) const;

    [[nodiscard]] Part& part() { return melody.parts().at(melody.currentPart()); }
    [[nodiscard]] Staff& staff(int index) { return part().staves().at(index); }

    Melody melody;
    ScriptedHost host;
    BlockSelection selection{melody, host};
    StaffHitTest hits{melody};
    StaffEditor editor{melody, selection, host};
};
