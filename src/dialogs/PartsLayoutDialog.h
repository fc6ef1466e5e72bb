#pragma once

#include "platform/Dialog.h"

class Host;
class Melody;

/// Layout > Parts...: the melody's parts in a list, with Attributes..., New... and Remove.
/// Every change goes into the melody at once and sets `modified`; OK only closes. At most 16
/// parts, never fewer than one, and the displayed part stays.
class PartsLayoutDialog final : public Dialog {
  public:
    static constexpr std::string_view Caption = "Parts Layout";
    static constexpr std::string_view AttributesLabel = "Attributes...";
    static constexpr std::string_view NewLabel = "New...";
    static constexpr std::string_view RemoveLabel = "Remove";
    static constexpr std::string_view TooManyParts = "Maximum parts allowed is 16";
    static constexpr std::string_view NothingSelected = "No part is currently selected";
    static constexpr std::string_view LastPart = "Cannot remove the last part";
    static constexpr std::string_view DisplayedPart = "Cannot remove the part being displayed";
    static constexpr std::string_view NotEmpty = "Part is not empty. Remove anyway?";
    static constexpr std::string_view AttributesUnavailable = "Unable to attribute";
    static constexpr std::string_view NewUnavailable = "Unable to new";
    static constexpr int OkButton = 1;
    static constexpr int AttributesButton = 100;
    static constexpr int NewButton = 101;
    static constexpr int RemoveButton = 102;
    static constexpr int PartList = 103;
    static constexpr int Closed = 1;

    /// The New Part and Part Attributes dialogs run through the host.
    PartsLayoutDialog(Melody& melody, Host& host);

    [[nodiscard]] std::string_view resourceName() const override { return "D_LAYOUTPARTS"; }
    /// Lists the parts, none selected.
    void initialize(DialogControls& controls) override;
    /// The Escape key does nothing: there is no Cancel.
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    [[nodiscard]] int closedByUser() override { return Closed; }

  private:
    void fillList(DialogControls& controls) const;
    void editAttributes(DialogControls& controls);
    void addPart(DialogControls& controls);
    void removePart(DialogControls& controls);

    Melody& m_melody;
    Host& m_host;
};
