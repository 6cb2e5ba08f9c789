/*
 * Shows the running and the published release in one window, runs its own release check and shows
 * the result. CreateControls builds each control once, registers it by the name its accessor later
 * looks up, places it with lock flags, and then widens captions that would be cut. Event_Open
 * centres the window, loads the updater values and starts a check on the window's socket. The
 * socket's Finished signal arrives in VersionSocket_Finished, which hides the progress wheel and
 * fills the labels, notes and download button according to the result code. The Check button
 * repeats the check, and Return presses whichever default button is visible.
 */
#include "updater/gui/VersionsCheckWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <algorithm>

#include "app/ModuleLanguage.h"
#include "app/gui/Images.h"
#include "framework/EndOfLine.h"
#include "framework/gui/ControlStyle.h"
#include "framework/gui/DarkMode.h"
#include "framework/gui/ShowURL.h"
#include "updater/ModuleUpdater.h"
#include "updater/ReleaseFile.h"
#include "updater/UpdateLanguage.h"

using namespace UpdateLanguage;
using framework::Label;

namespace {

// Red marks the info line in both result cases, and the published version only when it is newer.
const QColor kRed(0xFF, 0x00, 0x00);

// Shared label setup: the system font at pointSize (12 unless given) and the black caption colour;
// the caller registers and places the label.
Label* makeLabel(const QString& text, qreal pointSize = 12) {
    auto* label = new Label;
    label->setText(text);
    label->setFont(framework::SystemFont(pointSize));
    framework::SetTextColor(label, framework::CaptionBlack());
    return label;
}

QPushButton* makeButton(const QString& caption, qreal pointSize) {
    auto* button = new QPushButton(caption);
    button->setFont(framework::SystemFont(pointSize));
    return button;
}

}  // namespace

// Looks up or builds the window under kClassName, the same key that Find and the constructor use.
VersionsCheckWindow* VersionsCheckWindow::Instance() {
    return framework::Window::Implicit<VersionsCheckWindow>(QString::fromLatin1(kClassName));
}

// The static_cast relies on the window registered under kClassName being a VersionsCheckWindow,
// which the constructor provides.
VersionsCheckWindow* VersionsCheckWindow::Find() {
    return static_cast<VersionsCheckWindow*>(framework::Window::FindOpen(QString::fromLatin1(kClassName)));
}

VersionsCheckWindow::VersionsCheckWindow() : framework::Window(QString::fromLatin1(kClassName)) {}

VersionsCheckWindow::~VersionsCheckWindow() = default;

void VersionsCheckWindow::CreateControls() { _CreateControls0(); }

