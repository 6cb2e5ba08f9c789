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
    connect(model, &MenuItem::Changed, this, &MenuBarView::Rebuild);
    Rebuild();
}

MenuBarView::~MenuBarView() = default;

QKeySequence MenuBarView::KeySequence(const QString& commandKey) {
    if (commandKey.isEmpty()) return {};
    QString text = commandKey;
    const int plus = text.lastIndexOf(QLatin1Char('+'));
    if (plus >= 0 && plus + 1 < text.size()) text = text.left(plus + 1) + text.mid(plus + 1).toUpper();
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

void MenuBarView::Rebuild() {
    // Old menus and actions go later: this may run inside the handler of one of them.
    clear();
    for (const auto& action : std::as_const(actions_))
        if (action) action->deleteLater();
    for (const auto& menu : std::as_const(menus_))
        if (menu) menu->deleteLater();
    actions_.clear();
    menus_.clear();
    if (!model_) return;
    for (int i = 0; i < model_->Count(); ++i) {
        const MenuItem* item = model_->Item(i);
        if (!item->Visible()) continue;
        auto* menu = new QMenu(item->Text(), this);
        menus_.append(menu);
        Fill(menu, item);
        addMenu(menu)->setObjectName(item->Name());
    }
}

void MenuBarView::Fill(QMenu* menu, const MenuItem* item) {
    for (int i = 0; i < item->Count(); ++i) {
        const MenuItem* child = item->Item(i);
        if (!child->Visible()) continue;
        if (child->IsSeparator()) {
            QAction* sep = menu->addSeparator();
            sep->setObjectName(child->Name());
            actions_.append(sep);
        } else if (child->Count() > 0) {
            auto* sub = new QMenu(child->Text(), this);
            menus_.append(sub);
            if (child->Icon()) sub->setIcon(child->Icon()->ToIcon());
            Fill(sub, child);
            QAction* action = menu->addMenu(sub);
            action->setObjectName(child->Name());
        } else {
            menu->addAction(MakeAction(child, menu));
        }
    }
}

QAction* MenuBarView::MakeAction(const MenuItem* item, QObject* owner) {
    auto* action = new QAction(item->Text(), owner);
    action->setObjectName(item->Name());
    action->setMenuRole(QAction::NoRole);
    action->setShortcut(KeySequence(item->CommandKey()));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(item->Enabled());
    if (item->Icon()) action->setIcon(item->Icon()->ToIcon());
    const QString name = item->Name();
    const bool quitItem = item->ItemRole() == MenuItem::Role::Quit;
    QPointer<Window> window = window_;
    connect(action, &QAction::triggered, this, [window, name, quitItem] {
        DispatchMenuCommand(window.data(), name, quitItem);
    });
    actions_.append(action);
    return action;
}

void DispatchMenuCommand(Window* window, const QString& itemName, bool isQuitItem) {
    if (window && window->IsOpen() && window->HandleMenuCommand(itemName)) return;
    Application* app = Application::Instance();
    if (app && app->HandleMenuCommand(itemName)) return;
    if (RunEditCommand(itemName)) return;
    if (isQuitItem && app) app->Quit(0);
}

bool RunEditCommand(const QString& itemName) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        // QLineEdit's own cut, paste and undo change a read-only field too.
        const bool editable = !line->isReadOnly();
        if (itemName == QLatin1String("EditUndo")) { if (editable) line->undo(); }
        else if (itemName == QLatin1String("EditCut")) { if (editable) line->cut(); else line->copy(); }
        else if (itemName == QLatin1String("EditCopy")) line->copy();
        else if (itemName == QLatin1String("EditPaste")) { if (editable) line->paste(); }
        else if (itemName == QLatin1String("EditClear")) { if (editable && line->hasSelectedText()) line->del(); }
        else if (itemName == QLatin1String("EditSelectAll")) line->selectAll();
        else return false;
        return true;
    }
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
    return false;
}

}  // namespace framework
