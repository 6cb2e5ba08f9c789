/*
 * Mirrors a MenuBar model as one window's Qt menu bar. Each top-level item becomes a menu, items
 * with children become submenus, and the other items become actions. shown_ maps each model item
 * to its action, menu and holder, so a change or removal signal updates just that entry, while
 * structure changes bring a full rebuild queued on the event loop. A triggered action goes to
 * DispatchMenuCommand, which asks the window, then the application, then the focused edit field,
 * and quits only for a Quit-role item.
 */
#include "framework/gui/MenuBarView.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include "framework/gui/Application.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/Window.h"

namespace framework {

MenuBarView::MenuBarView(MenuBar* model, Window* window) : QMenuBar(window), model_(model), window_(window) {
    connect(model, &MenuItem::ItemChanged, this, &MenuBarView::UpdateItem);
    connect(model, &MenuItem::ItemRemoved, this, &MenuBarView::RemoveItem);
    connect(model, &MenuItem::StructureChanged, this, &MenuBarView::RebuildSoon);
    Rebuild();
}

MenuBarView::~MenuBarView() = default;

QKeySequence MenuBarView::KeySequence(const QString& commandKey) {
    if (commandKey.isEmpty()) return {};
    QString text = commandKey;
    const int plus = text.lastIndexOf(QLatin1Char('+'));
    // Only the key after the last plus is upper-cased: "Ctrl+s" becomes "Ctrl+S"; in "Ctrl++" the
    // plus is last, so the text stays as it is.
    if (plus >= 0 && plus + 1 < text.size()) text = text.left(plus + 1) + text.mid(plus + 1).toUpper();
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

void MenuBarView::RebuildSoon() {
    // Several structure changes in one pass come down to a single rebuild.
    if (rebuildPending_) return;
    rebuildPending_ = true;
    QMetaObject::invokeMethod(this, [this] {
        rebuildPending_ = false;
        Rebuild();
    }, Qt::QueuedConnection);
}

void MenuBarView::Rebuild() {
    // Old menus and actions go later: this may run inside the handler of one of them.
    clear();
    for (const Shown& shown : std::as_const(shown_)) {
        if (shown.menu)
            shown.menu->deleteLater();
        else if (shown.action)
            shown.action->deleteLater();
    }
    shown_.clear();
    if (!model_) return;
    for (int i = 0; i < model_->Count(); ++i) {
        const MenuItem* item = model_->Item(i);
        // Menus, nested ones included, are parented to the view; Rebuild and RemoveItem delete
        // them through shown_.
        auto* menu = new QMenu(this);
        Fill(menu, item);
        Show(this, menu->menuAction(), menu, item);
    }
}

void MenuBarView::Fill(QMenu* menu, const MenuItem* item) {
    for (int i = 0; i < item->Count(); ++i) {
        const MenuItem* child = item->Item(i);
        if (child->IsSeparator()) {
            auto* separator = new QAction(menu);
            separator->setSeparator(true);
            Show(menu, separator, nullptr, child);
        } else if (child->Count() > 0) {
            auto* sub = new QMenu(this);
            Fill(sub, child);
            Show(menu, sub->menuAction(), sub, child);
        } else {
            Show(menu, MakeAction(child, menu), nullptr, child);
        }
    }
}

// Named and set up before it enters its holder, so whoever watches the holder sees it complete.
void MenuBarView::Show(QWidget* holder, QAction* action, QMenu* menu, const MenuItem* item) {
    action->setObjectName(item->Name());
    shown_.insert(item, {action, menu, holder});
    // The entry must be in shown_ first, or UpdateItem would find nothing to update.
    UpdateItem(item);
    holder->addAction(action);
}

QAction* MenuBarView::MakeAction(const MenuItem* item, QObject* owner) {
    auto* action = new QAction(item->Text(), owner);
    // NoRole keeps Qt from moving the action elsewhere because of its text.
    action->setMenuRole(QAction::NoRole);
    // The shortcut works only while its own window is active.
    action->setShortcutContext(Qt::WindowShortcut);
    const QString name = item->Name();
    const bool quitItem = item->ItemRole() == MenuItem::Role::Quit;
    // Null once the window is gone; the command then goes on to the application.
    QPointer<Window> window = window_;
    connect(action, &QAction::triggered, this, [window, name, quitItem] {
        // Name and role are taken now; UpdateItem does not refresh them.
        DispatchMenuCommand(window.data(), name, quitItem);
    });
    return action;
}

void MenuBarView::UpdateItem(const MenuItem* item) {
    const Shown shown = shown_.value(item);
    // An item with no entry in shown_ is ignored.
    if (!shown.action) return;
    // A caption that makes an item a separator, or no longer one, changes its kind.
    if (shown.action->isSeparator() != item->IsSeparator()) return RebuildSoon();
    shown.action->setVisible(item->Visible());
    if (item->IsSeparator()) return;
    shown.action->setText(item->Text());
    shown.action->setEnabled(item->Enabled());
    shown.action->setIcon(item->Icon() ? item->Icon()->ToIcon() : QIcon());
    // An action that opens a menu gets no shortcut.
    if (!shown.menu) shown.action->setShortcut(KeySequence(item->CommandKey()));
}

void MenuBarView::RemoveItem(const MenuItem* item) {
    // Children first, so their entries leave shown_ too.
    for (int i = 0; i < item->Count(); ++i) RemoveItem(item->Item(i));
    const Shown shown = shown_.take(item);
    if (shown.holder && shown.action) shown.holder->removeAction(shown.action);
    // Later: the removed item's own handler may be running.
    if (shown.menu)
        shown.menu->deleteLater();
    else if (shown.action)
        shown.action->deleteLater();
}

void DispatchMenuCommand(Window* window, const QString& itemName, bool isQuitItem) {
    // A closed window's handlers are skipped.
    if (window && window->IsOpen() && window->HandleMenuCommand(itemName)) return;
    Application* app = Application::Instance();
    if (app && app->HandleMenuCommand(itemName)) return;
    if (RunEditCommand(itemName)) return;
    // Quit comes last, so any handler can take the Quit item first.
    if (isQuitItem && app) app->Quit(0);
}

bool RunEditCommand(const QString& itemName) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        // QLineEdit's own cut, paste and undo change a read-only field too.
        const bool editable = !line->isReadOnly();
        // In a read-only field, Cut only copies; Undo, Paste and Clear do nothing.
        if (itemName == QLatin1String("EditUndo")) { if (editable) line->undo(); }
        else if (itemName == QLatin1String("EditCut")) { if (editable) line->cut(); else line->copy(); }
        else if (itemName == QLatin1String("EditCopy")) line->copy();
        else if (itemName == QLatin1String("EditPaste")) { if (editable) line->paste(); }
        else if (itemName == QLatin1String("EditClear")) { if (editable && line->hasSelectedText()) line->del(); }
        else if (itemName == QLatin1String("EditSelectAll")) line->selectAll();
        else return false;
        return true;
    }
    // Clear goes through the text cursor, so the read-only check is made here.
    if (auto* area = qobject_cast<QPlainTextEdit*>(focus)) {
        if (itemName == QLatin1String("EditUndo")) area->undo();
        else if (itemName == QLatin1String("EditCut")) area->cut();
        else if (itemName == QLatin1String("EditCopy")) area->copy();
        else if (itemName == QLatin1String("EditPaste")) area->paste();
        else if (itemName == QLatin1String("EditClear")) { if (!area->isReadOnly()) area->textCursor().removeSelectedText(); }
        else if (itemName == QLatin1String("EditSelectAll")) area->selectAll();
        else return false;
        return true;
    }
    // With any other focused widget, the command stays unhandled.
    return false;
}

}  // namespace framework
