#pragma once

#include "dialogs/PartDialog.h"

/// Parts Layout's New...: a name and a staff multiplicity for a part appended to the melody.
/// OK checks, in this order: a multiplicity of 1 to 4, a name that is not empty (an empty
/// one is ignored without a word), a name that no part has; then appends the part.
class NewPartDialog final : public PartDialog {
  public:
    NewPartDialog(Melody& melody, MessageHost& messages);

    /// An empty name box of 10 characters; multiplicity 1.
    void initialize(DialogControls& controls) override;

  private:
    [[nodiscard]] std::optional<int> accept(DialogControls& controls) override;
};
