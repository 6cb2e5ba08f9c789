#include "framework/DebugLog.h"

#include <QTemporaryFile>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/QtPrint.h"

TEST(DebugLog, CapturesNestAndStderrGetsOneLinePerMessage) {
    {
        framework::DebugLogCapture outer;
        framework::DebugLog("one");
        {
            framework::DebugLogCapture inner;
            framework::DebugLog("two");
            EXPECT_EQ(inner.Lines(), QStringList{"two"});
        }
        framework::DebugLog("three");
        EXPECT_EQ(outer.Lines(), (QStringList{"one", "three"}));
    }

    QTemporaryFile sink;
    ASSERT_TRUE(sink.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(sink.handle(), STDERR_FILENO);
    framework::DebugLog("Can't read prefs at: /a\nb");
    framework::DebugLog(QString::fromUtf8("gr\xC3\xBC\xC3\x9F"));
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    sink.seek(0);
    EXPECT_EQ(sink.readAll(), QByteArray("Can't read prefs at: /a b\ngr\xC3\xBC\xC3\x9F\n"));
}
