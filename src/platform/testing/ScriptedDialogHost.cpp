/*
 * Runs dialogs without a window, taking modal ones from a queue of fixed results and scripts. A
 * modal run lives inside runModal, while showModeless gives the caller a window that the host
 * follows by plain pointer. Window and host point at each other, so whichever is destroyed first
 * removes itself from the other.
 */
#include "platform/testing/ScriptedDialogHost.h"

#include "platform/ModelessWindow.h"
#include "platform/testing/CallLog.h"

#include <algorithm>
#include <utility>

class ScriptedDialogHost::Modeless final : public ModelessWindow {
  public:
    Modeless(ScriptedDialogHost& host, Dialog& dialog)
        : m_host(&host), m_dialog(dialog, host.formTexts(dialog)) {}

    ~Modeless() override {
        // Null once the host is gone, when there is no log or list left to update.
        if (m_host == nullptr)
            return;
        m_host->m_log.add(callLine("destroy", m_dialog.resourceName()));
        m_host->forget(*this);
    }

    void activate() override {
        if (m_host)
            m_host->m_log.add(callLine("activate", m_dialog.resourceName()));
    }

    [[nodiscard]] bool isOpen() const override { return m_dialog.isOpen(); }
    void refresh() override { m_dialog.refresh(); }

    ScriptedDialog& dialog() { return m_dialog; }
    void detach() { m_host = nullptr; }

  private:
    ScriptedDialogHost* m_host;
    ScriptedDialog m_dialog;
};

ScriptedDialogHost::~ScriptedDialogHost() {
    // The callers own these windows and may keep them longer than the host.
    for (Modeless* window : m_modeless)
        window->detach();
}

void ScriptedDialogHost::setFormTexts(std::string resourceName, std::map<int, std::string> texts) {
    m_formTexts.insert_or_assign(std::move(resourceName), std::move(texts));
}

ScriptedDialog* ScriptedDialogHost::modeless(std::string_view resourceName) {
    for (Modeless* window : m_modeless) {
        // A closed window stays listed until it is destroyed, so it is passed over in favour of an
        // open one with the same name.
        if (window->isOpen() && window->dialog().resourceName() == resourceName)
            return &window->dialog();
    }
    return nullptr;
}

std::optional<int> ScriptedDialogHost::runModal(Dialog& dialog, std::optional<Window>) {
    std::string line = callLine("runModal", dialog.resourceName());
    if (m_dialogs.empty()) {
        m_log.add(line + " (unscripted)");
        ScriptedDialog run(dialog, formTexts(dialog));
        run.closeByUser();
        return run.result();
    }
    auto next = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    m_log.add(std::move(line));
    // get_if tests which kind of entry this is, not whether the result has a value: a queued
    // nullopt is returned here too.
    if (auto* result = std::get_if<std::optional<int>>(&next))
        return *result;
    // Taken off the queue before it runs, so that dialogs it opens get the next entries.
    ScriptedDialog run(dialog, formTexts(dialog));
    std::get<DialogScript>(next)(run);
    // Does nothing if the script has already closed the dialog, so that result is kept.
    run.closeByUser();
    return run.result();
}

std::unique_ptr<ModelessWindow> ScriptedDialogHost::showModeless(Dialog& dialog, Window) {
    // Reading the flag also clears it, so one request fails one window.
    if (std::exchange(m_failNextModeless, false)) {
        m_log.add(callLine("showModeless", dialog.resourceName()) + " (fails)");
        return nullptr;
    }
    m_log.add(callLine("showModeless", dialog.resourceName()));
    auto window = std::make_unique<Modeless>(*this, dialog);
    m_modeless.push_back(window.get());
    return window;
}

const std::map<int, std::string>& ScriptedDialogHost::formTexts(const Dialog& dialog) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::map<int, std::string> none;
    const auto found = m_formTexts.find(dialog.resourceName());
    return found == m_formTexts.end() ? none : found->second;
}

void ScriptedDialogHost::forget(const Modeless& window) {
    std::erase(m_modeless, &window);
}
