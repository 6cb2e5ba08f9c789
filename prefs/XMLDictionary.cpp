#include "prefs/XMLDictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <string>
#include <unistd.h>

#include "framework/Base64.h"
#include "framework/Exceptions.h"
#include "framework/Val.h"

namespace XMLDictionary {

using framework::Color;
using framework::Date;
using framework::Dictionary;
using framework::VariantArray;

namespace {

constexpr std::string_view kPlistDoctype =
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">";
constexpr std::string_view kXmldictDoctype =
    "<!DOCTYPE xmldict PUBLIC \"-//Corvandel//DTD XMLDICT 1.1//EN\" "
    "\"http://www.corvandel.example/DTDs/XMLDict-1.1.dtd\">";

// Stands in for a carriage return inside text until serialisation (see ExportXML): a byte that
// UTF-8 never uses, so a single pass over the serialised text finds every one.
constexpr char kCarriageReturnMark = '\xFF';

bool allowedInXml(char32_t c) {
    if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    return c != 0xFFFE && c != 0xFFFF;
}

// UTF-8 of a text with every character XML 1.0 forbids left out, so one pasted control
// character cannot make the whole file unreadable. Carriage returns become the mark.
std::string xmlText(const QString& text) {
    const auto allowedAt = [&text](qsizetype i) {
        const QChar c = text[i];
        if (c.isHighSurrogate()) return i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (c.isLowSurrogate()) return i > 0 && text[i - 1].isHighSurrogate();
        return allowedInXml(c.unicode());
    };
    qsizetype i = 0;
    while (i < text.size() && allowedAt(i)) ++i;
    QByteArray utf8;
    if (i == text.size()) {
        utf8 = text.toUtf8();
    } else {
        QString clean = text.left(i);
        for (; i < text.size(); ++i)
            if (allowedAt(i)) clean += text[i];
        utf8 = clean.toUtf8();
    }
    std::string out(utf8.constData(), static_cast<size_t>(utf8.size()));
    std::replace(out.begin(), out.end(), '\r', kCarriageReturnMark);
    return out;
}

const void* identity(const Variant& container) {
    if (auto a = container.toArray()) return a.get();
    return container.toObject().get();
}

struct Export {
    QSet<const void*> visited;
    bool plist = true;
};

void indentNode(pugi::xml_node node, int depth, bool closing) {
    if (depth < 0) return;
    const std::string layout = "\r\n" + std::string(static_cast<size_t>(depth), '\t');
    node.parent().insert_child_before(pugi::node_pcdata, node).set_value(layout.c_str());
    if (closing) node.append_child(pugi::node_pcdata).set_value(layout.c_str());
}

void appendText(pugi::xml_node element, const std::string& text) {
    element.append_child(pugi::node_pcdata).set_value(text.c_str());
}

// Base64 lines, each at the indentation of the element's start tag.
void appendBase64(pugi::xml_node element, const QByteArray& bytes, int depth) {
    const QList<QByteArray> lines = framework::EncodeBase64(bytes, 45).split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r')) line.chop(1);
        auto text = element.append_child(pugi::node_pcdata);
        text.set_value(line.constData());
        indentNode(text, depth, false);
    }
}

void parseStorage(const Variant& storage, pugi::xml_node node, Export& ex, int depth, int level) {
    if (level > kMaxNesting) throw framework::RuntimeException("nesting too deep to write");
    const void* id = identity(storage);
    if (ex.visited.contains(id)) return;
    ex.visited.insert(id);

    const int n = StorageCount(storage);
    for (int i = 0; i < n; ++i) {
        const Variant key = StorageKey(storage, i);
        if (!key.isNil()) {
            auto keyNode = node.append_child("key");
            appendText(keyNode, xmlText(key.toString()));
            indentNode(keyNode, depth, false);
        }

        const Variant v = StorageValue(storage, i);
        pugi::xml_node element;
        bool endTag = false;
        const auto add = [&](const char* name) { return element = node.append_child(name); };
        switch (v.kind()) {
        case Variant::Kind::Array:
            parseStorage(v, add("array"), ex, depth + 1, level + 1);
            endTag = true;
            break;
        case Variant::Kind::Nil: add(ex.plist ? "false" : "null"); break;
        case Variant::Kind::Int32:
        case Variant::Kind::Int64: appendText(add("integer"), std::to_string(v.toInt64())); break;
        case Variant::Kind::Double: appendText(add("real"), v.toString().toStdString()); break;
        case Variant::Kind::Date: {
            QString text = v.toDate().SQLDateTime();
            if (ex.plist) {
                const qsizetype blank = text.indexOf(QLatin1Char(' '));  // a year may have five digits
                if (blank >= 0) text[blank] = QLatin1Char('T');
                text += QLatin1Char('Z');
            }
            appendText(add("date"), text.toStdString());
            break;
        }
        case Variant::Kind::String: appendText(add("string"), xmlText(v.toString())); break;
        case Variant::Kind::Boolean: add(v.toBool() ? "true" : "false"); break;
        case Variant::Kind::Color:
            if (!ex.plist)
                appendText(add("color"), (QLatin1Char('#') + QString::number(v.toColor().value, 16).toUpper()).toStdString());
            break;
        case Variant::Kind::Bytes:
            appendBase64(add("data"), v.toBytes(), depth);
            endTag = true;
            break;
        case Variant::Kind::Object:
            if (v.toDictionary()) {
                parseStorage(v, add("dict"), ex, depth + 1, level + 1);
                endTag = true;
            } else if (auto file = std::dynamic_pointer_cast<FolderItem>(v.toObject()); file && !ex.plist) {
                appendBase64(add("file"), file->GetSaveInfo(), depth);
                endTag = true;
            }
            break;
        }
        if (!element) add(ex.plist ? "false" : "null");
        indentNode(element, depth, endTag);
    }
}

}  // namespace

