/*
 * Checks the menu bar MenuBar1 builds: its four menus and, in order, each item's name, caption,
 * command key, visibility and enabled state. It also checks the roles of the About and Quit items
 * and the icons on the social items. expectMenu pairs a menu's children with a list of entries by
 * position.
 */
#include <gtest/gtest.h>

#include "app/gui/Images.h"
#include "app/gui/MenuBar1.h"

namespace {

// One expected menu item, matched to the menu's child at the same index.
struct Entry {
    const char* name;
    const char* caption;
    const char* key;  // nullptr: no command key set at all
};

void expectMenu(const framework::MenuItem* menu, const std::vector<Entry>& entries) {
    ASSERT_NE(menu, nullptr);
    // A count mismatch stops the helper, since entries could not be paired by index.
    ASSERT_EQ(menu->Count(), static_cast<int>(entries.size())) << menu->Name().toStdString();
    for (int i = 0; i < menu->Count(); ++i) {
        const framework::MenuItem* item = menu->Item(i);
        const Entry& e = entries[i];
        EXPECT_EQ(item->Name(), e.name);
        EXPECT_EQ(item->Text(), QString::fromUtf8(e.caption)) << e.name;
        // QString treats a null and an empty key as equal here, so only an entry with nullptr
        // insists on a null key.
        if (e.key)
            EXPECT_EQ(item->CommandKey(), e.key) << e.name;
        else
            EXPECT_TRUE(item->CommandKey().isNull()) << e.name;
        EXPECT_TRUE(item->Visible()) << e.name;
        EXPECT_TRUE(item->AutoEnable()) << e.name;
        EXPECT_TRUE(item->Enabled()) << e.name;
    }
}

TEST(MenuBar1Test, OneInstance) { EXPECT_EQ(MenuBar1::Instance(), MenuBar1::Instance()); }

TEST(MenuBar1Test, MenusItemsCaptionsAndShortcutsInOrder) {
    MenuBar1 bar;  // a fresh one: the shared instance may have lost items to a main window
    // The top level: application, edit, window and help menus, in that order.
    expectMenu(&bar, {{"nmMnuApplication", "Application", ""},
                      {"EditMenu", "&Edit", ""},
                      {"MnuWindowMenu", "Window", ""},
                      {"QuenbyMenu", "Help", ""}});
    expectMenu(bar.Child("nmMnuApplication"), {{"nmMnuAbout", "About", "Ctrl+Shift+i"},
                                               {"nmMnuSpenden", "Donate", ""},
                                               {"mnMnuQuit", "Quit", "Ctrl+Shift+q"}});
    // Separators are items with the caption -, counted like any other item.
    expectMenu(bar.Child("EditMenu"), {{"EditUndo", "&Undo", "Ctrl+Z"},
                                       {"UntitledMenu1", "-", nullptr},
                                       {"EditCut", "&Cut", "Ctrl+X"},
                                       {"EditCopy", "&Copy", "Ctrl+C"},
                                       {"EditPaste", "&Paste", "Ctrl+V"},
                                       {"EditClear", "&Delete", ""},
                                       {"UntitledMenu0", "-", nullptr},
                                       {"EditSelectAll", "&Select all", "Ctrl+A"}});
    expectMenu(bar.Child("MnuWindowMenu"), {{"MnuWindowTitel", "Obrelix Studio", "Ctrl+1"}});
    expectMenu(bar.Child("QuenbyMenu"), {{"MnuAbout", "About", "Ctrl+i"},
                                         {"MnuOpenHarlundHomepage", "Open @Quenby homepage", ""},
                                         {"MnuPrivacyPolicy", "Privacy Policy", ""},
                                         {"MnuProductPage", "Product information", ""},
                                         {"MnuCheckForUpdate", "Check for update", ""},
                                         {"MnuRateOnAppStore", "Rate on AppStore", ""},
                                         {"MnuMoreApps", "More apps from AppStore", ""},
                                         {"MnuShareThis", "Sharing…", nullptr},
                                         {"UntitledSeparator", "-", nullptr},
                                         {"MnuRequestFeature", "Feature Request", ""},
                                         {"QuenbylangGetSupport", "Report Problem", ""},
                                         {"MnuQuit", "Quit", "Ctrl+q"}});
    expectMenu(bar.Lookup("MnuShareThis"), {{"MnuShareTwitter", "Share «Obrelix» on Twitter", ""},
                                            {"MnuShareFacebook", "Share «Obrelix Studio» on Facebook", ""},
                                            {"UntitledSeparator0", "-", nullptr},
                                            {"MnuFollowOnTwitter", "Follow @Quenby on Twitter", ""},
                                            {"MnuLikeOnFacebook", "Like @Quenby on Facebook", ""}});

    // Only the help menu's About and Quit items carry the special roles; the application menu's
    // Quit item stays Normal.
    EXPECT_EQ(bar.Lookup("MnuAbout")->ItemRole(), framework::MenuItem::Role::About);
    EXPECT_EQ(bar.Lookup("MnuQuit")->ItemRole(), framework::MenuItem::Role::Quit);
    EXPECT_EQ(bar.Lookup("mnMnuQuit")->ItemRole(), framework::MenuItem::Role::Normal);
    // No item of the bar carries this name.
    EXPECT_EQ(bar.Lookup("langWindowlangTitel"), nullptr);
}

TEST(MenuBar1Test, TheSocialItemsCarryTheWhiteIcons) {
    MenuBar1 bar;
    // Icons are compared by pointer, so each item must hold the very picture its accessor keeps.
    EXPECT_EQ(bar.Lookup("MnuShareTwitter")->Icon(), Images::Twitter_weiss16());
    EXPECT_EQ(bar.Lookup("MnuFollowOnTwitter")->Icon(), Images::Twitter_weiss16());
    EXPECT_EQ(bar.Lookup("MnuShareFacebook")->Icon(), Images::Facebook_weiss16());
    EXPECT_EQ(bar.Lookup("MnuLikeOnFacebook")->Icon(), Images::Facebook_weiss16());
    // Guards against both sides being null, which would let the equality checks above pass without
    // any icon.
    EXPECT_TRUE(bar.Lookup("MnuLikeOnFacebook")->Icon());
    // Items outside the social group carry no icon.
    EXPECT_FALSE(bar.Lookup("MnuProductPage")->Icon());
}

}  // namespace
