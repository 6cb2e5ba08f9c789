/*
 * Checks how the CoreFoundation wrappers behave without their native bundle. Wrappers answer empty
 * values, the shared constants raise once and then answer null, and CFTypeID packs four bytes in
 * either order. A second test drives SmartPreferences' conversion of stored variants into
 * wrappers, case by case, and checks the array helpers. SmartPreferencesConversion and
 * CoreFoundationAccess each forward single calls unchanged, giving the tests one name to reach
 * those helpers by.
 */
#include "prefs/CoreFoundation.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "framework/Dictionary.h"
#include "framework/Exceptions.h"
#include "prefs/SmartPreferences.h"
#include "support/QtPrint.h"

namespace CF = CoreFoundation;
using framework::Variant;

struct SmartPreferencesConversion {
    static CF::CFTypePtr toCFType(SmartPreferences& p, const Variant& v) { return p.toCFType(v); }
    static framework::VariantArray fromSingle(const QList<float>& v) { return SmartPreferences::arrayFromSingle(v); }
    static framework::VariantArray fromDictionary(SmartPreferences& p, const QList<framework::DictionaryPtr>& v) {
        return p.arrayFromDictionary(v);
    }
};

namespace CoreFoundation {
struct CoreFoundationAccess {
    static QByteArray valuesAsCArray(const QList<CFTypePtr>& v) { return CFArray::GetValuesAsCArray(v); }
};
}  // namespace CoreFoundation

