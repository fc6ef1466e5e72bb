#pragma once

#include "dialogs/PartDialog.h"

/// Parts Layout's Attributes...: a new name and staff multiplicity for one part. OK checks,
/// in this order: an unchanged multiplicity for a part that has staves (else both boxes go
/// back to the part's values), a multiplicity of 1 to 4, a name that is not empty (an empty
/// one is ignored without a word), a name that no other part has (the part's own name is
/// always accepted); then changes the part.
class PartAttributesDialog final : public PartDialog {
  public:
    static constexpr std::string_view MultiplicityFixed =
        "Unable to change an existing part multiplicity";

    /// The part at `index`; -1, nothing selected in the Parts Layout list, is the first part.
    PartAttributesDialog(Melody& melody, MessageHost& messages, int index);

    /// The part's name, with no length limit of the box's own, and its multiplicity.
    void initialize(DialogControls& controls) override;

    [[nodiscard]] int index() const { return m_index; }

  private:
    [[nodiscard]] std::optional<int> accept(DialogControls& controls) override;
    void showPart(DialogControls& controls) const;

    int m_index;
};
