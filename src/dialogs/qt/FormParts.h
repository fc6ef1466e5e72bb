#pragma once

#include "platform/qt/QtDialogForm.h"

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <string_view>

class QDialogButtonBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;

/// The pieces the dialog forms share, so that every dialog looks alike.
namespace formParts {

/// The editor's texts are Latin-1.
[[nodiscard]] QString text(std::string_view latin1);

/// A new dialog window with the caption, owned by `parent`, that keeps the size its layout
/// asks for.
[[nodiscard]] QDialog* dialog(QWidget* parent, std::string_view caption);

/// Lists the widget in the form under the id and hands it back.
template <class Widget> Widget* control(QtDialogForm& form, int id, Widget* widget) {
    form.controls[id] = widget;
    return widget;
}

/// The row of OK (1), the default button, and, unless `cancel` is No, Cancel (2).
enum class WithCancel { No, Yes };
[[nodiscard]] QDialogButtonBox* okCancel(QtDialogForm& form, WithCancel cancel);

/// Lays the window out: `content` above the row of OK and, unless `cancel` is No, Cancel.
void finish(QtDialogForm& form, QLayout* content, WithCancel cancel);

/// A label naming the control below or beside it.
[[nodiscard]] QLabel* label(std::string_view caption, QWidget* control);
/// A single-selection list box `rows` entries of the font high.
[[nodiscard]] QListWidget* listBox(int rows, const QFont& font = QFont());
/// A right-aligned box for a number of up to five digits.
[[nodiscard]] QLineEdit* numberBox();

/// A button face or picture of the artwork for a screen of `ratio` pixels to the program's
/// one: drawn from the artwork's set for that ratio, each of its pixels as `scale` x `scale`
/// so that the small images stay sharp, with the pixmap's device pixel ratio set, so that it
/// covers the 1x size times `scale` on any screen. At ratio 1 it is the 1x picture with each
/// pixel doubled or more. An empty pixmap for an unknown name.
[[nodiscard]] QPixmap picture(std::string_view name, int scale, double ratio);
/// The picture for every screen, with `checkedName`'s face (when given) for the button's
/// checked state: one pixmap for each set of the artwork, of which Qt shows the one for the
/// screen's pixel ratio, reducing the next larger one smoothly for a ratio between two.
[[nodiscard]] QIcon pictureIcon(std::string_view name, int scale,
                                std::string_view checkedName = {});
/// What `picture` covers on the screen; empty for an unknown name.
[[nodiscard]] QSize pictureSize(std::string_view name, int scale);

/// The scale of button faces and pictures on today's screens.
inline constexpr int PictureScale = 2;

} // namespace formParts
