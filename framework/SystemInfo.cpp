#include "framework/SystemInfo.h"

#include <QSysInfo>

namespace framework {

namespace {
std::optional<SystemInfo>& fakeInfo() {
    static std::optional<SystemInfo> info;
    return info;
}
}  // namespace

std::array<int, 3> LeadingVersionNumbers(const QString& text) {
    // A plain scan for runs of the digits 0-9: the main window asks for this while it opens, and
    // a regular expression costs a compile there for nothing.
    std::array<int, 3> numbers{0, 0, 0};
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype i = 0;
    for (int& n : numbers) {
        while (i < text.size() && !isDigit(text[i])) ++i;
        if (i == text.size())
            break;
        const qsizetype start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        bool ok = false;
        const int value = QStringView(text).sliced(start, i - start).toInt(&ok);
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
