#include "framework/SystemInfo.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace framework {

namespace {
std::optional<SystemInfo>& fakeInfo() {
    static std::optional<SystemInfo> info;
    return info;
}
}  // namespace

std::array<int, 3> LeadingVersionNumbers(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\d+"));
    std::array<int, 3> numbers{0, 0, 0};
    auto it = number.globalMatch(text);
    for (int& n : numbers) {
        if (!it.hasNext())
            break;
        bool ok = false;
        const int value = it.next().captured().toInt(&ok);
        n = ok ? value : 0;  // a run of digits too long for an int counts as missing
    }
    return numbers;
}

SystemInfo CurrentSystemInfo() {
    if (fakeInfo())
        return *fakeInfo();
    const auto numbers = LeadingVersionNumbers(QSysInfo::kernelVersion());
    return {QSysInfo::prettyProductName(), numbers[0], numbers[1], numbers[2]};
}

void SetSystemInfoForTesting(std::optional<SystemInfo> info) { fakeInfo() = std::move(info); }

QString ApplicationName() { return QStringLiteral("Obrelix Studio"); }

}  // namespace framework
