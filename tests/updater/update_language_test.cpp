/*
 * Checks every UpdateLanguage text function against the exact English string it returns. Each
 * function is called with no language, "de" and "fr". The error texts keep their leading space,
 * which the update window relies on when it puts them after the "Error:" text.
 */
#include <gtest/gtest.h>

#include "support/QtPrint.h"
#include "updater/UpdateLanguage.h"

using namespace UpdateLanguage;

namespace {

// The texts are the program's own, typos included; any language code gives the English one.
TEST(UpdateLanguage, TextsAsWritten) {
    struct Case {
        // Each entry pairs a text function, which takes a language code, with the UTF-8 English it
        // must return.
        QString (*text)(const QString&);
        const char* english;
    };
    const Case cases[] = {
        {langVinfoNewVersionsInfo, "Information about the new release:"},
        {langVinfoCurrent, "Your version:"},
        {langVinfoDownload, "Download new release"},
        {langVinfoNewVersion, "Current release:"},
        {langVinfoProductInfoHelpTag, "Show release notes"},
        {langVinfoProductInfo, "Information about the app"},
        {langCheckForUpdate, "Check for update"},
        {langCloseButton, "Close"},
        {langVersionsCheck1, " Not enough paretemers for function CheckVersion()"},
        {langError, "Error:"},
        {langVersionsCheck0, "You have the current release"},
        {langVersionsCheck2, " CheckVersion(): incorrect ULR or server not available"},
        {langVersionsCheck3, " CheckUpdate(): incorrect XML format in vq.plist or file not available"},
        {langVersionsCheck4,
         " CheckUpdate(): syntax error in obrx.plist. File cannot read or versions information not available"},
        {langVersionsCheck5, "Your app needs to be updated"},
        {langReleased, "Released on:"},
        {langUpaterLANG, "en"},
    };
    // There are 17 functions times three codes, which gives 51 comparisons, each labelled with the
    // text and the code.
    for (const Case& c : cases)
        for (const QString& language : {QString(), QStringLiteral("de"), QStringLiteral("fr")})
            EXPECT_EQ(c.text(language), QString::fromUtf8(c.english)) << c.english << " / " << language.toStdString();
}

}  // namespace
