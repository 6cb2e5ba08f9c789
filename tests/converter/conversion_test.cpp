/*
 * Tests the mail link builder and the two encoders it is checked against. MakeMailLinks validates
 * the address and the link text, then returns an anchor whose href address, subject and title are
 * written as decimal character references, while the body is percent-escaped. The anchor comes in
 * two forms that differ only in the encoded "mailto:" scheme. Table tests pin exact outputs, and
 * Receive models how a browser and a mail program read the anchor, so the address, subject and
 * body can be shown to arrive unchanged.
 */
#include "converter/Conversion.h"

#include <QMap>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

#include "support/QtPrint.h"

namespace {

// The same three failure texts that the language tests expect from ModuleLanguage.
const QString kNoAddress = QStringLiteral("No e-mail address entered");
const QString kWrongAddress = QStringLiteral("The e-mail address is not correct");
const QString kNoLinkText = QStringLiteral("No link text entered");
// The scheme "mailto:" as decimal character references, as the EncodeCharRefs table confirms.
const QString kMailtoRefs = QStringLiteral("&#109&#97&#105&#108&#116&#111&#58");

// Builds a QString from UTF-8 bytes, for the non-ASCII cases.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

const QString kGrinning = U("\xF0\x9F\x98\x80");  // U+1F600, a surrogate pair in UTF-16

}  // namespace

