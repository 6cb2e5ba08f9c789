/*
 * Sets a QLabel to plain, unselectable, left-aligned and vertically centred text; SetUnderline
 * changes only the underline of the current font.
 */
#include "framework/gui/Label.h"

namespace framework {

Label::Label(QWidget* parent) : MouseReporting(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void Label::SetUnderline(bool underline) {
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

}  // namespace framework
