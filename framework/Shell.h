#pragma once
#include <QString>
#include <functional>

namespace framework {

// Runs one fixed command line through /bin/sh and keeps its output. The command's stdin is
// closed, and a command that outlives the time-out is killed together with everything it
// started, so a hanging tool cannot freeze the caller. Command lines are written by the
// program itself; nothing from outside ever goes into one.
class Shell {
public:
    static constexpr int DefaultTimeOutMs = 10000;

    // Runs the command and waits for it to end or time out. The output replaces the last one.
    void Execute(const QString& command);
    // Everything the last command wrote, stdout and stderr together in the order written.
    QString ReadAll() const { return output_; }
    // The last command's exit code; -1 when it could not start, crashed or timed out.
    int ErrorCode() const { return exitCode_; }

    int TimeOut() const { return timeOutMs_; }
    void SetTimeOut(int milliseconds) { timeOutMs_ = milliseconds; }

    // Tests replace the real shell by a function from command line to output; the previous
    // runner is returned so it can be put back. An empty function restores the real shell.
    using Runner = std::function<QString(const QString& command)>;
    static Runner SetRunnerForTesting(Runner runner);

private:
    int timeOutMs_ = DefaultTimeOutMs;
    int exitCode_ = 0;
    QString output_;
};

}  // namespace framework
