/*
 * Draws twelve spokes round the centre and, while the control is shown, advances a step every 80
 * ms so the darkest spoke moves round; showing starts the timer and hiding stops it.
 */
#include "framework/gui/ProgressWheel.h"

#include <QPainter>
#include <QtMath>

namespace framework {

namespace {
constexpr int kSpokes = 12;
}

ProgressWheel::ProgressWheel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    timer_.setInterval(80);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Wraps from 11 back to 0.
        step_ = (step_ + 1) % kSpokes;
        update();
    });
}

void ProgressWheel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    timer_.start();
}

void ProgressWheel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    timer_.stop();
}

void ProgressWheel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    const QColor ink = palette().color(QPalette::WindowText);
    // The pen is one ninth of the shorter side wide, but never under 1.5.
    QPen pen(ink, qMax<qreal>(1.5, side / 9.0), Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < kSpokes; ++i) {
        // The spoke at the current step is darkest; those behind it fade out.
        const int age = (step_ - i + kSpokes) % kSpokes;
        QColor c = ink;
        // Opacity falls from 1.0 at age 0 to 0.15 at age 11.
        c.setAlphaF(1.0 - 0.85 * age / qreal(kSpokes - 1));
        pen.setColor(c);
        p.setPen(pen);
        p.save();
        p.rotate(360.0 * i / kSpokes);
        // Each spoke runs from 22% to 45% of the shorter side out from the centre, so it stays
        // inside the square.
        p.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.45));
        p.restore();
    }
}

}  // namespace framework
