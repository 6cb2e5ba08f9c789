#pragma once
#include <QString>

// The two inputs of every release check, and whether an update window has been shown.
namespace ModuleUpdater {

extern QString AppUpdateURL;
extern QString CurAppVersion;
extern bool UpdateWindowShown;

// CurAppVersion = the application's major, minor and third version numbers joined by ".";
// AppUpdateURL = the release file's address, fixed when the program is built.
void InitUpdateValues();

// Tests point the check at a server of their own; an empty text restores the built-in address.
void SetReleaseFileURLForTesting(const QString& url);

}  // namespace ModuleUpdater
