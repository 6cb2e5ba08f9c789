#include "framework/gui/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace framework {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover, true);
}

void Canvas::SetBackdrop(PicturePtr picture) {
    backdrop_ = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter g(this);
    if (backdrop_) g.drawPixmap(QPointF(0, 0), backdrop_->ForPixelRatio(devicePixelRatioF()));
    if (onPaint) onPaint(g);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) {
        const QPoint p = event->position().toPoint();
        onMouseDown(p.x(), p.y());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Canvas::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (onMouseEnter) onMouseEnter();
}

void Canvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (onMouseExit) onMouseExit();
}

}  // namespace framework
