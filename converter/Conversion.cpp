#include "converter/Conversion.h"

#include "app/ModuleLanguage.h"

#include <QStringBuilder>

#include <array>
#include <cstring>

namespace {

// Reads the code point at i and steps past it; an unpaired surrogate stands for itself.
inline char32_t NextCodePoint(const char16_t* p, qsizetype n, qsizetype& i) {
    const char16_t u = p[i++];
    if (QChar::isHighSurrogate(u) && i < n && QChar::isLowSurrogate(p[i]))
        return QChar::surrogateToUcs4(u, p[i++]);
    return u;
}

inline const char16_t* Units(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }

qsizetype CodePointCount(const QString& s) {
    const char16_t* p = Units(s);
    const qsizetype n = s.size();
    qsizetype count = 0;
    for (qsizetype i = 0; i < n; ++count) NextCodePoint(p, n, i);
    return count;
}

// A code point is at most 0x10FFFF = 1114111, seven digits.
constexpr qsizetype DigitCount(char32_t c) {
    return c < 10 ? 1 : c < 100 ? 2 : c < 1000 ? 3 : c < 10000 ? 4 : c < 100000 ? 5 : c < 1000000 ? 6 : 7;
}

// Ready-made references for the first 256 code points, padded to eight units so that one fixed-size
// copy writes any of them; text is mostly ASCII, and this keeps its loop free of digit branches.
struct CharRef {
    char16_t units[8];
    qsizetype length;
};

constexpr std::array<CharRef, 256> MakeCharRefTable() {
    std::array<CharRef, 256> table{};
    for (char32_t c = 0; c < table.size(); ++c) {
        CharRef& ref = table[c];
        ref.length = 2 + DigitCount(c);
        ref.units[0] = u'&';
        ref.units[1] = u'#';
        char32_t v = c;
        for (qsizetype d = ref.length - 1; d >= 2; --d, v /= 10) ref.units[d] = char16_t(u'0' + v % 10);
    }
    return table;
}

constexpr std::array<CharRef, 256> kCharRefs = MakeCharRefTable();
constexpr qsizetype kCharRefSlack = 8;  // room for the last fixed-size copy

// Exact length of the encoded text, so that the writing pass never reallocates. The first loop
// has no branches and treats every unit as a character of its own; that is exact unless the text
// holds surrogate pairs, which the second loop then corrects to one character each.
qsizetype EncodedLength(const char16_t* in, qsizetype n) {
    qsizetype length = 0;
    qsizetype surrogates = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = in[i];
        length += 3 + (u >= 10) + (u >= 100) + (u >= 1000) + (u >= 10000);
        surrogates += (u & 0xF800) == 0xD800;
    }
    if (surrogates == 0) return length;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (QChar::isHighSurrogate(in[i]) && QChar::isLowSurrogate(in[i + 1])) {
            const char32_t c = QChar::surrogateToUcs4(in[i], in[i + 1]);
            length += 2 + DigitCount(c) - 2 * 7;  // one reference instead of two of seven units
            ++i;
        }
    }
    return length;
}

void AppendPercentEscape(QString& out, char16_t u) {
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    const char16_t escape[3] = {u'%', hex[(u >> 4) & 0xF], hex[u & 0xF]};
    out.append(reinterpret_cast<const QChar*>(escape), 3);
}

// Once the browser has decoded the character references, the link is a mailto URL: "%" starts an
// escape, "?" the query, "&" a new header field and "#" the fragment, and URL parsers drop tabs
// and line ends. Escaped, these reach the mail program as typed instead of cutting the text short,
// garbling it or (in the address) adding a recipient.
inline bool UrlBreaker(char16_t u) { return u == u'%' || u == u'&' || u == u'#' || u < 0x20 || u == 0x7F; }

inline bool AddressNeedsEscape(char16_t u) { return u == u'?' || UrlBreaker(u); }

