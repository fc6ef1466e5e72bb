/*
 * Shows what is being printed and turns Cancel or a forced close into one flag shared with the
 * job. The job reads that flag through its abort procedure, so nothing here stops the spooler.
 */
#include "print/AbortDialog.h"

#include "platform/DialogControls.h"
#include "print/PrintStrings.h"

AbortDialog::AbortDialog(bool& userAbort, std::string_view title, std::string_view device,
                         std::string_view port)
    : m_userAbort(userAbort), m_title(title), m_device(device), m_port(port) {}

void AbortDialog::initialize(DialogControls& controls) {
    // Each control's own text is its format and is overwritten by the result.
    const auto fill = [&controls](int id, std::string_view value) {
        controls.setText(id, printStrings::filled(controls.text(id), {value}));
    };
    fill(TitleText, m_title);
    fill(DeviceText, m_device);
    fill(PortText, m_port);
}

std::optional<int> AbortDialog::command(DialogControls&, int id, Notification notification) {
    if (id == CancelButton && notification == Notification::Clicked)
        m_userAbort = true;
    return std::nullopt;
}

int AbortDialog::closedByUser() {
    m_userAbort = true;
    return CancelButton;
}
