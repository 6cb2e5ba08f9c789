/*
 * Gives each user-visible text of the program as a function that asks the framework's localization
 * store for a string and falls back to an English default. One private helper, Lookup, puts
 * "ModuleLanguage." before the function's name to form the key. One macro stamps out every text
 * function, so key, default and language argument all travel the same path. Some defaults are
 * literal English; others are addresses or the contact mail from Config, so those pass through the
 * lookup too and a translation can replace them.
 */
#include "app/ModuleLanguage.h"

#include "app/Config.h"
#include "framework/Localization.h"

namespace ModuleLanguage {

namespace {

// Lookup joins the fixed prefix and the stringized name into the key, then passes key, default and
// language to GetLocalizedString unchanged and returns whatever it gives. Example: the name
// "langBeenden" gives the key "ModuleLanguage.langBeenden" with "Quit" as the default.
QString Lookup(const char* name, const QString& defaultText, const QString& language) {
    // QLatin1String fits here because the prefix and the names are plain ASCII identifiers; the
    // key is built anew on every call, since nothing here caches it.
    return framework::GetLocalizedString(QLatin1String("ModuleLanguage.") + QLatin1String(name), defaultText,
                                         language);
}

}  // namespace

// The key is built from the function's own name, so it cannot drift from it.
#define OBRX_TEXT(name, text) \
    QString name(const QString& language) { return Lookup(#name, text, language); }

// Each line expands to a full definition, for instance QString langBeenden(const QString&
// language) { return Lookup("langBeenden", QStringLiteral("Quit"), language); }. The text argument
// is evaluated on each call, so langMailTo joins its prefix with Config::ContactEmail every time,
// and entries built from Config constants read those as Latin-1.
OBRX_TEXT(langOpenHarlundHomepage, QStringLiteral("Open @Quenby homepage"))
OBRX_TEXT(langAppInfoTextString,
          QStringLiteral("With this program e-mail addresses are encoded for HTML pages so that they can no "
                         "longer be read with spam scripts."))
OBRX_TEXT(langMailTo, QStringLiteral("Send mail to ") + QLatin1String(Config::ContactEmail))
OBRX_TEXT(langEmailAdresse, QStringLiteral("E-mail address"))
OBRX_TEXT(langLinkText, QStringLiteral("Link text"))
OBRX_TEXT(langKonvertierteAdresseMit, QStringLiteral("Converted address with \"mailto:\""))
OBRX_TEXT(langKonvertierteAdresseOhne, QStringLiteral("Converted address without \"mailto:\""))
OBRX_TEXT(langBeenden, QStringLiteral("Quit"))
OBRX_TEXT(langKeineEmailAdresse, QStringLiteral("No e-mail address entered"))
OBRX_TEXT(langFalscheEmailAdresse, QStringLiteral("The e-mail address is not correct"))
OBRX_TEXT(langKeinLinkText, QStringLiteral("No link text entered"))
OBRX_TEXT(langClipboard1, QStringLiteral("The text has been copied to the clipboard"))
OBRX_TEXT(langClipboard2, QStringLiteral("The text is in the clipboard"))
OBRX_TEXT(langAbout, QStringLiteral("About"))
OBRX_TEXT(langText, QStringLiteral("HTML Text"))
OBRX_TEXT(langProductPage, QStringLiteral("Product information"))
OBRX_TEXT(langMnuEdit, QStringLiteral("&Edit"))
OBRX_TEXT(langMnuUndo, QStringLiteral("&Undo"))
OBRX_TEXT(langMnuCut, QStringLiteral("&Cut"))
OBRX_TEXT(langMnuCopy, QStringLiteral("&Copy"))
OBRX_TEXT(langMnuPaste, QStringLiteral("&Paste"))
OBRX_TEXT(langMnuDelete, QStringLiteral("&Delete"))
OBRX_TEXT(langMnuSelectAll, QStringLiteral("&Select all"))
OBRX_TEXT(langWindow, QStringLiteral("Window"))
OBRX_TEXT(langTitel, QStringLiteral("Obrelix Studio"))
OBRX_TEXT(langPreview, QStringLiteral("HTML Preview"))
OBRX_TEXT(langCopy2Clipboard, QStringLiteral("Copy text to the clipboard"))
OBRX_TEXT(langMailSubject, QStringLiteral("Subject"))
OBRX_TEXT(langMailBody, QStringLiteral("Body"))
OBRX_TEXT(langLinkTextHelpTag, QStringLiteral("Link text title tag"))
OBRX_TEXT(langSpenden, QStringLiteral("Donate"))
OBRX_TEXT(langDonateURL, QLatin1String(Config::DonateURL))
OBRX_TEXT(langMnuReportProblem, QStringLiteral("Report Problem"))
OBRX_TEXT(langMnuRequestFeature, QStringLiteral("Feature Request"))
OBRX_TEXT(langAppTitle, QStringLiteral("Obrelix Studio"))
OBRX_TEXT(langRateOnAppStore, QStringLiteral("Rate on AppStore"))
OBRX_TEXT(langiTunesLink, QLatin1String(Config::AppStoreURL))
OBRX_TEXT(langShareThis, QStringLiteral("Share a link to this app on..."))
OBRX_TEXT(langHelp, QStringLiteral("Help"))
OBRX_TEXT(langAppURLShort, QLatin1String(Config::AppURLShort))
OBRX_TEXT(langSharing, QStringLiteral(u"Sharing\u2026"))
OBRX_TEXT(langShareOnTwitter, QStringLiteral(u"Share \u00ABObrelix\u00BB on Twitter"))
OBRX_TEXT(langShareOnFacebook, QStringLiteral(u"Share \u00ABObrelix Studio\u00BB on Facebook"))
OBRX_TEXT(langFollowOnTwitter, QStringLiteral("Follow @Quenby on Twitter"))
OBRX_TEXT(langLikeOnFacebook, QStringLiteral("Like @Quenby on Facebook"))
OBRX_TEXT(langVersion, QStringLiteral("Release"))
OBRX_TEXT(langPlatform, QStringLiteral("Platform"))
OBRX_TEXT(langMnuMoreApps, QStringLiteral("More apps from AppStore"))
OBRX_TEXT(langPrivacyPolicyURL, QLatin1String(Config::PrivacyPolicyURL))
OBRX_TEXT(langPrivacyPolicy, QStringLiteral("Privacy Policy"))
OBRX_TEXT(langPendrakeEmail, QLatin1String(Config::ContactEmail))
OBRX_TEXT(langPendrakeURL, QLatin1String(Config::HomePageURL))
OBRX_TEXT(langAppInfoHT, QStringLiteral("Click for more information"))
OBRX_TEXT(langClickToClose, QStringLiteral("Click to close view"))
OBRX_TEXT(langParameter, QStringLiteral("Parameter"))
OBRX_TEXT(langShareText, QStringLiteral("Share text"))
OBRX_TEXT(langProductPageURL, QLatin1String(Config::ProductPageURL))
OBRX_TEXT(langPendrakeURLSecure, QLatin1String(Config::HomePageURLSecure))
OBRX_TEXT(langApplication, QStringLiteral("Application"))

#undef OBRX_TEXT

}  // namespace ModuleLanguage
