/*
 * Defines each of the update checker's texts as a function that asks the localization layer for
 * it. Each call passes the text's key, the English text written here and the requested language.
 */
#include "updater/UpdateLanguage.h"

#include "framework/Localization.h"

namespace UpdateLanguage {

// The key is "UpdateLanguage." plus the stringized function name, so renaming a function changes
// the key its translations are stored under. The English text and the language, empty by default,
// go to GetLocalizedString unchanged.
#define OBRX_TEXT(name, english)                                                                    \
    QString name(const QString& language) {                                                         \
        return framework::GetLocalizedString(QStringLiteral("UpdateLanguage." #name), english, language); \
    }

// The texts are the program's own, as written (typos included).
OBRX_TEXT(langVinfoNewVersionsInfo, QStringLiteral("Information about the new release:"))
OBRX_TEXT(langVinfoCurrent, QStringLiteral("Your version:"))
OBRX_TEXT(langVinfoDownload, QStringLiteral("Download new release"))
OBRX_TEXT(langVinfoNewVersion, QStringLiteral("Current release:"))
OBRX_TEXT(langVinfoProductInfoHelpTag, QStringLiteral("Show release notes"))
OBRX_TEXT(langVinfoProductInfo, QStringLiteral("Information about the app"))
OBRX_TEXT(langCheckForUpdate, QStringLiteral("Check for update"))
OBRX_TEXT(langCloseButton, QStringLiteral("Close"))
OBRX_TEXT(langVersionsCheck1, QStringLiteral(" Not enough paretemers for function CheckVersion()"))
OBRX_TEXT(langError, QStringLiteral("Error:"))
OBRX_TEXT(langVersionsCheck0, QStringLiteral("You have the current release"))
OBRX_TEXT(langVersionsCheck2, QStringLiteral(" CheckVersion(): incorrect ULR or server not available"))
OBRX_TEXT(langVersionsCheck3, QStringLiteral(" CheckUpdate(): incorrect XML format in vq.plist or file not available"))
OBRX_TEXT(langVersionsCheck4,
          QStringLiteral(" CheckUpdate(): syntax error in obrx.plist. File cannot read or versions information not available"))
OBRX_TEXT(langVersionsCheck5, QStringLiteral("Your app needs to be updated"))
OBRX_TEXT(langReleased, QStringLiteral("Released on:"))
OBRX_TEXT(langUpaterLANG, QStringLiteral("en"))

#undef OBRX_TEXT

}  // namespace UpdateLanguage
