/*
 * Declares one function per text, each taking an optional language code and returning a QString.
 * The bodies in ModuleLanguage.cpp are generated from the same names, so every declaration here
 * needs a matching entry there or linking fails. The function names are the lookup keys: renaming
 * a function changes its key, and a translation stored under the old key no longer matches.
 */
#pragma once
#include <QString>

// The user-visible texts of the program. Each is looked up under "ModuleLanguage." plus the
// function's name; the English text is the default. Callers pass an empty language code.
namespace ModuleLanguage {

QString langOpenHarlundHomepage(const QString& language = QString());
QString langAppInfoTextString(const QString& language = QString());
// The default is "Send mail to " followed by the contact address from Config.
QString langMailTo(const QString& language = QString());
QString langEmailAdresse(const QString& language = QString());
QString langLinkText(const QString& language = QString());
QString langKonvertierteAdresseMit(const QString& language = QString());
QString langKonvertierteAdresseOhne(const QString& language = QString());
QString langBeenden(const QString& language = QString());
QString langKeineEmailAdresse(const QString& language = QString());
QString langFalscheEmailAdresse(const QString& language = QString());
QString langKeinLinkText(const QString& language = QString());
// langClipboard1 reports the copy itself and langClipboard2 that the text is already there; each
// has its own key.
QString langClipboard1(const QString& language = QString());
QString langClipboard2(const QString& language = QString());
QString langAbout(const QString& language = QString());
QString langText(const QString& language = QString());
QString langProductPage(const QString& language = QString());
QString langMnuEdit(const QString& language = QString());
QString langMnuUndo(const QString& language = QString());
QString langMnuCut(const QString& language = QString());
QString langMnuCopy(const QString& language = QString());
QString langMnuPaste(const QString& language = QString());
QString langMnuDelete(const QString& language = QString());
QString langMnuSelectAll(const QString& language = QString());
QString langWindow(const QString& language = QString());
// langTitel and langAppTitle share one default text but use separate keys, so they can be
// translated apart.
QString langTitel(const QString& language = QString());
QString langPreview(const QString& language = QString());
QString langCopy2Clipboard(const QString& language = QString());
QString langMailSubject(const QString& language = QString());
QString langMailBody(const QString& language = QString());
QString langLinkTextHelpTag(const QString& language = QString());
QString langSpenden(const QString& language = QString());
// Returns an address, not a caption: its default is Config::DonateURL, and a translation can swap
// it for another page.
QString langDonateURL(const QString& language = QString());
QString langMnuReportProblem(const QString& language = QString());
QString langMnuRequestFeature(const QString& language = QString());
QString langAppTitle(const QString& language = QString());
QString langRateOnAppStore(const QString& language = QString());
// Its default is Config::AppStoreURL; App opens it from the rate menu entry.
QString langiTunesLink(const QString& language = QString());
QString langShareThis(const QString& language = QString());
QString langHelp(const QString& language = QString());
QString langAppURLShort(const QString& language = QString());
// Caption of the Help menu's share submenu, which MenuBar1 builds under the name MnuShareThis.
QString langSharing(const QString& language = QString());
QString langShareOnTwitter(const QString& language = QString());
QString langShareOnFacebook(const QString& language = QString());
QString langFollowOnTwitter(const QString& language = QString());
QString langLikeOnFacebook(const QString& language = QString());
QString langVersion(const QString& language = QString());
QString langPlatform(const QString& language = QString());
QString langMnuMoreApps(const QString& language = QString());
QString langPrivacyPolicyURL(const QString& language = QString());
QString langPrivacyPolicy(const QString& language = QString());
// This entry and the other address entries default to Config constants and go through the same
// lookup as the captions.
QString langPendrakeEmail(const QString& language = QString());
QString langPendrakeURL(const QString& language = QString());
QString langAppInfoHT(const QString& language = QString());
QString langClickToClose(const QString& language = QString());
QString langParameter(const QString& language = QString());
QString langShareText(const QString& language = QString());
QString langProductPageURL(const QString& language = QString());
QString langPendrakeURLSecure(const QString& language = QString());
QString langApplication(const QString& language = QString());

}  // namespace ModuleLanguage
