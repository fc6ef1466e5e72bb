#include "dialogs/qt/PaletteForms.h"

#include "dialogs/NotesPalette.h"
#include "dialogs/qt/FormParts.h"
#include "dialogs/qt/PalettePlacement.h"
#include "symbols/SymbolTools.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <string_view>
#include <utility>

using namespace formParts;

namespace {

/// Two buttons a row, or more where the screen is too low for the palette's rows.
constexpr int UsualColumns = 2;

int buttonCount(PaletteKind kind) {
    const SymbolTools& tools = SymbolTools::instance();
    switch (kind) {
    case PaletteKind::Notes:
        return NotesPalette::NoteButtons;
    case PaletteKind::Clefs:
        return int(tools.clefs().size());
    case PaletteKind::Beats:
        return int(tools.beats().size());
    case PaletteKind::Bars:
        return int(tools.bars().size());
    case PaletteKind::Dynamics:
        return int(tools.dynamics().size());
    }
    return 0;
}

QToolButton* faceButton(int id) {
    auto* button = new QToolButton;
    button->setIcon(
        pictureIcon(std::to_string(id + 1000), PictureScale, std::to_string(id + 3000)));
    button->setIconSize(QSize(32 * PictureScale, 20 * PictureScale));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

/// Buttons first, first + 1, ... `columns` to a row.
QGridLayout* buttonGrid(QtDialogForm& form, int first, int count, int columns) {
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int i = 0; i < count; ++i)
        grid->addWidget(control(form, first + i, faceButton(first + i)), i / columns, i % columns);
    return grid;
}

/// How wide the palette must be for the window system's title bar to show its caption
/// whole: the caption in a bold face of the application's font, and room for the icon and
/// the buttons that title bars put beside it, each about as wide as the bar is high. The
/// window system draws its bar in screen pixels, which a screen scale above 1 makes fewer
/// than the window's own; measured in the window's, the room is then more than enough.
int captionWidth(std::string_view caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    constexpr int titleBarBoxes = 4;
    return QFontMetrics(font).horizontalAdvance(text(caption)) + titleBarBoxes * PaletteTitleBar;
}

QtDialogForm buildPalette(PaletteKind kind, QWidget* parent, int columns) {
    const PaletteDescription description = describe(kind);
    QtDialogForm form{.window = dialog(parent, description.caption)};
    form.window->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* title = new QLabel(text(description.title));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 0.9);
    title->setFont(font);
    title->setMinimumWidth(captionWidth(description.caption));

    auto* layout = new QVBoxLayout(form.window);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(title);
    layout->addLayout(buttonGrid(form, description.firstButton, buttonCount(kind), columns));
    if (kind == PaletteKind::Notes) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->addWidget(line);
        layout->addLayout(buttonGrid(form, NotesPalette::FlatButton,
                                     NotesPalette::SharpButton - NotesPalette::FlatButton + 1,
                                     columns));
        auto* cancel = control(form, NotesPalette::CancelButton,
                               new QPushButton(text(NotesPalette::CancelLabel)));
        // The Enter key must not press it.
        cancel->setAutoDefault(false);
        layout->addWidget(cancel);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return form;
}

} // namespace

QSize paletteSize(PaletteKind kind, int columns) {
    static std::map<std::pair<PaletteKind, int>, QSize> sizes;
    const auto key = std::pair(kind, columns);
    auto found = sizes.find(key);
    if (found == sizes.end()) {
        const std::unique_ptr<QDialog> window(buildPalette(kind, nullptr, columns).window);
        found = sizes.emplace(key, window->sizeHint()).first;
    }
    return found->second;
}

int paletteColumns(PaletteKind kind, int screenHeight) {
    int columns = UsualColumns;
    while (columns < buttonCount(kind) &&
           paletteSize(kind, columns).height() + PaletteTitleBar > screenHeight)
        ++columns;
    return columns;
}

QtDialogForm paletteForm(PaletteKind kind, QWidget* parent) {
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    const auto columns = [&](PaletteKind each) {
        return available.isEmpty() ? UsualColumns : paletteColumns(each, available.height());
    };
    QtDialogForm form = buildPalette(kind, parent, columns(kind));
    if (parent != nullptr && !available.isEmpty())
        form.window->move(palettePosition(
            kind, [&](PaletteKind each) { return paletteSize(each, columns(each)); },
            QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()), available));
    return form;
}
