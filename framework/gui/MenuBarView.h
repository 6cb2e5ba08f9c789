#pragma once
#include <QHash>
#include <QMenuBar>
#include <QPointer>

class QMenu;

namespace framework {

class MenuBar;
class MenuItem;
class Window;

// Shows a menu model in a window's menu bar and follows its changes: a changed or removed item
// is updated in place at once; an added or renamed one has the bar built anew, at most once per
// turn of the event loop however many changes that turn made.
class MenuBarView : public QMenuBar {
    Q_OBJECT
public:
    MenuBarView(MenuBar* model, Window* window);
    ~MenuBarView() override;

    // The shortcut a command-key text stands for ("Ctrl+Shift+q" is Control, Shift and Q).
    static QKeySequence KeySequence(const QString& commandKey);

private:
    // What shows one item: its action in the menu (or bar) that holds it, and for a menu the
    // QMenu it opens.
    struct Shown {
        QPointer<QAction> action;
        QPointer<QMenu> menu;
        QPointer<QWidget> holder;
    };

    void Rebuild();
    void RebuildSoon();
    void Fill(QMenu* menu, const MenuItem* item);
    void Show(QWidget* holder, QAction* action, QMenu* menu, const MenuItem* item);
    QAction* MakeAction(const MenuItem* item, QObject* owner);
    void UpdateItem(const MenuItem* item);
    void RemoveItem(const MenuItem* item);

    QPointer<MenuBar> model_;
    Window* window_;
    QHash<const MenuItem*, Shown> shown_;
    bool rebuildPending_ = false;
};

// Runs the command of a chosen item: the window's handler bound to its name first, then the
// application's; items of the Edit menu then act on the focused field, and an unhandled Quit
// item quits.
void DispatchMenuCommand(Window* window, const QString& itemName, bool isQuitItem = false);

// The standard Edit items acting on the focused text field; false when nothing could be done.
bool RunEditCommand(const QString& itemName);

}  // namespace framework
