/*
 * Paints the frame line in the palette's Mid colour, leaving a gap where the title is drawn in the
 * text colour.
 */
#include "framework/gui/GroupBox.h"

#include <QPainter>

namespace framework {

GroupBox::GroupBox(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    setFocusPolicy(Qt::NoFocus);
}

void GroupBox::setTitle(const QString& title) {
    title_ = title;
    update();
}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter g(this);
    const QFontMetricsF fm(font());
    // Half the font height, rounded, plus 0.5 puts the unantialiased one-pixel line on a single
    // pixel row: a height of 17 gives 8.5, rounded to 9, so 9.5.
    const qreal lineY = qRound(fm.height() / 2.0) + 0.5;
    const qreal titleLeft = 8;
    // The gap is the title's width plus 6, and the text starts 3 in, leaving 3 pixels of space on
    // each side.
    const qreal titleWidth = title_.isEmpty() ? 0 : fm.horizontalAdvance(title_) + 6;
    const QRectF frame(0.5, lineY, width() - 1.0, height() - lineY - 0.5);

    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(palette().color(QPalette::Mid));
    g.drawLine(QPointF(frame.left(), frame.top()), QPointF(titleLeft, frame.top()));
    g.drawLine(QPointF(titleLeft + titleWidth, frame.top()), QPointF(frame.right(), frame.top()));
    g.drawLine(frame.topRight(), frame.bottomRight());
    g.drawLine(frame.bottomRight(), frame.bottomLeft());
    g.drawLine(frame.bottomLeft(), frame.topLeft());

    if (!title_.isEmpty()) {
        g.setPen(palette().color(QPalette::WindowText));
        // The baseline at the ascent puts the text's top at 0, so the frame line crosses the
        // title's middle.
        g.drawText(QPointF(titleLeft + 3, fm.ascent()), title_);
    }
}

}  // namespace framework
