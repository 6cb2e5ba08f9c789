#pragma once
#include <QList>
#include <QMenuBar>
#include <QPointer>

class QMenu;

namespace framework {

class MenuBar;
class MenuItem;
class Window;

// Shows a menu model in a window's menu bar and follows its changes.
class MenuBarView : public QMenuBar {
    Q_OBJECT
public:
    MenuBarView(MenuBar* model, Window* window);
    ~MenuBarView() override;

    // The shortcut a command-key text stands for ("Ctrl+Shift+q" is Control, Shift and Q).
    static QKeySequence KeySequence(const QString& commandKey);

private:
    void Rebuild();
    void Fill(QMenu* menu, const MenuItem* item);
    QAction* MakeAction(const MenuItem* item, QObject* owner);

    QPointer<MenuBar> model_;
    Window* window_;
    QList<QPointer<QMenu>> menus_;
    QList<QPointer<QAction>> actions_;
};

// Runs the command of a chosen item: the window's handler bound to its name first, then the
// application's; items of the Edit menu then act on the focused field, and an unhandled Quit
// item quits.
void DispatchMenuCommand(Window* window, const QString& itemName, bool isQuitItem = false);

// The standard Edit items acting on the focused text field; false when nothing could be done.
bool RunEditCommand(const QString& itemName);

}  // namespace framework
