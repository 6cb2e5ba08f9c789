/*
 * Builds the menu bar once. The constructor calls four builders in order; each adds a top menu,
 * then fills it by finding that menu again by name with Child. Every entry comes from Make, which
 * applies the same settings and sets a command key only when the key is not null. Captions come
 * from ModuleLanguage, so they are fixed at the texts returned when Instance first runs.
 */
#include "app/gui/MenuBar1.h"

#include <memory>

#include "app/ModuleLanguage.h"
#include "app/gui/Images.h"
#include "app/gui/UpdateWindow.h"

using framework::MenuItem;
using namespace ModuleLanguage;

namespace {
// Entries with this text are the separators; they are given kKeyUnset.
const QString kSeparator = QStringLiteral("-");
const QString kNoKey = QStringLiteral("");  // the item has no shortcut
const QString kKeyUnset;                    // separators and the submenu get no key at all
}  // namespace

MenuBar1* MenuBar1::Instance() {
    static std::unique_ptr<MenuBar1> instance;
    if (!instance) {
        // Kept only once the constructor has finished.
        auto built = std::make_unique<MenuBar1>();
        instance = std::move(built);
    }
    return instance.get();
}

// The order of these calls sets the order of the top menus: application, Edit, Window, Help.
MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

MenuItem* MenuBar1::Make(const QString& name, const QString& text, const QString& commandKey, MenuItem::Role role) {
    auto* item = new MenuItem(role);
    item->SetName(name);
    item->SetAutoEnable(true);
    item->SetText(text);
    item->SetVisible(true);
    // kNoKey is empty but not null, so it still reaches SetCommandKey; only kKeyUnset skips it.
    if (!commandKey.isNull()) item->SetCommandKey(commandKey);
    return item;
}

void MenuBar1::Untitled0() {
    // Child finds the menu by the name given to Make, so both strings must match exactly and the
    // menu must be added first.
    AddMenu(Make("nmMnuApplication", langApplication(), kNoKey));
    Child("nmMnuApplication")->AddMenu(Make("nmMnuAbout", langAbout(), "Ctrl+Shift+i"));
    Child("nmMnuApplication")->AddMenu(Make("nmMnuSpenden", langSpenden(), kNoKey));
    Child("nmMnuApplication")->AddMenu(Make("mnMnuQuit", langBeenden(), "Ctrl+Shift+q"));
}

void MenuBar1::Untitled1() {
    AddMenu(Make("EditMenu", langMnuEdit(), kNoKey));
    Child("EditMenu")->AddMenu(Make("EditUndo", langMnuUndo(), "Ctrl+Z"));
    Child("EditMenu")->AddMenu(Make("UntitledMenu1", kSeparator, kKeyUnset));
    Child("EditMenu")->AddMenu(Make("EditCut", langMnuCut(), "Ctrl+X"));
    Child("EditMenu")->AddMenu(Make("EditCopy", langMnuCopy(), "Ctrl+C"));
    Child("EditMenu")->AddMenu(Make("EditPaste", langMnuPaste(), "Ctrl+V"));
    Child("EditMenu")->AddMenu(Make("EditClear", langMnuDelete(), kNoKey));
    Child("EditMenu")->AddMenu(Make("UntitledMenu0", kSeparator, kKeyUnset));
    Child("EditMenu")->AddMenu(Make("EditSelectAll", langMnuSelectAll(), "Ctrl+A"));
}

void MenuBar1::Untitled2() {
    AddMenu(Make("MnuWindowMenu", langWindow(), kNoKey));
    Child("MnuWindowMenu")->AddMenu(Make("MnuWindowTitel", langTitel(), "Ctrl+1"));
}

void MenuBar1::Untitled3() {
    AddMenu(Make("QuenbyMenu", langHelp(), kNoKey));
    auto help = [this] { return Child("QuenbyMenu"); };
    // The share submenu is found through the Help menu by name, so MnuShareThis must be added
    // before the first share() call; both lambdas look the menus up afresh on each call instead of
    // holding pointers.
    auto share = [this] { return Child("QuenbyMenu")->Child("MnuShareThis"); };
    // The Help menu repeats About and Quit with plain Ctrl shortcuts and the About and Quit roles;
    // the application menu has Ctrl+Shift variants with the normal role.
    help()->AddMenu(Make("MnuAbout", langAbout(), "Ctrl+i", MenuItem::Role::About));
    help()->AddMenu(Make("MnuOpenHarlundHomepage", langOpenHarlundHomepage(), kNoKey));
    help()->AddMenu(Make("MnuPrivacyPolicy", langPrivacyPolicy(), kNoKey));
    help()->AddMenu(Make("MnuProductPage", langProductPage(), kNoKey));
    help()->AddMenu(Make("MnuCheckForUpdate", UpdateWindow::CheckForUpdateCaption(), kNoKey));
    help()->AddMenu(Make("MnuRateOnAppStore", langRateOnAppStore(), kNoKey));
    help()->AddMenu(Make("MnuMoreApps", langMnuMoreApps(), kNoKey));
    help()->AddMenu(Make("MnuShareThis", langSharing(), kKeyUnset));

    // One pointer is reused for the four icon entries; each icon is set before its item is added.
    MenuItem* item = Make("MnuShareTwitter", langShareOnTwitter(), kNoKey);
    item->SetIcon(Images::Twitter_weiss16());
    share()->AddMenu(item);
    item = Make("MnuShareFacebook", langShareOnFacebook(), kNoKey);
    item->SetIcon(Images::Facebook_weiss16());
    share()->AddMenu(item);
    share()->AddMenu(Make("UntitledSeparator0", kSeparator, kKeyUnset));
    item = Make("MnuFollowOnTwitter", langFollowOnTwitter(), kNoKey);
    item->SetIcon(Images::Twitter_weiss16());
    share()->AddMenu(item);
    item = Make("MnuLikeOnFacebook", langLikeOnFacebook(), kNoKey);
    item->SetIcon(Images::Facebook_weiss16());
    share()->AddMenu(item);

    help()->AddMenu(Make("UntitledSeparator", kSeparator, kKeyUnset));
    help()->AddMenu(Make("MnuRequestFeature", langMnuRequestFeature(), kNoKey));
    help()->AddMenu(Make("QuenbylangGetSupport", langMnuReportProblem(), kNoKey));
    help()->AddMenu(Make("MnuQuit", langBeenden(), "Ctrl+q", MenuItem::Role::Quit));
}
