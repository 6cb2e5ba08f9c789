/*
 * Keeps one process-wide pointer to the application object and turns the desktop's activation and
 * palette changes into the Event_ virtuals. Run raises Open, runs the late start-up, then the
 * event loop. Quit may come before or during the loop: quitting_, quitDone_ and running_ tell each
 * step which phase it is in. When auto-quit is on, closing the last window schedules a Quit.
 */
#include "framework/gui/Application.h"

#include <QApplication>
#include <QTimer>

#include "framework/gui/Window.h"

namespace framework {

namespace {
Application* theApplication = nullptr;
}

Application::Application() {
    // The object built last becomes the instance; the destructor clears the pointer only while it
    // still points here.
    theApplication = this;
    // The cast gives null under a plain QCoreApplication, so window-free code and tests skip every
    // desktop hook.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Auto-quit is ours: it must ask CancelClose first.
        gui->setQuitOnLastWindowClosed(false);
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) RaiseActivate();
        });
        // Palette changes reach the application object as events, not signals, so eventFilter
        // catches them.
        gui->installEventFilter(this);
    }
}

Application::~Application() {
    if (theApplication == this) theApplication = nullptr;
}

Application* Application::Instance() { return theApplication; }

void Application::SetVersionData(const VersionData& data) { framework::SetVersionData(data); }

void Application::AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
    menuHandlers_.Add(itemName, std::move(handler));
}

bool Application::HandleMenuCommand(const QString& itemName) { return menuHandlers_.Handle(itemName); }

int Application::Run(const std::function<void()>& lateStartup) {
    Event_Open();
    // When Open already quit, the late start-up is skipped and the loop never starts.
    if (lateStartup && !quitDone_) lateStartup();
    if (quitDone_) return exitCode_;
    running_ = true;
    const int code = QCoreApplication::exec();
    running_ = false;
    // A Quit that ended the loop wins over exec's own code.
    return quitDone_ ? exitCode_ : code;
}

void Application::Quit(int exitCode) {
    // Closing windows can lead back here through WindowClosed, so a second call is ignored.
    if (quitting_) return;
    quitting_ = true;
    if (Event_CancelClose()) {
        quitting_ = false;
        return;
    }
    // The list is a copy, because closing changes it; windows are closed from the end of the list
    // back, and any one that refuses stops the quit.
    const QList<Window*> windows = Window::OpenWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        // Closing one window may already have closed a later one, so each is looked up again.
        if (Window::OpenWindows().contains(*it) && !(*it)->Close(true)) {
            quitting_ = false;
            return;
        }
    }
    quitDone_ = true;
    exitCode_ = exitCode;
    // Before the loop starts there is nothing to exit; Run reads quitDone_ instead.
    if (running_) QCoreApplication::exit(exitCode);
}

void Application::RaiseActivate() {
    if (!quitting_) Event_Activate();
}

void Application::RaiseAppearanceChanged() {
    if (!quitting_) Event_AppearanceChanged();
}

void Application::WindowClosed() {
    if (!allowAutoQuit_ || quitting_ || !Window::OpenWindows().isEmpty()) return;
    // After the closing window has finished its own close.
    QTimer::singleShot(0, this, [this] {
        // Checked again because a window may have opened, or auto-quit been turned off, meanwhile.
        if (allowAutoQuit_ && !quitting_ && Window::OpenWindows().isEmpty()) Quit(0);
    });
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        RaiseAppearanceChanged();
    return QObject::eventFilter(watched, event);
}

}  // namespace framework
