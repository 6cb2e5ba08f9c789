/*
 * Drives the main converter window with QTest key and mouse events, then checks what each edit
 * does to the converted outputs, the copy icons, the status line, the preview, the shared Module1
 * values and the URLs that get opened. SetUp clears the Module1 fields and options before
 * Window1::Instance() builds the window, so every test starts from empty inputs. TearDown drops
 * any forced appearance and deletes the open windows, so the next Instance() builds a new window.
 * The helpers test visibility with isVisibleTo(w), so they do not depend on the window being shown
 * on screen. Opened URLs are read back from a framework::ShowURLRecorder that lives in the test's
 * scope.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "app/Module1.h"
#include "app/ModuleLanguage.h"
#include "app/gui/Images.h"
#include "converter/Conversion.h"
#include "converter/gui/Window1.h"
#include "framework/gui/DarkMode.h"
#include "framework/gui/ShowURL.h"
#include "support/DeleteWindows.h"

using namespace ModuleLanguage;

namespace {

// Wraps a 0xRRGGBB literal so the case tables can be compared against palette colours directly.
QColor rgb(QRgb value) { return QColor(value); }
// Reads the colour the widget's palette gives for its current colour group, so after a checkbox
// toggle it reflects the field's enabled or disabled look.
QColor textColour(const QWidget* w) { return w->palette().color(QPalette::Text); }
QColor baseColour(const QWidget* w) { return w->palette().color(QPalette::Base); }

// The main window without an application object: edits work, nothing reaches a store.
class Window1EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Module1 values outlive a window and refill the fields when a window opens, as the last
        // test shows, so they are reset before Instance() builds the window.
        Module1::EmailAddress = Module1::LinkText = Module1::LinkTextHelp = Module1::Subject = Module1::BodyString = {};
        Module1::SubjectOn = Module1::BodyOn = false;
        w = Window1::Instance();
    }
    void TearDown() override {
        // Passing std::nullopt ends the override that AppearanceColoursAndIcons sets, so its dark
        // case cannot carry into a later test.
        framework::SetDarkModeForTesting(std::nullopt);
        testsupport::DeleteOpenWindows();
    }
    // Requires both visibility and the exact text, so a hidden line that still holds the expected
    // text does not pass.
    bool infoShows(const QString& text) const { return w->InfoLine()->isVisibleTo(w) && w->InfoLine()->text() == text; }
    bool infoHidden() const { return !w->InfoLine()->isVisibleTo(w); }
    // Both icons must match; iconsHidden is not the negation of iconsShown, so a state with only
    // one icon visible fails both checks.
    bool iconsShown() const { return w->CanvasClip1()->isVisibleTo(w) && w->CanvasClip2()->isVisibleTo(w); }
    bool iconsHidden() const { return !w->CanvasClip1()->isVisibleTo(w) && !w->CanvasClip2()->isVisibleTo(w); }

    // Not owning: the window is deleted by DeleteOpenWindows, and tests reassign this pointer
    // after closing and reopening.
    Window1* w = nullptr;
};

TEST_F(Window1EventsTest, TypingDrivesOutputsIconsAndStatusLine) {
    // Opening with nothing entered.
    EXPECT_TRUE(infoShows(langKeineEmailAdresse()));
    EXPECT_FALSE(w->Changed());

    // "ann" has no "@", so the status line reports langFalscheEmailAdresse and no output is
    // produced; Module1::EmailAddress follows each keystroke, and the first edit sets Changed.
    QTest::keyClicks(w->tfEmail(), "ann");
    EXPECT_TRUE(infoShows(langFalscheEmailAdresse()));
    EXPECT_TRUE(w->EmailConverted()->text().isEmpty());
    EXPECT_TRUE(iconsHidden());
    EXPECT_EQ(Module1::EmailAddress, "ann");
    EXPECT_TRUE(w->Changed());

    // Once the address is complete, the missing link text is what the status line reports, and the
    // icons stay hidden.
    QTest::keyClicks(w->tfEmail(), "@example.com");
    EXPECT_TRUE(infoShows(langKeinLinkText()));
    EXPECT_TRUE(iconsHidden());

    // The title tag is typed first, so the conversion run by the last link-text keystroke already
    // includes it; expected is built with empty subject and body and both options off.
    QTest::keyClicks(w->tfLinkTextHelp(), "Tip");
    QTest::keyClicks(w->tfLinkText(), "Mail");
    const MailLinks expected = MakeMailLinks("ann@example.com", "Mail", "Tip", "", "", false, false);
    EXPECT_EQ(w->EmailConverted()->text(), expected.EmailConverted);
    EXPECT_EQ(w->EmailConvertedWithout()->text(), expected.EmailConvertedWithout);
    EXPECT_TRUE(iconsShown());
    EXPECT_TRUE(infoHidden());
    EXPECT_EQ(w->LabelPreview()->text(), "Mail");
    // The title tag shows up in the preview's tooltip, not in its visible text.
    EXPECT_EQ(w->LabelPreview()->toolTip().contains("Tip"), true);
    EXPECT_EQ(Module1::LinkText, "Mail");
    EXPECT_EQ(Module1::LinkTextHelp, "Tip");

    // Emptying the link text: the outputs keep the last anchors, the preview follows.
    w->tfLinkText()->clear();
    // With the link text cleared, the status line returns to langKeinLinkText.
    EXPECT_TRUE(infoShows(langKeinLinkText()));
    EXPECT_EQ(w->EmailConverted()->text(), expected.EmailConverted);
    EXPECT_TRUE(iconsShown());
    EXPECT_EQ(w->LabelPreview()->text(), "");

    // An address keystroke empties the outputs before converting.
    QTest::keyClick(w->tfEmail(), Qt::Key_Backspace);
    EXPECT_TRUE(w->EmailConverted()->text().isEmpty());
    EXPECT_TRUE(iconsHidden());
    EXPECT_EQ(Module1::EmailAddress, "ann@example.co");

    // The keystroke that completes the address fills both outputs: they are emptied before the
    // conversion runs, never after it.
    QTest::keyClicks(w->tfLinkText(), "Mail");
    QTest::keyClick(w->tfEmail(), Qt::Key_M);
    EXPECT_EQ(w->EmailConverted()->text(), expected.EmailConverted);
    EXPECT_EQ(w->EmailConvertedWithout()->text(), expected.EmailConvertedWithout);
    EXPECT_TRUE(iconsShown());
    EXPECT_TRUE(infoHidden());
}

TEST_F(Window1EventsTest, OptionsEnableTheirFieldsAndRerunTheConversion) {
    QTest::keyClicks(w->tfEmail(), "ann@example.com");
    QTest::keyClicks(w->tfLinkText(), "Mail");
    // Subject and body are set while their options are off, so the fields are still disabled; the
    // programmatic setters fill them anyway.
    w->tfSubject()->setText("Hello");
    w->TextAreaBody()->SetText("Body");
    // The output without subject or body is captured here so it can be compared once the subject
    // option is on.
    const QString plain = w->EmailConverted()->text();

    // Checking the box enables the field and reruns the conversion; expected passes "Body" with
    // bodyOn false, so the body must not appear yet.
    w->CheckBoxSubject()->setChecked(true);
    EXPECT_TRUE(w->tfSubject()->isEnabled());
    EXPECT_TRUE(Module1::SubjectOn);
    EXPECT_EQ(w->EmailConverted()->text(),
              MakeMailLinks("ann@example.com", "Mail", "", "Hello", "Body", true, false).EmailConverted);
    EXPECT_NE(w->EmailConverted()->text(), plain);

    w->CheckBoxBody()->setChecked(true);
    EXPECT_TRUE(w->TextAreaBody()->isEnabled());
    EXPECT_TRUE(Module1::BodyOn);
    EXPECT_EQ(w->EmailConverted()->text(),
              MakeMailLinks("ann@example.com", "Mail", "", "Hello", "Body", true, true).EmailConverted);
    EXPECT_EQ(Module1::BodyString, "Body");

    // A body edit or an option change leaves a shown status line visible; a subject keystroke hides it.
    w->Copy2Clipboard("x");
    w->TextAreaBody()->SetText("Body 2");
    // Unchecking disables tfSubject again but leaves the status line as it was.
    w->CheckBoxSubject()->setChecked(false);
    EXPECT_TRUE(infoShows(langClipboard2()));
    EXPECT_FALSE(w->tfSubject()->isEnabled());
    w->CheckBoxSubject()->setChecked(true);
    // tfSubject is re-enabled first, because keystrokes do not reach a disabled field.
    QTest::keyClicks(w->tfSubject(), "!");
    EXPECT_TRUE(infoHidden());
}

TEST_F(Window1EventsTest, CopyIconsCopyTheOutputsAsTheyStand) {
    QTest::keyClicks(w->tfEmail(), "ann@example.com");
    QTest::keyClicks(w->tfLinkText(), "Mail");
    // The clipboard is read back after each click to compare it with the output field behind that
    // icon.
    QClipboard* clipboard = QGuiApplication::clipboard();

    // A click on the first icon copies EmailConverted and reports langClipboard2.
    QTest::mouseClick(w->CanvasClip1(), Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), w->EmailConverted()->text());
    EXPECT_TRUE(infoShows(langClipboard2()));

    QTest::mouseClick(w->CanvasClip2(), Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), w->EmailConvertedWithout()->text());

    // Hand edits count; emptying a field by hand hides its icon.
    QTest::keyClicks(w->EmailConvertedWithout(), " edited");
    // As the endsWith check shows, the keystrokes land after the closing anchor, and the icon
    // copies the field's current text, not the last conversion.
    QTest::mouseClick(w->CanvasClip2(), Qt::LeftButton);
    EXPECT_TRUE(clipboard->text().endsWith("</a> edited"));
    // Selecting all and pressing Delete empties the field by hand; only the icon next to that
    // field hides.
    w->EmailConverted()->selectAll();
    QTest::keyClick(w->EmailConverted(), Qt::Key_Delete);
    EXPECT_FALSE(w->CanvasClip1()->isVisibleTo(w));
    EXPECT_TRUE(w->CanvasClip2()->isVisibleTo(w));
}

TEST_F(Window1EventsTest, PreviewClickComposesTheMailtoURL) {
    struct Case {
        const char* address;
        bool subjectOn;
        const char* subject;
        bool bodyOn;
        const char* body;
        const char* url;
    };
    // Worked cases: a space becomes %20, each "\n" becomes %0D, a checked option with an empty
    // value still adds "Subject=", an unchecked option's text is left out whatever it holds, and
    // an empty address gives a bare "mailto:"; the first parameter follows "?", the body follows
    // "&" when the subject is present.
    const Case cases[] = {
        {"ann@example.com", false, "ignored", false, "ignored", "mailto:ann@example.com"},
        {"ann@example.com", true, "Hi there", true, "Line 1\nLine 2",
         "mailto:ann@example.com?Subject=Hi%20there&Body=Line%201%0DLine%202"},
        {"ann@example.com", true, "", false, "ignored", "mailto:ann@example.com?Subject="},
        {"ann@example.com", false, "ignored", true, "a\n\nb", "mailto:ann@example.com?Body=a%0D%0Db"},
        {"a b@example.com", false, "", false, "", "mailto:a%20b@example.com"},
        {"", false, "", false, "", "mailto:"},
        // "&", "#" and "%" stay inside their values.
        {"ann@example.com", true, "x&Body=y #1 100%", true, "50% & #2\n%0D",
         "mailto:ann@example.com?Subject=x%26Body=y%20%231%20100%25&Body=50%25%20%26%20%232%0D%250D"},
        // ... and in the address, with "?", so the mail goes to the typed address alone.
        {"x?cc=other@z.example#%41&", true, "Hi", false, "", "mailto:x%3Fcc=other@z.example%23%2541%26?Subject=Hi"},
    };
    // Without link text a click opens nothing, as the end of this test shows, so it is typed once
    // before the cases.
    QTest::keyClicks(w->tfLinkText(), "Mail");
    for (const Case& c : cases) {
        // A new recorder for each case, so its lists count only this case's click.
        framework::ShowURLRecorder recorder;
        w->tfEmail()->setText(QString::fromUtf8(c.address));
        w->CheckBoxSubject()->setChecked(c.subjectOn);
        w->CheckBoxBody()->setChecked(c.bodyOn);
        w->tfSubject()->setText(QString::fromUtf8(c.subject));
        w->TextAreaBody()->SetText(QString::fromUtf8(c.body));
        QTest::mouseClick(w->LabelPreview(), Qt::LeftButton);
        // ASSERT ends the loop before indexing an empty list; the streamed URL names the failing
        // case.
        ASSERT_EQ(recorder.texts.size(), 1) << c.url;
        EXPECT_EQ(recorder.texts[0], QString::fromUtf8(c.url));
        // The opener keeps the escapes as they are.
        EXPECT_EQ(recorder.urls[0].toString(QUrl::FullyEncoded), QString::fromUtf8(c.url));
    }

    // No link text: nothing opens.
    framework::ShowURLRecorder recorder;
    w->tfLinkText()->clear();
    // Even without link text, the press handler returns true while opening nothing.
    EXPECT_TRUE(w->LabelPreview_MouseDown(0, 0));
    QTest::mouseClick(w->LabelPreview(), Qt::LeftButton);
    EXPECT_TRUE(recorder.texts.isEmpty());
}

TEST_F(Window1EventsTest, DonateButtonAndMenuItemOpenTheDonationPage) {
    framework::ShowURLRecorder recorder;
    // Both clicks and the menu command each open the page, giving three identical entries in
    // order.
    QTest::mouseClick(w->CanvasSpenden(), Qt::LeftButton);
    QTest::mouseClick(w->CanvasSpenden(), Qt::LeftButton);
    EXPECT_TRUE(w->HandleMenuCommand("nmMnuSpenden"));
    EXPECT_EQ(recorder.texts, QList<QString>({langDonateURL(), langDonateURL(), langDonateURL()}));
}

TEST_F(Window1EventsTest, AppearanceColoursAndIcons) {
    struct Case {
        bool dark;
        // The colours a case expects: the preview's resting and hover colours, and the body
        // field's text and base with the option on and off.
        QColor rest, hover, bodyOnText, bodyOnBase, bodyOffText, bodyOffBase;
        framework::PicturePtr share, twitter, facebook;
    };
    const Case cases[] = {
        {false, rgb(0x0432FF), rgb(0xFF2600), rgb(0x000000), rgb(0xFFFFFF), rgb(0x797979),
         rgb(0xF8F8F8), Images::ShareIcon24(), Images::Twitter_dgrau16(), Images::Facebook_dgrau16()},
        {true, rgb(0x00FCFF), rgb(0xFFD152), rgb(0xFFFFFF), rgb(0x161616), rgb(0x797979),
         rgb(0x212121), Images::ShareIcon_w24(), Images::Twitter_weiss16(), Images::Facebook_weiss16()},
    };
    for (const Case& c : cases) {
        // The forced appearance takes effect on the window only through UpdateItems on the next
        // line.
        framework::SetDarkModeForTesting(c.dark);
        w->UpdateItems();
        EXPECT_EQ(w->LabelPreview()->palette().color(QPalette::WindowText), c.rest);
        EXPECT_EQ(textColour(w->TextAreaBody()), c.bodyOffText);
        EXPECT_EQ(baseColour(w->TextAreaBody()), c.bodyOffBase);
        // All three share icons take the same backdrop in each appearance.
        for (framework::Canvas* share : {w->cvShare(), w->cvShare1(), w->cvShare2()})
            EXPECT_EQ(share->Backdrop(), c.share);
        EXPECT_EQ(w->MnuShareTwitter()->Icon(), c.twitter);
        EXPECT_EQ(w->MnuFollowOnTwitter()->Icon(), c.twitter);
        EXPECT_EQ(w->MnuShareFacebook()->Icon(), c.facebook);
        EXPECT_EQ(w->MnuLikeOnFacebook()->Icon(), c.facebook);

        // Hover swaps the preview's WindowText to the hover colour, and leaving restores the
        // resting one.
        w->LabelPreview_MouseEnter();
        EXPECT_EQ(w->LabelPreview()->palette().color(QPalette::WindowText), c.hover);
        w->LabelPreview_MouseExit();
        EXPECT_EQ(w->LabelPreview()->palette().color(QPalette::WindowText), c.rest);

        // Toggling the body option recolours the field immediately, without another UpdateItems.
        w->CheckBoxBody()->setChecked(true);
        EXPECT_EQ(textColour(w->TextAreaBody()), c.bodyOnText);
        EXPECT_EQ(baseColour(w->TextAreaBody()), c.bodyOnBase);
        w->UpdateItems();  // follows the box as it stands
        EXPECT_EQ(textColour(w->TextAreaBody()), c.bodyOnText);
        EXPECT_EQ(baseColour(w->TextAreaBody()), c.bodyOnBase);
        w->CheckBoxBody()->setChecked(false);
        EXPECT_EQ(textColour(w->TextAreaBody()), c.bodyOffText);
        EXPECT_EQ(baseColour(w->TextAreaBody()), c.bodyOffBase);
    }
}

TEST_F(Window1EventsTest, TimerEmptiesTheLineAndAClosedWindowStaysClosed) {
    // In multiple mode the timer keeps firing, so the line is emptied again on each tick.
    ASSERT_EQ(w->TimerInfoLine()->Mode(), framework::Timer::ModeMultiple);
    // Emitting Action directly avoids waiting for the period; the line is emptied but stays
    // visible, as infoShows("") requires.
    emit w->TimerInfoLine()->Action();
    EXPECT_TRUE(infoShows(""));

    Window1* closed = w;
    closed->close();
    // Closing stops the timer, and a tick handled afterwards must not bring the window back.
    EXPECT_FALSE(closed->TimerInfoLine()->IsRunning());
    closed->TimerInfoLine_Action();
    EXPECT_EQ(Window1::Find(), nullptr);
    EXPECT_TRUE(framework::Window::OpenWindows().isEmpty());
}

TEST_F(Window1EventsTest, OpeningRemovesTheUnusedMenuEntriesAndASecondOpeningRefillsTheFields) {
    auto* bar = w->WindowMenuBar();
    // Opening removes these entries from the menu bar and the Quenby menu; the items checked below
    // stay.
    EXPECT_EQ(bar->Child("MnuWindowMenu"), nullptr);
    for (const char* gone : {"MnuRateOnAppStore", "MnuMoreApps", "MnuQuit", "MnuAbout"})
        EXPECT_EQ(w->QuenbyMenu()->Child(gone), nullptr) << gone;
    EXPECT_NE(w->MnuCheckForUpdate(), nullptr);
    EXPECT_NE(w->nmMnuAbout(), nullptr);

    QTest::keyClicks(w->tfEmail(), "ann@example.com");
    QTest::keyClicks(w->tfLinkText(), "Mail");
    w->CheckBoxBody()->setChecked(true);
    w->TextAreaBody()->SetText("Body");
    w->close();

    // The second Instance() refills every field and option from the Module1 values left by the
    // first window, since SetUp cleared them only before the first; the refill itself does not set
    // Changed.
    w = Window1::Instance();
    EXPECT_EQ(w->tfEmail()->text(), "ann@example.com");
    EXPECT_EQ(w->tfLinkText()->text(), "Mail");
    EXPECT_EQ(w->TextAreaBody()->Text(), "Body");
    EXPECT_TRUE(w->CheckBoxBody()->isChecked());
    EXPECT_TRUE(w->TextAreaBody()->isEnabled());
    EXPECT_TRUE(iconsShown());
    EXPECT_TRUE(infoHidden());
    EXPECT_FALSE(w->Changed());
}

}  // namespace
