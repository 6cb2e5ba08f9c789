/*
 * Checks that the framework reports no screens until the desktop's screens are asked for. After
 * that it mirrors Qt's list screen by screen and gives an all-zero entry for an index past the
 * end.
 */
#include "framework/gui/Screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(Screens, NoneUntilTheDesktopIsAskedThenTheDesktopsOwn) {
    EXPECT_EQ(framework::ScreenCount(), 0);

    framework::UseDesktopScreens();
    const QScreen* primary = QGuiApplication::screens().value(0);
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(framework::ScreenCount(), QGuiApplication::screens().size());
    const framework::ScreenInfo first = framework::Screen(0);
    EXPECT_EQ(first.width, primary->geometry().width());
    EXPECT_EQ(first.height, primary->geometry().height());
    EXPECT_EQ(first.colorDepth, primary->depth());

    const framework::ScreenInfo outside = framework::Screen(framework::ScreenCount());
    EXPECT_EQ(outside.width, 0);
    EXPECT_EQ(outside.colorDepth, 0);
}
