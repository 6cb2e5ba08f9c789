/*
 * Exercises the framework's Window and Application on real Qt widgets. LogWindow writes each build
 * step and event into a shared journal, so tests can check the order in which a window is built,
 * opened and closed. Other windows check edge locking of controls, and that deleting a window with
 * a focused field runs none of its handlers. Timer modes, application quit, text change events,
 * tooltips and the lost-focus signal are checked too. WindowTest clears the journal before each
 * test and deletes the open windows after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <functional>

#include "framework/Timer.h"
#include "framework/gui/Application.h"
#include "framework/gui/ControlStyle.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "support/QtPrint.h"
#include "support/DeleteWindows.h"

namespace {

// A function-local static gives one journal to all windows and tests; WindowTest clears it in
// SetUp.
QStringList& journal() {
    static QStringList log;
    return log;
}

class LogWindow : public framework::Window {
public:
    static constexpr const char* kName = "LogWindow.LogWindow";
    LogWindow() : framework::Window(kName) {}
    // Returns the open window of this name, building and showing it on the first call; a second
    // call returns the same window.
    static LogWindow* Get() { return framework::Window::Implicit<LogWindow>(kName); }

    framework::Timer* timer = nullptr;
    bool refuseClose = false;
    LogWindow* seenDuringBuild = nullptr;

protected:
    void CreateControls() override {
        journal() << "CreateControls";
        // Get runs while the window is still being built, so the window must already be registered
        // under its name or a second LogWindow would be made.
        seenDuringBuild = Get();  // must be this window, not a second one
        auto* first = new framework::TextField;
        // The last argument is the tab index: first gets 1 and second gets 0, the reverse of
        // creation order, which the tab order test checks.
        Place(first, Content(), {10, 10, 100, 22}, LockLeft | LockTop, 1);
        AddControl("first", first, [] { journal() << "first_Open"; });
        auto* second = new framework::TextField;
        Place(second, Content(), {10, 40, 100, 22}, LockLeft | LockTop, 0);
        AddControl("second", second, [] { journal() << "second_Open"; });
        timer = new framework::Timer(this);
        AddControl("timer", timer);
    }
    void Layout() override {
        journal() << "Layout";
        SetContentSize(200, 100);
        SetResizeable(false);
    }
    void AddMenuHandlers() override { journal() << "AddMenuHandlers"; }
    void Event_Open() override { journal() << "Open"; }
    // Returning true refuses the close; refuseClose lets a test choose.
    bool Event_CancelClose(bool) override {
        journal() << "CancelClose";
        return refuseClose;
    }
    void Event_Close() override { journal() << "Close"; }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }
    void TearDown() override {
        testsupport::DeleteOpenWindows();
    }
};

TEST_F(WindowTest, BuildsInOrderAndRegistersBeforeItsHandlersRun) {
    LogWindow* w = LogWindow::Get();
    // The controls' Open handlers run in creation order, before the window's own Open.
    EXPECT_EQ(journal(), QStringList({"CreateControls", "Layout", "AddMenuHandlers", "first_Open", "second_Open", "Open"}));
    EXPECT_EQ(w->seenDuringBuild, w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ContentSize(), QSize(200, 100));
    EXPECT_EQ(LogWindow::Get(), w);
    EXPECT_EQ(journal().count("Open"), 1);
}

// Walks Qt's focus chain to the next widget that accepts Tab focus, coming back to from itself
// when there is none.
QWidget* nextTabStop(QWidget* from) {
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    return w;
}

TEST_F(WindowTest, TabOrderFollowsTabIndexNotCreationOrder) {
    LogWindow* w = LogWindow::Get();
    EXPECT_EQ(nextTabStop(w->ControlAs<QWidget>("second")), w->ControlAs<QWidget>("first"));
    EXPECT_EQ(nextTabStop(w->ControlAs<QWidget>("first")), w->ControlAs<QWidget>("second"));
}

TEST_F(WindowTest, ClosingUnregistersStopsTimersAndTheNextUseBuildsAnew) {
    LogWindow* first = LogWindow::Get();
    // The QPointer shows whether the timer was deleted with the window; it is expected to survive,
    // but stopped.
    QPointer<framework::Timer> timer = first->timer;
    timer->SetPeriod(10);
    timer->SetMode(framework::Timer::ModeMultiple);
    int ticks = 0;
    QObject::connect(timer, &framework::Timer::Action, [&] { ++ticks; });

    ASSERT_TRUE(first->close());
    // Only the last two entries are checked, because the journal also holds the build steps.
    EXPECT_EQ(journal().mid(journal().size() - 2), QStringList({"CancelClose", "Close"}));
    EXPECT_EQ(framework::Window::FindOpen(LogWindow::kName), nullptr);
    ASSERT_FALSE(timer.isNull());
    EXPECT_EQ(timer->Mode(), framework::Timer::ModeOff);
    EXPECT_FALSE(timer->IsRunning());
    // Waiting four 10 ms periods shows that no tick is still pending after the close.
    QTest::qWait(40);
    EXPECT_EQ(ticks, 0);

    journal().clear();
    LogWindow* second = LogWindow::Get();
    EXPECT_NE(second, nullptr);
    // The closed window is gone, so Get builds and opens a new one.
    EXPECT_TRUE(journal().contains("Open"));
}

TEST_F(WindowTest, ARefusedCloseKeepsTheWindowOpen) {
    LogWindow* w = LogWindow::Get();
    w->refuseClose = true;
    EXPECT_FALSE(w->close());
    EXPECT_EQ(framework::Window::FindOpen(LogWindow::kName), w);
    EXPECT_FALSE(journal().contains("Close"));
}

class LockWindow : public framework::Window {
public:
    LockWindow() : framework::Window("LockWindow.LockWindow") {}
    QWidget* bar = nullptr;
    QWidget* corner = nullptr;
    QWidget* inside = nullptr;

protected:
    void CreateControls() override {
        bar = new QWidget;
        // Locked left and right, the bar stretches with the width; locked to the bottom, it keeps
        // its 0 px gap to the bottom edge, so at height 130 it sits at y 110.
        Place(bar, Content(), {0, 80, 200, 20}, LockLeft | LockRight | LockBottom, 0);
        corner = new QWidget;
        // Locked top and right, the corner keeps its 10 px gap to the right edge, so at width 250
        // it moves from x 170 to 220.
        Place(corner, Content(), {170, 5, 20, 20}, LockTop | LockRight, 1);
        inside = new QWidget;
        // The rectangle is given in content coordinates; inside corner, which sits at 170,5, it
        // becomes 2,2.
        Place(inside, corner, {172, 7, 10, 10}, LockTop | LockRight, 0);
    }
    void Layout() override {
        SetContentSize(200, 100);
        SetMinimumContentSize(100, 50);
    }
};

TEST_F(WindowTest, LockedControlsFollowTheEdgesTheyAreLockedTo) {
    auto* w = new LockWindow;
    w->Construct();
    EXPECT_EQ(w->inside->geometry(), QRect(2, 2, 10, 10));  // inside its container
    w->Content()->resize(250, 130);
    EXPECT_EQ(w->bar->geometry(), QRect(0, 110, 250, 20));
    EXPECT_EQ(w->corner->geometry(), QRect(220, 5, 20, 20));
    EXPECT_EQ(w->inside->geometry(), QRect(2, 2, 10, 10));  // locked like its container: stays put inside it
    w->corner->move(100, 5);                                // a place set by the program stays
    // Moving the corner to x 100 at width 250 leaves 130 px to the right edge, so widening to 260
    // puts it at x 110.
    w->Content()->resize(260, 130);
    EXPECT_EQ(w->corner->geometry(), QRect(110, 5, 20, 20));
}

// A window whose focused field reports losing the focus to a handler of the window, as the
// program's windows bind their fields.
class FocusWindow : public framework::Window {
public:
    FocusWindow() : framework::Window("FocusWindow.FocusWindow") {}
    ~FocusWindow() override { journal() << "~FocusWindow"; }
    framework::TextField* field = nullptr;

    void field_LostFocus() { journal() << "LostFocus"; }

protected:
    void CreateControls() override {
        field = new framework::TextField;
        Place(field, Content(), {10, 10, 100, 22}, LockLeft | LockTop, 0);
        AddControl("field", field);
        connect(field, &framework::TextField::LostFocus, this, &FocusWindow::field_LostFocus);
    }
    void Layout() override { SetContentSize(200, 100); }
};

TEST_F(WindowTest, DeletingAWindowWhoseFieldHasTheFocusRunsNoHandlerOfIt) {
    const struct {
        const char* name;
        std::function<void(FocusWindow*)> remove;
    } cases[] = {
        {"delete", [](FocusWindow* w) { delete w; }},
        {"deferred delete",
         [](FocusWindow* w) {
             w->deleteLater();
             // Sending the posted DeferredDelete events carries out the pending deleteLater at
             // once, without running an event loop.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = new FocusWindow;
        w->Construct();
        // The window must be active so that setFocus really gives the field the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w->field);
        journal().clear();
        QPointer<FocusWindow> alive(w);
        c.remove(w);
        EXPECT_TRUE(alive.isNull());
        // Only the destructor may write: the dying field's loss of focus must not reach
        // field_LostFocus.
        EXPECT_EQ(journal(), QStringList{"~FocusWindow"});
    }
}

TEST(TimerTest, ModesAndRestart) {
    framework::Timer timer;
    int ticks = 0;
    QObject::connect(&timer, &framework::Timer::Action, [&] { ++ticks; });
    timer.SetPeriod(20);
    timer.SetMode(framework::Timer::ModeSingle);
    // A 20 ms period in single mode fires once within 150 ms and then turns itself off.
    QTest::qWait(150);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer.Mode(), framework::Timer::ModeOff);

    ticks = 0;
    timer.SetMode(framework::Timer::ModeMultiple);
    QTest::qWait(200);
    // Asking for at least 3 of about 10 possible ticks leaves room for a slow machine.
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(timer.Mode(), framework::Timer::ModeMultiple);

    // Setting the mode again starts the countdown afresh: the next tick comes a whole period
    // later, however late the test itself gets to run.
    timer.SetMode(framework::Timer::ModeOff);
    timer.SetPeriod(300);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> tickTimes;
    QObject::connect(&timer, &framework::Timer::Action, [&] { tickTimes << clock.elapsed(); });
    timer.SetMode(framework::Timer::ModeMultiple);
    QTest::qWait(200);
    const qint64 restartedAt = clock.elapsed();
    timer.SetMode(framework::Timer::ModeMultiple);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tickTimes.isEmpty() && tickTimes.last() > restartedAt; }, 5000));
    // Using 295 in place of 300 allows a few milliseconds of timer slack.
    EXPECT_GE(tickTimes.last() - restartedAt, 295);
}

class QuitApp : public framework::Application {
public:
    QStringList log;

protected:
    void Event_Activate() override { log << "Activate"; }
    bool Event_CancelClose() override {
        log << "AppCancelClose";
        RaiseActivate();  // must be ignored: quitting has begun
        return false;
    }
};

TEST_F(WindowTest, QuitAsksTheApplicationThenClosesEveryWindow) {
    QuitApp app;
    LogWindow::Get();
    journal().clear();
    // Quit asks the application first; its CancelClose returns false, so each window then gets its
    // own CancelClose and Close.
    app.Quit(0);
    // No Activate is logged, because RaiseActivate was called after quitting had begun.
    EXPECT_EQ(app.log, QStringList({"AppCancelClose"}));
    EXPECT_EQ(journal(), QStringList({"CancelClose", "Close"}));
    EXPECT_TRUE(framework::Window::OpenWindows().isEmpty());
}

TEST_F(WindowTest, AutoQuitAfterTheLastWindowCloses) {
    QuitApp app;
    app.SetAllowAutoQuit(true);
    LogWindow::Get()->close();
    EXPECT_FALSE(app.IsQuitting());  // the quit comes after the close has finished
    // The wait lets the event loop run the deferred quit.
    QTest::qWait(20);
    EXPECT_TRUE(app.IsQuitting());
    // The automatic quit passes through the same application CancelClose as Quit.
    EXPECT_EQ(app.log, QStringList({"AppCancelClose"}));
}

TEST(TextEventsTest, ChangesRunAtOnceNestedAndOnlyOnARealChange) {
    framework::TextField a, b;
    QCheckBox box;
    QStringList events;
    QObject::connect(&a, &QLineEdit::textChanged, [&] {
        events << "a";
        // Setting b inside a's handler runs b's handler at once, before a's handler carries on.
        b.setText(a.text() + "!");
        events << "a-after-b";
    });
    QObject::connect(&b, &QLineEdit::textChanged, [&] { events << "b"; });
    QObject::connect(&box, &QCheckBox::toggled, [&] { events << "box"; });

    a.setText("x");
    EXPECT_EQ(events, QStringList({"a", "b", "a-after-b"}));
    events.clear();
    // Setting the same text or the same check state raises nothing.
    a.setText("x");
    box.setChecked(false);
    EXPECT_TRUE(events.isEmpty());
    box.setChecked(true);
    EXPECT_EQ(events, QStringList({"box"}));

    // The text is longer than QLineEdit's default maximum of 32767 characters, yet it is kept
    // whole.
    QString longText(100000, QLatin1Char('y'));
    a.setText(longText);
    EXPECT_EQ(a.text().size(), longText.size());
}

TEST(TextEventsTest, MultiLineFieldRaisesOncePerChangeAndHandsItsTextOverRaw) {
    framework::TextArea area;
    QStringList seen;
    QObject::connect(&area, &framework::TextArea::TextChange, [&] { seen << area.Text(); });

    const QString text = QString::fromUtf8("a\u00A0b\nc");  // a no-break space stays one
    area.SetText(text);
    // The second SetText with the same text raises no TextChange.
    area.SetText(text);
    EXPECT_EQ(seen, QStringList{text});

    area.setFocus();
    QTest::keyClicks(&area, "x");
    // A typed key raises one more TextChange, and Text returns the new text unchanged.
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(area.Text(), "x" + text);
}

TEST(TextEventsTest, TooltipsShowMarkupAsWritten) {
    QWidget control;
    framework::SetHelpTag(&control, "<b>bold</b> & co");
    QTextDocument shown;
    // The tooltip is read as rich text, so the markup shows as written only if SetHelpTag escapes
    // it; HelpTag still hands back the text as given.
    shown.setHtml(control.toolTip());
    EXPECT_EQ(shown.toPlainText(), "<b>bold</b> & co");
    EXPECT_EQ(framework::HelpTag(&control), "<b>bold</b> & co");
}

TEST(TextEventsTest, LostFocusComesFromFocusOut) {
    framework::TextField field;
    int lost = 0;
    QObject::connect(&field, &framework::TextField::LostFocus, [&] { ++lost; });
    // A focus-out event sent straight to the field, with no real focus change, is enough to raise
    // LostFocus once.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&field, &out);
    EXPECT_EQ(lost, 1);
}

}  // namespace
