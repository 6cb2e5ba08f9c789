/*
 * Runs the command through /bin/sh -c, or through the test runner when one is set, and stores the
 * output and exit code in the object for ReadAll and ErrorCode.
 */
#include "framework/Shell.h"

#include <QProcess>
#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace framework {

namespace {
Shell::Runner& testRunner() {
    static Shell::Runner runner;
    return runner;
}
}  // namespace

Shell::Runner Shell::SetRunnerForTesting(Runner runner) {
    return std::exchange(testRunner(), std::move(runner));
}

void Shell::Execute(const QString& command) {
    if (testRunner()) {
        // A test runner always reports exit code 0.
        output_ = testRunner()(command);
        exitCode_ = 0;
        return;
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    // A group of its own, so a time-out also ends the commands the shell started.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});

    // Preset to -1 so that a failed start, a crash or a time-out leaves it there.
    exitCode_ = -1;
    if (!process.waitForStarted(timeOutMs_)) {
        output_.clear();
        return;
    }
    if (process.waitForFinished(timeOutMs_)) {
        if (process.exitStatus() == QProcess::NormalExit)
            exitCode_ = process.exitCode();
    } else {
#ifdef Q_OS_UNIX
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
#endif
        // Stops the shell itself and waits without limit, so the process has ended before its
        // output is read.
        process.kill();
        process.waitForFinished(-1);
    }
    output_ = QString::fromLocal8Bit(process.readAll());
}

}  // namespace framework
