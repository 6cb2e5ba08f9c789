/*
 * Checks Val and IntegerVal, which read a decimal number at the start of a text and give 0 when
 * none is there. Val returns a double. IntegerVal cuts towards zero and clamps to the qint64
 * range. When a number is too large or too small for a double, both follow its sign.
 */
#include "framework/Val.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// Leading white space and a plus sign are skipped, an exponent without digits is left unread, and
// inf and hex are not read as numbers. The case 9007199254740993 shows that IntegerVal reads the
// digits exactly, while Val rounds them to the nearest double.
TEST(Val, ReadsTheNumberAtTheStart) {
    const struct {
        const char* text;
        double val;
        qint64 integer;
    } cases[] = {
        {"", 0, 0},
        {"abc", 0, 0},
        {"3.9", 3.9, 3},
        {"-3.9", -3.9, -3},
        {"12abc", 12, 12},
        {"  \t\r\n42", 42, 42},
        {"+7", 7, 7},
        {".5", 0.5, 0},
        {"-.5x", -0.5, 0},
        {"5.", 5, 5},
        {"1e3", 1000, 1000},
        {"1e", 1, 1},
        {"2.5E-1", 0.25, 0},
        {"1.1", 1.1, 1},
        {"9007199254740993", 9007199254740992.0, 9007199254740993},
        {"9223372036854775807", 9223372036854775807.0, std::numeric_limits<qint64>::max()},
        {"9223372036854775808", 9223372036854775808.0, std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", -9223372036854775808.0, std::numeric_limits<qint64>::min()},
        {"-99999999999999999999999", -1e23, std::numeric_limits<qint64>::min()},
        {"1e400", std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::max()},
        {"-1e400", -std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::min()},
        {"1e-400", 0, 0},
        {"inf", 0, 0},
        {"0x1F", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(framework::Val(c.text), c.val);
        EXPECT_EQ(framework::IntegerVal(c.text), c.integer);
    }
}

TEST(Val, OutOfRangeGoesTheWayOfTheNumbersSize) {
    // Whether a number is too large or too small lies in its digits, not only in its exponent.
    const QString zeros(400, QLatin1Char('0'));
    const struct {
        QString text;
        double val;
        qint64 integer;
    } cases[] = {
        {"1" + zeros, std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::max()},
        {"-1" + zeros + ".5", -std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::min()},
        {"1" + zeros + "e-50", std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::max()},
        {"0." + zeros + "1", 0, 0},
        {"0." + zeros + "1e+50", 0, 0},
        {"1e99999999999999999999", std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(12).toStdString());
        EXPECT_EQ(framework::Val(c.text), c.val);
        EXPECT_EQ(framework::IntegerVal(c.text), c.integer);
    }
}
