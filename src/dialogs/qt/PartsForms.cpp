/*
 * Builds the parts list window and the window for one part's name and multiplicity. The first
 * installs its own layout, because its OK button stands in a column beside the list, while the
 * second leaves the button row to finish. Both return the window with its controls entered by
 * dialog id.
 */
#include "dialogs/qt/PartsForms.h"

#include "dialogs/PartDialog.h"
#include "dialogs/PartsLayoutDialog.h"
#include "dialogs/qt/FormParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace formParts;

QtDialogForm partsLayoutForm(QWidget* parent) {
    using D = PartsLayoutDialog;
    QtDialogForm form{.window = dialog(parent, D::Caption)};

    auto* parts = control(form, D::PartList, listBox(10));
    parts->setFixedWidth(parts->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 32);

    auto* buttons = new QVBoxLayout;
    // The first entry spells out std::pair and so fixes the type the other two are converted to.
    // Inside the loop, label is the caption and hides the function of that name.
    for (const auto& [id, label] : {std::pair{D::AttributesButton, D::AttributesLabel},
                                    {D::NewButton, D::NewLabel},
                                    {D::RemoveButton, D::RemoveLabel}}) {
        auto* button = control(form, id, new QPushButton(text(label)));
        // Enter keeps pressing OK, even while one of these buttons has the focus.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    // The stretch pushes OK to the bottom of the column, apart from the other buttons.
    buttons->addStretch();
    buttons->addWidget(okCancel(form, WithCancel::No));

    auto* layout = new QHBoxLayout(form.window);
    layout->addWidget(parts);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return form;
}

QtDialogForm newPartForm(QWidget* parent) {
    using D = PartDialog;
    QtDialogForm form{.window = dialog(parent, D::Caption)};
    auto* name = control(form, D::NameBox, new QLineEdit);
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMM")));
    auto* multiplicity = control(form, D::MultiplicityBox, numberBox());
    auto* boxes = new QFormLayout;
    boxes->addRow(label(D::NameLabel, name), name);
    boxes->addRow(label(D::MultiplicityLabel, multiplicity), multiplicity);
    finish(form, boxes, WithCancel::Yes);
    return form;
}
