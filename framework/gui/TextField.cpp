/*
 * A line edit with the length cap raised to the int maximum, signalling LostFocus after the base
 * focus-out handling.
 */
#include "framework/gui/TextField.h"

#include <limits>

namespace framework {

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

void TextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit LostFocus();
}

}  // namespace framework
