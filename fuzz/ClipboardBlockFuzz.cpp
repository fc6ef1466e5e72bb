/*
 * Feeds the fuzzer's bytes to BlockSelection::Paste as clipboard data, twice in a row on one
 * melody, and aborts if a staff's point or continuous symbols end up out of order. The first two
 * bytes also choose the number of staves and the paste position.
 */
#include "model/Melody.h"
#include "model/Staff.h"
#include "platform/testing/ScriptedHost.h"
#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"
#include "view/BlockSelection.h"

#include <cstdlib>

namespace {

// Equal keys pass: symbols may share a position.
template <typename T, typename Key> void requireSorted(const ObjectList<T>& list, Key key) {
    for (int i = 1; i < list.count(); ++i) {
        if (key(list.at(i - 1)) > key(list.at(i)))
            std::abort();
    }
}

} // namespace

// Any bytes on the clipboard under the block format: Paste either inserts a whole block
// or nothing, never crashes, and leaves every staff's lists sorted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Melody melody;
    melody.makeNew(496);
    Part& part = melody.parts().at(0);
    // From 1 to 4: a first byte of 6 gives 1 + 6 % 4 = 3, and so six staves below.
    const std::int16_t multiplicity = size > 0 ? static_cast<std::int16_t>(1 + data[0] % 4) : 1;
    part.setNameAndMultiplicity("FUZZ", multiplicity);
    for (int i = 0; i < multiplicity * 2; ++i)
        part.staves().insertAt(std::make_unique<Staff>(65 * (i + 1), 496), i);

    ScriptedHost host;
    host.clipboard().setData(blockClipboardFormat, {data, size});
    BlockSelection selection(melody, host);
    // Even values from 0 to 510, so some pastes start beyond the 496-pixel staves.
    const std::int16_t x = size > 1 ? static_cast<std::int16_t>(data[1] * 2) : 10;
    selection.Paste(multiplicity, x);
    selection.Paste(0, x);

    for (const Staff& staff : part.staves()) {
        requireSorted(staff.pointObjects(), [](const PointObject& s) { return s.x(); });
        requireSorted(staff.continuousObjects(),
                      [](const ContinuousObject& s) { return s.xStart(); });
    }
    return 0;
}
