/*
 * Builds and drives the converter's main window. _CreateControls0 creates the window's controls,
 * registers each under its name with its handlers and connects their signals to the methods below,
 * and Event_Open then loads the saved entries into the fields. Each edit of an input or option
 * runs ChangePreview and EmailConvert, which read the widgets directly and pass them through
 * MakeMailLinks. The result either fills the two output fields or puts the failed check's message
 * in the info line. Edited text lands in Module1's settings and is written on focus loss while
 * Changed is set, while options are written at once. UpdateItems reapplies colours and icons for
 * the current appearance.
 */
#include "converter/gui/Window1.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>

#include "about/gui/wAbout.h"
#include "app/Config.h"
#include "app/ModuleLanguage.h"
#include "app/gui/Images.h"
#include "app/gui/MenuBar1.h"
#include "app/gui/Module1Gui.h"
#include "converter/Conversion.h"
#include "framework/Url.h"
#include "framework/gui/Application.h"
#include "framework/gui/ControlStyle.h"
#include "framework/gui/DarkMode.h"
#include "framework/gui/ShowURL.h"
#include "updater/ModuleUpdater.h"
#include "updater/gui/VersionsCheckWindow.h"

using namespace ModuleLanguage;
using framework::Canvas;
using framework::Label;
using framework::TextArea;
using framework::TextField;

namespace {

// Fixed colours for the light appearance. In a dark one, UpdateItems replaces most of them with
// palette colours or with the dark variants.
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kPreviewDesign(0x00, 0x00, 0x82);
const QColor kPreviewOpenDark(0x2C, 0xAA, 0xE7);

// The value is taken as a QRgb. QColor's QRgb constructor ignores the alpha byte, so the result is
// always opaque.
QColor toQColor(framework::Color c) { return QColor(QRgb(c.value)); }

// Text and background of the body field, by its option and the appearance. The colours of the
// option off are the field's disabled look, so they hold in every state.
void colourBody(TextArea* body, bool on) {
    const bool dark = framework::IsDarkMode();
    const QColor grey(0x79, 0x79, 0x79);
    framework::SetTextColor(body, on ? (dark ? kWhite : kBlack) : grey, true);
    framework::SetBackgroundColor(body,
                                  on ? (dark ? QColor(0x16, 0x16, 0x16) : kWhite)
                                     : (dark ? QColor(0x21, 0x21, 0x21) : QColor(0xF8, 0xF8, 0xF8)),
                                  true);
}

// The address of the mail: a "?" in it would start the query (and could add a recipient).
QString escapeAddress(const QString& address) {
    return framework::EscapeQueryValue(address).replace(QLatin1Char('?'), QLatin1String("%3F"));
}

// Every label starts black. UpdateItems later gives the captions and the info line palette colours
// in a dark appearance.
Label* makeLabel(const QString& text, const QFont& font) {
    auto* label = new Label;
    label->setText(text);
    label->setFont(font);
    framework::SetTextColor(label, kBlack);
    return label;
}

// Fields start black on white, the light look, which UpdateItems reapplies or replaces by
// appearance.
TextField* makeField() {
    auto* field = new TextField;
    field->setFont(framework::SystemFont());
    framework::SetTextColor(field, kBlack);
    framework::SetBackgroundColor(field, kWhite);
    return field;
}

// A help tag is set only when one is given, so a canvas made without one carries none.
Canvas* makeCanvas(framework::PicturePtr backdrop, const QString& helpTag = QString()) {
    auto* canvas = new Canvas;
    canvas->SetBackdrop(std::move(backdrop));
    if (!helpTag.isEmpty()) framework::SetHelpTag(canvas, helpTag);
    return canvas;
}

framework::GroupBox* makeGroup(const QString& title, qreal pointSize) {
    auto* group = new framework::GroupBox(title);
    group->setFont(framework::SystemFont(pointSize));
    return group;
}

// Starts unchecked; the box's Open handler then sets it from the saved option.
QCheckBox* makeCheckBox(const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setFont(framework::SystemFont(11));
    box->setChecked(false);
    return box;
}

}  // namespace

// Instance goes through framework::Window::Implicit. Find looks only among open windows and can
// yield null, which is why TimerInfoLine_Action uses Find and checks the result.
Window1* Window1::Instance() { return framework::Window::Implicit<Window1>(QString::fromLatin1(kClassName)); }

Window1* Window1::Find() {
    return static_cast<Window1*>(framework::Window::FindOpen(QString::fromLatin1(kClassName)));
}

Window1::Window1() : framework::Window(QString::fromLatin1(kClassName)) {}

Window1::~Window1() = default;

void Window1::CreateControls() { _CreateControls0(); }

