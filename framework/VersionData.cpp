/*
 * Keeps one process-wide VersionData that SetVersionData replaces and GetVersionData reads.
 */
#include "framework/VersionData.h"

namespace framework {

namespace {
VersionData& current() {
    static VersionData data;
    return data;
}
}  // namespace

QString VersionData::ThreeNumbers() const {
    // Joins the numbers with dots: 2, 10 and 3 give "2.10.3".
    return QString::number(majorVersion) + QLatin1Char('.') + QString::number(minorVersion) + QLatin1Char('.') +
           QString::number(bugVersion);
}

void SetVersionData(const VersionData& data) { current() = data; }
const VersionData& GetVersionData() { return current(); }

}  // namespace framework
