#include "about/gui/wAbout.h"

#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QPainter>

#include "about/gui/QrCode.h"
#include "about/gui/wAppInfo.h"
#include "app/Config.h"
#include "app/ModuleLanguage.h"
#include "app/gui/Images.h"
#include "app/gui/Module1Gui.h"
#include "framework/gui/ControlStyle.h"
#include "framework/gui/DarkMode.h"
#include "framework/gui/ShowURL.h"

using namespace ModuleLanguage;
using framework::Canvas;
using framework::Label;

namespace {

const QColor kLinkColour(0xFF, 0xFF, 0xFF);
const QColor kLinkHoverColour(0x2C, 0xAA, 0xE7);
const QColor kQRForeground(0x00, 0x00, 0x00);
const QColor kQRBackground(0xE1, 0xE1, 0xE1);
constexpr int kQRSmall = 64;
constexpr int kQRLarge = 236;
constexpr int kQRShift = 172;
constexpr int kBandHeight = 50;
constexpr int kSmallestTextSize = 9;

// The design's text sizes are pixel sizes: they fill the window's 20-pixel-high boxes as meant.
QFont textFont(int pixelSize, bool bold = false) {
    QFont font = framework::SystemFont();
    if (pixelSize > 0) font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

int textWidth(const QLabel* label) {
    // A hair of room, so that rounding never clips the last letter.
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2;
}

// A line in the right-hand column that is wider than its box (a long system name, the long
// version line) takes a smaller size instead of losing its end.
void shrinkToFit(Label* label, int pixelSize) {
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    while (font.pixelSize() > kSmallestTextSize && textWidth(label) > label->width()) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

// A footer text wider than its box (the maker's addresses are longer than the box was drawn
// for) widens the box away from the edge the text is aligned to, so the whole text shows. The
// centred line's box takes exactly its text's width, so it never lies over a link beside it
// and takes its pointer.
void fitFooterLabel(Label* label) {
    const int needed = textWidth(label);
    const QRect box = label->geometry();
    const Qt::Alignment align = label->alignment();
    if (align & Qt::AlignHCenter) {
        label->setGeometry(box.center().x() + 1 - needed / 2, box.top(), needed, box.height());
        return;
    }
    if (needed <= box.width()) return;
    const int left = (align & Qt::AlignRight) ? box.right() + 1 - needed : box.left();
    label->setGeometry(left, box.top(), needed, box.height());
}

// A caption meant as black on a light window; on a dark one it takes the palette's text colour.
Label* makeCaption(const QString& text, const QFont& font, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new Label;
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (!framework::IsDarkMode()) framework::SetTextColor(label, QColor(0x00, 0x00, 0x00));
    return label;
}

// A white caption on the footer band, which is dark in both appearances.
Label* makeFooterLabel(const QString& text, Qt::Alignment alignment) {
    auto* label = new Label;
    label->setText(text);
    label->setFont(textFont(12));
    label->setAlignment(alignment | Qt::AlignVCenter);
    framework::SetTextColor(label, kLinkColour);
    return label;
}

}  // namespace

wAbout* wAbout::Instance() { return framework::Window::Implicit<wAbout>(QString::fromLatin1(kClassName)); }

wAbout* wAbout::Find() { return static_cast<wAbout*>(framework::Window::FindOpen(QString::fromLatin1(kClassName))); }

wAbout::wAbout() : framework::Window(QString::fromLatin1(kClassName)) {}

void wAbout::CreateControls() { _CreateControls0(); }

void wAbout::Layout() {
    setWindowTitle(langAbout());
    // The backdrop, the product icon, is drawn with the band by the content area's paint.
    SetContentSize(600, 300);
    SetMinimumContentSize(550, 300);
    SetMaximumContentSize(32000, 32000);
    SetResizeable(false);
    SetVisibleWhenBuilt(true);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void wAbout::_CreateControls0() {
    const int L = LockLeft, T = LockTop, R = LockRight, B = LockBottom;

    auto* PlatformLabel = makeCaption(QString(), textFont(12));
    AddControl("PlatformLabel", PlatformLabel);
    Place(PlatformLabel, Content(), {260, 59, 328, 20}, L | T, 14);

    // Never shown: the window paints the band itself, in the colours of the appearance.
    auto* Rectangle1 = new QFrame;
    AddControl("Rectangle1", Rectangle1);
    Rectangle1->setFrameShape(QFrame::NoFrame);
    Rectangle1->setAutoFillBackground(true);
    QPalette fill = Rectangle1->palette();
    fill.setColor(QPalette::Window, QColor(0x3E, 0x3E, 0x3E));
    Rectangle1->setPalette(fill);
    Rectangle1->setVisible(false);
    Place(Rectangle1, Content(), {0, 250, 600, 50}, L | T | R | B, 21);

    auto* HarlundHomepage = makeFooterLabel(langPendrakeURL(), Qt::AlignLeft);
    AddControl("HarlundHomepage", HarlundHomepage);
    framework::SetHelpTag(HarlundHomepage, langOpenHarlundHomepage());
    Place(HarlundHomepage, Content(), {12, 265, 130, 20}, L | B, 22);
    fitFooterLabel(HarlundHomepage);
    HarlundHomepage->onMouseDown = [this](int x, int y) { return HarlundHomepage_MouseDown(x, y); };
    HarlundHomepage->onMouseEnter = [this] { HarlundHomepage_MouseEnter(); };
    HarlundHomepage->onMouseExit = [this] { HarlundHomepage_MouseExit(); };

    auto* CopyrightText = makeFooterLabel(QString(), Qt::AlignHCenter);
    AddControl("CopyrightText", CopyrightText, [this] { CopyrightText_Open(); });
    Place(CopyrightText, Content(), {163, 265, 244, 20}, L | B, 23);

    auto* HarlundMail = makeFooterLabel(langPendrakeEmail(), Qt::AlignRight);
    AddControl("HarlundMail", HarlundMail);
    framework::SetHelpTag(HarlundMail, langMailTo());
    Place(HarlundMail, Content(), {467, 265, 120, 20}, R | B, 24);
    fitFooterLabel(HarlundMail);
    HarlundMail->onMouseEnter = [this] { HarlundMail_MouseEnter(); };
    HarlundMail->onMouseExit = [this] { HarlundMail_MouseExit(); };
    HarlundMail->onMouseDown = [this](int x, int y) { return HarlundMail_MouseDown(x, y); };

    auto* LabelAppInfo = makeCaption(langAppInfoTextString(), textFont(0), Qt::AlignLeft);
    AddControl("LabelAppInfo", LabelAppInfo);
    LabelAppInfo->setWordWrap(true);
    LabelAppInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    framework::SetHelpTag(LabelAppInfo, langAppInfoHT());
    Place(LabelAppInfo, Content(), {260, 91, 328, 77}, L | T, 25);
    LabelAppInfo->onMouseDown = [this](int x, int y) { return LabelAppInfo_MouseDown(x, y); };

    auto* cvApp = new Canvas;
    AddControl("cvApp", cvApp, [this] { cvApp_Open(); });
    cvApp->SetBackdrop(Images::PendrakeLogoV3Black128());
    Place(cvApp, Content(), {260, 175, 128, 71}, L | B, 26);

    auto* ProgTitel = makeCaption(QString(), textFont(20, true));
    AddControl("ProgTitel", ProgTitel, [this] { ProgTitel_Open(); });
    Place(ProgTitel, Content(), {260, 0, 328, 47}, L | T, 10);

    auto* VersionsText = makeCaption(QString(), textFont(12));
    AddControl("VersionsText", VersionsText);
    Place(VersionsText, Content(), {260, 38, 328, 20}, L | T, 1);
    VersionsText->onMouseDown = [this](int x, int y) { return VersionsText_MouseDown(x, y); };

    // Created last, so that, enlarged, it lies over the description and the logo.
    auto* cvQR1 = new Canvas;
    AddControl("cvQR1", cvQR1, [this] { cvQR1_Open(); });
    Place(cvQR1, Content(), {524, 180, kQRSmall, kQRSmall}, R | B, 18);
    cvQR1->onMouseExit = [this] { cvQR1_MouseExit(); };
    cvQR1->onMouseEnter = [this] { cvQR1_MouseEnter(); };
}

// Window events.

void wAbout::Event_Open() {
    Module1::MakePlatformString();
    Module1::MakeBuildString(0);
    VersionsText()->setText(Module1::BuildString);
    shrinkToFit(VersionsText(), 12);
    PlatformLabel()->setText(Module1::PlatformString);
    shrinkToFit(PlatformLabel(), 12);
}

bool wAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Content() && event->type() == QEvent::Paint) {
        QPainter g(Content());
        if (framework::PicturePtr backdrop = Images::ObrelixIcon256x256())
            g.drawPixmap(QPointF(0, 0), backdrop->ForPixelRatio(Content()->devicePixelRatioF()));
        Event_Paint(g);
    }
    return framework::Window::eventFilter(watched, event);
}

void wAbout::Event_Paint(QPainter& g) {
    const bool dark = framework::IsDarkMode();
    const QColor band = dark ? QColor(0x2A, 0x2A, 0x2A) : QColor(0x3E, 0x3E, 0x3E);
    const QColor line = dark ? QColor(0x4C, 0x4C, 0x4C) : QColor(0x66, 0x66, 0x66);
    const int h = g.device()->height();
    const int w = g.device()->width();
    g.fillRect(QRect(0, h - kBandHeight, w, kBandHeight), band);
    g.setPen(QPen(line, 1));
    g.drawLine(QPoint(0, h - kBandHeight), QPoint(Content()->width(), h - kBandHeight));
}

// Footer links.

void wAbout::LinkHovered(Label* link, bool over) {
    framework::SetTextColor(link, over ? kLinkHoverColour : kLinkColour);
    link->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool wAbout::HarlundHomepage_MouseDown(int, int) {
    // The label shows the plain address; the click opens the secure one.
    framework::ShowURL(langPendrakeURLSecure());
    return false;
}

void wAbout::HarlundHomepage_MouseEnter() { LinkHovered(HarlundHomepage(), true); }
void wAbout::HarlundHomepage_MouseExit() { LinkHovered(HarlundHomepage(), false); }
void wAbout::HarlundMail_MouseEnter() { LinkHovered(HarlundMail(), true); }
void wAbout::HarlundMail_MouseExit() { LinkHovered(HarlundMail(), false); }

bool wAbout::HarlundMail_MouseDown(int, int) {
    Module1::SendSupportRequest();
    return false;
}

void wAbout::CopyrightText_Open() {
    CopyrightText()->setText(QStringLiteral("\u00A9 ") + QString::number(Config::CopyrightFirstYear) + "-" +
                             QString::number(QDate::currentDate().year()) + " " +
                             QLatin1String(Config::MakerName));
    fitFooterLabel(CopyrightText());
    framework::SetHelpTag(CopyrightText(), langOpenHarlundHomepage());
}

// Description, title, logo and version.

bool wAbout::LabelAppInfo_MouseDown(int, int) {
    wAppInfo::Instance()->Show();
    return false;
}

void wAbout::cvApp_Open() {
    cvApp()->SetBackdrop(framework::IsDarkMode() ? Images::PendrakeLogoV3White128() : Images::PendrakeLogoV3Black128());
}

void wAbout::ProgTitel_Open() { ProgTitel()->setText(langAppTitle()); }

bool wAbout::VersionsText_MouseDown(int, int) {
    ToggleBuildString();
    return false;
}

void wAbout::ToggleBuildString() {
    // The window opens with the short line and the flag off, so the first click builds the
    // short line again.
    Module1::MakeBuildString(ShowBuildInfo ? 1 : 0);
    VersionsText()->setText(Module1::BuildString);
    shrinkToFit(VersionsText(), 12);
    ShowBuildInfo = !ShowBuildInfo;
}

// QR code.

void wAbout::DrawQRCode(int width, int height) { DrawCode(langProductPage(), width, height); }

void wAbout::DrawCode(const QString& text, int width, int height) {
    const QrCode code(text);
    const QImage normal = code.ToImage(1, kQRForeground, kQRBackground, width, height);
    if (normal.isNull()) return;
    QPixmap twice = QPixmap::fromImage(code.ToImage(1, kQRForeground, kQRBackground, 2 * width, 2 * height));
    twice.setDevicePixelRatio(2.0);
    cvQR1()->SetBackdrop(std::make_shared<const framework::Picture>(QPixmap::fromImage(normal), std::move(twice)));
}

void wAbout::cvQR1_Open() { DrawQRCode(kQRSmall, kQRSmall); }

void wAbout::cvQR1_MouseEnter() {
    // The bottom-right corner stays put, so the pointer stays over the enlarged code.
    Canvas* qr = cvQR1();
    qr->setGeometry(qr->x() - kQRShift, qr->y() - kQRShift, kQRLarge, kQRLarge);
    DrawQRCode(qr->width(), qr->height());
}

void wAbout::cvQR1_MouseExit() {
    Canvas* qr = cvQR1();
    qr->setGeometry(qr->x() + kQRShift, qr->y() + kQRShift, kQRSmall, kQRSmall);
    DrawQRCode(qr->width(), qr->height());
}
