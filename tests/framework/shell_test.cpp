/*
 * Runs real shell commands through the framework's Shell and reads back their combined output and
 * exit code. It also covers the timeout that kills a command and the setter that swaps the command
 * runner for a function.
 */
#include "framework/Shell.h"

#include <QStringList>

#include <gtest/gtest.h>

using framework::Shell;

TEST(Shell, ReturnsStdoutAndStderrTogetherInOrder) {
    Shell shell;
    shell.Execute("echo out; echo err >&2; echo 'more out'");
    EXPECT_EQ(shell.ReadAll(), "out\nerr\nmore out\n");
    EXPECT_EQ(shell.ErrorCode(), 0);

    // Each command replaces the last one's output; an unknown command reports through stderr.
    shell.Execute("no_such_command_obrelix");
    EXPECT_TRUE(shell.ReadAll().contains("no_such_command_obrelix"));
    EXPECT_NE(shell.ErrorCode(), 0);
}

TEST(Shell, StdinIsClosedSoAReaderDoesNotWait) {
    Shell shell;
    // If stdin stayed open, cat would wait until this 3000 ms limit ran out and no done line would
    // follow.
    shell.SetTimeOut(3000);
    shell.Execute("cat; echo done");
    EXPECT_EQ(shell.ReadAll(), "done\n");
}

TEST(Shell, TimeOutKillsTheCommandAndKeepsWhatWasRead) {
    Shell shell;
    shell.SetTimeOut(300);
    shell.Execute("echo early; sleep 5; echo late");
    EXPECT_EQ(shell.ReadAll(), "early\n");
    // A killed command reports -1 in place of an exit code.
    EXPECT_EQ(shell.ErrorCode(), -1);
}

TEST(Shell, TestRunnerReplacesTheRealShell) {
    QStringList seen;
    auto previous = Shell::SetRunnerForTesting([&](const QString& cmd) {
        seen << cmd;
        return QStringLiteral("faked");
    });
    Shell shell;
    shell.Execute("echo real");
    // Restoring the previous runner makes the next Execute on the same object reach the real shell
    // again, as the last check shows.
    Shell::SetRunnerForTesting(previous);
    EXPECT_EQ(shell.ReadAll(), "faked");
    EXPECT_EQ(seen, QStringList{"echo real"});

    shell.Execute("echo real");
    EXPECT_EQ(shell.ReadAll(), "real\n");
}
