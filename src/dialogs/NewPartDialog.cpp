/*
 * Presets the boxes for a new part and, on acceptance, reads them back through the helpers
 * inherited from PartDialog. The part is built and appended only after the last check, so a
 * refusal leaves the melody as it was and the dialog open.
 */
#include "dialogs/NewPartDialog.h"

#include "model/Melody.h"
#include "platform/DialogControls.h"

#include <memory>

NewPartDialog::NewPartDialog(Melody& melody, MessageHost& messages)
    : PartDialog(melody, messages) {}

void NewPartDialog::initialize(DialogControls& controls) {
    controls.limitText(NameBox, NameBoxLength);
    controls.setText(NameBox, "");
    controls.setText(MultiplicityBox, "1");
}

std::optional<int> NewPartDialog::accept(DialogControls& controls) {
    const std::int16_t staves = multiplicity(controls);
    if (!acceptsMultiplicity(staves))
        return std::nullopt;
    const auto partName = name(controls);
    // The test for a missing name comes first because *partName needs a value.
    if (!partName || refusesTakenName(*partName, -1))
        return std::nullopt;
    melody().parts().append(std::make_unique<Part>(*partName, staves));
    return Accepted;
}