// The content is fixed at 694 by 487: the minimum equals it and resizing is off.
void Window1::Layout() {
    setWindowTitle(langTitel());
    SetWindowMenuBar(MenuBar1::Instance());
    SetContentSize(694, 487);
    SetMinimumContentSize(694, 487);
    SetMaximumContentSize(32000, 32000);
    SetResizeable(false);
    SetVisibleWhenBuilt(true);
}

// Null when the window has no menu bar; otherwise whatever the bar's Lookup returns for the name.
framework::MenuItem* Window1::MenuItemNamed(const QString& name) const {
    return WindowMenuBar() ? WindowMenuBar()->Lookup(name) : nullptr;
}

// Each control is made by a helper, registered with AddControl, placed in its parent with anchor
// locks and then wired. The optional third AddControl argument binds the control's Open handler.
void Window1::_CreateControls0() {
    // Short aliases for the anchor locks, combined with | in each Place call, for example L | R |
    // B for the info line.
    const int L = LockLeft, T = LockTop, R = LockRight, B = LockBottom;

    // The status bar is a canvas painted by cvInfoLine_Paint, with the InfoLine label placed on
    // it.
    auto* cvInfoLine = makeCanvas(Images::InfoLine25());
    AddControl("cvInfoLine", cvInfoLine);
    Place(cvInfoLine, Content(), {0, 466, 694, 20}, L | R | B, 11);
    cvInfoLine->onPaint = [this](QPainter& g) { cvInfoLine_Paint(g); };

    auto* InfoLine = makeLabel(QStringLiteral("Untitled"), framework::SystemFont(10));
    AddControl("InfoLine", InfoLine);
    Place(InfoLine, cvInfoLine, {8, 469, 679, 16}, L | R | B, 0);

    auto* gbHTMLpreview = makeGroup(langPreview(), 11);
    AddControl("gbHTMLpreview", gbHTMLpreview);
    Place(gbHTMLpreview, Content(), {20, 395, 362, 58}, L | T, 2);

    // ChangePreview replaces this placeholder with the link text. A click opens the mail link
    // through LabelPreview_MouseDown, and hovering swaps its colour.
    auto* LabelPreview = makeLabel(QStringLiteral("Ohne Titel"), framework::SystemFont());
    AddControl("LabelPreview", LabelPreview, [this] { LabelPreview_Open(); });
    framework::SetTextColor(LabelPreview, kPreviewDesign);
    LabelPreview->SetUnderline(true);
    Place(LabelPreview, gbHTMLpreview, {30, 418, 340, 20}, L | T | R, 0);
    LabelPreview->onMouseExit = [this] { LabelPreview_MouseExit(); };
    LabelPreview->onMouseEnter = [this] { LabelPreview_MouseEnter(); };
    LabelPreview->onMouseDown = [this](int x, int y) { return LabelPreview_MouseDown(x, y); };

    auto* gbHTMLtext = makeGroup(langText(), 11);
    AddControl("gbHTMLtext", gbHTMLtext);
    Place(gbHTMLtext, Content(), {20, 226, 362, 149}, L | T, 1);

    // Each output field's textChanged shows or hides its copy icon, so an icon is visible exactly
    // while its field has text.
    auto* EmailConvertedWithout = makeField();
    AddControl("EmailConvertedWithout", EmailConvertedWithout, [this] { EmailConvertedWithout_Open(); });
    Place(EmailConvertedWithout, gbHTMLtext, {30, 334, 340, 22}, L | T, 5);
    connect(EmailConvertedWithout, &QLineEdit::textChanged, this, &Window1::EmailConvertedWithout_TextChange);

    auto* CanvasClip2 = makeCanvas(Images::clipboard24(), langCopy2Clipboard());
    AddControl("CanvasClip2", CanvasClip2, [this] { CanvasClip2_Open(); });
    Place(CanvasClip2, gbHTMLtext, {345, 307, 24, 24}, T | R, 7);
    // Hidden until EmailConvertedWithout_TextChange sees text in its field.
    CanvasClip2->setVisible(false);
    CanvasClip2->onMouseDown = [this](int x, int y) { return CanvasClip2_MouseDown(x, y); };

    auto* StaticText4 = makeLabel(langKonvertierteAdresseOhne(), framework::NamedFont(QStringLiteral("Arial"), 11));
    AddControl("StaticText4", StaticText4);
    Place(StaticText4, gbHTMLtext, {30, 314, 311, 20}, L | T | R, 4);

    auto* EmailConverted = makeField();
    AddControl("EmailConverted", EmailConverted, [this] { EmailConverted_Open(); });
    Place(EmailConverted, gbHTMLtext, {30, 280, 340, 22}, L | T, 1);
    connect(EmailConverted, &QLineEdit::textChanged, this, &Window1::EmailConverted_TextChange);

    auto* CanvasClip1 = makeCanvas(Images::clipboard24(), langCopy2Clipboard());
    AddControl("CanvasClip1", CanvasClip1, [this] { CanvasClip1_Open(); });
    Place(CanvasClip1, gbHTMLtext, {345, 252, 24, 24}, T | R, 3);
    // Hidden until EmailConverted_TextChange sees text in its field.
    CanvasClip1->setVisible(false);
    CanvasClip1->onMouseDown = [this](int x, int y) { return CanvasClip1_MouseDown(x, y); };

    auto* StaticText3 = makeLabel(langKonvertierteAdresseMit(), framework::SystemFont(11));
    AddControl("StaticText3", StaticText3);
    Place(StaticText3, gbHTMLtext, {30, 260, 311, 20}, L | T | R, 0);

    auto* cvShare1 = makeCanvas(Images::ShareIcon24(), langShareText());
    AddControl("cvShare1", cvShare1, [this] { cvShare1_Open(); });
    Place(cvShare1, gbHTMLtext, {315, 252, 24, 24}, T | R, 2);
    cvShare1->onMouseDown = [this](int x, int y) { return cvShare1_MouseDown(x, y); };

    auto* cvShare2 = makeCanvas(Images::ShareIcon24(), langShareText());
    AddControl("cvShare2", cvShare2, [this] { cvShare2_Open(); });
    Place(cvShare2, gbHTMLtext, {315, 307, 24, 24}, T | R, 6);
    cvShare2->onMouseDown = [this](int x, int y) { return cvShare2_MouseDown(x, y); };

    // Toggling either box enables or disables its input and writes the option at once through
    // OptionChanged.
    auto* CheckBoxSubject = makeCheckBox(langMailSubject());
    AddControl("CheckBoxSubject", CheckBoxSubject, [this] { CheckBoxSubject_Open(); });
    Place(CheckBoxSubject, Content(), {394, 28, 255, 20}, L | T, 3);
    connect(CheckBoxSubject, &QCheckBox::toggled, this, &Window1::CheckBoxSubject_Action);

    auto* CheckBoxBody = makeCheckBox(langMailBody());
    AddControl("CheckBoxBody", CheckBoxBody, [this] { CheckBoxBody_Open(); });
    Place(CheckBoxBody, Content(), {394, 101, 278, 20}, L | T, 6);
    connect(CheckBoxBody, &QCheckBox::toggled, this, &Window1::CheckBoxBody_Action);

    auto* tfSubject = makeField();
    AddControl("tfSubject", tfSubject);
    Place(tfSubject, Content(), {394, 56, 278, 21}, L | T | R, 5);
    // Disabled until CheckBoxSubject is checked, which CheckBoxSubject_Action handles.
    tfSubject->setEnabled(false);
    connect(tfSubject, &QLineEdit::textChanged, this, &Window1::tfSubject_TextChange);
    connect(tfSubject, &TextField::LostFocus, this, &Window1::tfSubject_LostFocus);

    auto* TextAreaBody = new TextArea;
    AddControl("TextAreaBody", TextAreaBody);
    TextAreaBody->setFont(framework::SystemFont());
    framework::SetTextColor(TextAreaBody, kBlack, true);
    framework::SetBackgroundColor(TextAreaBody, kWhite, true);
    TextAreaBody->SetHideSelection(true);
    Place(TextAreaBody, Content(), {394, 131, 278, 323}, L | T | R | B, 8);
    // Disabled until CheckBoxBody is checked; colourBody then gives it the matching colours.
    TextAreaBody->setEnabled(false);
    connect(TextAreaBody, &TextArea::TextChange, this, &Window1::TextAreaBody_TextChange);
    connect(TextAreaBody, &TextArea::LostFocus, this, &Window1::TextAreaBody_LostFocus);

    // The period is 3000 ms, but the mode starts off. MainWindow::SetInfoLine changes the mode,
    // after which TimerInfoLine_Action clears the status text.
    auto* TimerInfoLine = new framework::Timer(this);
    AddControl("TimerInfoLine", TimerInfoLine);
    TimerInfoLine->SetPeriod(3000);
    TimerInfoLine->SetEnabled(true);
    TimerInfoLine->SetMode(framework::Timer::ModeOff);
    connect(TimerInfoLine, &framework::Timer::Action, this, &Window1::TimerInfoLine_Action);

    auto* cvShare = makeCanvas(Images::ShareIcon24(), langShareThis());
    AddControl("cvShare", cvShare, [this] { cvShare_Open(); });
    Place(cvShare, Content(), {650, 7, 24, 24}, T | R, 9);
    cvShare->onMouseDown = [this](int x, int y) { return cvShare_MouseDown(x, y); };

    auto* gbParameter = makeGroup(langParameter(), 10);
    AddControl("gbParameter", gbParameter);
    gbParameter->setAutoFillBackground(true);
    Place(gbParameter, Content(), {20, 20, 360, 186}, L | T, 0);

    auto* StaticTextHelpTag = makeLabel(langLinkTextHelpTag(), framework::SystemFont(11));
    AddControl("StaticTextHelpTag", StaticTextHelpTag);
    Place(StaticTextHelpTag, gbParameter, {30, 144, 254, 20}, L | T, 4);

    auto* tfLinkTextHelp = makeField();
    AddControl("tfLinkTextHelp", tfLinkTextHelp);
    Place(tfLinkTextHelp, gbParameter, {30, 164, 340, 22}, L | T, 5);
    connect(tfLinkTextHelp, &QLineEdit::textChanged, this, &Window1::tfLinkTextHelp_TextChange);
    connect(tfLinkTextHelp, &TextField::LostFocus, this, &Window1::tfLinkTextHelp_LostFocus);

    auto* tfLinkText = makeField();
    AddControl("tfLinkText", tfLinkText);
    Place(tfLinkText, gbParameter, {30, 110, 340, 22}, L | T, 3);
    connect(tfLinkText, &QLineEdit::textChanged, this, &Window1::tfLinkText_TextChange);
    connect(tfLinkText, &TextField::LostFocus, this, &Window1::tfLinkText_LostFocus);

    auto* StaticText2 = makeLabel(langLinkText(), framework::SystemFont(11));
    AddControl("StaticText2", StaticText2);
    Place(StaticText2, gbParameter, {30, 90, 158, 20}, L | T, 2);

    auto* tfEmail = makeField();
    AddControl("tfEmail", tfEmail);
    Place(tfEmail, gbParameter, {28, 56, 340, 22}, L | T, 1);
    connect(tfEmail, &QLineEdit::textChanged, this, &Window1::tfEmail_TextChange);
    connect(tfEmail, &TextField::LostFocus, this, &Window1::tfEmail_LostFocus);

    auto* StaticText1 = makeLabel(langEmailAdresse(), framework::SystemFont(11));
    AddControl("StaticText1", StaticText1);
    Place(StaticText1, gbParameter, {30, 36, 215, 20}, L | T, 0);

    // The donation button: CanvasSpenden_Paint draws its caption, a click opens the donation URL,
    // and its Open handler moves it to 20 pixels from the right edge.
    auto* CanvasSpenden = makeCanvas(Images::Spenden25());
    AddControl("CanvasSpenden", CanvasSpenden, [this] { CanvasSpenden_Open(); });
    Place(CanvasSpenden, Content(), {553, 7, 85, 25}, T | R, 10);
    CanvasSpenden->onPaint = [this](QPainter& g) { CanvasSpenden_Paint(g); };
    CanvasSpenden->onMouseDown = [this](int x, int y) { return CanvasSpenden_MouseDown(x, y); };

    // The update check. No newer version is known until a check reports one, and its Finished
    // signal hands a result code to AppVersionsCheck_Finished.
    auto* AppVersionsCheck = new _wrapper_AppVersionsCheck(this);
    AddControl("AppVersionsCheck", AppVersionsCheck);
    AppVersionsCheck->NewVersionAvailable = false;
    connect(AppVersionsCheck, &VersionCheckSocket::Finished, this, &Window1::AppVersionsCheck_Finished);
}

