#include "framework/gui/DarkMode.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

TEST(DarkMode, FollowsThePaletteUnlessForced) {
    const QPalette original = QApplication::palette();
    EXPECT_FALSE(framework::IsDarkMode());  // the offscreen desktop is light

    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    QApplication::setPalette(dark);
    EXPECT_TRUE(framework::IsDarkMode());

    framework::SetDarkModeForTesting(false);
    EXPECT_FALSE(framework::IsDarkMode());
    framework::SetDarkModeForTesting(std::nullopt);
    EXPECT_TRUE(framework::IsDarkMode());

    QApplication::setPalette(original);
    framework::SetDarkModeForTesting(true);
    EXPECT_TRUE(framework::IsDarkMode());
    framework::SetDarkModeForTesting(std::nullopt);
}
