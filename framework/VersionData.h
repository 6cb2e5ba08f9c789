#pragma once
#include <QString>

namespace framework {

// The application's version data, given once when the application object is created and read
// back by anything that shows or compares the version. Kept in the core so window-free code
// and its tests can read it without an application object.
struct VersionData {
    int majorVersion = 0;
    int minorVersion = 0;
    int bugVersion = 0;
    int nonReleaseVersion = 0;
    int stageCode = 0;
    QString longVersion;
    QString shortVersion;
    QString packageInfo;

    // "major.minor.bug", the form the program shows and compares.
    QString ThreeNumbers() const;
};

void SetVersionData(const VersionData& data);
const VersionData& GetVersionData();

}  // namespace framework
