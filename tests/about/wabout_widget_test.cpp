/*
 * Drives the About window through its accessors. It checks the texts, tooltips and fixed layout,
 * and the version line that switches between short and long form on clicks. It also checks hover
 * feedback on the footer links and the QR code, the band colours and logo in each appearance, and
 * the links that clicks hand to the URL recorder. SetUp pins version data, system info and the
 * shell runner before wAbout::Instance opens the window. TearDown restores these and deletes every
 * open window, so each test starts with a fresh window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QEnterEvent>
#include <QTest>

#include "about/gui/wAbout.h"
#include "about/gui/wAppInfo.h"
#include "app/AppVersion.h"
#include "app/Module1.h"
#include "app/gui/Images.h"
#include "framework/Screens.h"
#include "framework/Shell.h"
#include "framework/SystemInfo.h"
#include "framework/VersionData.h"
#include "framework/gui/ControlStyle.h"
#include "framework/gui/DarkMode.h"
#include "framework/gui/ShowURL.h"
#include "support/DeleteWindows.h"
#include "support/QrScan.h"

namespace {

QColor textColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// Delivers an enter or leave event directly through sendEvent, so hover reactions run without
// moving a real pointer; the enter point (2,2) lies inside any control at least 3 pixels across.
void hover(QWidget* control, bool in) {
    if (in) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(control, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control, &leave);
    }
}

// Renders the canvas backdrop at pixel ratio 1, so its pixel size can be compared with the canvas
// geometry.
QImage qrPicture(const wAbout* w) { return w->cvQR1()->Backdrop()->ForPixelRatio(1.0).toImage(); }

class wAboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::SetVersionData(AppVersionData());
        // A fixed platform description, so the platform label's text is known in advance.
        framework::SetSystemInfoForTesting(framework::SystemInfo{"Debian GNU/Linux 12 (bookworm)", 6, 1, 0});
        // Every shell command answers with the text listing; the previous runner is kept for
        // TearDown to put back.
        previousShell_ =
            framework::Shell::SetRunnerForTesting([](const QString&) { return QStringLiteral("listing"); });
        w = wAbout::Instance();
    }
    void TearDown() override {
        framework::SetDarkModeForTesting(std::nullopt);
        framework::SetSystemInfoForTesting(std::nullopt);
        framework::Shell::SetRunnerForTesting(previousShell_);
        testsupport::DeleteOpenWindows();
    }
    wAbout* reopen() {
        // Closing ends the current instance, so Instance builds a window in its opening state, and
        // w is pointed at that new window.
        w->close();
        w = wAbout::Instance();
        return w;
    }

    wAbout* w = nullptr;

private:
    framework::Shell::Runner previousShell_;
};

}  // namespace

TEST_F(wAboutTest, WindowAndTexts) {
    EXPECT_EQ(w->windowTitle(), "About");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ContentSize(), QSize(600, 300));
    EXPECT_EQ(w->Content()->minimumSize(), w->Content()->maximumSize());  // not resizable
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);

    const QString year = QString::number(QDate::currentDate().year());
    struct Row {
        const framework::Label* label;
        QString text;
        QString tooltip;
    };
    const Row rows[] = {
        {w->ProgTitel(), "Obrelix Studio", ""},
        {w->VersionsText(), "Release: 1.8.0  64 Bit", ""},
        {w->PlatformLabel(), "Platform: Debian GNU/Linux 12 (bookworm) 6.1  Build 0", ""},
        {w->LabelAppInfo(),
         "With this program e-mail addresses are encoded for HTML pages so that they can no longer be read with "
         "spam scripts.",
         "Click for more information"},
        {w->HarlundHomepage(), "http://www.pendrake.example", "Open @Quenby homepage"},
        {w->CopyrightText(), QString::fromUtf8("\xC2\xA9 2021-") + year + " Pendrake", "Open @Quenby homepage"},
        {w->HarlundMail(), "info@pendrake.example", "Send mail to info@pendrake.example"},
    };
    // A wrapping label must need no more height at its own width than it has; a single-line
    // label's text advance must not exceed its width.
    for (const Row& r : rows) {
        EXPECT_EQ(r.label->text(), r.text);
        EXPECT_EQ(framework::HelpTag(r.label), r.tooltip) << r.text.toStdString();
        // Every text shows in full.
        if (r.label->wordWrap())
            EXPECT_LE(r.label->heightForWidth(r.label->width()), r.label->height());
        else
            EXPECT_LE(QFontMetrics(r.label->font()).horizontalAdvance(r.label->text()), r.label->width())
                << r.text.toStdString();
    }
    EXPECT_EQ(Module1::BuildString, "Release: 1.8.0  64 Bit");
    EXPECT_FALSE(w->Rectangle1()->isVisibleTo(w));
    EXPECT_EQ(w->cvApp()->geometry(), QRect(260, 175, 128, 71));
    EXPECT_EQ(w->cvQR1()->geometry(), QRect(524, 180, 64, 64));
    // The footer texts keep the band's edges and leave each other room.
    EXPECT_EQ(w->HarlundHomepage()->x(), 12);
    EXPECT_EQ(w->HarlundMail()->geometry().right(), 586);
    EXPECT_LT(w->HarlundHomepage()->geometry().right(), w->CopyrightText()->x());
    EXPECT_LT(w->CopyrightText()->geometry().right(), w->HarlundMail()->x());
}

// The first click still shows the short line, and each later click swaps forms; BuildString
// mirrors the shown line after every click.
TEST_F(wAboutTest, VersionClicksToggleFromTheSecondClickOnAndAReopenedWindowStartsShort) {
    const QString shortLine = "Release: 1.8.0  64 Bit";
    const QString longLine = "Release: 1.8.0    Builddate: 15.3.2021  22:11  2020r2.1";
    const QString sequence[] = {shortLine, longLine, shortLine, longLine};
    for (const QString& expected : sequence) {
        QTest::mouseClick(w->VersionsText(), Qt::LeftButton);
        EXPECT_EQ(w->VersionsText()->text(), expected);
        EXPECT_EQ(Module1::BuildString, expected);  // what the support mail will carry
    }
    EXPECT_EQ(wAbout::Instance(), w);  // showing again changes nothing
    EXPECT_EQ(w->VersionsText()->text(), longLine);

    // After reopening, ShowBuildInfo is false again, and one click leaves the short line, just as
    // on the first opening.
    reopen();
    EXPECT_FALSE(w->ShowBuildInfo);
    EXPECT_EQ(w->VersionsText()->text(), shortLine);
    QTest::mouseClick(w->VersionsText(), Qt::LeftButton);
    EXPECT_EQ(w->VersionsText()->text(), shortLine);
}

TEST_F(wAboutTest, FooterLinksLightUpUnderThePointerOthersDoNot) {
    const QColor white(0xFF, 0xFF, 0xFF), blue(0x2C, 0xAA, 0xE7);
    for (framework::Label* link : {w->HarlundHomepage(), w->HarlundMail()}) {
        EXPECT_EQ(textColour(link), white);
        hover(link, true);
        EXPECT_EQ(textColour(link), blue);
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        hover(link, false);
        EXPECT_EQ(textColour(link), white);
        EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
    }
    for (framework::Label* plain : {w->CopyrightText(), w->LabelAppInfo()}) {
        const QColor before = textColour(plain);
        hover(plain, true);
        EXPECT_EQ(textColour(plain), before);
        EXPECT_EQ(plain->cursor().shape(), Qt::ArrowCursor);
        hover(plain, false);
    }
}

TEST_F(wAboutTest, QRCodeGrowsUnderThePointerAroundItsBottomRightCorner) {
    struct Step {
        bool in;
        QRect place;
    };
    // Hovering grows the 64-pixel code to 236 while its bottom-right corner stays put: 524+64-1 =
    // 352+236-1 = 587 and 180+64-1 = 8+236-1 = 243.
    const Step steps[] = {{true, {352, 8, 236, 236}}, {false, {524, 180, 64, 64}}, {true, {352, 8, 236, 236}}};
    EXPECT_EQ(qrPicture(w).size(), QSize(64, 64));
    EXPECT_EQ(ScanQrCode(qrPicture(w)), "Product information");
    for (const Step& s : steps) {
        hover(w->cvQR1(), s.in);
        EXPECT_EQ(w->cvQR1()->geometry(), s.place);
        const QImage picture = qrPicture(w);
        EXPECT_EQ(picture.size(), s.place.size());
        EXPECT_EQ(picture.pixel(0, 0), QColor(0xE1, 0xE1, 0xE1).rgb());  // the one-module border
        EXPECT_EQ(ScanQrCode(picture), "Product information") << s.place.width();
    }
    // Lies over the description and the logo.
    EXPECT_EQ(w->Content()->childAt(400, 200), w->cvQR1());
}

TEST_F(wAboutTest, AFailedCodeKeepsThePictureThatWasThere) {
    // Backdrop is compared by pointer, so the same picture object must remain, not merely an equal
    // one.
    const framework::PicturePtr before = w->cvQR1()->Backdrop();
    ASSERT_TRUE(before);
    // 8000 characters cannot be encoded, so DrawCode must leave the canvas as it was.
    w->DrawCode(QString(8000, QLatin1Char('x')), 64, 64);
    EXPECT_EQ(w->cvQR1()->Backdrop(), before);
}

TEST_F(wAboutTest, BandAndLogoFollowTheAppearance) {
    struct Case {
        bool dark;
        QColor band, line;
        framework::PicturePtr logo;
    };
    // Light appearance pairs the black logo with the lighter band; dark appearance pairs the white
    // logo with the darker band.
    const Case cases[] = {
        {false, QColor(0x3E, 0x3E, 0x3E), QColor(0x66, 0x66, 0x66), Images::PendrakeLogoV3Black128()},
        {true, QColor(0x2A, 0x2A, 0x2A), QColor(0x4C, 0x4C, 0x4C), Images::PendrakeLogoV3White128()},
    };
    for (const Case& c : cases) {
        framework::SetDarkModeForTesting(c.dark);
        reopen();
        ASSERT_TRUE(c.logo);
        EXPECT_EQ(w->cvApp()->Backdrop(), c.logo);
        const QImage shot = w->Content()->grab().toImage();
        ASSERT_EQ(shot.height(), 300);
        // Row 250 is the one-pixel line at the band's top and rows 251 to 299 are the band,
        // sampled at x 150 and at the right edge 599.
        EXPECT_EQ(shot.pixel(150, 250), c.line.rgb());
        EXPECT_EQ(shot.pixel(599, 250), c.line.rgb());
        EXPECT_EQ(shot.pixel(150, 251), c.band.rgb());
        EXPECT_EQ(shot.pixel(599, 299), c.band.rgb());
    }
}

TEST_F(wAboutTest, ClicksOpenTheSecureHomePageTheSupportMailAndOneInformationWindow) {
    framework::ShowURLRecorder urls;
    QTest::mouseClick(w->HarlundHomepage(), Qt::LeftButton);
    ASSERT_EQ(urls.texts.size(), 1);
    EXPECT_EQ(urls.texts[0], "https://www.pendrake.example");

    // Two clicks switch the version line to its long form, so the support mail built next carries
    // the build date.
    QTest::mouseClick(w->VersionsText(), Qt::LeftButton);
    QTest::mouseClick(w->VersionsText(), Qt::LeftButton);
    QTest::mouseClick(w->HarlundMail(), Qt::LeftButton);
    ASSERT_EQ(urls.texts.size(), 2);
    EXPECT_EQ(urls.texts[1], Module1::SupportRequestURL());
    EXPECT_TRUE(urls.texts[1].contains("Builddate"));  // the long line, as last built
    EXPECT_TRUE(urls.texts[1].contains("listing"));    // a fresh hardware report

    QTest::mouseClick(w->CopyrightText(), Qt::LeftButton);
    EXPECT_EQ(urls.texts.size(), 2);

    EXPECT_EQ(wAppInfo::Find(), nullptr);
    QTest::mouseClick(w->LabelAppInfo(), Qt::LeftButton);
    wAppInfo* info = wAppInfo::Find();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    QTest::mouseClick(w->LabelAppInfo(), Qt::LeftButton);
    EXPECT_EQ(wAppInfo::Find(), info);
    // Counts open windows by class name to prove that the second click brought back the existing
    // info window instead of opening another.
    int open = 0;
    for (framework::Window* window : framework::Window::OpenWindows())
        open += window->ClassName() == wAppInfo::kClassName;
    EXPECT_EQ(open, 1);
}