// The 626x429 content size is the design size that every Place rectangle in _CreateControls0
// assumes; for example, the notes field spans x 20 to 606 and the bottom buttons sit at y 400 to
// 420.
void VersionsCheckWindow::Layout() {
    setWindowTitle(langCheckForUpdate());
    SetContentSize(626, 429);
    SetMinimumContentSize(450, 200);
    SetMaximumContentSize(32000, 32000);
    SetResizeable(true);
    SetVisibleWhenBuilt(true);
    // Close and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

// Each control is registered under the exact name its OBRX_CONTROL accessor passes to ControlAs,
// so renaming one side alone breaks the lookup. Place takes {x, y, width, height} in content
// coordinates plus lock flags: L|T keeps a control fixed, and R or B makes it follow the right or
// bottom edge as the window resizes.
void VersionsCheckWindow::_CreateControls0() {
    const int L = LockLeft, T = LockTop, R = LockRight, B = LockBottom;

    auto* StaticText2 = makeLabel(langVinfoCurrent());
    // The lambda registers StaticText2_Open as this control's open handler, which sets the caption
    // text again.
    AddControl("StaticText2", StaticText2, [this] { StaticText2_Open(); });
    Place(StaticText2, Content(), {141, 36, 77, 20}, L | T, 0);

    auto* CurVersionsText = makeLabel(QStringLiteral("Version"));
    AddControl("CurVersionsText", CurVersionsText);
    Place(CurVersionsText, Content(), {248, 36, 104, 20}, L | T, 1);

    auto* AktuelleVersionText = makeLabel(langVinfoNewVersion());
    AddControl("AktuelleVersionText", AktuelleVersionText, [this] { AktuelleVersionText_Open(); });
    Place(AktuelleVersionText, Content(), {141, 61, 100, 20}, L | T, 6);
    // Hidden until a check succeeds; the error codes return before VersionSocket_Finished shows
    // this caption.
    AktuelleVersionText->setVisible(false);

    auto* NewVersionText = makeLabel(QStringLiteral("Version"));
    AddControl("NewVersionText", NewVersionText);
    Place(NewVersionText, Content(), {248, 60, 148, 20}, L | T, 7);
    NewVersionText->setVisible(false);

    auto* InfoText = makeLabel(QStringLiteral("Info:"));
    AddControl("InfoText", InfoText);
    Place(InfoText, Content(), {141, 85, 277, 20}, L | T, 2);
    InfoText->setVisible(false);

    auto* CheckButton = makeButton(langCheckForUpdate(), 12);
    AddControl("CheckButton", CheckButton, [this] { CheckButton_Open(); });
    Place(CheckButton, Content(), {430, 36, 174, 20}, L | T, 8);
    // keyPressEvent uses isDefault to choose the button that Return presses.
    CheckButton->setDefault(true);
    connect(CheckButton, &QPushButton::clicked, this, &VersionsCheckWindow::CheckButton_Action);

    auto* ProduktInfoText = new Label;
    framework::SetHelpTag(ProduktInfoText, langVinfoProductInfoHelpTag());
    ProduktInfoText->setText(langVinfoProductInfo());
    ProduktInfoText->setFont(framework::SystemFont(12));
    ProduktInfoText->SetUnderline(true);
    framework::SetTextColor(ProduktInfoText, framework::CaptionBlack());
    AddControl("ProduktInfoText", ProduktInfoText);
    Place(ProduktInfoText, Content(), {141, 109, 277, 20}, L | T, 3);
    ProduktInfoText->setVisible(false);
    // The handler opens the product page; the x and y values are ignored.
    ProduktInfoText->onMouseDown = [this](int x, int y) { return ProduktInfoText_MouseDown(x, y); };

    auto* StaticText4 = makeLabel(langVinfoNewVersionsInfo());
    AddControl("StaticText4", StaticText4, [this] { StaticText4_Open(); });
    Place(StaticText4, Content(), {20, 146, 476, 20}, L | T, 12);

    auto* InformationField = new framework::TextArea;
    InformationField->setFont(framework::SystemFont(12));
    InformationField->setReadOnly(true);
    InformationField->SetHideSelection(true);
    // In dark mode the field keeps the theme colours; only light mode forces black text on white.
    if (!framework::IsDarkMode()) {
        framework::SetBackgroundColor(InformationField, QColor(0xFF, 0xFF, 0xFF));
        framework::SetTextColor(InformationField, QColor(0x00, 0x00, 0x00));
    }
    AddControl("InformationField", InformationField, [this] { InformationField_Open(); });
    // The notes field is the only control locked to all four edges, so it absorbs any change in
    // window size.
    Place(InformationField, Content(), {20, 168, 586, 220}, L | T | R | B, 13);

    auto* DownloadBevelButton = makeButton(langVinfoDownload(), 12);
    AddControl("DownloadBevelButton", DownloadBevelButton, [this] { DownloadBevelButton_Open(); });
    // R|B keeps the download button in the bottom right corner; FitCaptions widens it to the left.
    Place(DownloadBevelButton, Content(), {431, 400, 174, 20}, R | B, 15);
    // Also marked as default, but keyPressEvent skips it while it is hidden, so Return reaches
    // CheckButton until a newer release shows this button.
    DownloadBevelButton->setDefault(true);
    DownloadBevelButton->setVisible(false);
    connect(DownloadBevelButton, &QPushButton::clicked, this, &VersionsCheckWindow::DownloadBevelButton_Action);

    // The socket's back link to this window is a weak pointer, set in its constructor.
    auto* VersionSocket = new _wrapper_VersionSocket(this);
    AddControl("VersionSocket", VersionSocket);
    VersionSocket->NewVersionAvailable = false;
    // Finished delivers the result code that VersionSocket_Finished switches on.
    connect(VersionSocket, &VersionCheckSocket::Finished, this, &VersionsCheckWindow::VersionSocket_Finished);

    auto* Separator1 = new QFrame;
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    AddControl("Separator1", Separator1);
    Place(Separator1, Content(), {0, 136, 626, 4}, L | T | R, 16);

    auto* Progress = new framework::ProgressWheel;
    AddControl("Progress", Progress);
    Place(Progress, Content(), {408, 39, 16, 16}, L | T, 9);
    Progress->setVisible(false);

    auto* PushButton1 = makeButton(langCloseButton(), 0);
    AddControl("PushButton1", PushButton1, [this] { PushButton1_Open(); });
    Place(PushButton1, Content(), {20, 400, 109, 20}, L | B, 14);
    connect(PushButton1, &QPushButton::clicked, this, &VersionsCheckWindow::PushButton1_Action);

    // LabelAppname is the only bold text, a copy of its own 20-point font.
    auto* LabelAppname = makeLabel(QStringLiteral("AppName"), 20);
    QFont bold = LabelAppname->font();
    bold.setBold(true);
    LabelAppname->setFont(bold);
    LabelAppname->setAutoFillBackground(true);
    AddControl("LabelAppname", LabelAppname, [this] { LabelAppname_Open(); });
    Place(LabelAppname, Content(), {141, 3, 465, 31}, L | T, 17);

    auto* LabelReleased = makeLabel(langReleased());
    AddControl("LabelReleased", LabelReleased);
    Place(LabelReleased, Content(), {430, 61, 175, 20}, L | T, 18);

    auto* LabelReleasedDate = makeLabel(QStringLiteral("Datum"));
    AddControl("LabelReleasedDate", LabelReleasedDate);
    Place(LabelReleasedDate, Content(), {430, 85, 172, 20}, L | T, 20);
    LabelReleasedDate->setVisible(false);

    auto* cvApp = new framework::Canvas;
    cvApp->SetBackdrop(Images::ObrelixIcon120());
    AddControl("cvApp", cvApp);
    Place(cvApp, Content(), {9, 9, 120, 120}, L | T, 21);

    // Must run after every control is placed, because it reads their positions and widths.
    FitCaptions();
}

void VersionsCheckWindow::FitCaptions() {
    // The design widths were made for a smaller user-interface font: a caption that would be
    // cut grows to its text, its value column moves right by as much, and the download button
    // grows to the left (it keeps to the right edge).
    const int captionRight = std::max(StaticText2()->x() + StaticText2()->sizeHint().width(),
                                      AktuelleVersionText()->x() + AktuelleVersionText()->sizeHint().width());
    // Example: if StaticText2 at x 141 needs 120 pixels, its right edge is 261; adding the 6-pixel
    // gap gives 267, so the value labels move from 248 to 267 and shift is 19. If both captions
    // end at or before x 242, shift stays 0.
    const int shift = std::max(0, captionRight + 6 - CurVersionsText()->x());
    for (QWidget* caption : {static_cast<QWidget*>(StaticText2()), static_cast<QWidget*>(AktuelleVersionText())})
        caption->resize(std::max(caption->width(), caption->sizeHint().width()), caption->height());
    for (QWidget* value : {static_cast<QWidget*>(CurVersionsText()), static_cast<QWidget*>(NewVersionText())})
        value->move(value->x() + shift, value->y());
    QPushButton* download = DownloadBevelButton();
    // Example: a sizeHint of 200 against the design width of 174 gives grow 26, so x moves from
    // 431 to 405 and the right edge stays at 605.
    const int grow = std::max(0, download->sizeHint().width() - download->width());
    download->setGeometry(download->x() - grow, download->y(), download->width() + grow, download->height());
}

// Opening.

void VersionsCheckWindow::Event_Open() {
    // The progress wheel stays visible until VersionSocket_Finished hides it.
    CentreOnScreen();
    Progress()->setVisible(true);
    // Must run before the reads below, which use CurAppVersion and AppUpdateURL for the label and
    // the check.
    ModuleUpdater::InitUpdateValues();
    CurVersionsText()->setText(ModuleUpdater::CurAppVersion);
    VersionSocket()->CheckVersion(ModuleUpdater::AppUpdateURL, ModuleUpdater::CurAppVersion);
    setWindowTitle(langCheckForUpdate());
    // Records in the updater module that the update window has been shown.
    ModuleUpdater::UpdateWindowShown = true;
}

// Centres the window's own size, not its frame, on the primary screen's available area; it does
// nothing when there is no primary screen.
void VersionsCheckWindow::CentreOnScreen() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Open handlers that reload the localized captions; the four below do nothing.
void VersionsCheckWindow::StaticText2_Open() { StaticText2()->setText(langVinfoCurrent()); }
void VersionsCheckWindow::AktuelleVersionText_Open() { AktuelleVersionText()->setText(langVinfoNewVersion()); }
void VersionsCheckWindow::StaticText4_Open() { StaticText4()->setText(langVinfoNewVersionsInfo()); }
void VersionsCheckWindow::LabelAppname_Open() { LabelAppname()->setText(ModuleLanguage::langAppTitle()); }
void VersionsCheckWindow::CheckButton_Open() {}
void VersionsCheckWindow::InformationField_Open() {}
void VersionsCheckWindow::DownloadBevelButton_Open() {}
void VersionsCheckWindow::PushButton1_Open() {}

// Commands.

void VersionsCheckWindow::CheckButton_Action() {
    // Earlier results stay on screen until the new Finished signal replaces them.
    Progress()->setVisible(true);
    VersionSocket()->CheckVersion(ModuleUpdater::AppUpdateURL, ModuleUpdater::CurAppVersion);
}

bool VersionsCheckWindow::ProduktInfoText_MouseDown(int, int) {
    // Opens the product page address that the language module provides.
    framework::ShowURL(ModuleLanguage::langProductPageURL());
    return false;
}

void VersionsCheckWindow::DownloadBevelButton_Action() {
    // The address comes from the network: only a web address reaches the desktop.
    const QString address = VersionSocket()->UClass ? VersionSocket()->UClass->productDownloadURLwindows : QString();
    if (ReleaseFile::IsDownloadAddress(address)) framework::ShowURL(address);
    // Hidden whether or not the address passed the check.
    DownloadBevelButton()->setVisible(false);
}

void VersionsCheckWindow::PushButton1_Action() { Close(); }

// The result of the window's own check.

void VersionsCheckWindow::VersionSocket_Finished(int code) {
    Progress()->setVisible(false);
    // The shared pointer may be null, so each read of release is guarded.
    const std::shared_ptr<UpdateClass> release = VersionSocket()->UClass;
    switch (code) {
    case VersionCheckSocket::ResultNoNewVersion:
        InfoText()->setText(langVersionsCheck0());
        framework::SetTextColor(InfoText(), kRed);
        InfoText()->setVisible(true);
        DownloadBevelButton()->setVisible(false);
        InformationField()->SetText(QString());
        // Repaints the notes viewport at once, right after the text is cleared.
        InformationField()->viewport()->repaint();
        CheckButton()->setDefault(true);
        NewVersionText()->setText(release ? release->pVersion : QString());
        framework::SetTextColor(NewVersionText(), framework::CaptionBlack());
        NewVersionText()->setVisible(true);
        LabelReleased()->setVisible(true);
        ShowReleaseDate();
        break;
    case VersionCheckSocket::ResultNewVersion: {
        DownloadBevelButton()->setVisible(true);
        // Dropping the default here lets Return fall through to the download button in
        // keyPressEvent.
        CheckButton()->setDefault(false);
        NewVersionText()->setText(release ? release->pVersion : QString());
        framework::SetTextColor(NewVersionText(), kRed);
        NewVersionText()->setVisible(true);
        InfoText()->setText(langVersionsCheck5());
        framework::SetTextColor(InfoText(), kRed);
        InfoText()->setVisible(true);
        LabelReleased()->setVisible(true);
        ShowReleaseDate();
        QString notes;
        // Only "de" selects the German notes; any other language gets the English ones.
        if (release) notes = langUpaterLANG() == QLatin1String("de") ? release->pReleaseNotesDE : release->pReleaseNotesEN;
        // Puts a line break before every bullet, so "Fixes• A• B" becomes "Fixes", "• A" and "• B"
        // on separate lines; a leading bullet also gets a break before it.
        notes.replace(QStringLiteral("\u2022"), framework::EndOfLine() + QStringLiteral("\u2022"));
        InformationField()->SetText(notes);
        break;
    }
    case VersionCheckSocket::ResultMissingInput:
    case VersionCheckSocket::ResultSocketError:
    case VersionCheckSocket::ResultNotFound:
    case VersionCheckSocket::ResultNoRelease: {
        const QString reasons[] = {langVersionsCheck1(), langVersionsCheck2(), langVersionsCheck3(),
                                   langVersionsCheck4()};
        // The index code - 1 requires these four result codes to be 1 to 4, in the order of the
        // reasons array.
        InfoText()->setText(langError() + reasons[code - 1]);
        InfoText()->setVisible(true);
        ShowWholeInfoLine();
        // Returns before the product link and the new-version caption are shown, so an error on
        // the first check leaves them hidden.
        return;
    }
    // Any other code leaves the labels as they were but still runs the steps after the switch.
    default:
        break;
    }
    // Reached only by the two success cases and unknown codes.
    ShowWholeInfoLine();
    ProduktInfoText()->setVisible(true);
    AktuelleVersionText()->setVisible(true);
}

void VersionsCheckWindow::ShowWholeInfoLine() {
    // The longer reasons do not fit the line; the tooltip shows all of it.
    framework::SetHelpTag(InfoText(), InfoText()->text());
}

// With no release or an invalid date the label keeps its earlier text and visibility.
void VersionsCheckWindow::ShowReleaseDate() {
    const std::shared_ptr<UpdateClass> release = VersionSocket()->UClass;
    if (!release || !release->ReleaseDate.isValid()) return;
    LabelReleasedDate()->setText(
        QLocale::system().toString(release->ReleaseDate.toLocalTime().date(), QLocale::ShortFormat));
    LabelReleasedDate()->setVisible(true);
}

void VersionsCheckWindow::keyPressEvent(QKeyEvent* event) {
    // Return and Enter press the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // CheckButton is tested first; the first default button that is visible and enabled is
        // clicked, and the key is not passed on.
        for (QPushButton* button : {CheckButton(), DownloadBevelButton()})
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->animateClick();
                return;
            }
    }
    // Any other key, or Return with no usable default button, goes to the base window.
    framework::Window::keyPressEvent(event);
}