// No wrapper holds a native reference, so every accessor returns its zero value: a null reference,
// hash 0, reference count 0, and empty description and text.
TEST(CoreFoundation, InertWrappersAndTheirFewActiveParts) {
    const auto s = CF::CFString("text");
    const auto n = CF::CFNumber(qint64(7));
    EXPECT_TRUE(s->IsNULL());
    EXPECT_EQ(s->Reference(), nullptr);
    EXPECT_EQ(s->Hash(), 0u);
    EXPECT_EQ(s->RefCount(), 0);
    EXPECT_EQ(s->TypeID().value, 0u);
    EXPECT_EQ(s->Description(), "");
    EXPECT_EQ(s->StringValue(), "");
    EXPECT_EQ(n->Int64Value(), 0);

    // Comparison looks only at whether the other side is null. Two non-null wrappers compare as 0
    // and null compares as 1, while Equals is false for the non-null peer and true for null.
    EXPECT_EQ(s->Operator_Compare(n.get()), 0);
    EXPECT_EQ(s->Operator_Compare(nullptr), 1);
    EXPECT_FALSE(s->Equals(n.get()));
    EXPECT_TRUE(s->Equals(nullptr));

    const QList<CF::CFTypePtr> two{s, n}, three{s, n, s};
    // Key and value lists of different lengths, 2 against 3, raise OutOfBoundsException. Two empty
    // lists are accepted.
    EXPECT_THROW(CF::CFDictionary(two, three), framework::OutOfBoundsException);
    EXPECT_NO_THROW(CF::CFDictionary({}, {}));
    const CF::CFDictionary dict;
    EXPECT_TRUE(dict.Keys().isEmpty());

    // The shared constants live in a native bundle that is missing: the first use raises, and
    // the cache then answers null. (False has a cache of its own, used by the next test.)
    EXPECT_THROW(CF::CFBoolean(true), framework::NilObjectException);
    // This second call reaches the same cache, now empty, and returns null without throwing, so it
    // must follow the throwing call.
    EXPECT_EQ(CF::CFBoolean(true), nullptr);
    EXPECT_THROW(CF::CFNumber::NaN(), framework::NilObjectException);
    EXPECT_EQ(CF::CFNumber::NaN(), nullptr);

    // With true, the value 1 is written low byte first (01 00 00 00); with false, high byte first
    // (00 00 00 01).
    CF::CFTypeID id{1};
    EXPECT_EQ(id.StringValue(true), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(id.StringValue(false), QByteArray("\x00\x00\x00\x01", 4));
    id.SetStringValue(false, "ab");  // a short text fills the rest with zeros
    EXPECT_EQ(id.StringValue(false), QByteArray("ab\x00\x00", 4));
    // Text longer than four bytes keeps only its first four, so "wxyz!" reads back as "wxyz".
    id.SetStringValue(true, "wxyz!");
    EXPECT_EQ(id.StringValue(true), "wxyz");

    // An empty list gives a null QByteArray. Three wrappers without references give 3 *
    // sizeof(void*) zero bytes, one pointer slot each. A null element throws.
    EXPECT_TRUE(CF::CoreFoundationAccess::valuesAsCArray({}).isNull());
    EXPECT_EQ(CF::CoreFoundationAccess::valuesAsCArray({s, n, s}), QByteArray(3 * sizeof(void*), '\0'));
    EXPECT_THROW(CF::CoreFoundationAccess::valuesAsCArray({s, nullptr}), framework::NilObjectException);
}

TEST(CoreFoundation, StoredValuesConvertByKind) {
    QTemporaryDir home;
    // Points the config home at a temporary folder, so building the store cannot touch real
    // preferences.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    SmartPreferences p("Obrelix", false);
    const auto wrapper = CF::CFString("held");
    auto dict = framework::NewDictionary();
    dict->Value("a", 1);
    dict->Value("b", "text");
    auto badDict = framework::NewDictionary();
    badDict->Value(5, "number keys are looked up by their text and come back Nil");
    auto array = std::make_shared<framework::VariantArray>(framework::VariantArray{Variant(1), Variant(2.5)});
    auto badArray = std::make_shared<framework::VariantArray>(framework::VariantArray{Variant(1), Variant()});

    // Unsupported means toCFType throws UnsupportedFormatException; Null means it returns an empty
    // pointer without throwing.
    enum Result { String, Number, MutableDictionary, MutableArray, Same, Unsupported, Null };
    const struct {
        const char* name;
        Variant value;
        Result result;
    } cases[] = {
        {"integer", 42, Number},
        {"double", 0.5, Number},
        {"text", "x", String},
        {"dictionary", dict, MutableDictionary},
        {"dictionary whose value fails", badDict, Unsupported},
        {"array", array, MutableArray},
        {"array with a Nil element", badArray, Unsupported},
        {"a wrapper itself", wrapper, Same},
        {"nil", Variant(), Unsupported},
        {"date", framework::Date(), Unsupported},
        {"bytes", QByteArray("b"), Unsupported},
        {"other object", std::make_shared<framework::FolderItem>("/tmp"), Unsupported},
        {"Boolean, first time: the missing bundle", false, Unsupported},
        {"Boolean after that: the empty cache", false, Null},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CF::CFTypePtr out;
        try {
            // The two Boolean cases depend on table order: the first conversion meets the missing
            // bundle and throws, and only later calls find the empty cache.
            out = SmartPreferencesConversion::toCFType(p, c.value);
        } catch (const framework::UnsupportedFormatException&) {
            EXPECT_EQ(c.result, Unsupported);
            continue;
        }
        switch (c.result) {
        case String: EXPECT_TRUE(std::dynamic_pointer_cast<CF::CFStringPtr::element_type>(out)); break;
        case Number: EXPECT_TRUE(std::dynamic_pointer_cast<CF::CFNumberPtr::element_type>(out)); break;
        case MutableDictionary: EXPECT_TRUE(std::dynamic_pointer_cast<CF::CFMutableDictionary>(out)); break;
        case MutableArray: EXPECT_TRUE(std::dynamic_pointer_cast<CF::CFMutableArray>(out)); break;
        case Same: EXPECT_EQ(out, wrapper); break;
        case Null: EXPECT_EQ(out, nullptr); break;
        // A case that should have thrown but returned normally is reported as a failure.
        case Unsupported: ADD_FAILURE() << "converted"; break;
        }
    }

    // Each float is widened to a double Variant. 1.5f is exactly representable, so it compares
    // equal to Variant(1.5).
    const auto singles = SmartPreferencesConversion::fromSingle({1.5f, -2.0f});
    ASSERT_EQ(singles.size(), 2);
    EXPECT_EQ(singles[0], Variant(1.5));
    const auto dicts = SmartPreferencesConversion::fromDictionary(p, {dict});
    ASSERT_EQ(dicts.size(), 1);
    // Each dictionary comes back as a CFMutableDictionary wrapper carried in the array as an
    // object Variant.
    EXPECT_TRUE(std::dynamic_pointer_cast<CF::CFMutableDictionary>(dicts[0].toObject()));
}