void Window1::AddMenuHandlers() {
    // Pairs each menu item name with its member handler. Adding a command means one row here plus
    // the handler.
    const std::pair<const char*, bool (Window1::*)()> bindings[] = {
        {"MnuProductPage", &Window1::_MnuProductPage_Action},
        {"MnuOpenHarlundHomepage", &Window1::_MnuOpenHarlundHomepage_Action},
        {"QuenbylangAbout", &Window1::_QuenbylangAbout_Action},
        {"MnuWindowTitel", &Window1::_MnuWindowTitel_Action},
        {"QuenbylangGetSupport", &Window1::_QuenbylangGetSupport_Action},
        {"nmMnuSpenden", &Window1::_nmMnuSpenden_Action},
        {"MnuRequestFeature", &Window1::_MnuRequestFeature_Action},
        {"MnuRateOnAppStore", &Window1::_MnuRateOnAppStore_Action},
        {"MnuLikeOnFacebook", &Window1::_MnuLikeOnFacebook_Action},
        {"MnuFollowOnTwitter", &Window1::_MnuFollowOnTwitter_Action},
        {"MnuShareFacebook", &Window1::_MnuShareFacebook_Action},
        {"MnuShareTwitter", &Window1::_MnuShareTwitter_Action},
        {"MnuMoreApps", &Window1::_MnuMoreApps_Action},
        {"MnuPrivacyPolicy", &Window1::_MnuPrivacyPolicy_Action},
        {"MnuAP", &Window1::_MnuAP_Action},
        {"MnuCheckForUpdate", &Window1::_MnuCheckForUpdate_Action},
        {"mnMnuQuit", &Window1::_mnMnuQuit_Action},
        {"nmMnuAbout", &Window1::_nmMnuAbout_Action},
        {"MnuAbout", &Window1::_MnuAbout_Action},
        {"MnuQuit", &Window1::_MnuQuit_Action},
    };
    // A C++17 lambda cannot capture a structured binding, so handler is copied into an
    // init-capture. Each lambda calls its member function on this and returns its result.
    for (const auto& [name, handler] : bindings)
        AddMenuHandler(QString::fromLatin1(name), [this, handler = handler] { return (this->*handler)(); });
}

