/*
 * Drives the real main window to check when the seven settings reach the preferences file and how
 * they come back. Each test uses a temporary folder as XDG_CONFIG_HOME. start() clears Module1's
 * statics, creates the application, opens and shows the window, then waits until it is active, and
 * quit() deletes open windows and drops the application. stored() reads the file through a fresh
 * store, seed() writes one, and shown() reads the widgets, so a test can compare disk and screen
 * through the Settings value type.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include "app/Module1.h"
#include "app/gui/App.h"
#include "app/gui/Module1Gui.h"
#include "converter/gui/Window1.h"
#include "prefs/SmartPreferences.h"
#include "support/DeleteWindows.h"

namespace {

using framework::Variant;

struct Settings {
    QString email, linkText, linkTextHelp, subject, body;
    bool subjectOn = false, bodyOn = false;
    // Defaulted equality lets a whole set of seven settings be compared in one check.
    bool operator==(const Settings&) const = default;
};

// GoogleTest picks up this overload, so a failed comparison prints the fields separated by bars
// instead of raw bytes.
void PrintTo(const Settings& s, std::ostream* os) {
    *os << '{' << s.email.toStdString() << '|' << s.linkText.toStdString() << '|' << s.linkTextHelp.toStdString()
        << '|' << s.subject.toStdString() << '|' << s.body.toStdString() << '|' << s.subjectOn << '|' << s.bodyOn
        << '}';
}

// Each test runs the program's start in its own settings folder: a new application object (and
// with it a new store) reads the file, then the main window opens.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
    }
    // Running quit() here also cleans up after tests that end with a window open or the
    // application still alive.
    void TearDown() override { quit(); }

    void start() {
        // The statics outlive the application object, so each start clears them before a new
        // application reads the file.
        Module1::EmailAddress = Module1::LinkText = Module1::LinkTextHelp = Module1::Subject = Module1::BodyString = {};
        Module1::SubjectOn = Module1::BodyOn = false;
        app_.reset(App::NewAppInstance());
        app_->Event_Open();
        w = Window1::Instance();
        w->Show();
        // Tests move focus and type keys straight after start, which needs the window to be
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void quit() {
        testsupport::DeleteOpenWindows();
        app_.reset();
        w = nullptr;
    }

    QString file() const { return home_.path() + "/Obrelix/Preferences.plist"; }

    // What a fresh store finds in the file.
    Settings stored() const {
        SmartPreferences prefs("Obrelix", false);
        auto text = [&](const char* key) { return prefs.Value(key, Variant(), false).toString(); };
        auto flag = [&](const char* key) { return prefs.Value(key, Variant(), false).toBool(); };
        return {text("EmailAddress"), text("LinkText"), text("LinkTextHelp"), text("Subject"), text("BodyString"),
                flag("SubjectOn"), flag("BodyOn")};
    }

    void seed(const Settings& s) {
        SmartPreferences prefs("Obrelix", false);
        prefs.Value("EmailAddress", Variant(s.email));
        prefs.Value("LinkText", Variant(s.linkText));
        prefs.Value("LinkTextHelp", Variant(s.linkTextHelp));
        prefs.Value("Subject", Variant(s.subject));
        prefs.Value("BodyString", Variant(s.body));
        prefs.Value("SubjectOn", Variant(s.subjectOn));
        prefs.Value("BodyOn", Variant(s.bodyOn));
        // Sync writes the seeded values to the file so that the next start and the byte copies in
        // the tests find them there.
        prefs.Sync(false);
    }

    Settings shown() const {
        return {w->tfEmail()->text(),   w->tfLinkText()->text(),       w->tfLinkTextHelp()->text(),
                w->tfSubject()->text(), w->TextAreaBody()->Text(),     w->CheckBoxSubject()->isChecked(),
                w->CheckBoxBody()->isChecked()};
    }

    QTemporaryDir home_;
    std::unique_ptr<App> app_;
    Window1* w = nullptr;
};

TEST_F(SettingsTest, FocusLossAfterAnEditWritesAllSeven) {
    start();
    w->tfEmail()->setFocus();
    w->tfLinkText()->setFocus();  // leaving before any edit writes nothing
    EXPECT_FALSE(QFile::exists(file()));

    QTest::keyClicks(w->tfLinkText(), "Mail");
    EXPECT_FALSE(QFile::exists(file()));  // typing alone does not
    w->tfLinkTextHelp()->setFocus();
    // Leaving a field after an edit stores all seven keys, the untouched ones as empty text or
    // false.
    EXPECT_EQ(stored(), (Settings{"", "Mail", "", "", "", false, false}));

    QTest::keyClicks(w->tfLinkTextHelp(), "Tip");
    w->tfEmail()->setFocus();
    EXPECT_EQ(stored().linkTextHelp, "Tip");
}

TEST_F(SettingsTest, AnOptionChangeWritesAtOnce) {
    start();
    w->CheckBoxSubject()->setChecked(true);
    EXPECT_EQ(stored(), (Settings{"", "", "", "", "", true, false}));
    w->CheckBoxBody()->setChecked(true);
    EXPECT_TRUE(stored().bodyOn);
}

TEST_F(SettingsTest, ClosingAndQuittingWrite) {
    start();
    QTest::keyClicks(w->tfEmail(), "ann@example.com");
    w->close();
    EXPECT_EQ(stored().email, "ann@example.com");

    // Quitting with the window open; the edit is still in the field.
    w = Window1::Instance();
    QTest::keyClicks(w->tfLinkText(), "Mail");
    app_->Quit(0);
    EXPECT_EQ(stored(), (Settings{"ann@example.com", "Mail", "", "", "", false, false}));

    // Quitting after the window closed saves what the variables hold and builds no window.
    start();
    Module1::Subject = "Late";
    w->close();
    // Changed after the window closed, so the stored "Later" can only come from the variable as it
    // stands at Quit.
    Module1::Subject = "Later";
    app_->Quit(0);
    EXPECT_EQ(stored().subject, "Later");
    // Find returning null shows that Quit did not build a window in order to save.
    EXPECT_EQ(Window1::Find(), nullptr);
}

TEST_F(SettingsTest, EntriesComeBackAtTheNextStart) {
    start();
    w->CheckBoxSubject()->setChecked(true);
    w->CheckBoxBody()->setChecked(true);
    QTest::keyClicks(w->tfEmail(), "ann@example.com");
    QTest::keyClicks(w->tfLinkText(), "Mail");
    QTest::keyClicks(w->tfLinkTextHelp(), "Tip");
    QTest::keyClicks(w->tfSubject(), "Hi there");
    QTest::keyClicks(w->TextAreaBody(), "Line 1");
    QTest::keyClick(w->TextAreaBody(), Qt::Key_Return);
    QTest::keyClicks(w->TextAreaBody(), "Line 2");
    app_->Quit(0);
    // Quit saves, then quit() drops the application so the next start reads the file afresh.
    quit();

    start();
    EXPECT_EQ(shown(), (Settings{"ann@example.com", "Mail", "Tip", "Hi there", "Line 1\nLine 2", true, true}));
    EXPECT_TRUE(w->tfSubject()->isEnabled());
    EXPECT_TRUE(w->TextAreaBody()->isEnabled());
    EXPECT_FALSE(w->EmailConverted()->text().isEmpty());
    // After a restore nothing is marked as edited: the info line stays hidden and Changed is
    // false.
    EXPECT_FALSE(w->InfoLine()->isVisibleTo(w));
    EXPECT_FALSE(w->Changed());
}

TEST_F(SettingsTest, SeededFileRestoresAndAnUneditedCloseRewritesNothing) {
    const Settings seeded{"bob@example.org", "Write", "Title", "Subj", "B\nC", false, true};
    seed(seeded);
    // Backdating the file by two days makes any rewrite visible in its modification time.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-2);
    {
        QFile f(file());
        // The file is opened only so that its time can be set; nothing is written.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QFile before(file());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();

    start();
    EXPECT_EQ(shown(), seeded);
    EXPECT_FALSE(w->tfSubject()->isEnabled());
    EXPECT_TRUE(w->TextAreaBody()->isEnabled());
    w->tfEmail()->setFocus();
    w->tfLinkText()->setFocus();
    w->close();
    app_->Quit(0);
    quit();

    QFile after(file());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The same bytes and the old time together show that the file was neither changed nor
    // rewritten.
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_EQ(QFileInfo(file()).lastModified().toUTC(), old);
}

// The program starts on a settings file it cannot read, and the first save keeps that file
// beside the new one.
TEST_F(SettingsTest, AnUnreadableFileIsKeptAndTheProgramStartsWithout) {
    seed({"bob@example.org", "Write", "Title", "Subj", "B", false, true});
    QFile good(file());
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    good.close();
    // The name under which the unreadable file must be found after the first save.
    const QString kept = file() + ".unreadable";

    // Each case damages the settings file in one way, and keptAsMade checks that the kept copy is
    // that same damaged file.
    const struct {
        const char* name;
        std::function<void()> make;
        std::function<bool()> keptAsMade;
    } cases[] = {
        {"cut short",
         [&] {
             QFile f(file());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // Writes only the first half of the seeded file's bytes.
             f.write(bytes.left(bytes.size() / 2));
         },
         [&] {
             QFile f(kept);
             return f.open(QIODevice::ReadOnly) && f.readAll() == bytes.left(bytes.size() / 2);
         }},
        {"a pipe",
         [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0); },
         [&] {
             struct stat st {};
             return ::lstat(QFile::encodeName(kept).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's file; the pipe case needs the path free for mkfifo.
        QFile::remove(file());
        c.make();
        start();
        // With the file unreadable, every field starts empty and both boxes start unchecked.
        EXPECT_EQ(shown(), Settings{});
        QTest::keyClicks(w->tfEmail(), "ann@example.com");
        w->close();
        // Checked after the close, which performs the first save.
        EXPECT_TRUE(c.keptAsMade());
        EXPECT_EQ(stored().email, "ann@example.com");
        quit();
    }
}

}  // namespace
