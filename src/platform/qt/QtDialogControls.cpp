/*
 * Lets dialog logic drive Qt widgets by numeric id. Each call looks the id up and acts on the
 * widget kinds it supports; an unknown id or an unsuitable widget is ignored, or reads as empty,
 * -1, false or 0. Changes made here to edit text, entries, selection, check marks and scroll
 * values are done with the widget's signals blocked, so that handlers do not mistake them for the
 * user's actions.
 */
#include "platform/qt/QtDialogControls.h"

#include "platform/qt/Latin1.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

/// Refuses text with a character beyond Latin-1, or a NUL, which would end a stored text.
class Latin1Validator final : public QValidator {
  public:
    Latin1Validator(std::function<void()> refuse, QObject* parent)
        : QValidator(parent), m_refuse(std::move(refuse)) {}

    State validate(QString& input, int&) const override {
        // "é" (0xE9) is kept and the euro sign (0x20AC) is refused; empty text passes.
        const bool kept = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
            return c.unicode() != 0 && c.unicode() <= 0xFF;
        });
        if (kept)
            return Acceptable;
        // Invalid makes the edit box reject the change, so this callback is how the user learns of
        // it.
        m_refuse();
        return Invalid;
    }

  private:
    std::function<void()> m_refuse;
};

} // namespace

QtDialogControls::QtDialogControls(std::map<int, QWidget*> controls,
                                   const std::function<void()>& refuse)
    : m_controls(std::move(controls)) {
    for (const auto& [id, widget] : m_controls) {
        // A validator the dialog has already set is kept; a new one is owned by its box.
        if (auto* box = qobject_cast<QLineEdit*>(widget); box != nullptr && !box->validator())
            box->setValidator(new Latin1Validator(refuse, box));
    }
}

template <typename Widget> Widget* QtDialogControls::control(int id) const {
    const auto found = m_controls.find(id);
    // The cast gives null for a widget of another kind, which lets callers try one kind after
    // another.
    return found == m_controls.end() ? nullptr : qobject_cast<Widget*>(found->second);
}

void QtDialogControls::setText(int id, std::string_view text) {
    if (auto* box = control<QLineEdit>(id)) {
        const QSignalBlocker blocker(box);
        box->setText(latin1(text));
    } else if (auto* label = control<QLabel>(id)) {
        label->setText(latin1(text));
    }
}

std::string QtDialogControls::text(int id) const {
    if (const auto* box = control<QLineEdit>(id))
        return box->text().toLatin1().toStdString();
    if (const auto* label = control<QLabel>(id))
        return label->text().toLatin1().toStdString();
    return {};
}

void QtDialogControls::limitText(int id, std::size_t length) {
    // Capped before the conversion, as a length beyond int could turn negative.
    if (auto* box = control<QLineEdit>(id))
        box->setMaxLength(int(std::min<std::size_t>(length, std::numeric_limits<int>::max())));
}

void QtDialogControls::addString(int id, std::string_view text) {
    if (auto* list = control<QListWidget>(id)) {
        const QSignalBlocker blocker(list);
        list->addItem(latin1(text));
    } else if (auto* dropDown = control<QComboBox>(id)) {
        // Qt makes the first entry added to an empty drop-down current, which would otherwise be
        // signalled as a choice.
        const QSignalBlocker blocker(dropDown);
        dropDown->addItem(latin1(text));
    }
}

void QtDialogControls::deleteString(int id, int index) {
    if (auto* list = control<QListWidget>(id)) {
        // item() returns null outside the list, and it is dereferenced below.
        if (index < 0 || index >= list->count())
            return;
        const QSignalBlocker blocker(list);
        // Has to be read before the item is deleted.
        const bool wasSelected = list->item(index)->isSelected();
        // takeItem hands the item over to the caller, which must delete it.
        delete list->takeItem(index);
        // Qt moves the selection to a neighbour; a list box leaves none, so that a second
        // Remove does not act on an entry the user never chose.
        if (wasSelected) {
            list->clearSelection();
            list->setCurrentRow(-1);
        }
    } else if (auto* dropDown = control<QComboBox>(id)) {
        const QSignalBlocker blocker(dropDown);
        dropDown->removeItem(index);
    }
}

void QtDialogControls::clearList(int id) {
    if (auto* list = control<QListWidget>(id)) {
        const QSignalBlocker blocker(list);
        list->clear();
    } else if (auto* dropDown = control<QComboBox>(id)) {
        const QSignalBlocker blocker(dropDown);
        dropDown->clear();
    }
}

void QtDialogControls::setSelection(int id, int index) {
    if (auto* list = control<QListWidget>(id)) {
        const QSignalBlocker blocker(list);
        if (index < 0 || index >= list->count()) {
            // Selection and current row are separate in Qt, so both are cleared.
            list->clearSelection();
            list->setCurrentRow(-1);
            return;
        }
        list->setCurrentRow(index);
    } else if (auto* dropDown = control<QComboBox>(id)) {
        const QSignalBlocker blocker(dropDown);
        // With three entries, 0 to 2 are selected as given; 3 or -1 leaves nothing chosen.
        dropDown->setCurrentIndex(index >= 0 && index < dropDown->count() ? index : -1);
    }
}

int QtDialogControls::selection(int id) const {
    if (const auto* list = control<QListWidget>(id)) {
        // Asks for the selected items because a row can be current without being selected.
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.front());
    }
    if (const auto* dropDown = control<QComboBox>(id))
        return dropDown->currentIndex();
    return -1;
}

void QtDialogControls::setChecked(int id, bool checked) {
    auto* button = control<QAbstractButton>(id);
    if (button == nullptr)
        return;
    const QSignalBlocker blocker(button);
    // An exclusive radio button refuses to be unchecked on its own; a dialog may still want
    // none of its group on.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    // Restored so that the user's clicks still switch the whole group.
    button->setAutoExclusive(exclusive);
}

bool QtDialogControls::isChecked(int id) const {
    const auto* button = control<QAbstractButton>(id);
    return button != nullptr && button->isChecked();
}

void QtDialogControls::setScrollRange(int id, int minimum, int maximum) {
    if (auto* bar = control<QAbstractSlider>(id)) {
        const QSignalBlocker blocker(bar);
        // Qt pulls the value into the new range: 50 becomes 30 when the maximum drops to 30.
        bar->setRange(minimum, maximum);
    }
}

void QtDialogControls::setScrollSteps(int id, int line, int page) {
    if (auto* bar = control<QAbstractSlider>(id)) {
        bar->setSingleStep(line);
        bar->setPageStep(page);
    }
}

void QtDialogControls::setScrollPosition(int id, int position) {
    if (auto* bar = control<QAbstractSlider>(id)) {
        const QSignalBlocker blocker(bar);
        // The value is clamped to the current range, so setScrollRange has to come first.
        bar->setValue(position);
    }
}

int QtDialogControls::scrollPosition(int id) const {
    // While a scroll action is being reported the slider has moved but its value has not.
    const auto* bar = control<QAbstractSlider>(id);
    return bar == nullptr ? 0 : bar->sliderPosition();
}

void QtDialogControls::setEnabled(int id, Enabled enabled) {
    const auto found = m_controls.find(id);
    // Any kind of widget can be disabled, so this skips the typed lookup and tests for a null
    // entry itself.
    if (found != m_controls.end() && found->second != nullptr)
        found->second->setEnabled(enabled == Enabled::Yes);
}
