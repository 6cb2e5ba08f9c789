#pragma once
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <functional>

#include "framework/gui/MenuHandlers.h"

namespace framework {

class MenuBar;

// A document window of the program. Each window class has at most one open window, found by
// the class name. Construct() builds it in a fixed order: CreateControls, Layout,
// AddMenuHandlers, each control's open handler in creation order, Event_Open, then it shows
// itself when Visible. The window is registered as open from the first line of its
// constructor on, so a handler that asks for "the open window" of its class during the build
// gets this one. Closing unregisters it and stops its timers and the objects listening to
// Closing() before the event loop runs again; the object itself is deleted later.
//
// Teardown: before any destructor of a window runs (a deferred delete), and at the latest when
// the layer's own destructor starts (a direct delete), the window cuts every signal of its
// controls and children bound to it (as receiver or as the context of a bound function) and
// drops the functions bound on its controls. So no handler of a half-destroyed window ever
// runs, also not the focus-out that deleting a focused field sends.
class Window : public QMainWindow {
    Q_OBJECT
public:
    enum Lock { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };

    explicit Window(const QString& className);
    ~Window() override;

    const QString& ClassName() const { return className_; }

    // The open window of that class, or null. Never builds one.
    static Window* FindOpen(const QString& className);
    static QList<Window*> OpenWindows();

    // The open window of class W, or a new one, built and opened.
    template <class W>
    static W* Implicit(const QString& className) {
        if (Window* open = FindOpen(className)) return static_cast<W*>(open);
        W* window = new W();
        window->Construct();
        return window;
    }

    void Construct();
    void Show();
    // Asks Event_CancelClose, then runs Event_Close and closes. False when the window refused.
    bool Close(bool appQuitting = false);
    bool IsOpen() const { return open_; }

    bool Changed() const { return changed_; }
    void SetChanged(bool changed) { changed_ = changed; }

    // Design properties, applied by Construct after Layout.
    void SetContentSize(int width, int height);
    void SetMinimumContentSize(int width, int height);
    void SetMaximumContentSize(int width, int height);
    void SetResizeable(bool resizeable) { resizeable_ = resizeable; }
    void SetVisibleWhenBuilt(bool visible) { visibleWhenBuilt_ = visible; }
    QSize ContentSize() const;
    QWidget* Content() const { return content_; }

    void SetWindowMenuBar(MenuBar* bar);
    MenuBar* WindowMenuBar() const { return menuModel_; }

    // Registers a control under its name. openHandler runs during Construct, in the order the
    // controls were added.
    void AddControl(const QString& name, QObject* control, std::function<void()> openHandler = {});
    QObject* Control(const QString& name) const { return controls_.value(name); }
    template <class T>
    T* ControlAs(const QString& name) const {
        return qobject_cast<T*>(Control(name));
    }
    QStringList ControlNames() const { return controlOrder_; }

    // Puts a widget at its design place, given in content-area coordinates whatever its
    // container, with the window edges it keeps its distance to and its tab index within the
    // container.
    void Place(QWidget* control, QWidget* container, const QRect& designRect, int locks, int tabIndex);

    // Menu commands bound by item name. Handle returns true when a bound handler ran and said
    // it handled the command.
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    bool HandleMenuCommand(const QString& itemName);

signals:
    void Closing();

protected:
    virtual void CreateControls() {}
    virtual void Layout() {}
    virtual void AddMenuHandlers() {}
    virtual void Event_Open() {}
    virtual bool Event_CancelClose(bool /*appQuitting*/) { return false; }
    virtual void Event_Close() {}

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement {
        QWidget* control;
        QWidget* container;
        QRect design;
        int locks;
        int tabIndex;
    };
    void ApplyDesign();
    void ApplyTabOrder();
    void ApplyLocks();
    QRect LocalDesignRect(const Placement& p) const;
    void Unregister();
    void DropHandlers();

    QString className_;
    QWidget* content_;
    MenuBar* menuModel_ = nullptr;
    QSize designSize_{400, 300};
    QSize minimumSize_{0, 0};
    QSize maximumSize_{32000, 32000};
    bool resizeable_ = true;
    bool visibleWhenBuilt_ = true;
    bool changed_ = false;
    bool designApplied_ = false;
    QSize lastSize_;
    bool open_ = true;
    bool handlersDropped_ = false;
    QHash<QString, QPointer<QObject>> controls_;
    QStringList controlOrder_;
    QList<std::function<void()>> openHandlers_;
    QList<Placement> placements_;
    MenuHandlers menuHandlers_;
};

}  // namespace framework
