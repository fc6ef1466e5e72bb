#include "dialogs/qt/PaletteForms.h"

#include "dialogs/NotesPalette.h"
#include "dialogs/qt/FormParts.h"
#include "symbols/SymbolTools.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace formParts;

namespace {

constexpr int Columns = 2;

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

/// The palettes stand in two columns at the right of the main window, clear of the staves
/// on its left: Notes with Dynamics below it, and beside them Clefs, Bars and Beats.
struct Place {
    int column; // 0 is the left one
    std::vector<PaletteKind> above;
};

Place placeOf(PaletteKind kind) {
    switch (kind) {
    case PaletteKind::Notes:
        return {0, {}};
    case PaletteKind::Dynamics:
        return {0, {PaletteKind::Notes}};
    case PaletteKind::Clefs:
        return {1, {}};
    case PaletteKind::Bars:
        return {1, {PaletteKind::Clefs}};
    case PaletteKind::Beats:
        return {1, {PaletteKind::Clefs, PaletteKind::Bars}};
    }
    return {0, {}};
}

/// Room between palettes, and for each one's title bar, which the window system adds.
constexpr int Gap = 8;
constexpr int TitleBar = 28;
/// From the main window's top right corner: below its menu, tool box and status bar, and
/// clear of the edit window's vertical scroll bar.
constexpr int TopOffset = 84;
constexpr int RightMargin = 28;

QToolButton* faceButton(int id) {
    auto* button = new QToolButton;
    button->setIcon(
        pictureIcon(std::to_string(id + 1000), PictureScale, std::to_string(id + 3000)));
    button->setIconSize(QSize(32 * PictureScale, 20 * PictureScale));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

/// Buttons first, first + 1, ... two to a row.
QGridLayout* buttonGrid(QtDialogForm& form, int first, int count) {
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int i = 0; i < count; ++i)
        grid->addWidget(control(form, first + i, faceButton(first + i)), i / Columns, i % Columns);
    return grid;
}

QtDialogForm buildPalette(PaletteKind kind, QWidget* parent) {
    const PaletteDescription description = describe(kind);
    QtDialogForm form{.window = dialog(parent, description.caption)};
    form.window->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* title = new QLabel(text(description.title));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 0.9);
    title->setFont(font);

    auto* layout = new QVBoxLayout(form.window);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(title);
    layout->addLayout(buttonGrid(form, description.firstButton, buttonCount(kind)));
    if (kind == PaletteKind::Notes) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->addWidget(line);
        layout->addLayout(buttonGrid(form, NotesPalette::FlatButton,
                                     NotesPalette::SharpButton - NotesPalette::FlatButton + 1));
        auto* cancel = control(form, NotesPalette::CancelButton,
                               new QPushButton(text(NotesPalette::CancelLabel)));
        // The Enter key must not press it.
        cancel->setAutoDefault(false);
        layout->addWidget(cancel);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return form;
}

/// What each palette's window measures, without its frame; measured once.
QSize paletteSize(PaletteKind kind) {
    static const std::array<QSize, AllPaletteKinds.size()> sizes = [] {
        std::array<QSize, AllPaletteKinds.size()> measured;
        for (std::size_t i = 0; i < AllPaletteKinds.size(); ++i) {
            const std::unique_ptr<QDialog> window(buildPalette(AllPaletteKinds[i], nullptr).window);
            measured[i] = window->sizeHint();
        }
        return measured;
    }();
    const auto found = std::find(AllPaletteKinds.begin(), AllPaletteKinds.end(), kind);
    return sizes[std::size_t(found - AllPaletteKinds.begin())];
}

void placeBeside(QDialog& window, PaletteKind kind, const QWidget& parent) {
    const QRect area(parent.mapToGlobal(QPoint(0, 0)), parent.size());
    const int columnWidth = paletteSize(PaletteKind::Notes).width() + Gap;
    const Place place = placeOf(kind);
    int y = area.top() + TopOffset;
    for (const PaletteKind above : place.above)
        y += paletteSize(above).height() + TitleBar + Gap;
    const int x = area.right() - RightMargin - (Columns - place.column) * columnWidth;
    window.move(std::max(area.left(), x), y);
}

} // namespace

QtDialogForm paletteForm(PaletteKind kind, QWidget* parent) {
    QtDialogForm form = buildPalette(kind, parent);
    if (parent != nullptr)
        placeBeside(*form.window, kind, *parent);
    return form;
}
