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

using namespace formParts;

namespace {

constexpr int Columns = 2;
/// Where a palette stands: its place in the row, counted from the left, each place this wide.
constexpr int PlaceWidth = 156;
constexpr int TopOffset = 72;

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

int place(PaletteKind kind) {
    switch (kind) {
    case PaletteKind::Notes:
        return 0;
    case PaletteKind::Clefs:
        return 1;
    case PaletteKind::Beats:
        return 2;
    case PaletteKind::Bars:
        return 3;
    case PaletteKind::Dynamics:
        return 4;
    }
    return 0;
}

QToolButton* faceButton(int id) {
    auto* button = new QToolButton;
    QIcon icon;
    icon.addPixmap(picture(std::to_string(id + 1000), PictureScale), QIcon::Normal, QIcon::Off);
    icon.addPixmap(picture(std::to_string(id + 3000), PictureScale), QIcon::Normal, QIcon::On);
    button->setIcon(icon);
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

void placeBeside(QDialog& window, PaletteKind kind, const QWidget* parent) {
    if (parent == nullptr)
        return;
    const QRect area(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    const int left = area.right() - int(AllPaletteKinds.size()) * PlaceWidth;
    window.move(std::max(area.left(), left + place(kind) * PlaceWidth), area.top() + TopOffset);
}

} // namespace

QtDialogForm paletteForm(PaletteKind kind, QWidget* parent) {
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
        layout->addWidget(control(form, NotesPalette::CancelButton,
                                  new QPushButton(text(NotesPalette::CancelLabel))));
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    placeBeside(*form.window, kind, parent);
    return form;
}