// ---- container helpers ----

int StorageCount(const Variant& container) {
    if (auto d = container.toDictionary()) return d->Count();
    if (auto a = container.toArray()) return static_cast<int>(a->size());
    return 0;
}

Variant StorageKey(const Variant& container, int index) {
    if (auto d = container.toDictionary()) return d->Key(index);
    return Variant();
}

Variant StorageValue(const Variant& container, int index) {
    if (auto d = container.toDictionary()) return d->ValueAt(index);
    if (auto a = container.toArray()) return a->at(index);
    return Variant();
}

Variant StorageByKey(const Variant& container, const Variant& key) {
    if (auto d = container.toDictionary()) return d->Lookup(key, Variant());
    return Variant();
}

void StoreValue(const Variant& key, const Variant& value, const Variant& container) {
    if (auto a = container.toArray()) {
        a->append(value);
    } else if (auto d = container.toDictionary(); d && !key.isNil()) {
        d->Value(key, value);
    }
}

// ---- writer ----

namespace {

// Where the system has no unnamed temporary files, the atomic save names its temporary file
// after the file with a dot and six random letters of either case ("Preferences.plist.wHefOC").
// One that is still there was left by a save that never finished. A name a person would give a
// copy (with a digit, or a word in lower case, in capitals or capitalised, such as "backup") is
// left alone, and with it the few leftovers that happen to look like one.
void removeLeftoverTemporaries(const QString& path) {
    const QFileInfo info(path);
    QDir folder = info.dir();
    static const QRegularExpression temporary(QStringLiteral("^\\.(?=[A-Za-z]{6}$)(?=.*[a-z]).[A-Za-z]*[A-Z]"));
    const QString prefix = info.fileName();
    const QStringList names =
        folder.entryList({prefix + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (temporary.match(QStringView(name).mid(prefix.size())).hasMatch()) folder.remove(name);
}

bool writable(const Variant& value, int level, QSet<const void*>& visited) {
    switch (value.kind()) {
    case Variant::Kind::Date: {
        const int year = value.toDate().Year();
        return year >= 1 && year <= 9999;
    }
    case Variant::Kind::Array:
    case Variant::Kind::Object: {
        if (value.kind() == Variant::Kind::Object && !value.toDictionary()) return true;
        if (level > kMaxNesting) return false;
        const void* id = identity(value);
        if (visited.contains(id)) return true;  // written empty there
        visited.insert(id);
        const int n = StorageCount(value);
        for (int i = 0; i < n; ++i)
            if (!writable(StorageValue(value, i), level + 1, visited)) return false;
        return true;
    }
    default: return true;
    }
}

}  // namespace

bool Writable(const Variant& value) {
    QSet<const void*> visited;
    return writable(value, 2, visited);  // the top dictionary is level 1
}

std::unique_ptr<pugi::xml_document> ExportXML(const DictionaryPtr& dict, bool plist, bool indent) {
    if (!dict) throw framework::NilObjectException();
    auto doc = std::make_unique<pugi::xml_document>();
    auto decl = doc->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";

    Export ex;
    ex.plist = plist;
    const int depth = indent ? 1 : -1000;
    auto root = doc->append_child(plist ? "plist" : "xmldict");
    root.append_attribute("version") = plist ? "1.0" : "1.1";
    if (plist) {
        auto top = root.append_child("dict");
        parseStorage(Variant(dict), top, ex, depth, 1);
        indentNode(root, 0, true);
        indentNode(top, 0, true);
    } else {
        parseStorage(Variant(dict), root, ex, depth, 1);
        indentNode(root, 0, true);
    }
    doc->append_child(pugi::node_pcdata).set_value("\r\n");
    return doc;
}

QByteArray ExportXMLString(const DictionaryPtr& dict, bool plist, bool indent) {
    const auto doc = ExportXML(dict, plist, indent);
    struct Writer : pugi::xml_writer {
        std::string out;
        void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    } writer;
    doc->save(writer, "", pugi::format_raw, pugi::encoding_utf8);

    // One pass that splices in the document type line after the first line end and turns each
    // mark into a character reference, so the time stays linear however many carriage returns
    // the text holds.
    const std::string& text = writer.out;
    const std::string_view doctype = plist ? kPlistDoctype : kXmldictDoctype;
    const size_t lineEnd = text.find("\r\n");
    const size_t splice = lineEnd == std::string::npos ? text.size() : lineEnd + 2;
    const auto marks = static_cast<size_t>(std::count(text.begin(), text.end(), kCarriageReturnMark));
    constexpr std::string_view reference = "&#13;";
    QByteArray out(static_cast<qsizetype>(text.size() + (lineEnd == std::string::npos ? 0 : doctype.size() + 2) +
                                          marks * (reference.size() - 1)),
                   Qt::Uninitialized);
    char* to = out.data();
    const auto copy = [&to](const char* from, size_t size) {
        std::memcpy(to, from, size);
        to += size;
    };
    // Runs without a mark are copied whole; memchr finds the next mark.
    const auto copyMarked = [&](size_t from, size_t end) {
        const char* p = text.data() + from;
        const char* const stop = text.data() + end;
        while (p < stop) {
            const auto* mark = static_cast<const char*>(std::memchr(p, kCarriageReturnMark, size_t(stop - p)));
            copy(p, size_t((mark ? mark : stop) - p));
            if (!mark) break;
            copy(reference.data(), reference.size());
            p = mark + 1;
        }
    };
    copyMarked(0, splice);
    if (lineEnd != std::string::npos) {
        copy(doctype.data(), doctype.size());
        copy("\r\n", 2);
    }
    copyMarked(splice, text.size());
    return out;
}

bool SaveXML(const DictionaryPtr& dict, const FolderItem& file, bool plist, bool indent) {
    const QByteArray text = ExportXMLString(dict, plist, indent);
    if (text.isEmpty()) return false;
    // Never write into a folder, a pipe or a device, also not behind a link (a link to
    // /dev/zero would swallow the settings and report success).
    const QFileInfo target(file.Path());
    if (target.exists() && !target.isFile()) return false;
    removeLeftoverTemporaries(file.Path());
    // The old file stays whole until the new one is completely on disk. Unbuffered, so a short
    // write shows here rather than in a flush whose failure the commit would not see; and the
    // data must reach the disk (fsync reports a full disk that delayed allocation hid so far).
    // A folder that is read-only around a writable file still gets its settings, written in
    // place.
    QSaveFile out(file.Path());
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (out.write(text) != text.size() || ::fsync(out.handle()) != 0) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

// ---- reader ----

namespace {

// Text as XML 1.0 requires it: valid UTF-8 of allowed characters only. Where refs is set, the
// five predefined entities and character references are replaced (into out); any other "&"
// makes the text not well-formed. pugixml would keep an undefined entity as it stands and let
// "&#0;" cut a text short, so the reader parses without replacing and does it here.
bool wellFormedText(const char* s, bool refs, std::string& out, bool& changed) {
    changed = false;
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    const unsigned char* copied = p;  // start of the bytes not yet in out
    while (*p) {
        const unsigned char b = *p;
        if (b == '&' && refs) {
            const unsigned char* start = p;
            const unsigned char* end = start + 1;
            while (*end && *end != ';') ++end;
            if (*end != ';') return false;
            const std::string_view name(reinterpret_cast<const char*>(start + 1), static_cast<size_t>(end - start - 1));
            char32_t c = 0;
            if (name == "lt") c = '<';
            else if (name == "gt") c = '>';
            else if (name == "amp") c = '&';
            else if (name == "apos") c = '\'';
            else if (name == "quot") c = '"';
            else if (name.size() >= 2 && name[0] == '#') {
                const bool hex = name[1] == 'x';
                const std::string_view digits = name.substr(hex ? 2 : 1);
                if (digits.empty()) return false;
                for (const char d : digits) {
                    int v;
                    if (d >= '0' && d <= '9') v = d - '0';
                    else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
                    else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
                    else return false;
                    c = c * (hex ? 16 : 10) + static_cast<char32_t>(v);
                    if (c > 0x10FFFF) return false;
                }
            } else {
                return false;  // an entity nothing defines
            }
            if (!allowedInXml(c)) return false;
            out.append(reinterpret_cast<const char*>(copied), static_cast<size_t>(start - copied));
            out += QString::fromUcs4(&c, 1).toStdString();
            p = copied = end + 1;
            changed = true;
            continue;
        }
        char32_t c;
        int length;
        if (b < 0x80) {
            c = b;
            length = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            c = b & 0x1F;
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            c = b & 0x0F;
            length = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            c = b & 0x07;
            length = 4;
        } else {
            return false;
        }
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;  // also stops at the terminating zero
            c = (c << 6) | (p[i] & 0x3F);
        }
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || c > 0x10FFFF || !allowedInXml(c)) return false;
        p += length;
    }
    if (changed) out.append(reinterpret_cast<const char*>(copied), static_cast<size_t>(p - copied));
    return true;
}

// Checks every name and text of the document as wellFormedText does and puts the replaced
// text of references in place. Walks without recursion, so no nesting can exhaust the stack.
bool wellFormedDocument(pugi::xml_document& doc) {
    std::string replaced;
    bool changed = false;
    const auto check = [&](const char* text, bool refs) { return wellFormedText(text, refs, replaced, changed); };
    pugi::xml_node node = doc.first_child();
    while (node) {
        switch (node.type()) {
        case pugi::node_pcdata:
            if (!check(node.value(), true)) return false;
            if (changed) node.set_value(replaced.c_str(), replaced.size());
            break;
        case pugi::node_element:
        case pugi::node_declaration:
            if (!check(node.name(), false)) return false;
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
                if (!check(a.name(), false) || !check(a.value(), true)) return false;
                if (changed) a.set_value(replaced.c_str(), replaced.size());
            }
            break;
        default:  // comments, CDATA sections, processing instructions, the document type
            if (!check(node.name(), false) || !check(node.value(), false)) return false;
            break;
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling()) node = node.parent();
        if (node) node = node.next_sibling();
    }
    return true;
}

QString fromUtf8(const std::string& text) {
    // QString::fromUtf8 would drop a leading U+FEFF, which is a character of the text here.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

QString nodeContents(pugi::xml_node node) {
    std::string text;
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata) {
            text += child.value();
        } else {
            struct Writer : pugi::xml_writer {
                std::string* out;
                void write(const void* data, size_t size) override {
                    out->append(static_cast<const char*>(data), size);
                }
            } writer;
            writer.out = &text;
            child.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
        }
    }
    return fromUtf8(text);
}

