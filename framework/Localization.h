#pragma once
#include <QString>

namespace framework {

// Localized-text lookup by key, default and language code. The program carries no
// translations, so every lookup answers with the default unchanged.
QString GetLocalizedString(const QString& name, const QString& defaultText, const QString& language);

}  // namespace framework
