#include "framework/Dictionary.h"

#include <gtest/gtest.h>

#include "framework/Exceptions.h"
#include "support/QtPrint.h"

using framework::Variant;

namespace {
QStringList keyTexts(const framework::Dictionary& d) {
    QStringList out;
    for (const auto& k : d.Keys()) out << k.toString();
    return out;
}
}  // namespace

TEST(Dictionary, KeepsInsertionOrderThroughReplaceAndRemove) {
    framework::Dictionary d;
    d.Value("b", 1);
    d.Value("a", 2);
    d.Value("c", 3);
    d.Value("a", 20);  // replaced in place
    EXPECT_EQ(keyTexts(d), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(d.Value("a").toInt64(), 20);

    d.Remove("b");
    d.Remove("missing");
    EXPECT_EQ(keyTexts(d), (QStringList{"a", "c"}));
    EXPECT_EQ(d.Value("c").toInt64(), 3);  // positions after a removal still resolve
    EXPECT_EQ(d.ValueAt(1).toInt64(), 3);
    d.Value("b", 4);
    EXPECT_EQ(keyTexts(d), (QStringList{"a", "c", "b"}));
    EXPECT_THROW(d.Key(3), framework::OutOfBoundsException);
}

TEST(Dictionary, KeysAreExact) {
    framework::Dictionary d;
    d.Value("Key", 1);
    d.Value(5, "five");
    d.Value(Variant(), "nil key");
    EXPECT_FALSE(d.HasKey("key"));
    EXPECT_FALSE(d.HasKey("5"));
    EXPECT_TRUE(d.HasKey(qint64(5)));
    EXPECT_TRUE(d.HasKey(Variant()));
    EXPECT_EQ(d.Lookup("absent", "def").toString(), "def");
    EXPECT_TRUE(d.Value("absent").isNil());
}