// Window events.

void Window1::Event_Open() {
    Module1::MakePlatformString();
    Module1::MakeBuildString(0);
    // These run while the fields are still empty, as created. The setText calls below run both
    // again through the textChanged handlers whenever a saved value differs.
    ChangePreview();
    EmailConvert();

    // Entries this desktop has no use for. The menu bar is built once per run, so a later
    // opening finds them gone already.
    auto removeChild = [](framework::MenuItem* menu, const char* name) {
        // QuenbyMenu() or the bar may be null, and an entry that is already gone makes Child
        // return null, so each call does nothing then.
        if (!menu) return;
        if (framework::MenuItem* item = menu->Child(QString::fromLatin1(name))) item->Close();
    };
    removeChild(MenuBar1::Instance(), "MnuWindowMenu");
    removeChild(QuenbyMenu(), "MnuRateOnAppStore");
    removeChild(QuenbyMenu(), "MnuMoreApps");
    removeChild(QuenbyMenu(), "MnuQuit");
    removeChild(QuenbyMenu(), "MnuAbout");

    ShowDonation();
    // A setText that changes a field's text emits textChanged. Its handler then stores the value
    // back into Module1, reruns the conversion and sets Changed.
    tfEmail()->setText(Module1::EmailAddress);
    tfLinkText()->setText(Module1::LinkText);
    tfLinkTextHelp()->setText(Module1::LinkTextHelp);
    tfSubject()->setText(Module1::Subject);
    TextAreaBody()->SetText(Module1::BodyString);
    // Clears the Changed flag those handlers just set, so loading the saved entries does not count
    // as an edit and InputLostFocus writes nothing until the user types.
    SetChanged(false);
    // Applies the appearance-dependent colours and icons after the fields hold their text.
    UpdateItems();
}

