// The store's conversion of its values to the native property-list wrappers. Nothing calls it;
// it stands beside the store as part of its interface.
#include "framework/Exceptions.h"
#include "prefs/CoreFoundation.h"
#include "prefs/SmartPreferences.h"

using framework::Variant;
using framework::VariantArray;

namespace {

// Maps each element through make in list order into a new array, reserving capacity first; an
// empty list gives an empty array.
template <typename List, typename Make>
VariantArray arrayOf(const List& values, Make make) {
    VariantArray out;
    out.reserve(values.size());
    for (const auto& v : values) out.append(make(v));
    return out;
}

}  // namespace

std::shared_ptr<CoreFoundation::CFType> SmartPreferences::toCFType(const Variant& value) {
    namespace CF = CoreFoundation;
    // Any RuntimeException from these conversions, nested calls included, leaves as
    // UnsupportedFormatException, so callers see one failure type whatever the depth.
    try {
        switch (value.kind()) {
        case Variant::Kind::Boolean: return CF::CFBoolean(value.toBool());
        case Variant::Kind::Int32:
        // Both integer widths go through toInt64, so an Int32 becomes a 64-bit number.
        case Variant::Kind::Int64: return CF::CFNumber(value.toInt64());
        case Variant::Kind::Double: return CF::CFNumber(value.toDouble());
        case Variant::Kind::String: return CF::CFString(value.toString());
        case Variant::Kind::Object: {
            // Each dictionary key is turned into its string text, and the value is looked up again
            // by that text. Each value converts through this same method recursively.
            if (const auto dict = value.toDictionary()) {
                auto result = std::make_shared<CF::CFMutableDictionary>();
                for (const auto& key : dict->Keys()) {
                    const QString text = key.toString();
                    result->Value(CF::CFString(text), toCFType(dict->Value(Variant(text))));
                }
                return result;
            }
            // An object that is already a property-list wrapper is returned as the same shared
            // pointer. Any other object is unsupported.
            if (auto wrapper = std::dynamic_pointer_cast<CF::CFType>(value.toObject())) return wrapper;
            throw framework::UnsupportedFormatException();
        }
        case Variant::Kind::Array: {
            // Already an array of variants: each element converts by these same rules.
            const auto items = value.toArray();
            auto result = std::make_shared<CF::CFMutableArray>(items->size());
            for (const auto& item : *items) result->Append(toCFType(item));
            return result;
        }
        default: throw framework::UnsupportedFormatException();
        }
    } catch (const framework::RuntimeException&) {
        throw framework::UnsupportedFormatException();
    }
}

VariantArray SmartPreferences::arrayFromDictionary(const QList<framework::DictionaryPtr>& values) {
    // Unlike the other arrayFrom methods, each dictionary is first converted to a native wrapper
    // and only then wrapped in a Variant.
    return arrayOf(values, [this](const framework::DictionaryPtr& d) { return Variant(toCFType(Variant(d))); });
}

VariantArray SmartPreferences::arrayFromBoolean(const QList<bool>& values) {
    return arrayOf(values, [](bool b) { return Variant(b); });
}

VariantArray SmartPreferences::arrayFromString(const QList<QString>& values) {
    return arrayOf(values, [](const QString& s) { return Variant(s); });
}

VariantArray SmartPreferences::arrayFromSingle(const QList<float>& values) {
    // The float is widened to double, so 0.1f is stored as about 0.10000000149, not as 0.1.
    return arrayOf(values, [](float f) { return Variant(static_cast<double>(f)); });
}

VariantArray SmartPreferences::arrayFromInteger(const QList<qint64>& values) {
    return arrayOf(values, [](qint64 i) { return Variant(i); });
}

VariantArray SmartPreferences::arrayFromLong(const QList<qint64>& values) {
    // Long takes the same qint64 list as Integer and gives the same array.
    return arrayFromInteger(values);
}

VariantArray SmartPreferences::arrayFromDouble(const QList<double>& values) {
    return arrayOf(values, [](double d) { return Variant(d); });
}

VariantArray SmartPreferences::arrayFromDate(const QList<framework::Date>& values) {
    return arrayOf(values, [](const framework::Date& d) { return Variant(d); });
}

VariantArray SmartPreferences::arrayFromObject(const QList<framework::ObjectPtr>& values) {
    return arrayOf(values, [](const framework::ObjectPtr& o) { return Variant(o); });
}
