/*
 * Checks the mail and sharing links Module1 builds, by reading them back as a mail program would.
 * The fixture swaps the shell runner, which answers only the hardware-listing command with
 * listing_. It also swaps the screen provider, which reports one 1920 by 1080 screen at 24 bits,
 * and restores both after each test. Each mail case sets BuildString and PlatformString to values
 * carrying &, #, % and cc= that must stay inside their own field.
 */
#include "app/Module1.h"
#include "framework/Screens.h"
#include "framework/Shell.h"
#include "framework/Url.h"

#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A mailto address as a mail program reads it: recipient, then name=value fields split at "&",
// each value percent-decoded.
struct Mail {
    QString to;
    QStringList keys;
    QString subject;
    QStringList bodyLines;
};

// Uses the fully encoded form so & and % inside values are still escaped. The recipient runs from
// after the 7 characters of mailto: up to the ?, and each field splits at its first = only.
Mail readMail(const QUrl& url) {
    Mail mail;
    const QString text = url.toString(QUrl::FullyEncoded);
    const qsizetype query = text.indexOf('?');
    mail.to = text.mid(7, query - 7);
    for (const QString& field : text.mid(query + 1).split('&')) {
        const QString key = field.section('=', 0, 0);
        const QString value = QUrl::fromPercentEncoding(field.section('=', 1).toLatin1());
        mail.keys << key;
        if (key == "subject") mail.subject = value;
        // Body lines are split at CRLF, the line end the body uses.
        if (key == "body") mail.bodyLines = value.split("\r\n");
    }
    return mail;
}

// The 54-star ruler that frames the hardware listing in the support mail.
QString stars() { return QString(54, QLatin1Char('*')); }

class Module1Mails : public ::testing::Test {
protected:
    void SetUp() override {
        previousShell_ = framework::Shell::SetRunnerForTesting([this](const QString& cmd) {
            // Only a command naming SPHardwareDataType gets the listing; any other command gets an
            // empty string.
            return cmd.contains("SPHardwareDataType") ? listing_ : QString();
        });
        previousScreens_ = framework::SetScreenProvider([] { return QList<framework::ScreenInfo>{{1920, 1080, 24}}; });
    }
    void TearDown() override {
        framework::Shell::SetRunnerForTesting(previousShell_);
        framework::SetScreenProvider(previousScreens_);
    }

    QString listing_;

private:
    framework::Shell::Runner previousShell_;
    framework::ScreenProvider previousScreens_;
};

struct MailCase {
    const char* build;
    const char* platform;
    const char* listing;
};

// Values with the characters that would cut a mail short or add a field of their own.
const MailCase kMailCases[] = {
    {"Release: 1.8.0  64 Bit", "Platform: Debian GNU/Linux 12 (bookworm) 6.1  Build 0", "Model: Test\nMemory: 8 GB"},
    {"Release: 1.8.0    Builddate: 15.3.2021  22:11  2020r2.1", "Platform: A&B #2 50% 6.1  Build 0",
     "Vendor: Smith & Sons\n#1 board, 100% %41 cc=x@example.org&bcc=y@example.org"},
    // The subject carries the version line too.
    {"Release: 1.8.0 #2 & 100% %41 cc=x@example.org", "Platform: Debian 6.1  Build 0", "Model: Test"},
};

}  // namespace

TEST_F(Module1Mails, SupportMailReadsAsTheTableSays) {
    for (const MailCase& c : kMailCases) {
        Module1::BuildString = QString::fromUtf8(c.build);
        Module1::PlatformString = QString::fromUtf8(c.platform);
        listing_ = QString::fromUtf8(c.listing);
        // GetHWDetails asks the shell for the listing and keeps the report that SupportRequestURL
        // adds to the body.
        Module1::GetHWDetails();

        const QUrl url = framework::UrlForDesktop(Module1::SupportRequestURL());
        ASSERT_TRUE(url.isValid()) << c.listing;
        const Mail mail = readMail(url);
        EXPECT_EQ(mail.to, "support@pendrake.example");
        // Exactly two fields: a value whose & or cc= leaked out of its escaping would show up here
        // as an extra key.
        EXPECT_EQ(mail.keys, (QStringList{"subject", "body"})) << c.listing;
        EXPECT_EQ(mail.subject, "Error Report: Obrelix Studio " + Module1::BuildString);
        QStringList expected{"Hello @Quenby,",
                             "",
                             "I use your application:",
                             "",
                             "Obrelix Studio",
                             Module1::BuildString,
                             Module1::PlatformString,
                             "",
                             "I have this problem with Obrelix Studio",
                             "",
                             "<Describe your problem here>",
                             "",
                             "",
                             "My Hardware details:",
                             "",
                             "Screen count: 1",
                             "Screen 1 resolution: 1920x1080 \u2022 24 Bit",
                             stars()};
        // The listing is split at CRLF only, so its own line feeds stay inside one expected line.
        // Then come the closing ruler and an empty last line left by the final CRLF.
        expected << listing_.split("\r\n") << stars() << "";
        EXPECT_EQ(mail.bodyLines, expected) << c.listing;
    }
}

TEST_F(Module1Mails, FeatureRequestCarriesNoReport) {
    listing_ = "Serial: 42";
    Module1::GetHWDetails();  // a report from an earlier support mail stays out
    for (const MailCase& c : kMailCases) {
        Module1::BuildString = QString::fromUtf8(c.build);
        Module1::PlatformString = QString::fromUtf8(c.platform);

        const QUrl url = framework::UrlForDesktop(Module1::FeatureRequestURL());
        ASSERT_TRUE(url.isValid());
        const Mail mail = readMail(url);
        EXPECT_EQ(mail.to, "support@pendrake.example");
        EXPECT_EQ(mail.keys, (QStringList{"subject", "body"}));
        EXPECT_EQ(mail.subject, "Feature Request: Obrelix Studio " + Module1::BuildString);
        EXPECT_EQ(mail.bodyLines, (QStringList{"Hello @Quenby,", "", "I use your application:", "", "Obrelix Studio",
                                               Module1::BuildString, Module1::PlatformString, "",
                                               "I would like to have this new feature in Obrelix Studio", "", ""}));
    }
}

// Each compose function must return the given text exactly, keeping the template's escapes such as
// %2F and %253A while the link is inserted unescaped in two places; UrlForDesktop must then pass
// it on unchanged.
TEST(Module1Links, ShareLinksFillBothPlacesAndKeepTheTemplatesEscapes) {
    struct Case {
        QString (*compose)();
        const char* url;
    };
    const Case cases[] = {
        {Module1::ShareOnTwitterURL,
         "https://twitter.com/intent/tweet?original_referer=https://short.example/obrx%2F&ref_src=twsrc%5Etfw"
         "&text=Glintora&tw_p=tweetbutton&url=https://short.example/obrx"},
        {Module1::ShareOnFacebookURL,
         "https://www.facebook.com/sharer/sharer.php%3Fu%3Dhttp%253A%252F%252Fhttps://short.example/obrx%252F"
         "%26ret%3Dlogin&display=popup?u=https://short.example/obrx"},
    };
    for (const Case& c : cases) {
        const QString text = c.compose();
        EXPECT_EQ(text, QString::fromLatin1(c.url));
        // The hand-off to the browser changes nothing in them.
        EXPECT_EQ(framework::UrlForDesktop(text).toString(QUrl::FullyEncoded), text);
    }
}