// The window state is saved here and again in Event_Close.
bool Window1::Event_CancelClose(bool) {
    ModuleWindowSaveAndRestore::SaveWindowState(this);
    return false;
}

void Window1::Event_Close() { ModuleWindowSaveAndRestore::SaveWindowState(this); }

// Status bar and preview.

void Window1::cvInfoLine_Paint(QPainter& g) {
    // Fills the whole canvas with the appearance's grey and draws a one-pixel rule along the top
    // edge in a second grey, setting the bar off from the content.
    const bool dark = framework::IsDarkMode();
    const qreal w = g.device()->width();
    const qreal h = g.device()->height();
    g.fillRect(QRectF(0, 0, w, h), dark ? QColor(0x25, 0x25, 0x25) : QColor(0xD5, 0xD5, 0xD5));
    g.setPen(dark ? QColor(0x3E, 0x3E, 0x3E) : QColor(0xA9, 0xA9, 0xA9));
    g.drawLine(QPointF(0, 0), QPointF(w, 0));
}

void Window1::LabelPreview_Open() {
    LabelPreview()->setText(QString());
    framework::SetTextColor(LabelPreview(), framework::IsDarkMode() ? kPreviewOpenDark : kPreviewDesign);
}

// Mouse exit and enter swap between Module1's link colour and hover colour, each chosen by
// appearance. UpdateItems resets the label to the exit colour.
void Window1::LabelPreview_MouseExit() {
    framework::SetTextColor(LabelPreview(),
                            toQColor(framework::IsDarkMode() ? Module1::colorURL_dm : Module1::colorURL_ndm));
}

void Window1::LabelPreview_MouseEnter() {
    framework::SetTextColor(
        LabelPreview(), toQColor(framework::IsDarkMode() ? Module1::colorOverURL_dm : Module1::colorOverURL_ndm));
}

