/*
 * Tests ReleaseFile::Parse, which reads the productData element of a release file into an
 * UpdateClass record and reports an outcome. Also tests its helpers ParseReleaseDate and
 * IsDownloadAddress. The Parse tests go from one fully filled record, through every outcome, to
 * the rule that the last productData element decides. The date and address tests are tables of
 * accepted and refused inputs. A final test checks that ModuleUpdater::InitUpdateValues builds the
 * running version text and takes the release-file address.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "app/Config.h"
#include "framework/VersionData.h"
#include "support/QtPrint.h"
#include "updater/ModuleUpdater.h"
#include "updater/ReleaseFile.h"

using ReleaseFile::Parsed;

namespace {

// Every attribute is set. The notes hold a numeric character reference, escaped markup and raw
// UTF-8, so the record test can check how entities are decoded.
const QByteArray kRelease =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<products><productData bundleid=\"com.example.obrx\" pCreator=\"Maker\" pVersion=\"1.8.1\""
    " productPageURLde=\"https://de.example/\" productPageURLen=\"https://en.example/\""
    " productDownloadURLwindows=\"https://dl.example/obrx.exe\" productDownloadURLlinux=\"https://dl.example/obrx.tgz\""
    " productDownloadURLarm=\"https://dl.example/obrx-arm\" pReleaseDateString=\"2021-03-15 22:11:13\""
    " pReleaseNotesDE=\"Neu: &#8226;A\" pReleaseNotesEN=\"New: &lt;b&gt; \xE2\x80\xA2" "A\"/></products>";

TEST(ReleaseFile, ReadsEveryAttributeOfTheReleaseElement) {
    const Parsed p = ReleaseFile::Parse(kRelease);
    ASSERT_EQ(p.outcome, Parsed::Release);
    const UpdateClass& r = *p.record;
    EXPECT_EQ(r.BundleID, "com.example.obrx");
    EXPECT_EQ(r.pCreator, "Maker");
    EXPECT_EQ(r.pVersion, "1.8.1");
    EXPECT_EQ(r.productPageURLde, "https://de.example/");
    EXPECT_EQ(r.productPageURLen, "https://en.example/");
    EXPECT_EQ(r.productDownloadURLwindows, "https://dl.example/obrx.exe");
    EXPECT_EQ(r.productDownloadURLlinux, "https://dl.example/obrx.tgz");
    EXPECT_EQ(r.productDownloadURLarm, "https://dl.example/obrx-arm");
    // DownloadURLarm is a separate field from productDownloadURLarm, and parsing leaves it empty.
    EXPECT_TRUE(r.DownloadURLarm.isEmpty());
    EXPECT_EQ(r.pReleaseDateString, "2021-03-15 22:11:13");
    // The date text has no zone, so the expected QDateTime uses QDateTime's default local time.
    EXPECT_EQ(r.ReleaseDate, QDateTime(QDate(2021, 3, 15), QTime(22, 11, 13)));
    // The numeric reference in the DE notes must become the same character that the EN notes hold
    // as raw UTF-8 bytes.
    EXPECT_EQ(r.pReleaseNotesDE, QString::fromUtf8("Neu: \xE2\x80\xA2" "A"));
    EXPECT_EQ(r.pReleaseNotesEN, QString::fromUtf8("New: <b> \xE2\x80\xA2" "A"));  // entities decoded once
}

TEST(ReleaseFile, Outcomes) {
    struct Case {
        const char* name;
        QByteArray body;
        Parsed::Outcome outcome;
        const char* version;  // for Release
    };
    // NoProductDataText means the name never appears in the bytes. NoProductDataElement means it
    // appears, but only inside a comment or as part of a longer element name. A byte-order mark
    // and junk before the declaration are tolerated, and a Latin-1 file is converted to UTF-8.
    const Case cases[] = {
        {"empty", "", Parsed::NoXmlDeclaration, ""},
        {"html error page", "<html><body>Not here</body></html>", Parsed::NoXmlDeclaration, ""},
        {"no declaration", "<productData pVersion=\"2.0\"/>", Parsed::NoXmlDeclaration, ""},
        {"declaration, no release", "<?xml version=\"1.0\"?><products/>", Parsed::NoProductDataText, ""},
        {"release only in a comment", "<?xml version=\"1.0\"?><r><!-- <productData pVersion=\"9\"/> --></r>",
         Parsed::NoProductDataElement, ""},
        {"longer name", "<?xml version=\"1.0\"?><r><productDataOld pVersion=\"9\"/></r>",
         Parsed::NoProductDataElement, ""},
        {"malformed", "<?xml version=\"1.0\"?><r><productData pVersion=\"9\"></r>", Parsed::NotWellFormed, ""},
        {"byte-order mark and junk before", "\xEF\xBB\xBFjunk\n\n<?xml version=\"1.0\"?><productData pVersion=\"3\"/>",
         Parsed::Release, "3"},
        {"at any depth", "<?xml version=\"1.0\"?><a><b><productData pVersion=\"4\"/></b></a>", Parsed::Release, "4"},
        {"latin-1 file", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><productData pVersion=\"5\xE9\"/>",
         Parsed::Release, "5\xC3\xA9"},
        {"custom entity is not expanded",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x \"boom\">]><productData pVersion=\"&x;\"/>",
         Parsed::Release, "&x;"},
    };
    for (const Case& c : cases) {
        const Parsed p = ReleaseFile::Parse(c.body);
        EXPECT_EQ(p.outcome, c.outcome) << c.name;
        // A record exists exactly when the outcome is Release.
        EXPECT_EQ(p.record != nullptr, c.outcome == Parsed::Release) << c.name;
        if (p.record) {
            EXPECT_EQ(p.record->pVersion, QString::fromUtf8(c.version)) << c.name;
        }
    }
    // cases[6] is the "malformed" entry, which also carries a non-empty xmlError; reordering the
    // table changes what this line checks.
    EXPECT_FALSE(ReleaseFile::Parse(cases[6].body).xmlError.isEmpty());
}

TEST(ReleaseFile, TheLastReleaseElementDecidesEveryField) {
    const Parsed p = ReleaseFile::Parse(
        "<?xml version=\"1.0\"?><r><productData pVersion=\"1\" pCreator=\"first\" pReleaseNotesEN=\"one\"/>"
        "<productData pVersion=\"2\" pReleaseNotesEN=\"two\"/></r>");
    ASSERT_EQ(p.outcome, Parsed::Release);
    EXPECT_EQ(p.record->pVersion, "2");
    EXPECT_EQ(p.record->pReleaseNotesEN, "two");
    // Fields are not merged across elements: pCreator from the first element is lost because the
    // last one has none.
    EXPECT_TRUE(p.record->pCreator.isEmpty());
    EXPECT_FALSE(p.record->ReleaseDate.isValid());  // no date: the record still stands
}

TEST(ReleaseFile, ReleaseDates) {
    const QDate day(2021, 3, 15);
    struct Case {
        const char* text;
        QDateTime expected;  // invalid: refused
    };
    // Accepted forms use a space or T separator, with optional seconds or time and fractional
    // seconds, and a Z, ±hh:mm or ±hhmm offset. For example, -0530 gives -(5·3600+30·60) = -19800
    // seconds. Refused are other orders, impossible days or hours, doubled spaces, trailing text,
    // +15:00 and year 0000.
    const Case cases[] = {
        {"2021-03-15 22:11:13", QDateTime(day, QTime(22, 11, 13))},
        {"2021-03-15T22:11:13", QDateTime(day, QTime(22, 11, 13))},
        {"2021-03-15T22:11", QDateTime(day, QTime(22, 11))},
        {"2021-03-15", QDateTime(day, QTime(0, 0))},
        {"2021-03-15T22:11:13.5Z", QDateTime(day, QTime(22, 11, 13, 500), QTimeZone::utc())},
        {"2021-03-15 22:11:13+02:00", QDateTime(day, QTime(22, 11, 13), QTimeZone(7200))},
        {"2021-03-15T22:11:13-0530", QDateTime(day, QTime(22, 11, 13), QTimeZone(-19800))},
        {"", {}},
        {"15.03.2021", {}},
        {"2021-02-30 10:00:00", {}},
        {"2021-03-15 25:00:00", {}},
        {"2021-03-15  22:11:13", {}},
        {"2021-03-15 22:11:13 junk", {}},
        {"2021-03-15T22:11:13+15:00", {}},
        {"0000-01-01", {}},
    };
    for (const Case& c : cases) {
        const QDateTime got = ReleaseFile::ParseReleaseDate(QString::fromUtf8(c.text));
        // For refused texts only validity is compared, because an expected invalid QDateTime
        // carries no value to match.
        EXPECT_EQ(got.isValid(), c.expected.isValid()) << c.text;
        if (c.expected.isValid()) {
            EXPECT_EQ(got, c.expected) << c.text;
        }
    }
}

TEST(ReleaseFile, OnlyWebAddressesAreDownloadAddresses) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // Only http and https addresses with a host pass; a space in the path is still accepted.
    // Relative paths, scheme-less text, other schemes and https with an empty host are refused.
    const Case cases[] = {
        {"https://dl.example/obrx.exe", true},
        {"http://dl.example/a b.exe", true},
        {"", false},
        {"/obrx.exe", false},
        {"dl.example/obrx.exe", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:someone@example.org", false},
        {"ftp://dl.example/obrx.exe", false},
        {"https:///obrx.exe", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ReleaseFile::IsDownloadAddress(QString::fromUtf8(c.text)), c.accepted) << c.text;
}

TEST(ModuleUpdater, InitUpdateValuesTakesTheVersionAndTheBuiltInAddress) {
    // InitUpdateValues joins major, minor and bug with dots, so 1, 8 and 0 give "1.8.0".
    framework::VersionData v;
    v.majorVersion = 1;
    v.minorVersion = 8;
    v.bugVersion = 0;
    framework::SetVersionData(v);
    ModuleUpdater::InitUpdateValues();
    EXPECT_EQ(ModuleUpdater::CurAppVersion, "1.8.0");
    EXPECT_EQ(ModuleUpdater::AppUpdateURL, QString::fromUtf8(Config::ReleaseFileURL));

    // The override is read again on each InitUpdateValues call. It is reset to an empty string
    // afterwards so no later test inherits this address.
    ModuleUpdater::SetReleaseFileURLForTesting(QStringLiteral("http://127.0.0.1:1/x"));
    ModuleUpdater::InitUpdateValues();
    EXPECT_EQ(ModuleUpdater::AppUpdateURL, "http://127.0.0.1:1/x");
    ModuleUpdater::SetReleaseFileURLForTesting(QString());
}

}  // namespace
