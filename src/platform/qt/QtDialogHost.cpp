/*
 * Turns a Dialog into a Qt window by means of the factory registered under its resource name.
 * Modal and modeless showing both go through build, then hand the form to a QtDialogRun, which
 * carries events to the dialog. A modal run lives on the stack for the length of exec; a modeless
 * one lives on the heap, and the returned wrapper disposes of it.
 */
#include "platform/qt/QtDialogHost.h"

#include "platform/ModelessWindow.h"
#include "platform/qt/QtDialogRun.h"
#include "platform/qt/QtWindowHost.h"

#include <QDialog>

namespace {

class QtModelessWindow final : public ModelessWindow {
  public:
    QtModelessWindow(Dialog& dialog, const QtDialogForm& form)
        : m_run(new QtDialogRun(dialog, form)) {
        m_run->show();
    }

    // The window may be deleted from inside one of its own notifications (a palette that
    // the user closes), so it goes when control is back in the event loop.
    ~QtModelessWindow() override {
        // Detaching first cuts the run off from the Dialog, which may be gone by the time the
        // deferred deletion happens.
        m_run->detach();
        m_run->deleteLater();
    }

    void activate() override { m_run->activate(); }
    void refresh() override { m_run->refresh(); }
    [[nodiscard]] bool isOpen() const override { return m_run->isOpen(); }

  private:
    QtDialogRun* m_run;
};

} // namespace

QtDialogHost::QtDialogHost(const QtWindowHost& windows) : m_windows(windows) {}

void QtDialogHost::registerDialog(std::string resourceName, Factory factory) {
    m_factories.insert_or_assign(std::move(resourceName), std::move(factory));
}

// No value means that the dialog could not be shown, as distinct from any result it ends with.
std::optional<int> QtDialogHost::runModal(Dialog& dialog, std::optional<Window> owner) {
    const auto form = build(dialog, owner);
    if (!form)
        return std::nullopt;
    QtDialogRun run(dialog, *form);
    return run.exec();
}

std::unique_ptr<ModelessWindow> QtDialogHost::showModeless(Dialog& dialog, Window owner) {
    const auto form = build(dialog, owner);
    if (!form)
        return nullptr;
    return std::make_unique<QtModelessWindow>(dialog, *form);
}

std::optional<QtDialogForm> QtDialogHost::build(const Dialog& dialog,
                                                std::optional<Window> owner) const {
    const auto factory = m_factories.find(dialog.resourceName());
    if (factory == m_factories.end())
        return std::nullopt;
    QtDialogForm form = factory->second(owner ? m_windows.widget(*owner) : nullptr);
    if (form.window == nullptr)
        return std::nullopt;
    return form;
}
