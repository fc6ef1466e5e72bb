/*
 * Makes the pieces a dialog form is put together from. A form takes its window from dialog, enters
 * its widgets by id through control, gathers them in a layout and hands that to finish, which
 * installs it and adds the button row. Widgets made here have no parent until an installed layout
 * adopts them, so each has to be placed in one. The pictures and icons share one enlargement step.
 */
#include "dialogs/qt/FormParts.h"

#include "dialogs/qt/ArtworkImage.h"
#include "resources/Resources.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace formParts {

QString text(std::string_view latin1) {
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size()));
}

QDialog* dialog(QWidget* parent, std::string_view caption) {
    auto* window = new QDialog(parent);
    window->setWindowTitle(text(caption));
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    return window;
}

// The ids are fixed, so OK and Cancel are found under 1 and 2 in any form that uses this row. The
// roles let Qt order the buttons as the platform does.
QDialogButtonBox* okCancel(QtDialogForm& form, WithCancel cancel) {
    constexpr int OkButton = 1;
    constexpr int CancelButton = 2;
    auto* buttons = new QDialogButtonBox;
    auto* ok = control(form, OkButton, new QPushButton(QObject::tr("OK")));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    if (cancel == WithCancel::Yes)
        buttons->addButton(control(form, CancelButton, new QPushButton(QObject::tr("Cancel"))),
                           QDialogButtonBox::RejectRole);
    return buttons;
}

// The window must not have a layout yet, since a widget takes only one. A form with another
// arrangement installs its own layout and calls okCancel itself.
void finish(QtDialogForm& form, QLayout* content, WithCancel cancel) {
    auto* layout = new QVBoxLayout(form.window);
    layout->addLayout(content);
    layout->addWidget(okCancel(form, cancel));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* label(std::string_view caption, QWidget* control) {
    auto* label = new QLabel(text(caption));
    // An ampersand in the caption then gives a shortcut that moves the focus to the buddy.
    label->setBuddy(control);
    return label;
}

QListWidget* listBox(int rows, const QFont& font) {
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFont(font);
    // Each row gets 4 pixels beyond the font's height: 3 rows of a 16-pixel font in a 1-pixel
    // frame make 3 * 20 + 2 = 62.
    list->setFixedHeight(rows * (list->fontMetrics().height() + 4) + 2 * list->frameWidth());
    return list;
}

QLineEdit* numberBox() {
    auto* box = new QLineEdit;
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    box->setAlignment(Qt::AlignRight);
    return box;
}

namespace {

/// On an ordinary screen a face keeps its 1x pixels, enlarged; on a denser one it is the set
/// drawn for the whole enlargement, so that the faces are as smooth as the score beside them.
QImage enlargedArtwork(std::string_view name, int scale, double ratio) {
    // Scale 2 at ratio 1.5 asks for the artwork at 3 times its size.
    if (ratio > 1)
        return artworkImage(name, scale * ratio);
    QImage drawn = artworkImage(name, 1);
    if (drawn.isNull())
        return drawn;
    return drawn.scaled(drawn.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QPixmap picture(std::string_view name, int scale, double ratio) {
    QPixmap pixmap = QPixmap::fromImage(enlargedArtwork(name, scale, ratio));
    // An image 96 pixels wide at ratio 1.5 then takes up 64 units of the layout.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon pictureIcon(std::string_view name, int scale, std::string_view checkedName) {
    QIcon icon;
    // Added at ratio 1, so that Qt takes each by its size in screen pixels and marks the one
    // it hands out with the screen's ratio itself.
    for (int ratio = 1; ratio <= resources::LargestScale; ++ratio) {
        icon.addPixmap(QPixmap::fromImage(enlargedArtwork(name, scale, ratio)), QIcon::Normal,
                       QIcon::Off);
        // Without a pixmap for On, Qt shows the Off one while the button is checked.
        if (!checkedName.empty())
            icon.addPixmap(QPixmap::fromImage(enlargedArtwork(checkedName, scale, ratio)),
                           QIcon::Normal, QIcon::On);
    }
    return icon;
}

QSize pictureSize(std::string_view name, int scale) {
    const resources::Bitmap* bitmap = resources::bitmap(name);
    if (bitmap == nullptr)
        return {};
    return QSize(bitmap->width, bitmap->height) * scale;
}

} // namespace formParts
