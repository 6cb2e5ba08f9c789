#include "framework/Date.h"
#include "framework/Exceptions.h"
#include "support/QtPrint.h"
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

TEST(Date, SQLDateTimeTextBothWays) {
    const auto d = framework::Date::FromSQLDateTime("2024-02-29 07:05:09");
    EXPECT_EQ(d.SQLDateTime(), "2024-02-29 07:05:09");
    EXPECT_EQ(framework::Date::FromSQLDateTime("0999-01-02").SQLDateTime(), "0999-01-02 00:00:00");
    for (const char* bad : {"", "2024-02-30 00:00:00", "2023-02-29", "2024-13-01", "2024-01-01 24:00:00",
                            "2024-01-01 00:60:00", "2024-01-01T00:00:00", "2024-01-01 00:00:00Z",
                            "24-01-01", "0000-01-01", " 2024-01-01", "2024-1-01"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(framework::Date::FromSQLDateTime(bad), framework::InvalidArgumentException);
    }
}