// Builds the mailto URL from the raw fields, not from MakeMailLinks, so the mail program gets the
// text without character references.
bool Window1::LabelPreview_MouseDown(int, int) {
    if (LabelPreview()->text().isEmpty()) return true;

    // CR LF is tried first, so it counts as one line end: "a\r\nb" becomes "a%0Db", not
    // "a%0D%0Db". The expression is static, so it is built only once.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QString body =
        framework::EscapeQueryValue(TextAreaBody()->Text()).replace(lineEnd, QStringLiteral("%0D"));
    const QString subject = framework::EscapeQueryValue(tfSubject()->text());

    QString url = QStringLiteral("mailto:") + escapeAddress(tfEmail()->text());
    const bool subjectOn = CheckBoxSubject()->isChecked();
    if (subjectOn) url += QStringLiteral("?Subject=") + subject;
    if (CheckBoxBody()->isChecked()) url += (subjectOn ? QStringLiteral("&Body=") : QStringLiteral("?Body=")) + body;
    // Runs last, over the whole URL, so blanks in the address, subject and body all become %20.
    url.replace(QLatin1Char(' '), QLatin1String("%20"));
    framework::ShowURL(url);
    return false;
}

void Window1::TimerInfoLine_Action() {
    // Acts only while the period is the 3000 ms set in _CreateControls0.
    if (TimerInfoLine()->Period() != 3000) return;
    // Only the open main window; a tick must never bring back a closed one.
    if (Window1* w = Find()) w->InfoLine()->setText(QString());
}

// Outputs and copy icons.

void Window1::EmailConvertedWithout_TextChange() {
    // The copy icon shows exactly while the field has text; EmailConverted_TextChange does the
    // same for CanvasClip1.
    CanvasClip2()->setVisible(!EmailConvertedWithout()->text().isEmpty());
}

void Window1::EmailConvertedWithout_Open() {}

// Copies the field's text as it stands when clicked.
bool Window1::CanvasClip2_MouseDown(int, int) {
    Copy2Clipboard(EmailConvertedWithout()->text());
    return false;
}

void Window1::CanvasClip2_Open() {}

void Window1::EmailConverted_TextChange() { CanvasClip1()->setVisible(!EmailConverted()->text().isEmpty()); }

void Window1::EmailConverted_Open() {}

bool Window1::CanvasClip1_MouseDown(int, int) {
    Copy2Clipboard(EmailConverted()->text());
    return false;
}

void Window1::CanvasClip1_Open() {}

// Share icons: the sharing service they serve does not exist on this desktop, so they hide.

bool Window1::cvShare1_MouseDown(int, int) { return false; }
void Window1::cvShare1_Open() { cvShare1()->setVisible(false); }
bool Window1::cvShare2_MouseDown(int, int) { return false; }
void Window1::cvShare2_Open() { cvShare2()->setVisible(false); }
bool Window1::cvShare_MouseDown(int, int) { return false; }
void Window1::cvShare_Open() { cvShare()->setVisible(false); }
void Window1::ShareCanvas(framework::Canvas*, std::shared_ptr<framework::NSSharingServiceItemsMBS>) {}

// Inputs and options.

void Window1::CheckBoxSubject_Action() {
    // The subject text is kept either way; with the box off, MakeMailLinks leaves it out of the
    // query.
    const bool on = CheckBoxSubject()->isChecked();
    tfSubject()->setEnabled(on);
    OptionChanged(Module1::SubjectOn, on);
}

// If the saved option is on, the state changes, so toggled fires and CheckBoxSubject_Action
// enables the field and writes the preferences. An off option emits nothing, and the field stays
// disabled as created.
void Window1::CheckBoxSubject_Open() { CheckBoxSubject()->setChecked(Module1::SubjectOn); }

void Window1::CheckBoxBody_Action() {
    const bool on = CheckBoxBody()->isChecked();
    TextAreaBody()->setEnabled(on);
    // The colours follow the option, so an off body looks disabled in either appearance.
    colourBody(TextAreaBody(), on);
    OptionChanged(Module1::BodyOn, on);
}

// Preview and conversion read the checkbox itself, not setting, so the order of the first steps
// does not change the outputs.
void Window1::OptionChanged(bool& setting, bool on) {
    setting = on;
    SetChanged(true);
    ChangePreview();
    EmailConvert();
    // An option is saved at once, edited or not.
    Module1::PrefsWrite();
}

// As with the subject box, a saved on state emits toggled and runs CheckBoxBody_Action.
void Window1::CheckBoxBody_Open() { CheckBoxBody()->setChecked(Module1::BodyOn); }

// Preview and conversion read the widgets, not setting, so storing the text after them loses
// nothing. The info line is hidden before EmailConvert, which shows it again if a check fails.
void Window1::InputChanged(QString& setting, const QString& text, bool hideInfoLine) {
    if (hideInfoLine) InfoLine()->setVisible(false);
    ChangePreview();
    EmailConvert();
    setting = text;
    SetChanged(true);
}

// Writes only while Changed is set, so leaving an untouched field writes nothing.
void Window1::InputLostFocus() {
    if (Changed()) Module1::PrefsWrite();
}

