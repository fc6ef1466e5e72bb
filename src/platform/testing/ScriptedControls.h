#pragma once

#include "platform/DialogControls.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// Dialog controls kept in memory, for running a dialog's logic without a window. Every id
/// can serve as any kind of control; a control comes into being when it is first set.
/// Where the two can differ they behave as Qt's widgets do, which the same cases check.
class ScriptedControls final : public DialogControls {
  public:
    void setText(int id, std::string_view text) override;
    [[nodiscard]] std::string text(int id) const override;
    void limitText(int id, std::size_t length) override;
    /// The limit set by limitText, or none.
    [[nodiscard]] std::optional<std::size_t> textLimit(int id) const;

    void addString(int id, std::string_view text) override;
    void deleteString(int id, int index) override;
    void clearList(int id) override;
    void setSelection(int id, int index) override;
    [[nodiscard]] int selection(int id) const override;
    [[nodiscard]] std::vector<std::string> entries(int id) const;

    void setChecked(int id, bool checked) override;
    [[nodiscard]] bool isChecked(int id) const override;

    void setScrollRange(int id, int minimum, int maximum) override;
    void setScrollSteps(int id, int line, int page) override;
    void setScrollPosition(int id, int position) override;
    [[nodiscard]] int scrollPosition(int id) const override;

    void setEnabled(int id, Enabled enabled) override;
    /// Controls are enabled until disabled.
    [[nodiscard]] bool isEnabled(int id) const;

  private:
    struct Control {
        std::string text;
        std::optional<std::size_t> textLimit;
        std::vector<std::string> entries;
        int selection = -1;
        bool checked = false;
        int scrollMinimum = 0;
        // A new scroll bar's range, as Qt gives one.
        int scrollMaximum = 99;
        int scrollPosition = 0;
        bool enabled = true;
    };

    [[nodiscard]] const Control* find(int id) const;

    std::map<int, Control> m_controls;
};
