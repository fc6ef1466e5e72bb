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

QListWidget* listBox(const QFont& font, std::string_view widest) {
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFont(font);
    const QFontMetrics metrics(font);
    list->setFixedSize(metrics.horizontalAdvance(text(widest)) + 40,
                       ListRows * (metrics.height() + 4));
    return list;
}

} // namespace

QtDialogForm midiSetupForm(QWidget* parent) {
    using D = MidiSetupDialog;
    QtDialogForm form{.window = dialog(parent, D::Caption)};

    auto* tempo = control(form, D::TempoFrame, new QGroupBox);
    auto* field = control(form, D::TempoField, new QLineEdit);
    field->setEnabled(false);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    auto* bar = control(form, D::TempoBar, new QScrollBar(Qt::Horizontal));
    bar->setMinimumWidth(240);
    auto* tempoLayout = new QHBoxLayout(tempo);
    tempoLayout->addWidget(new QLabel(text(D::TempoLabel)));
    tempoLayout->addWidget(field);
    tempoLayout->addSpacing(8);
    tempoLayout->addWidget(bar, 1);

    // Each instrument begins with its program number, right-aligned in four columns: only a
    // font whose blanks are as wide as its digits lines them up.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(form.window->font().pointSizeF());
    auto* parts = control(form, D::PartList, listBox(form.window->font(), "MMMMMMMMMM"));
    auto* instruments = control(form, D::InstrumentListBox,
                                listBox(fixed, " 000 Acoustic Guitar (steel)"));
    auto* lists = new QGridLayout;
    auto* partsLabel = new QLabel(text(D::PartsLabel));
    partsLabel->setBuddy(parts);
    auto* instrumentsLabel = new QLabel(text(D::InstrumentsLabel));
    instrumentsLabel->setBuddy(instruments);
    lists->addWidget(partsLabel, 0, 0);
    lists->addWidget(instrumentsLabel, 0, 1);
    lists->addWidget(parts, 1, 0);
    lists->addWidget(instruments, 1, 1);

    auto* layout = new QVBoxLayout(form.window);
    layout->addWidget(tempo);
    layout->addLayout(lists);
    layout->addWidget(okCancel(form, WithCancel::Yes));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return form;
}
