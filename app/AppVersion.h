#pragma once
// Values fixed when the program is built: its version data and its build moment.
#include "framework/Date.h"
#include "framework/VersionData.h"

// 1.8.0, final release (stage 3); the three version texts are empty.
inline framework::VersionData AppVersionData() {
    framework::VersionData v;
    v.majorVersion = 1;
    v.minorVersion = 8;
    v.bugVersion = 0;
    v.nonReleaseVersion = 0;
    v.stageCode = 3;
    return v;
}

// 15 March 2021, 22:11:13; a new Date on every call.
inline framework::Date AppBuildDate() { return framework::Date::FromTotalSeconds(3698691073); }
