/*
 * Holds one value in a std::variant whose alternative index is the Kind, so the enum order must
 * match the alternative order. Conversions switch on the kind and fall back to a neutral value.
 * Equality and hash agree, which Dictionary keys rely on: both integer widths count as one number,
 * doubles treat the two zeros as one and all NaNs as one, and objects and arrays go by pointer.
 */
#include "framework/Variant.h"

#include <QHash>
#include <QLocale>
#include <cmath>
#include <limits>

#include "framework/Dictionary.h"

namespace framework {

Variant::Variant(ObjectPtr o) {
    // A null pointer leaves the variant Nil rather than holding an empty object or array.
    if (o) v_ = std::move(o);
}

Variant::Variant(VariantArrayPtr a) {
    if (a) v_ = std::move(a);
}

bool Variant::toBool() const {
    switch (kind()) {
    case Kind::Boolean: return std::get<bool>(v_);
    case Kind::Int32: return std::get<qint32>(v_) != 0;
    case Kind::Int64: return std::get<qint64>(v_) != 0;
    case Kind::Double: return std::get<double>(v_) != 0.0;
    // Only the word true, in any letter case, is true; "1" or "yes" give false.
    case Kind::String: return std::get<QString>(v_).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    default: return false;
    }
}

qint64 Variant::toInt64() const {
    switch (kind()) {
    case Kind::Boolean: return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int32: return std::get<qint32>(v_);
    case Kind::Int64: return std::get<qint64>(v_);
    case Kind::Double: {
        const double d = std::trunc(std::get<double>(v_));
        if (std::isnan(d)) return 0;
        // Doubles at or past the 64-bit limits, infinities included, saturate: 1e30 gives the
        // largest qint64.
        if (d >= 9223372036854775807.0) return std::numeric_limits<qint64>::max();
        if (d <= -9223372036854775808.0) return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(d);
    }
    // Text that is not a whole number in full gives 0, as QString::toLongLong does.
    case Kind::String: return std::get<QString>(v_).toLongLong();
    case Kind::Color: return std::get<Color>(v_).value;
    default: return 0;
    }
}

double Variant::toDouble() const {
    switch (kind()) {
    case Kind::Double: return std::get<double>(v_);
    case Kind::String: return std::get<QString>(v_).toDouble();
    case Kind::Boolean:
    case Kind::Int32:
    case Kind::Int64:
    // Booleans, integers and colours go through toInt64, so True gives 1.0.
    case Kind::Color: return static_cast<double>(toInt64());
    default: return 0.0;
    }
}

QString Variant::toString() const {
    switch (kind()) {
    case Kind::Boolean: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Int32: return QString::number(std::get<qint32>(v_));
    case Kind::Int64: return QString::number(std::get<qint64>(v_));
    case Kind::Double: return QString::number(std::get<double>(v_), 'g', QLocale::FloatingPointShortest);
    case Kind::String: return std::get<QString>(v_);
    case Kind::Date: return std::get<Date>(v_).SQLDateTime();
    // Gives eight upper-case hex digits after &H: a value of 255 reads "&H000000FF".
    case Kind::Color: return QStringLiteral("&h%1").arg(std::get<Color>(v_).value, 8, 16, QLatin1Char('0')).toUpper();
    case Kind::Bytes: return QString::fromUtf8(std::get<QByteArray>(v_));
    default: return QString();
    }
}

Date Variant::toDate() const {
    return kind() == Kind::Date ? std::get<Date>(v_) : Date();
}

Color Variant::toColor() const {
    if (kind() == Kind::Color) return std::get<Color>(v_);
    // Other kinds go through toInt64 and keep its low 32 bits, so -1 gives 0xFFFFFFFF.
    return Color{static_cast<quint32>(toInt64())};
}

QByteArray Variant::toBytes() const {
    if (kind() == Kind::Bytes) return std::get<QByteArray>(v_);
    if (kind() == Kind::String) return std::get<QString>(v_).toUtf8();
    return QByteArray();
}

ObjectPtr Variant::toObject() const {
    return kind() == Kind::Object ? std::get<ObjectPtr>(v_) : nullptr;
}

DictionaryPtr Variant::toDictionary() const {
    // Also null when the object is some other Object subclass.
    return std::dynamic_pointer_cast<Dictionary>(toObject());
}

VariantArrayPtr Variant::toArray() const {
    return kind() == Kind::Array ? std::get<VariantArrayPtr>(v_) : nullptr;
}

bool Variant::operator==(const Variant& other) const {
    // Integers are compared before kinds, so an Int32 5 equals an Int64 5, while a Double 5.0
    // still differs.
    if (isInteger() && other.isInteger()) return toInt64() == other.toInt64();
    if (kind() != other.kind()) return false;
    switch (kind()) {
    case Kind::Nil: return true;
    case Kind::Boolean: return std::get<bool>(v_) == std::get<bool>(other.v_);
    case Kind::Double: {
        const double a = std::get<double>(v_), b = std::get<double>(other.v_);
        // Two NaNs count as equal here so that a NaN key can be found again.
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    case Kind::String: return std::get<QString>(v_) == std::get<QString>(other.v_);
    case Kind::Date: return std::get<Date>(v_) == std::get<Date>(other.v_);
    case Kind::Color: return std::get<Color>(v_) == std::get<Color>(other.v_);
    case Kind::Bytes: return std::get<QByteArray>(v_) == std::get<QByteArray>(other.v_);
    case Kind::Object: return std::get<ObjectPtr>(v_) == std::get<ObjectPtr>(other.v_);
    case Kind::Array: return std::get<VariantArrayPtr>(v_) == std::get<VariantArrayPtr>(other.v_);
    default: return false;
    }
}

size_t Variant::hash() const {
    switch (kind()) {
    case Kind::Nil: return 0;
    case Kind::Boolean: return std::get<bool>(v_) ? 1 : 2;
    case Kind::Int32:
    // Both integer widths hash their qint64 value, matching equality across widths.
    case Kind::Int64: return qHash(toInt64());
    case Kind::Double: {
        const double d = std::get<double>(v_);
        if (std::isnan(d)) return 3;
        // Maps -0.0 to 0.0 because the two compare equal and must hash alike.
        return qHash(d == 0.0 ? 0.0 : d);
    }
    case Kind::String: return qHash(std::get<QString>(v_));
    case Kind::Date: return qHash(std::get<Date>(v_).TotalSeconds());
    case Kind::Color: return qHash(std::get<Color>(v_).value);
    case Kind::Bytes: return qHash(std::get<QByteArray>(v_));
    case Kind::Object: return std::hash<Object*>()(std::get<ObjectPtr>(v_).get());
    case Kind::Array: return std::hash<VariantArray*>()(std::get<VariantArrayPtr>(v_).get());
    }
    return 0;
}

}  // namespace framework
