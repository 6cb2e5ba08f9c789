#include "framework/Date.h"
#include <gtest/gtest.h>

TEST(Date, TotalSecondsCountFrom1904WithoutZoneShift) {
    const auto d = framework::Date::FromTotalSeconds(3698691073);
    EXPECT_EQ(d.Year(), 2021);
    EXPECT_EQ(d.Month(), 3);
    EXPECT_EQ(d.Day(), 15);
    EXPECT_EQ(d.Hour(), 22);
    EXPECT_EQ(d.Minute(), 11);
    EXPECT_EQ(d.Second(), 13);
    EXPECT_EQ(framework::Date::FromDateTime(d.ToDateTime()).TotalSeconds(), 3698691073);
}
