#include "framework/gui/Label.h"

#include <QMouseEvent>

namespace framework {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void Label::SetUnderline(bool underline) {
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) {
        const QPoint p = event->position().toPoint();
        onMouseDown(p.x(), p.y());
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void Label::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    if (onMouseEnter) onMouseEnter();
}

void Label::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    if (onMouseExit) onMouseExit();
}

}  // namespace framework
