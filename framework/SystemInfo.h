#pragma once
#include <QString>
#include <array>
#include <optional>

namespace framework {

// What the program reports about the machine it runs on.
struct SystemInfo {
    QString osName;
    int majorVersion = 0;
    int minorVersion = 0;
    int buildNumber = 0;
};

// The operating system's name and its first three version numbers (from the kernel version).
SystemInfo CurrentSystemInfo();

// Tests fake the answer; std::nullopt asks the system again.
void SetSystemInfoForTesting(std::optional<SystemInfo> info);

// The first three numbers found in a version text, 0 for each one missing ("6.1.0-18-amd64" gives
// 6, 1, 0; "10" gives 10, 0, 0).
std::array<int, 3> LeadingVersionNumbers(const QString& text);

// The application's name wherever the program asks the system for it.
QString ApplicationName();

}  // namespace framework
