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

    auto* parts = control(form, D::PartList, new QListWidget);
    parts->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for the 16 parts a melody may have, each name up to 10 characters.
    const QFontMetrics metrics = parts->fontMetrics();
    parts->setFixedSize(metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 32,
                        10 * (metrics.height() + 4));

    auto* buttons = new QVBoxLayout;
    for (const auto& [id, label] : {std::pair{D::AttributesButton, D::AttributesLabel},
                                    {D::NewButton, D::NewLabel},
                                    {D::RemoveButton, D::RemoveLabel}}) {
        auto* button = control(form, id, new QPushButton(text(label)));
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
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
    auto* multiplicity = control(form, D::MultiplicityBox, new QLineEdit);
    multiplicity->setMaximumWidth(
        multiplicity->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    multiplicity->setAlignment(Qt::AlignRight);

    auto* boxes = new QFormLayout;
    auto* nameLabel = new QLabel(text(D::NameLabel));
    nameLabel->setBuddy(name);
    auto* multiplicityLabel = new QLabel(text(D::MultiplicityLabel));
    multiplicityLabel->setBuddy(multiplicity);
    boxes->addRow(nameLabel, name);
    boxes->addRow(multiplicityLabel, multiplicity);

    auto* layout = new QVBoxLayout(form.window);
    layout->addLayout(boxes);
    layout->addWidget(okCancel(form, WithCancel::Yes));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return form;
}
