/*
 * Plays the user against a Dialog: an input first changes the in-memory controls, then notify
 * reports it through Dialog::command and stores the answer in m_result. Once m_result holds a
 * value the dialog counts as closed and accepts turns further input away. Typing sends no
 * notification, so the dialog meets the new text when it next reads the control.
 */
#include "platform/testing/ScriptedDialog.h"

ScriptedDialog::ScriptedDialog(Dialog& dialog, const std::map<int, std::string>& formTexts)
    : m_dialog(dialog) {
    for (const auto& [id, text] : formTexts)
        m_controls.setText(id, text);
    m_dialog.initialize(m_controls);
}

void ScriptedDialog::type(int id, std::string_view text) {
    if (accepts(id))
        m_controls.setText(id, text);
}

void ScriptedDialog::click(int id) {
    if (!accepts(id))
        return;
    m_controls.setChecked(id, true);
    notify(id, Notification::Clicked);
}

void ScriptedDialog::select(int id, int index) {
    if (!accepts(id))
        return;
    m_controls.setSelection(id, index);
    notify(id, Notification::SelectionChanged);
}

void ScriptedDialog::doubleClick(int id, int index) {
    if (!accepts(id))
        return;
    m_controls.setSelection(id, index);
    notify(id, Notification::SelectionChanged);
    notify(id, Notification::DoubleClicked);
}

void ScriptedDialog::scroll(int id, int position) {
    if (!accepts(id))
        return;
    m_controls.setScrollPosition(id, position);
    notify(id, Notification::Scrolled);
    notify(id, Notification::ScrollEnded);
}

void ScriptedDialog::closeByUser() {
    if (isOpen())
        m_result = m_dialog.closedByUser();
}

void ScriptedDialog::refresh() {
    if (isOpen())
        m_dialog.initialize(m_controls);
}

bool ScriptedDialog::accepts(int id) const {
    return isOpen() && m_controls.isEnabled(id);
}

void ScriptedDialog::notify(int id, Notification notification) {
    // Checked again because doubleClick sends two notifications: if SelectionChanged closes the
    // dialog, DoubleClicked must not reach it or replace the result.
    if (!isOpen())
        return;
    m_result = m_dialog.command(m_controls, id, notification);
}
