#pragma once

#include "platform/qt/QtDialogForm.h"

#include <QFont>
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

/// A button face or picture of the artwork, each pixel drawn as `scale` x `scale` so that the
/// small black-and-white images stay sharp; an empty pixmap for an unknown name.
[[nodiscard]] QPixmap picture(std::string_view name, int scale);

/// The scale of button faces and pictures on today's screens.
inline constexpr int PictureScale = 2;

} // namespace formParts
