#pragma once
#include <QObject>
#include <QTimer>

namespace framework {

// A timer with the program's run modes: 0 off, 1 one tick, 2 repeating. Setting the mode, the
// period or the enabled state starts the countdown afresh. A single tick switches the mode back
// to 0 before the action runs, so the handler may start it again.
class Timer : public QObject {
    Q_OBJECT
public:
    static constexpr int ModeOff = 0;
    static constexpr int ModeSingle = 1;
    static constexpr int ModeMultiple = 2;

    explicit Timer(QObject* parent = nullptr);

    int Mode() const { return mode_; }
    void SetMode(int mode);
    int Period() const { return period_; }
    void SetPeriod(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return timer_.isActive(); }

signals:
    void Action();

private:
    void Restart();
    void Tick();

    QTimer timer_;
    int mode_ = ModeOff;
    int period_ = 1000;
    bool enabled_ = true;
};

}  // namespace framework
