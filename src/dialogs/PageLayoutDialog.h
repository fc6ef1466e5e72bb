#pragma once

#include "platform/Dialog.h"

class Melody;
class MessageHost;

/// Layout > Page...: the page style, the displayed part, pixels per staff and the object
/// width. OK stores field by field, in this order: the page style, the displayed part
/// (unless no part is selected), pixels per staff and the object width; a number that is
/// refused beeps, says why, goes back to its old value in the box and keeps the dialog open,
/// while the fields before it, and the object width after refused pixels, stay stored.
/// Closes with 1 for OK and 0 for Cancel.
class PageLayoutDialog final : public Dialog {
  public:
    static constexpr std::string_view Caption = "Page Layout";
    static constexpr std::string_view StyleFrameTitle = "Page Style";
    static constexpr std::string_view SinglePartLabel = "Single part";
    static constexpr std::string_view ScoreLabel = "Score";
    static constexpr std::string_view PartListLabel = "Displayed part";
    static constexpr std::string_view PixelsPerStaffLabel = "Pixels per staff";
    static constexpr std::string_view ObjectWidthLabel = "Object width";
    static constexpr std::string_view PixelsPerStaffRefused =
        "Must have at least 40 pixels per staff";
    static constexpr std::string_view ObjectWidthRefused = "Object width must be at least 1";

    static constexpr int OkButton = 1;
    static constexpr int CancelButton = 2;
    static constexpr int SinglePartButton = 101;
    static constexpr int ScoreButton = 102;
    static constexpr int PartList = 103;
    static constexpr int PixelsPerStaffBox = 104;
    static constexpr int ObjectWidthBox = 105;
    static constexpr int StyleFrame = 106;
    static constexpr int Accepted = 1;
    static constexpr int Cancelled = 0;

    PageLayoutDialog(Melody& melody, MessageHost& messages);

    [[nodiscard]] std::string_view resourceName() const override { return "D_LAYOUTPAGE"; }
    /// The list stays enabled whatever the page style.
    void initialize(DialogControls& controls) override;
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    [[nodiscard]] int closedByUser() override { return Cancelled; }

  private:
    void choosePageStyle(DialogControls& controls, int button);
    [[nodiscard]] std::optional<int> accept(DialogControls& controls);

    Melody& m_melody;
    MessageHost& m_messages;
};