TEST(MakeMailLinks, ChecksRunInOrderAndCountCodePoints) {
    struct Case {
        QString email, linkText, message;  // empty message: passes
    };
    // The checks run in order: empty address, then address form, then link text. In these rows an
    // address fails with no "@" or two, with fewer than four characters after the "@" ("ab@cde"
    // has three, "ab@cdef" four), or with a dot right after it. The count is of characters, not
    // UTF-16 units.
    const Case cases[] = {
        {"", "x", kNoAddress},
        {"", "", kNoAddress},
        {"a@b@cdef", "x", kWrongAddress},
        {"abcdef", "x", kWrongAddress},
        {"ab@cde", "x", kWrongAddress},
        {"abcd@", "x", kWrongAddress},
        {"ab@.cdef", "x", kWrongAddress},
        {"ab@.cdef", "", kWrongAddress},  // a wrong address hides the empty link text
        {"ab@cdef", "", kNoLinkText},
        {"ab@cdef", "x", ""},
        {"@abcd", "x", ""},
        {"ab@cdef.", "x", ""},
        {"ab@c.def", "x", ""},
        {"a b@cdef", "x", ""},
        {" ", "x", kWrongAddress},
        {"ab@    ", " ", ""},  // nothing is trimmed
        // Two emoji are four UTF-16 units but two characters.
        {"ab@" + kGrinning + kGrinning, "x", kWrongAddress},
        {"ab@" + kGrinning + kGrinning + kGrinning + kGrinning, "x", ""},
        {"ab@" + kGrinning + ".de", "x", ""},
        {"ab@." + kGrinning + kGrinning + kGrinning, "x", kWrongAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(("E=\"" + c.email + "\" L=\"" + c.linkText + "\"").toStdString());
        // Both option settings must give the same verdict in every row, so the options do not
        // affect validation here.
        for (const bool on : {false, true}) {
            const MailLinks r = MakeMailLinks(c.email, c.linkText, "t", "s", "b", on, on);
            EXPECT_EQ(r.Passed, c.message.isEmpty());
            EXPECT_EQ(r.Message, c.message);
            // Both outputs are filled exactly when the check passes and left empty when it fails.
            EXPECT_EQ(r.EmailConverted.isEmpty(), !r.Passed);
            EXPECT_EQ(r.EmailConvertedWithout.isEmpty(), !r.Passed);
        }
    }
}

TEST(MakeMailLinks, WorkedExampleWithBothForms) {
    // Trace: the title "Hi" becomes &#72&#105, the subject "Hi there" is referenced character by
    // character with the blank as &#32, and the CR LF in the body collapses to a single %0D.
    const MailLinks r = MakeMailLinks("ab@cdef", "Mail me", "Hi", "Hi there", "Line 1\r\nLine 2", true, true);
    ASSERT_TRUE(r.Passed);
    EXPECT_EQ(r.EmailConverted,
              "<a href=&#109&#97&#105&#108&#116&#111&#58&#97&#98&#64&#99&#100&#101&#102?subject=&#72&#105&#32&#116"
              "&#104&#101&#114&#101&body=Line%201%0DLine%202 title=&#72&#105>Mail me</a>");
    EXPECT_EQ(r.EmailConvertedWithout,
              "<a href=&#97&#98&#64&#99&#100&#101&#102?subject=&#72&#105&#32&#116&#104&#101&#114&#101&body=Line%201"
              "%0DLine%202 title=&#72&#105>Mail me</a>");
    EXPECT_TRUE(r.Message.isEmpty());
}

TEST(MakeMailLinks, WholeOutputs) {
    struct Case {
        const char* what;
        QString e, l, t, s, b;
        bool subjectOn, bodyOn;
        QString without;  // EmailConvertedWithout; EmailConverted is the same with the encoded scheme
    };
    const QString addr = "&#97&#98&#64&#99&#100&#101&#102";  // ab@cdef
    // The rows pin these rules. Any CR, LF or CR LF becomes one %0D. Subject and title are only
    // character references, one per code point, so an astral character gives one large number.
    // With only the body on, an empty "subject=" stays before "&body=". A disabled body drops its
    // field entirely, while the title always stays, even as a bare "title=". The link text goes in
    // as typed.
    const Case cases[] = {
        {"CR LF", "ab@cdef", "Mail me", "Hi", "Hi there", "Line 1\r\nLine 2", true, true,
         "<a href=" + addr + "?subject=&#72&#105&#32&#116&#104&#101&#114&#101&body=Line%201%0DLine%202 title=&#72&#105>Mail me</a>"},
        {"CR alone", "ab@cdef", "Mail me", "Hi", "Hi there", "Line 1\rLine 2", true, true,
         "<a href=" + addr + "?subject=&#72&#105&#32&#116&#104&#101&#114&#101&body=Line%201%0DLine%202 title=&#72&#105>Mail me</a>"},
        {"LF alone", "ab@cdef", "Mail me", "Hi", "Hi there", "Line 1\nLine 2", true, true,
         "<a href=" + addr + "?subject=&#72&#105&#32&#116&#104&#101&#114&#101&body=Line%201%0DLine%202 title=&#72&#105>Mail me</a>"},
        {"body only", "ab@cdef", "Mail me", "Hi", "Hi there", "Line 1\r\nLine 2", false, true,
         "<a href=" + addr + "?subject=&body=Line%201%0DLine%202 title=&#72&#105>Mail me</a>"},
        {"non-ASCII", "ab@cdef", "Kontakt", U("Caf\xC3\xA9"), U("Gr\xC3\xBC\xC3\x9F" "e"), "anything", true, false,
         "<a href=" + addr + "?subject=&#71&#114&#252&#223&#101 title=&#67&#97&#102&#233>Kontakt</a>"},
        {"options off, empty title", "a@bcde", "x", "", "S", "B", false, false,
         "<a href=&#97&#64&#98&#99&#100&#101 title=>x</a>"},
        {"empty subject and body", "ab@cdef", "x", "", "", "", true, true,
         "<a href=" + addr + "?subject=&body= title=>x</a>"},
        {"blank in address", "a b@cdef", "x", "", "", "", false, false,
         "<a href=&#97&#32&#98&#64&#99&#100&#101&#102 title=>x</a>"},
        {"link text as typed", "ab@cdef", "<b>Tom & Jerry</b>", "", "", "", false, false,
         "<a href=" + addr + " title=><b>Tom & Jerry</b></a>"},
        {"astral title and subject", "ab@cdef", "x", kGrinning, "a" + kGrinning, kGrinning, true, true,
         "<a href=" + addr + "?subject=&#97&#128512&body=" + kGrinning + " title=&#128512>x</a>"},
        {"no-break space", "ab@cdef", "x", U("a\xC2\xA0" "b"), U("\xC2\xA0"), U("a\xC2\xA0" "b"), true, true,
         "<a href=" + addr + "?subject=&#160&body=" + U("a\xC2\xA0" "b") + " title=&#97&#160&#98>x</a>"},
        {"two line ends", "ab@cdef", "x", "", "", "a\r\n\r\nb", false, true,
         "<a href=" + addr + "?subject=&body=a%0D%0Db title=>x</a>"},
        // Query delimiters are escaped, so the mail program gets the whole text.
        {"body delimiters", "ab@cdef", "x", "", "", "50% off & more", false, true,
         "<a href=" + addr + "?subject=&body=50%25%20off%20%26%20more title=>x</a>"},
        {"subject delimiters", "ab@cdef", "x", "", "A&B #1 5%", "", true, false,
         "<a href=" + addr + "?subject=&#65&#37&#50&#54&#66&#32&#37&#50&#51&#49&#32&#53&#37&#50&#53 title=>x</a>"},
        {"body attribute breakers", "ab@cdef", "x", "", "", "<\"'`>\t#", false, true,
         "<a href=" + addr + "?subject=&body=%3C%22%27%60%3E%09%23 title=>x</a>"},
        // The address's URL delimiters as %3F %23 %25 %26, then encoded like every character.
        {"address delimiters", "a?#%&@cdef", "x", "", "", "", false, false,
         "<a href=&#97&#37&#51&#70&#37&#50&#51&#37&#50&#53&#37&#50&#54&#64&#99&#100&#101&#102 title=>x</a>"},
        {"subject controls", "ab@cdef", "x", "", QString("A\tB") + QChar(0x7F), "", true, false,
         "<a href=" + addr + "?subject=&#65&#37&#48&#57&#66&#37&#55&#70 title=>x</a>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MailLinks r = MakeMailLinks(c.e, c.l, c.t, c.s, c.b, c.subjectOn, c.bodyOn);
        ASSERT_TRUE(r.Passed);
        EXPECT_EQ(r.EmailConvertedWithout, c.without);
        // The expected EmailConverted is built by putting the encoded scheme after "<a href=" and
        // appending the expected text from its ninth character, since its first eight are exactly
        // "<a href=".
        EXPECT_EQ(r.EmailConverted, "<a href=" + kMailtoRefs + c.without.mid(8));
    }
}

TEST(EncodeCharRefs, EveryCodePointInDecimal) {
    struct Case {
        QString in, out;
    };
    // No ";" ends a reference, so each number runs until the next "&#". A lone or out-of-order
    // surrogate is written as its own 16-bit value, while a proper pair becomes one code point.
    const Case cases[] = {
        {"", ""},
        {"Hi", "&#72&#105"},
        {U("\xC3\xA9"), "&#233"},
        {"mailto:", kMailtoRefs},
        {QString(QChar(0)) + "\t\r\n ;&#", "&#0&#9&#13&#10&#32&#59&#38&#35"},
        {kGrinning, "&#128512"},
        {QString(QChar(0xD83D)), "&#55357"},                       // unpaired high surrogate
        {QString(QChar(0xDE00)) + QChar(0xD83D), "&#56832&#55357"},  // low before high: not a pair
        {kGrinning + QChar(0xD83D), "&#128512&#55357"},
    };
    for (const auto& c : cases) EXPECT_EQ(EncodeCharRefs(c.in), c.out) << c.in.toStdString();

    // Every width of decimal number, at both ends.
    const char32_t edges[] = {9, 10, 99, 100, 255, 256, 999, 1000, 9999, 10000, 65535, 65536,
                              99999, 100000, 999999, 1000000, 0x10FFFF};
    for (const char32_t cp : edges) {
        // fromUcs4 with length 1 builds the one-code-point string, and the expected text is "&#"
        // followed by the number with no padding.
        EXPECT_EQ(EncodeCharRefs(QString::fromUcs4(&cp, 1)), "&#" + QString::number(quint32(cp)));
    }
}

TEST(EncodeCharRefs, RoundTripsAllOfUnicode) {
    // Collects every Unicode scalar value, skipping the surrogate range, which cannot stand alone
    // in a UTF-32 string.
    std::u32string all;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp)
        if (cp < 0xD800 || cp > 0xDFFF) all.push_back(cp);
    const QString encoded = EncodeCharRefs(QString::fromStdU32String(all));
    const QStringList parts = encoded.split(QStringLiteral("&#"));
    // Splitting on "&#" gives one empty piece before the first reference and then one piece per
    // code point, hence the count plus one.
    ASSERT_EQ(qsizetype(parts.size()), qsizetype(all.size()) + 1);
    EXPECT_TRUE(parts.front().isEmpty());
    for (size_t i = 0; i < all.size(); ++i) {
        bool ok = false;
        const uint value = parts[qsizetype(i) + 1].toUInt(&ok);
        // A leading zero is allowed only for code point 0, so each number must be written at its
        // shortest width.
        ASSERT_TRUE(ok && value == all[i] && (all[i] == 0 || !parts[qsizetype(i) + 1].startsWith('0')))
            << "at code point " << quint32(all[i]);
    }
}

TEST(EncodeMailBody, EscapesBlanksLineEndsAndDelimiters) {
    struct Case {
        QString in, out;
    };
    // Every line end becomes %0D, with CR LF counted as one: "\n\r" is two ends and "\r\r\n\n" is
    // three. "%" is itself escaped, so a typed "%20" stays literal. Blanks, "&", "#", quotes,
    // angle brackets, backtick and control characters are escaped, while other ASCII punctuation
    // and non-ASCII text pass unchanged.
    const Case cases[] = {
        {"", ""},
        {"a b", "a%20b"},
        {"\r\n", "%0D"},
        {"\n\r", "%0D%0D"},
        {"\r\r\n\n", "%0D%0D%0D"},
        {"x\r", "x%0D"},
        {"%&#", "%25%26%23"},
        {"%20", "%2520"},  // typed text, not an escape
        {"<>\"'`", "%3C%3E%22%27%60"},
        {QString("\t\v\f") + QChar(0) + QChar(0x1F) + QChar(0x7F), "%09%0B%0C%00%1F%7F"},
        {"=?+/:;@,!*()[]{}~^|\\$", "=?+/:;@,!*()[]{}~^|\\$"},
        {U("Gr\xC3\xBC\xC3\x9F" "e\xC2\xA0") + kGrinning, U("Gr\xC3\xBC\xC3\x9F" "e\xC2\xA0") + kGrinning},
    };
    for (const auto& c : cases) EXPECT_EQ(EncodeMailBody(c.in), c.out) << c.in.toStdString();
}

namespace {

// What a browser and a mail program make of the href: the unquoted attribute ends at ASCII
// white space or ">", numeric references are decoded, the URL parser drops tabs and line ends
// and trims C0 controls and blanks at both ends, then the mailto target is cut at "#", split into
// address and header fields, and each is percent-decoded.
struct ReceivedMail {
    // The mailto target before "?", percent-decoded.
    QString address;
    QMap<QString, QString> fields;  // header name in lower case -> value
};

ReceivedMail Receive(const QString& anchor) {
    // The href value starts right after "<a href=", eight characters in.
    const qsizetype start = QStringLiteral("<a href=").size();
    qsizetype end = start;
    const QString ends = QStringLiteral(" \t\n\f\r>");
    while (end < anchor.size() && !ends.contains(anchor[end])) ++end;
    const QString raw = anchor.mid(start, end - start);

    QString href;
    for (qsizetype i = 0; i < raw.size();) {
        // A reference here is "&#" followed by at least one digit, and the digits run until a
        // non-digit, matching the encoder's output without ";". Anything else is copied as it is.
        if (raw.mid(i, 2) == "&#" && i + 2 < raw.size() && raw[i + 2].isDigit()) {
            qsizetype j = i + 2;
            while (j < raw.size() && raw[j].isDigit()) ++j;
            const char32_t cp = raw.mid(i + 2, j - i - 2).toUInt();
            href += QString::fromUcs4(&cp, 1);
            i = j;
        } else {
            href += raw[i++];
        }
    }
    href.remove(QRegularExpression("[\t\n\r]"));
    href.remove(QRegularExpression("^[\\x00-\\x20]+|[\\x00-\\x20]+$"));

    ReceivedMail mail;
    EXPECT_TRUE(href.startsWith("mailto:")) << href.toStdString();
    // The target is everything after the seven characters of "mailto:" up to the first "#", so a
    // raw "#" would cut off every field after it.
    const QString target = href.mid(7).section('#', 0, 0);
    mail.address = QUrl::fromPercentEncoding(target.section('?', 0, 0).toUtf8());
    // Fields are split on "&" before decoding, so a raw "&" inside a value would split it in two;
    // empty pieces are skipped.
    for (const QString& field : target.section('?', 1).split('&', Qt::SkipEmptyParts)) {
        const QString name = QUrl::fromPercentEncoding(field.section('=', 0, 0).toUtf8()).toLower();
        // section('=', 1) keeps everything after the first "=", so a value may itself contain "=".
        mail.fields[name] = QUrl::fromPercentEncoding(field.section('=', 1).toUtf8());
    }
    return mail;
}

}  // namespace

TEST(MakeMailLinks, MailProgramReceivesSubjectAndBodyWhole) {
    const QString texts[] = {
        "50% off & more",
        "Order #12 & #13",
        "100%25 sure",
        "a=b&c=d?e",
        "<tag> \"double\" 'single' `back`",
        "tab\there",
        " \tframed\t ",
        U("Gr\xC3\xBC\xC3\x9F" "e \xC2\xA0") + kGrinning,
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Subject and body get the same text; the body adds a CR LF and a second line.
        const MailLinks r = MakeMailLinks("ab@cdef", "x", "", text, text + "\r\nline 2", true, true);
        ASSERT_TRUE(r.Passed);
        const ReceivedMail mail = Receive(r.EmailConverted);
        EXPECT_EQ(mail.address, "ab@cdef");
        // The body arrives with CR where CR LF was typed, because the encoder writes a single %0D
        // for each line end.
        EXPECT_EQ(mail.fields, (QMap<QString, QString>{{"subject", text}, {"body", text + "\rline 2"}}));
    }
}

TEST(MakeMailLinks, MailProgramReceivesTheTypedAddressAndNoOtherRecipient) {
    const QString addresses[] = {
        "a?b@cdef.com",          // would mail "a" and push the subject into the query
        "a#b@cdef.com",          // would lose subject and body
        "a%41b@cdef.com",        // would become "aAb"
        "x?cc=other@z.example",  // would add a copy recipient
        "a&to=c@cdef.com",
        "a\tb@cdef.com",         // a URL parser drops the tab
        "a b@cdef",
        U("j\xC3\xBCrgen@m\xC3\xBCller.example"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        for (const bool options : {false, true}) {
            const MailLinks r = MakeMailLinks(address, "x", "", "Hi", "Body", options, options);
            ASSERT_TRUE(r.Passed);
            const ReceivedMail mail = Receive(r.EmailConverted);
            // Each address, even one with "?", "#", "%", "&" or a tab, must arrive exactly as
            // typed.
            EXPECT_EQ(mail.address, address);
            const QMap<QString, QString> fields{{"subject", "Hi"}, {"body", "Body"}};
            // With the options off no field may appear at all, so the address alone must bring no
            // query with it.
            EXPECT_EQ(mail.fields, options ? fields : decltype(fields)());
        }
    }
}
