/*
 * Checks that a ShowURL recorder catches each call to ShowURL, keeping the text as given and the
 * URL parsed from it. It also checks that recorders nest: a destroyed inner recorder puts the
 * outer one back.
 */
#include "framework/gui/ShowURL.h"

#include <gtest/gtest.h>

TEST(ShowURL, RecorderCatchesEveryCallWithItsUrl) {
    framework::ShowURLRecorder outer;
    {
        framework::ShowURLRecorder inner;
        framework::ShowURL("https://x.example/a b");
        framework::ShowURL("file:///etc/passwd");
        ASSERT_EQ(inner.texts, (QList<QString>{"https://x.example/a b", "file:///etc/passwd"}));
        EXPECT_EQ(inner.urls[0].toEncoded(), "https://x.example/a%20b");
        EXPECT_FALSE(inner.urls[1].isValid());
    }
    // The inner recorder put the outer one back.
    framework::ShowURL("mailto:a@b.example");
    EXPECT_EQ(outer.texts, QList<QString>{"mailto:a@b.example"});
}
