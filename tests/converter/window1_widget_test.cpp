/*
 * Checks the main window's design and appearance: the controls' creation order, places, parents,
 * captions and states, its fonts and pictures, the tab order, text contrast in a light and a dark
 * desktop palette, disabled-field colours, how its menu bar is built, and the rule of one window
 * at a time. SetUp saves the application palette and TearDown restores it after deleting the
 * windows, because several tests install a desktop palette and reopen the window in it. The
 * helpers measure colours in a screenshot, compute contrast ratios, and record every action that
 * enters a menu.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QSet>
#include <QActionEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include <cmath>

#include "app/gui/Images.h"
#include "app/gui/MenuBar1.h"
#include "converter/gui/Window1.h"
#include "framework/gui/ControlStyle.h"
#include "support/DeleteWindows.h"

namespace {

class Window1Test : public ::testing::Test {
protected:
    void SetUp() override {
        desktop = QApplication::palette();
        w = Window1::Instance();
    }
    void TearDown() override {
        testsupport::DeleteOpenWindows();
        QApplication::setPalette(desktop);
    }
    // Maps to Content() coordinates, so the places in the rows do not include the window frame or
    // menu bar.
    QRect placeOf(const QWidget* control) const {
        return QRect(control->mapTo(w->Content(), QPoint(0, 0)), control->size());
    }
    Window1* w = nullptr;
    QPalette desktop;
};

// Tries each control type in turn; any other control, such as a canvas, has an empty caption.
QString captionOf(const QObject* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* group = qobject_cast<const framework::GroupBox*>(control)) return group->title();
    if (auto* box = qobject_cast<const QCheckBox*>(control)) return box->text();
    if (auto* field = qobject_cast<const QLineEdit*>(control)) return field->text();
    if (auto* area = qobject_cast<const framework::TextArea*>(control)) return area->Text();
    return {};
}

TEST_F(Window1Test, ControlsInCreationOrderAtTheirPlacesWithTextsAndStates) {
    // One control as the window creates it: its place in Content() coordinates, parent, caption,
    // help tag, and visible and enabled states.
    struct Row {
        const char* name;
        const char* parent;  // nullptr: the window itself
        QRect place;
        const char* caption;
        const char* helpTag;
        bool visible;
        bool enabled;
    };
    // Listed in creation order; TimerInfoLine and AppVersionsCheck are not widgets, so their empty
    // places and captions are never compared.
    const Row rows[] = {
        {"cvInfoLine", nullptr, {0, 466, 694, 20}, "", "", true, true},
        {"InfoLine", "cvInfoLine", {8, 469, 679, 16}, "No e-mail address entered", "", true, true},
        {"gbHTMLpreview", nullptr, {20, 395, 362, 58}, "HTML Preview", "", true, true},
        {"LabelPreview", "gbHTMLpreview", {30, 418, 340, 20}, "", "", true, true},
        {"gbHTMLtext", nullptr, {20, 226, 362, 149}, "HTML Text", "", true, true},
        {"EmailConvertedWithout", "gbHTMLtext", {30, 334, 340, 22}, "", "", true, true},
        {"CanvasClip2", "gbHTMLtext", {345, 307, 24, 24}, "", "Copy text to the clipboard", false, true},
        {"StaticText4", "gbHTMLtext", {30, 314, 311, 20}, "Converted address without \"mailto:\"", "", true, true},
        {"EmailConverted", "gbHTMLtext", {30, 280, 340, 22}, "", "", true, true},
        {"CanvasClip1", "gbHTMLtext", {345, 252, 24, 24}, "", "Copy text to the clipboard", false, true},
        {"StaticText3", "gbHTMLtext", {30, 260, 311, 20}, "Converted address with \"mailto:\"", "", true, true},
        {"cvShare1", "gbHTMLtext", {315, 252, 24, 24}, "", "Share text", false, true},
        {"cvShare2", "gbHTMLtext", {315, 307, 24, 24}, "", "Share text", false, true},
        {"CheckBoxSubject", nullptr, {394, 28, 255, 20}, "Subject", "", true, true},
        {"CheckBoxBody", nullptr, {394, 101, 278, 20}, "Body", "", true, true},
        {"tfSubject", nullptr, {394, 56, 278, 21}, "", "", true, false},
        {"TextAreaBody", nullptr, {394, 131, 278, 323}, "", "", true, false},
        {"TimerInfoLine", nullptr, {}, "", "", false, true},
        {"cvShare", nullptr, {650, 7, 24, 24}, "", "Share a link to this app on...", false, true},
        {"gbParameter", nullptr, {20, 20, 360, 186}, "Parameter", "", true, true},
        {"StaticTextHelpTag", "gbParameter", {30, 144, 254, 20}, "Link text title tag", "", true, true},
        {"tfLinkTextHelp", "gbParameter", {30, 164, 340, 22}, "", "", true, true},
        {"tfLinkText", "gbParameter", {30, 110, 340, 22}, "", "", true, true},
        {"StaticText2", "gbParameter", {30, 90, 158, 20}, "Link text", "", true, true},
        {"tfEmail", "gbParameter", {28, 56, 340, 22}, "", "", true, true},
        {"StaticText1", "gbParameter", {30, 36, 215, 20}, "E-mail address", "", true, true},
        {"CanvasSpenden", nullptr, {589, 7, 85, 25}, "", "", true, true},
        {"AppVersionsCheck", nullptr, {}, "", "", false, true},
    };
    QStringList order;
    for (const Row& r : rows) order << r.name;
    // ControlNames must list every control in exactly this order, with none missing or extra.
    EXPECT_EQ(w->ControlNames(), order);

    for (const Row& r : rows) {
        QObject* control = w->Control(r.name);
        ASSERT_NE(control, nullptr) << r.name;
        auto* widget = qobject_cast<QWidget*>(control);
        // Non-widget controls need only exist; the remaining checks are about widget layout.
        if (!widget) continue;  // the timer and the socket
        EXPECT_EQ(placeOf(widget), r.place) << r.name;
        QWidget* expectedParent = r.parent ? w->ControlAs<QWidget>(r.parent) : w->Content();
        EXPECT_EQ(widget->parentWidget(), expectedParent) << r.name;
        EXPECT_EQ(captionOf(widget), QString::fromUtf8(r.caption)) << r.name;
        // The help tag is the tooltip text a control declares, empty for most.
        EXPECT_EQ(framework::HelpTag(widget), QString::fromUtf8(r.helpTag)) << r.name;
        // The clip and share icons start hidden, and tfSubject and TextAreaBody start disabled
        // until their options are checked.
        EXPECT_EQ(widget->isVisibleTo(w), r.visible) << r.name;
        EXPECT_EQ(widget->isEnabled(), r.enabled) << r.name;
    }
}

TEST_F(Window1Test, WindowDesign) {
    EXPECT_EQ(w->windowTitle(), "Obrelix Studio");
    EXPECT_EQ(w->WindowMenuBar(), MenuBar1::Instance());
    // Size, minimum and maximum all equal 694 by 487, so the content cannot be resized.
    EXPECT_EQ(w->Content()->size(), QSize(694, 487));
    EXPECT_EQ(w->Content()->minimumSize(), QSize(694, 487));
    EXPECT_EQ(w->Content()->maximumSize(), QSize(694, 487));  // not resizeable
    EXPECT_FALSE(w->Changed());

    // The opening's conversion of the empty fields has already started it.
    EXPECT_EQ(w->TimerInfoLine()->Mode(), framework::Timer::ModeMultiple);
    // The period is 3000 ms.
    EXPECT_EQ(w->TimerInfoLine()->Period(), 3000);
    EXPECT_TRUE(w->TimerInfoLine()->Enabled());

    // Pictures, also on the hidden share icons.
    EXPECT_EQ(w->cvInfoLine()->Backdrop(), Images::InfoLine25());
    EXPECT_EQ(w->CanvasClip1()->Backdrop(), Images::clipboard24());
    EXPECT_EQ(w->CanvasClip2()->Backdrop(), Images::clipboard24());
    for (framework::Canvas* share : {w->cvShare(), w->cvShare1(), w->cvShare2()})
        EXPECT_EQ(share->Backdrop(), Images::ShareIcon24());
    EXPECT_EQ(w->CanvasSpenden()->Backdrop(), Images::Spenden25());
    // The donate picture must be a real image, not a null pointer.
    EXPECT_TRUE(Images::Spenden25());

    // Fonts: Arial only on StaticText4, the preview alone underlined.
    EXPECT_EQ(w->StaticText4()->font().family(), "Arial");
    EXPECT_EQ(w->StaticText4()->font().pointSizeF(), 11);
    EXPECT_NE(w->StaticText3()->font().family(), "Arial");
    EXPECT_EQ(w->StaticText3()->font().pointSizeF(), 11);
    EXPECT_EQ(w->InfoLine()->font().pointSizeF(), 10);
    EXPECT_EQ(w->gbParameter()->font().pointSizeF(), 10);
    EXPECT_EQ(w->tfEmail()->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_TRUE(w->LabelPreview()->font().underline());
    EXPECT_FALSE(w->StaticText1()->font().underline());
    // This is the same colour as the light appearance's resting preview colour.
    EXPECT_EQ(w->LabelPreview()->palette().color(QPalette::WindowText), QColor(0x04, 0x32, 0xFF));

    // Labels never render markup.
    EXPECT_EQ(w->InfoLine()->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->LabelPreview()->textFormat(), Qt::PlainText);
    // A very large maximum length, so long addresses are not cut off.
    EXPECT_GT(w->tfEmail()->maxLength(), 1000000);
    EXPECT_TRUE(w->TextAreaBody()->HideSelection());
}

TEST_F(Window1Test, TabVisitsTheFocusableControlsInOrderPassingDisabledOnes) {
    auto next = [](QWidget* from) {
        QWidget* n = from->nextInFocusChain();
        // Steps like Tab: skips widgets that lack TabFocus, are disabled, or are hidden within
        // their window, and stops if it comes back to the start.
        while (n != from && !((n->focusPolicy() & Qt::TabFocus) && n->isEnabled() && n->isVisibleTo(n->window())))
            n = n->nextInFocusChain();
        return n;
    };
    // The last entry wraps around to tfEmail, closing the cycle.
    const QList<QWidget*> expected = {w->tfEmail(), w->tfLinkText(), w->tfLinkTextHelp(), w->EmailConverted(),
                                w->EmailConvertedWithout(), w->CheckBoxSubject(), w->CheckBoxBody(), w->tfEmail()};
    QWidget* at = w->tfEmail();
    for (int i = 1; i < expected.size(); ++i) {
        at = next(at);
        EXPECT_EQ(at, expected[i]) << "stop " << i;
    }
    // The window may not be active on the test platform, so the window's own focus widget is used
    // when the application reports none.
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget() : w->focusWidget(), w->tfEmail());

    // Once enabled, each field follows its checkbox, and TextAreaBody leads back to tfEmail.
    w->tfSubject()->setEnabled(true);
    w->TextAreaBody()->setEnabled(true);
    EXPECT_EQ(next(w->CheckBoxSubject()), w->tfSubject());
    EXPECT_EQ(next(w->CheckBoxBody()), w->TextAreaBody());
    EXPECT_EQ(next(w->TextAreaBody()), w->tfEmail());
}

// A light desktop (the test platform's own) and a dark one like qt6ct's "darker" scheme.
QPalette lightPalette() { return QApplication::style()->standardPalette(); }

QPalette darkPalette() {
    // The two-colour constructor derives the other roles; Base, Text and WindowText are then set
    // for the active and inactive groups, and Base and Text for the disabled group.
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));  // button, window
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
        dark.setColor(group, QPalette::Text, QColor(0xFF, 0xFF, 0xFF));
        dark.setColor(group, QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
    }
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return dark;
}

// WCAG 2 contrast ratio of two opaque colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        // Converts an sRGB channel from 0 to 1 into linear light before weighting; for example,
        // black against white gives (1 + 0.05) / (0 + 0.05) = 21.
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the eye gets from a box of the screen that holds a text: the commonest colour is what lies
// behind the text, and the pixel that stands out most from it is the text's own colour (the
// softened edges of the glyphs only stand out less).
struct Seen {
    QColor background, text;
};

Seen seenIn(const QImage& shot, const QRect& box) {
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ++counts[shot.pixel(x, y) | 0xFF000000];
    Seen seen;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), seen.background = QColor(it.key());
    // Starting from the background means a single-colour box yields a contrast of 1 and fails the
    // check.
    seen.text = seen.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrast(QColor(it.key()), seen.background) > contrast(seen.text, seen.background))
            seen.text = QColor(it.key());
    return seen;
}

// A main window opened anew in that desktop palette.
void openIn(Window1*& w, const QPalette& desktop) {
    // The palette is installed before the new window is built, so the window picks it up when it
    // opens.
    QApplication::setPalette(desktop);
    w->close();
    w = Window1::Instance();
}

TEST_F(Window1Test, EveryTextReadsWellInALightAndADarkDesktop) {
    // Opened in each appearance, then switched while open (as the application forwards a switch),
    // so no colour of the earlier appearance may linger.
    const struct {
        bool dark, switched;
    } steps[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto [dark, switched] : steps) {
        SCOPED_TRACE(std::string(dark ? "dark desktop" : "light desktop") + (switched ? ", switched while open" : ""));
        if (switched) {
            // The open window gets the new palette plus UpdateItems, the same steps a live
            // appearance switch would take.
            QApplication::setPalette(dark ? darkPalette() : lightPalette());
            w->UpdateItems();
            QCoreApplication::processEvents();  // the new palette reaches the open window's widgets
        } else {
            openIn(w, dark ? darkPalette() : lightPalette());
        }
        // Every field gets text and both options are on, so each measured box holds something to
        // read.
        w->tfEmail()->setText("ann@example.com");
        w->tfLinkText()->setText("Mail me");
        w->CheckBoxSubject()->setChecked(true);
        w->CheckBoxBody()->setChecked(true);
        w->tfSubject()->setText("Hello");
        w->TextAreaBody()->SetText("Body text");
        w->InfoLine()->setText("Status text");
        // The status line may be hidden after these edits, so it is filled and shown by hand.
        w->InfoLine()->setVisible(true);
        // grab renders the window into an image without it needing to be on screen.
        const QImage shot = w->grab().toImage();

        // Each text's box in the window: a field's inner part, without its frame.
        auto boxOf = [this](QWidget* control, const QMargins& inset = {}) {
            // Maps to the window, not Content(), because the screenshot is of the whole window.
            return QRect(control->mapTo(w, QPoint(0, 0)), control->size()) - inset;
        };
        // A 4-pixel inset cuts off the field frame so its border is not taken for text.
        const QMargins fieldInset(4, 4, 4, 4);
        const QFontMetrics donate(w->CanvasSpenden()->font());
        const int captionWidth = donate.horizontalAdvance("Donate");
        // The caption is centred in the 85-pixel-wide button with its baseline at y 15; for
        // example, a width of 45 starts at x 20.
        const QRect caption((85 - captionWidth) / 2, 15 - donate.ascent(), captionWidth,
                            donate.ascent() + donate.descent());
        const struct {
            const char* what;
            QRect box;
        } texts[] = {
            {"StaticText1", boxOf(w->StaticText1())},
            {"StaticText2", boxOf(w->StaticText2())},
            {"StaticTextHelpTag", boxOf(w->StaticTextHelpTag())},
            {"StaticText3", boxOf(w->StaticText3())},
            {"StaticText4", boxOf(w->StaticText4())},
            {"InfoLine", boxOf(w->InfoLine())},
            {"LabelPreview", boxOf(w->LabelPreview())},
            {"tfEmail", boxOf(w->tfEmail(), fieldInset)},
            {"tfLinkText", boxOf(w->tfLinkText(), fieldInset)},
            {"tfSubject", boxOf(w->tfSubject(), fieldInset)},
            {"EmailConverted", boxOf(w->EmailConverted(), fieldInset)},
            {"TextAreaBody", boxOf(w->TextAreaBody(), fieldInset)},
            {"CanvasSpenden", caption.translated(w->CanvasSpenden()->mapTo(w, QPoint(0, 0)))},
        };
        for (const auto& t : texts) {
            const Seen seen = seenIn(shot, t.box);
            // A text passes when its colour reaches at least 4.5 times the background contrast.
            EXPECT_GE(contrast(seen.text, seen.background), 4.5)
                << t.what << ": " << seen.text.name().toStdString() << " on " << seen.background.name().toStdString();
        }
    }
}

TEST_F(Window1Test, DisabledFieldsShowThePalettesDisabledColours) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark desktop" : "light desktop");
        const QPalette desktop = dark ? darkPalette() : lightPalette();
        openIn(w, desktop);
        // Makes sure the subject option is off, so tfSubject is disabled when its colours are
        // read.
        w->CheckBoxSubject()->setChecked(false);
        ASSERT_FALSE(w->tfSubject()->isEnabled());
        // The disabled field takes its colours from the desktop palette's disabled group.
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
            EXPECT_EQ(w->tfSubject()->palette().color(QPalette::Disabled, role),
                      desktop.color(QPalette::Disabled, role));
        // Enabled, it shows the colours of an input again.
        w->CheckBoxSubject()->setChecked(true);
        // When enabled, a light desktop gets black on white, while a dark one gets the palette's
        // own active colours.
        EXPECT_EQ(w->tfSubject()->palette().color(QPalette::Text),
                  dark ? desktop.color(QPalette::Active, QPalette::Text) : QColor(Qt::black));
        EXPECT_EQ(w->tfSubject()->palette().color(QPalette::Base),
                  dark ? desktop.color(QPalette::Active, QPalette::Base) : QColor(Qt::white));
        w->CheckBoxSubject()->setChecked(false);
    }
}

// Records every action that enters a menu bar or a menu while it is installed.
class ActionsAdded : public QObject {
public:
    // Filtering at the application level sees an ActionAdded for every menu bar and menu,
    // including those created while it is installed.
    ActionsAdded() { qApp->installEventFilter(this); }
    ~ActionsAdded() override { qApp->removeEventFilter(this); }

    // The names of those that entered the bar or one of the menus it opens (Qt also keeps an
    // overflow menu of its own for a narrow bar).
    QStringList NamesIn(const QMenuBar* bar) const {
        QSet<const QObject*> holders{bar};
        QList<const QWidget*> open{bar};
        while (!open.isEmpty())
            for (const QAction* action : open.takeLast()->actions())
                if (action->menu() && !holders.contains(action->menu()))
                    holders.insert(action->menu()), open << action->menu();
        QStringList names;
        for (const auto& [holder, name] : added_)
            if (holders.contains(holder)) names << name;
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ActionAdded && (qobject_cast<QMenuBar*>(watched) || qobject_cast<QMenu*>(watched)))
            added_.append({watched, static_cast<QActionEvent*>(event)->action()->objectName()});
        return false;
    }

private:
    // Each entry pairs the menu or bar that received the action with the action's object name.
    QList<QPair<const QObject*, QString>> added_;
};

QStringList itemNames(const framework::MenuItem* menu) {
    QStringList names;
    // Lists the names depth first: each item comes before the items beneath it.
    for (int i = 0; i < menu->Count(); ++i) names << menu->Item(i)->Name() << itemNames(menu->Item(i));
    return names;
}

QAction* shownAction(const QWidget* window, const QString& name) {
    // Returns the first action with that name in any QMenu under the window, or nullptr if there
    // is none.
    for (const QMenu* menu : window->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->objectName() == name) return action;
    return nullptr;
}

TEST_F(Window1Test, OpeningBuildsTheMenuBarOnceAndLaterChangesShowInPlace) {
    for (int opening = 0; opening < 2; ++opening) {
        w->close();
        // Installed before Instance(), so it records every action added while the menu bar is
        // built.
        ActionsAdded added;
        w = Window1::Instance();
        QCoreApplication::processEvents();  // a build left for the next turn would show here
        const QStringList names = added.NamesIn(w->menuBar());
        QStringList once = names;
        // removeDuplicates returns how many entries it dropped, so 0 means each action was added
        // only once.
        EXPECT_EQ(once.removeDuplicates(), 0) << names.join(' ').toStdString();
        // Every item in the window's menu tree must have entered the shown menus.
        for (const QString& name : itemNames(w->WindowMenuBar())) EXPECT_TRUE(once.contains(name)) << name.toStdString();

        // The icon the opening gave an item is shown, and a later change shows at once.
        QAction* update = shownAction(w, "MnuCheckForUpdate");
        ASSERT_NE(update, nullptr);
        EXPECT_FALSE(shownAction(w, "MnuShareTwitter")->icon().isNull());
        const QString text = w->MnuCheckForUpdate()->Text();
        // The enabled state and text are changed and then restored, and the shown QAction follows
        // each change without a rebuild.
        w->MnuCheckForUpdate()->SetEnabled(false);
        w->MnuCheckForUpdate()->SetText("Later");
        EXPECT_FALSE(update->isEnabled());
        EXPECT_EQ(update->text(), "Later");
        w->MnuCheckForUpdate()->SetEnabled(true);
        w->MnuCheckForUpdate()->SetText(text);
        QCoreApplication::processEvents();
        // No further actions were added, so the changes updated the existing actions in place.
        EXPECT_EQ(added.NamesIn(w->menuBar()), names);
    }
}

TEST_F(Window1Test, OneMainWindowUntilItCloses) {
    EXPECT_EQ(Window1::Instance(), w);
    EXPECT_EQ(Window1::Find(), w);
    // An accessor returns the same widget on every call.
    EXPECT_EQ(w->tfEmail(), w->tfEmail());
    EXPECT_EQ(w->ScalingFactor(), 1.0f);
    ASSERT_NE(w->QuenbyMenu(), nullptr);
    // The share item sits under MnuShareThis in the menu tree.
    EXPECT_EQ(w->MnuShareTwitter()->ParentItem(), w->MnuShareThis());

    w->close();
    // Closing removes the instance, and the next Instance() builds and registers a new one.
    EXPECT_EQ(Window1::Find(), nullptr);
    Window1* again = Window1::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(Window1::Find(), again);
    // w is reassigned to the window that is now open.
    w = again;
}

}  // namespace
