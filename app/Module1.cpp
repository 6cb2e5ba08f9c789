#include "app/Module1.h"

#include "app/AppVersion.h"
#include "app/ModuleLanguage.h"
#include "framework/EndOfLine.h"
#include "framework/Screens.h"
#include "framework/Shell.h"
#include "framework/SystemInfo.h"
#include "prefs/SmartPreferences.h"

namespace Module1 {

QString EmailAddress;
QString LinkText;
QString LinkTextHelp;
QString Subject;
QString BodyString;
bool SubjectOn = false;
bool BodyOn = false;

framework::Color colorURL_dm{0x00FCFF};
framework::Color colorURL_ndm{0x0432FF};
framework::Color colorOverURL_dm{0xFFD152};
framework::Color colorOverURL_ndm{0xFF2600};

QString BuildString;
QString PlatformString;
QString ReportString;

namespace {

const QString kEmailAddressKey = QStringLiteral("EmailAddress");

QString twoDigits(int n) { return (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n); }
}  // namespace

void SavePrefsWindows(SmartPreferences& prefs) {
    prefs.Value(kEmailAddressKey, framework::Variant(EmailAddress));
    prefs.Value(QStringLiteral("LinkText"), framework::Variant(LinkText));
    prefs.Value(QStringLiteral("LinkTextHelp"), framework::Variant(LinkTextHelp));
    prefs.Value(QStringLiteral("Subject"), framework::Variant(Subject));
    prefs.Value(QStringLiteral("BodyString"), framework::Variant(BodyString));
    prefs.Value(QStringLiteral("SubjectOn"), framework::Variant(SubjectOn));
    prefs.Value(QStringLiteral("BodyOn"), framework::Variant(BodyOn));
    prefs.Sync(false);
}

void LesePrefs(SmartPreferences& prefs) {
    if (!prefs.HasKey(kEmailAddressKey)) return;
    // Each variable is its own default, so a missing key keeps it; nothing is written back.
    auto text = [&prefs](const QString& key, QString& variable) {
        variable = prefs.Value(key, framework::Variant(variable), false).toString();
    };
    auto flag = [&prefs](const QString& key, bool& variable) {
        variable = prefs.Value(key, framework::Variant(variable), false).toBool();
    };
    text(kEmailAddressKey, EmailAddress);
    text(QStringLiteral("LinkText"), LinkText);
    text(QStringLiteral("LinkTextHelp"), LinkTextHelp);
    text(QStringLiteral("Subject"), Subject);
    text(QStringLiteral("BodyString"), BodyString);
    flag(QStringLiteral("SubjectOn"), SubjectOn);
    flag(QStringLiteral("BodyOn"), BodyOn);
}

void PrefsRead(SmartPreferences& prefs) {
    if (prefs.HasKey(kEmailAddressKey)) LesePrefs(prefs);
}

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
