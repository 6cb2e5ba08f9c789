/*
 * Checks the fixed interface texts of ModuleLanguage and UpdateLanguage. Every text function takes
 * a language code, and the table compares each one against its expected string twice: with an
 * empty code and with a German one. Both calls give the same text because no translations exist.
 * Address and link texts are compared with the Config constants instead of literals, so the
 * expected value follows the configuration.
 */
#include "app/Config.h"
#include "app/ModuleLanguage.h"
#include "updater/UpdateLanguage.h"

#include <gtest/gtest.h>

using namespace ModuleLanguage;

namespace {

// One table row: the function's name for the failure trace, the text function itself, and the
// exact string it must return.
struct TextCase {
    const char* name;
    QString (*text)(const QString&);
    QString expected;
};

}  // namespace

// The texts whose exact form is easy to lose: mnemonics, quotes, non-ASCII punctuation,
// one-word "AppStore", and the addresses that must come from the configuration.
TEST(ModuleLanguage, TextsKeepTheirExactForm) {
    const TextCase cases[] = {
        {"langMnuSelectAll", langMnuSelectAll, QStringLiteral("&Select all")},
        {"langMnuEdit", langMnuEdit, QStringLiteral("&Edit")},
        {"langKonvertierteAdresseMit", langKonvertierteAdresseMit,
         QStringLiteral("Converted address with \"mailto:\"")},
        {"langKonvertierteAdresseOhne", langKonvertierteAdresseOhne,
         QStringLiteral("Converted address without \"mailto:\"")},
        {"langSharing", langSharing, QString::fromUtf8("Sharing\xE2\x80\xA6")},
        {"langShareThis", langShareThis, QStringLiteral("Share a link to this app on...")},
        {"langShareOnTwitter", langShareOnTwitter, QString::fromUtf8("Share \xC2\xABObrelix\xC2\xBB on Twitter")},
        {"langShareOnFacebook", langShareOnFacebook,
         QString::fromUtf8("Share \xC2\xABObrelix Studio\xC2\xBB on Facebook")},
        {"langRateOnAppStore", langRateOnAppStore, QStringLiteral("Rate on AppStore")},
        {"langMnuMoreApps", langMnuMoreApps, QStringLiteral("More apps from AppStore")},
        {"langKeineEmailAdresse", langKeineEmailAdresse, QStringLiteral("No e-mail address entered")},
        {"langFalscheEmailAdresse", langFalscheEmailAdresse, QStringLiteral("The e-mail address is not correct")},
        {"langKeinLinkText", langKeinLinkText, QStringLiteral("No link text entered")},
        {"langMailTo", langMailTo, QStringLiteral("Send mail to ") + QLatin1String(Config::ContactEmail)},
        {"langPendrakeEmail", langPendrakeEmail, QLatin1String(Config::ContactEmail)},
        {"langPendrakeURL", langPendrakeURL, QLatin1String(Config::HomePageURL)},
        {"langPendrakeURLSecure", langPendrakeURLSecure, QLatin1String(Config::HomePageURLSecure)},
        {"langDonateURL", langDonateURL, QLatin1String(Config::DonateURL)},
        {"langiTunesLink", langiTunesLink, QLatin1String(Config::AppStoreURL)},
        {"langAppURLShort", langAppURLShort, QLatin1String(Config::AppURLShort)},
        {"langPrivacyPolicyURL", langPrivacyPolicyURL, QLatin1String(Config::PrivacyPolicyURL)},
        {"langProductPageURL", langProductPageURL, QLatin1String(Config::ProductPageURL)},
    };
    for (const auto& c : cases) {
        // Tags any failure with the function's name, since both checks below share the same row.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text(QString()), c.expected);
        // No translations are carried: any language answers the English text.
        EXPECT_EQ(c.text(QStringLiteral("de")), c.expected);
    }
}

TEST(ModuleLanguage, BothTitlesAreTheProductTitle) {
    EXPECT_EQ(langTitel(), QStringLiteral("Obrelix Studio"));
    // The two title functions are compared with each other as well, so neither can drift from the
    // product title on its own.
    EXPECT_EQ(langAppTitle(), langTitel());
}

TEST(ModuleLanguage, HomePageFormsDifferOnlyInScheme) {
    EXPECT_TRUE(langPendrakeURL().startsWith(QLatin1String("http://")));
    EXPECT_TRUE(langPendrakeURLSecure().startsWith(QLatin1String("https://")));
    EXPECT_EQ(langPendrakeURL().mid(7), langPendrakeURLSecure().mid(8));
}

TEST(UpdateLanguage, CheckForUpdate) {
    EXPECT_EQ(UpdateLanguage::langCheckForUpdate(), QStringLiteral("Check for update"));
    // The update texts follow the same rule: another language code still gives the English text.
    EXPECT_EQ(UpdateLanguage::langCheckForUpdate(QStringLiteral("fr")), QStringLiteral("Check for update"));
}
