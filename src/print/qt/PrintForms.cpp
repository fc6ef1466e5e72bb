/*
 * Builds the widgets of the two printing dialogs and offers them to the dialog host under their
 * resource names. Each factory makes a window with its layout and returns it with a table from
 * control ids to widgets, and that table is how code outside reaches the controls. No signals are
 * connected here, so behaviour has to come from whoever holds the form. Both windows are sized by
 * their layouts and cannot be resized by the user.
 */
#include "print/qt/PrintForms.h"

#include "platform/qt/QtDialogHost.h"
#include "print/AbortDialog.h"
#include "print/PrinterSetupDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Every control except the label is handed out by id. All of them are children of the window and
// go away with it.
QtDialogForm printerSetupForm(QWidget* parent) {
    auto* window = new QDialog(parent);
    window->setWindowTitle(QStringLiteral("Select Printer"));
    auto* printers = new QComboBox(window);
    printers->setMinimumContentsLength(32);
    auto* label = new QLabel(QStringLiteral("&Printer and port"), window);
    // The buddy makes the label's Alt+P shortcut move the focus to the printer list.
    label->setBuddy(printers);
    auto* ok = new QPushButton(QStringLiteral("OK"), window);
    ok->setDefault(true);
    auto* setup = new QPushButton(QStringLiteral("&Setup"), window);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), window);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(setup);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QGridLayout(window);
    layout->addWidget(label, 0, 0);
    layout->addWidget(printers, 1, 0, Qt::AlignTop);
    // The button column spans all three rows beside the label and the list. Row 2 is empty and
    // takes the spare height, which keeps the list directly under its label.
    layout->addLayout(buttons, 0, 1, 3, 1);
    layout->setRowStretch(2, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return QtDialogForm{window,
                        {{PrinterSetupDialog::PrinterList, printers},
                         {PrinterSetupDialog::OkButton, ok},
                         {PrinterSetupDialog::SetupButton, setup},
                         {PrinterSetupDialog::CancelButton, cancel}}};
}

QLabel* centred(const QString& text, QWidget* window) {
    auto* label = new QLabel(text, window);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The job disables its parent window while this dialog shows, and a disabled Qt window
// disables its child windows too; so the dialog is no child of its owner and only stays in
// front of it, with the Close item of its frame gone.
QtDialogForm abortForm(QWidget* owner) {
    // CustomizeWindowHint turns off the default frame buttons, so only the title bar asked for
    // here remains.
    auto* window = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowTitle(QStringLiteral("Print"));
    // Without an owner, or with one whose native window does not exist yet, the dialog simply
    // opens with no transient parent.
    if (owner != nullptr && owner->window()->windowHandle() != nullptr) {
        // Makes the window's handle, which the transient parent is set on.
        static_cast<void>(window->winId());
        window->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    auto* printing = centred(QStringLiteral("Printing"), window);
    // The three labels hold bare templates with %s still in them. Nothing here fills them in; they
    // are in the table so that their text can be set by id, while the fixed "Printing" label is
    // left out.
    auto* title = centred(QStringLiteral("%s"), window);
    auto* device = centred(QStringLiteral("on the %s Printer"), window);
    auto* port = centred(QStringLiteral("connected to %s"), window);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), window);
    cancel->setDefault(true);

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(printing);
    layout->addWidget(title);
    layout->addWidget(device);
    layout->addWidget(port);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    row->addStretch();
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return QtDialogForm{window,
                        {{AbortDialog::TitleText, title},
                         {AbortDialog::DeviceText, device},
                         {AbortDialog::PortText, port},
                         {AbortDialog::CancelButton, cancel}}};
}

} // namespace

// Stores the factories without calling them, so no widget is made until a form is asked for.
std::vector<NamedForm> printForms() {
    return {{"PRINTERSETUP", printerSetupForm}, {"AbortDialog", abortForm}};
}

void registerPrintForms(QtDialogHost& dialogs) {
    // The loop runs over a temporary vector that lives until the loop ends, so the factories can
    // be moved out of it.
    for (NamedForm& form : printForms())
        dialogs.registerDialog(std::string(form.resourceName), std::move(form.factory));
}
