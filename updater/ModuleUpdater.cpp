/*
 * Sets the running version and the release file address that each release check reads.
 */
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
    CurAppVersion = framework::GetVersionData().ThreeNumbers();
    // A test address takes effect only if it was set before this call.
    AppUpdateURL = testURL().isEmpty() ? QString::fromUtf8(Config::ReleaseFileURL) : testURL();
}

void SetReleaseFileURLForTesting(const QString& url) { testURL() = url; }

}  // namespace ModuleUpdater
