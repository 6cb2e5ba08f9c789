/*
 * Checks how Module1 moves its seven settings between its static variables and a SmartPreferences
 * store. Each test points XDG_CONFIG_HOME at a fresh temporary folder and clears the statics, so a
 * store's file lands where the test can inspect it and nothing from an earlier test leaks in.
 * PrefsRead is driven from a table of stored keys, and SavePrefsWindows is checked for writing
 * every key and for touching the file only when a value differs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/Module1.h"
#include "prefs/SmartPreferences.h"

namespace {

using framework::Variant;

class Module1SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
        // The statics are process-wide, so they are reset here; a value left by an earlier test
        // could otherwise make a check pass by accident.
        Module1::EmailAddress = Module1::LinkText = Module1::LinkTextHelp = Module1::Subject = Module1::BodyString = {};
        Module1::SubjectOn = Module1::BodyOn = false;
    }
    QTemporaryDir home_;
};

TEST_F(Module1SettingsTest, ReadingNeedsTheAddressKeyAndKeepsWhatIsMissing) {
    struct Case {
        const char* name;
        QList<QPair<QString, Variant>> stored;
        QString email, linkText;
        bool bodyOn;
    };
    const Case cases[] = {
        {"nothing stored", {}, "", "kept", false},
        {"no address key", {{"LinkText", Variant("Mail")}, {"BodyOn", Variant(true)}}, "", "kept", false},
        {"empty address counts", {{"EmailAddress", Variant("")}, {"LinkText", Variant("Mail")}}, "", "Mail", false},
        {"all present",
         {{"EmailAddress", Variant("a@b.example")}, {"LinkText", Variant("Mail")}, {"BodyOn", Variant(true)}},
         "a@b.example",
         "Mail",
         true},
    };
    for (const Case& c : cases) {
        SmartPreferences prefs(QString::fromUtf8(c.name), false);  // a folder of its own
        for (const auto& [key, value] : c.stored) prefs.Value(key, value);
        Module1::EmailAddress.clear();
        // A sentinel value: the "no address key" row expects "kept", showing that without
        // EmailAddress nothing else is read, while the empty-address row shows an empty address
        // still counts as present.
        Module1::LinkText = "kept";
        Module1::BodyOn = false;
        Module1::PrefsRead(prefs);
        EXPECT_EQ(Module1::EmailAddress, c.email) << c.name;
        EXPECT_EQ(Module1::LinkText, c.linkText) << c.name;
        EXPECT_EQ(Module1::BodyOn, c.bodyOn) << c.name;
        EXPECT_FALSE(prefs.HasKey("Subject")) << c.name << ": a default is never written back";
    }
}

TEST_F(Module1SettingsTest, WritingStoresAllSevenAndRewritesOnlyOnChange) {
    SmartPreferences prefs("Obrelix", false);
    Module1::EmailAddress = "a@b.example";
    Module1::BodyOn = true;
    Module1::SavePrefsWindows(prefs);
    EXPECT_FALSE(prefs.IsDirty());
    for (const char* key : {"EmailAddress", "LinkText", "LinkTextHelp", "Subject", "BodyString", "SubjectOn", "BodyOn"})
        EXPECT_TRUE(prefs.HasKey(key)) << key;
    // Read back with no default: BodyOn comes back true, and the untouched Subject is stored as an
    // empty string rather than left out.
    EXPECT_EQ(prefs.Value("BodyOn", Variant(), false), Variant(true));
    EXPECT_EQ(prefs.Value("Subject", Variant(), false), Variant(QString()));

    const QString path = home_.path() + "/Obrelix/Preferences.plist";
    // Deleting the file makes the next saves observable: the file reappears only if it is written
    // again.
    ASSERT_TRUE(QFile::remove(path));
    Module1::SavePrefsWindows(prefs);  // nothing differs: no file is written
    EXPECT_FALSE(QFile::exists(path));
    Module1::SubjectOn = true;
    Module1::SavePrefsWindows(prefs);
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
