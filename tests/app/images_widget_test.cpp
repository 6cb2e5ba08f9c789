/*
 * Checks each Images accessor: the picture exists and has its stated point size. At ratio 2 it
 * gives twice as many pixels, and a second call returns the same pointer.
 */
#include <gtest/gtest.h>

#include "app/gui/Images.h"

namespace {

// Each accessor loads its own files and keeps the picture.
TEST(ImagesTest, EachAccessorLoadsItsPictureOnceAndKeepsIt) {
    struct Case {
        const char* name;
        framework::PicturePtr (*accessor)();
        QSize size;
    };
    const Case cases[] = {
        {"Twitter_dgrau16", Images::Twitter_dgrau16, {16, 16}},
        {"Twitter_weiss16", Images::Twitter_weiss16, {16, 16}},
        {"Facebook_weiss16", Images::Facebook_weiss16, {16, 16}},
        {"Facebook_dgrau16", Images::Facebook_dgrau16, {16, 16}},
        {"ShareIcon24", Images::ShareIcon24, {24, 24}},
        {"ObrelixIcon256x256", Images::ObrelixIcon256x256, {256, 256}},
        {"InfoLine25", Images::InfoLine25, {694, 25}},
        {"clipboard24", Images::clipboard24, {24, 24}},
        {"Spenden25", Images::Spenden25, {85, 25}},
        {"PendrakeLogoV3White128", Images::PendrakeLogoV3White128, {128, 128}},
        {"PendrakeLogoV3Black128", Images::PendrakeLogoV3Black128, {128, 128}},
        {"ShareIcon_w24", Images::ShareIcon_w24, {24, 24}},
        {"ObrelixIcon120", Images::ObrelixIcon120, {120, 120}},
    };
    for (const Case& c : cases) {
        framework::PicturePtr first = c.accessor();
        ASSERT_TRUE(first) << c.name;
        EXPECT_EQ(first->Size(), c.size) << c.name;
        // ForPixelRatio(2) must give twice the point size, so a 16 by 16 icon becomes 32 by 32
        // pixels.
        EXPECT_EQ(first->ForPixelRatio(2).size(), c.size * 2) << c.name;
        // Equal pointers show the picture is kept, not loaded again on the second call.
        EXPECT_EQ(c.accessor(), first) << c.name;
    }
}

}  // namespace
