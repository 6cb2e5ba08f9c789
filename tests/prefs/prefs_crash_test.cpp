// A process killed with SIGKILL at any moment of a save must leave a preferences file that
// still loads with every key.
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>

#include "framework/DebugLog.h"
#include "prefs/SmartPreferences.h"
#include "support/QtPrint.h"

namespace {

// This variable is set only in the child's environment; its presence turns PrefsCrashChild from a
// skip into the save loop.
const char* kChildFlag = "OBRELIX_PREFS_CRASH_CHILD";
// Every key the child writes; after any kill, the reloaded store must still have all of them.
const QStringList kKeys{"EmailAddress", "LinkText", "LinkTextHelp", "Subject", "BodyString", "SubjectOn", "BodyOn"};

}  // namespace

// Runs only as the child of the test below: saves changed settings until it is killed.
TEST(PrefsCrashChild, SavesUntilKilled) {
    // In an ordinary test run this test is skipped.
    if (qEnvironmentVariableIsEmpty(kChildFlag)) GTEST_SKIP() << "runs only as the crash test's child";
    SmartPreferences p("Obrelix", false);
    for (int i = 0;; ++i) {
        p.Value("EmailAddress", QStringLiteral("user%1@example.org").arg(i));
        p.Value("LinkText", "Write to us");
        p.Value("LinkTextHelp", "Send a mail");
        p.Value("Subject", QStringLiteral("Hello %1").arg(i));
        // The body length cycles through 0 to 19999 characters: for example, i = 1 gives 397, and
        // i = 51 gives 20247 % 20000 = 247.
        p.Value("BodyString", QString((i * 397) % 20000, QLatin1Char('b')));  // the file grows and shrinks
        p.Value("SubjectOn", i % 2 == 0);
        p.Value("BodyOn", i % 3 == 0);
        p.Sync(false);
        // "ready" is printed only after the first full Sync, so the parent never kills the child
        // before a complete file exists.
        if (i == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}

TEST(PrefsCrash, KilledWritersLeaveALoadableFile) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.path());
    env.insert(kChildFlag, "1");
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        child.setProcessEnvironment(env);
        // Starts this same test binary again, filtered to the child test alone.
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=PrefsCrashChild.*"});
        ASSERT_TRUE(child.waitForStarted(10000));
        while (!child.readAllStandardOutput().contains("ready")) ASSERT_TRUE(child.waitForReadyRead(10000));
        // A random wait of 0 to 30 ms makes the 40 kills land at different moments of a save.
        QThread::usleep(QRandomGenerator::global()->bounded(30000));
        child.kill();  // SIGKILL
        ASSERT_TRUE(child.waitForFinished(10000));
        // CrashExit confirms the child was killed rather than exiting on its own.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);

        // The capture starts before the store, so any fault logged while loading the file fails
        // the round.
        framework::DebugLogCapture log;
        SmartPreferences p("Obrelix", false);
        EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join(' ').toStdString();
        for (const auto& key : kKeys) EXPECT_TRUE(p.HasKey(key)) << key.toStdString();
        EXPECT_TRUE(p.Value("EmailAddress", "", false).toString().startsWith("user"));
    }
    qputenv("XDG_CONFIG_HOME", saved);
}