double readReal(const QString& text) {
    // The writer's forms of the special values, which other plist tools write the same way.
    const QString t = text.trimmed().toLower();
    const bool negative = t.startsWith(QLatin1Char('-'));
    const QString word = (negative || t.startsWith(QLatin1Char('+'))) ? t.mid(1) : t;
    if (word == QLatin1String("inf") || word == QLatin1String("infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (word == QLatin1String("nan")) return std::numeric_limits<double>::quiet_NaN();
    return framework::Val(text);
}

Color readColor(QString text) {
    if (text.startsWith(QLatin1Char('#'))) text.remove(0, 1);
    quint64 value = 0;
    for (const QChar c : text) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (digit < 0) break;
        value = value * 16 + static_cast<quint64>(digit);
        if (value > 0xFFFFFFFFu) return Color{0xFFFFFFFFu};
    }
    return Color{static_cast<quint32>(value)};
}

void parseXML(pugi::xml_node element, const Variant& container, int level) {
    if (level > kMaxNesting) throw framework::XmlException("nesting too deep");
    Variant pending;
    for (auto child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (pending.isNil() && name == "key") {
            pending = nodeContents(child);
            continue;
        }
        Variant value;
        bool produced = true;
        if (name == "null") {
        } else if (name == "integer") {
            value = framework::IntegerVal(nodeContents(child));
        } else if (name == "real") {
            value = readReal(nodeContents(child));
        } else if (name == "date") {
            QString text = nodeContents(child);
            if (text.endsWith(QLatin1Char('Z'))) {
                text.chop(1);
                const qsizetype t = text.indexOf(QLatin1Char('T'));
                if (t >= 0) text[t] = QLatin1Char(' ');
            }
            try {
                value = Date::FromSQLDateTime(text);
            } catch (const framework::InvalidArgumentException&) {
                produced = false;  // one unreadable date costs only its own entry
            }
        } else if (name == "string") {
            value = nodeContents(child);
        } else if (name == "dict") {
            auto dict = StorageByKey(container, pending).toDictionary();
            if (!dict) dict = framework::NewDictionary();
            parseXML(child, Variant(dict), level + 1);
            value = dict;
        } else if (name == "array") {
            auto array = std::make_shared<VariantArray>();
            parseXML(child, Variant(array), level + 1);
            value = array;
        } else if (name == "data") {
            value = framework::DecodeBase64(nodeContents(child).toLatin1());
        } else if (name == "file") {
            value = Variant(FolderItem::FromSaveInfo(framework::DecodeBase64(nodeContents(child).toLatin1())));
        } else if (name == "true") {
            value = true;
        } else if (name == "false") {
            value = false;
        } else if (name == "color") {
            value = readColor(nodeContents(child));
        } else {
            produced = false;
        }
        if (produced) StoreValue(pending, value, container);
        pending = Variant();
    }
}

pugi::xml_node firstElement(pugi::xml_node node) {
    for (auto child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) return child;
    return pugi::xml_node();
}

}  // namespace

