/*
 * Opens VersionsCheckWindow against a LocalHttpServer, whose address reaches the window through
 * ModuleUpdater's testing override. Covers the layout and resizing, how each check outcome is
 * shown, what later checks overwrite, the download and product links, dark palettes, closing
 * during a check, the main window's menu command and the App object's handlers.
 * VersionsCheckWindow::Instance creates the window and starts its own check, and a hidden Progress
 * control marks the end of that check. TearDown deletes open windows and runs deferred deletes, so
 * the next Instance builds a new window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "app/ModuleLanguage.h"
#include "app/gui/App.h"
#include "app/gui/Images.h"
#include "converter/gui/Window1.h"
#include "framework/VersionData.h"
#include "framework/gui/ControlStyle.h"
#include "framework/gui/DarkMode.h"
#include "framework/gui/MessageBox.h"
#include "framework/gui/ShowURL.h"
#include "support/DeleteWindows.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrint.h"
#include "updater/ModuleUpdater.h"
#include "updater/gui/VersionsCheckWindow.h"

namespace {

// Red marks the result line and a newer version; black is the plain colour in a light palette. In
// a dark palette the window uses the palette's text colour instead of black.
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
// The only path the server answers for the window; SetUp points the release-file address at it.
const QString kPath = QStringLiteral("/updates/obrx.plist");
const QString kDownload = QStringLiteral("https://dl.example/obrx-1.9.0.exe");

QByteArray releaseFile(const QByteArray& attributes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<products><productData " + attributes + "/></products>";
}
// In the English notes the window starts a new line before each of the multi-byte characters, as
// the expected notes of the "newer" case show.
const QByteArray kNewer = releaseFile(
    "pVersion=\"1.9.0\" pReleaseDateString=\"2021-03-15T10:00:00\" productDownloadURLwindows=\"https://dl.example/obrx-1.9.0.exe\""
    " pReleaseNotesEN=\"Fixes:\xE2\x80\xA2one\xE2\x80\xA2two\" pReleaseNotesDE=\"Neu\"");
const QByteArray kSame = releaseFile("pVersion=\"1.8.0\" pReleaseDateString=\"2020-01-02\"");

// The window sets its text colours through the WindowText role, so that is the role read here.
QColor textColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
// Release dates are shown in the system locale's short format, so the expected texts are built the
// same way rather than fixed.
QString shortDate(const QDate& d) { return QLocale::system().toString(d, QLocale::ShortFormat); }

class VersionsCheckWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::VersionData v;
        v.majorVersion = 1;
        v.minorVersion = 8;
        // bugVersion is left as constructed, and the window shows "1.8.0".
        framework::SetVersionData(v);
        framework::HTTPSocket::SetDefaultTimeoutMsForTesting(1000);
        ModuleUpdater::SetReleaseFileURLForTesting(server.Url(kPath));
        ModuleUpdater::UpdateWindowShown = false;  // so each test sees its own window set it
    }
    void TearDown() override {
        framework::SetDarkModeForTesting(std::nullopt);
        testsupport::DeleteOpenWindows();
        // Deletions posted by the window teardown are run now, so no window outlives its test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModuleUpdater::SetReleaseFileURLForTesting(QString());
        framework::HTTPSocket::SetDefaultTimeoutMsForTesting(0);
    }
    // Opens a window and waits for its own check to end.
    VersionsCheckWindow* OpenAndWait() {
        VersionsCheckWindow* w = VersionsCheckWindow::Instance();
        // RunUntil returns false on time-out; the EXPECT records that, and the window is returned
        // anyway.
        EXPECT_TRUE(RunUntil([w] { return !w->Progress()->isVisibleTo(w); })) << "no result";
        return w;
    }
    // Visibility is taken against the widget's own top window, so it holds whether or not that
    // window is on screen.
    static bool shown(const QWidget* w) { return w->isVisibleTo(w->window()); }

    LocalHttpServer server;
    framework::ShowURLRecorder urls;
    framework::MessageBoxRecorder boxes;
};

TEST_F(VersionsCheckWindowTest, OpensWithItsControlsInPlaceAndStartsItsOwnCheck) {
    // The request is held unanswered, so Progress stays visible while the layout is checked.
    server.Hold(kPath);
    VersionsCheckWindow* w = VersionsCheckWindow::Instance();
    struct Row {
        const char* name;
        QRect place;
        const char* caption;
        bool visible;
    };
    // Rows follow the expected ControlNames order. VersionSocket is a control that is not a widget
    // and has no place.
    const Row rows[] = {
        {"StaticText2", {141, 36, 77, 20}, "Your version:", true},
        {"CurVersionsText", {248, 36, 104, 20}, "1.8.0", true},
        {"AktuelleVersionText", {141, 61, 100, 20}, "Current release:", false},
        {"NewVersionText", {248, 60, 148, 20}, "Version", false},
        {"InfoText", {141, 85, 277, 20}, "Info:", false},
        {"CheckButton", {430, 36, 174, 20}, "Check for update", true},
        {"ProduktInfoText", {141, 109, 277, 20}, "Information about the app", false},
        {"StaticText4", {20, 146, 476, 20}, "Information about the new release:", true},
        {"InformationField", {20, 168, 586, 220}, "", true},
        {"DownloadBevelButton", {431, 400, 174, 20}, "Download new release", false},
        {"VersionSocket", {}, "", false},
        {"Separator1", {0, 136, 626, 4}, "", true},
        {"Progress", {408, 39, 16, 16}, "", true},  // turning: the check is under way
        {"PushButton1", {20, 400, 109, 20}, "Close", true},
        {"LabelAppname", {141, 3, 465, 31}, "Obrelix Studio", true},
        {"LabelReleased", {430, 61, 175, 20}, "Released on:", true},
        {"LabelReleasedDate", {430, 85, 172, 20}, "Datum", false},
        {"cvApp", {9, 9, 120, 120}, "", true},
    };
    // These five may widen to fit their text, so only their row and height are fixed.
    const QStringList fitted{"StaticText2", "CurVersionsText", "AktuelleVersionText", "NewVersionText",
                             "DownloadBevelButton"};
    QStringList order;
    for (const Row& r : rows) order << r.name;
    EXPECT_EQ(w->ControlNames(), order);
    for (const Row& r : rows) {
        auto* widget = qobject_cast<QWidget*>(w->Control(r.name));
        if (!widget) continue;  // the socket
        if (fitted.contains(r.name)) {
            // Same row; the width may grow so the text is not cut (checked below).
            EXPECT_EQ(widget->y(), r.place.y()) << r.name;
            EXPECT_EQ(widget->height(), r.place.height()) << r.name;
            EXPECT_GE(widget->width(), r.place.width()) << r.name;
        } else {
            EXPECT_EQ(widget->geometry(), r.place) << r.name;
        }
        EXPECT_EQ(widget->isVisibleTo(w), r.visible) << r.name;
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(widget)) caption = label->text();
        if (auto* button = qobject_cast<QPushButton*>(widget)) caption = button->text();
        EXPECT_EQ(caption, QString::fromUtf8(r.caption)) << r.name;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Labels use plain text, so markup from the file shows literally, as the "markup in
            // the file" case relies on.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << r.name;
        }
    }
    // Captions whole, their values beside them in one column, the download button whole and
    // still at the right edge.
    for (QLabel* caption : {w->StaticText2(), w->AktuelleVersionText()}) {
        // Both captions stay at x 141, at least as wide as their text, with the values starting to
        // their right.
        EXPECT_EQ(caption->x(), 141);
        EXPECT_GE(caption->width(), caption->sizeHint().width());
        EXPECT_GT(w->CurVersionsText()->x(), caption->geometry().right());
    }
    EXPECT_EQ(w->NewVersionText()->x(), w->CurVersionsText()->x());
    EXPECT_GE(w->CurVersionsText()->x(), 248);
    // The right edge stays at 431 + 174 − 1 = 604 even when the button widens.
    EXPECT_EQ(w->DownloadBevelButton()->geometry().right(), QRect(431, 400, 174, 20).right());
    EXPECT_GE(w->DownloadBevelButton()->width(), w->DownloadBevelButton()->sizeHint().width());

    EXPECT_EQ(w->windowTitle(), "Check for update");
    // The content cannot shrink below 450×200, and there is no maximise button.
    EXPECT_EQ(w->Content()->minimumSize(), QSize(450, 200));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(framework::HelpTag(w->ProduktInfoText()), "Show release notes");
    EXPECT_TRUE(w->ProduktInfoText()->font().underline());
    EXPECT_TRUE(w->LabelAppname()->font().bold());
    EXPECT_EQ(w->LabelAppname()->font().pointSizeF(), 20);
    EXPECT_EQ(w->CheckButton()->font().pointSizeF(), 12);
    EXPECT_EQ(w->PushButton1()->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_EQ(w->cvApp()->Backdrop(), Images::ObrelixIcon120());
    EXPECT_TRUE(w->InformationField()->isReadOnly());
    EXPECT_TRUE(w->InformationField()->verticalScrollBar()->isVisible());  // also while empty
    EXPECT_TRUE(w->InformationField()->HideSelection());
    EXPECT_TRUE(w->CheckButton()->isDefault());
    EXPECT_TRUE(ModuleUpdater::UpdateWindowShown);
    // Exactly one request comes from the window's own check.
    EXPECT_TRUE(RunUntil([&] { return server.Requests(kPath) == 1; }));

    // The locks: wider and taller.
    const int downloadWidth = w->DownloadBevelButton()->width();
    // This grows the content by 100 in width and 50 in height, from 626×429. The separator and
    // notes field stretch (586→686 wide, 220→270 tall). Close and Download move down from y 400 to
    // 450, and Download also moves 100 to the right at its old width. The Check button does not
    // move.
    w->Content()->resize(726, 479);
    EXPECT_EQ(w->Separator1()->geometry(), QRect(0, 136, 726, 4));
    EXPECT_EQ(w->InformationField()->geometry(), QRect(20, 168, 686, 270));
    const QRect download = w->DownloadBevelButton()->geometry();
    EXPECT_EQ(download.right(), QRect(431, 400, 174, 20).right() + 100);
    EXPECT_EQ(download.y(), 450);
    EXPECT_EQ(download.width(), downloadWidth);
    EXPECT_EQ(w->PushButton1()->geometry(), QRect(20, 450, 109, 20));
    EXPECT_EQ(w->CheckButton()->geometry(), QRect(430, 36, 174, 20));
}

TEST_F(VersionsCheckWindowTest, ShowsTheOutcomeOfItsCheck) {
    const QString error = QStringLiteral("Error: ");
    // One byte past MaxBodyBytes, so the body is refused.
    const QByteArray big(framework::HTTPSocket::MaxBodyBytes + 1, ' ');
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString info;          // InfoText
        QColor infoColour;
        QString version;       // NewVersionText; empty: hidden
        QColor versionColour;
        QString date;          // LabelReleasedDate; empty: hidden
        QString notes;
        bool download;
    };
    // On success InfoText is red, and the version is red when newer and black when equal. Errors
    // show "Error:" followed by a language text in black. Code 3 (404, 500, malformed) gives the
    // vq.plist text, code 4 gives the obrx.plist text, and code 2 (closed, silent, over the cap)
    // gives the CheckVersion text. Escaped markup in the file is decoded once and then shown
    // literally.
    const Case cases[] = {
        {"newer", [&] { server.Respond(kPath, 200, kNewer); }, "Your app needs to be updated", kRed, "1.9.0", kRed,
         shortDate({2021, 3, 15}), QString::fromUtf8("Fixes:\n\xE2\x80\xA2one\n\xE2\x80\xA2two"), true},
        {"same", [&] { server.Respond(kPath, 200, kSame); }, "You have the current release", kRed, "1.8.0", kBlack,
         shortDate({2020, 1, 2}), "", false},
        {"unreadable date", [&] { server.Respond(kPath, 200, releaseFile("pVersion=\"2.0\" pReleaseDateString=\"soon\"")); },
         "Your app needs to be updated", kRed, "2.0", kRed, "", "", true},
        {"markup in the file", [&] { server.Respond(kPath, 200, releaseFile("pVersion=\"9.0&lt;b&gt;new&lt;/b&gt;\"")); },
         "Your app needs to be updated", kRed, "9.0<b>new</b>", kRed, "", "", true},
        {"redirect", [&] {
             server.Redirect(kPath, "/elsewhere.plist");
             server.Respond("/elsewhere.plist", 200, kSame);
         }, "You have the current release", kRed, "1.8.0", kBlack, shortDate({2020, 1, 2}), "", false},
        {"404", [&] { server.Respond(kPath, 404, kNewer); },
         error + "CheckUpdate(): incorrect XML format in vq.plist or file not available", kBlack, "", {}, "", "", false},
        {"500 with a body", [&] { server.Respond(kPath, 500, "Internal error"); },
         error + "CheckUpdate(): incorrect XML format in vq.plist or file not available", kBlack, "", {}, "", "", false},
        {"malformed", [&] { server.Respond(kPath, 200, "<?xml version=\"1.0\"?><productData pVersion=\"9\">"); },
         error + "CheckUpdate(): incorrect XML format in vq.plist or file not available", kBlack, "", {}, "", "", false},
        {"no release element", [&] { server.Respond(kPath, 200, "<?xml version=\"1.0\"?><products/>"); },
         error + "CheckUpdate(): syntax error in obrx.plist. File cannot read or versions information not available",
         kBlack, "", {}, "", "", false},
        {"closed at once", [&] { server.CloseAtOnce(kPath); },
         error + "CheckVersion(): incorrect ULR or server not available", kBlack, "", {}, "", "", false},
        {"never answers", [&] { server.Hold(kPath); },
         error + "CheckVersion(): incorrect ULR or server not available", kBlack, "", {}, "", "", false},
        {"body over the cap", [&] { server.Respond(kPath, 200, big); },
         error + "CheckVersion(): incorrect ULR or server not available", kBlack, "", {}, "", "", false},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Each case opens a fresh window, because the previous one is deleted at the end of its
        // iteration.
        VersionsCheckWindow* w = OpenAndWait();
        EXPECT_TRUE(shown(w->InfoText())) << c.name;
        EXPECT_EQ(w->InfoText()->text(), c.info) << c.name;
        EXPECT_EQ(textColour(w->InfoText()), c.infoColour) << c.name;
        EXPECT_EQ(framework::HelpTag(w->InfoText()), c.info) << c.name;  // the whole line, cut or not
        const bool result = !c.version.isEmpty();
        EXPECT_EQ(shown(w->NewVersionText()), result) << c.name;
        EXPECT_EQ(shown(w->AktuelleVersionText()), result) << c.name;
        EXPECT_EQ(shown(w->ProduktInfoText()), result) << c.name;
        if (result) {
            EXPECT_EQ(w->NewVersionText()->text(), c.version) << c.name;
            EXPECT_EQ(textColour(w->NewVersionText()), c.versionColour) << c.name;
        }
        EXPECT_EQ(shown(w->LabelReleasedDate()), !c.date.isEmpty()) << c.name;
        if (!c.date.isEmpty()) {
            EXPECT_EQ(w->LabelReleasedDate()->text(), c.date) << c.name;
        }
        EXPECT_EQ(w->InformationField()->Text(), c.notes) << c.name;
        EXPECT_EQ(shown(w->DownloadBevelButton()), c.download) << c.name;
        // The Check button is the default only while Download is hidden; otherwise Return goes to
        // Download.
        EXPECT_EQ(w->CheckButton()->isDefault(), !c.download) << c.name;
        EXPECT_TRUE(urls.texts.isEmpty()) << c.name;
        delete w;
    }
    EXPECT_EQ(boxes.texts.size(), 1);  // the malformed file's
}

TEST_F(VersionsCheckWindowTest, LaterChecksOverwriteOnlyWhatTheirResultTouches) {
    server.Respond(kPath, 200, kNewer);
    VersionsCheckWindow* w = OpenAndWait();
    ASSERT_TRUE(shown(w->DownloadBevelButton()));

    // A failure keeps the release on show and reports in the colour the line has.
    server.Respond(kPath, 404, "");
    // A click starts the check at once, and Progress is visible before any answer arrives.
    QTest::mouseClick(w->CheckButton(), Qt::LeftButton);
    EXPECT_TRUE(shown(w->Progress()));
    ASSERT_TRUE(RunUntil([w] { return !w->Progress()->isVisibleTo(w); }));
    EXPECT_EQ(w->InfoText()->text(), "Error: CheckUpdate(): incorrect XML format in vq.plist or file not available");
    EXPECT_EQ(textColour(w->InfoText()), kRed);
    EXPECT_EQ(w->NewVersionText()->text(), "1.9.0");
    EXPECT_TRUE(shown(w->DownloadBevelButton()));
    EXPECT_FALSE(w->InformationField()->Text().isEmpty());
    EXPECT_EQ(w->LabelReleasedDate()->text(), shortDate({2021, 3, 15}));

    // Return presses the download button, which then hides.
    QTest::keyClick(w, Qt::Key_Return);
    ASSERT_TRUE(RunUntil([&] { return !urls.texts.isEmpty(); }));
    // The file's productDownloadURLwindows value is what reaches the URL recorder.
    EXPECT_EQ(urls.texts, QStringList{kDownload});
    EXPECT_FALSE(shown(w->DownloadBevelButton()));

    // Up to date again.
    server.Respond(kPath, 200, kSame);
    // Calling the action directly starts a check just as a click does.
    w->CheckButton_Action();
    ASSERT_TRUE(RunUntil([w] { return !w->Progress()->isVisibleTo(w); }));
    EXPECT_EQ(w->NewVersionText()->text(), "1.8.0");
    EXPECT_EQ(textColour(w->NewVersionText()), kBlack);
    EXPECT_TRUE(w->InformationField()->Text().isEmpty());
    EXPECT_FALSE(shown(w->DownloadBevelButton()));
    EXPECT_TRUE(w->CheckButton()->isDefault());
    // There are three requests: the window's opening check, the click and the direct call.
    EXPECT_EQ(server.Requests(kPath), 3);
}

TEST_F(VersionsCheckWindowTest, OnlyAWebAddressFromTheFileReachesTheDesktop) {
    struct Case {
        const char* address;
        bool handed;
    };
    const Case cases[] = {{"https://dl.example/a.exe", true}, {"", false}, {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},      {"mailto:x@example.org", false}, {"/a.exe", false}};
    for (const Case& c : cases) {
        server.Respond(kPath, 200, releaseFile(QByteArray("pVersion=\"2.0\" productDownloadURLwindows=\"") + c.address + "\""));
        VersionsCheckWindow* w = OpenAndWait();
        urls.texts.clear();
        QTest::mouseClick(w->DownloadBevelButton(), Qt::LeftButton);
        EXPECT_EQ(urls.texts, c.handed ? QStringList{c.address} : QStringList{}) << c.address;
        EXPECT_FALSE(shown(w->DownloadBevelButton())) << c.address;
        delete w;
    }
}

TEST_F(VersionsCheckWindowTest, TheProductLinkOpensTheProductPage) {
    server.Respond(kPath, 200, kSame);
    VersionsCheckWindow* w = OpenAndWait();
    QTest::mouseClick(w->ProduktInfoText(), Qt::LeftButton);
    // The link opens ModuleLanguage's product page address, not a page named in the release file.
    EXPECT_EQ(urls.texts, QStringList{ModuleLanguage::langProductPageURL()});
}

TEST_F(VersionsCheckWindowTest, DarkAppearanceUsesThePaletteForBlack) {
    // A dark desktop whose text colour differs from black, so a fixed black would show.
    const QPalette desktop = QApplication::palette();
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));  // button, window
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
        dark.setColor(group, QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(group, QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    }
    // The palette is set before the window opens, so the window is built with it.
    QApplication::setPalette(dark);
    server.Respond(kPath, 200, kSame);
    VersionsCheckWindow* w = OpenAndWait();
    const QColor light(0xEE, 0xEE, 0xEE);
    // Black texts take the palette's WindowText colour, while the red result line stays red.
    EXPECT_EQ(textColour(w->NewVersionText()), light);
    EXPECT_EQ(textColour(w->StaticText2()), light);
    EXPECT_EQ(textColour(w->InfoText()), kRed);
    // The notes field keeps the desktop's colours rather than black on white.
    EXPECT_EQ(w->InformationField()->palette().color(QPalette::Base), QColor(0x3D, 0x3D, 0x3D));
    EXPECT_EQ(w->InformationField()->palette().color(QPalette::Text), light);
    delete w;
    // The desktop palette is restored so later tests see their usual colours.
    QApplication::setPalette(desktop);
}

TEST_F(VersionsCheckWindowTest, AWindowClosedDuringItsCheckNeverSeesTheAnswer) {
    server.Hold(kPath);
    QPointer<VersionsCheckWindow> w = VersionsCheckWindow::Instance();
    // The close must happen while the request is held, so the test waits until the server holds
    // it.
    ASSERT_TRUE(RunUntil([&] { return server.HeldCount() == 1; }));
    QSignalSpy finished(w->VersionSocket(), &VersionCheckSocket::Finished);
    // The Close button removes the window, so Find finds none.
    QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
    EXPECT_EQ(VersionsCheckWindow::Find(), nullptr);
    // The held request gets a complete raw HTTP answer, but it comes too late for the closed
    // window.
    server.Release("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kNewer.size()) + "\r\n\r\n" + kNewer);
    // Waiting past the one-second time-out shows that no late Finished comes from a time-out
    // either.
    RunFor(1200);  // past the time-out too
    EXPECT_EQ(finished.size(), 0);
    EXPECT_EQ(VersionsCheckWindow::Find(), nullptr);
}

TEST_F(VersionsCheckWindowTest, TheMenuCommandChecksTwiceAndReusesAnOpenWindow) {
    server.Respond(kPath, 200, kSame);
    Window1* main = Window1::Instance();
    EXPECT_TRUE(main->_MnuCheckForUpdate_Action());
    VersionsCheckWindow* w = VersionsCheckWindow::Find();
    ASSERT_NE(w, nullptr);
    // Both the main window's socket and the new window ask once, so there are two requests before
    // the window's check ends.
    ASSERT_TRUE(RunUntil([&] { return server.Requests(kPath) == 2 && !w->Progress()->isVisibleTo(w); }));
    // A further 50 ms confirms that no third request follows.
    RunFor(50);
    EXPECT_EQ(server.Requests(kPath), 2);

    // Again with the window open: only the main window's socket asks.
    EXPECT_TRUE(main->_MnuCheckForUpdate_Action());
    EXPECT_EQ(VersionsCheckWindow::Find(), w);
    // With the window already open, only the main window's socket asks; the window starts no
    // check, so its Progress stays hidden.
    RunFor(100);
    EXPECT_EQ(server.Requests(kPath), 3);
    EXPECT_FALSE(shown(w->Progress()));

    // A newer release found by the main window's check brings back a window the user closed.
    delete w;
    server.Respond(kPath, 200, kNewer);
    QSignalSpy mainFinished(main->AppVersionsCheck(), &VersionCheckSocket::Finished);
    // The main window's socket is driven with the module's own version and address, and its code 5
    // reopens the window.
    main->AppVersionsCheck()->CheckVersion(ModuleUpdater::AppUpdateURL, ModuleUpdater::CurAppVersion);
    ASSERT_TRUE(RunUntil([&] { return mainFinished.size() == 1; }));
    EXPECT_EQ(mainFinished[0][0].toInt(), 5);
    EXPECT_NE(VersionsCheckWindow::Find(), nullptr);
}

TEST_F(VersionsCheckWindowTest, TheApplicationObjectActsOnTheUpdateWindowsLink) {
    std::unique_ptr<App> app(App::NewAppInstance());
    server.Respond(kPath, 200, kSame);
    // ShowURLInfoIn underlines the product link, turns it red and sets a pointing-hand cursor;
    // ShowURLInfoOut undoes all three.
    app->ShowURLInfoIn();
    VersionsCheckWindow* w = VersionsCheckWindow::Find();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ProduktInfoText()->font().underline());
    EXPECT_EQ(textColour(w->ProduktInfoText()), kRed);
    EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
    app->ShowURLInfoOut();
    EXPECT_FALSE(w->ProduktInfoText()->font().underline());
    EXPECT_EQ(textColour(w->ProduktInfoText()), kBlack);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    // The socket never learns a product page, so nothing reaches the desktop.
    app->ShowProductInfo();
    // Exactly one address is handed on, and it is an invalid QUrl.
    ASSERT_EQ(urls.urls.size(), 1);
    EXPECT_FALSE(urls.urls[0].isValid());
    EXPECT_EQ(VersionsCheckWindow::Find(), w);
    // Open windows are deleted while app still exists; the unique_ptr frees app only at the end of
    // the scope.
    testsupport::DeleteOpenWindows();
}

}  // namespace
