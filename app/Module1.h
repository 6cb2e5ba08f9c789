#pragma once
#include "framework/Color.h"
#include "framework/Date.h"
#include "framework/VersionData.h"

#include <QString>

class SmartPreferences;

// Shared routines and module-level state of the application.
namespace Module1 {

// The main window's seven settings: written by its edits, copied into it when it opens and kept
// in the preferences under keys of the same names.
extern QString EmailAddress;
extern QString LinkText;
extern QString LinkTextHelp;
extern QString Subject;
extern QString BodyString;
extern bool SubjectOn;
extern bool BodyOn;

// The preview link's colours, at rest and under the mouse pointer, for dark (_dm) and light
// (_ndm) appearance.
extern framework::Color colorURL_dm;
extern framework::Color colorURL_ndm;
extern framework::Color colorOverURL_dm;
extern framework::Color colorOverURL_ndm;

// Hands all seven settings to the store, then lets it save; the store rewrites its file only
// when a value differs from what it holds.
void SavePrefsWindows(SmartPreferences& prefs);
// Loads the seven settings from the store, key by key, but only when it holds "EmailAddress";
// a missing key leaves its variable as it is.
void LesePrefs(SmartPreferences& prefs);
void PrefsRead(SmartPreferences& prefs);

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

// The support mail (with ReportString) and the feature-request mail to the maker, as mailto
// addresses built from BuildString, PlatformString and the application's name as they stand.
// "%", "&" and "#" inside the subject and the body travel escaped, so no name, version line or
// hardware listing can end the mail early or add a header field of its own.
QString SupportRequestURL();
QString FeatureRequestURL();

// The two networks' share pages, with the product's short link at both of its places.
QString ShareOnTwitterURL();
QString ShareOnFacebookURL();

// The text MakeBuildString stores, for any version data and build moment.
QString BuildLine(qint64 flag, const framework::VersionData& version, const framework::Date& buildDate);

}  // namespace Module1
