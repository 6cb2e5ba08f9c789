/*
 * Implements the application object. NewAppInstance wires in the version data, the shared menu bar
 * and two named menu handlers; the framework then drives the program through the Event_ methods.
 * Opening runs InitValues and reads the settings through Prefs, which builds the preferences store
 * lazily. Closing writes the settings back, through the main window's state when one is open. The
 * hover and product helpers reach the update window only through its narrow header.
 */
#include "app/gui/App.h"

#include "app/AppVersion.h"
#include "app/Config.h"
#include "app/ModuleLanguage.h"
#include "app/gui/MainWindow.h"
#include "app/gui/UpdateWindow.h"
#include "framework/gui/ControlStyle.h"
#include "framework/gui/Label.h"
#include "framework/gui/Window.h"
#include "app/gui/MenuBar1.h"
#include "app/gui/Module1Gui.h"
#include "framework/gui/ShowURL.h"
#include "prefs/SmartPreferences.h"

namespace {
// The fallback store Prefs uses when building the named store throws; it adds nothing to
// SmartPreferences beyond its default constructor.
class MemoryPreferences : public SmartPreferences {};
}  // namespace

App* App::NewAppInstance() {
    auto* app = new App();
    app->SetVersionData(AppVersionData());
    app->SetMenuBar(MenuBar1::Instance());
    // The lambdas capture the raw app pointer and pass on the action's bool result.
    app->AddMenuHandler(QStringLiteral("langWindowlangTitel"), [app] { return app->_langWindowlangTitel_Action(); });
    app->AddMenuHandler(QStringLiteral("MnuRateOnAppStore"), [app] { return app->_MnuRateOnAppStore_Action(); });
    return app;
}

App* App::Instance() { return static_cast<App*>(framework::Application::Instance()); }

App::~App() = default;

void App::InitValues() {
    CurAppVersion = framework::GetVersionData().ThreeNumbers();
    // With a short version of, say, 2.1, the address becomes the secure home page followed by
    // /sw_version/2.1.plist.
    AppURLField = QString::fromLatin1(Config::HomePageURLSecure) + "/sw_version/" + ShortVersion() + ".plist";
}

void App::ShowProductInfo() { framework::ShowURL(UpdateWindow::ProductPageURL()); }

void App::ShowURLInfoIn() {
    framework::Label* link = UpdateWindow::ProduktInfoText();
    link->SetUnderline(true);
    framework::SetTextColor(link, QColor(0xFF, 0x00, 0x00));
    UpdateWindow::Instance()->setCursor(Qt::PointingHandCursor);
}

void App::ShowURLInfoOut() {
    framework::Label* link = UpdateWindow::ProduktInfoText();
    link->SetUnderline(false);
    framework::SetTextColor(link, framework::CaptionBlack());
    UpdateWindow::Instance()->setCursor(Qt::ArrowCursor);
}

SmartPreferences& App::Prefs() {
    if (!prefsBuilt_) {
        // Set before the attempt, so a throwing constructor is tried only once; later calls get
        // the in-memory fallback.
        prefsBuilt_ = true;
        try {
            prefs_ = std::make_unique<SmartPreferences>(QStringLiteral("Obrelix"), false);
        } catch (...) {
            prefs_ = std::make_unique<MemoryPreferences>();
        }
    }
    return *prefs_;
}

framework::Date App::BuildDate() const { return AppBuildDate(); }

void App::Event_Open() {
    SetAllowAutoQuit(true);
    InitValues();
    // Comes after InitValues; the first Prefs call builds the store, and this call may be that
    // first one.
    Module1::PrefsRead();
}

void App::Event_Activate() { MainWindow::Instance()->Show(); }

bool App::Event_CancelClose() {
    // Never builds a main window here: after the main window has closed there is nothing of
    // it to record, and a new one would open while the program quits.
    if (auto* w = MainWindow::Find())
        ModuleWindowSaveAndRestore::SaveWindowState(w);
    else
        Module1::PrefsWrite();
    return false;
}

void App::Event_AppearanceChanged() { MainWindow::UpdateItems(); }

bool App::Event_HandleAppleEvent(const QString& eventClass, const QString& eventID) {
    // Only this one class and ID pair is handled: it makes sure a main window exists and returns
    // true; every other pair returns false.
    if (eventClass == QLatin1String("aevt") && eventID == QLatin1String("rapp")) {
        MainWindow::Instance();
        return true;
    }
    return false;
}

bool App::_langWindowlangTitel_Action() {
    MainWindow::Instance()->Show();
    return true;
}

bool App::_MnuRateOnAppStore_Action() {
    framework::ShowURL(ModuleLanguage::langiTunesLink());
    return true;
}
