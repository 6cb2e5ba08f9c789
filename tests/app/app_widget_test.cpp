/*
 * Exercises the application object: its version values and build date, the single preferences
 * store, activation that shows the one main window, quitting, and which menu commands it handles.
 * Each test sets XDG_CONFIG_HOME to a fresh temporary folder before creating the App. TearDown
 * deletes open windows before destroying the App.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/ModuleLanguage.h"
#include "app/gui/App.h"
#include "app/gui/MenuBar1.h"
#include "converter/gui/Window1.h"
#include "framework/gui/ShowURL.h"
#include "prefs/SmartPreferences.h"
#include "support/DeleteWindows.h"

namespace {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        // Set before the App is created, so any configuration path it resolves lies inside the
        // temporary folder.
        qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
        app_.reset(App::NewAppInstance());
    }
    void TearDown() override {
        testsupport::DeleteOpenWindows();
        app_.reset();
    }
    QTemporaryDir home_;
    std::unique_ptr<App> app_;
};

TEST_F(AppTest, VersionDataAndValues) {
    EXPECT_EQ(App::Instance(), app_.get());
    EXPECT_EQ(app_->MajorVersion(), 1);
    EXPECT_EQ(app_->MinorVersion(), 8);
    EXPECT_EQ(app_->BugVersion(), 0);
    EXPECT_EQ(app_->NonReleaseVersion(), 0);
    EXPECT_EQ(app_->StageCode(), 3);
    EXPECT_TRUE(app_->LongVersion().isEmpty());
    EXPECT_TRUE(app_->ShortVersion().isEmpty());
    EXPECT_TRUE(app_->PackageInfo().isEmpty());
    EXPECT_EQ(app_->AppMenuBar(), MenuBar1::Instance());

    EXPECT_TRUE(app_->CurAppVersion.isEmpty());
    // CurAppVersion and AppURLField are empty until Event_Open fills them.
    app_->Event_Open();
    EXPECT_TRUE(app_->AllowAutoQuit());
    EXPECT_EQ(app_->CurAppVersion, "1.8.0");
    EXPECT_TRUE(app_->AppURLField.startsWith("https://"));
    EXPECT_TRUE(app_->AppURLField.endsWith("/sw_version/.plist"));

    const framework::Date a = app_->BuildDate();
    // The total seconds and the separate fields must describe the same instant, 15.3.2021
    // 22:11:13.
    EXPECT_EQ(a.TotalSeconds(), 3698691073);
    EXPECT_EQ(QList<int>({a.Day(), a.Month(), a.Year(), a.Hour(), a.Minute(), a.Second()}),
              QList<int>({15, 3, 2021, 22, 11, 13}));
}

TEST_F(AppTest, OnePreferencesStore) {
    SmartPreferences& first = app_->Prefs();
    EXPECT_EQ(&app_->Prefs(), &first);
    // A value stored through the first reference is seen through a later Prefs call, which proves
    // there is one shared store.
    first.Value("EmailAddress", framework::Variant(QStringLiteral("a@b.example")));
    EXPECT_TRUE(app_->Prefs().HasKey("EmailAddress"));
}

TEST_F(AppTest, ActivationShowsTheOneMainWindow) {
    app_->RaiseActivate();
    Window1* w = Window1::Find();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    app_->RaiseActivate();
    EXPECT_EQ(Window1::Find(), w);
    EXPECT_EQ(framework::Window::OpenWindows().size(), 1);
}

TEST_F(AppTest, QuittingAfterTheMainWindowClosedBuildsNoWindow) {
    Window1::Instance()->close();
    ASSERT_EQ(Window1::Find(), nullptr);
    // Quitting with no main window must not create one, and neither activation nor an appearance
    // change afterwards may open any window.
    app_->Quit(0);
    EXPECT_TRUE(app_->IsQuitting());
    EXPECT_TRUE(framework::Window::OpenWindows().isEmpty());
    app_->RaiseActivate();
    app_->RaiseAppearanceChanged();
    EXPECT_TRUE(framework::Window::OpenWindows().isEmpty());
}

TEST_F(AppTest, ApplicationMenuHandlers) {
    framework::ShowURLRecorder urls;
    EXPECT_TRUE(app_->HandleMenuCommand("MnuRateOnAppStore"));
    EXPECT_EQ(urls.texts, QList<QString>({ModuleLanguage::langiTunesLink()}));

    EXPECT_TRUE(app_->HandleMenuCommand("langWindowlangTitel"));
    EXPECT_NE(Window1::Find(), nullptr);
    EXPECT_FALSE(app_->HandleMenuCommand("MnuProductPage"));  // the window's, not the application's
}

}  // namespace
