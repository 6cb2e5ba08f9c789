#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTest>

#include "framework/gui/Application.h"
#include "framework/gui/MenuBarView.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "support/QtPrint.h"

namespace {

framework::MenuItem* item(const QString& name, const QString& text, const QString& key = {}) {
    auto* i = new framework::MenuItem;
    i->SetName(name);
    i->SetText(text);
    i->SetCommandKey(key);
    return i;
}

// File (Open, -, Sub (Deep)) and Edit (Select all).
framework::MenuBar* sampleBar() {
    auto* bar = new framework::MenuBar;
    bar->AddMenu(item("FileMenu", "File"));
    bar->Child("FileMenu")->AddMenu(item("FileOpen", "Open", "Ctrl+Shift+o"));
    bar->Child("FileMenu")->AddMenu(item("Sep", "-"));
    bar->Child("FileMenu")->AddMenu(item("Sub", "More"));
    bar->Child("FileMenu")->Child("Sub")->AddMenu(item("Deep", "Deep"));
    bar->AddMenu(item("EditMenu", "&Edit"));
    bar->Child("EditMenu")->AddMenu(item("EditSelectAll", "&Select all", "Ctrl+A"));
    return bar;
}

class MenuWindow : public framework::Window {
public:
    explicit MenuWindow(framework::MenuBar* bar) : framework::Window("MenuWindow.MenuWindow"), bar_(bar) {}
    QStringList ran;
    framework::TextField* field = nullptr;

protected:
    void CreateControls() override {
        field = new framework::TextField;
        Place(field, Content(), {5, 5, 100, 22}, LockLeft | LockTop, 0);
        AddControl("field", field);
    }
    void Layout() override { SetWindowMenuBar(bar_); }
    void AddMenuHandlers() override {
        AddMenuHandler("FileOpen", [this] { ran << "window:FileOpen"; return true; });
        AddMenuHandler("Deep", [this] { ran << "window:Deep"; return false; });  // not handled
    }

private:
    framework::MenuBar* bar_;
};

QAction* findAction(QWidget* w, const QString& name) {
    for (QAction* a : w->findChildren<QAction*>())
        if (a->objectName() == name) return a;
    for (QMenu* m : w->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->objectName() == name) return a;
    return nullptr;
}

TEST(MenuModelTest, LookupByNameAndRemoval) {
    std::unique_ptr<framework::MenuBar> bar(sampleBar());
    EXPECT_EQ(bar->Child("Deep"), nullptr);  // Child looks at direct children only
    ASSERT_NE(bar->Lookup("Deep"), nullptr);
    EXPECT_EQ(bar->Lookup("Deep")->ParentItem()->Name(), "Sub");
    EXPECT_EQ(bar->Lookup("Missing"), nullptr);

    bar->Remove(nullptr);
    bar->Remove(bar->Lookup("Deep"));  // not a direct child: ignored
    EXPECT_NE(bar->Lookup("Deep"), nullptr);

    bar->Child("FileMenu")->Child("Sub")->Close();
    EXPECT_EQ(bar->Lookup("Sub"), nullptr);
    EXPECT_EQ(bar->Lookup("Deep"), nullptr);
    EXPECT_EQ(bar->Child("FileMenu")->Count(), 2);
}

class RecordingApp : public framework::Application {
public:
    QStringList ran;
};

TEST(MenuDispatchTest, WindowHandlersFirstThenTheApplicationsThenEditItems) {
    RecordingApp app;
    app.AddMenuHandler("FileOpen", [&] { app.ran << "app:FileOpen"; return true; });
    app.AddMenuHandler("Deep", [&] { app.ran << "app:Deep"; return true; });
    std::unique_ptr<framework::MenuBar> bar(sampleBar());
    auto* w = new MenuWindow(bar.get());
    w->Construct();

    findAction(w, "FileOpen")->trigger();
    EXPECT_EQ(w->ran, QStringList({"window:FileOpen"}));
    EXPECT_TRUE(app.ran.isEmpty());

    findAction(w, "Deep")->trigger();  // the window's handler declines
    EXPECT_EQ(w->ran.last(), "window:Deep");
    EXPECT_EQ(app.ran, QStringList({"app:Deep"}));

    QApplication::setActiveWindow(w);
    w->field->setFocus();
    w->field->setText("hello");
    w->field->deselect();
    ASSERT_EQ(QApplication::focusWidget(), w->field);
    findAction(w, "EditSelectAll")->trigger();
    EXPECT_EQ(w->field->selectedText(), "hello");
    delete w;
}

TEST(MenuDispatchTest, EditItemsLeaveAReadOnlyFieldAsItIs) {
    std::unique_ptr<framework::MenuBar> bar(sampleBar());
    auto* w = new MenuWindow(bar.get());
    w->Construct();
    QApplication::setActiveWindow(w);
    w->field->setFocus();
    w->field->setText("fixed");
    w->field->setReadOnly(true);
    ASSERT_EQ(QApplication::focusWidget(), w->field);

    for (const char* command : {"EditCut", "EditPaste", "EditClear", "EditUndo"}) {
        QApplication::clipboard()->setText("pasted");
        w->field->selectAll();
        framework::RunEditCommand(command);
        EXPECT_EQ(w->field->text(), "fixed") << command;
    }
    // Cut still copies what it cannot take away.
    w->field->selectAll();
    framework::RunEditCommand("EditCut");
    EXPECT_EQ(QApplication::clipboard()->text(), "fixed");
    delete w;
}

TEST(MenuViewTest, ShowsTheModelWithShortcutsAndFollowsChanges) {
    std::unique_ptr<framework::MenuBar> bar(sampleBar());
    auto* w = new MenuWindow(bar.get());
    w->Construct();
    QMenuBar* view = w->menuBar();
    ASSERT_EQ(view->actions().size(), 2);
    EXPECT_EQ(view->actions()[1]->text(), "&Edit");
    QAction* open = findAction(w, "FileOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    QMenu* file = view->actions()[0]->menu();
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_TRUE(file->actions()[1]->isSeparator());
    EXPECT_NE(file->actions()[2]->menu(), nullptr);

    bar->Child("FileMenu")->Child("FileOpen")->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findAction(w, "FileOpen"), nullptr);
    EXPECT_EQ(w->menuBar()->actions()[0]->menu()->actions().size(), 2);
    delete w;
}

TEST(MenuViewTest, ItemChangesShowAtOnceAndAddedItemsAfterTheTurn) {
    std::unique_ptr<framework::MenuBar> bar(sampleBar());
    auto* w = new MenuWindow(bar.get());
    w->Construct();
    QAction* open = findAction(w, "FileOpen");
    ASSERT_NE(open, nullptr);

    framework::MenuItem* model = bar->Lookup("FileOpen");
    model->SetText("Open file");
    model->SetCommandKey("Ctrl+p");
    model->SetEnabled(false);
    model->SetVisible(false);
    EXPECT_EQ(findAction(w, "FileOpen"), open);  // the same action, changed in place
    EXPECT_EQ(open->text(), "Open file");
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_FALSE(open->isEnabled());
    EXPECT_FALSE(open->isVisible());

    // Items added during one turn show together once it ends, in their places.
    bar->Child("EditMenu")->AddMenu(item("EditCopy", "Copy"));
    bar->Child("EditMenu")->AddMenu(item("EditPaste", "Paste"));
    QCoreApplication::processEvents();
    QStringList names;
    for (QAction* a : w->menuBar()->actions()[1]->menu()->actions()) names << a->objectName();
    EXPECT_EQ(names, QStringList({"EditSelectAll", "EditCopy", "EditPaste"}));

    // Changes of kind: an item captioned "-" is a separator, a submenu without items an item.
    bar->Lookup("EditCopy")->SetText("-");
    bar->Lookup("Deep")->Close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(findAction(w, "EditCopy")->isSeparator());
    ASSERT_NE(findAction(w, "Sub"), nullptr);
    EXPECT_EQ(findAction(w, "Sub")->menu(), nullptr);
    delete w;
}

}  // namespace
