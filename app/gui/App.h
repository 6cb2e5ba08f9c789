#pragma once
#include <QString>
#include <memory>

#include "framework/Date.h"
#include "framework/gui/Application.h"

class SmartPreferences;

// The application object. NewAppInstance makes the one instance with its version data, its
// menu bar and its two menu handlers; Instance returns it afterwards.
class App : public framework::Application {
    Q_OBJECT
public:
    static App* NewAppInstance();
    static App* Instance();

    ~App() override;

    // The version file's address and the version text; written only by InitValues.
    QString AppURLField;
    QString CurAppVersion;

    void InitValues();
    // Act on the update window (built and opened when none is open); nothing calls them.
    void ShowProductInfo();
    void ShowURLInfoIn();
    void ShowURLInfoOut();
    // The one preferences store, built at the first call. Should building it fail, the
    // program goes on with an empty store that lives in memory only.
    SmartPreferences& Prefs();
    // The moment the program was built, a new Date on every call.
    framework::Date BuildDate() const;

    // Events raised by the layer; public so the start-up and tests can reach them.
    void Event_Open() override;
    void Event_Activate() override;
    bool Event_CancelClose() override;
    void Event_AppearanceChanged() override;
    bool Event_HandleAppleEvent(const QString& eventClass, const QString& eventID);
    bool _langWindowlangTitel_Action();
    bool _MnuRateOnAppStore_Action();

private:
    App() = default;

    bool prefsBuilt_ = false;
    std::unique_ptr<SmartPreferences> prefs_;
};
