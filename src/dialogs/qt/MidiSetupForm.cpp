/*
 * Builds the MIDI setup window from the shared form parts: a frame with the tempo row above a grid
 * of two captioned lists. Each control is entered in the form under its dialog id, and finish
 * comes last because it installs the completed content in the window. The lists are returned
 * empty.
 */
#include "dialogs/qt/MidiSetupForm.h"

#include "dialogs/MidiSetupDialog.h"
#include "dialogs/qt/FormParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace formParts;

namespace {

constexpr int ListRows = 14;

/// Wide enough for `widest` and a scroll bar.
QListWidget* namesBox(const QFont& font, std::string_view widest) {
    auto* list = listBox(ListRows, font);
    // The 40 pixels leave room for the scroll bar and frame: 28 characters of 8 pixels give 224 +
    // 40 = 264.
    list->setFixedWidth(list->fontMetrics().horizontalAdvance(text(widest)) + 40);
    return list;
}

} // namespace

QtDialogForm midiSetupForm(QWidget* parent) {
    using D = MidiSetupDialog;
    QtDialogForm form{.window = dialog(parent, D::Caption)};

    auto* tempo = control(form, D::TempoFrame, new QGroupBox);
    auto* field = control(form, D::TempoField, numberBox());
    // The field only displays the tempo; it takes neither typing nor focus.
    field->setEnabled(false);
    field->setReadOnly(true);
    auto* bar = control(form, D::TempoBar, new QScrollBar(Qt::Horizontal));
    bar->setMinimumWidth(240);
    auto* tempoLayout = new QHBoxLayout(tempo);
    tempoLayout->addWidget(new QLabel(text(D::TempoLabel)));
    tempoLayout->addWidget(field);
    tempoLayout->addSpacing(8);
    // The stretch of 1 gives the bar whatever width the frame has left over.
    tempoLayout->addWidget(bar, 1);

    // Each instrument begins with its program number, right-aligned in four columns: only a
    // font whose blanks are as wide as its digits lines them up.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed font can have a size of its own; this matches it to the parts list beside
    // it.
    fixed.setPointSizeF(form.window->font().pointSizeF());
    auto* parts = control(form, D::PartList, namesBox(form.window->font(), "MMMMMMMMMM"));
    auto* instruments =
        control(form, D::InstrumentListBox, namesBox(fixed, " 000 Acoustic Guitar (steel)"));
    auto* lists = new QGridLayout;
    lists->addWidget(label(D::PartsLabel, parts), 0, 0);
    lists->addWidget(label(D::InstrumentsLabel, instruments), 0, 1);
    lists->addWidget(parts, 1, 0);
    lists->addWidget(instruments, 1, 1);

    auto* content = new QVBoxLayout;
    content->addWidget(tempo);
    content->addLayout(lists);
    finish(form, content, WithCancel::Yes);
    return form;
}
