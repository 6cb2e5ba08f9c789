#pragma once
#include <QString>

// The update checker's own texts, looked up under "UpdateLanguage." plus the function's name.
namespace UpdateLanguage {

QString langVinfoNewVersionsInfo(const QString& language = QString());
QString langVinfoCurrent(const QString& language = QString());
QString langVinfoDownload(const QString& language = QString());
QString langVinfoNewVersion(const QString& language = QString());
QString langVinfoProductInfoHelpTag(const QString& language = QString());
QString langVinfoProductInfo(const QString& language = QString());
QString langCheckForUpdate(const QString& language = QString());
QString langCloseButton(const QString& language = QString());
QString langVersionsCheck1(const QString& language = QString());
QString langError(const QString& language = QString());
QString langVersionsCheck0(const QString& language = QString());
QString langVersionsCheck2(const QString& language = QString());
QString langVersionsCheck3(const QString& language = QString());
QString langVersionsCheck4(const QString& language = QString());
QString langVersionsCheck5(const QString& language = QString());
QString langReleased(const QString& language = QString());
// The language of the release notes the update window shows: "de" picks the German ones.
QString langUpaterLANG(const QString& language = QString());

}  // namespace UpdateLanguage
