#include "dialogs/qt/FormParts.h"

#include "resources/Resources.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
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

void finish(QtDialogForm& form, QLayout* content, WithCancel cancel) {
    auto* layout = new QVBoxLayout(form.window);
    layout->addLayout(content);
    layout->addWidget(okCancel(form, cancel));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* label(std::string_view caption, QWidget* control) {
    auto* label = new QLabel(text(caption));
    label->setBuddy(control);
    return label;
}

QListWidget* listBox(int rows, const QFont& font) {
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFont(font);
    list->setFixedHeight(rows * (list->fontMetrics().height() + 4) + 2 * list->frameWidth());
    return list;
}

QLineEdit* numberBox() {
    auto* box = new QLineEdit;
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QPixmap picture(std::string_view name, int scale) {
    const resources::Bitmap* bitmap = resources::bitmap(name);
    if (bitmap == nullptr)
        return {};
    QImage image(bitmap->width * scale, bitmap->height * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto pixel =
                std::size_t(y / scale) * std::size_t(bitmap->width) + std::size_t(x / scale);
            image.setPixel(x, y, bitmap->pixels[pixel] != 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace formParts
