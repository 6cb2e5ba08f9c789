/*
 * Tests the version, platform and hardware report strings that Module1 builds into its static
 * fields. Build lines are checked through MakeBuildString with the program's own version data and
 * through BuildLine with chosen versions and dates, and the platform line uses injected system
 * information. The hardware tests install a fake shell runner and screen provider in SetUp and
 * restore the previous ones in TearDown. GetHWDetails therefore runs no real commands, and both
 * the commands it issues and the report it assembles can be compared exactly.
 */
#include "app/AppVersion.h"
#include "app/Module1.h"
#include "framework/Screens.h"
#include "framework/Shell.h"
#include "framework/SystemInfo.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Builds a framework::Date from a local date and a time to the minute, giving the build-line tests
// fixed dates.
framework::Date at(int year, int month, int day, int hour, int minute) {
    return framework::Date::FromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

}  // namespace

TEST(Module1BuildString, ShortAndLongFormsOfThisRelease) {
    framework::SetVersionData(AppVersionData());
    struct Case {
        qint64 flag;
        const char* line;
    };
    // Flags 1, 2 and -1 all give the long form with this release's build date, so in these rows
    // only 0 selects the short form.
    const Case cases[] = {
        {1, "Release: 1.8.0    Builddate: 15.3.2021  22:11  2020r2.1"},
        {0, "Release: 1.8.0  64 Bit"},  // a later call replaces the long form
        {2, "Release: 1.8.0    Builddate: 15.3.2021  22:11  2020r2.1"},
        {-1, "Release: 1.8.0    Builddate: 15.3.2021  22:11  2020r2.1"},
    };
    for (const auto& c : cases) {
        Module1::MakeBuildString(c.flag);
        EXPECT_EQ(Module1::BuildString, c.line) << c.flag;
    }
}

TEST(Module1BuildString, HourAndMinutePaddedDayAndMonthNot) {
    framework::VersionData v;
    v.majorVersion = 12;
    v.minorVersion = 10;
    v.bugVersion = 3;
    // Day 5 and month 1 stay one digit in "5.1.2021", while hour 9 and minute 5 are padded to
    // "09:05".
    EXPECT_EQ(Module1::BuildLine(1, v, at(2021, 1, 5, 9, 5)), "Release: 12.10.3    Builddate: 5.1.2021  09:05  2020r2.1");
    EXPECT_EQ(Module1::BuildLine(1, v, at(2021, 12, 31, 0, 0)), "Release: 12.10.3    Builddate: 31.12.2021  00:00  2020r2.1");
    EXPECT_EQ(Module1::BuildLine(1, v, at(2021, 10, 10, 10, 10)), "Release: 12.10.3    Builddate: 10.10.2021  10:10  2020r2.1");
    // Flag 0 drops the date entirely and gives only the release followed by "  64 Bit".
    EXPECT_EQ(Module1::BuildLine(0, v, at(2021, 1, 5, 9, 5)), "Release: 12.10.3  64 Bit");
}

TEST(Module1PlatformString, NameVersionAndBuild) {
    framework::SetSystemInfoForTesting(framework::SystemInfo{"Windows 10", 10, 0, 19045});
    Module1::MakePlatformString();
    EXPECT_EQ(Module1::PlatformString, "Platform: Windows 10 10.0  Build 19045");

    framework::SetSystemInfoForTesting(framework::SystemInfo{"Debian GNU/Linux 12 (bookworm)", 6, 1, 0});
    Module1::MakePlatformString();
    EXPECT_EQ(Module1::PlatformString, "Platform: Debian GNU/Linux 12 (bookworm) 6.1  Build 0");
    // Clears the injected info so it does not carry over into later tests.
    framework::SetSystemInfoForTesting(std::nullopt);
}

class Module1HWDetails : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake runner records every command in order; only a command containing
        // SPHardwareDataType gets hardwareListing_, and any other gets a fixed display line.
        previousShell_ = framework::Shell::SetRunnerForTesting([this](const QString& cmd) {
            commands_ << cmd;
            return cmd.contains("SPHardwareDataType") ? hardwareListing_ : QStringLiteral("displays\n");
        });
        previousScreens_ = framework::SetScreenProvider([this] { return screens_; });
    }
    void TearDown() override {
        framework::Shell::SetRunnerForTesting(previousShell_);
        framework::SetScreenProvider(previousScreens_);
    }

    // The separator line of 54 asterisks that frames the hardware listing in the report.
    static QString stars() { return QString(54, QLatin1Char('*')); }

    QList<framework::ScreenInfo> screens_;
    QString hardwareListing_;
    QStringList commands_;

private:
    // Handlers in place before SetUp, put back in TearDown.
    framework::Shell::Runner previousShell_;
    framework::ScreenProvider previousScreens_;
};

TEST_F(Module1HWDetails, RunsBothCommandsAsWrittenAndListsEveryScreen) {
    screens_ = {{1920, 1080, 32}, {1280, 1024, 24}, {800, 600, 16}};
    hardwareListing_ = "Model Name: Test\n  Memory: 8 GB";
    Module1::GetHWDetails();

    EXPECT_EQ(commands_, (QStringList{
                             "system_profiler SPDisplaysDataType",
                             "system_profiler SPHardwareDataType | grep -v 'Serial Number' | grep -v 'Hardware UUID:'",
                         }));
    // Screens are numbered from 1 in the order given, report lines end in CR LF, and the listing's
    // own LF is kept as it was given.
    EXPECT_EQ(Module1::ReportString, "My Hardware details:\r\n\r\nScreen count: 3\r\n"
                                     "Screen 1 resolution: 1920x1080 \u2022 32 Bit\r\n"
                                     "Screen 2 resolution: 1280x1024 \u2022 24 Bit\r\n"
                                     "Screen 3 resolution: 800x600 \u2022 16 Bit\r\n" +
                                         stars() + "\r\nModel Name: Test\n  Memory: 8 GB\r\n" + stars() + "\r\n");
}

TEST_F(Module1HWDetails, NoScreensAndAListingEndingInALineEnd) {
    hardwareListing_ = "listing\n";
    Module1::GetHWDetails();
    Module1::GetHWDetails();  // starts afresh rather than growing
    EXPECT_EQ(Module1::ReportString,
              "My Hardware details:\r\n\r\nScreen count: 0\r\n" + stars() + "\r\nlisting\n\r\n" + stars() + "\r\n");
}

TEST_F(Module1HWDetails, EmptyListingLeavesAnEmptyLineBetweenTheSeparators) {
    screens_ = {{2560, 1440, 30}, {1024, 768, 24}};
    Module1::GetHWDetails();
    const QStringList lines = Module1::ReportString.split("\r\n");
    // Splitting on CR LF shows that an empty listing still leaves its own empty line between the
    // separators, and the trailing CR LF leaves a final empty entry.
    EXPECT_EQ(lines, (QStringList{"My Hardware details:", "", "Screen count: 2",
                                  "Screen 1 resolution: 2560x1440 \u2022 30 Bit",
                                  "Screen 2 resolution: 1024x768 \u2022 24 Bit", stars(), "", stars(), ""}));
}
