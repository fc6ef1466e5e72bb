#pragma once

#include "platform/Dialog.h"

#include <string>
#include <string_view>

/// The "Print" dialog shown while a job spools: what is printed on which printer and port,
/// and a Cancel button that only tells the job to stop. The statics' texts in the dialog's
/// resource are the formats that the three strings fill.
class AbortDialog final : public Dialog {
  public:
    static constexpr int TitleText = 101;
    static constexpr int DeviceText = 102;
    static constexpr int PortText = 103;
    static constexpr int CancelButton = 2;

    /// Cancel sets `userAbort`, which must outlive the dialog.
    AbortDialog(bool& userAbort, std::string_view title, std::string_view device,
                std::string_view port);

    [[nodiscard]] std::string_view resourceName() const override { return "AbortDialog"; }
    void initialize(DialogControls& controls) override;
    /// Never closes the dialog: the job destroys it when it ends.
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    /// Its Close item is grayed; should a window system close it anyway, that is Cancel.
    [[nodiscard]] int closedByUser() override;

  private:
    bool& m_userAbort;
    std::string m_title;
    std::string m_device;
    std::string m_port;
};
