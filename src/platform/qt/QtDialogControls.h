#pragma once

#include "platform/DialogControls.h"

#include <QApplication>

#include <functional>
#include <map>

class QWidget;

/// DialogControls over the widgets of a QtDialogForm. Setting a control never notifies the
/// dialog: Qt's signals are blocked while the logic changes it.
///
/// An edit box takes only the characters that Latin-1 has, which is what the editor's files
/// keep, one byte each: anything else that is typed or pasted is refused with `refuse`, by
/// default the system's beep, and the box stays as it was.
class QtDialogControls final : public DialogControls {
  public:
    explicit QtDialogControls(std::map<int, QWidget*> controls,
                              const std::function<void()>& refuse = QApplication::beep);

    void setText(int id, std::string_view text) override;
    [[nodiscard]] std::string text(int id) const override;
    void limitText(int id, std::size_t length) override;
    void addString(int id, std::string_view text) override;
    void deleteString(int id, int index) override;
    void clearList(int id) override;
    void setSelection(int id, int index) override;
    [[nodiscard]] int selection(int id) const override;
    void setChecked(int id, bool checked) override;
    [[nodiscard]] bool isChecked(int id) const override;
    void setScrollRange(int id, int minimum, int maximum) override;
    void setScrollSteps(int id, int line, int page) override;
    void setScrollPosition(int id, int position) override;
    [[nodiscard]] int scrollPosition(int id) const override;
    void setEnabled(int id, Enabled enabled) override;

  private:
    template <typename Widget> [[nodiscard]] Widget* control(int id) const;

    std::map<int, QWidget*> m_controls;
};
