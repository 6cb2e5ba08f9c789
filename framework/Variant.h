#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <memory>
#include <variant>

#include "framework/Color.h"
#include "framework/Date.h"
#include "framework/Object.h"

namespace framework {

class Dictionary;
class Variant;

using DictionaryPtr = std::shared_ptr<Dictionary>;
using VariantArray = QList<Variant>;
using VariantArrayPtr = std::shared_ptr<VariantArray>;

// The layer's tagged value. Scalars are held by value; objects and arrays by reference, so a
// dictionary or array stored in two places is one container.
class Variant {
public:
    enum class Kind { Nil, Boolean, Int32, Int64, Double, String, Date, Color, Bytes, Object, Array };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool b) : v_(b) {}
    Variant(qint32 i) : v_(i) {}
    Variant(qint64 i) : v_(i) {}
    Variant(double d) : v_(d) {}
    Variant(const QString& s) : v_(s) {}
    Variant(const char* utf8) : v_(QString::fromUtf8(utf8)) {}  // never a Boolean
    Variant(const Date& d) : v_(d) {}
    Variant(const Color& c) : v_(c) {}
    Variant(const QByteArray& bytes) : v_(bytes) {}
    Variant(ObjectPtr o);
    Variant(VariantArrayPtr a);
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(std::shared_ptr<T> o) : Variant(ObjectPtr(std::move(o))) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNil() const { return kind() == Kind::Nil; }
    bool isInteger() const { return kind() == Kind::Int32 || kind() == Kind::Int64; }
    bool isArray() const { return kind() == Kind::Array; }

    // Conversions answer something sensible for every kind; none throws.
    bool toBool() const;          // Boolean as is; numbers: non-zero; text: "true" in any case
    qint64 toInt64() const;       // integers; doubles cut toward zero, saturating; Boolean 1/0
    double toDouble() const;
    QString toString() const;     // text as is; numbers in decimal; "True"/"False"; SQL date text
    Date toDate() const;
    Color toColor() const;
    QByteArray toBytes() const;
    ObjectPtr toObject() const;          // null unless an object
    DictionaryPtr toDictionary() const;  // null unless a Dictionary
    VariantArrayPtr toArray() const;     // null unless an array

    // Exact comparison: same kind (the two integer widths count as one), texts code unit for
    // code unit, bytes by content, objects and arrays by identity.
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

    size_t hash() const;

private:
    std::variant<std::monostate, bool, qint32, qint64, double, QString, Date, Color, QByteArray,
                 ObjectPtr, VariantArrayPtr>
        v_;
};

struct VariantHash {
    size_t operator()(const Variant& v) const { return v.hash(); }
};

}  // namespace framework