bool LoadXML(const DictionaryPtr& dict, pugi::xml_document& doc) {
    if (!dict) throw framework::NilObjectException();
    try {
        const auto root = doc.document_element();
        if (!root) return false;
        const double version = framework::Val(QString::fromUtf8(root.attribute("version").value()));
        if (std::string_view(root.name()) != "plist") {
            if (version > framework::Val(QStringLiteral("1.1"))) return false;
            parseXML(root, Variant(dict), 1);
            return true;
        }
        const auto top = firstElement(root);
        if (!top || std::string_view(top.name()) != "dict") return false;
        if (version > framework::Val(QStringLiteral("1.0"))) return false;
        parseXML(top, Variant(dict), 1);
        return true;
    } catch (const framework::XmlException&) {
        return false;
    }
}

bool LoadXML(const DictionaryPtr& dict, const QByteArray& text) {
    if (!dict) throw framework::NilObjectException();
    pugi::xml_document doc;
    // Whitespace-only text is a value of its own; comments count toward an element's text.
    // References are replaced after the check (see wellFormedText).
    const unsigned options =
        (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_ws_pcdata | pugi::parse_comments;
    if (!doc.load_buffer(text.constData(), static_cast<size_t>(text.size()), options)) return false;
    if (!wellFormedDocument(doc)) return false;
    return LoadXML(dict, doc);
}

bool LoadXML(const DictionaryPtr& dict, const FolderItem& file) {
    if (!dict) throw framework::NilObjectException();
    // Only a regular file: a pipe would block the start for ever, a device never end.
    const QFileInfo info(file.Path());
    if (!info.isFile() || info.size() > kMaxFileSize) return false;
    QFile in(file.Path());
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = in.read(kMaxFileSize + 1);
    if (in.error() != QFileDevice::NoError || text.size() > kMaxFileSize) return false;
    in.close();
    return LoadXML(dict, text);
}

}  // namespace XMLDictionary
