/*
 * Keeps the application's shared state as namespace-level variables, along with the routines that
 * fill and use it. The seven main-window settings travel to and from a SmartPreferences store.
 * MakeBuildString, MakePlatformString and GetHWDetails build the version, platform and hardware
 * texts, which the mailto builders then read as they stand, so those builders should run after the
 * strings have been made. The share builders fill a page template with the product's short link.
 */
#include "app/Module1.h"

#include "app/AppVersion.h"
#include "app/Config.h"
#include "app/ModuleLanguage.h"
#include "framework/EndOfLine.h"
#include "framework/Screens.h"
#include "framework/Shell.h"
#include "framework/SystemInfo.h"
#include "framework/Url.h"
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

// Written first and checked on reading: a store without this key counts as never saved, and none
// of the seven settings is loaded from it.
const QString kEmailAddressKey = QStringLiteral("EmailAddress");

// Pads to two digits: 7 gives "07", 12 stays "12".
QString twoDigits(int n) { return (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n); }

// The mail up to its body's platform line, which both mails share; the name is asked for
// afresh at each of its places.
QString mailHead(const QString& subjectLead, const QString& eol) {
    const QString subject = subjectLead + framework::ApplicationName() + " " + BuildString;
    const QString body = "Hello @Quenby," + eol + eol + "I use your application:" + eol + eol +
                         framework::ApplicationName() + eol + BuildString + eol + PlatformString + eol + eol;
    // Only the subject and body values are escaped. The returned text ends inside the body value,
    // so callers can append more escaped body text.
    return QStringLiteral("mailto:") + QLatin1String(Config::SupportEmail) +
           "?subject=" + framework::EscapeQueryValue(subject) + "&body=" + framework::EscapeQueryValue(body);
}

QString withShortLink(QString pageTemplate) {
    // QString::replace changes every occurrence, so a template holding the marker twice gets the
    // short link twice.
    return pageTemplate.replace(QLatin1String("##URL##"), ModuleLanguage::langAppURLShort(QString()));
}
}  // namespace

void SavePrefsWindows(SmartPreferences& prefs) {
    prefs.Value(kEmailAddressKey, framework::Variant(EmailAddress));
    prefs.Value(QStringLiteral("LinkText"), framework::Variant(LinkText));
    prefs.Value(QStringLiteral("LinkTextHelp"), framework::Variant(LinkTextHelp));
    prefs.Value(QStringLiteral("Subject"), framework::Variant(Subject));
    prefs.Value(QStringLiteral("BodyString"), framework::Variant(BodyString));
    prefs.Value(QStringLiteral("SubjectOn"), framework::Variant(SubjectOn));
    prefs.Value(QStringLiteral("BodyOn"), framework::Variant(BodyOn));
    // Sync runs once, after all seven values have been handed over.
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
    QString line = ModuleLanguage::langVersion(QString()) + ": " + version.ThreeNumbers();
    // Flag 0 gives the short line; any other value, negative ones included, gives the long one.
    if (flag == 0)
        return line + "  64 Bit";
    // Day and month are not padded while hour and minute are: 5 March at 9:04 reads 5.3.<year>
    // 09:04.
    return line + "    Builddate: " + QString::number(buildDate.Day()) + "." + QString::number(buildDate.Month()) +
           "." + QString::number(buildDate.Year()) + "  " + twoDigits(buildDate.Hour()) + ":" +
           twoDigits(buildDate.Minute()) + "  2020r2.1";
}

QString SupportRequestURL() {
    const QString eol = framework::EndOfLine();
    const QString rest = "I have this problem with " + framework::ApplicationName() + eol + eol +
                         "<Describe your problem here>" + eol + eol + eol + ReportString;
    // The escaped rest is appended right after the escaped body from mailHead, so it continues the
    // same body value, with ReportString at its end.
    return mailHead(QStringLiteral("Error Report: "), eol) + framework::EscapeQueryValue(rest);
}

QString FeatureRequestURL() {
    const QString eol = framework::EndOfLine();
    return mailHead(QStringLiteral("Feature Request: "), eol) +
           framework::EscapeQueryValue("I would like to have this new feature in " + framework::ApplicationName() +
                                       eol + eol);
}

QString ShareOnTwitterURL() {
    return withShortLink(QStringLiteral("https://") + QLatin1String(Config::TwitterHost) +
                         "/intent/tweet?original_referer=##URL##%2F&ref_src=twsrc%5Etfw&text=Glintora"
                         "&tw_p=tweetbutton&url=##URL##");
}

QString ShareOnFacebookURL() {
    return withShortLink(QStringLiteral("https://") + QLatin1String(Config::FacebookHost) +
                         "/sharer/sharer.php%3Fu%3Dhttp%253A%252F%252F##URL##%252F%26ret%3Dlogin"
                         "&display=popup?u=##URL##");
}

// Takes the framework's version data rather than AppVersionData; the build moment comes from
// AppBuildDate.
void MakeBuildString(qint64 flag) { BuildString = BuildLine(flag, framework::GetVersionData(), AppBuildDate()); }

void MakePlatformString() {
    const framework::SystemInfo info = framework::CurrentSystemInfo();
    PlatformString = ModuleLanguage::langPlatform(QString()) + ": " + info.osName + " " +
                     QString::number(info.majorVersion) + "." + QString::number(info.minorVersion) + "  Build " +
                     QString::number(info.buildNumber);
}

void GetHWDetails() {
    const QString eol = framework::EndOfLine();
    // A line of 54 asterisks ends each report section.
    const QString separator = QString(54, QLatin1Char('*')) + eol;

    framework::Shell shell;
    // The display listing is asked for but not used in the report.
    shell.Execute(QStringLiteral("system_profiler SPDisplaysDataType"));
    shell.ReadAll();

    // Each screen adds a line numbered from 1; a first screen of 1920x1080 at 24 bits reads Screen
    // 1 resolution: 1920x1080 • 24 Bit.
    ReportString = "My Hardware details:" + eol + eol + "Screen count: " + QString::number(framework::ScreenCount()) + eol;
    for (int i = 0; i < framework::ScreenCount(); ++i) {
        const framework::ScreenInfo screen = framework::Screen(i);
        ReportString += "Screen " + QString::number(i + 1) + " resolution: " + QString::number(screen.width) + "x" +
                        QString::number(screen.height) + QStringLiteral(" \u2022 ") +
                        QString::number(screen.colorDepth) + " Bit" + eol;
    }
    ReportString += separator;

    // The two grep -v filters drop the lines holding the serial number and the hardware UUID
    // before the listing enters the report.
    shell.Execute(QStringLiteral(
        "system_profiler SPHardwareDataType | grep -v 'Serial Number' | grep -v 'Hardware UUID:'"));
    ReportString += shell.ReadAll() + eol + separator;
}

}  // namespace Module1
