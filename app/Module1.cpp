#include "app/Module1.h"

#include "app/AppVersion.h"
#include "app/ModuleLanguage.h"
#include "framework/EndOfLine.h"
#include "framework/Screens.h"
#include "framework/Shell.h"
#include "framework/SystemInfo.h"

namespace Module1 {

QString BuildString;
QString PlatformString;
QString ReportString;

namespace {
QString twoDigits(int n) { return (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n); }
}  // namespace

QString BuildLine(qint64 flag, const framework::VersionData& version, const framework::Date& buildDate) {
    QString line = ModuleLanguage::langVersion(QString()) + ": " + QString::number(version.majorVersion) + "." +
                   QString::number(version.minorVersion) + "." + QString::number(version.bugVersion);
    if (flag == 0)
        return line + "  64 Bit";
    return line + "    Builddate: " + QString::number(buildDate.Day()) + "." + QString::number(buildDate.Month()) +
           "." + QString::number(buildDate.Year()) + "  " + twoDigits(buildDate.Hour()) + ":" +
           twoDigits(buildDate.Minute()) + "  2020r2.1";
}

void MakeBuildString(qint64 flag) { BuildString = BuildLine(flag, framework::GetVersionData(), AppBuildDate()); }

void MakePlatformString() {
    const framework::SystemInfo info = framework::CurrentSystemInfo();
    PlatformString = ModuleLanguage::langPlatform(QString()) + ": " + info.osName + " " +
                     QString::number(info.majorVersion) + "." + QString::number(info.minorVersion) + "  Build " +
                     QString::number(info.buildNumber);
}

void GetHWDetails() {
    const QString eol = framework::EndOfLine();
    const QString separator = QString(54, QLatin1Char('*')) + eol;

    framework::Shell shell;
    // The display listing is asked for but not used in the report.
    shell.Execute(QStringLiteral("system_profiler SPDisplaysDataType"));
    shell.ReadAll();

    ReportString = "My Hardware details:" + eol + eol + "Screen count: " + QString::number(framework::ScreenCount()) + eol;
    for (int i = 0; i < framework::ScreenCount(); ++i) {
        const framework::ScreenInfo screen = framework::Screen(i);
        ReportString += "Screen " + QString::number(i + 1) + " resolution: " + QString::number(screen.width) + "x" +
                        QString::number(screen.height) + QStringLiteral(" \u2022 ") +
                        QString::number(screen.colorDepth) + " Bit" + eol;
    }
    ReportString += separator;

    shell.Execute(QStringLiteral(
        "system_profiler SPHardwareDataType | grep -v 'Serial Number' | grep -v 'Hardware UUID:'"));
    ReportString += shell.ReadAll() + eol + separator;
}

}  // namespace Module1
