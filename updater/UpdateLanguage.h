#pragma once
#include <QString>

// The update checker's own texts, looked up under "UpdateLanguage." plus the function's name.
namespace UpdateLanguage {

QString langCheckForUpdate(const QString& language = QString());

}  // namespace UpdateLanguage
