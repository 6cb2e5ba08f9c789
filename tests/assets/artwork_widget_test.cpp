/*
 * Checks that each image the program loads exists at its expected size beside an "@2x" twin of
 * exactly twice that size, and that the normal image has an alpha channel. Files are read from the
 * assets folder under the source directory fixed at build time.
 */
#include "BuildConfig.h"

#include <QImage>
#include <QSize>
#include <gtest/gtest.h>

// Every picture the program loads exists at normal size and at exactly double size.
TEST(Artwork, EveryImageInBothResolutions) {
    struct Case {
        const char* name;
        QSize size;
    };
    const Case cases[] = {
        {"Twitter_dgrau16", {16, 16}},         {"Twitter_weiss16", {16, 16}},
        {"Facebook_weiss16", {16, 16}},        {"Facebook_dgrau16", {16, 16}},
        {"ShareIcon24", {24, 24}},             {"ShareIcon_w24", {24, 24}},
        {"ObrelixIcon256x256", {256, 256}},    {"ObrelixIcon120", {120, 120}},
        {"InfoLine25", {694, 25}},             {"clipboard24", {24, 24}},
        {"Spenden25", {85, 25}},               {"PendrakeLogoV3White128", {128, 128}},
        {"PendrakeLogoV3Black128", {128, 128}},
    };
    const QString folder = QStringLiteral(OBRELIX_SOURCE_DIR "/assets/");
    for (const auto& c : cases) {
        const QImage normal(folder + c.name + ".png");
        const QImage twice(folder + c.name + "@2x.png");
        EXPECT_EQ(normal.size(), c.size) << c.name;
        // Multiplying a QSize by 2 doubles both sides, so a 24x24 icon needs a 48x48 twin.
        EXPECT_EQ(twice.size(), c.size * 2) << c.name;
        EXPECT_TRUE(normal.hasAlphaChannel()) << c.name;
    }
}
