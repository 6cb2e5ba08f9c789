/*
 * Checks the main window's menu commands: each named command passed to HandleMenuCommand opens
 * exactly one expected URL, and the About commands show a single wAbout window. SetUp installs the
 * app's version data and swaps the shell runner for a lambda that answers only commands containing
 * "SPHardware". Each answer is numbered through runs_, so the tests can count how many times the
 * hardware report ran. TearDown restores the previous runner before deleting the windows.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "about/gui/wAbout.h"
#include "app/AppVersion.h"
#include "app/Module1.h"
#include "converter/gui/Window1.h"
#include "framework/Shell.h"
#include "framework/VersionData.h"
#include "framework/gui/ShowURL.h"
#include "support/DeleteWindows.h"

namespace {

class Window1MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::SetVersionData(AppVersionData());
        // SetRunnerForTesting returns the runner it replaces, which is kept so TearDown can put it
        // back.
        previousShell_ = framework::Shell::SetRunnerForTesting([this](const QString& cmd) {
            // runs_ is incremented before it is formatted, so the first report reads "listing 1";
            // any other command gets an empty string.
            return cmd.contains("SPHardware") ? "listing " + QString::number(++runs_) : QString();
        });
        w = Window1::Instance();
    }
    void TearDown() override {
        framework::Shell::SetRunnerForTesting(previousShell_);
        testsupport::DeleteOpenWindows();
    }

    Window1* w = nullptr;
    // Counts hardware-report runs across the whole test.
    int runs_ = 0;

private:
    framework::Shell::Runner previousShell_;
};

}  // namespace

TEST_F(Window1MenuTest, EachCommandOpensItsAddress) {
    struct Case {
        const char* item;
        bool reachable;
        // A plain function pointer holds both captureless lambdas and Module1's URL functions.
        QString (*expected)();
    };
    // Rows with reachable false are no longer in the menu bar but are still handled by command
    // name; the support row appears twice so the report runs twice.
    const Case cases[] = {
        {"MnuProductPage", true, [] { return QStringLiteral("https://www.pendrake.example/apps/obrx_windows.php"); }},
        {"MnuOpenHarlundHomepage", true, [] { return QStringLiteral("https://www.pendrake.example"); }},
        {"MnuPrivacyPolicy", true, [] { return QStringLiteral("https://www.pendrake.example/security.html"); }},
        {"MnuShareTwitter", true, Module1::ShareOnTwitterURL},
        {"MnuShareFacebook", true, Module1::ShareOnFacebookURL},
        {"MnuFollowOnTwitter", true, [] { return QStringLiteral("https://twitter.com/pendrake_example"); }},
        {"MnuLikeOnFacebook", true, [] { return QStringLiteral("https://www.facebook.com/pendrake.example"); }},
        {"nmMnuSpenden", true,
         [] {
             return QStringLiteral("https://payments.example/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=PNDRK2021");
         }},
        {"MnuRequestFeature", true, Module1::FeatureRequestURL},
        {"QuenbylangGetSupport", true, Module1::SupportRequestURL},  // with the report just made
        {"QuenbylangGetSupport", true, Module1::SupportRequestURL},
        {"MnuMoreApps", false, [] { return QStringLiteral("https://apps.example/developer/pendrake/id1000000001"); }},
        {"MnuRateOnAppStore", false,
         [] { return QStringLiteral("http://apps.example/app/obrelix-studio/id1000000000?l=de&ls=1&mt=12"); }},
    };
    for (const Case& c : cases) {
        framework::ShowURLRecorder urls;
        // Lookup searches the menu bar for the item by name; the result is compared with the row's
        // reachable flag.
        EXPECT_EQ(w->WindowMenuBar()->Lookup(c.item) != nullptr, c.reachable) << c.item;
        EXPECT_TRUE(w->HandleMenuCommand(c.item)) << c.item;
        ASSERT_EQ(urls.texts.size(), 1) << c.item;
        EXPECT_EQ(urls.texts[0], c.expected()) << c.item;
        // The recorded QUrl must also parse, not just the text.
        EXPECT_TRUE(urls.urls[0].isValid()) << c.item;
    }
    // Each support mail ran the hardware report afresh; the feature request ran none.
    EXPECT_EQ(runs_, 2);
    // The loop also called SupportRequestURL for each expected value, yet runs_ is 2, so the URL
    // reuses the listing from the last menu command, whose answer is "listing 2".
    EXPECT_TRUE(Module1::SupportRequestURL().contains("listing 2"));
    EXPECT_FALSE(Module1::FeatureRequestURL().contains("listing"));
}

TEST_F(Window1MenuTest, AboutShowsTheOneAboutWindowWithoutMovingIt) {
    EXPECT_EQ(wAbout::Find(), nullptr);
    // No About window exists beforehand, so this command creates the one that Find returns.
    EXPECT_TRUE(w->HandleMenuCommand("nmMnuAbout"));
    wAbout* about = wAbout::Find();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());

    // The window is moved, so the next command can show it is raised in place rather than
    // positioned again.
    about->move(40, 30);
    QTest::mouseClick(about->VersionsText(), Qt::LeftButton);
    QTest::mouseClick(about->VersionsText(), Qt::LeftButton);
    // A second command finds the existing window and leaves its position alone.
    EXPECT_TRUE(w->HandleMenuCommand("nmMnuAbout"));
    EXPECT_EQ(wAbout::Find(), about);
    EXPECT_EQ(about->pos(), QPoint(40, 30));
    EXPECT_TRUE(about->VersionsText()->text().contains("Builddate"));

    about->close();
    // The About window was closed, so this command opens one again.
    EXPECT_TRUE(w->HandleMenuCommand("MnuAbout"));  // removed from the menu, same command
    EXPECT_NE(wAbout::Find(), nullptr);

    // The removed window item shows the main window again.
    w->hide();
    EXPECT_TRUE(w->HandleMenuCommand("MnuWindowTitel"));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Window1MenuTest, UnlistedAboutCommandCentresTheAboutWindowOverTheMainWindow) {
    w->move(100, 80);
    EXPECT_TRUE(w->HandleMenuCommand("QuenbylangAbout"));
    wAbout* about = wAbout::Find();
    ASSERT_NE(about, nullptr);
    // A tolerance of 2 allows for an odd size difference, which leaves the centres up to one pixel
    // apart on each axis.
    EXPECT_LE((about->geometry().center() - w->geometry().center()).manhattanLength(), 2);
}
