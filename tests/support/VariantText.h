/*
 * Turns a framework::Variant into one string by switching on its kind. Scalars get a short tag
 * before their value, such as i:, r:, date:, color: or data:. Arrays and dictionaries recurse into
 * their items, so nested containers flatten into one string. Two trees can therefore be compared
 * through their texts.
 */
#pragma once
// A canonical text of a variant, containers included, so tests can compare whole trees read
// from files in one line.
#include <QString>
#include <QStringList>

#include "framework/Dictionary.h"
#include "framework/FolderItem.h"

namespace testsupport {

inline QString VariantText(const framework::Variant& v) {
    using K = framework::Variant::Kind;
    switch (v.kind()) {
    case K::Nil: return QStringLiteral("nil");
    case K::Boolean: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Int32 and Int64 share the "i:" tag, so the width does not show: 5 stored either way gives
    // "i:5".
    case K::Int32:
    case K::Int64: return QStringLiteral("i:") + QString::number(v.toInt64());
    case K::Double: return QStringLiteral("r:") + v.toString();
    case K::String: return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    case K::Date: return QStringLiteral("date:") + v.toDate().SQLDateTime();
    // The colour value is written in lower-case base 16 with no padding.
    case K::Color: return QStringLiteral("color:") + QString::number(v.toColor().value, 16);
    case K::Bytes: return QStringLiteral("data:") + QString::fromLatin1(v.toBytes().toHex());
    case K::Array: {
        QStringList items;
        for (const auto& item : *v.toArray()) items << VariantText(item);
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case K::Object: {
        // Entries come out in index order as Key=value, so the order the dictionary keeps is part
        // of the text.
        if (auto d = v.toDictionary()) {
            QStringList items;
            for (int i = 0; i < d->Count(); ++i)
                items << d->Key(i).toString() + QLatin1Char('=') + VariantText(d->ValueAt(i));
            return QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
        }
        // Other objects show as "file:" plus the path when they are FolderItems, and as plain
        // "object" otherwise.
        if (auto f = std::dynamic_pointer_cast<framework::FolderItem>(v.toObject()))
            return QStringLiteral("file:") + f->Path();
        return QStringLiteral("object");
    }
    }
    // Reached only when the kind matches none of the cases above, and gives an empty string.
    return QString();
}

}  // namespace testsupport
