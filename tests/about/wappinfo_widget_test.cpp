/*
 * Checks the information window. It is a single instance showing one read-only sentence in a text
 * area that fills the content and follows resizing. A click closes it without leaving a selection,
 * and its colours come from the appearance at opening. TearDown clears the dark-mode override and
 * deletes open windows, so each test starts without one.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "about/gui/wAppInfo.h"
#include "framework/gui/ControlStyle.h"
#include "framework/gui/DarkMode.h"
#include "support/DeleteWindows.h"

namespace {

class wAppInfoTest : public ::testing::Test {
protected:
    void TearDown() override {
        framework::SetDarkModeForTesting(std::nullopt);
        testsupport::DeleteOpenWindows();
    }
};

}  // namespace

TEST_F(wAppInfoTest, OneWindowWithTheSentenceThatClosesOnAClick) {
    wAppInfo* w = wAppInfo::Instance();
    // A second Instance call returns the open window rather than building another.
    EXPECT_EQ(wAppInfo::Instance(), w);
    EXPECT_EQ(w->windowTitle(), "Untitled");
    EXPECT_EQ(w->ContentSize(), QSize(600, 250));
    framework::TextArea* text = w->TextArea1();
    EXPECT_EQ(text->Text(),
              "With this program e-mail addresses are encoded for HTML pages so that they can no longer be read with "
              "spam scripts.");
    EXPECT_EQ(framework::HelpTag(text), "Click to close view");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());  // though the sentence fits
    EXPECT_TRUE(text->HideSelection());
    EXPECT_EQ(text->geometry(), QRect(0, 0, 600, 250));

    // It follows the window down to the smallest size.
    w->resize(64, 64);
    QApplication::processEvents();
    EXPECT_EQ(text->size(), w->Content()->size());

    // The click at (20,10) inside the viewport must close the window, leaving the cursor at 0 with
    // nothing selected.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(text->textCursor().selectedText().isEmpty());
    EXPECT_EQ(text->textCursor().position(), 0);
    EXPECT_EQ(wAppInfo::Find(), nullptr);
    EXPECT_FALSE(w->isVisible());

    // Once closed, Find reports no window and Instance builds a new one.
    wAppInfo* again = wAppInfo::Instance();
    EXPECT_EQ(wAppInfo::Find(), again);
}

TEST_F(wAppInfoTest, ColoursFollowTheAppearanceAtOpening) {
    struct Case {
        bool dark;
        QColor base, text;
    };
    const Case cases[] = {{false, QColor(0xE6, 0xE6, 0xE6), QColor(0x00, 0x00, 0x00)},
                          {true, QColor(0x25, 0x25, 0x25), QColor(0xFF, 0xFE, 0xFE)}};
    for (const Case& c : cases) {
        framework::SetDarkModeForTesting(c.dark);
        wAppInfo* w = wAppInfo::Instance();
        EXPECT_EQ(w->TextArea1()->palette().color(QPalette::Base), c.base);
        EXPECT_EQ(w->TextArea1()->palette().color(QPalette::Text), c.text);
        // Closing before the next case makes Instance build a new window that reads the changed
        // appearance.
        w->close();
    }
}
