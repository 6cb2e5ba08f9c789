#pragma once
#include "framework/Date.h"
#include "framework/VersionData.h"

#include <QString>

// Shared routines and module-level state of the application.
namespace Module1 {

// The version line, the platform line and the hardware report, as last built.
extern QString BuildString;
extern QString PlatformString;
extern QString ReportString;

// Builds BuildString: the short version line for flag 0, the long one with the build moment
// for any other flag.
void MakeBuildString(qint64 flag);
// Builds PlatformString from the operating system's name and version numbers.
void MakePlatformString();
// Builds ReportString: screens and the machine's hardware listing. Runs two shell commands and
// waits for them (each one bounded by the shell's time-out).
void GetHWDetails();

// The text MakeBuildString stores, for any version data and build moment.
QString BuildLine(qint64 flag, const framework::VersionData& version, const framework::Date& buildDate);

}  // namespace Module1
