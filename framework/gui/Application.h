#pragma once
#include <QObject>
#include <functional>

#include "framework/VersionData.h"
#include "framework/gui/MenuHandlers.h"

namespace framework {

class MenuBar;

// The program's application object. The start-up creates exactly one; Run raises Open, then
// builds the first window, then runs the event loop. Activate and AppearanceChanged are
// forwarded from the desktop; neither is raised once quitting has begun. Quit asks
// Event_CancelClose, then closes every window, then ends the event loop.
class Application : public QObject {
    Q_OBJECT
public:
    Application();
    ~Application() override;

    static Application* Instance();

    void SetVersionData(const VersionData& data);
    int MajorVersion() const { return GetVersionData().majorVersion; }
    int MinorVersion() const { return GetVersionData().minorVersion; }
    int BugVersion() const { return GetVersionData().bugVersion; }
    int NonReleaseVersion() const { return GetVersionData().nonReleaseVersion; }
    int StageCode() const { return GetVersionData().stageCode; }
    QString LongVersion() const { return GetVersionData().longVersion; }
    QString ShortVersion() const { return GetVersionData().shortVersion; }
    QString PackageInfo() const { return GetVersionData().packageInfo; }

    // When on, the application quits once its last window has closed.
    bool AllowAutoQuit() const { return allowAutoQuit_; }
    void SetAllowAutoQuit(bool on) { allowAutoQuit_ = on; }

    void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
    MenuBar* AppMenuBar() const { return menuBar_; }

    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    bool HandleMenuCommand(const QString& itemName);

    int Run(const std::function<void()>& lateStartup);
    void Quit(int exitCode = 0);
    bool IsQuitting() const { return quitting_; }

    // Called by the layer; public so tests can stand in for the desktop.
    void RaiseActivate();
    void RaiseAppearanceChanged();
    void WindowClosed();

protected:
    virtual void Event_Open() {}
    virtual void Event_Activate() {}
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_AppearanceChanged() {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool allowAutoQuit_ = false;
    bool quitting_ = false;
    bool quitDone_ = false;
    bool running_ = false;
    int exitCode_ = 0;
    MenuBar* menuBar_ = nullptr;
    MenuHandlers menuHandlers_;
};

}  // namespace framework
