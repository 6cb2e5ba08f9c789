/*
 * Paints the backdrop at the screen's pixel ratio, then lets onPaint draw on the same painter.
 */
#include "framework/gui/Canvas.h"

#include <QPainter>

namespace framework {

Canvas::Canvas(QWidget* parent) : MouseReporting(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover, true);
}

void Canvas::SetBackdrop(PicturePtr picture) {
    backdrop_ = std::move(picture);
    update();
}

void Canvas::DropHandlers() {
    onPaint = nullptr;
    // onPaint goes first, so no paint call reaches a window being torn down.
    MouseReporting::DropHandlers();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter g(this);
    if (backdrop_) g.drawPixmap(QPointF(0, 0), backdrop_->ForPixelRatio(devicePixelRatioF()));
    if (onPaint) onPaint(g);
}

}  // namespace framework