template <typename NeedsEscape>
QString PercentEscape(const QString& text, NeedsEscape needsEscape) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (needsEscape(ch.unicode()))
            AppendPercentEscape(out, ch.unicode());
        else
            out.append(ch);
    }
    return out;
}

// Besides the query delimiters, the body sits in an unquoted attribute value, which quotes,
// "<", ">", "`" and white space would end or break.
inline bool BodyNeedsEscape(char16_t u) {
    switch (u) {
        case u'<': case u'>': case u'"': case u'\'': case u'`':
            return true;
        default:
            return UrlBreaker(u);
    }
}

}  // namespace

QString EncodeCharRefs(const QString& text) {
    const char16_t* in = Units(text);
    const qsizetype n = text.size();

    const qsizetype outLen = EncodedLength(in, n);

    QString out(outLen + kCharRefSlack, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < n;) {
        char32_t c = NextCodePoint(in, n, i);
        if (c < kCharRefs.size()) {
            std::memcpy(o, kCharRefs[c].units, sizeof kCharRefs[c].units);
            o += kCharRefs[c].length;
            continue;
        }
        *o++ = u'&';
        *o++ = u'#';
        o += DigitCount(c);
        char16_t* d = o;
        do {
            *--d = char16_t(u'0' + c % 10);
            c /= 10;
        } while (c != 0);
    }
    out.resize(outLen);  // keeps the buffer; only drops the slack
    return out;
}

QString EncodeMailBody(const QString& body) {
    const char16_t* in = Units(body);
    const qsizetype n = body.size();
    QString out;
    out.reserve(n + n / 4 + 8);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = in[i];
        if (u == u' ') {
            out.append(QLatin1String("%20"));
        } else if (u == u'\r' || u == u'\n') {
            out.append(QLatin1String("%0D"));
            if (u == u'\r' && i + 1 < n && in[i + 1] == u'\n') ++i;  // CR LF is one line end
        } else if (BodyNeedsEscape(u)) {
            AppendPercentEscape(out, u);
        } else {
            out.append(QChar(u));
        }
    }
    return out;
}

MailLinks MakeMailLinks(const QString& EmailAddress, const QString& LinkText, const QString& LinkTextHelp,
                        const QString& Subject, const QString& BodyString, bool SubjectOn, bool BodyOn) {
    MailLinks result;
    auto fail = [&result](QString message) {
        result.Message = std::move(message);
        return result;
    };

    if (EmailAddress.isEmpty()) return fail(ModuleLanguage::langKeineEmailAdresse());
    if (EmailAddress.count(QLatin1Char('@')) != 1) return fail(ModuleLanguage::langFalscheEmailAdresse());
    const QString domain = EmailAddress.mid(EmailAddress.indexOf(QLatin1Char('@')) + 1);
    if (CodePointCount(domain) < 4) return fail(ModuleLanguage::langFalscheEmailAdresse());
    if (domain.startsWith(QLatin1Char('.'))) return fail(ModuleLanguage::langFalscheEmailAdresse());
    if (LinkText.isEmpty()) return fail(ModuleLanguage::langKeinLinkText());

    // The checks above see the address as typed; only its encoding is escaped.
    const QString address = EncodeCharRefs(PercentEscape(EmailAddress, AddressNeedsEscape));
    const QString subject = EncodeCharRefs(PercentEscape(Subject, UrlBreaker));
    const QString title = EncodeCharRefs(LinkTextHelp);
    const QString body = EncodeMailBody(BodyString);

    QString query;
    if (SubjectOn && BodyOn)
        query = u"?subject=" % subject % u"&body=" % body;
    else if (SubjectOn)
        query = u"?subject=" % subject;
    else if (BodyOn)
        query = u"?subject=&body=" % body;

    const QString tail = query % u" title=" % title % u">" % LinkText % u"</a>";
    result.Passed = true;
    result.EmailConverted = u"<a href=&#109&#97&#105&#108&#116&#111&#58" % address % tail;
    result.EmailConvertedWithout = u"<a href=" % address % tail;
    return result;
}
