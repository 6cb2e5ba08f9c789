#include "updater/ModuleUpdater.h"

#include "app/Config.h"
#include "framework/VersionData.h"

namespace ModuleUpdater {

QString AppUpdateURL;
QString CurAppVersion;
bool UpdateWindowShown = false;

namespace {
QString& testURL() {
    static QString url;
    return url;
}
}  // namespace

void InitUpdateValues() {
    const framework::VersionData& v = framework::GetVersionData();
    CurAppVersion = QString::number(v.majorVersion) + "." + QString::number(v.minorVersion) + "." +
                    QString::number(v.bugVersion);
    AppUpdateURL = testURL().isEmpty() ? QString::fromUtf8(Config::ReleaseFileURL) : testURL();
}

void SetReleaseFileURLForTesting(const QString& url) { testURL() = url; }

}  // namespace ModuleUpdater