// A new address first empties both outputs, because EmailConvert leaves them as they are on a
// failed check, so an invalid address shows no stale link. The info line is already hidden here,
// hence false below.
void Window1::tfEmail_TextChange() {
    InfoLine()->setVisible(false);
    EmailConverted()->setText(QString());
    EmailConvertedWithout()->setText(QString());
    InputChanged(Module1::EmailAddress, tfEmail()->text(), false);
}

void Window1::tfLinkText_TextChange() { InputChanged(Module1::LinkText, tfLinkText()->text(), true); }
void Window1::tfLinkTextHelp_TextChange() { InputChanged(Module1::LinkTextHelp, tfLinkTextHelp()->text(), true); }
void Window1::tfSubject_TextChange() { InputChanged(Module1::Subject, tfSubject()->text(), true); }
// Body edits leave the status line's visibility to EmailConvert.
void Window1::TextAreaBody_TextChange() { InputChanged(Module1::BodyString, TextAreaBody()->Text(), false); }

void Window1::tfEmail_LostFocus() { InputLostFocus(); }
void Window1::tfLinkText_LostFocus() { InputLostFocus(); }
void Window1::tfLinkTextHelp_LostFocus() { InputLostFocus(); }
void Window1::tfSubject_LostFocus() { InputLostFocus(); }
void Window1::TextAreaBody_LostFocus() { InputLostFocus(); }

// The preview label shows the link text and carries the link title as its help tag.
void Window1::ChangePreview() {
    framework::SetHelpTag(LabelPreview(), tfLinkTextHelp()->text());
    LabelPreview()->setText(tfLinkText()->text());
    ShowDonation();
}

void Window1::EmailConvert() {
    const MailLinks links =
        MakeMailLinks(tfEmail()->text(), tfLinkText()->text(), tfLinkTextHelp()->text(), tfSubject()->text(),
                      TextAreaBody()->Text(), CheckBoxSubject()->isChecked(), CheckBoxBody()->isChecked());
    if (!links.Passed) {
        Module1::ShowInfoLine(links.Message);
        InfoLine()->setVisible(true);
        return;
    }
    EmailConverted()->setText(links.EmailConverted);
    EmailConvertedWithout()->setText(links.EmailConvertedWithout);
}

// The info line is made visible because an edit may have hidden it.
void Window1::Copy2Clipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    Module1::ShowInfoLine(langClipboard1());
    Module1::ShowInfoLine(langClipboard2());
    InfoLine()->setVisible(true);
}

// Donate button.

void Window1::CanvasSpenden_Paint(QPainter& g) {
    // The button's picture is yellow in either appearance; the surface's own colour follows the
    // palette and is light in a dark one.
    g.setPen(kBlack);
    const QString caption = langSpenden();
    // Centres the caption: an 85-pixel canvas and a 45-pixel caption give x = 20. The baseline
    // stays at 15.
    const qreal width = QFontMetricsF(g.font()).horizontalAdvance(caption);
    g.drawText(QPointF((g.device()->width() - width) / 2.0, 15), langSpenden());
}

bool Window1::CanvasSpenden_MouseDown(int, int) {
    Module1::OpenDonationURL();
    return false;
}

void Window1::CanvasSpenden_Open() {
    CanvasSpenden()->setVisible(true);
    // Keeps y and puts the right edge 20 pixels inside the content: 694 wide with an 85-wide
    // button gives x = 694 - 20 - 85 = 589.
    CanvasSpenden()->move(Content()->width() - 20 - CanvasSpenden()->width(), CanvasSpenden()->y());
}

// The button is shown from its opening on and nothing hides it, so there is nothing to reveal.
void Window1::ShowDonation() {}

