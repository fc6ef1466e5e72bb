/*
 * Edits one existing part in place: the boxes are filled from the part, and OK runs the checks in
 * turn, returning nullopt at the first that fails so that the dialog stays open. The part is
 * written only after the last check, so a refused or cancelled dialog leaves it untouched.
 */
#include "dialogs/PartAttributesDialog.h"

#include "model/Melody.h"
#include "platform/DialogControls.h"

#include <string>

PartAttributesDialog::PartAttributesDialog(Melody& melody, MessageHost& messages, int index)
    : PartDialog(melody, messages), m_index(index < 0 ? 0 : index) {}

void PartAttributesDialog::initialize(DialogControls& controls) {
    showPart(controls);
}

std::optional<int> PartAttributesDialog::accept(DialogControls& controls) {
    Part& part = melody().parts().at(m_index);
    const std::int16_t staves = multiplicity(controls);
    // The staves already there are grouped into systems of the old multiplicity.
    if (staves != part.multiplicity() && !part.staves().isEmpty()) {
        refuse(MultiplicityFixed);
        showPart(controls);
        return std::nullopt;
    }
    if (!acceptsMultiplicity(staves))
        return std::nullopt;
    const auto partName = name(controls);
    if (!partName)
        return std::nullopt;
    // Comparing with the part's own name first lets an unchanged name through even when another
    // part already shares it.
    if (*partName != part.name() && refusesTakenName(*partName, m_index))
        return std::nullopt;
    part.setNameAndMultiplicity(*partName, staves);
    return Accepted;
}

void PartAttributesDialog::showPart(DialogControls& controls) const {
    const Part& part = melody().parts().at(m_index);
    controls.setText(NameBox, part.name());
    controls.setText(MultiplicityBox, std::to_string(part.multiplicity()));
}
