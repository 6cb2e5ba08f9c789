/*
 * Builds desktop URLs in two steps: EscapeForUrl percent-encodes a text over its UTF-8 bytes, and
 * UrlForDesktop parses the result and keeps only web and mail addresses.
 */
#include "framework/Url.h"

namespace framework {

namespace {
bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
}  // namespace

QString EscapeForUrl(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // A percent followed by two hex digits is an existing escape and passes through: "100%"
        // becomes "100%25", while "%41" stays.
        const bool strayPercent =
            c == '%' && !(i + 2 < bytes.size() && isHexDigit(bytes[i + 1]) && isHexDigit(bytes[i + 2]));
        if (c <= 0x20 || c >= 0x7F || strayPercent) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        } else {
            out += static_cast<char>(c);
        }
    }
    return QString::fromLatin1(out);
}

QString EscapeQueryValue(QString value) {
    // The percent goes first so the escapes added next are not themselves escaped again.
    value.replace(QLatin1Char('%'), QLatin1String("%25"));
    value.replace(QLatin1Char('&'), QLatin1String("%26"));
    value.replace(QLatin1Char('#'), QLatin1String("%23"));
    return value;
}

QUrl UrlForDesktop(const QString& text) {
    const QUrl url = QUrl::fromEncoded(EscapeForUrl(text).toLatin1(), QUrl::TolerantMode);
    if (!url.isValid())
        return {};
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("mailto"))
        return url;
    // A web address needs a host, so "http:page" gives the empty URL; mailto needs none.
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url;
    return {};
}

}  // namespace framework
