/*
 * Wraps a precise QTimer whose timeout runs Tick. Each setter stores its value, then Restart stops
 * the countdown and starts it again only when the timer is on and enabled.
 */
#include "framework/Timer.h"

namespace framework {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::SetMode(int mode) {
    // Any other value, such as 3, switches the timer off.
    mode_ = (mode == ModeSingle || mode == ModeMultiple) ? mode : ModeOff;
    Restart();
}

void Timer::SetPeriod(int milliseconds) {
    period_ = qMax(0, milliseconds);
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void Timer::Restart() {
    timer_.stop();
    if (mode_ == ModeOff || !enabled_) return;
    timer_.setSingleShot(mode_ == ModeSingle);
    timer_.start(period_);
}

void Timer::Tick() {
    if (mode_ == ModeSingle) {
        mode_ = ModeOff;
        timer_.stop();
    }
    emit Action();
}

}  // namespace framework
