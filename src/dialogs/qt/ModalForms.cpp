/*
 * Builds the windows of five small modal dialogs and returns each with its controls listed by
 * dialog id. Each form creates its window first, then its controls, then the layouts that adopt
 * them. Four of them end in finish, while the about form installs its own layout to centre its
 * button. The lists and boxes are left empty and no radio button is chosen here.
 */
#include "dialogs/qt/ModalForms.h"

#include "dialogs/AboutDialog.h"
#include "dialogs/KeySignatureDialog.h"
#include "dialogs/PageLayoutDialog.h"
#include "dialogs/StaffWidthDialog.h"
#include "dialogs/qt/FormParts.h"
#include "view/TextDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace formParts;

QtDialogForm staffWidthForm(QWidget* parent) {
    QtDialogForm form{.window = dialog(parent, StaffWidthDialog::Caption)};
    auto* list = control(form, StaffWidthDialog::WidthList, listBox(3));
    auto* content = new QVBoxLayout;
    content->addWidget(label(StaffWidthDialog::Label, list));
    content->addWidget(list);
    finish(form, content, WithCancel::Yes);
    return form;
}

QtDialogForm pageLayoutForm(QWidget* parent) {
    using D = PageLayoutDialog;
    QtDialogForm form{.window = dialog(parent, D::Caption)};

    // The radio buttons become children of this group box through its layout, and Qt keeps buttons
    // with the same parent exclusive.
    auto* style = control(form, D::StyleFrame, new QGroupBox(text(D::StyleFrameTitle)));
    auto* styleLayout = new QVBoxLayout(style);
    styleLayout->addWidget(
        control(form, D::SinglePartButton, new QRadioButton(text(D::SinglePartLabel))));
    styleLayout->addWidget(control(form, D::ScoreButton, new QRadioButton(text(D::ScoreLabel))));

    auto* numbers = new QFormLayout;
    auto* pixels = control(form, D::PixelsPerStaffBox, numberBox());
    auto* width = control(form, D::ObjectWidthBox, numberBox());
    numbers->addRow(label(D::PixelsPerStaffLabel, pixels), pixels);
    numbers->addRow(label(D::ObjectWidthLabel, width), width);

    auto* left = new QVBoxLayout;
    left->addWidget(style);
    left->addLayout(numbers);
    // The stretch takes up the spare height, so the frame and number boxes stay at the top when
    // the parts list is taller.
    left->addStretch();

    auto* parts = control(form, D::PartList, listBox(6));
    // Room for ten wide letters, with 32 pixels over for the frame and a scroll bar.
    parts->setMinimumWidth(parts->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")) +
                           32);
    auto* right = new QVBoxLayout;
    right->addWidget(label(D::PartListLabel, parts));
    right->addWidget(parts);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addLayout(right);
    finish(form, columns, WithCancel::Yes);
    return form;
}

QtDialogForm keySignatureForm(QWidget* parent) {
    using D = KeySignatureDialog;
    QtDialogForm form{.window = dialog(parent, D::Caption)};

    // All fourteen buttons are children of the frame, so that Qt keeps one of them on.
    auto* frame = control(form, D::Frame, new QGroupBox);
    // Makes one column: a bold heading above buttons labelled from 1 up to MaxAccidentals. The
    // buttons get the frame as parent at once, while the heading gets it when the column is added
    // to the frame's layout.
    const auto column = [&](std::string_view heading, int firstButton) {
        auto* buttons = new QVBoxLayout;
        auto* title = new QLabel(text(heading));
        title->setStyleSheet(QStringLiteral("font-weight: bold"));
        buttons->addWidget(title);
        // Ids run on from firstButton: the button labelled 3 has the id firstButton + 2. The sharp
        // and flat ranges must therefore not overlap, or one button would replace another in the
        // form's controls.
        for (int n = 1; n <= D::MaxAccidentals; ++n)
            buttons->addWidget(
                control(form, firstButton + n - 1, new QRadioButton(QString::number(n), frame)));
        return buttons;
    };
    auto* divider = control(form, D::Divider, new QFrame);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);

    // This layout sits on the frame, not the window, so finish can still install the window's own
    // layout.
    auto* columns = new QHBoxLayout(frame);
    columns->addLayout(column(D::SharpHeading, D::FirstSharpButton));
    columns->addSpacing(8);
    columns->addWidget(divider);
    columns->addSpacing(8);
    columns->addLayout(column(D::FlatHeading, D::FirstFlatButton));

    auto* content = new QVBoxLayout;
    content->addWidget(frame);
    finish(form, content, WithCancel::Yes);
    return form;
}

QtDialogForm aboutForm(QWidget* parent) {
    QtDialogForm form{.window = dialog(parent, AboutDialog::Caption)};
    auto* picture = control(form, AboutDialog::PictureButton, new QToolButton);
    picture->setIcon(pictureIcon("1700", PictureScale));
    // The icon size has to use the same name and scale as the icon, as Qt would otherwise fit the
    // picture into the button's default icon size.
    picture->setIconSize(pictureSize("1700", PictureScale));
    picture->setAutoRaise(true);
    // The picture cannot take the keyboard focus, which leaves it to OK.
    picture->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(form.window);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    // finish does not hand back its button row, and centring needs it, so the row is made and
    // placed here.
    auto* buttons = okCancel(form, WithCancel::No);
    buttons->setCenterButtons(true);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return form;
}

QtDialogForm textForm(QWidget* parent) {
    QtDialogForm form{.window = dialog(parent, TextDialog::Caption)};
    auto* box = control(form, TextDialog::EditBox, new QLineEdit);
    // Wide enough to show 24 capital Ms; longer text scrolls inside the box.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('M'))));
    auto* content = new QVBoxLayout;
    content->addWidget(label(TextDialog::Label, box));
    content->addWidget(box);
    finish(form, content, WithCancel::Yes);
    return form;
}
