#pragma once

#include <map>

class QDialog;
class QWidget;

/// A dialog's look as built by its factory: the window, and its controls by the ids the
/// dialog's logic uses. Push buttons, radio buttons and check boxes are QAbstractButton,
/// edit boxes QLineEdit, static texts QLabel, list boxes QListWidget, drop-down lists
/// QComboBox, scroll bars QAbstractSlider. The host takes the window over and deletes it.
struct QtDialogForm {
    QDialog* window = nullptr;
    std::map<int, QWidget*> controls{};
};