// Called from Event_Open and MainWindow::UpdateItems. It reads IsDarkMode each time, so calling it
// after an appearance change recolours what it touches.
void Window1::UpdateItems() {
    framework::SetTextColor(LabelPreview(),
                            toQColor(framework::IsDarkMode() ? Module1::colorURL_dm : Module1::colorURL_ndm));
    // All three share icons get the variant for the appearance, even though their Open handlers
    // hide them.
    for (Canvas* share : {cvShare(), cvShare1(), cvShare2()})
        share->SetBackdrop(framework::IsDarkMode() ? Images::ShareIcon_w24() : Images::ShareIcon24());

    // These four menu items switch between their two icon variants by appearance.
    MnuShareTwitter()->SetIcon(framework::IsDarkMode() ? Images::Twitter_weiss16() : Images::Twitter_dgrau16());
    MnuShareFacebook()->SetIcon(framework::IsDarkMode() ? Images::Facebook_weiss16() : Images::Facebook_dgrau16());
    MnuFollowOnTwitter()->SetIcon(framework::IsDarkMode() ? Images::Twitter_weiss16() : Images::Twitter_dgrau16());
    MnuLikeOnFacebook()->SetIcon(framework::IsDarkMode() ? Images::Facebook_weiss16() : Images::Facebook_dgrau16());

    // The body's colours also depend on its option, so they go through colourBody rather than the
    // field loop below.
    colourBody(TextAreaBody(), CheckBoxBody()->isChecked());

    // Black captions and status text, and black-on-white fields, were only ever meant for a light
    // window; in a dark one they take the palette's colours. A disabled field keeps the palette's
    // disabled colours in either appearance.
    const bool dark = framework::IsDarkMode();
    for (Label* text : {StaticText1(), StaticText2(), StaticTextHelpTag(), StaticText3(), StaticText4(), InfoLine()}) {
        if (dark)
            framework::UsePaletteColors(text);
        else
            framework::SetTextColor(text, kBlack);
    }
    for (TextField* field : {tfEmail(), tfLinkText(), tfLinkTextHelp(), tfSubject(), EmailConverted(),
                             EmailConvertedWithout()}) {
        if (dark) {
            framework::UsePaletteColors(field);
        } else {
            framework::SetTextColor(field, kBlack);
            framework::SetBackgroundColor(field, kWhite);
        }
    }
}

// Menu commands.

bool Window1::_MnuProductPage_Action() {
    framework::ShowURL(langProductPageURL());
    return true;
}

bool Window1::_MnuOpenHarlundHomepage_Action() {
    framework::ShowURL(QString::fromLatin1(Config::HomePageURLSecure));
    return true;
}

bool Window1::_QuenbylangAbout_Action() {
    // The about window is placed relative to the main window by Module1::CenterWindow.
    Window1* main = Window1::Instance();
    Module1::CenterWindow(main, wAbout::Instance());
    return true;
}

bool Window1::_MnuWindowTitel_Action() {
    // Uses Instance rather than Find, so the command can show the main window when it is not open.
    Window1::Instance()->Show();
    return true;
}

bool Window1::_QuenbylangGetSupport_Action() {
    Module1::SendSupportRequest();
    return true;
}

bool Window1::_nmMnuSpenden_Action() {
    Module1::OpenDonationURL();
    return true;
}

bool Window1::_MnuRequestFeature_Action() {
    Module1::SendFeatureRequest();
    return true;
}

bool Window1::_MnuRateOnAppStore_Action() {
    framework::ShowURL(langiTunesLink());
    return true;
}

bool Window1::_MnuLikeOnFacebook_Action() {
    Module1::LikeOnFacebook();
    return true;
}

bool Window1::_MnuFollowOnTwitter_Action() {
    Module1::FollowOnTwitter();
    return true;
}

bool Window1::_MnuShareFacebook_Action() {
    Module1::ShareOnFacebook();
    return true;
}

bool Window1::_MnuShareTwitter_Action() {
    Module1::ShareOnTwitter();
    return true;
}

bool Window1::_MnuMoreApps_Action() {
    framework::ShowURL(QString::fromLatin1(Config::MoreAppsURL));
    return true;
}

bool Window1::_MnuPrivacyPolicy_Action() {
    framework::ShowURL(langPrivacyPolicyURL());
    return true;
}

bool Window1::_MnuAP_Action() {
    VersionsCheckWindow::Instance()->Show();
    return true;
}

bool Window1::_MnuCheckForUpdate_Action() {
    // Update values are initialised before CheckVersion reads ModuleUpdater's URL and current
    // version. The update window opens at once, and AppVersionsCheck_Finished shows it again when
    // a newer release is reported.
    ModuleUpdater::InitUpdateValues();
    AppVersionsCheck()->CheckVersion(ModuleUpdater::AppUpdateURL, ModuleUpdater::CurAppVersion);
    VersionsCheckWindow::Instance()->Show();
    return true;
}

// Only a newer release matters here: the update window shows the outcome of its own check.
void Window1::AppVersionsCheck_Finished(int code) {
    if (code == VersionCheckSocket::ResultNewVersion) VersionsCheckWindow::Instance()->Show();
}

bool Window1::_mnMnuQuit_Action() {
    // Quits with code 0, and only when an application object exists.
    if (framework::Application* app = framework::Application::Instance()) app->Quit(0);
    return true;
}

bool Window1::_nmMnuAbout_Action() {
    // Shown where it opens; an open one only comes to the front.
    wAbout::Instance()->Show();
    return true;
}
// These entries reuse the handlers of their counterparts, so both names behave alike.
bool Window1::_MnuAbout_Action() { return _nmMnuAbout_Action(); }
bool Window1::_MnuQuit_Action() { return _mnMnuQuit_Action(); }
