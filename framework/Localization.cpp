/*
 * Ignores the key and the language and answers with the default text unchanged.
 */
#include "framework/Localization.h"

namespace framework {

QString GetLocalizedString(const QString& name, const QString& defaultText, const QString& language) {
    Q_UNUSED(name);
    Q_UNUSED(language);
    return defaultText;
}

}  // namespace framework
