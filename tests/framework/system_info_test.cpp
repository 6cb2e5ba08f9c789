/*
 * Checks how a kernel version text is read into its first three numbers. It also checks that the
 * system info comes from Qt unless a test has put a fake in place.
 */
#include "framework/SystemInfo.h"

#include <QSysInfo>
#include <gtest/gtest.h>

using framework::LeadingVersionNumbers;

TEST(SystemInfo, FirstThreeNumbersOfTheKernelVersion) {
    struct Case {
        const char* text;
        std::array<int, 3> numbers;
    };
    // Missing numbers count as 0; a part too large for an int also gives 0 while the later parts
    // are still read, as the last case shows.
    const Case cases[] = {
        {"6.1.0-18-amd64", {6, 1, 0}},
        {"5.15.133.1-microsoft-standard-WSL2", {5, 15, 133}},
        {"10.0.19045", {10, 0, 19045}},
        {"4.19", {4, 19, 0}},
        {"", {0, 0, 0}},
        {"99999999999.2.3", {0, 2, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingVersionNumbers(c.text), c.numbers) << c.text;
}

TEST(SystemInfo, AnswersFromTheSystemUnlessFaked) {
    const auto real = framework::CurrentSystemInfo();
    EXPECT_EQ(real.osName, QSysInfo::prettyProductName());
    EXPECT_EQ(real.majorVersion, LeadingVersionNumbers(QSysInfo::kernelVersion())[0]);

    framework::SetSystemInfoForTesting(framework::SystemInfo{"Test OS", 10, 0, 19045});
    EXPECT_EQ(framework::CurrentSystemInfo().osName, "Test OS");
    EXPECT_EQ(framework::CurrentSystemInfo().buildNumber, 19045);
    // Passing nullopt removes the fake, so later code sees the real system again.
    framework::SetSystemInfoForTesting(std::nullopt);
    EXPECT_EQ(framework::CurrentSystemInfo().osName, real.osName);
}
