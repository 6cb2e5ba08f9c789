#include <gtest/gtest.h>

#include "support/QtPrint.h"
#include "updater/VersionCompare.h"

using namespace VersionCompare;

namespace {

TEST(VersionCompare, NewerOrNot) {
    struct Case {
        const char* running;
        const char* published;
        bool newer;
    };
    const Case cases[] = {
        // The program's own examples.
        {"1.8.0", "1.8.1", true},
        {"1.8.1", "1.8.0", false},
        {"1.8.0", "1.10.0", true},
        {"1.8", "1.8.0", true},
        {"1.8.0", "1.8", false},
        {"1.8.0", "1.8.0b1", false},
        {"1.8.0b1", "1.8.0", true},
        {"1.8.0b1", "1.8.0b2", true},
        {"2.0a", "2.0b", true},
        {"2.0b", "2.0a", false},
        {"1.8.0", "1.8.0", false},
        {"", "1.0", true},
        {"1.0", "", false},
        {"2.0a", "2.0a1", true},
        {"2.0a", "2.0a10", false},  // 10 is not a run of "1234567890": the letters rule
        {"1.0", "1.00", false},
        {"1.00", "1.0", true},
        {"1.8a", "1.8.1", true},
        {"1.8.0", "1.8..0", false},
        // Leading zeros count by value.
        {"1.08", "1.8", false},
        {"1.8", "1.08", false},
        {"1.8.0", "1.8.007", true},
        // "0" is a number, "00" letters.
        {"1.0.0", "1.0.00", false},
        {"1.0.00", "1.0.0", true},
        // Letters against numbers and dots.
        {"1.8.0", "1.8.x", false},
        {"1.8.x", "1.8.0", true},
        {"a", "1", true},
        // Trailing blanks are letters: a version that goes on with one is older.
        {"1.8.0", "1.8.0 ", false},
        {"1.8.0 ", "1.8.0", true},
        {"", "", false},
        // Published capitals meet the lower-cased running version: code-point order.
        {"1.8.0b", "1.8.0B", false},
        // Numbers past the 64-bit range are clamped, not undefined.
        {"1.99999999999999999999", "1.99999999999999999998", false},
        {"1.9223372036854775806", "1.99999999999999999999", true},
        // Digits of other scripts are no numbers.
        {"1.5", "1.\u0665", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareVersion(QString::fromUtf8(c.published), QString::fromUtf8(c.running)), c.newer)
            << "running \"" << c.running << "\", published \"" << c.published << "\"";
}

TEST(VersionCompare, Tokens) {
    struct Case {
        const char* version;
        QStringList tokens;
    };
    const Case cases[] = {
        {"", {""}},
        {".", {"."}},
        {"1..2", {"1", ".", ".", "2"}},
        {"1.8.0b12", {"1", ".", "8", ".", "0", "b", "12"}},
        {"10.2 beta", {"10", ".", "2", " beta"}},
        {"1.\xF0\x9F\x98\x80x2", {"1", ".", "\xF0\x9F\x98\x80x", "2"}},  // one character outside the BMP
    };
    for (const Case& c : cases) {
        QStringList parts{"left over"};
        splitVersion(QString::fromUtf8(c.version), parts);
        EXPECT_EQ(parts, c.tokens) << c.version;
    }
}

TEST(VersionCompare, Kinds) {
    struct Case {
        const char* text;
        int kind;
    };
    const Case cases[] = {{"0", KindNumber}, {"00", KindLetters}, {"007", KindNumber}, {"12", KindNumber},
                          {".", KindDot},    {"", KindLetters},   {" ", KindLetters},  {"b", KindLetters},
                          {"-", KindLetters}};
    for (const Case& c : cases) EXPECT_EQ(getCharType(QString::fromUtf8(c.text)), c.kind) << '"' << c.text << '"';
    EXPECT_EQ(LeadingNumber(QStringLiteral("99999999999999999999")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(LeadingNumber(QStringLiteral("42abc")), 42);
}

}  // namespace
