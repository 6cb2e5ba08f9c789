/*
 * Backs the Module1 routines that need the application object, the main window or the browser, and
 * holds the main window's last geometry. The settings routines find the store through appPrefs and
 * pass it to the Module1 overloads that take a store.
 */
#include "app/gui/Module1Gui.h"

#include "app/Config.h"
#include "app/ModuleLanguage.h"
#include "app/gui/App.h"
#include "app/gui/MainWindow.h"
#include "framework/gui/Window.h"
#include "framework/gui/ShowURL.h"
#include "prefs/SmartPreferences.h"

namespace Module1 {

namespace {
// Null when App::Instance gives null; otherwise Prefs builds the store on the first call.
SmartPreferences* appPrefs() {
    App* app = App::Instance();
    return app ? &app->Prefs() : nullptr;
}
}  // namespace

void ShowInfoLine(const QString& text) {
    MainWindow::SetInfoLine(text);
}

void PrefsWrite() { SavePrefsWindows(); }

void SavePrefsWindows() {
    if (SmartPreferences* prefs = appPrefs()) SavePrefsWindows(*prefs);
}

void PrefsRead() {
    if (SmartPreferences* prefs = appPrefs()) PrefsRead(*prefs);
}

void LesePrefs() {
    if (SmartPreferences* prefs = appPrefs()) LesePrefs(*prefs);
}

void CenterWindow(framework::Window* parent, framework::Window* child) {
    // Truncates toward zero: a parent 800 wide and a child 301 wide give 249. A child wider than
    // its parent gets a negative offset (200 and 301 give -50), so it overhangs both sides.
    const auto half = [](int outer, int inner) { return static_cast<int>((outer - inner) / 2.0); };
    child->move(parent->x() + half(parent->width(), child->width()),
                parent->y() + half(parent->height(), child->height()));
}

void OpenDonationURL() { framework::ShowURL(ModuleLanguage::langDonateURL()); }

void SendSupportRequest() {
    GetHWDetails();
    framework::ShowURL(SupportRequestURL());
}

void SendFeatureRequest() { framework::ShowURL(FeatureRequestURL()); }

void ShareOnTwitter() { framework::ShowURL(ShareOnTwitterURL()); }

void ShareOnFacebook() { framework::ShowURL(ShareOnFacebookURL()); }

void LikeOnFacebook() { framework::ShowURL(QString::fromLatin1(Config::FacebookPage)); }

void FollowOnTwitter() { framework::ShowURL(QString::fromLatin1(Config::TwitterPage)); }

}  // namespace Module1

namespace ModuleWindowSaveAndRestore {

qint64 WindowLastPositionTop = 0;
qint64 WindowLastPositionLeft = 0;
qint64 WindowLastHeight = 0;
qint64 WindowLastWidth = 0;

void SaveWindowState(framework::Window* window) {
    WindowLastPositionTop = window->y();
    WindowLastPositionLeft = window->x();
    WindowLastHeight = window->height();
    WindowLastWidth = window->width();
    Module1::PrefsWrite();
}

}  // namespace ModuleWindowSaveAndRestore
