/*
 * Turns the body that the update check fetches into a release record, and checks a date text and a
 * download address. Parse narrows the body step by step: XML declaration, productData text,
 * well-formed XML, then a real productData element. Each failed step gives its own outcome, and
 * only the full path fills a record. ParseReleaseDate then derives the record's date from its date
 * attribute.
 */
#include "updater/ReleaseFile.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <pugixml.hpp>

#include "framework/Url.h"

namespace ReleaseFile {

Parsed Parse(const QByteArray& body) {
    Parsed result;
    // The search starts at the first "<?xml", so any text before it is cut off rather than failing
    // the parse.
    const qsizetype start = body.indexOf("<?xml");
    if (start < 0) {
        result.outcome = Parsed::NoXmlDeclaration;
        return result;
    }
    const QByteArray text = body.mid(start);
    if (!text.contains("<productData")) {
        result.outcome = Parsed::NoProductDataText;
        return result;
    }

    // The parser decodes the text by its declaration (UTF-8 unless it names another encoding).
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.constData(), static_cast<size_t>(text.size()), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        result.outcome = Parsed::NotWellFormed;
        result.xmlError = QString::fromUtf8(parsed.description());
        return result;
    }

    // "//productData" finds the element at any depth, not only as the root.
    const pugi::xpath_node_set nodes = doc.select_nodes("//productData");
    if (nodes.empty()) {
        // "<productData" stood only in a comment, a text or a longer name.
        result.outcome = Parsed::NoProductDataElement;
        return result;
    }
    auto record = std::make_shared<UpdateClass>();
    auto read = [](const pugi::xml_node& node, const char* name) {
        return QString::fromUtf8(node.attribute(name).value());
    };
    // Every element overwrites every field, so the last one decides, gaps included.
    for (const pugi::xpath_node& found : nodes) {
        const pugi::xml_node node = found.node();
        record->BundleID = read(node, "bundleid");
        record->pCreator = read(node, "pCreator");
        record->pVersion = read(node, "pVersion");
        record->productPageURLde = read(node, "productPageURLde");
        record->productPageURLen = read(node, "productPageURLen");
        record->productDownloadURLwindows = read(node, "productDownloadURLwindows");
        record->productDownloadURLlinux = read(node, "productDownloadURLlinux");
        record->productDownloadURLarm = read(node, "productDownloadURLarm");
        record->pReleaseDateString = read(node, "pReleaseDateString");
        record->pReleaseNotesDE = read(node, "pReleaseNotesDE");
        record->pReleaseNotesEN = read(node, "pReleaseNotesEN");
    }
    // Only the last element's date string is read; an unreadable one leaves ReleaseDate invalid.
    record->ReleaseDate = ParseReleaseDate(record->pReleaseDateString);
    result.outcome = Parsed::Release;
    result.record = std::move(record);
    return result;
}

QDateTime ParseReleaseDate(const QString& text) {
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})"
        "(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d+))?)?"
        "(Z|[+-]\\d{2}(?::?\\d{2})?)?)?$"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch()) return {};
    auto number = [&m](int group) { return m.captured(group).toInt(); };

    // The regular expression checks only digit counts, so a day that does not exist, such as
    // "9999-02-30", is caught here and gives an invalid result.
    const QDate date(number(1), number(2), number(3));
    if (!date.isValid()) return {};
    QTime time(0, 0);
    if (m.hasCaptured(4)) {
        // The fraction is cut or padded to three digits of milliseconds: ".5" gives 500 and
        // ".12345" gives 123.
        const int ms = m.hasCaptured(7) ? m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt() : 0;
        time = QTime(number(4), number(5), m.hasCaptured(6) ? number(6) : 0, ms);
        if (!time.isValid()) return {};
    }
    const QString zone = m.captured(8);
    if (zone.isEmpty()) return QDateTime(date, time);  // local time
    if (zone == QLatin1String("Z")) return QDateTime(date, time, QTimeZone::utc());

    // A zone of "-05:30" gives sign -1, digits "0530", 5 hours and 30 minutes, so an offset of
    // -19800 seconds.
    const int sign = zone.front() == QLatin1Char('-') ? -1 : 1;
    const QString digits = zone.mid(1).remove(QLatin1Char(':'));
    const int hours = digits.left(2).toInt();
    const int minutes = digits.size() > 2 ? digits.mid(2).toInt() : 0;
    // Hours above 14 or minutes above 59 give an invalid result instead of an odd offset.
    if (hours > 14 || minutes > 59) return {};
    const QTimeZone offset(sign * (hours * 3600 + minutes * 60));
    if (!offset.isValid()) return {};
    return QDateTime(date, time, offset);
}

bool IsDownloadAddress(const QString& text) {
    // The desktop's own filter already refuses all but web addresses with a host and mail.
    const QUrl url = framework::UrlForDesktop(text);
    // Mail addresses get through the desktop filter, so mailto is refused here, leaving only web
    // addresses.
    return url.isValid() && url.scheme() != QLatin1String("mailto");
}

}  // namespace ReleaseFile
