#include "updater/UpdateLanguage.h"

#include "framework/Localization.h"

namespace UpdateLanguage {

QString langCheckForUpdate(const QString& language) {
    return framework::GetLocalizedString(QStringLiteral("UpdateLanguage.langCheckForUpdate"),
                                         QStringLiteral("Check for update"), language);
}

}  // namespace UpdateLanguage
