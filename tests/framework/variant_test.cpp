/*
 * Checks how Variant compares and converts. Equality is exact: kinds must match except between
 * integer widths, NaN equals NaN, bytes and dates compare by content, and dictionaries and arrays
 * compare by identity. For Boolean conversion, the text TRUE reads as true but yes does not.
 */
#include "framework/Variant.h"

#include <cmath>
#include <gtest/gtest.h>

#include "framework/Dictionary.h"
#include "support/QtPrint.h"

using framework::Variant;

TEST(Variant, ComparisonIsExact) {
    const auto dict = framework::NewDictionary();
    const auto array = std::make_shared<framework::VariantArray>();
    struct Case {
        const char* name;
        Variant a, b;
        bool equal;
    };
    const Case cases[] = {
        {"nil", Variant(), Variant(), true},
        {"nil is not false", Variant(), false, false},
        {"nil is not empty text", Variant(), "", false},
        {"same text", "Hello", "Hello", true},
        {"letter case counts", "Hello", "hello", false},
        {"composed and decomposed differ", QString::fromUtf8("\xC3\xA9"), QString::fromUtf8("e\xCC\x81"), false},
        {"integer widths compare by value", qint32(5), qint64(5), true},
        {"integers differ", qint64(1) << 40, (qint64(1) << 40) + 1, false},
        {"integer is not double", 1, 1.0, false},
        {"integer is not text", 5, "5", false},
        {"true is not 1", true, 1, false},
        {"NaN equals NaN", std::nan(""), std::nan(""), true},
        {"bytes by content", QByteArray("ab"), QByteArray("ab"), true},
        {"bytes are not text", QByteArray("ab"), "ab", false},
        {"dictionary by identity", dict, dict, true},
        {"equal-looking dictionaries differ", dict, framework::NewDictionary(), false},
        {"array by identity", array, array, true},
        {"equal-looking arrays differ", array, std::make_shared<framework::VariantArray>(), false},
        {"dates by value", framework::Date::FromTotalSeconds(9), framework::Date::FromTotalSeconds(9), true},
    };
    // Each pair is checked both ways round, and equal pairs must hash alike, so a Variant can
    // serve as a hash key.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
        if (c.equal) {
            EXPECT_EQ(c.a.hash(), c.b.hash());
        }
    }
}

TEST(Variant, ConvertsToTextAndBoolean) {
    EXPECT_EQ(Variant("a text").toString(), "a text");
    EXPECT_EQ(Variant(true).toString(), "True");
    // This integer lies beyond 2^53, so the exact text shows that it did not pass through a
    // double.
    EXPECT_EQ(Variant(qint64(-9007199254740993)).toString(), "-9007199254740993");
    EXPECT_EQ(Variant(0.1).toString(), "0.1");
    EXPECT_EQ(Variant().toString(), "");
    EXPECT_TRUE(Variant(true).toBool());
    EXPECT_FALSE(Variant(false).toBool());
    EXPECT_TRUE(Variant("TRUE").toBool());
    EXPECT_FALSE(Variant("yes").toBool());
    EXPECT_FALSE(Variant().toBool());
    // 1e300 lies beyond the qint64 range, so the conversion clamps to the largest value.
    EXPECT_EQ(Variant(1e300).toInt64(), std::numeric_limits<qint64>::max());
    // A string literal must never turn into a Boolean.
    EXPECT_EQ(Variant("x").kind(), Variant::Kind::String);
    // A null dictionary pointer becomes nil, not a dictionary.
    EXPECT_TRUE(Variant(std::shared_ptr<framework::Dictionary>()).isNil());
}
